#include "ui/encoderconfig/EncoderNetworkGates.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"

namespace qDizid
{
namespace EncoderConfig
{
namespace
{
constexpr int s_nNetTypeHybridEncoder = 2301;
constexpr int s_nNetTypeServer200 = 200;
constexpr uint8_t s_nDhcpNotOffered = 0xFF;
constexpr int s_nNetVersionWithMtu = 3;
constexpr int s_nModeCount = 3; // the items of the "Mode:" box
constexpr int s_nModeSeparateCards = 2;
constexpr uint8_t s_nOneCard = 1;

const Dizid::CDeviceAbilityMgr& NetworkAbility()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

void ShowRow(tagNetworkRows& rows, bool shown, std::initializer_list<const char*> row)
{
    for (const char* name : row)
    {
        rows.shown.erase(name);
        rows.hidden.erase(name);
        (shown ? rows.shown : rows.hidden).insert(name);
    }
}

void GateServiceRows(const tagNetworkInput& input, tagNetworkRows& rows)
{
    const Dizid::CDeviceAbilityMgr& ability = NetworkAbility();
    const int type = input.deviceType;
    ShowRow(rows, false,
            {"m_pLabel_Bonjour", "m_pBtnBonjour", "m_pLabel_Socks", "m_pBtnSOCKS", "m_pLabel_Qos",
             "m_pBtnQos", "m_pLabel_HTTPS", "m_pBtnHTTPS"});
    if (input.softwarePresent)
        ShowRow(rows, input.email, {"label_14", "pEmailBtn"});
    if ((input.softwarePresent && !input.pppoe) || type == s_nNetTypeHybridEncoder)
        ShowRow(rows, false, {"label_15", "pPPOEBtn"});
    ShowRow(rows, input.hardwarePresent ? input.wifi : ability.IsIPDevice(type),
            {"m_pWifiLabel", "m_pWifiBtn"});
    ShowRow(rows, input.softwarePresent ? input.uploadFtp : ability.IsSupportFtpSettings(type),
            {"m_pFtpLabel", "m_pFtpBtn"});
    ShowRow(rows, input.softwarePresent ? input.snmp : ability.IsSupportSNMPSettings(type),
            {"m_pSnmpLabel", "m_pSnmpBtn"});
    ShowRow(rows, input.softwarePresent && input.upnp, {"m_pUPnPLabel", "m_pUPnPBtn"});
}
} // namespace

tagNetworkReads NetworkReads(const tagNetworkInput& input)
{
    const Dizid::CDeviceAbilityMgr& ability = NetworkAbility();
    const int type = input.deviceType;
    const bool all = !input.basicRead;
    tagNetworkReads reads;
    reads.bonding = all || input.bonding;
    reads.multiCard = all || input.multiCard;
    reads.ddns = all || input.ddns;
    reads.ntp = all || input.ntp;
    reads.email = all || input.email;
    // The RTSP row shows on a device without a software part too; its port is then read as well.
    reads.rtsp = !input.softwarePresent || input.rtsp;
    reads.wifi = all || input.wifi;
    reads.ftp = input.uploadFtp || ability.IsSupportFtpSettings(type);
    reads.secondFtp = ability.IsSupportSecondFtpSettings(type);
    reads.snmp = ability.IsSupportSNMPSettings(type) || input.snmp;
    reads.upnp = input.softwarePresent && input.upnp;
    reads.poe = input.nicSelect;
    return reads;
}

tagNetworkRows NetworkRows(const tagNetworkInput& input, const tagNetworkAnswers& answers)
{
    const Dizid::CDeviceAbilityMgr& ability = NetworkAbility();
    const int type = input.deviceType;
    tagNetworkRows rows;
    GateServiceRows(input, rows);
    rows.mtuEnabled =
        ability.GetVersionNum(input.softwareVersion) == s_nNetVersionWithMtu && !ability.IsIPDevice(type);
    if (!rows.mtuEnabled)
        rows.disabled.insert({"m_plineEdit_MTU", "m_plineEdit_MTU_6"});
    const bool rtspShown = answers.rtspReadError != DEZ_ERR_UNSUPPORTED &&
                           (!input.softwarePresent || input.rtsp) && type != s_nNetTypeHybridEncoder;
    ShowRow(rows, rtspShown, {"label_21", "m_plineEdit_RtspPort"});
    // The port is filled and written where the device declares RTSP, and wherever the row shows
    // with the record read.
    rows.rtspPortShown = input.rtsp || (rtspShown && answers.rtspReadError == 0);
    ShowRow(rows, false,
            {"m_pNetWorkModeLabel", "m_pNetWorkModeComboBox", "m_plabel_DefaultRoute",
             "m_pDefaultRouteComboBox", "m_plabel_MainNic", "m_pMainNicComboBox"});
    for (const QString& name : SecondCardWidgets())
        rows.hidden.insert(name);
    const bool obtainAuto =
        answers.dhcp != s_nDhcpNotOffered && type != s_nNetTypeServer200 && type != s_nNetTypeHybridEncoder;
    if (!obtainAuto)
        ShowRow(rows, false, {"m_pcheckBox_ObtainAuto"});
    if (!input.nicSelect)
        ShowRow(rows, false, {"m_pPoe_label", "m_pPoelineEdit"});
    if (answers.pppoeOn)
        rows.disabled.insert({"m_pcheckBox_ObtainAuto", "m_plineEdit_Gateway"});
    rows.workModes = WorkModesOffered(input);
    if (rows.workModes)
        rows.disabled.insert("m_plineEdit_MAC_6");
    if (type == s_nNetTypeHybridEncoder)
    {
        ShowRow(rows, false, {"m_pMtuLabel", "m_plineEdit_MTU", "label_164", "m_plineEdit_HttpPort"});
        rows.disabled.insert("m_pcomboBox_NICType");
    }
    return rows;
}

const std::set<QString>& SecondCardWidgets()
{
    static const std::set<QString> widgets = {"label_234",
                                              "label_206",
                                              "label_205",
                                              "m_pcomboBox_NICType_6",
                                              "label_203",
                                              "m_plineEdit_IPAddress_6",
                                              "m_pcheckBox_ObtainAuto_6",
                                              "label_229",
                                              "m_plineEdit_Mask_6",
                                              "label_204",
                                              "m_plineEdit_Gateway_6",
                                              "label_207",
                                              "m_plineEdit_MAC_6",
                                              "label_38",
                                              "m_plineEdit_MTU_6"};
    return widgets;
}

bool WorkModesOffered(const tagNetworkInput& input)
{
    const int type = input.deviceType;
    return (NetworkAbility().IsSupportMulitNetworkSettings(type) ||
            (input.hardwarePresent && input.multiCard)) &&
           type != s_nNetTypeHybridEncoder;
}

bool SecondCardApplies(const tagNetworkInput& input, bool multiCardRecordRead, uint8_t cardCount, int mode)
{
    return mode == s_nModeSeparateCards && WorkModesOffered(input) && multiCardRecordRead &&
           cardCount != s_nOneCard;
}

tagWorkModeChoice WorkModeChoice(bool bondingOn, uint8_t takeWorkMode, uint8_t workMode)
{
    tagWorkModeChoice choice;
    if (!bondingOn)
    {
        choice.select = true;
        choice.mode = s_nModeSeparateCards;
        return choice;
    }
    choice.nicTypeDisabled = true;
    // A mode the box does not offer is not taken.
    choice.select = takeWorkMode == 1 && workMode < s_nModeCount;
    choice.mode = choice.select ? workMode : 0;
    return choice;
}

} // namespace EncoderConfig
} // namespace qDizid
