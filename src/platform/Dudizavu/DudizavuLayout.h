// Dudizavu: the offsets the configuration pages and dialogs read in the network,
// storage, alarm and channel records, checked.  Included by Dudizavu.h after the
// records.
#pragma once

#ifdef __cplusplus
#include <stddef.h>

// ---- network ---------------------------------------------------------------------------------------
static_assert(offsetof(tagDEZ_NETWORK_BONDING, enabled) == 4, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, flag) == 5, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.workMode) == 8, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.takeWorkMode) == 11, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.address) == 16, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.mask) == 160, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.port) == 308, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.mtu) == 310, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.mac) == 312, "");
static_assert(offsetof(tagDEZ_NETWORK_BONDING, bond.gateway) == 320, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cardCount) == 5, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[1]) == 748, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[0].cardType) == 296, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[0].mtu) == 302, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[0].dhcp) == 312, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[0].gateway) == 316, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[0].dns1) == 460, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, cards[0].dns2) == 604, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, alarmHost) == 3256, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, alarmHostPort) == 3404, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, devicePort) == 3472, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, httpPort) == 3474, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, multicast.ipv6) == 3498, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, pppoe.pppoeUserName) == 3632, "");
static_assert(offsetof(DEZ_NETCFG_MULTI, pppoe.pppoePassword) == 3664, "");
static_assert(offsetof(DEZ_EMAILCFG_V30, smtpPassword) == 36, "");
static_assert(offsetof(DEZ_EMAILCFG_V30, smtpServer) == 148, "");
static_assert(offsetof(DEZ_EMAILCFG_V30, emailReceivers[2]) == 404, "");
static_assert(offsetof(DEZ_EMAILCFG_V30, smtpPort) == 488, "");
static_assert(offsetof(DEZ_FTPCFG, ftpPassword) == 60, "");
static_assert(offsetof(DEZ_FTPCFG, ftpSubDirectoryMode) == 82, "");
static_assert(offsetof(tagDEZ_SNMPCFG_V30, snmpPort) == 10, "");
static_assert(offsetof(tagDEZ_SNMPCFG_V30, trapPort) == 140, "");
static_assert(offsetof(tagDEZ_SNMPCFG_V30, rwPrivPassword) == 200, "");
static_assert(offsetof(tagDEZ_SNMPCFG_V30, roPrivPassword) == 272, "");
static_assert(offsetof(tagDEZ_NAT_CFG, natHttpMapping) == 152, "");
static_assert(offsetof(tagDEZ_NAT_CFG, natRtspMapping) == 184, "");
static_assert(offsetof(DEZ_UPNP_NAT_STATE, entries[2].stateExternalAddress) == 644, "");
static_assert(offsetof(tagDEZ_WIFI_CFG, wifiSsid) == 108, "");
static_assert(offsetof(tagDEZ_WIFI_CFG, wifiSecurityMode) == 144, "");
static_assert(offsetof(tagDEZ_WIFI_CFG, security.wep.wepKeys[3]) == 263, "");
static_assert(offsetof(tagDEZ_WIFI_CFG, security.psk.pskEncryption) == 215, "");
static_assert(offsetof(tagDEZ_WIFI_CFG, security.enterprise.eapolVersion) == 152, "");
static_assert(offsetof(tagDEZ_WIFI_CFG, security.enterprise.eapPassword) == 220, "");
static_assert(offsetof(tagDEZ_AP_INFO_LIST, apEntries[1].apRateMbps) == 108, "");
static_assert(offsetof(tagDEZ_WPS_CONNECT_PARAM_, wpsSsid) == 16, "");

// ---- general -----------------------------------------------------------------------------------------
static_assert(offsetof(DEZ_ZONEANDDST, dstEnabled) == 20, "");
static_assert(offsetof(DEZ_ZONEANDDST, dstBias) == 24, "");
static_assert(offsetof(DEZ_ZONEANDDST, dstStart.minute) == 44, "");
static_assert(offsetof(DEZ_ZONEANDDST, dstEnd.minute) == 64, "");
static_assert(offsetof(DEZ_RS232CFG_V30, ports[7].workMode) == 96, "");
static_assert(offsetof(DEZ_RS232CFG_V30, pppSettings) == 100, "");
static_assert(offsetof(DEZ_PREVIEWCFG_V30, dwellTime) == 6, "");
static_assert(offsetof(DEZ_PREVIEWCFG_V30, windowChannel) == 8, "");
static_assert(offsetof(tagDEZ_HOLIDAY_PARAM, holidayName) == 16, "");
static_assert(offsetof(tagDEZ_HOLIDAY_PARAM, holidayDates.byDate.endDay) == 11, "");
static_assert(offsetof(tagDEZ_HOLIDAY_PARAM_CFG, holidayCfgTail) == 2180, "");
static_assert(offsetof(tagDEZ_REMOTECONTROL_ALARM_PARAM, armDelay) == 8, "");
static_assert(offsetof(tagDEZ_WIRELESS_ALARM_STUDY_PARAM, detectorIndex) == 8, "");

// ---- alarms and channels -------------------------------------------------------------------------------
static_assert(offsetof(DEZ_ALARMOUTCFG_V30, delay) == 36, "");
static_assert(offsetof(DEZ_ALARMOUTCFG_V30, schedule) == 40, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, handlingMethods) == 40, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, alarmOutputLinks) == 44, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, schedule) == 140, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, presetNumber) == 492, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, patrolEnabled) == 748, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, patternNumber) == 940, "");
static_assert(offsetof(tagVLKIPC_AUX_ALARMCFG, entries[1]) == 1912, "");
static_assert(offsetof(tagVLKIPC_AUX_ALARMCFG, entries[0].settings.wireless[1].alarmEnabled) ==
                  4 + 4 + 232 + 32,
              "");
static_assert(offsetof(DEZ_PIR_ALARM, recordChannelLinks) == 136, "");
static_assert(offsetof(DEZ_EMERGENCY_ALARM, recordChannelLinks) == 104, "");
static_assert(offsetof(DEZ_CUSTOM_PROTOCAL, subStreamEnabled) == 88, "");
static_assert(offsetof(DEZ_CUSTOM_PROTOCAL, mainResourcePath) == 96, "");
static_assert(offsetof(DEZ_CUSTOM_PROTOCAL, subResourcePath) == 356, "");
static_assert(offsetof(tagDEZ_IPC_NETCFG, port) == 148, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, atmAddress) == 40, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, atmPort) == 184, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, protocolType) == 188, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, packetId.filterText) == 236, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, tradeActions[1]) == 468, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, tradeAmount) == 1392, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, serialNumber) == 1512, "");
static_assert(offsetof(tagDEZ_ATM_FRAMEFORMAT_V30, trigger.delayEnabled) == 1700, "");
static_assert(offsetof(tagDEZ_ATM_PACKAGE_OTHERS, displayPrefix) == 100, "");
static_assert(offsetof(tagDEZ_ATM_PACKAGE_ACTION, actionCodeType) == 76, "");
static_assert(offsetof(tagDEZ_ATM_PROTOCOL, serialIntercept) == 9224, "");
static_assert(offsetof(tagDEZ_ATM_PROTOCOL, ipNetwork) == 18444, "");
static_assert(offsetof(tagDEZ_ATM_PROTOCOL, serialNetwork) == 27664, "");
static_assert(offsetof(tagDEZ_ATM_PROTOCOL, custom) == 36884, "");

// ---- storage ---------------------------------------------------------------------------------------------
static_assert(offsetof(DEZ_HDGROUP_CFG, groups[1]) == 84, "");
static_assert(offsetof(tagDEZ_DISK_QUOTA_CFG, pictureQuota) == 12, "");
static_assert(offsetof(tagDEZ_DISK_QUOTA_CFG, recordQuota) == 60, "");
static_assert(offsetof(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG, drawFrameRecordPercent) == 6, "");
static_assert(offsetof(tagDEZ_ESATA_MINISAS_USAGE, esataUsage) == 4, "");
static_assert(offsetof(tagDEZ_ESATA_MINISAS_USAGE, minisasUsage) == 20, "");
static_assert(offsetof(tagDEZ_INVALID_DISK_PARAM, allDisks) == 8, "");
static_assert(offsetof(tagDEZ_NET_DISKCFG, disks[1].serverAddress) == 4 + 344 + 4, "");
static_assert(offsetof(tagDEZ_SINGLE_NET_DISK_INFO, directoryPath) == 148, "");
static_assert(offsetof(PhysicalDiskEntry, capacityLow) == 48, "");
static_assert(offsetof(PhysicalDiskEntry, arrayNumber) == 68, "");
static_assert(offsetof(tagDEZ_ARRAY_INFO, diskNumbers) == 40, "");
static_assert(offsetof(tagDEZ_ARRAY_INFO, spareNumbers) == 72, "");
static_assert(offsetof(tagDEZ_ARRAY_INFO, backgroundTask) == 104, "");
static_assert(offsetof(VirtualDiskEntry, vdName) == 24, "");
static_assert(offsetof(VirtualDiskEntry, backgroundTask) == 56, "");
static_assert(offsetof(AllocationSlot, capacityHigh) == 8, "");
static_assert(offsetof(tagDEZ_RAID_ADAPTER_INFO, raidTypes) == 18, "");
static_assert(offsetof(tagDEZ_RAID_ADAPTER_INFO, autoRebuild) == 20, "");
#endif
