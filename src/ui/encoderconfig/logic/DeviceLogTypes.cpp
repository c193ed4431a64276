#include "ui/encoderconfig/logic/DeviceLogTypes.h"

#include <QCoreApplication>

namespace qDizid
{
namespace EncoderLog
{

namespace
{
// Index = main type.
const std::vector<std::vector<tagLogType>> s_logTypeTables = {
    // 0
    {
        {0x00, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    },
    // 1
    {
        {0x00, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
        {0x01, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Input")},
        {0x02, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Output")},
        {0x03, QT_TRANSLATE_NOOP("CDeviceConfig", "Motion Detection Starts")},
        {0x04, QT_TRANSLATE_NOOP("CDeviceConfig", "Motion Detection Stops")},
        {0x05, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Tampering Starts")},
        {0x06, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Tampering Stops")},
        {0x0E, QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm Starts")},
        {0x0F, QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm Stops")},
        {0x10, QT_TRANSLATE_NOOP("CDeviceConfig", "Pir Alarm Starts")},
        {0x11, QT_TRANSLATE_NOOP("CDeviceConfig", "Pir Alarm Stops")},
        {0x12, QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm Starts")},
        {0x13, QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm Stops")},
        {0x07, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent Alarm Starts")},
        {0x08, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent Alarm Stops")},
        {0x14, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Channel Alarm Starts")},
        {0x15, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Channel Alarm Stops")},
    },
    // 2
    {
        {0x00, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
        {0x21, QT_TRANSLATE_NOOP("CDeviceConfig", "Signal Lost")},
        {0x22, QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Access")},
        {0x23, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Full")},
        {0x24, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Fault")},
        {0x25, QT_TRANSLATE_NOOP("CDeviceConfig", "DCD Lost")},
        {0x26, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Address Conflict")},
        {0x27, QT_TRANSLATE_NOOP("CDeviceConfig", "Network Broken")},
        {0x28, QT_TRANSLATE_NOOP("CDeviceConfig", "Record Fault")},
        {0x29, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Link Disconnect")},
        {0x2A, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Input Exception")},
        {0x2B, QT_TRANSLATE_NOOP("CDeviceConfig", "IP camera has duplicated IP address")},
        {0x2F, QT_TRANSLATE_NOOP("CDeviceConfig", "Input/recording resolution mismatch")},
        {0x2D, QT_TRANSLATE_NOOP("CDeviceConfig", "Capture Error")},
        {0x2E, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Out Standard Mismatch")},
    },
    // 3
    {
        {0x00, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
        {0x41, QT_TRANSLATE_NOOP("CDeviceConfig", "Turn On")},
        {0x42, QT_TRANSLATE_NOOP("CDeviceConfig", "Turn Off")},
        {0x43, QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Shutdown")},
        {0x44, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Reboot Device")},
        {0x50, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Login")},
        {0x51, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Logout")},
        {0x52, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Settings")},
        {0x53, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Playback by File")},
        {0x54, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Playback by Time")},
        {0x55, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Start Recording")},
        {0x56, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Stop Recording")},
        {0x57, QT_TRANSLATE_NOOP("CDeviceConfig", "Local PTZ Control")},
        {0x58, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Preview")},
        {0x59, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Time Configuration")},
        {0x5A, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Upgrade")},
        {0x5B, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Export Recording Files")},
        {0x5C, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Formating HDD")},
        {0x5D, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Export Config File")},
        {0x5E, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Import Config File")},
        {0x5F, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup File")},
        {0x60, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Lock Recording Files")},
        {0x61, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Unlock Recording Files")},
        {0x62, QT_TRANSLATE_NOOP("CDeviceConfig", "Manually Clear and Trigger Alarm Locally")},
        {0x63, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Add IPC")},
        {0x64, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete IPC")},
        {0x65, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Configure IPC")},
        {0x66, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Start Backup")},
        {0x67, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Stop Backup")},
        {0x68, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup Start Time")},
        {0x69, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup End Time")},
        {0x6A, QT_TRANSLATE_NOOP("CDeviceConfig", "Add Local Net Disk")},
        {0x6B, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Local Net Disk")},
        {0x6C, QT_TRANSLATE_NOOP("CDeviceConfig", "Configure Local Net Disk")},
        {0x101, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Set Auto-Rebuild")},
        {0x102, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Config Hot-Spare Disk")},
        {0x103, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Create Array")},
        {0x104, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete Array")},
        {0x105, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Migrate Array")},
        {0x106, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Rebuild Array")},
        {0x107, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Quick Config")},
        {0x108, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Create Virtual Disk")},
        {0x109, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete Virtual Disk")},
        {0x10A, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Repair Virtual Disk")},
        {0x10B, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Expand Virtual Disk")},
        {0x10C, QT_TRANSLATE_NOOP("CDeviceConfig", "Local RAID Adapter Upgrade")},
        {0x6D, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Restore Password")},
        {0x95, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Export Picture File")},
        {0x121, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Start Capture")},
        {0x122, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Stop Capture")},
        {0x126, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Operate Label")},
        {0x70, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Login")},
        {0x71, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Logout")},
        {0x72, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Start Recording")},
        {0x73, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Start Recording")},
        {0x74, QT_TRANSLATE_NOOP("CDeviceConfig", "Establish Transparent Channel")},
        {0x75, QT_TRANSLATE_NOOP("CDeviceConfig", "Disconnect Transparent Channel")},
        {0x76, QT_TRANSLATE_NOOP("CDeviceConfig", "Get Parameters Remotely")},
        {0x77, QT_TRANSLATE_NOOP("CDeviceConfig", "Set Parameters Remotely")},
        {0x78, QT_TRANSLATE_NOOP("CDeviceConfig", "Get Status Remotely")},
        {0x79, QT_TRANSLATE_NOOP("CDeviceConfig", "Arm Software Remotely")},
        {0x7A, QT_TRANSLATE_NOOP("CDeviceConfig", "Disarm Software Remotely")},
        {0x7B, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Reboot")},
        {0x7C, QT_TRANSLATE_NOOP("CDeviceConfig", "Voice Talking Starts")},
        {0x7D, QT_TRANSLATE_NOOP("CDeviceConfig", "Voice Talking Ends")},
        {0x7E, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Upgrade")},
        {0x7F, QT_TRANSLATE_NOOP("CDeviceConfig", "Playback by File Remotely")},
        {0x80, QT_TRANSLATE_NOOP("CDeviceConfig", "Playback by Time Remotely")},
        {0x81, QT_TRANSLATE_NOOP("CDeviceConfig", "PTZ Control Remotely")},
        {0x82, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Format HDD")},
        {0x83, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Shutdown")},
        {0x84, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Lock File")},
        {0x85, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Unlock File")},
        {0x86, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Export Config File")},
        {0x87, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Import Config File")},
        {0x88, QT_TRANSLATE_NOOP("CDeviceConfig", "Export Recording Files Remotely")},
        {0x89, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Manual Alarm")},
        {0x8A, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Add IPC")},
        {0x8B, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete IPC")},
        {0x8C, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Configure IPC")},
        {0x8D, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent LIB Restart")},
        {0x8E, QT_TRANSLATE_NOOP("CDeviceConfig", "Add Net Disk Remotely")},
        {0x8F, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Net Disk Remotely")},
        {0x90, QT_TRANSLATE_NOOP("CDeviceConfig", "Configure Net Disk Remotely")},
        {0x111, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Set Auto-Rebuild")},
        {0x112, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Config Hot-Spare Disk")},
        {0x113, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Create Array")},
        {0x114, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete Array")},
        {0x115, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Migrate Array")},
        {0x116, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Rebuild Array")},
        {0x117, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Quick Config")},
        {0x118, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Create Virtual Disk")},
        {0x119, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete Virtual Disk")},
        {0x11A, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Repair Virtual Disk")},
        {0x11B, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Expand Virtual Disk")},
        {0x11C, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote RAID Adapter Upgrade")},
        {0x96, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Export Picture File")},
        {0x131, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Start Capture")},
        {0x132, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Stop Capture")},
        {0x136, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Operate Tag")},
    },
    // 4
    {
        {0x00, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
        {0xA1, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Information")},
        {0xA2, QT_TRANSLATE_NOOP("CDeviceConfig", "SMART Information")},
        {0xA3, QT_TRANSLATE_NOOP("CDeviceConfig", "Start Recording")},
        {0xA4, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Recording")},
        {0xA5, QT_TRANSLATE_NOOP("CDeviceConfig", "Recording Timeout")},
        {0xA6, QT_TRANSLATE_NOOP("CDeviceConfig", "Device Connect the front-end(IPC,etc.)")},
        {0xA7, QT_TRANSLATE_NOOP("CDeviceConfig", "Device Disconnect the front-end(IPC,etc.)")},
        {0xA8, QT_TRANSLATE_NOOP("CDeviceConfig", "Network HDD Information")},
        {0xA9, QT_TRANSLATE_NOOP("CDeviceConfig", "Raid Information")},
        {0xB3, QT_TRANSLATE_NOOP("CDeviceConfig", "Start Capture")},
        {0xB4, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Capture")},
        {0xB5, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Expired Picture Files")},
    },
};

constexpr int s_nQueryModeTimeBit = 2;
} // namespace

const std::vector<tagLogType>& MinorLogTypes(int mainType)
{
    static const std::vector<tagLogType> none;
    if (mainType < 0 || mainType >= static_cast<int>(s_logTypeTables.size()))
        return none;
    return s_logTypeTables[static_cast<size_t>(mainType)];
}

bool IsOnlyQuerySMARTLog(int queryMode, int mainType, int minorType)
{
    return (queryMode & ~s_nQueryModeTimeBit) != 0 && mainType == s_nMainTypeInformation &&
           minorType == s_nMinorTypeSmart;
}

} // namespace EncoderLog
} // namespace qDizid
