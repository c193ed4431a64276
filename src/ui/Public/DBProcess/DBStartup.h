// The database part of the program's start: makes sure a usable, current ZozAzo.db lies in
// the program's folder (from the reference copy, a staged copy, an upgrade, or a repair of
// an earlier start), puts a staged resource database in place, resets the default media
// folders and initialises the core.
//
// Use (application object, UI thread, once, after the translators and the core's texts):
//     CDBStartup startup;                       // folder: the application's folder
//     startup.SetBusyRunner(runUnderChaseDialog);
//     QString message;
//     bool ok = startup.LoadDataBase(logLevel, message);
//     if (!message.isEmpty()) show message (title "Dizid");
//     if (!ok) end with -1;  else register the alarm listener and the error sink.
// A true result may carry a notice (a file was moved aside or a repair taken into use).
// A core error other than a database failure, and the core's own start-up exception, are
// thrown on to the caller.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CBaseProcessThread;

namespace Dizid
{
class CError;
}

class CDBStartup
{
    Q_DECLARE_TR_FUNCTIONS(CDBStartup)

public:
    // Starts the thread and returns once it has ended (a busy dialog may show meanwhile).
    using BusyRunner = std::function<void(CBaseProcessThread& thread)>;
    using CoreInit = std::function<void(int logLevel)>;

    // folder: the database folder, ending in "/" (default the application's folder).
    explicit CDBStartup(const QString& folder = QString());

    void SetBusyRunner(BusyRunner runner) { m_runBusy = std::move(runner); }
    // Default Dizid::InitModule.
    void SetCoreInit(CoreInit init) { m_initCore = std::move(init); }

    bool LoadDataBase(int logLevel, QString& message);

    // The "LogLevel" setting as a decimal number; 0 when empty or not a number.
    static int ParseLogLevel(const QString& value);

private:
    bool PrepareDatabase(QString& message);
    bool PrepareLiveDB(QString& message);
    bool Upgrade(QString& message);
    void StartCore(int logLevel);
    bool AnswerDatabaseFailure(const Dizid::CError& error, QString& message);

    QString m_strFolder;
    BusyRunner m_runBusy;
    CoreInit m_initCore;
};
