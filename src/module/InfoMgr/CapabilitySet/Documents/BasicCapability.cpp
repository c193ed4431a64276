#include "module/InfoMgr/CapabilitySet/Documents/BasicCapability.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{

LocalVout::LocalVout(const std::string& xml)
{
    Parse(xml);
}

void LocalVout::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "mainVoutType", mainVoutType);
}

NeedReboot::NeedReboot(const std::string& xml)
{
    Parse(xml);
}

void NeedReboot::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOneAsTrue(reader, "ImportConfigurationFileReboot", ImportConfigurationFileReboot);
    supported |= ReadOneAsTrue(reader, "EsataUseageChange", EsataUseageChange);
    supported |= ReadOneAsTrue(reader, "AlarmInTypeChange", AlarmInTypeChange);
    supported |= ReadOneAsTrue(reader, "AnalogChanEnableChange", AnalogChanEnableChange);
    supported |= ReadOneAsTrue(reader, "RestoreConfig", RestoreConfig);
    supported |= ReadOneAsTrue(reader, "RS232workModeChange", RS232workModeChange);
    supported |= ReadOneAsTrue(reader, "NetPortChange", NetPortChange);
    supported |= ReadOneAsTrue(reader, "RtspPortChange", RtspPortChange);
    supported |= ReadOneAsTrue(reader, "DhcpEnableChange", DhcpEnableChange);
    supported |= ReadOneAsTrue(reader, "HttpPortChange", HttpPortChange);
    supported |= ReadOneAsTrue(reader, "PPPoEChange", PPPoEChange);
    supported |= ReadOneAsTrue(reader, "NetMultiCastIPChange", NetMultiCastIPChange);
    supported |= ReadOneAsTrue(reader, "HardDiskParamChange", HardDiskParamChange);
    supported |= ReadOneAsTrue(reader, "RecordTimeChange", RecordTimeChange);
    supported |= ReadOneAsTrue(reader, "VideoEncodeTypeChange", VideoEncodeTypeChange);
    supported |= ReadOneAsTrue(reader, "AudioEncodeTypeChange", AudioEncodeTypeChange);
    supported |= ReadOneAsTrue(reader, "StandardTypeChange", StandardTypeChange);
    supported |= ReadOneAsTrue(reader, "DehazeEnableChange", DehazeEnableChange);
    supported |= ReadOneAsTrue(reader, "LineCodingEnableChange", LineCodingEnableChange);
    supported |= ReadOneAsTrue(reader, "LocalOutputEnableChange", LocalOutputEnableChange);
    supported |= ReadOneAsTrue(reader, "LocalMainVoutTypeChange", LocalMainVoutTypeChange);
}

HardwareCapability::HardwareCapability(const std::string& xml)
{
    Parse(xml);
}

void HardwareCapability::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "HardwareVersion", HardwareVersion);
    supported |= ReadUnsigned(reader, "AlarmInPortNum", AlarmInPortNum);
    supported |= ReadUnsigned(reader, "AlarmOutPortNum", AlarmOutPortNum);
    supported |= ReadUnsigned(reader, "RS232Num", RS232Num);
    supported |= ReadUnsigned(reader, "RS485Num", RS485Num);
    supported |= ReadUnsigned(reader, "NetworkPortNum", NetworkPortNum);
    supported |= ReadUnsigned(reader, "USBNum", USBNum);
    supported |= ReadUnsigned(reader, "FlashSize", FlashSize);
    supported |= ReadUnsigned(reader, "RamSize", RamSize);
    supported |= ReadInt(reader, "USBVersion", USBVersion);
    supported |= ReadUnsigned(reader, "SDNum", SDNum);
    supported |= ReadUnsigned(reader, "HardDiskNum", HardDiskNum);
    supported |= ReadUnsigned(reader, "SATANum", SATANum);
    supported |= ReadUnsigned(reader, "eSATANum", eSATANum);
    supported |= ReadUnsigned(reader, "miniSASNum", miniSASNum);
    supported |= ReadUnsigned(reader, "VideoInNum", VideoInNum);
    supported |= ReadUnsigned(reader, "AudioInNum", AudioInNum);
    supported |= ReadUnsigned(reader, "VideoOutNum", VideoOutNum);
    supported |= ReadUnsigned(reader, "AudioOutNum", AudioOutNum);
    supported |= ReadUnsigned(reader, "AudioTalkNum", AudioTalkNum);
    supported |= ReadOneAsTrue(reader, "SDSupport", SDSupport);
    supported |= ReadOneAsTrue(reader, "WiFiSupport", WiFiSupport);
    supported |= ReadOneAsTrue(reader, "POESupport", POESupport);
    supported |= ReadOneAsTrue(reader, "IRSupport", IRSupport);
    supported |= ReadOneAsTrue(reader, "VideoOutSupport", VideoOutSupport);
    supported |= ReadOneAsTrue(reader, "ResetSupport", ResetSupport);
    supported |= ReadUnsigned(reader, "AnalogChannelNum", AnalogChannelNum);
    supported |= ReadUnsigned(reader, "IPChannelNum", IPChannelNum);
    supported |= ReadOneAsTrue(reader, "MultiNetworkCard", MultiNetworkCard);
    supported |= ReadUnsigned(reader, "NetworkCardNumber", NetworkCardNumber);
    supported |= ReadOneAsTrue(reader, "BondingSupport", BondingSupport);
    supported |= ReadUnsigned(reader, "VGANumber", VGANumber);
    supported |= ReadUnsigned(reader, "HDMINumber", HDMINumber);
    supported |= ReadUnsigned(reader, "CVBSNumber", CVBSNumber);
    supported |= ReadUnsigned(reader, "AuxoutNumber", AuxoutNumber);
    supported |= ReadInt(reader, "RAIDType", RAIDType);
}

SoftwareCapability::SoftwareCapability(const std::string& xml)
{
    Parse(xml);
}

void SoftwareCapability::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOneAsTrue(reader, "NewHdNo", NewHdNo);
    supported |= ReadUnsigned(reader, "MaxNetworkHDNum", MaxNetworkHDNum);
    supported |= ReadOneAsTrue(reader, "NasSupport", NasSupport);
    supported |= ReadUnsigned(reader, "NasNumber", NasNumber);
    supported |= ReadUnsigned(reader, "ShowStringNumber", ShowStringNumber);
    supported |= ReadOneAsTrue(reader, "MotionDetectAlarmSupport", MotionDetectAlarmSupport);
    supported |= ReadOneAsTrue(reader, "VILostAlarmSupport", VILostAlarmSupport);
    supported |= ReadOneAsTrue(reader, "HideAlarmSupport", HideAlarmSupport);
    supported |= ReadOneAsTrue(reader, "ShelterSupport", ShelterSupport);
    supported |= ReadOneAsTrue(reader, "RtspSupport", RtspSupport);
    supported |= ReadOneAsTrue(reader, "RtpoverRtspSupport", RtpoverRtspSupport);
    supported |= ReadOneAsTrue(reader, "RtspoverHttpSupport", RtspoverHttpSupport);
    supported |= ReadOneAsTrue(reader, "NtpSupport", NtpSupport);
    supported |= ReadOneAsTrue(reader, "EptzSupport", EptzSupport);
    supported |= ReadOneAsTrue(reader, "PtzSupport", PtzSupport);
    supported |= ReadOneAsTrue(reader, "DDNSSupport", DDNSSupport);
    supported |= ReadMarkupIntList(reader, "DDNSHostType", DDNSHostType);
    supported |= ReadOneAsTrue(reader, "SNMPSupport", SNMPSupport);
    supported |= ReadMarkupIntList(reader, "SNMPVersion", SNMPVersion);
    supported |= ReadOneAsTrue(reader, "UPNPSupport", UPNPSupport);
    supported |= ReadOneAsTrue(reader, "iSCSISupport", iSCSISupport);
    supported |= ReadUnsigned(reader, "iSCSINum", iSCSINum);
    supported |= ReadOneAsTrue(reader, "Ipv6Support", Ipv6Support);
    supported |= ReadOneAsTrue(reader, "VCASupport", VCASupport);
    supported |= ReadOneAsTrue(reader, "MultipleStreamSupport", MultipleStreamSupport);
    supported |= ReadOneAsTrue(reader, "SubStreamSupport", SubStreamSupport);
    supported |= ReadOneAsTrue(reader, "EmailSupport", EmailSupport);
    supported |= ReadMarkupIntList(reader, "PDISCVersion", PDISCVersion);
    supported |= ReadUnsigned(reader, "ZeroChanNumber", ZeroChanNumber);
    supported |= ReadOneAsTrue(reader, "BackupSupport", BackupSupport);
    supported |= ReadOneAsTrue(reader, "FindFileByEventSupport", FindFileByEventSupport);
    supported |= ReadOneAsTrue(reader, "SmartSearchSupport", SmartSearchSupport);
    supported |= ReadOneAsTrue(reader, "ATMSupport", ATMSupport);
    supported |= ReadOneAsTrue(reader, "FileLockSupport", FileLockSupport);
    supported |= ReadOneAsTrue(reader, "BitrateLimitSupport", BitrateLimitSupport);
    supported |= ReadUnsigned(reader, "MaxLoginNum", MaxLoginNum);
    supported |= ReadUnsigned(reader, "MaxPreviewNum", MaxPreviewNum);
    supported |= ReadUnsigned(reader, "MaxPlayBackNum", MaxPlayBackNum);
    supported |= ReadUnsigned(reader, "MaxChanLinkNum", MaxChanLinkNum);
    supported |= ReadOneAsTrue(reader, "ShutDownSupport", ShutDownSupport);
    supported |= ReadOneAsTrue(reader, "FrameFreezeSupport", FrameFreezeSupport);
    supported |= ReadOneAsTrue(reader, "HDgroupConfig", HDgroupConfig);
    supported |= ReadOneAsTrue(reader, "RS232Config", RS232Config);
    supported |= ReadOneAsTrue(reader, "PPPoEConfig", PPPoEConfig);
    supported |= ReadOneAsTrue(reader, "RedundancyRecord", RedundancyRecord);
    supported |= ReadOneAsTrue(reader, "VideoOutScaleConfig", VideoOutScaleConfig);
    supported |= ReadOneAsTrue(reader, "GuestUser", GuestUser);
    supported |= ReadOneAsTrue(reader, "UploadFTP", UploadFTP);
    supported |= ReadOneAsTrue(reader, "IPCPlug", IPCPlug);
    supported |= ReadOneAsTrue(reader, "NotSupportDiskQuota", NotSupportDiskQuota);
    supported |= ReadChild(reader, "LocalVout", LocalVout);
    supported |= ReadOneAsTrue(reader, "DrawFrameRecord", DrawFrameRecord);
    supported |= ReadOneAsTrue(reader, "DelInvalidDisk", DelInvalidDisk);
    supported |= ReadChild(reader, "NeedReboot", NeedReboot);
}

BasicCapability::BasicCapability(const std::string& xml)
{
    Parse(xml);
}

void BasicCapability::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "BasicCapability");
    supported |= ReadChild(reader, "HardwareCapability", HardwareCapability);
    supported |= ReadChild(reader, "SoftwareCapability", SoftwareCapability);
}

} // namespace Dizid
