#include "ui/users/UserLevelNames.h"

#include <QCoreApplication>
#include <iterator>

namespace
{
using Dizid::tagPermissionData;
using Dizid::tagUserData;

struct tagCodeText
{
    int code;
    const char* text;
};

// In matching order: the first text that equals wins when two translate alike.
const tagCodeText s_levels[] = {
    {tagUserData::SuperUser, QT_TRANSLATE_NOOP("QObject", "Super User")},
    {tagUserData::Administrator, QT_TRANSLATE_NOOP("QObject", "Administrator")},
    {tagUserData::Operator, QT_TRANSLATE_NOOP("QObject", "Operator")},
};

const tagCodeText s_permissions[] = {
    {Dizid::Right::Preview, QT_TRANSLATE_NOOP("QObject", "Preview")},
    {Dizid::Right::PtzControl, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {Dizid::Right::Snapshot, QT_TRANSLATE_NOOP("QObject", "Snapshot")},
    {Dizid::Right::Record, QT_TRANSLATE_NOOP("QObject", "Record")},
    {Dizid::Right::CameraConfig, QT_TRANSLATE_NOOP("QObject", "Camera Configuration")},
    {Dizid::Right::RecordSchedule, QT_TRANSLATE_NOOP("QObject", "Set Record Schedule")},
    {Dizid::Right::RemotePlayback, QT_TRANSLATE_NOOP("QObject", "Playback Remote File")},
    {Dizid::Right::DownloadRemoteFile, QT_TRANSLATE_NOOP("QObject", "Download Remote File")},
    {Dizid::Right::RemoteRecord, QT_TRANSLATE_NOOP("QObject", "Remote Record")},
    {Dizid::Right::TimeSync, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {Dizid::Right::BackupLocalSnapshot, QT_TRANSLATE_NOOP("QObject", "Backup Local Snapshot File")},
    {Dizid::Right::BackupLocalRecord, QT_TRANSLATE_NOOP("QObject", "Backup Local Record File")},
    {Dizid::Right::SendEmail, QT_TRANSLATE_NOOP("QObject", "Send Email")},
    {Dizid::Right::DeviceParameters, QT_TRANSLATE_NOOP("QObject", "Device Parameter Configuration")},
    {Dizid::Right::DeviceManagement, QT_TRANSLATE_NOOP("QObject", "Device Management")},
    {Dizid::Right::GroupManagement, QT_TRANSLATE_NOOP("QObject", "Group Management")},
    {Dizid::Right::StreamMediaServerManagement,
     QT_TRANSLATE_NOOP("QObject", "Stream Media Server Management")},
    {Dizid::Right::NVRManagement, QT_TRANSLATE_NOOP("QObject", "NVR Management")},
    {Dizid::Right::CloseSoftware, QT_TRANSLATE_NOOP("QObject", "Close Software")},
    {Dizid::Right::LocalParameters, QT_TRANSLATE_NOOP("QObject", "Local Parameters Settings")},
    {Dizid::Right::EmapConfiguration, QT_TRANSLATE_NOOP("QObject", "Emap Parameter Configuration")},
    {Dizid::Right::ConfigFileTransfer, QT_TRANSLATE_NOOP("QObject", "Import | Export Configuration File")},
    {Dizid::Right::AllLogs, QT_TRANSLATE_NOOP("QObject", "Operator All Logs")},
    {Dizid::Right::AllUsers, QT_TRANSLATE_NOOP("QObject", "Operator All Users")},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

template <size_t N>
QString TextOf(const tagCodeText (&table)[N], int code)
{
    for (const tagCodeText& entry : table)
    {
        if (entry.code == code)
        {
            return Translated(entry.text);
        }
    }
    return QString();
}

template <size_t N>
int CodeOf(const tagCodeText (&table)[N], const QString& text, int none)
{
    for (const tagCodeText& entry : table)
    {
        if (Translated(entry.text) == text)
        {
            return entry.code;
        }
    }
    return none;
}
} // namespace

QString UserLevelToString(Dizid::tagUserData::UserLevel level)
{
    return TextOf(s_levels, level);
}

Dizid::tagUserData::UserLevel StringToUserLevel(const QString& text)
{
    return static_cast<tagUserData::UserLevel>(CodeOf(s_levels, text, tagUserData::SuperUser));
}

QString PermissionTypeToString(Dizid::tagPermissionData::PermissionTypes code)
{
    return TextOf(s_permissions, code);
}

Dizid::tagPermissionData::PermissionTypes StringToPermissionType(const QString& text)
{
    return static_cast<tagPermissionData::PermissionTypes>(
        CodeOf(s_permissions, text, tagPermissionData::NoPermission));
}
