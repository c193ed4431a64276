#include "ui/encoderconfig/logic/SaveRecordTable.h"

#include "ui/encoderconfig/EncoderDeviceCalls.h"
#include "ui/encoderconfig/EncoderGates.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace qDizid::EncoderConfig;

namespace qDizid
{
namespace EncoderSave
{

namespace
{
constexpr int s_nLogGeneral = 1200;
constexpr int s_nLogScale = 1201;
constexpr int s_nLogChannel = 1202;
constexpr int s_nLogNetwork = 1204;
constexpr int s_nLogNtp = 1205;
constexpr int s_nLogEmail = 1206;
constexpr int s_nLogDdns = 1207;
constexpr int s_nLogWifi = 1208;
constexpr int s_nLogAlarmIn = 1209;
constexpr int s_nLogAlarmOut = 1210;
constexpr int s_nLogUser = 1211;
constexpr int s_nLogHdd = 1212;
constexpr int s_nLogException = 1213;
constexpr int s_nLogZero = 1214;
constexpr int s_nLogOther = 1215;
constexpr int s_nLogHoliday = 1217;
constexpr size_t s_nAnalogFlagsFirst = 20;
constexpr size_t s_nAnalogFlagsEnd = 52;
// The work modes of the first two serial ports in the serial-port record.
constexpr size_t s_nSerialWorkModeOffsets[] = {
    offsetof(DEZ_RS232CFG_V30, ports) + offsetof(DEZ_SINGLE_RS232, workMode),
    offsetof(DEZ_RS232CFG_V30, ports) + sizeof(DEZ_SINGLE_RS232) + offsetof(DEZ_SINGLE_RS232, workMode)};
static_assert(s_nSerialWorkModeOffsets[0] == 12 && s_nSerialWorkModeOffsets[1] == 24);

// A report item: the result slots it stands for and its text.
struct tagReportItem
{
    std::vector<int> slotIndexes;
    const char* text;
};

const std::vector<tagReportItem>& ReportItems()
{
    static const std::vector<tagReportItem> items = {
        {{SlotGeneral}, QT_TRANSLATE_NOOP("CDeviceConfig", "General ")},
        {{SlotScale}, nullptr}, // its text depends on the error
        {{SlotSynchronous}, QT_TRANSLATE_NOOP("CDeviceConfig", "Synronous ")},
        {{SlotMenuOutput}, QT_TRANSLATE_NOOP("CDeviceConfig", "Menu Output Mode ")},
        {{SlotChannels}, QT_TRANSLATE_NOOP("CDeviceConfig", "Channels ")},
        {{SlotIpcPassword}, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Password ")},
        {{SlotIpcNet}, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC NetConfig ")},
        {{SlotCustomProtocol}, QT_TRANSLATE_NOOP("CDeviceConfig", "Custom Protocol Manage")},
        {{SlotPoeMode}, QT_TRANSLATE_NOOP("CDeviceConfig", "PoE Mode ")},
        {{SlotPoe}, QT_TRANSLATE_NOOP("CDeviceConfig", "Poe IP")},
        {{SlotNetwork, SlotMultiNic, SlotBonding}, QT_TRANSLATE_NOOP("CDeviceConfig", "Network ")},
        {{SlotRtsp}, QT_TRANSLATE_NOOP("CDeviceConfig", "RTSP")},
        {{SlotNtp}, QT_TRANSLATE_NOOP("CDeviceConfig", "NTP ")},
        {{SlotEmail}, QT_TRANSLATE_NOOP("CDeviceConfig", "Email ")},
        {{SlotFtp}, QT_TRANSLATE_NOOP("CDeviceConfig", "FTP ")},
        {{SlotSecondFtp}, QT_TRANSLATE_NOOP("CDeviceConfig", "Second FTP ")},
        {{SlotSnmp}, QT_TRANSLATE_NOOP("CDeviceConfig", "SNMP ")},
        {{SlotUpnp}, QT_TRANSLATE_NOOP("CDeviceConfig", "UPnP")},
        {{SlotDrawFrame}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Draw Frame")},
        {{SlotDdns}, QT_TRANSLATE_NOOP("CDeviceConfig", "DDNS ")},
        {{SlotWifi}, QT_TRANSLATE_NOOP("CDeviceConfig", "Wi-Fi ")},
        {{SlotWps}, QT_TRANSLATE_NOOP("CDeviceConfig", "WPS ")},
        {{SlotAlarmIn, SlotAlarmInHoliday}, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm In ")},
        {{SlotAlarmOut, SlotAlarmOutHoliday}, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Out ")},
        {{SlotAuxAlarm}, QT_TRANSLATE_NOOP("CDeviceConfig", "Other Alarm")},
        {{SlotUser}, QT_TRANSLATE_NOOP("CDeviceConfig", "User ")},
        {{SlotHdd}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD ")},
        {{SlotEsata}, QT_TRANSLATE_NOOP("CDeviceConfig", "eSATA/miniSAS Config ")},
        {{SlotStorageMode}, QT_TRANSLATE_NOOP("CDeviceConfig", "Storage Mode ")},
        {{SlotNfs}, QT_TRANSLATE_NOOP("CDeviceConfig", "NFS ")},
        {{SlotHddGroup}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Group ")},
        {{SlotHddQuota}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Quota ")},
        {{SlotException}, QT_TRANSLATE_NOOP("CDeviceConfig", "Exception ")},
        {{SlotOther}, QT_TRANSLATE_NOOP("CDeviceConfig", "Other ")},
        {{SlotHoliday}, QT_TRANSLATE_NOOP("CDeviceConfig", "Holiday ")},
        {{SlotZero}, QT_TRANSLATE_NOOP("CDeviceConfig", "ZeroCamera")},
        {{SlotAtm}, QT_TRANSLATE_NOOP("CDeviceConfig", "ATM ")},
    };
    return items;
}

QString ItemText(const tagReportItem& item, const SaveSlots& results)
{
    if (item.text != nullptr)
        return QCoreApplication::translate("CDeviceConfig", item.text);
    if (results[SlotScale] == DEZ_ERR_UNSUPPORTED)
        return QCoreApplication::translate("CDeviceConfig", "Scaling parameters,device does not support");
    return QCoreApplication::translate("CDeviceConfig", "Scaling parameters") + QLatin1Char(' ');
}
} // namespace

const std::vector<tagSaveRecordRow>& SaveRecordRows()
{
    static const std::vector<tagSaveRecordRow> rows = {
        {DEZ_SET_DEVICECFG_V40, PageGeneral, SlotGeneral, s_nLogGeneral,
         QT_TRANSLATE_NOOP("QObject", "General Param Configuration"), RebootRule::None},
        {tagEncoderDeviceCalls::s_nScaleRecord, PageGeneral, SlotScale, s_nLogScale,
         QT_TRANSLATE_NOOP("QObject", "Scale Param Configuration"), RebootRule::None},
        {DEZ_SET_SYNCHRONOUS_IPC, PageGeneral, SlotSynchronous, s_nLogGeneral,
         QT_TRANSLATE_NOOP("QObject", "Synchronous Param Configuration"), RebootRule::None},
        {DEZ_SET_MENU_OUTPUT_MODE, PageGeneral, SlotMenuOutput, s_nLogGeneral,
         QT_TRANSLATE_NOOP("QObject", "Menu Output Mode Param Configuration"),
         RebootRule::MenuOutputCapability},
        {DEZ_SET_IPC_PASSWD, PageChannels, SlotIpcPassword, s_nLogChannel,
         QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"), RebootRule::None},
        {DEZ_SET_IPC_NETCFG, PageChannels, SlotIpcNet, s_nLogChannel,
         QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"), RebootRule::None},
        {DEZ_SET_IPPARACFG_V40, PageChannels, SlotChannels, s_nLogChannel,
         QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"), RebootRule::AnalogEnableChange},
        {DEZ_SET_CUSTOM_PRO_CFG, PageChannels, SlotCustomProtocol, 0, nullptr, RebootRule::None},
        {DEZ_SET_POE_CHANNEL_ADD_MODE, PageChannels, SlotPoeMode, 0, nullptr, RebootRule::None},
        {DEZ_SET_POE_CFG, PageNetwork, SlotPoe, 0, nullptr, RebootRule::None},
        {DEZ_SET_NETCFG_V30, PageNetwork, SlotNetwork, s_nLogNetwork,
         QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"), RebootRule::None},
        {DEZ_SET_NETWORK_BONDING, PageNetwork, SlotBonding, s_nLogNetwork,
         QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"), RebootRule::None},
        {DEZ_SET_NETCFG_MULTI, PageNetwork, SlotMultiNic, s_nLogNetwork,
         QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"), RebootRule::None},
        {DEZ_SET_NTPCFG, PageNetwork, SlotNtp, s_nLogNtp,
         QT_TRANSLATE_NOOP("QObject", "NTP Param Configuration"), RebootRule::None},
        {DEZ_SET_EMAILCFG_V30, PageNetwork, SlotEmail, s_nLogEmail,
         QT_TRANSLATE_NOOP("QObject", "Email Param Configuration"), RebootRule::None},
        {DEZ_SET_FTPCFG, PageNetwork, SlotFtp, 0, nullptr, RebootRule::None},
        {DEZ_SET_FTPCFG_SECOND, PageNetwork, SlotSecondFtp, 0, nullptr, RebootRule::None},
        {DEZ_SET_SNMPCFG_V30, PageNetwork, SlotSnmp, 0, nullptr, RebootRule::SnmpV30Support},
        {DEZ_SET_NATCFG, PageNetwork, SlotUpnp, 0, nullptr, RebootRule::None},
        {DEZ_SET_DDNSCFG_V30, PageNetwork, SlotDdns, s_nLogDdns,
         QT_TRANSLATE_NOOP("QObject", "DDNS Param Configuration"), RebootRule::NeedRebootUnlessRv},
        {DEZ_SET_WPS_CFG, PageNetwork, SlotWps, 0, nullptr, RebootRule::None},
        {DEZ_SET_WIFI_CFG, PageNetwork, SlotWifi, s_nLogWifi,
         QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"), RebootRule::NeedReboot},
        {DEZ_SET_WIFI_WORKMODE, PageNetwork, SlotWifi, s_nLogWifi,
         QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"), RebootRule::NeedReboot},
        {tagEncoderDeviceCalls::s_nRtspRecord, PageNetwork, SlotRtsp, s_nLogNetwork,
         QT_TRANSLATE_NOOP("QObject", "RTSP Param Configuration"), RebootRule::RtspPortChange},
        {DEZ_SET_ALARMOUTCFG_V30, PageAlarm, SlotAlarmOut, s_nLogAlarmOut,
         QT_TRANSLATE_NOOP("QObject", "Alarm Out Param Configuration"), RebootRule::None},
        {DEZ_SET_ALARMOUT_HOLIDAY, PageAlarm, SlotAlarmOutHoliday, s_nLogAlarmOut,
         QT_TRANSLATE_NOOP("QObject", "Alarm Out Holiday Param Configuration"), RebootRule::None},
        {DEZ_SET_ALARMINCFG_V30, PageAlarm, SlotAlarmIn, s_nLogAlarmIn,
         QT_TRANSLATE_NOOP("QObject", "Alarm In Param Configuration"), RebootRule::None},
        {DEZ_SET_ALARMIN_HOLIDAY, PageAlarm, SlotAlarmInHoliday, s_nLogAlarmIn,
         QT_TRANSLATE_NOOP("QObject", "Alarm In Holiday Param Configuration"), RebootRule::None},
        {DEZ_SET_AUX_ALARMCFG, PageAlarm, SlotAuxAlarm, 0, nullptr, RebootRule::None},
        {DEZ_SET_USERCFG_V30, PageUser, SlotUser, s_nLogUser,
         QT_TRANSLATE_NOOP("QObject", "User Param Configuration"), RebootRule::None},
        {DEZ_SET_HDCFG, PageHDD, SlotHdd, s_nLogHdd, QT_TRANSLATE_NOOP("QObject", "HDD Param Configuration"),
         RebootRule::None},
        {DEZ_SET_NET_DISKCFG, PageHDD, SlotNfs, s_nLogHdd,
         QT_TRANSLATE_NOOP("QObject", "NFS Param Configuration"), RebootRule::NeedRebootUnlessRv},
        {DEZ_SET_HDGROUP_CFG, PageHDD, SlotHddGroup, s_nLogHdd,
         QT_TRANSLATE_NOOP("QObject", "HDD Group Param Configuration"), RebootRule::None},
        {DEZ_SET_DISK_QUOTA_CFG, PageHDD, SlotHddQuota, s_nLogHdd,
         QT_TRANSLATE_NOOP("QObject", "HDD Quota Configuration"), RebootRule::None},
        {DEZ_SET_DRAWFRAME_DISK_QUOTA, PageHDD, SlotDrawFrame, 0, nullptr, RebootRule::None},
        {DEZ_SET_ESATA_MINISAS_USAGE, PageHDD, SlotEsata, 0, nullptr, RebootRule::DeviceRestarts},
        {DEZ_SET_EXCEPTIONCFG_V30, PageException, SlotException, s_nLogException,
         QT_TRANSLATE_NOOP("QObject", "Exception Param Configuration"), RebootRule::None},
        {DEZ_SET_HOLIDAY_PARAM_CFG, PageHoliday, SlotHoliday, s_nLogHoliday,
         QT_TRANSLATE_NOOP("QObject", "Holiday Param Configuration"), RebootRule::None},
        {DEZ_SET_RS232CFG_V30, PageOther, SlotOther, s_nLogOther,
         QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"), RebootRule::SerialWorkModeChange},
        {DEZ_SET_ZONEANDDST, PageOther, SlotOther, s_nLogOther,
         QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"), RebootRule::None},
        {DEZ_SET_ZEROCHANCFG, PageZeroChannel, SlotZero, s_nLogZero,
         QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"), RebootRule::None},
        {tagEncoderDeviceCalls::s_nAtmFrameRecord, PageATM, SlotAtm, 0, nullptr, RebootRule::NeedReboot},
        {DEZ_SET_ZERO_PREVIEWCFG, PageZeroChannel, SlotZero, s_nLogZero,
         QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"), RebootRule::None},
    };
    return rows;
}

const tagSaveRecordRow* FindSaveRecordRow(unsigned int setCommand)
{
    for (const tagSaveRecordRow& row : SaveRecordRows())
        if (row.setCommand == setCommand)
            return &row;
    return nullptr;
}

int CommitGroup(unsigned int setCommand)
{
    static const std::vector<std::vector<unsigned int>> groups = {
        {DEZ_SET_NETCFG_V30, DEZ_SET_NETWORK_BONDING, DEZ_SET_NETCFG_MULTI},
        {DEZ_SET_ALARMOUTCFG_V30},
        {DEZ_SET_ALARMOUT_HOLIDAY},
        {DEZ_SET_ALARMINCFG_V30},
        {DEZ_SET_ALARMIN_HOLIDAY},
    };
    for (size_t group = 0; group < groups.size(); ++group)
        for (unsigned int command : groups[group])
            if (command == setCommand)
                return static_cast<int>(group) + 1;
    return 0;
}

// The texts of the report items with a failed slot, in report order.
static QStringList FailedItemTexts(const SaveSlots& results)
{
    QStringList texts;
    for (const tagReportItem& item : ReportItems())
    {
        const bool failed = std::any_of(item.slotIndexes.begin(), item.slotIndexes.end(),
                                        [&results](int slot) { return results[slot] != 0; });
        if (failed)
            texts << ItemText(item, results);
    }
    return texts;
}

QString FailedItemsText(const SaveSlots& results)
{
    return FailedItemTexts(results).join(QString());
}

QString FailedItemsList(const SaveSlots& results)
{
    QStringList names = FailedItemTexts(results);
    for (QString& name : names)
        name = name.trimmed();
    return names.join(QStringLiteral(", "));
}

QString SlotItemName(int slot)
{
    SaveSlots only{};
    only[size_t(slot)] = 1;
    return FailedItemsList(only);
}

bool IsAnalogChannelChange(const void* working, const void* loaded, size_t size)
{
    if (size < s_nAnalogFlagsEnd)
        return false;
    const auto* a = static_cast<const unsigned char*>(working);
    const auto* b = static_cast<const unsigned char*>(loaded);
    return std::memcmp(a + s_nAnalogFlagsFirst, b + s_nAnalogFlagsFirst,
                       s_nAnalogFlagsEnd - s_nAnalogFlagsFirst) != 0;
}

bool IsSerialWorkModeChange(const void* working, const void* loaded, size_t size)
{
    const auto* a = static_cast<const unsigned char*>(working);
    const auto* b = static_cast<const unsigned char*>(loaded);
    for (const size_t offset : s_nSerialWorkModeOffsets)
        if (size >= offset + sizeof(uint32_t) && std::memcmp(a + offset, b + offset, sizeof(uint32_t)) != 0)
            return true;
    return false;
}

bool IsRestartChange(RebootRule rule, const void* working, const void* loaded, size_t size)
{
    switch (rule)
    {
    case RebootRule::AnalogEnableChange:
        return IsAnalogChannelChange(working, loaded, size);
    case RebootRule::SerialWorkModeChange:
        return IsSerialWorkModeChange(working, loaded, size);
    default:
        return false;
    }
}

} // namespace EncoderSave
} // namespace qDizid
