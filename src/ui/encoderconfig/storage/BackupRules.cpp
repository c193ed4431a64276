#include "ui/encoderconfig/storage/BackupRules.h"

#include "platform/Dudizavu/DudizavuBackup.h"

#include <QCoreApplication>

#include <climits>
#include <cstring>

namespace qDizid::Backup
{
namespace
{
QString RemoteText(const char* text)
{
    return QCoreApplication::translate("CRemoteBackup", text);
}

QString LogText(const char* text)
{
    return QCoreApplication::translate("CDeviceLogBackup", text);
}
} // namespace

Poll PollOf(unsigned int state)
{
    if (state > INT_MAX)
        return Poll::Abnormal;
    if (state < DEZ_BACKUP_DONE)
        return Poll::Progress;
    if (state == DEZ_BACKUP_DONE)
        return Poll::Complete;
    if (state == DEZ_BACKUP_DONE + 1 || state == DEZ_BACKUP_EXCEPTION || state > 499)
        return Poll::Abnormal;
    return Poll::Wait;
}

QString RequiredSpaceText(bool records, int64_t required)
{
    QString size;
    if (records)
    {
        size = QString::number(required) + "MB";
    }
    else
    {
        const double megabytes = static_cast<double>(required) / 1024.0;
        size = QString::number(megabytes < 0.01 ? 0.01 : megabytes, 'f', 2) + "MB";
    }
    return RemoteText("Space required for backup:") + size;
}

int64_t NeededMB(bool records, int64_t required)
{
    return records ? required : required / 1024;
}

QString FreeSpaceText(int32_t freeMB)
{
    return QCoreApplication::translate("CRemoteBackup", "Free Space(MB):") +
           QString::asprintf("%dMB", freeMB);
}

tagRecordRefusal RecordStartRefusal(unsigned int error)
{
    switch (error)
    {
    case DEZ_ERR_UNSUPPORTED:
        return {RemoteText("Device doesn't support this function."), false};
    case DEZ_ERR_NO_BACKUP_SPACE:
        return {RemoteText("No enough space, operation cannot continue."), true};
    case DEZ_ERR_NO_BACKUP_DISK:
        return {RemoteText("Cannot find the disk."), true};
    case DEZ_ERR_BACKUP_RUNNING:
        return {RemoteText("File backup in progress."), false};
    default:
        return {RemoteText("Failed to backup files!"), true};
    }
}

tagLogRefusal LogStartRefusal(unsigned int error)
{
    switch (error)
    {
    case DEZ_ERR_LOG_NO_SPACE:
        return {LogText("Warning"), LogText("No enough space, operation cannot continue.")};
    case DEZ_ERR_LOG_NO_DISK:
        return {LogText("Warning"), LogText("Backup device not exist")};
    case DEZ_ERR_LOG_EMPTY:
        return {LogText("Information"), LogText("Device do not have log")};
    default:
        return {LogText("Error"), LogText("Failed to backup files!")};
    }
}

std::optional<tagDEZ_BACKUP_LOG_PARAM> LogRequest(const std::vector<int>& diskNumbers)
{
    tagDEZ_BACKUP_LOG_PARAM request;
    std::memset(&request, 0, sizeof request);
    if (diskNumbers.empty() || diskNumbers.size() > sizeof request.diskNumbers)
        return std::nullopt;
    for (size_t i = 0; i < diskNumbers.size(); ++i)
    {
        if (diskNumbers[i] < 0 || diskNumbers[i] > UCHAR_MAX)
            return std::nullopt;
        request.diskNumbers[i] = static_cast<uint8_t>(diskNumbers[i]);
    }
    request.diskCount = static_cast<uint8_t>(diskNumbers.size());
    return request;
}
} // namespace qDizid::Backup
