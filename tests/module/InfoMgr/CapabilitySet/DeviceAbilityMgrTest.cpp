#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using Dizid::CDeviceAbilityMgr;

namespace
{
const CDeviceAbilityMgr& Abilities()
{
    return *Dizid::CSingleton<CDeviceAbilityMgr>::Instance();
}

// One check with the types it must accept and the types it must refuse; the refused ones sit
// next to the edges of the accepted runs.
struct TypeCase
{
    const char* check;
    bool (CDeviceAbilityMgr::*call)(int) const;
    std::vector<int> accepted;
    std::vector<int> refused;
};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.check;
}

class TypeList : public ::testing::TestWithParam<TypeCase>
{
};

#define DIZID_CHECK(name) #name, &CDeviceAbilityMgr::name
} // namespace

TEST(DeviceAbilityMgr, SetsAnswerMembership)
{
    const CDeviceAbilityMgr& a = Abilities();
    EXPECT_TRUE(a.IsDecoderDevice(130));
    EXPECT_TRUE(a.IsMatrixEncDev(130));
    EXPECT_FALSE(a.IsEncodeDevice(130));
    EXPECT_TRUE(a.IsEncodeDevice(101)); // a matrix encoder
    EXPECT_TRUE(a.IsEncodeDevice(0));
    for (unsigned short refused : {202, 203, 121, 148, 100, 400, 27, 701})
        EXPECT_FALSE(a.IsEncodeDevice(refused)) << refused;
    EXPECT_TRUE(a.IsAlarmDevice(148));
    EXPECT_FALSE(a.IsAlarmDevice(149));
    EXPECT_TRUE(a.IsMatrixDev(161));
    EXPECT_FALSE(a.IsMatrixDev(101));
    EXPECT_FALSE(a.IsSupportLogQuery(27));
    EXPECT_TRUE(a.IsSupportLogQuery(201));
    EXPECT_TRUE(a.IsSupportLogQuery(26));
    EXPECT_FALSE(a.IsSupportLogQuery(27 + 65536)); // sets are looked up by the low 16 bits
}

TEST_P(TypeList, AcceptsExactlyItsTypes)
{
    const TypeCase& c = GetParam();
    for (int type : c.accepted)
        EXPECT_TRUE((Abilities().*c.call)(type)) << c.check << "(" << type << ")";
    for (int type : c.refused)
        EXPECT_FALSE((Abilities().*c.call)(type)) << c.check << "(" << type << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Checks, TypeList,
    ::testing::Values(
        TypeCase{DIZID_CHECK(IsDeviceTypeRV7700),
                 {27, 67, 68, 101, 176, 2007, 2201, 2205},
                 {26, 66, 100, 177, 2006, 2206}},
        TypeCase{
            DIZID_CHECK(IsSupportChannelConfig), {65, 77, 97, 173, 2005, 2301}, {64, 78, 98, 2200, 2300}},
        TypeCase{
            DIZID_CHECK(IsSupportDVRRemoteUserRightToChannel), {68, 118, 2006, 2007}, {67, 119, 2003, 2008}},
        TypeCase{DIZID_CHECK(IsIPDevice), {30, 32, 35, 38, 44}, {29, 33, 37, 39, 45, 120}},
        TypeCase{DIZID_CHECK(IsSupportWIFISettings), {30, 44, 120}, {29, 45, 119}},
        TypeCase{
            DIZID_CHECK(IsSupportFtpSettings), {31, 120, 185, 199, 205, 2007}, {30, 184, 198, 2003, 2005}},
        TypeCase{DIZID_CHECK(IsSupportSecondFtpSettings), {188, 189, 2004}, {187, 190, 2005}},
        TypeCase{DIZID_CHECK(IsSupportSNMPSettings), {120, 186, 2005, 2205}, {185, 2003, 2206}},
        TypeCase{DIZID_CHECK(IsSupportQuotaSettings), {185, 204, 2004}, {184, 205, 2003}},
        TypeCase{DIZID_CHECK(IsNeedRebootAfterFormat), {200, 2301}, {199, 201, 2300}},
        TypeCase{DIZID_CHECK(IsSupportHolidaySettings), {191, 194, 2007}, {192, 205, 2006}},
        TypeCase{
            DIZID_CHECK(IsSupportMulitNetworkSettings), {187, 188, 2001, 2202, 2204}, {186, 189, 2002, 2203}},
        TypeCase{DIZID_CHECK(IsSupportNetworkStatus), {185, 2007, 2205}, {184, 205, 2006}},
        TypeCase{DIZID_CHECK(IsSupportIPV6Settings), {186, 205, 2007}, {185, 2003, 2206}},
        TypeCase{DIZID_CHECK(IsSupportEnableSnapshotCfg), {30, 41, 204, 2205}, {32, 40, 205, 2002}},
        TypeCase{DIZID_CHECK(IsSupportSnapshotCfg), {31, 120, 205, 2204}, {32, 2002, 2205}},
        TypeCase{DIZID_CHECK(IsSupportContinuousCfg), {30, 198, 2002}, {41, 199, 2205}},
        TypeCase{DIZID_CHECK(IsSupportSnapshotSched), {185, 199, 2204}, {30, 2002, 2205}},
        TypeCase{DIZID_CHECK(IsSupportSnapshotLinkage), {41, 120, 2002, 2204}, {42, 2003, 2205}},
        TypeCase{DIZID_CHECK(IsSupportDrawFrame), {188, 189, 2004}, {187, 2005}},
        TypeCase{DIZID_CHECK(IsSupportSnapshotBackup), {30, 41, 2002}, {120, 205, 2205}},
        TypeCase{DIZID_CHECK(IsSupportDownloadTag), {2004, 2018, 2208, 2212}, {2003, 2019, 2207, 2213}},
        TypeCase{DIZID_CHECK(IsSupportVideoEffectModeSettings), {185, 198, 2004}, {199, 2005}},
        TypeCase{DIZID_CHECK(IsPCNVR), {202, 203}, {201, 204}},
        TypeCase{DIZID_CHECK(IsATMDevice), {2, 18, 61, 66, 94, 172}, {3, 65, 68, 95, 173}},
        TypeCase{DIZID_CHECK(IsSupportATMConfig), {87, 119}, {86, 120}},
        TypeCase{DIZID_CHECK(IsNeedRebootAfterImportCfg), {65, 119, 2007, 2205}, {66, 120, 199, 2204}},
        TypeCase{DIZID_CHECK(IsSupportGetAccessCameraInfo), {204, 205}, {203, 206}},
        TypeCase{DIZID_CHECK(IsSupportSetAccessCameraInfo), {205}, {204}},
        TypeCase{DIZID_CHECK(IsSupportSetOSDSize), {204, 205, 2007}, {203, 2006}},
        TypeCase{DIZID_CHECK(IsSupportResourceUsage), {186, 189, 2005, 2007}, {190, 2004, 2006}},
        TypeCase{DIZID_CHECK(IsSupportSynchronous), {194, 2202, 2204}, {2203, 2002}},
        TypeCase{DIZID_CHECK(IsSupportIPCPassword), {199, 2001, 2203}, {193, 2002}},
        TypeCase{DIZID_CHECK(IsSupportIPCNetCfg), {194, 2005, 2205}, {200, 2200}},
        TypeCase{DIZID_CHECK(IsSupportChannelRefresh), {2202, 2205}, {2201}},
        TypeCase{DIZID_CHECK(IsDisabledDirectory), {120, 188, 199, 205, 2004}, {189, 2005}},
        TypeCase{DIZID_CHECK(IsDeviceX86NVR), {199}, {198}},
        TypeCase{DIZID_CHECK(IsSupportSmartConfig), {40, 43}, {41, 42}},
        TypeCase{DIZID_CHECK(IsSupportCustomPro), {188, 198, 2005}, {190, 199}},
        TypeCase{DIZID_CHECK(IsSupportTrackRate), {43}, {40}},
        TypeCase{DIZID_CHECK(IsSupportSnapResolutionTmp), {32, 0}, {30, 31}},
        TypeCase{DIZID_CHECK(IsNeedRebootAfterModifyDDNS), {2301, 66}, {2201, 27}},
        TypeCase{DIZID_CHECK(IsSupportMotion), {0, -1, 2301}, {}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.check); });

TEST(DeviceAbilityMgr, ReadsOneBitOfTheLowByte)
{
    const CDeviceAbilityMgr& a = Abilities();
    EXPECT_TRUE(a.IsSupportRHConfig(0x20));
    EXPECT_FALSE(a.IsSupportRHConfig(0x2000 | 0xDF));
    EXPECT_TRUE(a.IsSupportRemoteBackup(0x02));
    EXPECT_FALSE(a.IsSupportRemoteBackup(0xFD));
    EXPECT_TRUE(a.IsSupportRtpOverRtsp(0x180));
    EXPECT_FALSE(a.IsSupportRtpOverRtsp(0x100));
    EXPECT_TRUE(a.IsSupportSNMPV30(1));
    EXPECT_FALSE(a.IsSupportSNMPV30(0x100));
}

TEST(DeviceAbilityMgr, JudgesSoftwareVersions)
{
    const CDeviceAbilityMgr& a = Abilities();
    auto version = [](unsigned int top, unsigned int second)
    { return static_cast<int>(top << 24 | second << 16); };
    EXPECT_EQ(a.GetVersionNum(0x00FFFFFFu), 2);
    EXPECT_EQ(a.GetVersionNum(0x01000000u), 3);

    EXPECT_FALSE(a.IsSupportIPSAN(version(3, 1), 81));
    EXPECT_TRUE(a.IsSupportIPSAN(version(3, 2), 81));
    EXPECT_FALSE(a.IsSupportIPSAN(version(2, 2), 81));
    EXPECT_TRUE(a.IsSupportIPSAN(version(2, 2), 90));
    EXPECT_FALSE(a.IsSupportIPSAN(version(2, 1), 90));
    EXPECT_TRUE(a.IsSupportIPSAN(0, 199));
    EXPECT_FALSE(a.IsSupportIPSAN(version(9, 9), 89));

    EXPECT_TRUE(a.IsSupportEventCompressionConfig(version(0, 1), 90, 4));
    EXPECT_TRUE(a.IsSupportEventCompressionConfig(version(0, 2), 90, 0));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(version(0, 2), 90, 4));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(version(0, 0), 90, 0));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(version(0, 1), 76, 0));
}

// Each permission check over its index range for the device types it treats apart.
TEST(DeviceAbilityMgr, OffersPermissionsByDeviceType)
{
    const CDeviceAbilityMgr& a = Abilities();
    auto indices = [](const std::function<bool(int)>& check, int last)
    {
        std::string allowed;
        for (int i = 0; i <= last; ++i)
            allowed += check(i) ? '1' : '0';
        return allowed;
    };
    auto remote = [&a](int type) { return [&a, type](int i) { return a.IsSupportRemoteRigth(type, i); }; };
    auto remoteChannel = [&a](int type)
    { return [&a, type](int i) { return a.IsSupportRemoteRightToChannel(type, i); }; };
    auto localChannel = [&a](int type)
    { return [&a, type](int i) { return a.IsSupportLocalRightToChannel(type, i); }; };

    EXPECT_FALSE(a.IsSupportLocalRight(201, 0));
    EXPECT_FALSE(a.IsSupportLocalRight(200, 0));
    EXPECT_TRUE(a.IsSupportLocalRight(203, 5));

    //                         index 01234567890123
    EXPECT_EQ(indices(remote(200), 13), "10111111101111");
    EXPECT_EQ(indices(remote(202), 13), "00111100100111");
    EXPECT_EQ(indices(remote(201), 13), "10111000100101");
    EXPECT_EQ(indices(remote(27), 13), "00010010101101");
    EXPECT_EQ(indices(remote(31), 13), "11111111111111");

    EXPECT_EQ(indices(remoteChannel(201), 8), "000000000");
    EXPECT_EQ(indices(remoteChannel(200), 8), "101000010");
    EXPECT_EQ(indices(remoteChannel(202), 8), "001000000");
    EXPECT_EQ(indices(remoteChannel(199), 8), "111000010");
    EXPECT_EQ(indices(remoteChannel(31), 8), "001000010");

    EXPECT_EQ(indices(localChannel(27), 9), "0000000000");
    EXPECT_EQ(indices(localChannel(202), 9), "0000000000");
    EXPECT_EQ(indices(localChannel(199), 9), "1110000010");
    EXPECT_EQ(indices(localChannel(31), 9), "0010000000");

    EXPECT_FALSE(a.IsSupportMainLogType(201, 1));
    EXPECT_TRUE(a.IsSupportMainLogType(201, 3));
    EXPECT_FALSE(a.IsSupportMainLogType(200, 4));
    EXPECT_FALSE(a.IsSupportMainLogType(202, 1));
    EXPECT_TRUE(a.IsSupportMainLogType(202, 4));
    EXPECT_TRUE(a.IsSupportMainLogType(205, 4));
}
