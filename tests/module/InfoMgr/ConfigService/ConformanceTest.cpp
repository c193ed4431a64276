// Every record operation of the channel and device configuration services against
// one table: the SDK function it calls, command, channel argument, record size, size
// word, what it refuses without a request, and what a failure returns.
#include "RecordingSdk.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
using CallFn = std::function<int(int userId, int channel, void* record)>;

constexpr int kUser = 7;
constexpr int kChannel = 3;
constexpr int64_t kPassed = INT64_MAX; // the channel the test passes
constexpr uint8_t kMarker = 0xCD;
constexpr uint32_t kMarkerWord = 0xCDCDCDCD;

enum class Kind
{
    Get,    // fills the caller's record from the answer
    Set,    // sends the caller's record
    Action, // no record
};

enum Flag : unsigned int
{
    kTakesChannel = 1, // a negative channel gives -1 without a request
    kUntested = 2,     // a negative channel goes to the SDK
    kErrorNumber = 4,  // a failure returns the SDK's error number
    kSizeWord = 8,     // the request carries the record size in its first word
    kDirect = 16,      // the SDK writes into the caller's record itself
    kTruthValue = 32,  // the result is the SDK's truth value (1 / 0)
};

struct tagCase
{
    const char* operation;
    CallFn call;
    Kind kind;
    const char* function;
    int64_t command;
    int64_t channel;
    unsigned int size;
    unsigned int flags;
};

template <class Svc, class T>
CallFn Bind(int (Svc::*method)(int, int, T*) const)
{
    return [method](int user, int channel, void* record)
    { return (Svc().*method)(user, channel, static_cast<T*>(record)); };
}

template <class Svc, class T>
CallFn Bind(int (Svc::*method)(int, T*) const)
{
    return [method](int user, int, void* record) { return (Svc().*method)(user, static_cast<T*>(record)); };
}

// Alarm writes take (user, record, number): the number is the channel argument.
template <class T>
CallFn BindNumbered(int (CDeviceCfgBusiness::*method)(int, const T*, int) const)
{
    return [method](int user, int number, void* record)
    { return (CDeviceCfgBusiness().*method)(user, static_cast<const T*>(record), number); };
}

// Operations with a command of the caller's: the table's command is passed.
template <class Svc, class T>
CallFn BindCommand(int (Svc::*method)(int, int, T*) const, int command)
{
    return [method, command](int user, int, void* record)
    { return (Svc().*method)(user, command, static_cast<T*>(record)); };
}

CallFn BindHoliday(int (CStreamCfgBusiness::*method)(int, int, int, tagDEZ_HOLIDAY_HANDLE*) const,
                   int command)
{
    return [method, command](int user, int channel, void* record)
    {
        return (CStreamCfgBusiness().*method)(user, channel, command,
                                              static_cast<tagDEZ_HOLIDAY_HANDLE*>(record));
    };
}

using S = CStreamCfgBusiness;
using D = CDeviceCfgBusiness;
constexpr auto G = Kind::Get;
constexpr auto W = Kind::Set;
constexpr auto A = Kind::Action;
constexpr unsigned int kCh = kTakesChannel;
constexpr unsigned int kEN = kErrorNumber;
constexpr unsigned int kSW = kSizeWord;

const std::vector<tagCase>& ChannelCases()
{
    static const std::vector<tagCase> cases = {
        {"GetCCDParameters", Bind(&S::GetCCDParameters), G, "GetDVRConfig", 1067, kPassed, 152, kCh | kSW},
        {"SetCCDParameters", Bind(&S::SetCCDParameters), W, "SetDVRConfig", 1068, kPassed, 152, kCh},
        {"GetCompressionParameters", Bind(&S::GetCompressionParameters), G, "GetDVRConfig", 1040, kPassed,
         116, kCh},
        {"SetCompressionParameters", Bind(&S::SetCompressionParameters), W, "SetDVRConfig", 1041, kPassed,
         116, kCh},
        {"GetRecordParameters", Bind(&S::GetRecordParameters), G, "GetDVRConfig", 1004, kPassed, 508, kCh},
        {"SetRecordParameters", Bind(&S::SetRecordParameters), W, "SetDVRConfig", 1005, kPassed, 508,
         kCh | kSW},
        {"GetRecordHolidayParameters", Bind(&S::GetRecordHolidayParameters), G, "GetDVRConfig", 1252, kPassed,
         92, kCh},
        {"SetRecordHolidayParameters", Bind(&S::SetRecordHolidayParameters), W, "SetDVRConfig", 1253, kPassed,
         92, kCh | kSW},
        {"GetSnapshotSchedParameters", Bind(&S::GetSnapshotSchedParameters), G, "GetDVRConfig", 1282, kPassed,
         596, kCh},
        {"SetSnapshotSchedParameters", Bind(&S::SetSnapshotSchedParameters), W, "SetDVRConfig", 1283, kPassed,
         596, kCh | kSW},
        {"GetSnapshotCfgParameters", Bind(&S::GetSnapshotCfgParameters), G, "GetDVRConfig", 1280, kPassed,
         1840, kCh},
        {"SetSnapshotCfgParameters", Bind(&S::SetSnapshotCfgParameters), W, "SetDVRConfig", 1281, kPassed,
         1840, kCh | kSW},
        {"GetShowString", Bind(&S::GetShowString), G, "GetDVRConfig", 1030, kPassed, 420, kCh},
        {"SetShowString", Bind(&S::SetShowString), W, "SetDVRConfig", 1031, kPassed, 420, kCh},
        {"GetMotionHolidayParameters", BindHoliday(&S::GetMotionHolidayParameters, 1244), G, "GetDVRConfig",
         1244, kPassed, 276, kCh},
        {"SetMotionHolidayParameters", BindHoliday(&S::SetMotionHolidayParameters, 1247), W, "SetDVRConfig",
         1247, kPassed, 276, kCh | kSW},
        {"GetPTZProtocol", Bind(&S::GetPTZProtocol), G, "GetPTZProtocol", kNoArgument, kNoArgument, 4016, 0},
        {"GetPTZProtocolEx", Bind(&S::GetPTZProtocolEx), G, "GetPTZProtocol_Ex", kNoArgument, kPassed, 4016,
         kUntested},
        {"GetPTZParameters", Bind(&S::GetPTZParameters), G, "GetDVRConfig", 1042, kPassed, 784, kCh},
        {"SetPTZParameters", Bind(&S::SetPTZParameters), W, "SetDVRConfig", 1043, kPassed, 784, kCh},
        {"GetCompressionAbility", Bind(&S::GetCompressionAbility), G, "GetDeviceAbility", 1024, kNoArgument,
         160232, kCh},
        {"GetQuotaSettings", Bind(&S::GetQuotaSettings), G, "GetDVRConfig", 1278, kPassed, 160, kCh},
        {"SetQuotaSettings", Bind(&S::SetQuotaSettings), W, "SetDVRConfig", 1279, kPassed, 160, kCh},
        {"GetVideoInputEffect", Bind(&S::GetVideoInputEffect), G, "GetDVRConfig", 1286, kPassed, 248, kCh},
        {"SetVideoInputEffect", Bind(&S::SetVideoInputEffect), W, "SetDVRConfig", 1287, kPassed, 248, kCh},
        {"GetAccessCameraInfo", Bind(&S::GetAccessCameraInfo), G, "GetDVRConfig", 6201, kPassed, 68,
         kCh | kSW},
        {"GetAudioParameters", Bind(&S::GetAudioParameters), G, "GetDVRConfig", 1058, kPassed, 8, kCh},
        {"SetAudioParameters", Bind(&S::SetAudioParameters), W, "SetDVRConfig", 1059, kPassed, 8, kCh},
        {"GetAudioInputParameters", Bind(&S::GetAudioInputParameters), G, "GetDVRConfig", 3201, kPassed, 8,
         kCh},
        {"SetAudioInputParameters", Bind(&S::SetAudioInputParameters), W, "SetDVRConfig", 3202, kPassed, 8,
         kCh},
        {"GetCabacPatameters", Bind(&S::GetCabacPatameters), G, "GetDVRConfig", 6118, kPassed, 36, kCh},
        {"SetCabacPatameters", Bind(&S::SetCabacPatameters), W, "SetDVRConfig", 6119, kPassed, 36, kCh | kSW},
        {"GetPOEAdapterTypeInfo", Bind(&S::GetPOEAdapterTypeInfo), G, "GetDVRConfig", 6124, kPassed, 132,
         kCh},
        {"SetPOEAdapterTypeInfo", Bind(&S::SetPOEAdapterTypeInfo), W, "SetDVRConfig", 6125, kPassed, 132,
         kCh},
        {"SetSingleVideoEffect", Bind(&S::SetSingleVideoEffect), W, "RemoteControl", 6106, kNoArgument, 24,
         kCh},
    };
    return cases;
}

const std::vector<tagCase>& DeviceCases()
{
    static const std::vector<tagCase> cases = {
        {"GetDeviceParameters", Bind(&D::GetDeviceParameters), G, "GetDVRConfig", 100, -1, 132, 0},
        {"SetDeviceParameters", Bind(&D::SetDeviceParameters), W, "SetDVRConfig", 101, -1, 132, 0},
        {"GetDeviceV40Parameters", Bind(&D::GetDeviceV40Parameters), G, "GetDVRConfig", 1100, -1, 180, 0},
        {"SetDeviceV40Parameters", Bind(&D::SetDeviceV40Parameters), W, "SetDVRConfig", 1101, -1, 180, 0},
        {"GetNetParameters", Bind(&D::GetNetParameters), G, "GetDVRConfig", 1000, -1, 1956, 0},
        {"SetNetParameters", Bind(&D::SetNetParameters), W, "SetDVRConfig", 1001, -1, 1956, 0},
        {"GetRtspParameters", Bind(&D::GetRtspParameters), G, "GetRtspConfig", 0, kNoArgument, 60, kEN},
        {"SetRtspPatameters", Bind(&D::SetRtspPatameters), W, "SetRtspConfig", 0, kNoArgument, 60, 0},
        {"GetNetBondingParameters", Bind(&D::GetNetBondingParameters), G, "GetDVRConfig", 1254, -1, 1000, 0},
        {"SetNetBondingParameters", Bind(&D::SetNetBondingParameters), W, "SetDVRConfig", 1255, -1, 1000, 0},
        {"GetMutilNetParameters", Bind(&D::GetMutilNetParameters), G, "GetDVRConfig", 1161, -1, 3848, 0},
        {"SetMutilNetParameters", Bind(&D::SetMutilNetParameters), W, "SetDVRConfig", 1162, -1, 3848, 0},
        {"GetMultiNetParameters", Bind(&D::GetMultiNetParameters), G, "GetDVRConfig", 1161, -1, 3848, 0},
        {"SetMultiNetParameters", Bind(&D::SetMultiNetParameters), W, "SetDVRConfig", 1162, -1, 3848, 0},
        {"GetDDNSParameters", Bind(&D::GetDDNSParameters), G, "GetDVRConfig", 1010, -1, 1900, kEN},
        {"SetDDNSParameters", Bind(&D::SetDDNSParameters), W, "SetDVRConfig", 1011, -1, 1900, 0},
        {"GetNTPParameters", Bind(&D::GetNTPParameters), G, "GetDVRConfig", 224, -1, 80, kEN},
        {"SetNTPParameters", Bind(&D::SetNTPParameters), W, "SetDVRConfig", 225, -1, 80, 0},
        {"GetEmailParameters", Bind(&D::GetEmailParameters), G, "GetDVRConfig", 1012, -1, 564, kEN},
        {"SetEmailParameters", Bind(&D::SetEmailParameters), W, "SetDVRConfig", 1013, -1, 564, kSW},
        {"GetFTPParameters", Bind(&D::GetFTPParameters), G, "GetDVRConfig", 134, -1, 108, kEN},
        {"SetFTPParameters", Bind(&D::SetFTPParameters), W, "SetDVRConfig", 135, -1, 108, 0},
        {"GetSecondFTPParameters", Bind(&D::GetSecondFTPParameters), G, "GetDVRConfig", 6103, -1, 108, kEN},
        {"SetSecondFTPParameters", Bind(&D::SetSecondFTPParameters), W, "SetDVRConfig", 6104, -1, 108, 0},
        {"GetPoeParameters", Bind(&D::GetPoeParameters), G, "GetDVRConfig", 6114, -1, 272, 0},
        {"SetPoeParameters", Bind(&D::SetPoeParameters), W, "SetDVRConfig", 6115, -1, 272, 0},
        {"GetSNMPParameters", Bind(&D::GetSNMPParameters), G, "GetDVRConfig", 1114, -1, 320, kEN},
        {"SetSNMPParameters", Bind(&D::SetSNMPParameters), W, "SetDVRConfig", 1115, -1, 320, 0},
        {"GetUPnPParameters", Bind(&D::GetUPnPParameters), G, "GetDVRConfig", 6111, -1, 360, 0},
        {"SetUPnPParameters", Bind(&D::SetUPnPParameters), W, "SetDVRConfig", 6112, -1, 360, 0},
        {"GetNATStateParameters", Bind(&D::GetNATStateParameters), G, "GetUpnpNatState", kNoArgument,
         kNoArgument, 3992, 0},
        {"GetWifiParameters", Bind(&D::GetWifiParameters), G, "GetDVRConfig", 307, -1, 296, kEN},
        {"SetWifiParameters", Bind(&D::SetWifiParameters), W, "SetDVRConfig", 306, -1, 296, kSW},
        {"GetWifiWorkModeParameters", Bind(&D::GetWifiWorkModeParameters), G, "GetDVRConfig", 309, -1, 8, 0},
        {"SetWifiWorkModeParameters", Bind(&D::SetWifiWorkModeParameters), W, "SetDVRConfig", 308, -1, 8,
         kSW},
        {"GetWifiListParameters", Bind(&D::GetWifiListParameters), G, "GetDVRConfig", 305, -1, 1048, 0},
        {"GetWPSEnableCfg", Bind(&D::GetWPSEnableCfg), G, "GetDVRConfig", 3218, -1, 36, kDirect},
        {"SetWPSEnableCfg", Bind(&D::SetWPSEnableCfg), W, "SetDVRConfig", 3219, -1, 36, 0},
        {"SetWPSConnectCfg", Bind(&D::SetWPSConnectCfg), W, "RemoteControl", 3220, kNoArgument, 80, 0},
        {"GetDevicePin", Bind(&D::GetDevicePin), G, "GetDVRConfig", 3221, -1, 44, kDirect},
        {"UpdateDevicePin", [](int user, int, void*) { return D().UpdateDevicePin(user); }, A,
         "RemoteControl", 3223, kNoArgument, 0, 0},
        {"GetUserParameters", Bind(&D::GetUserParameters), G, "GetDVRConfig", 1006, -1, 25348, 0},
        {"SetUserParameters", Bind(&D::SetUserParameters), W, "SetDVRConfig", 1007, -1, 25348, 0},
        {"GetScaleParameters", Bind(&D::GetScaleParameters), G, "GetScaleCFG_V30", kNoArgument, kNoArgument,
         20, 0},
        {"SetScaleParameters", Bind(&D::SetScaleParameters), W, "SetScaleCFG_V30", kNoArgument, kNoArgument,
         20, kEN},
        {"GetSynchronous", Bind(&D::GetSynchronous), G, "GetDVRConfig", 6005, -1, 12, 0},
        {"SetSynchronous", Bind(&D::SetSynchronous), W, "SetDVRConfig", 6006, -1, 12, 0},
        {"GetMenuOutputModeCfg", Bind(&D::GetMenuOutputModeCfg), G, "GetDVRConfig", 155649, -1, 68, kDirect},
        {"SetMenuOutputModeCfg", Bind(&D::SetMenuOutputModeCfg), W, "SetDVRConfig", 155650, -1, 68, 0},
        {"GetZoneAndDST", Bind(&D::GetZoneAndDST), G, "GetDVRConfig", 128, -1, 68, kEN},
        {"SetZoneAndDST", Bind(&D::SetZoneAndDST), W, "SetDVRConfig", 129, -1, 68, 0},
        {"GetRS232Parameters", Bind(&D::GetRS232Parameters), G, "GetDVRConfig", 1036, -1, 492, 0},
        {"SetRS232Parameters", Bind(&D::SetRS232Parameters), W, "SetDVRConfig", 1037, -1, 492, 0},
        {"GetExceptionParameters", Bind(&D::GetExceptionParameters), G, "GetDVRConfig", 1034, -1, 3204, 0},
        {"SetExceptionParameters", Bind(&D::SetExceptionParameters), W, "SetDVRConfig", 1035, -1, 3204, 0},
        {"GetResourceUsage", Bind(&D::GetResourceUsage), G, "GetDVRConfig", 6009, -1, 52, 0},
        {"GetVideoOutInfo", Bind(&D::GetVideoOutInfo), G, "GetDVRConfig", 1028, -1, 1372, 0},
        {"GetHolidayParmCfg",
         [](int user, int, void* record)
         { return D::GetHolidayParmCfg(user, static_cast<tagDEZ_HOLIDAY_PARAM_CFG*>(record)); },
         G, "GetDVRConfig", 1240, -1, 2340, 0},
        {"RebootDevice", [](int user, int, void*) { return D().RebootDevice(user); }, A, "RebootDVR",
         kNoArgument, kNoArgument, 0, kTruthValue},
        {"ResetDevice", [](int user, int, void*) { return D().ResetDevice(user); }, A, "RestoreConfig",
         kNoArgument, kNoArgument, 0, kTruthValue},
    };
    return cases;
}

const std::vector<tagCase>& StorageAndChannelCases()
{
    static const std::vector<tagCase> cases = {
        {"SetAlarmInputSettings", BindNumbered(&D::SetAlarmInputSettings), W, "SetDVRConfig", 1025, kPassed,
         1020, kCh},
        {"SetAlarmInHolidaySettings", BindNumbered(&D::SetAlarmInHolidaySettings), W, "SetDVRConfig", 1249,
         kPassed, 276, kCh},
        {"SetAlarmOutputSettings", BindNumbered(&D::SetAlarmOutputSettings), W, "SetDVRConfig", 1027, kPassed,
         280, kCh},
        {"SetAlarmOutHolidaySettings", BindNumbered(&D::SetAlarmOutHolidaySettings), W, "SetDVRConfig", 1251,
         kPassed, 276, kCh},
        {"GetHDParameters", Bind(&D::GetHDParameters), G, "GetDVRConfig", 1054, -1, 4760, 0},
        {"SetHDParameters", Bind(&D::SetHDParameters), W, "SetDVRConfig", 1055, -1, 4760, 0},
        {"GetWorkStateParameters", Bind(&D::GetWorkStateParameters), G, "GetDVRWorkState_V30", kNoArgument,
         kNoArgument, 57760, 0},
        {"GetNFSParameters", Bind(&D::GetNFSParameters), G, "GetDVRConfig", 230, -1, 1156, 0},
        {"SetNFSParameters", Bind(&D::SetNFSParameters), W, "SetDVRConfig", 231, -1, 1156, 0},
        {"GetHDGroupParameters", Bind(&D::GetHDGroupParameters), G, "GetDVRConfig", 1056, -1, 1224, 0},
        {"SetHDGroupParameters", Bind(&D::SetHDGroupParameters), W, "SetDVRConfig", 1057, -1, 1224, 0},
        {"GetDrawFrameDiskQuota", Bind(&D::GetDrawFrameDiskQuota), G, "GetDVRConfig", 6109, -1, 68, 0},
        {"SetDrawFrameDiskQuota", Bind(&D::SetDrawFrameDiskQuota), W, "SetDVRConfig", 6110, -1, 68, 0},
        {"GetNetDiskParameters", Bind(&D::GetNetDiskParameters), G, "GetDVRConfig", 1038, -1, 5508, 0},
        {"SetNetDiskParameters", Bind(&D::SetNetDiskParameters), W, "SetDVRConfig", 1039, -1, 5508, 0},
        {"GetESATAminiSASCfg", Bind(&D::GetESATAminiSASCfg), G, "GetDVRConfig", 6120, -1, 148, 0},
        {"SetESATAminiSASCfg", Bind(&D::SetESATAminiSASCfg), W, "SetDVRConfig", 6121, -1, 148, 0},
        {"DeleteInvalidDisk", Bind(&D::DeleteInvalidDisk), W, "RemoteControl", 6107, kNoArgument, 40, 0},
        {"GetArrayPhysicalDiskParameters", Bind(&D::GetArrayPhysicalDiskParameters), G, "GetPDList",
         kNoArgument, kNoArgument, 2760, kSW},
        {"GetArrayParameters", Bind(&D::GetArrayParameters), G, "GetArrayList", kNoArgument, kNoArgument,
         1544, kSW},
        {"GetVirtualDiskParameters", Bind(&D::GetVirtualDiskParameters), G, "GetVDList", kNoArgument,
         kNoArgument, 18440, kSW},
        {"GetArrayAllocParameters", Bind(&D::GetArrayAllocParameters), G, "GetArraySpaceAlloc", kNoArgument,
         kPassed, 2052, 0},
        {"GetAdapterParameters", Bind(&D::GetAdapterParameters), G, "GetDVRConfig", 1134, -1, 48, kSW},
        {"SetAdapterParameters", Bind(&D::SetAdapterParameters), W, "SetDVRConfig", 1135, -1, 48, 0},
        {"GetDiskRaidInfo", Bind(&D::GetDiskRaidInfo), G, "GetDVRConfig", 6001, -1, 40, kSW},
        {"SetDiskRaidInfo", Bind(&D::SetDiskRaidInfo), W, "SetDVRConfig", 6002, -1, 40, 0},
        {"GetIPParameters", Bind(&D::GetIPParameters), G, "GetDVRConfig", 1060, -1, 10660, 0},
        {"SetIPParameters", Bind(&D::SetIPParameters), W, "SetDVRConfig", 1061, -1, 10660, 0},
        {"GetIPParametersV40", Bind(&D::GetIPParametersV40), G, "GetDVRConfig", 1062, 0, 50792, 0},
        {"SetIPParametersV40", Bind(&D::SetIPParametersV40), W, "SetDVRConfig", 1063, 0, 50792, 0},
        {"GetIPCProtoList", Bind(&D::GetIPCProtoList), G, "GetIPCProtoList", kNoArgument, kNoArgument, 1016,
         0},
        {"GetIPCProto", Bind(&D::GetIPCProto), G, "GetIPCProtoList", kNoArgument, kNoArgument, 1016, 0},
        {"SetIPCNetParameter", Bind(&D::SetIPCNetParameter), W, "SetDVRConfig", 6012, kPassed, 276,
         kUntested},
        {"SetIPCPassword", Bind(&D::SetIPCPassword), W, "SetDVRConfig", 6008, kPassed, 68, kUntested},
        {"GetAuxAlarmInfo", Bind(&D::GetAuxAlarmInfo), G, "GetDVRConfig", 3209, 1, 15332, 0},
        {"SetAuxAlarmInfo", Bind(&D::SetAuxAlarmInfo), W, "SetDVRConfig", 3210, 1, 15332, 0},
        {"GetZeroChannelConfig", Bind(&D::GetZeroChannelConfig), G, "GetDVRConfig", 1102, 1, 48, 0},
        {"SetZeroChannelConfig", Bind(&D::SetZeroChannelConfig), W, "SetDVRConfig", 1103, 1, 48, 0},
        {"GetZeroChannelPreview", Bind(&D::GetZeroChannelPreview), G, "GetDVRConfig", 1104, -1, 288, 0},
        {"SetZeroChannelPreview", Bind(&D::SetZeroChannelPreview), W, "SetDVRConfig", 1105, -1, 288, 0},
        {"GetATMConfig", Bind(&D::GetATMConfig), G, "GetAtmFrameFormat_V30", kNoArgument, 0, 2084, 0},
        {"SetATMConfig", Bind(&D::SetATMConfig), W, "SetAtmFrameFormat_V30", kNoArgument, 0, 2084, 0},
        {"GetATMProtocol", Bind(&D::GetATMProtocol), G, "GetAtmProtocol", kNoArgument, kNoArgument, 36920, 0},
        {"RemoteControlStudy", BindCommand(&D::RemoteControlStudy, 3207), W, "RemoteControl", 3207,
         kNoArgument, 24, kSW},
        {"WirelessStudy", BindCommand(&D::WirelessStudy, 3208), W, "RemoteControl", 3208, kNoArgument, 24,
         kSW},
        {"RemoteControlArm", BindCommand(&D::RemoteControlArm, 3205), W, "RemoteControl", 3205, kNoArgument,
         40, kSW},
    };
    return cases;
}

std::vector<tagCase> AllCases()
{
    std::vector<tagCase> all;
    for (const auto* part : {&ChannelCases(), &DeviceCases(), &StorageAndChannelCases()})
    {
        all.insert(all.end(), part->begin(), part->end());
    }
    return all;
}

bool Has(const tagCase& c, unsigned int flag)
{
    return (c.flags & flag) != 0;
}

// A record buffer larger than the record, every byte the marker.
std::vector<uint8_t> MarkedRecord(const tagCase& c)
{
    return std::vector<uint8_t>(c.size + 64, kMarker);
}

void* RecordOf(const tagCase& c, std::vector<uint8_t>& record)
{
    return c.kind == Kind::Action ? nullptr : record.data();
}

class CConformanceTest : public ::testing::Test
{
protected:
    CRecordingSdk m_sdk;
};
} // namespace

// One request each, to the SDK function, command, channel and size of the table;
// a getter copies the whole answer and nothing past it, a setter sends the record
// whole, and the size word is set exactly where the table says.
TEST_F(CConformanceTest, EachOperationSendsTheRequestOfTheTable)
{
    for (const tagCase& c : AllCases())
    {
        SCOPED_TRACE(c.operation);
        m_sdk.ClearCalls();
        std::vector<uint8_t> record = MarkedRecord(c);
        EXPECT_EQ(c.call(kUser, kChannel, RecordOf(c, record)), Has(c, kTruthValue) ? 1 : 0);
        ASSERT_EQ(m_sdk.Calls().size(), 1u);
        const tagSdkCall& call = m_sdk.Calls().front();
        EXPECT_EQ(call.function, c.function);
        EXPECT_EQ(call.userId, kUser);
        EXPECT_EQ(call.command, c.command);
        EXPECT_EQ(call.channel, c.channel == kPassed ? kChannel : c.channel);
        EXPECT_EQ(call.size, c.size);
        const std::vector<uint8_t> marker(record.begin() + c.size, record.end());
        EXPECT_EQ(marker, std::vector<uint8_t>(marker.size(), kMarker)) << "written past the record";
        if (c.kind == Kind::Get)
        {
            const uint32_t untouched = Has(c, kDirect) ? kMarkerWord : 0;
            // An ability request sends its input (the channel), not the record.
            const uint32_t sent = call.function == "GetDeviceAbility" ? uint32_t(kChannel) : untouched;
            EXPECT_EQ(call.SizeWord(), Has(c, kSizeWord) ? c.size : sent);
            EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + c.size),
                      CRecordingSdk::Pattern(c.size));
            EXPECT_EQ(call.buffer == record.data(), Has(c, kDirect));
        }
        if (c.kind == Kind::Set)
        {
            EXPECT_EQ(call.SizeWord(), Has(c, kSizeWord) ? c.size : kMarkerWord);
            ASSERT_EQ(call.sent.size(), c.size);
            EXPECT_EQ(std::vector<uint8_t>(call.sent.begin() + 4, call.sent.end()),
                      std::vector<uint8_t>(c.size - 4, kMarker));
        }
    }
}

// A negative user id, a negative channel (where it is tested) and a null record are
// refused with -1 before any request; an untested channel goes to the SDK as it is.
TEST_F(CConformanceTest, BadArgumentsAreRefusedWithoutARequest)
{
    for (const tagCase& c : AllCases())
    {
        SCOPED_TRACE(c.operation);
        m_sdk.ClearCalls();
        std::vector<uint8_t> record = MarkedRecord(c);
        EXPECT_EQ(c.call(-1, kChannel, RecordOf(c, record)), -1);
        EXPECT_EQ(c.call(INT32_MIN, kChannel, RecordOf(c, record)), -1);
        if (Has(c, kTakesChannel))
        {
            EXPECT_EQ(c.call(kUser, -1, record.data()), -1);
        }
        if (c.kind != Kind::Action)
        {
            EXPECT_EQ(c.call(kUser, kChannel, nullptr), -1);
        }
        EXPECT_TRUE(m_sdk.Calls().empty());
        EXPECT_EQ(record, MarkedRecord(c));
        if (Has(c, kUntested))
        {
            c.call(kUser, -2, record.data());
            ASSERT_EQ(m_sdk.Calls().size(), 1u);
            EXPECT_EQ(static_cast<uint32_t>(m_sdk.Calls().front().channel), static_cast<uint32_t>(-2));
        }
    }
}

// A failed request gives -1 (the rows marked error number: the SDK's error, 23 for
// "not supported", and -1 when the SDK names no error) and leaves a getter's record
// as it was.
TEST_F(CConformanceTest, FailuresReportTheSdksError)
{
    for (unsigned int error : {23u, 0u})
    {
        m_sdk.FailAll(error);
        for (const tagCase& c : AllCases())
        {
            SCOPED_TRACE(std::string(c.operation) + " failing with " + std::to_string(error));
            std::vector<uint8_t> record = MarkedRecord(c);
            const int expected = Has(c, kTruthValue)                  ? 0
                                 : Has(c, kErrorNumber) && error != 0 ? int(error)
                                                                      : -1;
            EXPECT_EQ(c.call(kUser, kChannel, RecordOf(c, record)), expected);
            if (c.kind == Kind::Get && !Has(c, kDirect))
            {
                EXPECT_EQ(record, MarkedRecord(c));
            }
            if (c.kind == Kind::Set && Has(c, kSizeWord))
            {
                uint32_t word = 0;
                std::memcpy(&word, record.data(), sizeof word);
                EXPECT_EQ(word, c.size) << "the size word stays in the caller's record";
            }
        }
    }
}
} // namespace Dizid::Test
