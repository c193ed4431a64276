#include "ui/users/logs/search/LogSubTypeModel.h"

#include <map>

#include "module/Alarm/Core/Records/AlarmType.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/Public/ClientCodes.h"

namespace
{
using NameTable = std::map<int, const char*>;

const NameTable& AlarmNames()
{
    static const NameTable names = {
        {Dizid::tagALarmLog::AnyAlarm, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
        {Dizid::AlarmType::Semaphore, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Sensor Alarm")},
        {Dizid::AlarmType::HDDFull, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD Full Alarm")},
        {Dizid::AlarmType::SignalLoss, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video lost Alarm")},
        {Dizid::AlarmType::MotionDetection, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Motion Detection Alarm")},
        {Dizid::AlarmType::HDDNotFormatted, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD unFormatted Alarm")},
        {Dizid::AlarmType::HDDReadAndWriteFailed,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD R/W error Alarm")},
        {Dizid::AlarmType::MaskAlarm, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video tampering Alarm")},
        {Dizid::AlarmType::VideoStandardNotMatch,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Standard Mismatch Alarm")},
        {Dizid::AlarmType::IllegalAccess, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Illegal Access Alarm")},
        {Dizid::AlarmType::VidoSignalExcepted,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Signal error Alarm")},
        {Dizid::AlarmType::RecordExcepted,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Alarm for record error Alarm")},
        {Dizid::AlarmType::VcaTraversePlane,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA traverse plane Alarm")},
        {Dizid::AlarmType::VcaIntrusion, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA intrusion Alarm")},
        {Dizid::AlarmType::UploadFaceSnap, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Face Detection Alarm")},
        {Dizid::AlarmType::Defocus, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Defocus Alarm")},
        {Dizid::AlarmType::SceneChange, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Scence Change Alarm")},
        {Dizid::AlarmType::AudioException, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Exception Alarm")},
        {Dizid::AlarmType::AudioMutation, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Mutation Alarm")},
    };
    return names;
}

// Categories 4, 7, 17 and 20 have no name and are only found through "All".
const NameTable& OperationNames()
{
    static const NameTable names = {
        {Dizid::OpLogCategory::AllCategories, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
        {Dizid::OpLogCategory::DeviceManage, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Manage")},
        {Dizid::OpLogCategory::GroupManage, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Group Manage")},
        {Dizid::OpLogCategory::NetworkPreview, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Network Preview")},
        {Dizid::OpLogCategory::Ptz, QT_TRANSLATE_NOOP("CLogSubTypeModel", "PTZ")},
        {Dizid::OpLogCategory::Synchronization, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Synchronization")},
        {Dizid::OpLogCategory::ChannelParameters,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Channel Parameters Settings")},
        {Dizid::OpLogCategory::Playback, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Playback")},
        {Dizid::OpLogCategory::PreviewSnapshotFile,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Preview Snapshot File")},
        {Dizid::OpLogCategory::LocalPlayback, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Playback")},
        {Dizid::OpLogCategory::LocalFileBackup, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local File Backup")},
        {Dizid::OpLogCategory::DeviceParameters,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Parameters Settings")},
        {Dizid::OpLogCategory::LogSearch, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Search")},
        {Dizid::OpLogCategory::LogBackup, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Backup")},
        {Dizid::OpLogCategory::EmapManage, QT_TRANSLATE_NOOP("CLogSubTypeModel", "EMap Manage")},
        {Dizid::OpLogCategory::SendEmail, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Send Email")},
        {Dizid::OpLogCategory::LocalParameters,
         QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Parameters Settings")},
        {Dizid::OpLogCategory::UserManage, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Manage")},
        {Dizid::OpLogCategory::DeviceSetalarm, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Setalarm")},
    };
    return names;
}

const NameTable& SystemNames()
{
    static const NameTable names = {
        {Dizid::SystemLogType::AnyType, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
        {Dizid::SystemLogType::UserLogin, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Login")},
        {Dizid::SystemLogType::UserLogout, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Logout")},
        {Dizid::SystemLogType::Lock, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Lock")},
        {Dizid::SystemLogType::UnLock, QT_TRANSLATE_NOOP("CLogSubTypeModel", "UnLock")},
    };
    return names;
}

// The sub-kinds of a log kind in ascending code order; null for a value that is no kind.
const NameTable* NamesOf(int kind)
{
    switch (kind)
    {
    case Dizid::LogKind::AlarmLog:
        return &AlarmNames();
    case Dizid::LogKind::OperationLog:
        return &OperationNames();
    case Dizid::LogKind::SystemLog:
        return &SystemNames();
    default:
        return nullptr;
    }
}

QString NameOf(const NameTable& names, int code)
{
    auto found = names.find(code);
    return found == names.end() ? QString() : CLogSubTypeModel::tr(found->second);
}
} // namespace

CLogSubTypeModel::CLogSubTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    OnLogTypeChanged(Dizid::LogKind::AlarmLog);
}

QString CLogSubTypeModel::GetLogSubName(int kind, int code) const
{
    const NameTable* names = NamesOf(kind);
    return names == nullptr ? QString() : NameOf(*names, code);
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
    const NameTable* names = NamesOf(kind);
    if (names == nullptr)
        return;
    for (const auto& entry : *names)
    {
        const QString name = tr(entry.second);
        auto* item = new QStandardItem(name);
        item->setData(entry.first, Qt::UserRole);
        item->setData(name, Qt::ToolTipRole);
        appendRow(item);
    }
}
