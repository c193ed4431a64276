// The records of the encoder configuration pages and their dialogs (network services,
// storage and RAID, alarms, ATM, holidays, zero channel, remote control): each at its
// size with its fields where the pages read them, each written through the SDK landing
// in the simulator's state folder byte for byte, and the passwords they hold never
// answered back.
#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"
#include "support/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
// ---- layouts ---------------------------------------------------------------------------------------
#define F DIZID_FIELD

std::vector<tagRecordLayout> NetworkLayouts()
{
    return {
        DIZID_RECORD_LAYOUT(DEZ_ADDRESS_BLOCK, 144, F(DEZ_ADDRESS_BLOCK, ipv6, 16)),
        DIZID_RECORD_LAYOUT(DEZ_PPPOECFG, 196, F(DEZ_PPPOECFG, pppoeUserName, 4),
                            F(DEZ_PPPOECFG, pppoePassword, 36), F(DEZ_PPPOECFG, pppoeAddress, 52)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_NETWORK_BONDING, 1000, F(tagDEZ_NETWORK_BONDING, enabled, 4),
            F(tagDEZ_NETWORK_BONDING, flag, 5), F(tagDEZ_NETWORK_BONDING, bond.workMode, 8),
            F(tagDEZ_NETWORK_BONDING, bond.dhcp, 9), F(tagDEZ_NETWORK_BONDING, bond.mainCard, 10),
            F(tagDEZ_NETWORK_BONDING, bond.takeWorkMode, 11),
            F(tagDEZ_NETWORK_BONDING, bond.address.ipv4, 16),
            F(tagDEZ_NETWORK_BONDING, bond.address.ipv6, 32), F(tagDEZ_NETWORK_BONDING, bond.mask.ipv4, 160),
            F(tagDEZ_NETWORK_BONDING, bond.mask.ipv6, 176), F(tagDEZ_NETWORK_BONDING, bond.port, 308),
            F(tagDEZ_NETWORK_BONDING, bond.mtu, 310), F(tagDEZ_NETWORK_BONDING, bond.mac, 312),
            F(tagDEZ_NETWORK_BONDING, bond.gateway.ipv4, 320),
            F(tagDEZ_NETWORK_BONDING, bond.gateway.ipv6, 336)),
        DIZID_RECORD_LAYOUT(
            DEZ_NETCFG_MULTI, 3848, F(DEZ_NETCFG_MULTI, defaultRoute, 4), F(DEZ_NETCFG_MULTI, cardCount, 5),
            F(DEZ_NETCFG_MULTI, cards[0].address.ipv4, 8), F(DEZ_NETCFG_MULTI, cards[0].address.ipv6, 24),
            F(DEZ_NETCFG_MULTI, cards[0].mask.ipv4, 152), F(DEZ_NETCFG_MULTI, cards[0].cardType, 296),
            F(DEZ_NETCFG_MULTI, cards[0].mtu, 302), F(DEZ_NETCFG_MULTI, cards[0].mac, 304),
            F(DEZ_NETCFG_MULTI, cards[0].dhcp, 312), F(DEZ_NETCFG_MULTI, cards[0].gateway.ipv4, 316),
            F(DEZ_NETCFG_MULTI, cards[0].dns1, 460), F(DEZ_NETCFG_MULTI, cards[0].dns2, 604),
            F(DEZ_NETCFG_MULTI, cards[1].address.ipv4, 748), F(DEZ_NETCFG_MULTI, cards[1].mask.ipv4, 892),
            F(DEZ_NETCFG_MULTI, cards[1].cardType, 1036), F(DEZ_NETCFG_MULTI, cards[1].mtu, 1042),
            F(DEZ_NETCFG_MULTI, cards[1].mac, 1044), F(DEZ_NETCFG_MULTI, cards[1].dhcp, 1052),
            F(DEZ_NETCFG_MULTI, cards[1].gateway.ipv4, 1056), F(DEZ_NETCFG_MULTI, alarmHost, 3256),
            F(DEZ_NETCFG_MULTI, alarmHostPort, 3404), F(DEZ_NETCFG_MULTI, devicePort, 3472),
            F(DEZ_NETCFG_MULTI, httpPort, 3474), F(DEZ_NETCFG_MULTI, multicast.ipv4, 3482),
            F(DEZ_NETCFG_MULTI, multicast.ipv6, 3498), F(DEZ_NETCFG_MULTI, pppoe.pppoeEnabled, 3628),
            F(DEZ_NETCFG_MULTI, pppoe.pppoeUserName, 3632), F(DEZ_NETCFG_MULTI, pppoe.pppoePassword, 3664),
            F(DEZ_NETCFG_MULTI, pppoe.pppoeAddress, 3680)),
        DIZID_RECORD_LAYOUT(
            DEZ_EMAILCFG_V30, 564, F(DEZ_EMAILCFG_V30, smtpUserName, 4),
            F(DEZ_EMAILCFG_V30, smtpPassword, 36), F(DEZ_EMAILCFG_V30, emailSender.partyName, 68),
            F(DEZ_EMAILCFG_V30, emailSender.partyAddress, 100), F(DEZ_EMAILCFG_V30, smtpServer, 148),
            F(DEZ_EMAILCFG_V30, emailReceivers[0], 244), F(DEZ_EMAILCFG_V30, emailReceivers[1], 324),
            F(DEZ_EMAILCFG_V30, emailReceivers[2].partyAddress, 436),
            F(DEZ_EMAILCFG_V30, emailAttachment, 484), F(DEZ_EMAILCFG_V30, smtpAuthentication, 485),
            F(DEZ_EMAILCFG_V30, sendInterval, 486), F(DEZ_EMAILCFG_V30, smtpSsl, 487),
            F(DEZ_EMAILCFG_V30, smtpPort, 488)),
        DIZID_RECORD_LAYOUT(DEZ_FTPCFG, 108, F(DEZ_FTPCFG, ftpEnabled, 4), F(DEZ_FTPCFG, ftpServerAddress, 8),
                            F(DEZ_FTPCFG, ftpPort, 24), F(DEZ_FTPCFG, ftpUserName, 28),
                            F(DEZ_FTPCFG, ftpPassword, 60), F(DEZ_FTPCFG, ftpDirectoryLevel, 76),
                            F(DEZ_FTPCFG, ftpTopDirectoryMode, 80), F(DEZ_FTPCFG, ftpSubDirectoryMode, 82)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_SNMPCFG_V30, 320, F(tagDEZ_SNMPCFG_V30, snmpV1Enabled, 4),
            F(tagDEZ_SNMPCFG_V30, snmpV2cEnabled, 5), F(tagDEZ_SNMPCFG_V30, snmpV3Enabled, 6),
            F(tagDEZ_SNMPCFG_V30, snmpPort, 10), F(tagDEZ_SNMPCFG_V30, readCommunity, 12),
            F(tagDEZ_SNMPCFG_V30, writeCommunity, 44), F(tagDEZ_SNMPCFG_V30, trapAddress, 76),
            F(tagDEZ_SNMPCFG_V30, trapPort, 140), F(tagDEZ_SNMPCFG_V30, rwUserName, 144),
            F(tagDEZ_SNMPCFG_V30, rwSecurityLevel, 176), F(tagDEZ_SNMPCFG_V30, rwAuthAlgorithm, 177),
            F(tagDEZ_SNMPCFG_V30, rwPrivAlgorithm, 178), F(tagDEZ_SNMPCFG_V30, rwAuthPassword, 184),
            F(tagDEZ_SNMPCFG_V30, rwPrivPassword, 200), F(tagDEZ_SNMPCFG_V30, roUserName, 216),
            F(tagDEZ_SNMPCFG_V30, roSecurityLevel, 248), F(tagDEZ_SNMPCFG_V30, roAuthAlgorithm, 249),
            F(tagDEZ_SNMPCFG_V30, roPrivAlgorithm, 250), F(tagDEZ_SNMPCFG_V30, roAuthPassword, 256),
            F(tagDEZ_SNMPCFG_V30, roPrivPassword, 272)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_NAT_CFG, 360, F(tagDEZ_NAT_CFG, natUpnpEnabled, 4),
            F(tagDEZ_NAT_CFG, natMappingEnabled, 6), F(tagDEZ_NAT_CFG, natHttpMapping.mapEnabled, 152),
            F(tagDEZ_NAT_CFG, natHttpMapping.mapPort, 154), F(tagDEZ_NAT_CFG, natServerMapping, 168),
            F(tagDEZ_NAT_CFG, natRtspMapping.mapPort, 186)),
        DIZID_RECORD_LAYOUT(DEZ_UPNP_NAT_STATE, 3992, F(DEZ_UPNP_NAT_STATE, entries[0].stateEnabled, 0),
                            F(DEZ_UPNP_NAT_STATE, entries[0].statePort, 4),
                            F(DEZ_UPNP_NAT_STATE, entries[0].stateExternalPort, 6),
                            F(DEZ_UPNP_NAT_STATE, entries[0].stateStatus, 8),
                            F(DEZ_UPNP_NAT_STATE, entries[0].stateExternalAddress, 12),
                            F(DEZ_UPNP_NAT_STATE, entries[1], 316), F(DEZ_UPNP_NAT_STATE, entries[2], 632)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_WIFI_CFG, 296, F(tagDEZ_WIFI_CFG, wifiIpAddress, 4),
            F(tagDEZ_WIFI_CFG, wifiSubnetMask, 20), F(tagDEZ_WIFI_CFG, wifiMacAddress, 36),
            F(tagDEZ_WIFI_CFG, wifiDhcpEnabled, 44), F(tagDEZ_WIFI_CFG, wifiDnsAuto, 48),
            F(tagDEZ_WIFI_CFG, wifiDns1, 52), F(tagDEZ_WIFI_CFG, wifiDns2, 68),
            F(tagDEZ_WIFI_CFG, wifiGateway, 84), F(tagDEZ_WIFI_CFG, wifiSsid, 108),
            F(tagDEZ_WIFI_CFG, wifiNetworkMode, 140), F(tagDEZ_WIFI_CFG, wifiSecurityMode, 144),
            F(tagDEZ_WIFI_CFG, security.wep.wepAuthType, 148),
            F(tagDEZ_WIFI_CFG, security.wep.wepKeyLength, 152),
            F(tagDEZ_WIFI_CFG, security.wep.wepKeyType, 156),
            F(tagDEZ_WIFI_CFG, security.wep.wepDefaultKey, 160),
            F(tagDEZ_WIFI_CFG, security.wep.wepKeys[0], 164),
            F(tagDEZ_WIFI_CFG, security.wep.wepKeys[1], 197),
            F(tagDEZ_WIFI_CFG, security.wep.wepKeys[2], 230),
            F(tagDEZ_WIFI_CFG, security.wep.wepKeys[3], 263),
            F(tagDEZ_WIFI_CFG, security.psk.pskKeyLength, 148), F(tagDEZ_WIFI_CFG, security.psk.pskKey, 152),
            F(tagDEZ_WIFI_CFG, security.psk.pskEncryption, 215),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapEncryption, 148),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapMethod, 149),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapolVersion, 152),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapInnerAuth, 153),
            F(tagDEZ_WIFI_CFG, security.enterprise.peapVersion, 154),
            F(tagDEZ_WIFI_CFG, security.enterprise.peapLabel, 155),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapAnonymousIdentity, 156),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapUserName, 188),
            F(tagDEZ_WIFI_CFG, security.enterprise.eapPassword, 220)),
        DIZID_RECORD_LAYOUT(tagDEZ_WIFI_WORKMODE, 8, F(tagDEZ_WIFI_WORKMODE, workMode, 4)),
        DIZID_RECORD_LAYOUT(tagDEZ_AP_INFO_LIST, 1048, F(tagDEZ_AP_INFO_LIST, apCount, 4),
                            F(tagDEZ_AP_INFO_LIST, apEntries[0].apSsid, 8),
                            F(tagDEZ_AP_INFO_LIST, apEntries[0].apNetworkMode, 40),
                            F(tagDEZ_AP_INFO_LIST, apEntries[0].apSecurityMode, 44),
                            F(tagDEZ_AP_INFO_LIST, apEntries[0].apChannel, 48),
                            F(tagDEZ_AP_INFO_LIST, apEntries[0].apSignalLevel, 52),
                            F(tagDEZ_AP_INFO_LIST, apEntries[0].apRateMbps, 56),
                            F(tagDEZ_AP_INFO_LIST, apEntries[19], 996)),
        DIZID_RECORD_LAYOUT(tagDEZ_WPS_CONNECT_PARAM_, 80, F(tagDEZ_WPS_CONNECT_PARAM_, wpsConnectType, 4),
                            F(tagDEZ_WPS_CONNECT_PARAM_, wpsRouterPin, 8),
                            F(tagDEZ_WPS_CONNECT_PARAM_, wpsSsid, 16)),
        DIZID_RECORD_LAYOUT(tagDEZ_IPC_NETCFG, 276, F(tagDEZ_IPC_NETCFG, ipv4Address, 4),
                            F(tagDEZ_IPC_NETCFG, port, 148)),
    };
}

std::vector<tagRecordLayout> GeneralLayouts()
{
    return {
        DIZID_RECORD_LAYOUT(DEZ_ZONEANDDST, 68, F(DEZ_ZONEANDDST, dstEnabled, 20),
                            F(DEZ_ZONEANDDST, dstBias, 24), F(DEZ_ZONEANDDST, dstStart.month, 28),
                            F(DEZ_ZONEANDDST, dstStart.week, 32), F(DEZ_ZONEANDDST, dstStart.weekday, 36),
                            F(DEZ_ZONEANDDST, dstStart.hour, 40), F(DEZ_ZONEANDDST, dstStart.minute, 44),
                            F(DEZ_ZONEANDDST, dstEnd.month, 48), F(DEZ_ZONEANDDST, dstEnd.week, 52),
                            F(DEZ_ZONEANDDST, dstEnd.weekday, 56), F(DEZ_ZONEANDDST, dstEnd.hour, 60),
                            F(DEZ_ZONEANDDST, dstEnd.minute, 64)),
        DIZID_RECORD_LAYOUT(
            DEZ_RS232CFG_V30, 492, F(DEZ_RS232CFG_V30, ports[0].baudRate, 4),
            F(DEZ_RS232CFG_V30, ports[0].dataBits, 8), F(DEZ_RS232CFG_V30, ports[0].stopBits, 9),
            F(DEZ_RS232CFG_V30, ports[0].parity, 10), F(DEZ_RS232CFG_V30, ports[0].flowControl, 11),
            F(DEZ_RS232CFG_V30, ports[0].workMode, 12), F(DEZ_RS232CFG_V30, ports[1], 16),
            F(DEZ_RS232CFG_V30, ports[7].workMode, 96), F(DEZ_RS232CFG_V30, pppSettings, 100)),
        DIZID_RECORD_LAYOUT(DEZ_PREVIEWCFG_V30, 288, F(DEZ_PREVIEWCFG_V30, splitMode, 4),
                            F(DEZ_PREVIEWCFG_V30, dwellTime, 6), F(DEZ_PREVIEWCFG_V30, windowChannel, 8)),
        DIZID_RECORD_LAYOUT(tagDEZ_HOLIDAY_PARAM, 68, F(tagDEZ_HOLIDAY_PARAM, holidayMode, 1),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byMonth.startMonth, 4),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byMonth.startDay, 5),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byMonth.endMonth, 6),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byMonth.endDay, 7),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byWeek.startWeekOfMonth, 5),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byWeek.startWeekday, 6),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byWeek.endMonth, 7),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byWeek.endWeekOfMonth, 8),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byWeek.endWeekday, 9),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.startYear, 4),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.startMonth, 6),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.startDay, 7),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.endYear, 8),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.endMonth, 10),
                            F(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.endDay, 11),
                            F(tagDEZ_HOLIDAY_PARAM, holidayName, 16)),
        DIZID_RECORD_LAYOUT(tagDEZ_HOLIDAY_PARAM_CFG, 2340, F(tagDEZ_HOLIDAY_PARAM_CFG, holidayEntries[0], 4),
                            F(tagDEZ_HOLIDAY_PARAM_CFG, holidayEntries[31], 2112),
                            F(tagDEZ_HOLIDAY_PARAM_CFG, holidayCfgTail, 2180)),
        DIZID_RECORD_LAYOUT(tagDEZ_REMOTECONTROL_ALARM_PARAM, 40,
                            F(tagDEZ_REMOTECONTROL_ALARM_PARAM, commandFlag, 4),
                            F(tagDEZ_REMOTECONTROL_ALARM_PARAM, armDelay, 8)),
        DIZID_RECORD_LAYOUT(tagDEZ_REMOTECONTROL_STUDY_PARAM, 24,
                            F(tagDEZ_REMOTECONTROL_STUDY_PARAM, commandFlag, 4)),
        DIZID_RECORD_LAYOUT(tagDEZ_WIRELESS_ALARM_STUDY_PARAM, 24,
                            F(tagDEZ_WIRELESS_ALARM_STUDY_PARAM, detectorIndex, 8)),
    };
}

std::vector<tagRecordLayout> AlarmAndChannelLayouts()
{
    return {
        DIZID_RECORD_LAYOUT(DEZ_ALARMOUTCFG_V30, 280, F(DEZ_ALARMOUTCFG_V30, delay, 36),
                            F(DEZ_ALARMOUTCFG_V30, schedule, 40)),
        DIZID_RECORD_LAYOUT(
            DEZ_ALARMINCFG_V30, 1020, F(DEZ_ALARMINCFG_V30, name, 4), F(DEZ_ALARMINCFG_V30, sensorType, 36),
            F(DEZ_ALARMINCFG_V30, armed, 37), F(DEZ_ALARMINCFG_V30, handlingMethods, 40),
            F(DEZ_ALARMINCFG_V30, alarmOutputLinks, 44), F(DEZ_ALARMINCFG_V30, schedule, 140),
            F(DEZ_ALARMINCFG_V30, recordChannelLinks, 364), F(DEZ_ALARMINCFG_V30, presetEnabled, 428),
            F(DEZ_ALARMINCFG_V30, presetNumber, 492), F(DEZ_ALARMINCFG_V30, patrolEnabled, 748),
            F(DEZ_ALARMINCFG_V30, patrolNumber, 812), F(DEZ_ALARMINCFG_V30, patternEnabled, 876),
            F(DEZ_ALARMINCFG_V30, patternNumber, 940)),
        DIZID_RECORD_LAYOUT(DEZ_PIR_ALARM, 264, F(DEZ_PIR_ALARM, alarmEnabled, 32),
                            F(DEZ_PIR_ALARM, handlingMethods, 36), F(DEZ_PIR_ALARM, alarmOutputLinks, 40),
                            F(DEZ_PIR_ALARM, recordChannelLinks, 136)),
        DIZID_RECORD_LAYOUT(DEZ_WIRELESS_ALARM, 232, F(DEZ_WIRELESS_ALARM, alarmEnabled, 32),
                            F(DEZ_WIRELESS_ALARM, handlingMethods, 36),
                            F(DEZ_WIRELESS_ALARM, alarmOutputLinks, 40),
                            F(DEZ_WIRELESS_ALARM, recordChannelLinks, 136)),
        DIZID_RECORD_LAYOUT(DEZ_EMERGENCY_ALARM, 232, F(DEZ_EMERGENCY_ALARM, handlingMethods, 4),
                            F(DEZ_EMERGENCY_ALARM, alarmOutputLinks, 8),
                            F(DEZ_EMERGENCY_ALARM, recordChannelLinks, 104)),
        DIZID_RECORD_LAYOUT(tagVLKIPC_AUX_ALARMCFG, 15332, F(tagVLKIPC_AUX_ALARMCFG, entries[0].alarmKind, 4),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[0].settings.pir.alarmName, 8),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[0].settings.pir.alarmEnabled, 40),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[0].settings.wireless[1].alarmName, 240),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[0].settings.wireless[1].alarmEnabled, 272),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[0].settings.emergency.alarmEnabled, 8),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[1].alarmKind, 1912),
                            F(tagVLKIPC_AUX_ALARMCFG, entries[7], 13360)),
        DIZID_RECORD_LAYOUT(
            DEZ_CUSTOM_PROTOCAL, 812, F(DEZ_CUSTOM_PROTOCAL, protocolName, 8),
            F(DEZ_CUSTOM_PROTOCAL, subStreamEnabled, 88), F(DEZ_CUSTOM_PROTOCAL, mainProtocolType, 92),
            F(DEZ_CUSTOM_PROTOCAL, mainTransportType, 93), F(DEZ_CUSTOM_PROTOCAL, mainPort, 94),
            F(DEZ_CUSTOM_PROTOCAL, mainResourcePath, 96), F(DEZ_CUSTOM_PROTOCAL, subProtocolType, 352),
            F(DEZ_CUSTOM_PROTOCAL, subTransportType, 353), F(DEZ_CUSTOM_PROTOCAL, subPort, 354),
            F(DEZ_CUSTOM_PROTOCAL, subResourcePath, 356)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_ATM_FRAMEFORMAT_V30, 2084, F(tagDEZ_ATM_FRAMEFORMAT_V30, enabled, 4),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, inputMode, 5), F(tagDEZ_ATM_FRAMEFORMAT_V30, atmAddress, 40),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, atmPort, 184), F(tagDEZ_ATM_FRAMEFORMAT_V30, protocolType, 188),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.startIdType, 192),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.stopIdType, 193),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.startId, 196),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.stopId, 208),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.filterEnabled, 232),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.filterType, 233),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.filterPosition, 234),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.filterText, 236),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, cardNumber, 264),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, tradeActions[0], 384),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, tradeActions[11], 1308),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, tradeAmount, 1392),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, serialNumber, 1512),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, trigger.triggerChannels, 1632),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, trigger.delayTime, 1696),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, trigger.delayEnabled, 1700),
            F(tagDEZ_ATM_FRAMEFORMAT_V30, reserved, 1712)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_ATM_PACKAGE_OTHERS, 120, F(tagDEZ_ATM_PACKAGE_OTHERS, fixedOffset, 4),
            F(tagDEZ_ATM_PACKAGE_OTHERS, tokenValue, 8), F(tagDEZ_ATM_PACKAGE_OTHERS, multiplier, 20),
            F(tagDEZ_ATM_PACKAGE_OTHERS, extraCharLength, 21), F(tagDEZ_ATM_PACKAGE_OTHERS, tokenType, 22),
            F(tagDEZ_ATM_PACKAGE_OTHERS, lengthKind, 32), F(tagDEZ_ATM_PACKAGE_OTHERS, fixedLength, 36),
            F(tagDEZ_ATM_PACKAGE_OTHERS, maxLength, 40), F(tagDEZ_ATM_PACKAGE_OTHERS, minLength, 44),
            F(tagDEZ_ATM_PACKAGE_OTHERS, terminationType, 48),
            F(tagDEZ_ATM_PACKAGE_OTHERS, terminationChars, 52),
            F(tagDEZ_ATM_PACKAGE_OTHERS, autoPosition, 64), F(tagDEZ_ATM_PACKAGE_OTHERS, autoLengthValue, 68),
            F(tagDEZ_ATM_PACKAGE_OTHERS, overlayKind, 80), F(tagDEZ_ATM_PACKAGE_OTHERS, overlayX, 84),
            F(tagDEZ_ATM_PACKAGE_OTHERS, overlayY, 88), F(tagDEZ_ATM_PACKAGE_OTHERS, displayPrefix, 100)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_ATM_PACKAGE_ACTION, 84, F(tagDEZ_ATM_PACKAGE_ACTION, tokenType, 22),
            F(tagDEZ_ATM_PACKAGE_ACTION, overlayKind, 32), F(tagDEZ_ATM_PACKAGE_ACTION, overlayX, 36),
            F(tagDEZ_ATM_PACKAGE_ACTION, overlayY, 40), F(tagDEZ_ATM_PACKAGE_ACTION, actionCode, 52),
            F(tagDEZ_ATM_PACKAGE_ACTION, displayPrefix, 64),
            F(tagDEZ_ATM_PACKAGE_ACTION, actionCodeType, 76)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_ATM_PROTOCOL, 36920, F(tagDEZ_ATM_PROTOCOL, netIntercept.count, 4),
            F(tagDEZ_ATM_PROTOCOL, netIntercept.protocols[1].description, 48),
            F(tagDEZ_ATM_PROTOCOL, serialIntercept, 9224), F(tagDEZ_ATM_PROTOCOL, ipNetwork, 18444),
            F(tagDEZ_ATM_PROTOCOL, serialNetwork, 27664), F(tagDEZ_ATM_PROTOCOL, custom.code, 36884),
            F(tagDEZ_ATM_PROTOCOL, custom.description, 36888)),
    };
}

std::vector<tagRecordLayout> StorageLayouts()
{
    return {
        DIZID_RECORD_LAYOUT(DEZ_HDGROUP_CFG, 1224, F(DEZ_HDGROUP_CFG, groups[0].groupNumber, 8),
                            F(DEZ_HDGROUP_CFG, groups[0].groupChannels, 12),
                            F(DEZ_HDGROUP_CFG, groups[15], 1148)),
        DIZID_RECORD_LAYOUT(tagDEZ_DISK_QUOTA_CFG, 160, F(tagDEZ_DISK_QUOTA_CFG, pictureQuota[0], 12),
                            F(tagDEZ_DISK_QUOTA_CFG, pictureQuota[1], 16),
                            F(tagDEZ_DISK_QUOTA_CFG, recordQuota[0], 60),
                            F(tagDEZ_DISK_QUOTA_CFG, recordQuota[1], 64)),
        DIZID_RECORD_LAYOUT(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG, 68,
                            F(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG, picturePercent, 4),
                            F(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG, ordinaryRecordPercent, 5),
                            F(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG, drawFrameRecordPercent, 6)),
        DIZID_RECORD_LAYOUT(tagDEZ_ESATA_MINISAS_USAGE, 148, F(tagDEZ_ESATA_MINISAS_USAGE, esataUsage, 4),
                            F(tagDEZ_ESATA_MINISAS_USAGE, minisasUsage, 20)),
        DIZID_RECORD_LAYOUT(tagDEZ_INVALID_DISK_PARAM, 40, F(tagDEZ_INVALID_DISK_PARAM, diskNumber, 4),
                            F(tagDEZ_INVALID_DISK_PARAM, allDisks, 8)),
        DIZID_RECORD_LAYOUT(tagDEZ_NET_DISKCFG, 5508, F(tagDEZ_NET_DISKCFG, disks[0].netDiskType, 4),
                            F(tagDEZ_NET_DISKCFG, disks[0].serverAddress, 8),
                            F(tagDEZ_NET_DISKCFG, disks[0].directoryPath, 152),
                            F(tagDEZ_NET_DISKCFG, disks[15], 5164)),
        DIZID_RECORD_LAYOUT(tagDEZ_BGA_INFO, 4, F(tagDEZ_BGA_INFO, taskState, 1),
                            F(tagDEZ_BGA_INFO, taskProgress, 2)),
        DIZID_RECORD_LAYOUT(tagDEZ_PHY_DISK_LIST, 2760, F(tagDEZ_PHY_DISK_LIST, count, 4),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].diskType, 10),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].diskStatus, 11),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].serialNumber, 12),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].capacityHigh, 52),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].capacityLow, 56),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].arrayName, 60),
                            F(tagDEZ_PHY_DISK_LIST, entries[0].arrayNumber, 76),
                            F(tagDEZ_PHY_DISK_LIST, entries[15], 2588)),
        DIZID_RECORD_LAYOUT(tagDEZ_ARRAY_INFO, 192, F(tagDEZ_ARRAY_INFO, raidType, 2),
                            F(tagDEZ_ARRAY_INFO, arrayStatus, 3), F(tagDEZ_ARRAY_INFO, capacityHigh, 4),
                            F(tagDEZ_ARRAY_INFO, capacityLow, 8), F(tagDEZ_ARRAY_INFO, freeSpaceHigh, 12),
                            F(tagDEZ_ARRAY_INFO, freeSpaceLow, 16), F(tagDEZ_ARRAY_INFO, arrayName, 20),
                            F(tagDEZ_ARRAY_INFO, diskCount, 36), F(tagDEZ_ARRAY_INFO, spareCount, 37),
                            F(tagDEZ_ARRAY_INFO, diskNumbers, 40), F(tagDEZ_ARRAY_INFO, spareNumbers, 72),
                            F(tagDEZ_ARRAY_INFO, backgroundTask, 104)),
        DIZID_RECORD_LAYOUT(tagDEZ_ARRAY_LIST, 1544, F(tagDEZ_ARRAY_LIST, entries[0], 8),
                            F(tagDEZ_ARRAY_LIST, entries[7], 1352)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_VD_LIST, 18440, F(tagDEZ_VD_LIST, entries[0].vdStatus, 10),
            F(tagDEZ_VD_LIST, entries[0].raidType, 11), F(tagDEZ_VD_LIST, entries[0].arrayNumber, 12),
            F(tagDEZ_VD_LIST, entries[0].repairable, 14), F(tagDEZ_VD_LIST, entries[0].vdName, 32),
            F(tagDEZ_VD_LIST, entries[0].capacityHigh, 48), F(tagDEZ_VD_LIST, entries[0].capacityLow, 52),
            F(tagDEZ_VD_LIST, entries[0].backgroundTask, 64), F(tagDEZ_VD_LIST, entries[127], 18296)),
        DIZID_RECORD_LAYOUT(tagDEZ_ARRAY_SPACE_ALLOC_INFO, 2052,
                            F(tagDEZ_ARRAY_SPACE_ALLOC_INFO, spaceSlots[0].slotNumber, 4),
                            F(tagDEZ_ARRAY_SPACE_ALLOC_INFO, spaceSlots[0].allocated, 6),
                            F(tagDEZ_ARRAY_SPACE_ALLOC_INFO, spaceSlots[0].capacityHigh, 12),
                            F(tagDEZ_ARRAY_SPACE_ALLOC_INFO, spaceSlots[0].capacityLow, 16),
                            F(tagDEZ_ARRAY_SPACE_ALLOC_INFO, spaceSlots[127], 2036)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_RAID_ADAPTER_INFO, 48, F(tagDEZ_RAID_ADAPTER_INFO, version, 4),
            F(tagDEZ_RAID_ADAPTER_INFO, interfaceCount, 12),
            F(tagDEZ_RAID_ADAPTER_INFO, migrateSupported, 13),
            F(tagDEZ_RAID_ADAPTER_INFO, expandSupported, 14), F(tagDEZ_RAID_ADAPTER_INFO, interfaceTypes, 16),
            F(tagDEZ_RAID_ADAPTER_INFO, raidTypes, 18), F(tagDEZ_RAID_ADAPTER_INFO, autoRebuild, 20)),
        DIZID_RECORD_LAYOUT(SpareDiskRequest, 12, F(SpareDiskRequest, arrayNumber, 2),
                            F(SpareDiskRequest, spareType, 4)),
        DIZID_RECORD_LAYOUT(tagDEZ_OPER_ARRAY_INFO, 72, F(tagDEZ_OPER_ARRAY_INFO, diskCount, 1),
                            F(tagDEZ_OPER_ARRAY_INFO, arrayId, 2), F(tagDEZ_OPER_ARRAY_INFO, diskNumbers, 4),
                            F(tagDEZ_OPER_ARRAY_INFO, arrayName, 36),
                            F(tagDEZ_OPER_ARRAY_INFO, initType, 52)),
        DIZID_RECORD_LAYOUT(
            tagDEZ_VD_CREATE_REQUEST, 44, F(tagDEZ_VD_CREATE_REQUEST, slotNumber, 2),
            F(tagDEZ_VD_CREATE_REQUEST, initType, 3), F(tagDEZ_VD_CREATE_REQUEST, capacityHigh, 4),
            F(tagDEZ_VD_CREATE_REQUEST, capacityLow, 8), F(tagDEZ_VD_CREATE_REQUEST, vdName, 12)),
        DIZID_RECORD_LAYOUT(tagDEZ_BACKUP_DISK_LIST, 13320, F(tagDEZ_BACKUP_DISK_LIST, nodeCount, 4),
                            F(tagDEZ_BACKUP_DISK_LIST, nodeList[0].nodeDescription, 12),
                            F(tagDEZ_BACKUP_DISK_LIST, nodeList[0].freeSpaceMB, 44),
                            F(tagDEZ_BACKUP_DISK_LIST, nodeList[255], 13268)),
        DIZID_RECORD_LAYOUT(tagDEZ_BACKUP_NAME_PARAM, 3832, F(tagDEZ_BACKUP_NAME_PARAM, fileList[0], 4),
                            F(tagDEZ_BACKUP_NAME_PARAM, fileList[19], 3576),
                            F(tagDEZ_BACKUP_NAME_PARAM, diskDescription, 3764),
                            F(tagDEZ_BACKUP_NAME_PARAM, backupPlayer, 3796)),
        DIZID_RECORD_LAYOUT(tagDEZ_BACKUP_PICTURE_PARAM, 8276,
                            F(tagDEZ_BACKUP_PICTURE_PARAM, pictureCount, 4),
                            F(tagDEZ_BACKUP_PICTURE_PARAM, pictureList[0].pictureTime, 72),
                            F(tagDEZ_BACKUP_PICTURE_PARAM, pictureList[0].pictureSize, 96),
                            F(tagDEZ_BACKUP_PICTURE_PARAM, pictureList[0].cardNumber, 100),
                            F(tagDEZ_BACKUP_PICTURE_PARAM, pictureList[49], 8044),
                            F(tagDEZ_BACKUP_PICTURE_PARAM, diskDescription, 8208),
                            F(tagDEZ_BACKUP_PICTURE_PARAM, backupPlayer, 8240)),
        DIZID_RECORD_LAYOUT(tagDEZ_BACKUP_LOG_PARAM, 196, F(tagDEZ_BACKUP_LOG_PARAM, diskDescription, 4),
                            F(tagDEZ_BACKUP_LOG_PARAM, diskNumbers, 36),
                            F(tagDEZ_BACKUP_LOG_PARAM, diskCount, 164)),
    };
}
#undef F

TEST(CEncoderRecordLayoutTest, NetworkRecordsLieWhereThePagesReadThem)
{
    for (const auto& layout : NetworkLayouts())
    {
        ExpectLayout(layout);
    }
}

TEST(CEncoderRecordLayoutTest, GeneralRecordsLieWhereThePagesReadThem)
{
    for (const auto& layout : GeneralLayouts())
    {
        ExpectLayout(layout);
    }
}

TEST(CEncoderRecordLayoutTest, AlarmAndChannelRecordsLieWhereTheDialogsReadThem)
{
    for (const auto& layout : AlarmAndChannelLayouts())
    {
        ExpectLayout(layout);
    }
}

TEST(CEncoderRecordLayoutTest, StorageAndRaidRecordsLieWhereTheDialogsReadThem)
{
    for (const auto& layout : StorageLayouts())
    {
        ExpectLayout(layout);
    }
}

// ---- round trips -----------------------------------------------------------------------------------
// Device-wide records go to channel -1 as the pages send them and are kept under channel 0.
tagRoundTripRow DeviceRow(const char* record, const char* device, uint32_t get, uint32_t set, size_t size,
                          bool sizeWord = true)
{
    return {record, device, set, get, -1, 0, size, sizeWord};
}

tagRoundTripRow ChannelRow(const char* record, const char* device, uint32_t get, uint32_t set,
                           int32_t channel, size_t size)
{
    return {record, device, set, get, channel, channel, size, true};
}

const std::vector<tagRoundTripRow>& Rows()
{
    static const std::vector<tagRoundTripRow> rows = {
        DeviceRow("Bonding", "dvr194", DEZ_GET_NETWORK_BONDING, DEZ_SET_NETWORK_BONDING,
                  sizeof(tagDEZ_NETWORK_BONDING)),
        DeviceRow("MultiNet", "dvr194", DEZ_GET_NETCFG_MULTI, DEZ_SET_NETCFG_MULTI, sizeof(DEZ_NETCFG_MULTI)),
        DeviceRow("Email", "dvr194", DEZ_GET_EMAILCFG_V30, DEZ_SET_EMAILCFG_V30, sizeof(DEZ_EMAILCFG_V30)),
        DeviceRow("Ftp", "dvr194", DEZ_GET_FTPCFG, DEZ_SET_FTPCFG, sizeof(DEZ_FTPCFG), false),
        DeviceRow("SecondFtp", "ipc31", DEZ_GET_FTPCFG_SECOND, DEZ_SET_FTPCFG_SECOND, sizeof(DEZ_FTPCFG),
                  false),
        DeviceRow("Snmp", "dvr194", DEZ_GET_SNMPCFG_V30, DEZ_SET_SNMPCFG_V30, sizeof(tagDEZ_SNMPCFG_V30)),
        DeviceRow("Upnp", "dvr194", DEZ_GET_NATCFG, DEZ_SET_NATCFG, sizeof(tagDEZ_NAT_CFG)),
        DeviceRow("Wifi", "ipc31", DEZ_GET_WIFI_CFG, DEZ_SET_WIFI_CFG, sizeof(tagDEZ_WIFI_CFG)),
        DeviceRow("WifiWorkMode", "ipc31", DEZ_GET_WIFI_WORKMODE, DEZ_SET_WIFI_WORKMODE,
                  sizeof(tagDEZ_WIFI_WORKMODE)),
        DeviceRow("ZoneAndDst", "dvr194", DEZ_GET_ZONEANDDST, DEZ_SET_ZONEANDDST, sizeof(DEZ_ZONEANDDST)),
        DeviceRow("Rs232", "dvr194", DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30, sizeof(DEZ_RS232CFG_V30)),
        DeviceRow("ZeroPreview", "dvr194", DEZ_GET_ZERO_PREVIEWCFG, DEZ_SET_ZERO_PREVIEWCFG,
                  sizeof(DEZ_PREVIEWCFG_V30)),
        DeviceRow("Holidays", "dvr194", DEZ_GET_HOLIDAY_PARAM_CFG, DEZ_SET_HOLIDAY_PARAM_CFG,
                  sizeof(tagDEZ_HOLIDAY_PARAM_CFG)),
        DeviceRow("HdGroups", "dvr194", DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, sizeof(DEZ_HDGROUP_CFG)),
        DeviceRow("DrawFrameQuota", "dvr194", DEZ_GET_DRAWFRAME_DISK_QUOTA, DEZ_SET_DRAWFRAME_DISK_QUOTA,
                  sizeof(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG)),
        DeviceRow("EsataMinisasUsage", "dvr194", DEZ_GET_ESATA_MINISAS_USAGE, DEZ_SET_ESATA_MINISAS_USAGE,
                  sizeof(tagDEZ_ESATA_MINISAS_USAGE)),
        DeviceRow("NetDisks", "dvr194", DEZ_GET_NET_DISKCFG, DEZ_SET_NET_DISKCFG, sizeof(tagDEZ_NET_DISKCFG)),
        DeviceRow("RaidAdapter", "nvr202", DEZ_GET_RAID_ADAPTER_INFO, DEZ_SET_RAID_ADAPTER_INFO,
                  sizeof(tagDEZ_RAID_ADAPTER_INFO)),
        ChannelRow("AlarmOut", "dvr194", DEZ_GET_ALARMOUTCFG_V30, DEZ_SET_ALARMOUTCFG_V30, 0,
                   sizeof(DEZ_ALARMOUTCFG_V30)),
        ChannelRow("AlarmIn", "dvr194", DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30, 0,
                   sizeof(DEZ_ALARMINCFG_V30)),
        ChannelRow("DiskQuota", "dvr194", DEZ_GET_DISK_QUOTA_CFG, DEZ_SET_DISK_QUOTA_CFG, 1,
                   sizeof(tagDEZ_DISK_QUOTA_CFG)),
        ChannelRow("AuxAlarms", "dvr194", DEZ_GET_AUX_ALARMCFG, DEZ_SET_AUX_ALARMCFG, 1,
                   sizeof(tagVLKIPC_AUX_ALARMCFG)),
        ChannelRow("CustomProtocol", "dvr194", DEZ_GET_CUSTOM_PRO_CFG, DEZ_SET_CUSTOM_PRO_CFG, 16,
                   sizeof(DEZ_CUSTOM_PROTOCAL)),
    };
    return rows;
}

class CEncoderRecordRoundTrip : public CRecordRoundTripTest
{
};

TEST_P(CEncoderRecordRoundTrip, WrittenBytesReachTheStateFolder)
{
    ExpectRoundTrip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Encoder, CEncoderRecordRoundTrip, ::testing::ValuesIn(Rows()), RoundTripRowName);

// ---- passwords, the ATM record's own calls, sizes -------------------------------------------------------
class CEncoderRecordSecretsTest : public CRecordRoundTripTest
{
protected:
    template <class T>
    T Read(int id, uint32_t command)
    {
        T record;
        std::memset(&record, 0xEE, sizeof record);
        EXPECT_TRUE(DEZ_GetDVRConfig(id, command, -1, &record, sizeof record, nullptr)) << command;
        return record;
    }

    template <class T>
    void Write(int id, uint32_t command, const T& record)
    {
        ASSERT_TRUE(DEZ_SetDVRConfig(id, command, -1, &record, sizeof record)) << command;
    }

    template <class T>
    T Stored(const char* device, uint32_t command)
    {
        const std::vector<uint8_t> bytes = StateFile(device, command, 0);
        T record;
        std::memset(&record, 0, sizeof record);
        EXPECT_EQ(bytes.size(), sizeof record);
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }
};

template <size_t N>
bool IsZero(const char (&field)[N])
{
    return std::all_of(field, field + N, [](char c) { return c == 0; });
}

template <size_t N>
std::string Text(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

TEST_F(CEncoderRecordSecretsTest, AMailPasswordIsNeverAnsweredAndAZeroOneKeepsTheStored)
{
    const int id = LoginOf("dvr194");
    auto mail = Read<DEZ_EMAILCFG_V30>(id, DEZ_GET_EMAILCFG_V30);
    std::memset(mail.smtpPassword, 'p', sizeof mail.smtpPassword); // all 32 bytes, no terminator
    std::strcpy(mail.smtpServer, "smtp.site.invalid");
    Write(id, DEZ_SET_EMAILCFG_V30, mail);

    auto answered = Read<DEZ_EMAILCFG_V30>(id, DEZ_GET_EMAILCFG_V30);
    EXPECT_TRUE(IsZero(answered.smtpPassword));
    EXPECT_EQ(Text(answered.smtpServer), "smtp.site.invalid");

    // Read, change another field, write back: the password the device holds stays.
    answered.smtpPort = 587;
    Write(id, DEZ_SET_EMAILCFG_V30, answered);
    const auto stored = Stored<DEZ_EMAILCFG_V30>("dvr194", DEZ_GET_EMAILCFG_V30);
    EXPECT_EQ(Text(stored.smtpPassword), std::string(32, 'p'));
    EXPECT_EQ(stored.smtpPort, 587);

    std::strcpy(answered.smtpPassword, "new");
    Write(id, DEZ_SET_EMAILCFG_V30, answered);
    EXPECT_EQ(Text(Stored<DEZ_EMAILCFG_V30>("dvr194", DEZ_GET_EMAILCFG_V30).smtpPassword), "new");
}

// Each secret on its own: a community sent keeps the other stored ones.
TEST_F(CEncoderRecordSecretsTest, SnmpCommunitiesAndPasswordsAreKeptOneByOne)
{
    const int id = LoginOf("dvr194");
    auto snmp = Read<tagDEZ_SNMPCFG_V30>(id, DEZ_GET_SNMPCFG_V30);
    std::strcpy(snmp.readCommunity, "public-r");
    std::strcpy(snmp.writeCommunity, "private-w");
    std::strcpy(snmp.rwAuthPassword, "auth-rw");
    std::strcpy(snmp.roPrivPassword, "priv-ro");
    Write(id, DEZ_SET_SNMPCFG_V30, snmp);

    auto answered = Read<tagDEZ_SNMPCFG_V30>(id, DEZ_GET_SNMPCFG_V30);
    for (const auto* field : {answered.readCommunity, answered.writeCommunity})
    {
        EXPECT_TRUE(std::all_of(field, field + 32, [](char c) { return c == 0; }));
    }
    EXPECT_TRUE(IsZero(answered.rwAuthPassword));
    EXPECT_TRUE(IsZero(answered.roPrivPassword));

    std::strcpy(answered.writeCommunity, "changed-w");
    Write(id, DEZ_SET_SNMPCFG_V30, answered);
    const auto stored = Stored<tagDEZ_SNMPCFG_V30>("dvr194", DEZ_GET_SNMPCFG_V30);
    EXPECT_EQ(Text(stored.readCommunity), "public-r");
    EXPECT_EQ(Text(stored.writeCommunity), "changed-w");
    EXPECT_EQ(Text(stored.rwAuthPassword), "auth-rw");
    EXPECT_EQ(Text(stored.roPrivPassword), "priv-ro");
}

// A Wi-Fi key is kept only for the security mode it belongs to: a WPA2 key sent zero
// in WPA2 keeps the stored one; switching to WEP with empty keys stores empty keys.
TEST_F(CEncoderRecordSecretsTest, AWifiKeyIsKeptOnlyInItsOwnSecurityMode)
{
    const int id = LoginOf("ipc31");
    auto wifi = Read<tagDEZ_WIFI_CFG>(id, DEZ_GET_WIFI_CFG);
    wifi.wifiSecurityMode = 4;
    std::memset(wifi.security.psk.pskKey, 'k', sizeof wifi.security.psk.pskKey);
    wifi.security.psk.pskKeyLength = 63;
    Write(id, DEZ_SET_WIFI_CFG, wifi);

    auto answered = Read<tagDEZ_WIFI_CFG>(id, DEZ_GET_WIFI_CFG);
    EXPECT_TRUE(IsZero(answered.security.psk.pskKey));
    EXPECT_EQ(answered.security.psk.pskKeyLength, 63u);
    Write(id, DEZ_SET_WIFI_CFG, answered);
    EXPECT_EQ(Text(Stored<tagDEZ_WIFI_CFG>("ipc31", DEZ_GET_WIFI_CFG).security.psk.pskKey),
              std::string(63, 'k'));

    answered.wifiSecurityMode = 1;
    std::memset(&answered.security, 0, sizeof answered.security);
    Write(id, DEZ_SET_WIFI_CFG, answered);
    const auto stored = Stored<tagDEZ_WIFI_CFG>("ipc31", DEZ_GET_WIFI_CFG);
    EXPECT_EQ(stored.wifiSecurityMode, 1u);
    for (const auto& key : stored.security.wep.wepKeys)
    {
        EXPECT_TRUE(IsZero(key));
    }
}

TEST_F(CEncoderRecordSecretsTest, APppoePasswordOfTheMultiCardRecordIsNeverAnswered)
{
    const int id = LoginOf("dvr194");
    auto cards = std::make_unique<DEZ_NETCFG_MULTI>(Read<DEZ_NETCFG_MULTI>(id, DEZ_GET_NETCFG_MULTI));
    cards->pppoe.pppoeEnabled = 1;
    std::strcpy(cards->pppoe.pppoeUserName, "dial-user");
    std::memset(cards->pppoe.pppoePassword, 's', sizeof cards->pppoe.pppoePassword);
    Write(id, DEZ_SET_NETCFG_MULTI, *cards);

    auto answered = std::make_unique<DEZ_NETCFG_MULTI>(Read<DEZ_NETCFG_MULTI>(id, DEZ_GET_NETCFG_MULTI));
    EXPECT_TRUE(IsZero(answered->pppoe.pppoePassword));
    EXPECT_EQ(Text(answered->pppoe.pppoeUserName), "dial-user");
    Write(id, DEZ_SET_NETCFG_MULTI, *answered);
    const auto stored =
        std::make_unique<DEZ_NETCFG_MULTI>(Stored<DEZ_NETCFG_MULTI>("dvr194", DEZ_GET_NETCFG_MULTI));
    EXPECT_EQ(Text(stored->pppoe.pppoePassword), std::string(16, 's'));
}

// The ATM record travels by its own calls; every byte of every slice reaches the device.
TEST_F(CEncoderRecordSecretsTest, TheAtmFrameFormatReachesTheStateFolderWhole)
{
    const int id = LoginOf("dvr194");
    const std::vector<uint8_t> bytes = PatternedRecord(sizeof(tagDEZ_ATM_FRAMEFORMAT_V30), true);
    tagDEZ_ATM_FRAMEFORMAT_V30 format;
    std::memcpy(&format, bytes.data(), sizeof format);
    ASSERT_TRUE(DEZ_SetAtmFrameFormat_V30(id, 0, &format)) << DEZ_GetLastError();
    EXPECT_EQ(StateFile("dvr194", DevWire::kRecordAtmFrameFormat, 0), bytes);

    tagDEZ_ATM_FRAMEFORMAT_V30 again;
    ASSERT_TRUE(DEZ_GetAtmFrameFormat_V30(id, 0, &again));
    EXPECT_EQ(std::memcmp(&again.packetId, &format.packetId,
                          sizeof format - offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, packetId)),
              0);
}

// A record one byte short or long is refused whole, and a read never writes past the
// buffer it was given.
TEST_F(CEncoderRecordSecretsTest, ARecordOfAnotherSizeIsRefused)
{
    const int id = LoginOf("dvr194");
    std::vector<uint8_t> record(sizeof(DEZ_RS232CFG_V30) + 1, 0);
    for (const size_t size : {sizeof(DEZ_RS232CFG_V30) - 1, sizeof(DEZ_RS232CFG_V30) + 1})
    {
        SCOPED_TRACE(size);
        EXPECT_FALSE(
            DEZ_SetDVRConfig(id, DEZ_SET_RS232CFG_V30, -1, record.data(), static_cast<unsigned int>(size)));
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_PARAMETER));
    }
    std::vector<uint8_t> shortBuffer(sizeof(DEZ_RS232CFG_V30) - 1 + 16, 0xAB);
    EXPECT_FALSE(DEZ_GetDVRConfig(id, DEZ_GET_RS232CFG_V30, -1, shortBuffer.data(),
                                  static_cast<unsigned int>(sizeof(DEZ_RS232CFG_V30) - 1), nullptr));
    for (size_t i = sizeof(DEZ_RS232CFG_V30) - 1; i < shortBuffer.size(); ++i)
    {
        ASSERT_EQ(shortBuffer[i], 0xAB) << "written past the buffer at " << i;
    }
}
} // namespace
} // namespace Dizid::Test
