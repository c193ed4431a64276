#include "ui/users/logs/search/LogSubTypeModel.h"

#include <map>

namespace
{
using NameTable = std::map<int, const char*>;

const NameTable& AlarmNames()
{
    static const NameTable names = {
        {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
        {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Sensor Alarm")},
        {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD Full Alarm")},
        {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video lost Alarm")},
        {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Motion Detection Alarm")},
        {4, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD unFormatted Alarm")},
        {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD R/W error Alarm")},
        {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video tampering Alarm")},
        {7, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Standard Mismatch Alarm")},
        {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Illegal Access Alarm")},
        {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Signal error Alarm")},
        {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Alarm for record error Alarm")},
        {901, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA traverse plane Alarm")},
        {904, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA intrusion Alarm")},
        {1001, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Face Detection Alarm")},
        {1101, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Defocus Alarm")},
        {1102, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Scence Change Alarm")},
        {1201, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Exception Alarm")},
        {1202, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Mutation Alarm")},
    };
    return names;
}

// Categories 4, 7, 17 and 20 have no name and are only found through "All".
const NameTable& OperationNames()
{
    static const NameTable names = {
        {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
        {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Manage")},
        {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Group Manage")},
        {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Network Preview")},
        {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "PTZ")},
        {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Synchronization")},
        {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Channel Parameters Settings")},
        {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Playback")},
        {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Preview Snapshot File")},
        {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Playback")},
        {11, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local File Backup")},
        {12, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Parameters Settings")},
        {13, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Search")},
        {14, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Backup")},
        {15, QT_TRANSLATE_NOOP("CLogSubTypeModel", "EMap Manage")},
        {16, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Send Email")},
        {18, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Parameters Settings")},
        {19, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Manage")},
        {21, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Setalarm")},
    };
    return names;
}

const NameTable& SystemNames()
{
    static const NameTable names = {
        {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
        {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Login")},
        {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Logout")},
        {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Lock")},
        {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "UnLock")},
    };
    return names;
}

QString NameOf(const NameTable& names, int code)
{
    auto found = names.find(code);
    return found == names.end() ? QString() : CLogSubTypeModel::tr(found->second);
}
} // namespace

CLogSubTypeModel::CLogSubTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    OnLogTypeChanged(0);
}

QString CLogSubTypeModel::GetLogSubName(int kind, int code) const
{
    switch (kind)
    {
    case 0:
        return GetAlarmLogSubName(code);
    case 1:
        return GetOperationLogSubName(code);
    case 2:
        return GetSystemLogSubName(code);
    default:
        return QString();
    }
}

QString CLogSubTypeModel::GetAlarmLogSubName(int code) const
{
    return NameOf(AlarmNames(), code);
}

QString CLogSubTypeModel::GetOperationLogSubName(int code) const
{
    return NameOf(OperationNames(), code);
}

QString CLogSubTypeModel::GetSystemLogSubName(int code) const
{
    return NameOf(SystemNames(), code);
}

void CLogSubTypeModel::OnLogTypeChanged(int kind)
{
    removeRows(0, rowCount());
    auto appendNamed = [this, kind](int code)
    {
        const QString name = GetLogSubName(kind, code);
        if (name.isEmpty())
            return;
        auto* item = new QStandardItem(name);
        item->setData(code, Qt::UserRole);
        item->setData(name, Qt::ToolTipRole);
        appendRow(item);
    };
    for (int code = -1; code <= 21; ++code)
        appendNamed(code);
    for (int code = 901; code <= 1202; ++code)
        appendNamed(code);
}
