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
    {1, QT_TRANSLATE_NOOP("QObject", "Preview")},
    {2, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {3, QT_TRANSLATE_NOOP("QObject", "Snapshot")},
    {4, QT_TRANSLATE_NOOP("QObject", "Record")},
    {5, QT_TRANSLATE_NOOP("QObject", "Camera Configuration")},
    {203, QT_TRANSLATE_NOOP("QObject", "Set Record Schedule")},
    {7, QT_TRANSLATE_NOOP("QObject", "Playback Remote File")},
    {8, QT_TRANSLATE_NOOP("QObject", "Download Remote File")},
    {9, QT_TRANSLATE_NOOP("QObject", "Remote Record")},
    {12, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {13, QT_TRANSLATE_NOOP("QObject", "Backup Local Snapshot File")},
    {14, QT_TRANSLATE_NOOP("QObject", "Backup Local Record File")},
    {200, QT_TRANSLATE_NOOP("QObject", "Send Email")},
    {100, QT_TRANSLATE_NOOP("QObject", "Device Parameter Configuration")},
    {300, QT_TRANSLATE_NOOP("QObject", "Device Management")},
    {301, QT_TRANSLATE_NOOP("QObject", "Group Management")},
    {302, QT_TRANSLATE_NOOP("QObject", "Stream Media Server Management")},
    {303, QT_TRANSLATE_NOOP("QObject", "NVR Management")},
    {400, QT_TRANSLATE_NOOP("QObject", "Close Software")},
    {401, QT_TRANSLATE_NOOP("QObject", "Local Parameters Settings")},
    {402, QT_TRANSLATE_NOOP("QObject", "Emap Parameter Configuration")},
    {404, QT_TRANSLATE_NOOP("QObject", "Import | Export Configuration File")},
    {500, QT_TRANSLATE_NOOP("QObject", "Operator All Logs")},
    {501, QT_TRANSLATE_NOOP("QObject", "Operator All Users")},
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
