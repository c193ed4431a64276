// Device records by command, the dedicated calls, actions and version texts; the
// alarm and custom-protocol sequences are in AlarmSettings.
#include "DeviceCfgBusiness.h"

#include "AlarmSettings.h"
#include "ConfigRequest.h"

#include "platform/DOD/DOD.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Dizid
{
using namespace ConfigRequest;

namespace
{
constexpr int kDeviceWide = kWholeDevice;

constexpr tagRecordOp Op(unsigned int get, unsigned int set, unsigned int size, unsigned int flags = 0,
                         int channel = kDeviceWide)
{
    return {get, set, channel, size, flags};
}

constexpr tagRecordOp kDevice = Op(DEZ_GET_DEVICECFG, DEZ_SET_DEVICECFG, sizeof(DEZ_DEVICECFG));
constexpr tagRecordOp kDeviceV40 =
    Op(DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40, sizeof(DEZ_DEVICECFG_V40));
constexpr tagRecordOp kNet = Op(DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30, sizeof(DEZ_NETCFG_V30));
constexpr tagRecordOp kBonding =
    Op(DEZ_GET_NETWORK_BONDING, DEZ_SET_NETWORK_BONDING, sizeof(tagDEZ_NETWORK_BONDING));
constexpr tagRecordOp kMultiNet = Op(DEZ_GET_NETCFG_MULTI, DEZ_SET_NETCFG_MULTI, sizeof(DEZ_NETCFG_MULTI));
constexpr tagRecordOp kDdns =
    Op(DEZ_GET_DDNSCFG_V30, DEZ_SET_DDNSCFG_V30, sizeof(DEZ_DDNSPARA_V30), kErrorNumber);
constexpr tagRecordOp kNtp = Op(DEZ_GET_NTPCFG, DEZ_SET_NTPCFG, sizeof(DEZ_NTPPARA), kErrorNumber);
constexpr tagRecordOp kEmail =
    Op(DEZ_GET_EMAILCFG_V30, DEZ_SET_EMAILCFG_V30, sizeof(DEZ_EMAILCFG_V30), kErrorNumber | kSizeWordOnSet);
constexpr tagRecordOp kFtp = Op(DEZ_GET_FTPCFG, DEZ_SET_FTPCFG, sizeof(DEZ_FTPCFG), kErrorNumber);
constexpr tagRecordOp kSecondFtp =
    Op(DEZ_GET_FTPCFG_SECOND, DEZ_SET_FTPCFG_SECOND, sizeof(DEZ_FTPCFG), kErrorNumber);
constexpr tagRecordOp kPoe = Op(DEZ_GET_POE_CFG, DEZ_SET_POE_CFG, sizeof(DEZ_POE_CFG));
constexpr tagRecordOp kSnmp =
    Op(DEZ_GET_SNMPCFG_V30, DEZ_SET_SNMPCFG_V30, sizeof(tagDEZ_SNMPCFG_V30), kErrorNumber);
// The write has a command of its own: written with the read's number it would never be stored.
constexpr tagRecordOp kUpnp = Op(DEZ_GET_NATCFG, DEZ_SET_NATCFG, sizeof(tagDEZ_NAT_CFG));
// Wi-Fi reads with the higher number of each pair.
constexpr tagRecordOp kWifi =
    Op(DEZ_GET_WIFI_CFG, DEZ_SET_WIFI_CFG, sizeof(tagDEZ_WIFI_CFG), kErrorNumber | kSizeWordOnSet);
constexpr tagRecordOp kWifiMode =
    Op(DEZ_GET_WIFI_WORKMODE, DEZ_SET_WIFI_WORKMODE, sizeof(tagDEZ_WIFI_WORKMODE), kSizeWordOnSet);
constexpr tagRecordOp kWifiList = Op(DEZ_GET_AP_INFO_LIST, 0, sizeof(tagDEZ_AP_INFO_LIST));
constexpr tagRecordOp kWps = Op(DEZ_GET_WPS_CFG, DEZ_SET_WPS_CFG, sizeof(tagDEZ_WPS_PARAM), kDirect);
constexpr tagRecordOp kPin = Op(DEZ_GET_DEVICE_PIN, 0, sizeof(tagDEZ_PIN_PARAM), kDirect);
constexpr tagRecordOp kUsers = Op(DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30, sizeof(DEZ_USER_V30));
constexpr tagRecordOp kSynchronous =
    Op(DEZ_GET_SYNCHRONOUS_IPC, DEZ_SET_SYNCHRONOUS_IPC, sizeof(tagDEZ_SYNCHRONOUS_IPC));
constexpr tagRecordOp kMenuOutput =
    Op(DEZ_GET_MENU_OUTPUT_MODE, DEZ_SET_MENU_OUTPUT_MODE, sizeof(tagDEZ_MENU_OUTPUT_MODE), kDirect);
constexpr tagRecordOp kZone =
    Op(DEZ_GET_ZONEANDDST, DEZ_SET_ZONEANDDST, sizeof(DEZ_ZONEANDDST), kErrorNumber);
constexpr tagRecordOp kRs232 = Op(DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30, sizeof(DEZ_RS232CFG_V30));
constexpr tagRecordOp kException =
    Op(DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30, sizeof(DEZ_EXCEPTION_V30));
constexpr tagRecordOp kResourceUsage = Op(DEZ_GET_NET_USING_INFO, 0, sizeof(tagVLKDEVICE_NET_USING_INFO));
constexpr tagRecordOp kVideoOut = Op(DEZ_GET_VIDEOOUTCFG_V30, 0, sizeof(DEZ_VIDEOOUT_V30));
constexpr tagRecordOp kHolidayTable = Op(DEZ_GET_HOLIDAY_PARAM_CFG, 0, sizeof(tagDEZ_HOLIDAY_PARAM_CFG));
constexpr tagRecordOp kHd = Op(DEZ_GET_HDCFG, DEZ_SET_HDCFG, sizeof(DEZ_HDCFG));
constexpr tagRecordOp kNfs = Op(DEZ_GET_NFSCFG, DEZ_SET_NFSCFG, sizeof(DEZ_NFSCFG));
constexpr tagRecordOp kHdGroup = Op(DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, sizeof(DEZ_HDGROUP_CFG));
constexpr tagRecordOp kDrawFrameQuota =
    Op(DEZ_GET_DRAWFRAME_DISK_QUOTA, DEZ_SET_DRAWFRAME_DISK_QUOTA, sizeof(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG));
constexpr tagRecordOp kNetDisk = Op(DEZ_GET_NET_DISKCFG, DEZ_SET_NET_DISKCFG, sizeof(tagDEZ_NET_DISKCFG));
constexpr tagRecordOp kEsata =
    Op(DEZ_GET_ESATA_MINISAS_USAGE, DEZ_SET_ESATA_MINISAS_USAGE, sizeof(tagDEZ_ESATA_MINISAS_USAGE));
constexpr tagRecordOp kRaidAdapter = Op(DEZ_GET_RAID_ADAPTER_INFO, DEZ_SET_RAID_ADAPTER_INFO,
                                        sizeof(tagDEZ_RAID_ADAPTER_INFO), kSizeWordOnGet);
constexpr tagRecordOp kDiskRaid =
    Op(DEZ_GET_DISK_RAID_INFO, DEZ_SET_DISK_RAID_INFO, sizeof(tagDEZ_DISK_RAID_INFO), kSizeWordOnGet);
constexpr tagRecordOp kIpV31 = Op(DEZ_GET_IPPARACFG_V31, DEZ_SET_IPPARACFG_V31, sizeof(tagDEZ_IPPARACFG_V31));
constexpr tagRecordOp kIpV40 =
    Op(DEZ_GET_IPPARACFG_V40, DEZ_SET_IPPARACFG_V40, sizeof(tagDEZ_IPPARACFG_V40), 0, 0);
constexpr tagRecordOp kIpcNet =
    Op(0, DEZ_SET_IPC_NETCFG, sizeof(tagDEZ_IPC_NETCFG), kUntestedChannel, kChannelAsPassed);
constexpr tagRecordOp kIpcPassword =
    Op(0, DEZ_SET_IPC_PASSWD, sizeof(tagDEZ_IPC_PASSWD), kUntestedChannel, kChannelAsPassed);
constexpr tagRecordOp kAuxAlarm =
    Op(DEZ_GET_AUX_ALARMCFG, DEZ_SET_AUX_ALARMCFG, sizeof(tagVLKIPC_AUX_ALARMCFG), 0, 1);
constexpr tagRecordOp kZeroChannel =
    Op(DEZ_GET_ZEROCHANCFG, DEZ_SET_ZEROCHANCFG, sizeof(tagDEZ_ZEROCHANCFG), 0, 1);
constexpr tagRecordOp kZeroPreview =
    Op(DEZ_GET_ZERO_PREVIEWCFG, DEZ_SET_ZERO_PREVIEWCFG, sizeof(DEZ_PREVIEWCFG_V30));

// One remote action with a record whose size word is set first.
template <class T>
int RemoteAction(int userId, int command, T* record)
{
    if (userId < 0 || command < 0 || record == nullptr)
    {
        return -1;
    }
    PutSizeWord(record, sizeof(T));
    return ConfigSdk().remoteControl(userId, static_cast<unsigned int>(command), record, sizeof(T)) ? 0 : -1;
}

// One remote action with a record sent as it is.
template <class T>
int RemoteSend(int userId, unsigned int command, T* record)
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    return ConfigSdk().remoteControl(userId, command, record, sizeof(T)) ? 0 : -1;
}

// "mm:ss:mmm" of now, for the alarm-input write traces.
std::string TimeOfWrite()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", local.tm_min, local.tm_sec,
                  static_cast<int>(milliseconds));
    return text;
}

std::string VersionText(const char* format, unsigned int major, unsigned int minor, unsigned int year,
                        unsigned int buildDate)
{
    char text[64];
    std::snprintf(text, sizeof text, format, major, minor, year, (buildDate >> 8) & 0xFFu, buildDate & 0xFFu);
    return text;
}
} // namespace

int CDeviceCfgBusiness::GetDeviceParameters(int userId, DEZ_DEVICECFG* record) const
{
    return Get(kDevice, userId, 0, record);
}

int CDeviceCfgBusiness::SetDeviceParameters(int userId, DEZ_DEVICECFG* record) const
{
    return Set(kDevice, userId, 0, record);
}

int CDeviceCfgBusiness::GetDeviceV40Parameters(int userId, DEZ_DEVICECFG_V40* record) const
{
    return Get(kDeviceV40, userId, 0, record);
}

int CDeviceCfgBusiness::SetDeviceV40Parameters(int userId, DEZ_DEVICECFG_V40* record) const
{
    return Set(kDeviceV40, userId, 0, record);
}

int CDeviceCfgBusiness::GetNetParameters(int userId, DEZ_NETCFG_V30* record) const
{
    return Get(kNet, userId, 0, record);
}

int CDeviceCfgBusiness::SetNetParameters(int userId, DEZ_NETCFG_V30* record) const
{
    return Set(kNet, userId, 0, record);
}

int CDeviceCfgBusiness::GetNetBondingParameters(int userId, tagDEZ_NETWORK_BONDING* record) const
{
    return Get(kBonding, userId, 0, record);
}

int CDeviceCfgBusiness::SetNetBondingParameters(int userId, tagDEZ_NETWORK_BONDING* record) const
{
    return Set(kBonding, userId, 0, record);
}

int CDeviceCfgBusiness::GetMutilNetParameters(int userId, DEZ_NETCFG_MULTI* record) const
{
    return Get(kMultiNet, userId, 0, record);
}

int CDeviceCfgBusiness::SetMutilNetParameters(int userId, DEZ_NETCFG_MULTI* record) const
{
    return Set(kMultiNet, userId, 0, record);
}

int CDeviceCfgBusiness::GetMultiNetParameters(int userId, DEZ_NETCFG_MULTI* record) const
{
    return Get(kMultiNet, userId, 0, record);
}

int CDeviceCfgBusiness::SetMultiNetParameters(int userId, DEZ_NETCFG_MULTI* record) const
{
    return Set(kMultiNet, userId, 0, record);
}

int CDeviceCfgBusiness::GetDDNSParameters(int userId, DEZ_DDNSPARA_V30* record) const
{
    return Get(kDdns, userId, 0, record);
}

int CDeviceCfgBusiness::SetDDNSParameters(int userId, DEZ_DDNSPARA_V30* record) const
{
    return Set(kDdns, userId, 0, record);
}

int CDeviceCfgBusiness::GetNTPParameters(int userId, DEZ_NTPPARA* record) const
{
    return Get(kNtp, userId, 0, record);
}

int CDeviceCfgBusiness::SetNTPParameters(int userId, DEZ_NTPPARA* record) const
{
    return Set(kNtp, userId, 0, record);
}

int CDeviceCfgBusiness::GetEmailParameters(int userId, DEZ_EMAILCFG_V30* record) const
{
    return Get(kEmail, userId, 0, record);
}

int CDeviceCfgBusiness::SetEmailParameters(int userId, DEZ_EMAILCFG_V30* record) const
{
    return Set(kEmail, userId, 0, record);
}

int CDeviceCfgBusiness::GetFTPParameters(int userId, DEZ_FTPCFG* record) const
{
    return Get(kFtp, userId, 0, record);
}

int CDeviceCfgBusiness::SetFTPParameters(int userId, DEZ_FTPCFG* record) const
{
    return Set(kFtp, userId, 0, record);
}

int CDeviceCfgBusiness::GetSecondFTPParameters(int userId, DEZ_FTPCFG* record) const
{
    return Get(kSecondFtp, userId, 0, record);
}

int CDeviceCfgBusiness::SetSecondFTPParameters(int userId, DEZ_FTPCFG* record) const
{
    return Set(kSecondFtp, userId, 0, record);
}

int CDeviceCfgBusiness::GetPoeParameters(int userId, DEZ_POE_CFG* record) const
{
    return Get(kPoe, userId, 0, record);
}

int CDeviceCfgBusiness::SetPoeParameters(int userId, DEZ_POE_CFG* record) const
{
    return Set(kPoe, userId, 0, record);
}

int CDeviceCfgBusiness::GetSNMPParameters(int userId, tagDEZ_SNMPCFG_V30* record) const
{
    return Get(kSnmp, userId, 0, record);
}

int CDeviceCfgBusiness::SetSNMPParameters(int userId, tagDEZ_SNMPCFG_V30* record) const
{
    return Set(kSnmp, userId, 0, record);
}

int CDeviceCfgBusiness::GetUPnPParameters(int userId, tagDEZ_NAT_CFG* record) const
{
    return Get(kUpnp, userId, 0, record);
}

int CDeviceCfgBusiness::SetUPnPParameters(int userId, tagDEZ_NAT_CFG* record) const
{
    return Set(kUpnp, userId, 0, record);
}

int CDeviceCfgBusiness::GetWifiParameters(int userId, tagDEZ_WIFI_CFG* record) const
{
    return Get(kWifi, userId, 0, record);
}

int CDeviceCfgBusiness::SetWifiParameters(int userId, tagDEZ_WIFI_CFG* record) const
{
    return Set(kWifi, userId, 0, record);
}

int CDeviceCfgBusiness::GetWifiWorkModeParameters(int userId, tagDEZ_WIFI_WORKMODE* record) const
{
    return Get(kWifiMode, userId, 0, record);
}

int CDeviceCfgBusiness::SetWifiWorkModeParameters(int userId, tagDEZ_WIFI_WORKMODE* record) const
{
    return Set(kWifiMode, userId, 0, record);
}

int CDeviceCfgBusiness::GetWifiListParameters(int userId, tagDEZ_AP_INFO_LIST* record) const
{
    return Get(kWifiList, userId, 0, record);
}

int CDeviceCfgBusiness::GetWPSEnableCfg(int userId, tagDEZ_WPS_PARAM* record) const
{
    return Get(kWps, userId, 0, record);
}

int CDeviceCfgBusiness::SetWPSEnableCfg(int userId, tagDEZ_WPS_PARAM* record) const
{
    return Set(kWps, userId, 0, record);
}

int CDeviceCfgBusiness::GetDevicePin(int userId, tagDEZ_PIN_PARAM* record) const
{
    return Get(kPin, userId, 0, record);
}

int CDeviceCfgBusiness::GetUserParameters(int userId, DEZ_USER_V30* record) const
{
    return Get(kUsers, userId, 0, record);
}

int CDeviceCfgBusiness::SetUserParameters(int userId, DEZ_USER_V30* record) const
{
    return Set(kUsers, userId, 0, record);
}

int CDeviceCfgBusiness::GetSynchronous(int userId, tagDEZ_SYNCHRONOUS_IPC* record) const
{
    return Get(kSynchronous, userId, 0, record);
}

int CDeviceCfgBusiness::SetSynchronous(int userId, tagDEZ_SYNCHRONOUS_IPC* record) const
{
    return Set(kSynchronous, userId, 0, record);
}

int CDeviceCfgBusiness::GetMenuOutputModeCfg(int userId, tagDEZ_MENU_OUTPUT_MODE* record) const
{
    return Get(kMenuOutput, userId, 0, record);
}

int CDeviceCfgBusiness::SetMenuOutputModeCfg(int userId, tagDEZ_MENU_OUTPUT_MODE* record) const
{
    return Set(kMenuOutput, userId, 0, record);
}

int CDeviceCfgBusiness::GetZoneAndDST(int userId, DEZ_ZONEANDDST* record) const
{
    return Get(kZone, userId, 0, record);
}

int CDeviceCfgBusiness::SetZoneAndDST(int userId, DEZ_ZONEANDDST* record) const
{
    return Set(kZone, userId, 0, record);
}

int CDeviceCfgBusiness::GetRS232Parameters(int userId, DEZ_RS232CFG_V30* record) const
{
    return Get(kRs232, userId, 0, record);
}

int CDeviceCfgBusiness::SetRS232Parameters(int userId, DEZ_RS232CFG_V30* record) const
{
    return Set(kRs232, userId, 0, record);
}

int CDeviceCfgBusiness::GetExceptionParameters(int userId, DEZ_EXCEPTION_V30* record) const
{
    return Get(kException, userId, 0, record);
}

int CDeviceCfgBusiness::SetExceptionParameters(int userId, DEZ_EXCEPTION_V30* record) const
{
    return Set(kException, userId, 0, record);
}

int CDeviceCfgBusiness::GetResourceUsage(int userId, tagVLKDEVICE_NET_USING_INFO* record) const
{
    return Get(kResourceUsage, userId, 0, record);
}

int CDeviceCfgBusiness::GetHDParameters(int userId, DEZ_HDCFG* record) const
{
    return Get(kHd, userId, 0, record);
}

int CDeviceCfgBusiness::SetHDParameters(int userId, DEZ_HDCFG* record) const
{
    return Set(kHd, userId, 0, record);
}

int CDeviceCfgBusiness::GetNFSParameters(int userId, DEZ_NFSCFG* record) const
{
    return Get(kNfs, userId, 0, record);
}

int CDeviceCfgBusiness::SetNFSParameters(int userId, DEZ_NFSCFG* record) const
{
    return Set(kNfs, userId, 0, record);
}

int CDeviceCfgBusiness::GetHDGroupParameters(int userId, DEZ_HDGROUP_CFG* record) const
{
    return Get(kHdGroup, userId, 0, record);
}

int CDeviceCfgBusiness::SetHDGroupParameters(int userId, DEZ_HDGROUP_CFG* record) const
{
    return Set(kHdGroup, userId, 0, record);
}

int CDeviceCfgBusiness::GetDrawFrameDiskQuota(int userId, tagDEZ_DRAWFRAME_DISK_QUOTA_CFG* record) const
{
    return Get(kDrawFrameQuota, userId, 0, record);
}

int CDeviceCfgBusiness::SetDrawFrameDiskQuota(int userId, tagDEZ_DRAWFRAME_DISK_QUOTA_CFG* record) const
{
    return Set(kDrawFrameQuota, userId, 0, record);
}

int CDeviceCfgBusiness::GetNetDiskParameters(int userId, tagDEZ_NET_DISKCFG* record) const
{
    return Get(kNetDisk, userId, 0, record);
}

int CDeviceCfgBusiness::SetNetDiskParameters(int userId, tagDEZ_NET_DISKCFG* record) const
{
    return Set(kNetDisk, userId, 0, record);
}

int CDeviceCfgBusiness::GetESATAminiSASCfg(int userId, tagDEZ_ESATA_MINISAS_USAGE* record) const
{
    return Get(kEsata, userId, 0, record);
}

int CDeviceCfgBusiness::SetESATAminiSASCfg(int userId, tagDEZ_ESATA_MINISAS_USAGE* record) const
{
    return Set(kEsata, userId, 0, record);
}

int CDeviceCfgBusiness::GetAdapterParameters(int userId, tagDEZ_RAID_ADAPTER_INFO* record) const
{
    return Get(kRaidAdapter, userId, 0, record);
}

int CDeviceCfgBusiness::SetAdapterParameters(int userId, tagDEZ_RAID_ADAPTER_INFO* record) const
{
    return Set(kRaidAdapter, userId, 0, record);
}

int CDeviceCfgBusiness::GetDiskRaidInfo(int userId, tagDEZ_DISK_RAID_INFO* record) const
{
    return Get(kDiskRaid, userId, 0, record);
}

int CDeviceCfgBusiness::SetDiskRaidInfo(int userId, tagDEZ_DISK_RAID_INFO* record) const
{
    return Set(kDiskRaid, userId, 0, record);
}

int CDeviceCfgBusiness::GetIPParameters(int userId, tagDEZ_IPPARACFG_V31* record) const
{
    return Get(kIpV31, userId, 0, record);
}

int CDeviceCfgBusiness::SetIPParameters(int userId, tagDEZ_IPPARACFG_V31* record) const
{
    return Set(kIpV31, userId, 0, record);
}

int CDeviceCfgBusiness::GetIPParametersV40(int userId, tagDEZ_IPPARACFG_V40* record) const
{
    return Get(kIpV40, userId, 0, record);
}

int CDeviceCfgBusiness::SetIPParametersV40(int userId, tagDEZ_IPPARACFG_V40* record) const
{
    return Set(kIpV40, userId, 0, record);
}

int CDeviceCfgBusiness::GetZeroChannelConfig(int userId, tagDEZ_ZEROCHANCFG* record) const
{
    return Get(kZeroChannel, userId, 0, record);
}

int CDeviceCfgBusiness::SetZeroChannelConfig(int userId, tagDEZ_ZEROCHANCFG* record) const
{
    return Set(kZeroChannel, userId, 0, record);
}

int CDeviceCfgBusiness::GetZeroChannelPreview(int userId, DEZ_PREVIEWCFG_V30* record) const
{
    return Get(kZeroPreview, userId, 0, record);
}

int CDeviceCfgBusiness::SetZeroChannelPreview(int userId, DEZ_PREVIEWCFG_V30* record) const
{
    return Set(kZeroPreview, userId, 0, record);
}

int CDeviceCfgBusiness::GetRtspParameters(int userId, DEZ_RTSPCFG* record) const
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    DEZ_RTSPCFG working;
    std::memset(&working, 0, sizeof working);
    if (!ConfigSdk().getRtspConfig(userId, 0, &working, sizeof working))
    {
        return ErrorNumber();
    }
    *record = working;
    return 0;
}

int CDeviceCfgBusiness::SetRtspPatameters(int userId, DEZ_RTSPCFG* record) const
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    return ConfigSdk().setRtspConfig(userId, 0, record, sizeof *record) ? 0 : -1;
}

int CDeviceCfgBusiness::GetNATStateParameters(int userId, DEZ_UPNP_NAT_STATE* record) const
{
    return GetWhole(ConfigSdk().getUpnpNatState, userId, record);
}

int CDeviceCfgBusiness::SetWPSConnectCfg(int userId, tagDEZ_WPS_CONNECT_PARAM_* record) const
{
    return RemoteSend(userId, DEZ_WPS_CONNECT, record);
}

int CDeviceCfgBusiness::UpdateDevicePin(int userId) const
{
    if (userId < 0)
    {
        return -1;
    }
    return ConfigSdk().remoteControl(userId, DEZ_UPDATE_PIN, nullptr, 0) ? 0 : -1;
}

int CDeviceCfgBusiness::GetScaleParameters(int userId, DEZ_SCALECFG* record) const
{
    return GetWhole(ConfigSdk().getScaleCfg, userId, record);
}

int CDeviceCfgBusiness::SetScaleParameters(int userId, DEZ_SCALECFG* record) const
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    return ConfigSdk().setScaleCfg(userId, record) ? 0 : ErrorNumber();
}

int CDeviceCfgBusiness::GetVideoOutInfo(int userId, DEZ_VIDEOOUT_V30* record) const
{
    const int result = Get(kVideoOut, userId, 0, record);
    if (result != 0 && userId >= 0 && record != nullptr)
    {
        DOD_OutputDebug("DEZ_GET_VIDEOOUTCFG_V30 false");
    }
    return result;
}

int CDeviceCfgBusiness::GetHolidayParmCfg(int userId, tagDEZ_HOLIDAY_PARAM_CFG* record)
{
    return Get(kHolidayTable, userId, 0, record);
}

int CDeviceCfgBusiness::RebootDevice(int userId) const
{
    return userId < 0 ? -1 : ConfigSdk().rebootDVR(userId);
}

int CDeviceCfgBusiness::ResetDevice(int userId) const
{
    return userId < 0 ? -1 : ConfigSdk().restoreConfig(userId);
}

std::string CDeviceCfgBusiness::GetDeviceSoftwareVersion(unsigned int version, unsigned int buildDate) const
{
    const unsigned int top = version >> 24;
    if (top != 0)
    {
        char text[80];
        std::snprintf(text, sizeof text, "V%u.%u.%u build %02u%02u%02u", top, (version >> 16) & 0xFFu,
                      version & 0xFFFFu, buildDate >> 16, (buildDate >> 8) & 0xFFu, buildDate & 0xFFu);
        return text;
    }
    return VersionText("V%u.%u build %02u%02u%02u", version >> 16, version & 0xFFFFu, buildDate >> 16,
                       buildDate);
}

std::string CDeviceCfgBusiness::GetDeviceDSPVersion(unsigned int version, unsigned int buildDate) const
{
    // The DSP build date holds a four-digit year; the text shows its last two digits.
    return VersionText("V%u.%u build %02u%02u%02u", version >> 16, version & 0xFFFFu, (buildDate >> 16) % 100,
                       buildDate);
}

int CDeviceCfgBusiness::GetAlarmInputSettings(int userId, DEZ_ALARMINCFG_V30* inputs,
                                              DEZ_IPALARMINCFG* ipInputs,
                                              tagDEZ_HOLIDAY_HANDLE* holidays) const
{
    return AlarmSettings::Read(AlarmSettings::kInputs, userId, inputs, ipInputs, holidays);
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int userId, DEZ_ALARMOUTCFG_V30* outputs,
                                               DEZ_IPALARMOUTCFG* ipOutputs,
                                               tagDEZ_HOLIDAY_HANDLE* holidays) const
{
    return AlarmSettings::Read(AlarmSettings::kOutputs, userId, outputs, ipOutputs, holidays);
}

int CDeviceCfgBusiness::SetAlarmInputSettings(int userId, const DEZ_ALARMINCFG_V30* record, int input) const
{
    if (userId < 0 || input < 0 || record == nullptr)
    {
        return -1;
    }
    if (SizeWord(record) == 0)
    {
        return 0; // never filled by the device: nothing to send
    }
    DOD_OutputDebug("DEZ_SET_ALARMINCFG_V30 Begin No.%d %s", input, TimeOfWrite().c_str());
    const int result =
        AlarmSettings::WriteFilled(DEZ_SET_ALARMINCFG_V30, sizeof *record, userId, record, input);
    DOD_OutputDebug("DEZ_SET_ALARMINCFG_V30 %s end No.%d %s", result == 0 ? "succeed" : "false", input,
                    TimeOfWrite().c_str());
    return result;
}

int CDeviceCfgBusiness::SetAlarmInHolidaySettings(int userId, const tagDEZ_HOLIDAY_HANDLE* record,
                                                  int input) const
{
    return AlarmSettings::WriteFilled(DEZ_SET_ALARMIN_HOLIDAY, sizeof(tagDEZ_HOLIDAY_HANDLE), userId, record,
                                      input);
}

int CDeviceCfgBusiness::SetAlarmOutputSettings(int userId, const DEZ_ALARMOUTCFG_V30* record,
                                               int output) const
{
    return AlarmSettings::WriteFilled(DEZ_SET_ALARMOUTCFG_V30, sizeof(DEZ_ALARMOUTCFG_V30), userId, record,
                                      output);
}

int CDeviceCfgBusiness::SetAlarmOutHolidaySettings(int userId, const tagDEZ_HOLIDAY_HANDLE* record,
                                                   int output) const
{
    return AlarmSettings::WriteFilled(DEZ_SET_ALARMOUT_HOLIDAY, sizeof(tagDEZ_HOLIDAY_HANDLE), userId, record,
                                      output);
}

int CDeviceCfgBusiness::GetWorkStateParameters(int userId, DEZ_WORKSTATE_V30* record) const
{
    return GetWhole(ConfigSdk().getDVRWorkState, userId, record);
}

int CDeviceCfgBusiness::DeleteInvalidDisk(int userId, tagDEZ_INVALID_DISK_PARAM* record) const
{
    return RemoteSend(userId, DEZ_DEL_INVALID_DISK, record);
}

int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(int userId, tagDEZ_PHY_DISK_LIST* record) const
{
    return GetWhole(ConfigSdk().getPDList, userId, record, kSizeWordOnGet);
}

int CDeviceCfgBusiness::GetArrayParameters(int userId, tagDEZ_ARRAY_LIST* record) const
{
    return GetWhole(ConfigSdk().getArrayList, userId, record, kSizeWordOnGet);
}

int CDeviceCfgBusiness::GetVirtualDiskParameters(int userId, tagDEZ_VD_LIST* record) const
{
    return GetWhole(ConfigSdk().getVDList, userId, record, kSizeWordOnGet);
}

int CDeviceCfgBusiness::GetArrayAllocParameters(int userId, int array,
                                                tagDEZ_ARRAY_SPACE_ALLOC_INFO* record) const
{
    return GetWholeWith(ConfigSdk().getArraySpaceAlloc, userId, static_cast<unsigned int>(array), record);
}

int CDeviceCfgBusiness::GetIPCProtoList(int userId, tagDEZ_IPC_PROTO_LIST* record) const
{
    return GetWhole(ConfigSdk().getIPCProtoList, userId, record);
}

int CDeviceCfgBusiness::GetIPCProto(int userId, tagDEZ_IPC_PROTO_LIST* record) const
{
    return GetIPCProtoList(userId, record);
}

int CDeviceCfgBusiness::SetIPCNetParameter(int userId, int channel, tagDEZ_IPC_NETCFG* record) const
{
    return Set(kIpcNet, userId, channel, record);
}

int CDeviceCfgBusiness::SetIPCPassword(int userId, int channel, tagDEZ_IPC_PASSWD* record) const
{
    return Set(kIpcPassword, userId, channel, record);
}

int CDeviceCfgBusiness::GetCustomProCfg(int userId, DEZ_CUSTOM_PROTOCAL* protocols) const
{
    return AlarmSettings::ReadNumbered(DEZ_GET_CUSTOM_PRO_CFG, sizeof(DEZ_CUSTOM_PROTOCAL), kCustomProtocols,
                                       userId, protocols);
}

int CDeviceCfgBusiness::SetCustomProCfg(int userId, const DEZ_CUSTOM_PROTOCAL* protocols) const
{
    return AlarmSettings::WriteNumbered(DEZ_SET_CUSTOM_PRO_CFG, sizeof(DEZ_CUSTOM_PROTOCAL), kCustomProtocols,
                                        userId, protocols);
}

int CDeviceCfgBusiness::GetAuxAlarmInfo(int userId, tagVLKIPC_AUX_ALARMCFG* record) const
{
    const int result = Get(kAuxAlarm, userId, 0, record);
    if (result != 0 && userId >= 0 && record != nullptr)
    {
        DOD_OutputDebug("VLKIPC_GET_AUX_ALARMCFG failed");
    }
    return result;
}

int CDeviceCfgBusiness::SetAuxAlarmInfo(int userId, tagVLKIPC_AUX_ALARMCFG* record) const
{
    const int result = Set(kAuxAlarm, userId, 0, record);
    if (result != 0 && userId >= 0 && record != nullptr)
    {
        DOD_OutputDebug("VLKIPC_SET_AUX_ALARMCFG failed");
    }
    return result;
}

int CDeviceCfgBusiness::GetATMConfig(int userId, tagDEZ_ATM_FRAMEFORMAT_V30* record) const
{
    return GetWholeWith(ConfigSdk().getAtmFrameFormat, userId, 0, record);
}

int CDeviceCfgBusiness::SetATMConfig(int userId, tagDEZ_ATM_FRAMEFORMAT_V30* record) const
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    return ConfigSdk().setAtmFrameFormat(userId, 0, record) ? 0 : -1;
}

int CDeviceCfgBusiness::GetATMProtocol(int userId, tagDEZ_ATM_PROTOCOL* record) const
{
    return GetWhole(ConfigSdk().getAtmProtocol, userId, record);
}

int CDeviceCfgBusiness::RemoteControlStudy(int userId, int command,
                                           tagDEZ_REMOTECONTROL_STUDY_PARAM* record) const
{
    return RemoteAction(userId, command, record);
}

int CDeviceCfgBusiness::WirelessStudy(int userId, int command,
                                      tagDEZ_WIRELESS_ALARM_STUDY_PARAM* record) const
{
    return RemoteAction(userId, command, record);
}

int CDeviceCfgBusiness::RemoteControlArm(int userId, int command,
                                         tagDEZ_REMOTECONTROL_ALARM_PARAM* record) const
{
    return RemoteAction(userId, command, record);
}
} // namespace Dizid
