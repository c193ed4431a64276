// Runs the external database tool (upgrade, import, archives) and tells its exit code.
//
// The tool is the program named by the client setting "DBToolName" in the application's
// folder.  Only a bare file name is accepted (letters, digits, ".", "_", "-"), and the file
// must be a regular executable file that neither group nor others may write: a setting that
// points elsewhere never runs anything.  Arguments go as a list, never through a shell.
// Exit code 1 is the tool's success.
// Threads: Configure and SetTimeLimit once before use; Run from any thread (it blocks).
#pragma once

#include <QString>
#include <QStringList>

class QProcess;

class CDBTool
{
public:
    enum ERunFailure
    {
        NotStarted = -1,
        TimedOut = -2,
        Crashed = -3,
    };
    static constexpr int kSuccess = 1;

    // folder: where the tool lies; name: its file name.  Unconfigured (or empty): the
    // application's folder and the client setting "DBToolName" (ClientConfigMgr).
    static void Configure(const QString& folder, const QString& name);
    // The wait for the tool to start and again to finish (default 30000 ms).
    static void SetTimeLimit(int milliseconds);
    static int TimeLimit();

    static bool IsAcceptableName(const QString& name);
    // The tool's full path when it passes the checks above, else empty.
    static QString ToolPath();
    // The tool's exit code, or an ERunFailure.
    static int Run(const QStringList& arguments);
    // Starts a prepared process (program, arguments, redirections set) and waits for it
    // within the time limit; its exit code, or an ERunFailure (a process past the limit is killed).
    static int RunProgram(QProcess& process);
};
