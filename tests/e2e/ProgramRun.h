// Runs the real client on a fresh program folder of its own (the program and the
// shipped files of <build>/bin laid out by hard links, else copies) and drives it
// through its test agent socket.  One thread; the process is killed if still running
// when the object goes.
#pragma once

#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "support/TempDir.h"

class CProgramRun
{
public:
    // binFolder: <build>/bin with the program, its database tool and databases.
    explicit CProgramRun(const QString& binFolder);
    // Another client on the same program folder.
    CProgramRun(const CProgramRun& sameFolder, const QString& agentName);
    ~CProgramRun();

    bool Start(const QStringList& extraEnvironment = {});
    // One agent command and its answer line; empty when the agent cannot be reached.
    QString Command(const QString& line);
    // Polls "windows" until one of that class is shown (limit in ms).
    bool WaitForWindow(const QString& className, int limitMs = 30000);
    // Waits for the process to end; its exit code, or -999 when it did not end.
    int WaitForExit(int limitMs = 30000);

    QString Folder() const { return m_strFolder; }
    QString File(const QString& name) const { return m_strFolder + '/' + name; }
    QProcess& Process() { return m_process; }

private:
    bool LayOut(const QString& binFolder);
    bool Connect();
    // Copies what the program wrote to standard error to ours and reports its UI-thread device calls.
    void PassOnErrorOutput();
    // What a UI-thread device call of the program does to the caller: defined by the program that links
    // this file (a test fails the running test; a benchmark leaves it at the copied line).
    static void ReportUiThreadCall(const std::string& entry);

    std::shared_ptr<DizidTest::CTempDir> m_pDir;
    QString m_strFolder;
    QString m_strAgent;
    QString m_strErrorFile;
    QProcess m_process;
    QLocalSocket m_socket;
    // Replies to commands given up on: they still come, before the reply to the next command.
    int m_lateReplies = 0;
};
