// The application object: the one QApplication, the single-instance guard, the UI
// foundation (fonts, style, settings, layout, translators), the log-in at start, the
// pages behind the splash, and the core's fatal-error sink.  Its destructor is the
// ordered shut-down.
//
// Threads: everything on the UI thread except Receive(), which the core calls on the
// thread that raised the error; it only emits a signal delivered queued to the UI.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

#include "module/Public/ErrorImpl.h"

namespace Dizid
{
class CAlarmAppLog;
}
class CSingleInstanceGuard;
class CSplashScreen;
class CTestAgent;

class CDizidApplication : public QApplication, public Dizid::CErrorImpl
{
    Q_OBJECT
public:
    CDizidApplication(const QString& id, int& argc, char** argv);
    ~CDizidApplication() override;

    // Another client runs from the same program folder.
    bool isRunning() const;
    // Swallows application font changes and every exception thrown by a handler.
    bool notify(QObject* receiver, QEvent* event) override;
    // The fatal-error sink: always handled.
    bool Receive(const Dizid::CError* error) override;

    // Database checks, core start, listener and sink; false after a message was shown.
    bool LoadDataBase();
    // Automatic log-in of the remembered user, else the log-in dialog; true when logged in.
    static bool ShowLogin();
    // Creates every page behind the splash and returns the splash, hidden.
    CSplashScreen* ShowSplash();
    void LoadAllFrame();
    static bool IsAvailableDesktop();
    static void LoadFont();
    static void SetStyle();
    void InitGuiModel();
    static void LoadTranslator();
    void ShowCloseSplash();
    void UnInitGuiModel();
    void UnLoadDataBase();

    // The program's message box with the title "Dizid".
    static void ShowMessage(const QString& text);
    static bool AskQuestion(const QString& text);

signals:
    void SignalExitMessage(QString qstrErrMessage);
    void SignalCloseWindow();
    void MessageAvailable(QString message);

public slots:
    void OnExitMessage(QString qstrErrMessage);

private:
    CSingleInstanceGuard* m_pGuard = nullptr;
    CTestAgent* m_pTestAgent = nullptr;
    std::unique_ptr<Dizid::CAlarmAppLog> m_alarmAppLog;
    CSplashScreen* m_pSplashScreen = nullptr;
    bool m_bCoreStarted = false;
};
