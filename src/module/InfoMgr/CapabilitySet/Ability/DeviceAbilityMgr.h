// What the client offers for each kind of device, decided from the device-type code alone (and
// for a few checks the software version, a capability byte or a permission index).
#pragma once

#include <set>

namespace Dizid
{

// The fixed knowledge of device types: four sets of codes filled once by the constructor, and
// checks that are tables of codes, bits and version thresholds.  Nothing is asked of the device;
// its capability documents complement these answers.
//
// Obtain it with CSingleton<CDeviceAbilityMgr>::Instance(); nothing else constructs it.
// Threads: every check is a pure function of its arguments and the constant sets, so any thread
// may call any check without a lock once the instance exists.  No errors.
//
// A device type is the SDK's 16-bit device-type code.  Checks that take it as int look it up in
// the sets by its low 16 bits and compare it whole with their own lists.
class CDeviceAbilityMgr
{
public:
    CDeviceAbilityMgr();
    ~CDeviceAbilityMgr();

    CDeviceAbilityMgr(const CDeviceAbilityMgr&) = delete;
    CDeviceAbilityMgr& operator=(const CDeviceAbilityMgr&) = delete;

    // Membership of the constructor's sets.
    bool IsDecoderDevice(unsigned short type) const;
    bool IsAlarmDevice(unsigned short type) const;
    bool IsMatrixDev(unsigned short type) const;
    bool IsMatrixEncDev(unsigned short type) const;
    // Neither decoder, alarm device nor matrix, and not a PC NVR (202, 203).  Matrix encoders
    // count as encoding devices unless also listed as decoders.
    bool IsEncodeDevice(unsigned short type) const;
    // Any non-decoder, and 201.
    bool IsSupportLogQuery(int type) const;

    // True exactly for the types of each check's own list.
    bool IsDeviceTypeRV7700(int type) const;
    bool IsSupportChannelConfig(int type) const;
    bool IsSupportDVRRemoteUserRightToChannel(int type) const;
    bool IsIPDevice(int type) const;
    bool IsSupportWIFISettings(int type) const;
    bool IsSupportFtpSettings(int type) const;
    bool IsSupportSecondFtpSettings(int type) const;
    bool IsSupportSNMPSettings(int type) const;
    bool IsSupportQuotaSettings(int type) const;
    bool IsNeedRebootAfterFormat(int type) const;
    bool IsSupportHolidaySettings(int type) const;
    bool IsSupportMulitNetworkSettings(int type) const;
    bool IsSupportNetworkStatus(int type) const;
    bool IsSupportIPV6Settings(int type) const;
    bool IsSupportEnableSnapshotCfg(int type) const;
    bool IsSupportSnapshotCfg(int type) const;
    bool IsSupportContinuousCfg(int type) const;
    bool IsSupportSnapshotSched(int type) const;
    bool IsSupportSnapshotLinkage(int type) const;
    bool IsSupportDrawFrame(int type) const;
    bool IsSupportSnapshotBackup(int type) const;
    bool IsSupportDownloadTag(int type) const;
    bool IsSupportVideoEffectModeSettings(int type) const;
    bool IsPCNVR(int type) const;
    bool IsATMDevice(int type) const;
    bool IsSupportATMConfig(int type) const;
    bool IsNeedRebootAfterImportCfg(int type) const;
    bool IsSupportGetAccessCameraInfo(int type) const;
    bool IsSupportSetAccessCameraInfo(int type) const;
    bool IsSupportSetOSDSize(int type) const;
    bool IsSupportResourceUsage(int type) const;
    bool IsSupportSynchronous(int type) const;
    bool IsSupportIPCPassword(int type) const;
    bool IsSupportIPCNetCfg(int type) const;
    bool IsSupportChannelRefresh(int type) const;
    bool IsDisabledDirectory(int type) const;
    bool IsDeviceX86NVR(int type) const;
    bool IsSupportSmartConfig(int type) const;
    bool IsSupportCustomPro(int type) const;
    bool IsSupportTrackRate(int type) const;

    // True for every type but a list.
    bool IsSupportSnapResolutionTmp(int type) const;
    bool IsNeedRebootAfterModifyDDNS(int type) const; // the opposite of IsDeviceTypeRV7700

    // Offered by every device type.
    bool IsSupportMotion(int type) const;
    bool IsSupportCover(int type) const;
    bool IsSupportSchedule(int type) const;
    bool IsSupportMASK(int type) const;
    bool IsSupportPPPOE(int type) const;
    bool IsSupportAlarmSubLogType(int type, int subType) const;

    // One bit of a capability byte (only the low byte of the argument is read).
    bool IsSupportRHConfig(int capability) const;     // 0x20
    bool IsSupportRemoteBackup(int capability) const; // 0x02
    bool IsSupportRtpOverRtsp(int capability) const;  // 0x80
    bool IsSupportSNMPV30(int capability) const;      // 0x01

    // The software version word: top byte (bits 24-31), second byte (16-23), low 16 bits.
    // 3 parts when the top byte is non-zero, else 2.
    int GetVersionNum(unsigned int version) const;
    bool IsSupportIPSAN(int version, int type) const;
    bool IsSupportEventCompressionConfig(int version, int type, int capability) const;

    // Permissions of a device user account: local indices 0-9, remote indices 0-13.
    bool IsSupportLocalRight(int type, int localIndex) const;
    bool IsSupportRemoteRigth(int type, int remoteIndex) const;
    bool IsSupportLocalRightToChannel(int type, int localIndex) const;
    bool IsSupportRemoteRightToChannel(int type, int remoteIndex) const;
    // Main log types: 1 alarm, 2 exception, 3 operation, 4 information.
    bool IsSupportMainLogType(int type, int mainType) const;

private:
    bool IsDecoderType(int type) const;

    std::set<unsigned short> m_decoderTypes;
    std::set<unsigned short> m_alarmDeviceTypes;
    std::set<unsigned short> m_matrixTypes;
    std::set<unsigned short> m_matrixEncoderTypes;
};

} // namespace Dizid
