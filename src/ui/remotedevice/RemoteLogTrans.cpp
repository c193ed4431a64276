#include "ui/remotedevice/RemoteLogTrans.h"

#include <QObject>

#include <algorithm>
#include <iterator>

namespace
{
struct tagLogText
{
    int code;
    const char* text;
};

const tagLogText s_alarmTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("QObject", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("QObject", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("QObject", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("QObject", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("QObject", "Video Tampering Stops")},
    {7, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Starts")},
    {8, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Stops")},
    {9, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Starts")},
    {10, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Stops")},
    {14, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Starts")},
    {15, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Stops")},
    {16, QT_TRANSLATE_NOOP("QObject", "Pir Alarm Starts")},
    {17, QT_TRANSLATE_NOOP("QObject", "Pir Alarm Stops")},
    {18, QT_TRANSLATE_NOOP("QObject", "Emergency Alarm Starts")},
    {19, QT_TRANSLATE_NOOP("QObject", "Emergency Alarm Stops")},
    {20, QT_TRANSLATE_NOOP("QObject", "IP Channel Alarm Starts")},
    {21, QT_TRANSLATE_NOOP("QObject", "IP Channel Alarm Stops")},
};
const tagLogText s_exceptionTexts[] = {
    {33, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
    {34, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("QObject", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("QObject", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("QObject", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("QObject", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("QObject", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("QObject", "IPC Address Conflict")},
    {45, QT_TRANSLATE_NOOP("QObject", "Capture Error")},
    {46, QT_TRANSLATE_NOOP("QObject", "Video Out Standard Mismatch")},
    {47, QT_TRANSLATE_NOOP("QObject", "Input/recording resolution mismatch")},
    {49, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {50, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {51, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {52, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {53, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {54, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {55, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
};
const tagLogText s_operationTexts[] = {
    {65, QT_TRANSLATE_NOOP("QObject", "Turn On")},
    {66, QT_TRANSLATE_NOOP("QObject", "Trun Off")},
    {67, QT_TRANSLATE_NOOP("QObject", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("QObject", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("QObject", "Local Login")},
    {81, QT_TRANSLATE_NOOP("QObject", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("QObject", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("QObject", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("QObject", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("QObject", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("QObject", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("QObject", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("QObject", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("QObject", "Local Configuration Time")},
    {90, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("QObject", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("QObject", "Local Formating HDD")},
    {93, QT_TRANSLATE_NOOP("QObject", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("QObject", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("QObject", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("QObject", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("QObject", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("QObject", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("QObject", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("QObject", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("QObject", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("QObject", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("QObject", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("QObject", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("QObject", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("QObject", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("QObject", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("QObject", "Configure Local Net Disk")},
    {109, QT_TRANSLATE_NOOP("QObject", "Local Operation: Restore Password")},
    {112, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("QObject", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("QObject", "Stop Start Recording")},
    {116, QT_TRANSLATE_NOOP("QObject", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("QObject", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("QObject", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("QObject", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("QObject", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("QObject", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("QObject", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("QObject", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("QObject", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("QObject", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("QObject", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("QObject", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("QObject", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("QObject", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("QObject", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("QObject", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("QObject", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("QObject", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("QObject", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("QObject", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("QObject", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("QObject", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("QObject", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("QObject", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("QObject", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("QObject", "Configure Net Disk Remotely")},
    {145, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {146, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {147, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {148, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {149, QT_TRANSLATE_NOOP("QObject", "Local Operation: Export Picture File")},
    {150, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Export Picture File")},
    {257, QT_TRANSLATE_NOOP("QObject", "Local Set Auto-Rebuild")},
    {258, QT_TRANSLATE_NOOP("QObject", "Local Config Hot-Spare Disk")},
    {259, QT_TRANSLATE_NOOP("QObject", "Local Create Array")},
    {260, QT_TRANSLATE_NOOP("QObject", "Local Delete Array")},
    {261, QT_TRANSLATE_NOOP("QObject", "Local Migrate Array")},
    {262, QT_TRANSLATE_NOOP("QObject", "Local Rebuild Array")},
    {263, QT_TRANSLATE_NOOP("QObject", "Local Quick Config")},
    {264, QT_TRANSLATE_NOOP("QObject", "Local Create Virtual Disk")},
    {265, QT_TRANSLATE_NOOP("QObject", "Local Delete Virtual Disk")},
    {266, QT_TRANSLATE_NOOP("QObject", "Local Repair Virtual Disk")},
    {267, QT_TRANSLATE_NOOP("QObject", "Local Expand Virtual Disk")},
    {268, QT_TRANSLATE_NOOP("QObject", "Local RAID Adapter Upgrade")},
    {273, QT_TRANSLATE_NOOP("QObject", "Remote Set Auto-Rebuild")},
    {274, QT_TRANSLATE_NOOP("QObject", "Remote Config Hot-Spare Disk")},
    {275, QT_TRANSLATE_NOOP("QObject", "Remote Create Array")},
    {276, QT_TRANSLATE_NOOP("QObject", "Remote Delete Array")},
    {277, QT_TRANSLATE_NOOP("QObject", "Remote Migrate Array")},
    {278, QT_TRANSLATE_NOOP("QObject", "Remote Rebuild Array")},
    {279, QT_TRANSLATE_NOOP("QObject", "Remote Quick Config")},
    {280, QT_TRANSLATE_NOOP("QObject", "Remote Create Virtual Disk")},
    {281, QT_TRANSLATE_NOOP("QObject", "Remote Delete Virtual Disk")},
    {282, QT_TRANSLATE_NOOP("QObject", "Remote Repair Virtual Disk")},
    {283, QT_TRANSLATE_NOOP("QObject", "Remote Expand Virtual Disk")},
    {284, QT_TRANSLATE_NOOP("QObject", "Remote RAID Adapter Upgrade")},
    {289, QT_TRANSLATE_NOOP("QObject", "Local Operation: Start Capture")},
    {290, QT_TRANSLATE_NOOP("QObject", "Local Operation: Stop Capture")},
    {294, QT_TRANSLATE_NOOP("QObject", "Local Operation: Operate Label")},
    {305, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Start Capture")},
    {306, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Stop Capture")},
    {310, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Operate Tag")},
};
const tagLogText s_informationTexts[] = {
    {161, QT_TRANSLATE_NOOP("QObject", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("QObject", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("QObject", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("QObject", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("QObject", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("QObject", "Device Connect the front-end(IPC,etc.)")},
    {167, QT_TRANSLATE_NOOP("QObject", "Device Disconnect the front-end(IPC,etc.)")},
    {168, QT_TRANSLATE_NOOP("QObject", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("QObject", "Raid Information")},
    {179, QT_TRANSLATE_NOOP("QObject", "Start Capture")},
    {180, QT_TRANSLATE_NOOP("QObject", "Stop Capture")},
    {181, QT_TRANSLATE_NOOP("QObject", "Delete Expired Picture Files")},
};

// Where the search lists name a type otherwise than the entries do.
const tagLogText s_searchExceptionTexts[] = {
    {33, QT_TRANSLATE_NOOP("QObject", "Signal Lost")},
    {43, QT_TRANSLATE_NOOP("QObject", "IP camera has duplicated IP address")},
};
const tagLogText s_searchOperationTexts[] = {
    {66, QT_TRANSLATE_NOOP("QObject", "Turn Off")},
    {89, QT_TRANSLATE_NOOP("QObject", "Local Time Configuration")},
};

// The code runs offered to search by, per major type 1-4.
struct tagCodeRun
{
    int first;
    int last;
};
const std::vector<tagCodeRun> s_searchRuns[] = {
    {{1, 6}}, {{33, 43}}, {{65, 68}, {80, 108}, {112, 144}}, {{161, 169}}};

template <size_t N>
QString TextOf(const tagLogText (&table)[N], int code)
{
    const tagLogText* found =
        std::lower_bound(std::begin(table), std::end(table), code,
                         [](const tagLogText& row, int value) { return row.code < value; });
    return found != std::end(table) && found->code == code ? QObject::tr(found->text) : QString();
}
} // namespace

namespace Dizid
{

QString CRemoteLogTrans::GetLogTime(DEZ_TIME time) const
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int(time.year), int(time.month), int(time.day),
                             int(time.hour), int(time.minute), int(time.second));
}

QString CRemoteLogTrans::GetLogMajorType(int major) const
{
    switch (major)
    {
    case DEZ_LOG_MAJOR_ALARM:
        return QObject::tr("Alarm");
    case DEZ_LOG_MAJOR_EXCEPTION:
        return QObject::tr("Exception");
    case DEZ_LOG_MAJOR_OPERATION:
        return QObject::tr("Operation");
    case DEZ_LOG_MAJOR_INFORMATION:
        return QObject::tr("Information");
    default:
        return QString();
    }
}

QString CRemoteLogTrans::GetLogMinorType(int major, int minor) const
{
    switch (major)
    {
    case DEZ_LOG_MAJOR_ALARM:
        return GetAlarmLogMinorType(minor);
    case DEZ_LOG_MAJOR_EXCEPTION:
        return GetExceptionLogMinorType(minor);
    case DEZ_LOG_MAJOR_OPERATION:
        return GetOperationLogMinorType(minor);
    case DEZ_LOG_MAJOR_INFORMATION:
        return GetInformaionLogMinorType(minor);
    default:
        return QString();
    }
}

QString CRemoteLogTrans::GetAlarmLogMinorType(int minor) const
{
    return TextOf(s_alarmTexts, minor);
}

QString CRemoteLogTrans::GetExceptionLogMinorType(int minor) const
{
    return TextOf(s_exceptionTexts, minor);
}

QString CRemoteLogTrans::GetOperationLogMinorType(int minor) const
{
    return TextOf(s_operationTexts, minor);
}

QString CRemoteLogTrans::GetInformaionLogMinorType(int minor) const
{
    return TextOf(s_informationTexts, minor);
}

std::vector<std::pair<QString, int>> CRemoteLogTrans::SearchMinorTypes(int major)
{
    std::vector<std::pair<QString, int>> items;
    if (major < DEZ_LOG_MAJOR_ALARM || major > DEZ_LOG_MAJOR_INFORMATION)
        return items;
    const CRemoteLogTrans texts;
    for (const tagCodeRun& run : s_searchRuns[major - 1])
    {
        for (int code = run.first; code <= run.last; ++code)
        {
            QString text = major == DEZ_LOG_MAJOR_EXCEPTION   ? TextOf(s_searchExceptionTexts, code)
                           : major == DEZ_LOG_MAJOR_OPERATION ? TextOf(s_searchOperationTexts, code)
                                                              : QString();
            if (text.isEmpty())
                text = texts.GetLogMinorType(major, code);
            items.emplace_back(text, code);
        }
    }
    return items;
}

} // namespace Dizid
