// The basic capability document: the device's hardware counts, its software features and the
// settings whose change makes it reboot.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order (exception noted below),
// each after the one found last, so an element sent out of order is not seen.  Numbers without a
// leading digit read as 0; a yes/no element is true only for 1.  Parse overwrites what it finds
// and never clears supported.  No errors, no threads.

// The "opt" list of "mainVoutType": the local video-output types.
class LocalVout
{
public:
    explicit LocalVout(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // the list is not empty
    OptElement mainVoutType;
};

// Supported as soon as any of its elements is present.
class NeedReboot
{
public:
    explicit NeedReboot(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    bool ImportConfigurationFileReboot = false;
    bool EsataUseageChange = false;
    bool AlarmInTypeChange = false;
    bool AnalogChanEnableChange = false;
    bool RestoreConfig = false;
    bool RS232workModeChange = false;
    bool NetPortChange = false;
    bool RtspPortChange = false;
    bool DhcpEnableChange = false;
    bool HttpPortChange = false;
    bool PPPoEChange = false;
    bool NetMultiCastIPChange = false;
    bool HardDiskParamChange = false;
    bool RecordTimeChange = false;
    bool VideoEncodeTypeChange = false;
    bool AudioEncodeTypeChange = false;
    bool StandardTypeChange = false;
    bool DehazeEnableChange = false;
    bool LineCodingEnableChange = false;
    bool LocalOutputEnableChange = false;
    bool LocalMainVoutTypeChange = false;
};

// Supported as soon as any of its elements is present, whatever its value.
class HardwareCapability
{
public:
    explicit HardwareCapability(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int HardwareVersion = 0;
    unsigned int AlarmInPortNum = 0;
    unsigned int AlarmOutPortNum = 0;
    unsigned int RS232Num = 0;
    unsigned int RS485Num = 0;
    unsigned int NetworkPortNum = 0;
    unsigned int USBNum = 0;
    unsigned int FlashSize = 0;
    unsigned int RamSize = 0;
    int USBVersion = 0;
    unsigned int SDNum = 0;
    unsigned int HardDiskNum = 0;
    unsigned int SATANum = 0;
    unsigned int eSATANum = 0;
    unsigned int miniSASNum = 0;
    unsigned int VideoInNum = 0;
    unsigned int AudioInNum = 0;
    unsigned int VideoOutNum = 0;
    unsigned int AudioOutNum = 0;
    unsigned int AudioTalkNum = 0;
    bool SDSupport = false;
    bool WiFiSupport = false;
    bool POESupport = false;
    bool IRSupport = false;
    bool VideoOutSupport = false;
    bool ResetSupport = false;
    unsigned int AnalogChannelNum = 0;
    unsigned int IPChannelNum = 0;
    bool MultiNetworkCard = false;
    unsigned int NetworkCardNumber = 0;
    bool BondingSupport = false;
    unsigned int VGANumber = 0;
    unsigned int HDMINumber = 0;
    unsigned int CVBSNumber = 0;
    unsigned int AuxoutNumber = 0;
    int RAIDType = 0;
};

// Supported when a scalar element is present, a list comes out non-empty or a child record comes
// out supported.  IPCPlug is declared after LocalVout but sent (and looked for) between UploadFTP
// and NotSupportDiskQuota.
class SoftwareCapability
{
public:
    explicit SoftwareCapability(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    bool NewHdNo = false;
    unsigned int MaxNetworkHDNum = 0;
    bool NasSupport = false;
    unsigned int NasNumber = 0;
    unsigned int ShowStringNumber = 0;
    bool MotionDetectAlarmSupport = false;
    bool VILostAlarmSupport = false;
    bool HideAlarmSupport = false;
    bool ShelterSupport = false;
    bool RtspSupport = false;
    bool RtpoverRtspSupport = false;
    bool RtspoverHttpSupport = false;
    bool NtpSupport = false;
    bool EptzSupport = false;
    bool PtzSupport = false;
    bool DDNSSupport = false;
    std::vector<int> DDNSHostType;
    bool SNMPSupport = false;
    std::vector<int> SNMPVersion;
    bool UPNPSupport = false;
    bool iSCSISupport = false;
    unsigned int iSCSINum = 0;
    bool Ipv6Support = false;
    bool VCASupport = false;
    bool MultipleStreamSupport = false;
    bool SubStreamSupport = false;
    bool EmailSupport = false;
    std::vector<int> PDISCVersion;
    unsigned int ZeroChanNumber = 0;
    bool BackupSupport = false;
    bool FindFileByEventSupport = false;
    bool SmartSearchSupport = false;
    bool ATMSupport = false;
    bool FileLockSupport = false;
    bool BitrateLimitSupport = false;
    unsigned int MaxLoginNum = 0;
    unsigned int MaxPreviewNum = 0;
    unsigned int MaxPlayBackNum = 0;
    unsigned int MaxChanLinkNum = 0;
    bool ShutDownSupport = false;
    bool FrameFreezeSupport = false;
    bool HDgroupConfig = false;
    bool RS232Config = false;
    bool PPPoEConfig = false;
    bool RedundancyRecord = false;
    bool VideoOutScaleConfig = false;
    bool GuestUser = false;
    bool UploadFTP = false;
    bool NotSupportDiskQuota = false;
    Dizid::LocalVout LocalVout;
    bool IPCPlug = false;
    bool DrawFrameRecord = false;
    bool DelInvalidDisk = false;
    Dizid::NeedReboot NeedReboot;
};

// The whole document, root "BasicCapability" (it may be missing).  A holder resets the record by
// assigning BasicCapability("") before parsing a new answer into it.
class BasicCapability
{
public:
    explicit BasicCapability(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // either part is supported
    Dizid::HardwareCapability HardwareCapability;
    Dizid::SoftwareCapability SoftwareCapability;
};

} // namespace Dizid
