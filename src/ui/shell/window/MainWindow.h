// The program's first top-level window: window frame 0 (title bar, tabs, status area,
// pages), the alarm panel docked along the bottom, the windows and tabs rebuilt from the
// saved layout, the first-use guide, and the exit sequence.  UI thread only.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

class CAlarmPanelBase;
class CBaseDragFrame;
class QFrame;

class CMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainWindow(QWidget* parent);
    ~CMainWindow() override;

    CBaseDragFrame* MainFrame() const { return m_pMainFrame; }
    QFrame* AlarmStrip() const { return m_pAlarmStrip; }
    CAlarmPanelBase* AlarmPanel() const;
    // The exit question; replaceable for tests.  Returns true when the user confirms.
    void SetQuitQuestion(std::function<bool(QWidget* parent)> question)
    {
        m_quitQuestion = std::move(question);
    }
    // The end of the event loop after an exit; replaceable for tests (quitting would end
    // every later event loop of the test program).
    void SetQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

    void StopVoiceTalk();

public slots:
    void OnRaiseAlarm(bool raised);
    void OnHideAlarmErea();
    void OnCloseAlarmFromTab();
    void OnOpenGuide();
    void OnCloseWindow();

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InstallTitleHooks();
    void BuildCentralWidget();
    void ConnectFrame(CBaseDragFrame* frame);
    void RestoreLayout();
    void RestoreWindow(int record);
    void ShowDefaultLayout();
    bool AskQuit();
    void SaveAndCloseAll(bool saveLiveViews);

    CBaseDragFrame* m_pMainFrame = nullptr;
    QFrame* m_pAlarmStrip = nullptr;
    QPointer<CAlarmPanelBase> m_pAlarmPanel;
    std::function<bool(QWidget*)> m_quitQuestion;
    std::function<void()> m_quit;
};
