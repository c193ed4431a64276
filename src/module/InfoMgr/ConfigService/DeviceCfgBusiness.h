// CDeviceCfgBusiness: reads and writes the device-wide parameter records of a
// logged-in device through the device SDK, one request per operation (the alarm and
// custom-protocol operations make a fixed sequence of them), and starts a few device
// actions (reboot, factory settings, WPS, PIN, disk and remote-control actions).
//
// Stateless: an instance holds nothing, any number of them may serve any devices,
// and every operation may be called from any thread.
//
// Results: 0 on success, -1 on failure, except where a member says otherwise.  A
// negative user id or a null record gives -1 without any request.  Members marked
// "error number" return the SDK's error number on a failed request (never 0; 23:
// the device does not support the setting).  A failed read leaves the caller's
// record as it was (members marked "direct" let the SDK write into it).  Setters
// marked "size word" write the record's size into its first word first, and the
// caller's record keeps it whatever the result.  Nothing is logged but the few debug
// lines named below, which never hold a record's contents (several records carry
// passwords, keys or SNMP communities).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <string>

namespace Dizid
{
class CDeviceCfgBusiness
{
public:
    static constexpr int kAlarmInputs = 160; // numbers 0-31 local, 32+ IP input n - 32
    static constexpr int kAlarmOutputs = 96; // numbers 0-31 local, 32+ IP output n - 32
    static constexpr int kCustomProtocols = DEZ_MAX_CUSTOM_PROTOCOLS;

    // ---- device information, network, Wi-Fi, users, general settings ----------------
    int GetDeviceParameters(int userId, DEZ_DEVICECFG* record) const;
    int SetDeviceParameters(int userId, DEZ_DEVICECFG* record) const;
    int GetDeviceV40Parameters(int userId, DEZ_DEVICECFG_V40* record) const;
    int SetDeviceV40Parameters(int userId, DEZ_DEVICECFG_V40* record) const;
    int GetNetParameters(int userId, DEZ_NETCFG_V30* record) const;
    int SetNetParameters(int userId, DEZ_NETCFG_V30* record) const;
    int GetRtspParameters(int userId, DEZ_RTSPCFG* record) const; // error number
    int SetRtspPatameters(int userId, DEZ_RTSPCFG* record) const;
    int GetNetBondingParameters(int userId, tagDEZ_NETWORK_BONDING* record) const;
    int SetNetBondingParameters(int userId, tagDEZ_NETWORK_BONDING* record) const;
    int GetMutilNetParameters(int userId, DEZ_NETCFG_MULTI* record) const;
    int SetMutilNetParameters(int userId, DEZ_NETCFG_MULTI* record) const;
    int GetMultiNetParameters(int userId, DEZ_NETCFG_MULTI* record) const; // same as the Mutil pair
    int SetMultiNetParameters(int userId, DEZ_NETCFG_MULTI* record) const;
    int GetDDNSParameters(int userId, DEZ_DDNSPARA_V30* record) const; // error number
    int SetDDNSParameters(int userId, DEZ_DDNSPARA_V30* record) const;
    int GetNTPParameters(int userId, DEZ_NTPPARA* record) const; // error number
    int SetNTPParameters(int userId, DEZ_NTPPARA* record) const;
    int GetEmailParameters(int userId, DEZ_EMAILCFG_V30* record) const; // error number
    int SetEmailParameters(int userId, DEZ_EMAILCFG_V30* record) const; // size word
    int GetFTPParameters(int userId, DEZ_FTPCFG* record) const;         // error number
    int SetFTPParameters(int userId, DEZ_FTPCFG* record) const;
    int GetSecondFTPParameters(int userId, DEZ_FTPCFG* record) const; // error number
    int SetSecondFTPParameters(int userId, DEZ_FTPCFG* record) const;
    int GetPoeParameters(int userId, DEZ_POE_CFG* record) const;
    int SetPoeParameters(int userId, DEZ_POE_CFG* record) const;
    int GetSNMPParameters(int userId, tagDEZ_SNMPCFG_V30* record) const; // error number
    int SetSNMPParameters(int userId, tagDEZ_SNMPCFG_V30* record) const;
    // UPnP port mapping settings: read with 6111, written with 6112.
    int GetUPnPParameters(int userId, tagDEZ_NAT_CFG* record) const;
    int SetUPnPParameters(int userId, tagDEZ_NAT_CFG* record) const;
    int GetNATStateParameters(int userId, DEZ_UPNP_NAT_STATE* record) const;
    int GetWifiParameters(int userId, tagDEZ_WIFI_CFG* record) const; // error number
    int SetWifiParameters(int userId, tagDEZ_WIFI_CFG* record) const; // size word
    int GetWifiWorkModeParameters(int userId, tagDEZ_WIFI_WORKMODE* record) const;
    int SetWifiWorkModeParameters(int userId, tagDEZ_WIFI_WORKMODE* record) const; // size word
    int GetWifiListParameters(int userId, tagDEZ_AP_INFO_LIST* record) const;
    int GetWPSEnableCfg(int userId, tagDEZ_WPS_PARAM* record) const; // direct
    int SetWPSEnableCfg(int userId, tagDEZ_WPS_PARAM* record) const;
    int SetWPSConnectCfg(int userId, tagDEZ_WPS_CONNECT_PARAM_* record) const;
    int GetDevicePin(int userId, tagDEZ_PIN_PARAM* record) const; // direct
    int UpdateDevicePin(int userId) const;
    int GetUserParameters(int userId, DEZ_USER_V30* record) const;
    int SetUserParameters(int userId, DEZ_USER_V30* record) const;
    int GetScaleParameters(int userId, DEZ_SCALECFG* record) const;
    int SetScaleParameters(int userId, DEZ_SCALECFG* record) const; // error number
    int GetSynchronous(int userId, tagDEZ_SYNCHRONOUS_IPC* record) const;
    int SetSynchronous(int userId, tagDEZ_SYNCHRONOUS_IPC* record) const;
    int GetMenuOutputModeCfg(int userId, tagDEZ_MENU_OUTPUT_MODE* record) const; // direct
    int SetMenuOutputModeCfg(int userId, tagDEZ_MENU_OUTPUT_MODE* record) const;
    int GetZoneAndDST(int userId, DEZ_ZONEANDDST* record) const; // error number
    int SetZoneAndDST(int userId, DEZ_ZONEANDDST* record) const;
    int GetRS232Parameters(int userId, DEZ_RS232CFG_V30* record) const;
    int SetRS232Parameters(int userId, DEZ_RS232CFG_V30* record) const;
    int GetExceptionParameters(int userId, DEZ_EXCEPTION_V30* record) const;
    int SetExceptionParameters(int userId, DEZ_EXCEPTION_V30* record) const;
    int GetResourceUsage(int userId, tagVLKDEVICE_NET_USING_INFO* record) const;
    // A debug line naming the command on failure.
    int GetVideoOutInfo(int userId, DEZ_VIDEOOUT_V30* record) const;
    static int GetHolidayParmCfg(int userId, tagDEZ_HOLIDAY_PARAM_CFG* record);

    // The SDK's truth value (non-zero: accepted); -1 for a negative user id.
    int RebootDevice(int userId) const;
    int ResetDevice(int userId) const;

    // "V3.1.5 build 140423" (top byte of the version set) or "V2.1 build 131205".
    std::string GetDeviceSoftwareVersion(unsigned int version, unsigned int buildDate) const;
    // "V5.2 build 140423"; the build year (bits 16-31) is printed as year % 100.
    std::string GetDeviceDSPVersion(unsigned int version, unsigned int buildDate) const;

    // ---- alarm inputs and outputs ------------------------------------------------------
    // Reads the device parameters, the IP alarm inputs (when the device has IP
    // channels) and then every input in use (local below the device's count, IP where
    // the IP record marks it) with its holiday handling.  inputs: kAlarmInputs records;
    // holidays: kAlarmInputs records or null.  Records not read stay zeroed (size word
    // 0), so that the setters below never send them back.
    // Result: -1 when the device parameters cannot be read (nothing is touched), else
    // the number of reads that failed (0: all read).
    int GetAlarmInputSettings(int userId, DEZ_ALARMINCFG_V30* inputs, DEZ_IPALARMINCFG* ipInputs,
                              tagDEZ_HOLIDAY_HANDLE* holidays) const;
    // Outputs the same way (kAlarmOutputs records each).
    int GetAlarmOutputSettings(int userId, DEZ_ALARMOUTCFG_V30* outputs, DEZ_IPALARMOUTCFG* ipOutputs,
                               tagDEZ_HOLIDAY_HANDLE* holidays) const;
    // A record whose size word is 0 was never filled by the device: 0 without any
    // request.  SetAlarmInputSettings writes debug lines around its request.
    int SetAlarmInputSettings(int userId, const DEZ_ALARMINCFG_V30* record, int input) const;
    int SetAlarmInHolidaySettings(int userId, const tagDEZ_HOLIDAY_HANDLE* record, int input) const;
    int SetAlarmOutputSettings(int userId, const DEZ_ALARMOUTCFG_V30* record, int output) const;
    int SetAlarmOutHolidaySettings(int userId, const tagDEZ_HOLIDAY_HANDLE* record, int output) const;

    // ---- storage -------------------------------------------------------------------------
    int GetHDParameters(int userId, DEZ_HDCFG* record) const;
    int SetHDParameters(int userId, DEZ_HDCFG* record) const;
    int GetWorkStateParameters(int userId, DEZ_WORKSTATE_V30* record) const;
    int GetNFSParameters(int userId, DEZ_NFSCFG* record) const;
    int SetNFSParameters(int userId, DEZ_NFSCFG* record) const;
    int GetHDGroupParameters(int userId, DEZ_HDGROUP_CFG* record) const;
    int SetHDGroupParameters(int userId, DEZ_HDGROUP_CFG* record) const;
    int GetDrawFrameDiskQuota(int userId, tagDEZ_DRAWFRAME_DISK_QUOTA_CFG* record) const;
    int SetDrawFrameDiskQuota(int userId, tagDEZ_DRAWFRAME_DISK_QUOTA_CFG* record) const;
    int GetNetDiskParameters(int userId, tagDEZ_NET_DISKCFG* record) const;
    int SetNetDiskParameters(int userId, tagDEZ_NET_DISKCFG* record) const;
    int GetESATAminiSASCfg(int userId, tagDEZ_ESATA_MINISAS_USAGE* record) const;
    int SetESATAminiSASCfg(int userId, tagDEZ_ESATA_MINISAS_USAGE* record) const;
    int DeleteInvalidDisk(int userId, tagDEZ_INVALID_DISK_PARAM* record) const;
    // RAID: the list getters send a working record with its size word set.
    int GetArrayPhysicalDiskParameters(int userId, tagDEZ_PHY_DISK_LIST* record) const;
    int GetArrayParameters(int userId, tagDEZ_ARRAY_LIST* record) const;
    int GetVirtualDiskParameters(int userId, tagDEZ_VD_LIST* record) const;
    // The array number goes to the SDK untested.
    int GetArrayAllocParameters(int userId, int array, tagDEZ_ARRAY_SPACE_ALLOC_INFO* record) const;
    int GetAdapterParameters(int userId, tagDEZ_RAID_ADAPTER_INFO* record) const; // size word (getter)
    int SetAdapterParameters(int userId, tagDEZ_RAID_ADAPTER_INFO* record) const;
    int GetDiskRaidInfo(int userId, tagDEZ_DISK_RAID_INFO* record) const; // size word (getter)
    int SetDiskRaidInfo(int userId, tagDEZ_DISK_RAID_INFO* record) const;

    // ---- IP channels and the IP cameras behind them ------------------------------------
    int GetIPParameters(int userId, tagDEZ_IPPARACFG_V31* record) const;
    int SetIPParameters(int userId, tagDEZ_IPPARACFG_V31* record) const;
    int GetIPParametersV40(int userId, tagDEZ_IPPARACFG_V40* record) const;
    int SetIPParametersV40(int userId, tagDEZ_IPPARACFG_V40* record) const;
    int GetIPCProtoList(int userId, tagDEZ_IPC_PROTO_LIST* record) const;
    int GetIPCProto(int userId, tagDEZ_IPC_PROTO_LIST* record) const; // same as GetIPCProtoList
    // The channel goes to the SDK untested.
    int SetIPCNetParameter(int userId, int channel, tagDEZ_IPC_NETCFG* record) const;
    int SetIPCPassword(int userId, int channel, tagDEZ_IPC_PASSWD* record) const;
    // protocols: kCustomProtocols records, read and written as protocols 1-16.  The
    // getter zeroes the records it could not read and returns the number of failed
    // reads (0: all read).  The setter skips records whose size word is 0 (never read)
    // and stops at the first failed write with -1.
    int GetCustomProCfg(int userId, DEZ_CUSTOM_PROTOCAL* protocols) const;
    int SetCustomProCfg(int userId, const DEZ_CUSTOM_PROTOCAL* protocols) const;
    // A debug line naming the command on failure.
    int GetAuxAlarmInfo(int userId, tagVLKIPC_AUX_ALARMCFG* record) const;
    int SetAuxAlarmInfo(int userId, tagVLKIPC_AUX_ALARMCFG* record) const;

    // ---- zero channel, ATM, remote control ---------------------------------------------
    int GetZeroChannelConfig(int userId, tagDEZ_ZEROCHANCFG* record) const;
    int SetZeroChannelConfig(int userId, tagDEZ_ZEROCHANCFG* record) const;
    int GetZeroChannelPreview(int userId, DEZ_PREVIEWCFG_V30* record) const;
    int SetZeroChannelPreview(int userId, DEZ_PREVIEWCFG_V30* record) const;
    int GetATMConfig(int userId, tagDEZ_ATM_FRAMEFORMAT_V30* record) const;
    int SetATMConfig(int userId, tagDEZ_ATM_FRAMEFORMAT_V30* record) const;
    int GetATMProtocol(int userId, tagDEZ_ATM_PROTOCOL* record) const;
    // command: the caller's (3205 arm, 3206 disarm, 3207 study, 3208 wireless study); a
    // negative one gives -1.  The record's size word is set.
    int RemoteControlStudy(int userId, int command, tagDEZ_REMOTECONTROL_STUDY_PARAM* record) const;
    int WirelessStudy(int userId, int command, tagDEZ_WIRELESS_ALARM_STUDY_PARAM* record) const;
    int RemoteControlArm(int userId, int command, tagDEZ_REMOTECONTROL_ALARM_PARAM* record) const;
};
} // namespace Dizid
