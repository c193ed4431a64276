#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"

#include <initializer_list>
#include <iterator>

namespace Dizid
{
namespace
{
// An inclusive run of device-type codes.
struct TypeRun
{
    constexpr TypeRun(int only) : first(only), last(only) {}
    constexpr TypeRun(int from, int to) : first(from), last(to) {}
    int first;
    int last;
};

using TypeList = std::initializer_list<TypeRun>;

bool IsListed(int type, TypeList runs)
{
    for (const TypeRun& run : runs)
    {
        if (type >= run.first && type <= run.last)
            return true;
    }
    return false;
}

// Bit index of mask, for indices first..last; outside them the answer is outside.
bool MaskAllows(unsigned int mask, int index, int first, int last, bool outside)
{
    if (index < first || index > last)
        return outside;
    return (mask >> index) & 1u;
}

bool LowByteBit(int capability, unsigned int bit)
{
    return (static_cast<unsigned int>(capability) & 0xFFu & bit) != 0;
}

unsigned int TopByte(int version)
{
    return static_cast<unsigned int>(version) >> 24;
}

unsigned int SecondByte(int version)
{
    return (static_cast<unsigned int>(version) >> 16) & 0xFFu;
}

unsigned short LowWord(int type)
{
    return static_cast<unsigned short>(type);
}

// The recorder families whose event compression and newer IP-SAN support depend on the version.
const TypeList kVersionedRecorders = {65, 68, {90, 92}, {95, 98}, {173, 174}, {181, 182}};

const TypeList kRV7700 = {27,         65,           {67, 68},     {71, 77},   {81, 88},
                          {90, 92},   {95, 98},     101,          {105, 109}, {112, 113},
                          {116, 120}, {171, 176},   {181, 182},   {185, 191}, {194, 199},
                          {204, 205}, {2001, 2002}, {2004, 2005}, 2007,       {2201, 2205}};

const TypeList kDVRRemoteUserRightToChannel = {65,           68,           {76, 77},    {90, 92},   {95, 98},
                                               {112, 113},   {116, 118},   {185, 191},  {194, 199}, 204,
                                               {2001, 2002}, {2004, 2007}, {2201, 2205}};

const TypeList kIPDevices = {{30, 32}, {35, 36}, 38, {40, 44}};

// The sets of the instance.  130 is both a decoder and a matrix encoder.
const unsigned short kDecoderTypes[] = {27,  28,  29,  102, 130, 131, 132, 133, 201, 309,
                                        310, 311, 312, 313, 323, 403, 404, 405, 701};
const unsigned short kAlarmDeviceTypes[] = {121, 142, 143, 144, 145, 146, 147, 148};
const unsigned short kMatrixTypes[] = {100, 103, 122, 123, 124, 126, 127, 128,
                                       129, 135, 141, 161, 301, 302, 400};
const unsigned short kMatrixEncoderTypes[] = {101, 104, 125, 130, 134, 303, 304, 305, 306, 307, 308, 314,
                                              315, 316, 317, 318, 319, 320, 321, 322, 401, 402, 407};
} // namespace

CDeviceAbilityMgr::CDeviceAbilityMgr()
    : m_decoderTypes(std::begin(kDecoderTypes), std::end(kDecoderTypes)),
      m_alarmDeviceTypes(std::begin(kAlarmDeviceTypes), std::end(kAlarmDeviceTypes)),
      m_matrixTypes(std::begin(kMatrixTypes), std::end(kMatrixTypes)),
      m_matrixEncoderTypes(std::begin(kMatrixEncoderTypes), std::end(kMatrixEncoderTypes))
{
}

CDeviceAbilityMgr::~CDeviceAbilityMgr() = default;

bool CDeviceAbilityMgr::IsDecoderType(int type) const
{
    return m_decoderTypes.count(LowWord(type)) != 0;
}

bool CDeviceAbilityMgr::IsDecoderDevice(unsigned short type) const
{
    return m_decoderTypes.count(type) != 0;
}

bool CDeviceAbilityMgr::IsAlarmDevice(unsigned short type) const
{
    return m_alarmDeviceTypes.count(type) != 0;
}

bool CDeviceAbilityMgr::IsMatrixDev(unsigned short type) const
{
    return m_matrixTypes.count(type) != 0;
}

bool CDeviceAbilityMgr::IsMatrixEncDev(unsigned short type) const
{
    return m_matrixEncoderTypes.count(type) != 0;
}

bool CDeviceAbilityMgr::IsEncodeDevice(unsigned short type) const
{
    return !IsDecoderDevice(type) && !IsAlarmDevice(type) && !IsMatrixDev(type) && type != 202 && type != 203;
}

bool CDeviceAbilityMgr::IsSupportLogQuery(int type) const
{
    return !IsDecoderType(type) || type == 201;
}

bool CDeviceAbilityMgr::IsDeviceTypeRV7700(int type) const
{
    return IsListed(type, kRV7700);
}

bool CDeviceAbilityMgr::IsSupportChannelConfig(int type) const
{
    return IsListed(type, {65, {76, 77}, 90, {95, 97}, 173, 181, {194, 199}, 2005, {2201, 2205}, 2301});
}

bool CDeviceAbilityMgr::IsSupportDVRRemoteUserRightToChannel(int type) const
{
    return IsListed(type, kDVRRemoteUserRightToChannel);
}

bool CDeviceAbilityMgr::IsIPDevice(int type) const
{
    return IsListed(type, kIPDevices);
}

bool CDeviceAbilityMgr::IsSupportWIFISettings(int type) const
{
    return IsListed(type, kIPDevices) || type == 120;
}

bool CDeviceAbilityMgr::IsSupportFtpSettings(int type) const
{
    return IsListed(type, {31, 120, {185, 191}, 199, {204, 205}, {2001, 2002}, 2004, 2007});
}

bool CDeviceAbilityMgr::IsSupportSecondFtpSettings(int type) const
{
    return IsListed(type, {{188, 189}, 2004});
}

bool CDeviceAbilityMgr::IsSupportSNMPSettings(int type) const
{
    return IsListed(type,
                    {120, {186, 191}, {194, 199}, {204, 205}, {2001, 2002}, {2004, 2005}, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportQuotaSettings(int type) const
{
    return IsListed(type, {{185, 191}, {194, 199}, 204, {2001, 2002}, {2004, 2005}, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsNeedRebootAfterFormat(int type) const
{
    return type == 200 || type == 2301;
}

bool CDeviceAbilityMgr::IsSupportHolidaySettings(int type) const
{
    return IsListed(type, {{185, 191}, {194, 199}, 204, {2001, 2002}, {2004, 2005}, 2007, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportMulitNetworkSettings(int type) const
{
    return IsListed(type, {{187, 188}, {194, 199}, 204, 2001, {2004, 2005}, 2202, 2204});
}

bool CDeviceAbilityMgr::IsSupportNetworkStatus(int type) const
{
    return IsListed(type, {{185, 191}, {194, 199}, 204, {2001, 2002}, {2004, 2005}, 2007, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportIPV6Settings(int type) const
{
    return IsListed(type,
                    {{186, 191}, {194, 199}, {204, 205}, {2001, 2002}, {2004, 2005}, 2007, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportEnableSnapshotCfg(int type) const
{
    return IsListed(type, {{30, 31}, 41, {185, 191}, {194, 199}, 204, 2001, {2004, 2005}, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportSnapshotCfg(int type) const
{
    return IsListed(
        type, {{30, 31}, 41, 120, {185, 191}, {194, 199}, {204, 205}, 2001, {2004, 2005}, {2201, 2204}});
}

bool CDeviceAbilityMgr::IsSupportContinuousCfg(int type) const
{
    return IsListed(type, {{30, 31}, {185, 191}, {194, 198}, 204, {2001, 2002}, {2004, 2005}, {2201, 2204}});
}

bool CDeviceAbilityMgr::IsSupportSnapshotSched(int type) const
{
    return IsListed(type, {{185, 191}, {194, 199}, 204, 2001, {2004, 2005}, {2201, 2204}});
}

bool CDeviceAbilityMgr::IsSupportSnapshotLinkage(int type) const
{
    return IsListed(
        type,
        {{30, 31}, 41, 120, {185, 191}, {194, 199}, {204, 205}, {2001, 2002}, {2004, 2005}, {2201, 2204}});
}

bool CDeviceAbilityMgr::IsSupportDrawFrame(int type) const
{
    return IsListed(type, {{188, 189}, 2004});
}

bool CDeviceAbilityMgr::IsSupportSnapshotBackup(int type) const
{
    return IsListed(type,
                    {{30, 31}, 41, {185, 191}, {194, 199}, 204, {2001, 2002}, {2004, 2005}, {2201, 2204}});
}

bool CDeviceAbilityMgr::IsSupportDownloadTag(int type) const
{
    return IsListed(type,
                    {{185, 191}, {194, 199}, 204, {2001, 2002}, {2004, 2018}, {2201, 2205}, {2208, 2212}});
}

bool CDeviceAbilityMgr::IsSupportVideoEffectModeSettings(int type) const
{
    return IsListed(type, {{185, 191}, {194, 198}, {2001, 2002}, 2004});
}

bool CDeviceAbilityMgr::IsPCNVR(int type) const
{
    return type == 202 || type == 203;
}

bool CDeviceAbilityMgr::IsATMDevice(int type) const
{
    return IsListed(type, {2, 18, 61, {66, 67}, {87, 88}, {93, 94}, {118, 119}, {171, 172}});
}

bool CDeviceAbilityMgr::IsSupportATMConfig(int type) const
{
    return IsListed(type, {{87, 88}, {118, 119}});
}

bool CDeviceAbilityMgr::IsNeedRebootAfterImportCfg(int type) const
{
    return IsListed(type, {65,
                           68,
                           {76, 77},
                           {90, 92},
                           {95, 98},
                           {112, 113},
                           {116, 119},
                           {186, 191},
                           {194, 198},
                           2007,
                           {2202, 2203},
                           2205});
}

bool CDeviceAbilityMgr::IsSupportGetAccessCameraInfo(int type) const
{
    return type == 204 || type == 205;
}

bool CDeviceAbilityMgr::IsSupportSetAccessCameraInfo(int type) const
{
    return type == 205;
}

bool CDeviceAbilityMgr::IsSupportSetOSDSize(int type) const
{
    return IsListed(type, {{204, 205}, 2007});
}

bool CDeviceAbilityMgr::IsSupportResourceUsage(int type) const
{
    return IsListed(type, {{186, 189}, {194, 199}, 204, {2001, 2002}, 2005, 2007, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportSynchronous(int type) const
{
    return IsListed(type, {{194, 199}, 2001, 2005, {2201, 2202}, {2204, 2205}});
}

bool CDeviceAbilityMgr::IsSupportIPCPassword(int type) const
{
    return IsListed(type, {{194, 199}, 2001, 2005, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportIPCNetCfg(int type) const
{
    return IsListed(type, {{194, 199}, 2001, 2005, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportChannelRefresh(int type) const
{
    return IsListed(type, {{194, 199}, 2001, 2005, {2202, 2205}});
}

bool CDeviceAbilityMgr::IsDisabledDirectory(int type) const
{
    return IsListed(type, {120, 188, 199, 205, 2004});
}

bool CDeviceAbilityMgr::IsDeviceX86NVR(int type) const
{
    return type == 199;
}

bool CDeviceAbilityMgr::IsSupportSmartConfig(int type) const
{
    return type == 40 || type == 43;
}

bool CDeviceAbilityMgr::IsSupportCustomPro(int type) const
{
    return IsListed(type, {{188, 189}, {194, 198}, 2005, {2201, 2205}});
}

bool CDeviceAbilityMgr::IsSupportTrackRate(int type) const
{
    return type == 43;
}

bool CDeviceAbilityMgr::IsSupportSnapResolutionTmp(int type) const
{
    return type != 30 && type != 31;
}

bool CDeviceAbilityMgr::IsNeedRebootAfterModifyDDNS(int type) const
{
    return !IsDeviceTypeRV7700(type);
}

bool CDeviceAbilityMgr::IsSupportMotion(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportCover(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportSchedule(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportMASK(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportPPPOE(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportAlarmSubLogType(int, int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportRHConfig(int capability) const
{
    return LowByteBit(capability, 0x20);
}

bool CDeviceAbilityMgr::IsSupportRemoteBackup(int capability) const
{
    return LowByteBit(capability, 0x02);
}

bool CDeviceAbilityMgr::IsSupportRtpOverRtsp(int capability) const
{
    return LowByteBit(capability, 0x80);
}

bool CDeviceAbilityMgr::IsSupportSNMPV30(int capability) const
{
    return LowByteBit(capability, 0x01);
}

int CDeviceAbilityMgr::GetVersionNum(unsigned int version) const
{
    return (version >> 24) != 0 ? 3 : 2;
}

bool CDeviceAbilityMgr::IsSupportIPSAN(int version, int type) const
{
    if (IsListed(type, {{76, 77},
                        {112, 113},
                        {116, 120},
                        {185, 191},
                        {194, 199},
                        {204, 205},
                        {2001, 2002},
                        {2004, 2005},
                        2007,
                        {2201, 2205}}))
        return true;
    if (SecondByte(version) < 2)
        return false;
    return IsListed(type, kVersionedRecorders) ||
           (TopByte(version) >= 3 && IsListed(type, {{71, 75}, {81, 88}}));
}

bool CDeviceAbilityMgr::IsSupportEventCompressionConfig(int version, int type, int capability) const
{
    if (!IsListed(type, kVersionedRecorders))
        return false;
    const unsigned int second = SecondByte(version);
    if (second == 0)
        return false;
    if (second == 1)
        return true;
    return (static_cast<unsigned int>(capability) & 0x04u) == 0;
}

bool CDeviceAbilityMgr::IsSupportLocalRight(int type, int) const
{
    return !IsDecoderType(type) && type != 200 && type != 202;
}

bool CDeviceAbilityMgr::IsSupportRemoteRigth(int type, int remoteIndex) const
{
    if (type == 200)
        return remoteIndex != 1 && remoteIndex != 9;
    if (type == 202)
        return MaskAllows(0x13C, remoteIndex, 0, 10, true);
    if (type == 201)
        return MaskAllows(0x91D, remoteIndex, 0, 12, true); // all but 1, 5, 6, 7, 9, 10, 12
    if (IsDecoderType(type))
        return MaskAllows(0xD48, remoteIndex, 0, 12, true);
    return true;
}

bool CDeviceAbilityMgr::IsSupportLocalRightToChannel(int type, int localIndex) const
{
    if (IsDecoderType(type) || type == 200 || type == 202)
        return false;
    if (IsSupportDVRRemoteUserRightToChannel(type))
        return MaskAllows(0x107, localIndex, 0, 8, false);
    return localIndex == 2;
}

bool CDeviceAbilityMgr::IsSupportRemoteRightToChannel(int type, int remoteIndex) const
{
    if (IsDecoderType(type))
        return false;
    if (type == 200)
        return MaskAllows(0x85, remoteIndex, 0, 7, false);
    if (type == 202)
        return remoteIndex == 2;
    if (IsSupportDVRRemoteUserRightToChannel(type))
        return MaskAllows(0x87, remoteIndex, 0, 7, false);
    return remoteIndex == 2 || remoteIndex == 7;
}

bool CDeviceAbilityMgr::IsSupportMainLogType(int type, int mainType) const
{
    switch (type)
    {
    case 200:
        return mainType >= 1 && mainType <= 3;
    case 201:
        return mainType == 2 || mainType == 3;
    case 202:
        return mainType >= 2 && mainType <= 4;
    default:
        return true;
    }
}

} // namespace Dizid
