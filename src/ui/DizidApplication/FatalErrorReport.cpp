#include "ui/DizidApplication/FatalErrorReport.h"

#include <QCoreApplication>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "module/Public/Error.h"
#include "module/Public/Utility.h"

QString FatalErrorText(int level1, int level2)
{
    if (level1 == Dizid::CError::ThreadOutOfMemory && level2 == 1)
    {
        return QCoreApplication::translate("CDizidApplication",
                                           "Failed to allocate memory, please restart the program.");
    }
    if (level1 == Dizid::CError::DatabaseFailed)
    {
        return QCoreApplication::translate(
                   "CDizidApplication",
                   "Capture a database exception, please restart the program. Error code: %1.")
            .arg(level2);
    }
    return QCoreApplication::translate(
               "CDizidApplication",
               "Capture to an unknown error, please restart the program. The first level "
               "error code: %1. The second level error code: %2.")
        .arg(level1)
        .arg(level2);
}

bool WriteExceptionLog(const std::string& folder, time_t when, const char* kind, const std::string& message,
                       const std::string& workState)
{
    if (!folder.empty())
    {
        Dizid::MakeFullPathDir(folder.c_str());
    }
    // The report may name cameras and devices: readable by the operator only.
    const int descriptor = ::open((folder + "Exception.log").c_str(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w");
    if (file == nullptr)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    char stamp[32] = "0000-00-00 00:00:00";
    struct tm local = {};
    if (when >= 0 && localtime_r(&when, &local) != nullptr)
    {
        std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    }
    std::fprintf(file, "%s %s: %s\n", stamp, kind, message.c_str());
    std::fflush(file);
    std::fprintf(file, "%s\n", workState.c_str());
    std::fflush(file);
    return std::fclose(file) == 0;
}
