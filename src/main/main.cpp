// The process entry: process set-up, the guard and checks, log-in, pages, the main
// window and the one event loop, then the ordered shut-down.  A core error that
// escapes start-up or the event loop is written to "Log/Exception.log".
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Error.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"
#include "platform/Vudove/AllocatorArenas.h"
#include "ui/DizidApplication/DizidApplication.h"
#include "ui/DizidApplication/FatalErrorReport.h"
#include "ui/DizidApplication/MainSequence.h"
#include "ui/DizidApplication/QtMessageLog.h"
#include "ui/encoderconfig/DeviceConfigOpener.h"
#include "ui/widgets/base/LocalTimeZone.h"

namespace
{
bool IgnoreSigPipe()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGPIPE, &action, nullptr) == 0;
}

// Enables the file log in "<executable folder>/Log/"; returns that folder, or the
// empty text (the working directory) when the executable is not found.
std::string EnableFileLog()
{
    char path[260] = {};
    if (DOD_GetCurExePath(path, sizeof(path)) == 0)
    {
        std::string folder(path);
        folder.erase(folder.find_last_of("/\\") + 1);
        folder += "Log/";
        if (folder.size() < sizeof(path))
        {
            EnableTarget(LOG_TARGET_FILE, folder.c_str(), 0, 0);
            return folder;
        }
    }
    EnableTarget(LOG_TARGET_FILE, nullptr, 0, 0);
    return std::string();
}

void RaiseOpenFileLimit()
{
    struct rlimit limit = {2048, 2048};
    setrlimit(RLIMIT_NOFILE, &limit);
}

void StopLogging()
{
    DisableTarget(LOG_TARGET_FILE);
    StopLogService(true);
}
} // namespace

int main(int argc, char** argv)
{
    Vudove::LimitAllocatorArenas(); // before the first thread
    qDizid::PinLocalTimeZone();
    // Everything the client creates (database, settings, logs, pictures, recordings) is the
    // operator's alone.
    ::umask(S_IRWXG | S_IRWXO);
    if (!IgnoreSigPipe())
    {
        perror("failed to ignore SIGPIPE: sigaction");
        return 1;
    }
    StartLogService();
    const std::string logFolder = EnableFileLog();
    InstallQtMessageLog();
    auto app = std::make_unique<CDizidApplication>(QStringLiteral("Dizid Application"), argc, argv);
    RaiseOpenFileLimit();
    // "Remote setting" opens the program's own encoder configuration dialog.
    qDizid::EncoderConfig::RegisterDeviceDialog();
    // Qt 6 strings are UTF-8 for C strings and tr() already; nothing to set here.

    CMainSequence sequence(*app);
    int status = 0;
    try
    {
        status = sequence.Run();
    }
    catch (const Dizid::CError& error)
    {
        sequence.DestroyWindows();
        CMainSequence::OfferRepair(error);
        WriteExceptionLog(logFolder, time(nullptr), "CError", error.GetErrorMsg(), sequence.WorkState());
    }
    catch (const std::bad_alloc& error)
    {
        sequence.DestroyWindows();
        WriteExceptionLog(logFolder, time(nullptr), "bad_alloc", error.what(), sequence.WorkState());
    }
    if (sequence.IsEarlyExit())
    {
        app.reset();
        return status;
    }
    StopLogging();
    app.reset();
    return 0;
}
