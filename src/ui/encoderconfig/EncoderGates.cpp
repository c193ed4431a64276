#include "ui/encoderconfig/EncoderGates.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"

#include <QCoreApplication>

namespace qDizid
{
namespace EncoderConfig
{
namespace
{
constexpr int s_nTypeHybridEncoder = 2301;
constexpr int s_nTypeServer200 = 200;
constexpr int s_nTypeWithRemoteControl = 31;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDeviceConfig", text);
}

const Dizid::CDeviceAbilityMgr& Ability()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

bool AlarmPageShown(const tagGateInput& input)
{
    if (input.deviceType == s_nTypeHybridEncoder)
        return input.ipParamsRead && input.ipAlarmOutputInUse;
    if (input.alarmInputs != 0 || input.alarmOutputs != 0)
        return true;
    return input.alarmAbilityPresent && input.alarmChannelEntry &&
           (input.pirAlarm || input.wirelessAlarm || input.callHelpAlarm);
}

bool ZeroChannelShown(const tagGateInput& input)
{
    if (input.basicRead && input.softwarePresent)
        return input.zeroChanNumber != 0;
    return input.zeroChannels != 0;
}

void GateType200(tagGates& gates)
{
    gates.shown.insert({"m_plabel_COM", "m_pcomboBox_COM"});
    gates.serialWorkModes = {{Tr("PTZ Mode"), 3}, {Tr("Alarm Box Mode"), 4}};
    gates.hidden.insert({"label_3", "m_pcomboBox_RecordReplace", "label_4", "m_pcomboBox_MainScale",
                         "label_6", "m_pcomboBox_SubScale", "m_pMulticastLabel", "m_plineEdit_Multicast",
                         "m_pMtuLabel", "m_plineEdit_MTU", "label_15", "pPPOEBtn", "label_136",
                         "m_pcomboBox_AlarmInStatus", "m_pNFSBtn", "m_pHDDGroupBtn", "m_pHDDModBtn"});
    gates.disabled.insert({"m_pcomboBox_NICType", "m_plineEdit_DeviceNumber"});
    gates.removeOtherTab1 = true;
    gates.exceptionTypes = {{Tr("HDD Fault"), 1}, {Tr("Network Broken"), 2}, {Tr("Illegal Access"), 4}};
}

void GateType2301(tagGates& gates)
{
    gates.hidden.insert(
        {"m_pDefaultBtn", "m_pImportCfgBtn", "m_pExportCfgBtn", "label_2", "m_plineEdit_DeviceNumber"});
    // Its record search has no lock filter.
    gates.hidden.insert({"label_20", "m_pcomboBoxAttribute"});
    // The Status page keeps the type, the serial number, the rates and the software version.
    gates.hidden.insert({"label_7", "m_plineEdit_ChannelNumber", "label_8", "m_plineEdit_HDDNumber",
                         "label_12", "m_plineEdit_AlarmInNumber", "label_9", "m_plineEdit_AlarmOutNumber",
                         "label_28", "m_plabel_PanelVersion", "label_29", "m_plabel_HardwareVersion",
                         "label_27", "m_plabel_EncodeVersion"});
}

void GateCapabilities(const tagGateInput& input, tagGates& gates)
{
    const bool software = input.basicRead && input.softwarePresent;
    if (software && !input.videoOutScale)
        gates.hidden.insert({"label_4", "m_pcomboBox_MainScale", "label_6", "m_pcomboBox_SubScale"});
    if (input.deviceType != s_nTypeServer200 && input.softwarePresent && input.maxNetworkDisks == 0 &&
        input.nasDisks == 0 && input.iscsiDisks == 0)
        gates.hidden.insert("m_pNFSBtn");
    if (software && !input.backupSupport)
        gates.hidden.insert("m_pFileBackupBtn");
    gates.removeSerialTab = software && !input.rs232Config;
    if (input.alarmAbilityPresent && input.alarmChannelEntry)
    {
        if (input.pirAlarm)
            gates.alarmTypes.emplace_back(Tr("Pir Alarm"), 1);
        if (input.wirelessAlarm)
            gates.alarmTypes.emplace_back(Tr("Wireless Alarm"), 2);
        if (input.callHelpAlarm)
            gates.alarmTypes.emplace_back(Tr("Emergency Alarm"), 3);
    }
}

void GateByType(const tagGateInput& input, tagGates& gates)
{
    const Dizid::CDeviceAbilityMgr& ability = Ability();
    const int type = input.deviceType;
    if (!ability.IsSupportChannelRefresh(type))
        gates.hidden.insert("m_pRefreshBtn");
    if (!ability.IsSupportIPCNetCfg(type))
        gates.hidden.insert("m_pIPCNetCfgBtn");
    if (!ability.IsSupportIPCPassword(type))
        gates.hidden.insert("m_pIPCPasswordCfgBtn");
    gates.networkStatus = ability.IsSupportNetworkStatus(type);
    if (!gates.networkStatus)
        // The rows' empty receive labels go too, so the rows give their room to the page's end.
        gates.hidden.insert(
            {"label_36", "m_pLan1FlowLable", "label_41", "label_37", "m_pLan2FlowLable", "label_42"});
    gates.rv7700 = ability.IsDeviceTypeRV7700(type);
    // Picture search only where pictures can be backed up; without it no choice of search.
    std::set<QString>& snapshots = ability.IsSupportSnapshotBackup(type) ? gates.shown : gates.hidden;
    snapshots.insert({"m_pRecordFileRadio", "m_pSnapshotFileRadio"});
    std::set<QString>& remote = type == s_nTypeWithRemoteControl ? gates.shown : gates.hidden;
    remote.insert({"plabelRemoteSet", "plineRemoteSet", "m_plabel_RemoteSet", "m_pBtnSet"});
    gates.supportIpSan = ability.IsSupportIPSAN(static_cast<int>(input.softwareVersion), type);
    gates.mainLogTypes = {{Tr("All"), 0}};
    const std::pair<const char*, int> logTypes[] = {
        {"Alarm", 1}, {"Exception", 2}, {"Operation", 3}, {"Information", 4}};
    for (const auto& [text, code] : logTypes)
        if (ability.IsSupportMainLogType(type, code))
            gates.mainLogTypes.emplace_back(Tr(text), code);
}
} // namespace

tagGates Gates(const tagGateInput& input)
{
    const Dizid::CDeviceAbilityMgr& ability = Ability();
    const int type = input.deviceType;
    tagGates gates;
    gates.pageShown.fill(true);
    gates.pageShown[PageAlarm] = AlarmPageShown(input);
    gates.pageShown[PageResource] = ability.IsSupportResourceUsage(type);
    gates.pageShown[PageHoliday] = ability.IsSupportHolidaySettings(type);
    gates.pageShown[PageOther] = type != s_nTypeHybridEncoder;
    gates.pageShown[PageChannels] = ability.IsSupportChannelConfig(type);
    gates.pageShown[PageATM] = ability.IsSupportATMConfig(type);
    gates.pageShown[PageZeroChannel] = ZeroChannelShown(input);
    if (type == s_nTypeHybridEncoder)
        GateType2301(gates);
    if (type == s_nTypeServer200)
        GateType200(gates);
    GateByType(input, gates);
    GateCapabilities(input, gates);
    return gates;
}

tagFlowRows FlowRows(bool bondingOn, int interfaceCount)
{
    tagFlowRows rows;
    rows.bonded = bondingOn;
    rows.secondRow = !bondingOn && interfaceCount == 2;
    return rows;
}

} // namespace EncoderConfig
} // namespace qDizid
