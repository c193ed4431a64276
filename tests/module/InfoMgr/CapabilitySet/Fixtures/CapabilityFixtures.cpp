#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"

#include <map>

namespace DizidTest
{
namespace
{
// How a leaf is written; its values follow from its position k among its siblings.
enum class Leaf
{
    Range,    // <Range>k,k+1</Range>
    MinMax,   // <Min>k</Min><Max>k+10</Max>
    Opt,      // opt="ak,bk"
    Bounds,   // min="k" max="k+10"
    Number,   // k
    One,      // 1
    Text,     // textk
    TextList, // 1,,3,
    TrueWord  // true
};

struct LeafShape
{
    const char* name;
    Leaf kind;
};

CXmlNode MakeLeaf(const LeafShape& leaf, unsigned int k)
{
    const std::string n = std::to_string(k);
    switch (leaf.kind)
    {
    case Leaf::Range:
        return RangeNode(leaf.name, n + "," + std::to_string(k + 1));
    case Leaf::MinMax:
        return MinMaxNode(leaf.name, k, k + 10);
    case Leaf::Opt:
        return OptNode(leaf.name, "a" + n + ",b" + n);
    case Leaf::Bounds:
        return BoundsNode(leaf.name, k, k + 10);
    case Leaf::Number:
        return CXmlNode(leaf.name, n);
    case Leaf::One:
        return CXmlNode(leaf.name, "1");
    case Leaf::Text:
        return CXmlNode(leaf.name, "text" + n);
    case Leaf::TextList:
        return CXmlNode(leaf.name, "1,,3,");
    case Leaf::TrueWord:
        return CXmlNode(leaf.name, "true");
    }
    return CXmlNode(leaf.name);
}

CXmlNode Record(const std::string& name, const std::vector<LeafShape>& leaves)
{
    CXmlNode node(name);
    unsigned int k = 1;
    for (const LeafShape& leaf : leaves)
        node.Add(MakeLeaf(leaf, k++));
    return node;
}

const std::map<std::string, std::vector<LeafShape>>& ImageRecordLeaves()
{
    using L = Leaf;
    static const std::map<std::string, std::vector<LeafShape>> leaves = {
        {"WhiteBalance",
         {{"WhiteBalanceMode", L::Range},
          {"WhiteBalanceModeRGain", L::MinMax},
          {"WhiteBalanceModeBGain", L::MinMax}}},
        {"Exposure",
         {{"ExposureMode", L::Range},
          {"ExposureSet", L::Range},
          {"exposureUSERSET", L::MinMax},
          {"ExposureTarget", L::MinMax}}},
        {"GammaCorrection", {{"GammaCorrectionEnabled", L::Range}, {"GammaCorrectionLevel", L::MinMax}}},
        {"WDR",
         {{"WDREnabled", L::Range},
          {"WDRLevel1", L::MinMax},
          {"WDRLevel2", L::MinMax},
          {"WDRContrastLevel", L::MinMax}}},
        {"Backlight", {{"BacklightMode", L::Range}, {"BacklightLevel", L::Range}}},
        {"LowLightLimit", {{"LowLightLimitEnabled", L::Range}, {"LowLightLimitLevel", L::Range}}},
        {"ImageStabilize", {{"ImageStabilizeLevel", L::Range}}},
        {"DigitalNoiseReduction",
         {{"DigitalNoiseReductionEnable", L::Range},
          {"DigitalNoiseReductionLevel", L::MinMax},
          {"DigitalNoiseSpectralLevel", L::MinMax},
          {"DigitalNoiseTemporalLevel", L::MinMax}}},
        {"Dehaze", {{"DehazeEnable", L::TextList}}},
        {"AutoFocusMode",
         {{"FocusModeSet", L::Range},
          {"AFModeChoose", L::Range},
          {"MinFocusDistance", L::Range},
          {"ZoomSpeedLevel", L::Range},
          {"FocusSpeedLevel", L::Range}}},
        {"AutoExposureMode",
         {{"ExposureSet", L::Range},
          {"IrisSet", L::Range},
          {"ShutterSet", L::Range},
          {"GainSet", L::Range},
          {"GainLimit", L::MinMax},
          {"ExposureComp", L::MinMax}}},
        {"ZoomPara", {{"ZoomDisplay", L::Range}, {"ZoomLimit", L::MinMax}, {"DigitalZoom", L::Range}}},
        {"SnapExposure", {{"SnapMode", L::Range}, {"SnapGain1", L::MinMax}, {"SnapGain2", L::MinMax}}},
        {"DynamicContrast", {{"DynamicContrastLevel", L::MinMax}}},
        {"SwitchSchedule",
         {{"SwitchScheduleEnabled", L::Range},
          {"DayToNightFilterLevel", L::Range},
          {"NightToDayFilterLevel", L::Range},
          {"DayNightFilterTime", L::MinMax},
          {"NightDayFilterTime", L::Range}}},
    };
    return leaves;
}
} // namespace

CXmlNode CameraImageRecordFixture(const std::string& record)
{
    if (record == "DayNightFilter")
        return CXmlNode(
            record, {RangeNode("DayNightFilterType", "0,1,2"), CameraImageRecordFixture("SwitchSchedule")});
    return Record(record, ImageRecordLeaves().at(record));
}

const std::vector<std::string>& CameraImageRecordNames()
{
    static const std::vector<std::string> names = {"WhiteBalance",  "Exposure",       "GammaCorrection",
                                                   "WDR",           "DayNightFilter", "Backlight",
                                                   "LowLightLimit", "ImageStabilize", "DigitalNoiseReduction",
                                                   "Dehaze",        "AutoFocusMode",  "AutoExposureMode",
                                                   "ZoomPara",      "SnapExposure",   "DynamicContrast",
                                                   "SwitchSchedule"};
    return names;
}

CXmlNode CameraParaChannelEntryFixture(unsigned int channel)
{
    auto flag = [](const char* name) { return CXmlNode(name, {CXmlNode("Range", "1")}); };
    auto image = [](const char* name) { return CameraImageRecordFixture(name); };
    return CXmlNode("ChannelEntry", {CXmlNode("ChannelNumber", std::to_string(channel)),
                                     RangeNode("PowerLineFrequencyMode", "0,1", "1"),
                                     image("WhiteBalance"),
                                     image("Exposure"),
                                     RangeNode("IrisMode", "0,1"),
                                     MinMaxNode("AutoApertureLevel", 0, 100),
                                     RangeNode("FocusMode", "0,1,2"),
                                     MinMaxNode("GainLevel", 0, 100),
                                     MinMaxNode("BrightnessLevel", 0, 100, "50"),
                                     MinMaxNode("ContrastLevel", 0, 100),
                                     MinMaxNode("SharpnessLevel", 0, 100),
                                     MinMaxNode("HorizonAperture", 0, 100),
                                     MinMaxNode("VerticalAperture", 0, 100),
                                     MinMaxNode("ChromaSuppress", 0, 100),
                                     MinMaxNode("SaturationLevel", 0, 100),
                                     MinMaxNode("HueLevel", 0, 100),
                                     image("GammaCorrection"),
                                     image("WDR"),
                                     image("DayNightFilter"),
                                     image("Backlight"),
                                     image("LowLightLimit"),
                                     image("ImageStabilize"),
                                     RangeNode("CameraIRCorrection", "0,1"),
                                     flag("HighSensitivitySupport"),
                                     flag("InitializeLensSupport"),
                                     flag("CameraResetSupport"),
                                     flag("CameraRestoreSupport"),
                                     RangeNode("Mirror", "0,1,2,3"),
                                     RangeNode("EPTZ", "0,1"),
                                     RangeNode("LOCALOUTPUT", "0,1"),
                                     image("DigitalNoiseReduction"),
                                     RangeNode("SceneMode", "0,1"),
                                     RangeNode("ColorRange", "0,1"),
                                     RangeNode("DigitalZoom", "1,2,4"),
                                     RangeNode("DeadPixelDetect", "0,1"),
                                     RangeNode("LINEENCODE", "0,1"),
                                     CXmlNode("OnepushFocus", "1"),
                                     image("Dehaze"),
                                     RangeNode("DimmerMode", "0,1"),
                                     RangeNode("PaletteMode", "0,1"),
                                     RangeNode("EnhancedMode", "0,1"),
                                     RangeNode("FilterSwitch", "0,1"),
                                     MinMaxNode("FocusSpeed", 1, 7),
                                     MinMaxNode("AutoCompensationInterval", 1, 120),
                                     image("AutoFocusMode"),
                                     image("AutoExposureMode"),
                                     image("ZoomPara"),
                                     image("SnapExposure"),
                                     image("DynamicContrast")});
}

CXmlNode CameraParaFixture(const std::vector<unsigned int>& channels)
{
    CXmlNode list("ChannelList");
    for (unsigned int channel : channels)
        list.Add(CameraParaChannelEntryFixture(channel));
    return CXmlNode("CAMERAPARA", {list});
}

CXmlNode BasicCapabilityFixture()
{
    using L = Leaf;
    CXmlNode hardware = Record(
        "HardwareCapability",
        {{"HardwareVersion", L::Number}, {"AlarmInPortNum", L::Number}, {"AlarmOutPortNum", L::Number},
         {"RS232Num", L::Number},        {"RS485Num", L::Number},       {"NetworkPortNum", L::Number},
         {"USBNum", L::Number},          {"FlashSize", L::Number},      {"RamSize", L::Number},
         {"USBVersion", L::Number},      {"SDNum", L::Number},          {"HardDiskNum", L::Number},
         {"SATANum", L::Number},         {"eSATANum", L::Number},       {"miniSASNum", L::Number},
         {"VideoInNum", L::Number},      {"AudioInNum", L::Number},     {"VideoOutNum", L::Number},
         {"AudioOutNum", L::Number},     {"AudioTalkNum", L::Number},   {"SDSupport", L::One},
         {"WiFiSupport", L::One},        {"POESupport", L::One},        {"IRSupport", L::One},
         {"VideoOutSupport", L::One},    {"ResetSupport", L::One},      {"AnalogChannelNum", L::Number},
         {"IPChannelNum", L::Number},    {"MultiNetworkCard", L::One},  {"NetworkCardNumber", L::Number},
         {"BondingSupport", L::One},     {"VGANumber", L::Number},      {"HDMINumber", L::Number},
         {"CVBSNumber", L::Number},      {"AuxoutNumber", L::Number},   {"RAIDType", L::Number}});
    CXmlNode needReboot = Record("NeedReboot", {{"ImportConfigurationFileReboot", L::One},
                                                {"EsataUseageChange", L::One},
                                                {"AlarmInTypeChange", L::One},
                                                {"AnalogChanEnableChange", L::One},
                                                {"RestoreConfig", L::One},
                                                {"RS232workModeChange", L::One},
                                                {"NetPortChange", L::One},
                                                {"RtspPortChange", L::One},
                                                {"DhcpEnableChange", L::One},
                                                {"HttpPortChange", L::One},
                                                {"PPPoEChange", L::One},
                                                {"NetMultiCastIPChange", L::One},
                                                {"HardDiskParamChange", L::One},
                                                {"RecordTimeChange", L::One},
                                                {"VideoEncodeTypeChange", L::One},
                                                {"AudioEncodeTypeChange", L::One},
                                                {"StandardTypeChange", L::One},
                                                {"DehazeEnableChange", L::One},
                                                {"LineCodingEnableChange", L::One},
                                                {"LocalOutputEnableChange", L::One},
                                                {"LocalMainVoutTypeChange", L::One}});
    CXmlNode software = Record("SoftwareCapability", {{"NewHdNo", L::One},
                                                      {"MaxNetworkHDNum", L::Number},
                                                      {"NasSupport", L::One},
                                                      {"NasNumber", L::Number},
                                                      {"ShowStringNumber", L::Number},
                                                      {"MotionDetectAlarmSupport", L::One},
                                                      {"VILostAlarmSupport", L::One},
                                                      {"HideAlarmSupport", L::One},
                                                      {"ShelterSupport", L::One},
                                                      {"RtspSupport", L::One},
                                                      {"RtpoverRtspSupport", L::One},
                                                      {"RtspoverHttpSupport", L::One},
                                                      {"NtpSupport", L::One},
                                                      {"EptzSupport", L::One},
                                                      {"PtzSupport", L::One},
                                                      {"DDNSSupport", L::One},
                                                      {"DDNSHostType", L::TextList},
                                                      {"SNMPSupport", L::One},
                                                      {"SNMPVersion", L::TextList},
                                                      {"UPNPSupport", L::One},
                                                      {"iSCSISupport", L::One},
                                                      {"iSCSINum", L::Number},
                                                      {"Ipv6Support", L::One},
                                                      {"VCASupport", L::One},
                                                      {"MultipleStreamSupport", L::One},
                                                      {"SubStreamSupport", L::One},
                                                      {"EmailSupport", L::One},
                                                      {"PDISCVersion", L::TextList},
                                                      {"ZeroChanNumber", L::Number},
                                                      {"BackupSupport", L::One},
                                                      {"FindFileByEventSupport", L::One},
                                                      {"SmartSearchSupport", L::One},
                                                      {"ATMSupport", L::One},
                                                      {"FileLockSupport", L::One},
                                                      {"BitrateLimitSupport", L::One},
                                                      {"MaxLoginNum", L::Number},
                                                      {"MaxPreviewNum", L::Number},
                                                      {"MaxPlayBackNum", L::Number},
                                                      {"MaxChanLinkNum", L::Number},
                                                      {"ShutDownSupport", L::One},
                                                      {"FrameFreezeSupport", L::One},
                                                      {"HDgroupConfig", L::One},
                                                      {"RS232Config", L::One},
                                                      {"PPPoEConfig", L::One},
                                                      {"RedundancyRecord", L::One},
                                                      {"VideoOutScaleConfig", L::One},
                                                      {"GuestUser", L::One},
                                                      {"UploadFTP", L::One},
                                                      {"IPCPlug", L::One},
                                                      {"NotSupportDiskQuota", L::One}});
    software.Add(CXmlNode("LocalVout", {OptNode("mainVoutType", "VGA,HDMI")}));
    software.Add(CXmlNode("DrawFrameRecord", "1"));
    software.Add(CXmlNode("DelInvalidDisk", "1"));
    software.Add(needReboot);
    return CXmlNode("BasicCapability", {hardware, software});
}

CXmlNode VideoPicAbilityFixture()
{
    using L = Leaf;
    CXmlNode osd("OSD", {CXmlNode("ChannelName", {CXmlNode("enabled", "true")}),
                         CXmlNode("Week", {CXmlNode("enabled", "true")}),
                         OptNode("OSDType", "xx-xx-xxxxDMY,xxxx-xx-xxYMD"), OptNode("OSDAttrib", "1,2"),
                         OptNode("OSDHourType", "24,12"), OptNode("FontSize", "16,32")});
    CXmlNode grid(
        "Grid", {Record("VideoFormatP", {{"rowGranularity", L::Number}, {"columnGranularity", L::Number}}),
                 Record("VideoFormatN", {{"rowGranularity", L::Number}, {"columnGranularity", L::Number}})});
    grid.Child("VideoFormatP").Child("rowGranularity") = CXmlNode("rowGranularity", "18");
    grid.Child("VideoFormatP").Child("columnGranularity") = CXmlNode("columnGranularity", "22");
    auto area = [](const std::string& name)
    {
        auto standard = [](const std::string& s) {
            return CXmlNode(s, {BoundsNode("AreaX", 0, 704), BoundsNode("AreaY", 0, 576)});
        };
        return CXmlNode(name, {CXmlNode("id", "1"), standard("PAL"), standard("NTSC")});
    };
    return CXmlNode(
        "VideoPicAbility",
        {CXmlNode("channelNO", "3"), osd,
         CXmlNode("MotionDetection",
                  {OptNode("regionType", "grid"), grid, BoundsNode("sensitivityLevel", 0, 5),
                   CXmlNode("alarmTime", "8"), OptNode("alarmHandleType", "monitor,audio"),
                   OptNode("trigAlarmOut", "1,2"), OptNode("trigRecordChan", "1")}),
         CXmlNode("VILostDetection", {CXmlNode("alarmTime", "8"), OptNode("alarmHandleType", "monitor"),
                                      OptNode("trigAlarmOut", "1")}),
         CXmlNode("HideDetection", {CXmlNode("HideAreaNum", "1"), area("HideArea"),
                                    OptNode("sensitivity", "1,2,3"), CXmlNode("alarmTime", "8"),
                                    OptNode("alarmHandleType", "monitor"), OptNode("trigAlarmOut", "1")}),
         CXmlNode("PrivacyMask", {CXmlNode("PrivacyMaskAreaNum", "4"), area("PrivacyMaskArea")}),
         CXmlNode("VideoInputEffect", {OptNode("mode", "selfDefine,standard"), BoundsNode("bright", 0, 100),
                                       BoundsNode("contrast", 0, 100), BoundsNode("saturation", 0, 100),
                                       BoundsNode("hue", 0, 100), BoundsNode("sharpness", 0, 100),
                                       BoundsNode("denoising", 0, 100)})});
}

namespace
{
CXmlNode Resolution(int index, const std::string& name)
{
    return CXmlNode("VideoResolutionEntry",
                    {CXmlNode("Index", std::to_string(index)), CXmlNode("Name", name),
                     CXmlNode("Resolution", name + "-size"), CXmlNode("VideoFrameRate", "25,,30,"),
                     MinMaxNode("VideoBitrate", 32, 4096)});
}

std::vector<CXmlNode> StreamElements()
{
    return {RangeNode("VideoEncodeType", "1,2"),
            RangeNode("VideoEncodeEfficiency", "0,1"),
            CXmlNode("VideoCabac", "1"),
            CXmlNode("VideoResolutionList", {Resolution(3, "4CIF"), Resolution(1, "CIF")}),
            RangeNode("VideoFrameRate", "0,5,10"),
            MinMaxNode("VideoBitrate", 32, 8192),
            RangeNode("IntervalBPFrame", "0,1"),
            CXmlNode("EFrame", "0")};
}
} // namespace

CXmlNode AudioVideoCompressInfoFixture()
{
    CXmlNode audioEntry("ChannelEntry",
                        {CXmlNode("ChannelNumber", "1"), RangeNode("MainAudioEncodeType", "0,1"),
                         RangeNode("SubAudioEncodeType", "0"), RangeNode("EventAudioEncodeType", "0"),
                         RangeNode("Stream3AudioEncodeType", "0"), RangeNode("AudioInType", "0,1"),
                         MinMaxNode("AudioInVolume", 0, 100), RangeNode("AudioEncodeType", "0,1,2")});
    CXmlNode talkEntry("ChannelEntry",
                       {CXmlNode("ChannelNumber", "1"), RangeNode("VoiceTalkEncodeType", "0,1"),
                        RangeNode("VoiceTalkInType", "0")});
    CXmlNode subEntry("SubChannelEntry", {CXmlNode("index", "1")});
    for (CXmlNode& element : StreamElements())
        subEntry.Add(element);
    CXmlNode videoEntry("ChannelEntry",
                        {CXmlNode("ChannelNumber", "2"), CXmlNode("MainChannel", StreamElements()),
                         CXmlNode("SubChannelList", {subEntry}), CXmlNode("EventChannel", StreamElements()),
                         CXmlNode("Stream3", StreamElements())});
    return CXmlNode(
        "AudioVideoCompressInfo",
        {CXmlNode("AudioCompressInfo", {CXmlNode("Audio", {CXmlNode("ChannelList", {audioEntry})}),
                                        CXmlNode("VoiceTalk", {CXmlNode("ChannelList", {talkEntry})})}),
         CXmlNode("VideoCompressInfo", {CXmlNode("ChannelList", {videoEntry})})});
}

CXmlNode AlarmAbilityFixture()
{
    auto entry = [](unsigned int channel)
    {
        return CXmlNode(
            "channelEntry",
            {CXmlNode("channelID", std::to_string(channel)),
             CXmlNode("PIRAlarm", {OptNode("enabled", "true,false"), OptNode("alarmHandleType", "monitor")}),
             CXmlNode("wirelessAlarm", {OptNode("enabled", "true,false"), BoundsNode("wirelessAlarmID", 1, 8),
                                        OptNode("alarmHandleType", "monitor,audio")}),
             CXmlNode("CallHelpAlarm", {OptNode("enabled", "true"), OptNode("alarmHandleType", "center")})});
    };
    return CXmlNode("AlarmAbility", {entry(1), entry(2)}).SetAttribute("version", "2.0");
}

CXmlNode DynChannelAbilityFixture()
{
    return CXmlNode("DynChannelAbility",
                    {CXmlNode("channelNO", "5"),
                     CXmlNode("chanNICConfig", {CXmlNode("NICSelect", "1"), OptNode("NICType", "auto,10M")})})
        .SetAttribute("version", "2.0");
}

CXmlNode JpegCaptureAbilityFixture()
{
    auto resolution = [](const std::string& name, int index)
    {
        return CXmlNode("ResolutionEntry",
                        {CXmlNode("resolutionName", name), CXmlNode("index", std::to_string(index))});
    };
    CXmlNode interval = BoundsNode("interval", 1, 60);
    interval.SetAttribute("opt", "1,5,10");
    CXmlNode timing(
        "TimingCap",
        {resolution("CIF", 1), resolution("4CIF", 2), CXmlNode("intervalUnit", "s"), interval,
         BoundsNode("RecorderDuration", 0, 3600),
         CXmlNode("DayCapture", {OptNode("captureType", "timing,event")}),
         CXmlNode("TimeSlot", {CXmlNode("slotNum", "8"), OptNode("captureType", "timing")}),
         CXmlNode("HolidayDay", {OptNode("captureType", "timing")}),
         CXmlNode("HolidayTimeSlot", {CXmlNode("slotNum", "4"), OptNode("captureType", "event")})});
    CXmlNode event("EventCap", {OptNode("eventType", "motion,alarm"), resolution("QCIF", 0),
                                CXmlNode("intervalUnit", "ms"), interval, BoundsNode("capTimes", 1, 4),
                                OptNode("eventCapChan", "1,2"), OptNode("alarmInCapChan", "1")});
    return CXmlNode("JpegCaptureAbility",
                    {CXmlNode("channelNO", "4"),
                     CXmlNode("ManualCapture", {resolution("CIF", 1), resolution("4CIF", 2)}),
                     CXmlNode("SchedCapture", {timing, event})})
        .SetAttribute("version", "2.0");
}

CXmlNode RAIDFixture()
{
    auto count = [](const std::string& name, const std::string& value)
    { return CXmlNode(name, {CXmlNode("Value", value)}); };
    using L = Leaf;
    return CXmlNode(
        "RAID",
        {RangeNode("RaidType", "0,1,5"), RangeNode("RaidAutoRebuild", "0,1"),
         RangeNode("AdapterUpgrade", "0,1"), count("MaxPdCount", "8"), count("MaxArrayCount", "4"),
         count("MaxVdCount", "16"), count("MaxCreateVdCount", "2"), RangeNode("SpareType", "0,1"),
         RangeNode("RaidMode", "0,1"), RangeNode("RebuildArray", "0,1"), RangeNode("MigrateArray", "0,1"),
         Record("MigrateArrayType", {{"RAID0", L::Range},
                                     {"RAID1", L::Range},
                                     {"RAID10", L::Range},
                                     {"RAID1E", L::Range},
                                     {"RAID5", L::Range},
                                     {"RAID6", L::Range},
                                     {"RAID50", L::Range},
                                     {"JBOD", L::Range},
                                     {"RAID60", L::Range}}),
         RangeNode("ScanArray", "0,1"), RangeNode("StopArray", "0,1"), RangeNode("ArrayInitType", "0,1"),
         RangeNode("VdInitType", "0,1"), count("MinVdSize", "100")});
}

CXmlNode NetworkSettingFixture()
{
    auto certificate = [] {
        return CXmlNode("Certificate", {RangeNode("Certtype", "0,1"), RangeNode("FileType", "0")});
    };
    CXmlNode ttls("EAP_TTLS", {RangeNode("EapolVersion", "1,2"), RangeNode("InterAuthType", "0,1"),
                               MinMaxNode("AnonyIdentityLength", 0, 32), MinMaxNode("UserNameLength", 1, 32),
                               MinMaxNode("PasswordLength", 1, 32), certificate()});
    CXmlNode peap("EAP_PEAP", {RangeNode("EapolVersion", "1,2"), RangeNode("InterAuthType", "0,1"),
                               RangeNode("PeapVersion", "0,1"), RangeNode("PeapLabel", "0,1"),
                               MinMaxNode("AnonyIdentityLength", 0, 32), MinMaxNode("UserNameLength", 1, 32),
                               certificate()});
    CXmlNode tls("EAP_TLS", {RangeNode("EapolVersion", "1,2"), MinMaxNode("IdentityLength", 1, 32),
                             MinMaxNode("PrivateKeyPswdLength", 1, 32), certificate()});
    CXmlNode security(
        "SecurityMode",
        {CXmlNode("Range", "0,1"), CXmlNode("NONE"),
         CXmlNode("WEP", {RangeNode("AuthenticationType", "0,1"), RangeNode("WEPKeyLength", "64,128"),
                          RangeNode("WEPKeyType", "0,1")}),
         CXmlNode("WPA_PSK", {MinMaxNode("WPAKeyLength", 8, 63), RangeNode("WPAEncryptType", "1,2")}),
         CXmlNode("WPA_enterprise",
                  {RangeNode("WPAEncryptType", "1,2"), RangeNode("AuthType", "0,1,2"), ttls, peap, tls})});
    return CXmlNode("NetworkSetting",
                    {CXmlNode("WirelessSetting",
                              {RangeNode("InterfaceMode", "0,1"), RangeNode("NetworkMode", "0,1"), security}),
                     CXmlNode("WPS", {RangeNode("Enabled", "0,1"), RangeNode("WPSConnect", "0,1")})});
}

CXmlNode CurrentCompressInfoFixture()
{
    CXmlNode resolution("VideoResolutionEntry", {CXmlNode("Index", "6"), RangeNode("VideoFrameRate", "0,5"),
                                                 MinMaxNode("VideoBitrate", 32, 512)});
    CXmlNode sub("SubChannelEntry", {CXmlNode("index", "1"), CXmlNode("VideoResolutionList", {resolution})});
    return CXmlNode("CurrentCompressInfo",
                    {CXmlNode("ChannelNumber", "1"), CXmlNode("VideoEncodeType", "1,2"),
                     CXmlNode("VideoResolution", "3"), RangeNode("VideoFrameRate", "0,5,10"),
                     MinMaxNode("VideoBitrate", 32, 8192), CXmlNode("SubChannelList", {sub})});
}

CXmlNode NetAppAbilityFixture()
{
    auto entry = [](const std::string& id, const std::string& type)
    {
        return CXmlNode("NetworkInterfaceEntry",
                        {CXmlNode("id", id), OptNode("type", type), BoundsNode("MTU", 500, 1500)});
    };
    return CXmlNode(
        "NetAppAbility",
        {CXmlNode("NTP", {CXmlNode("intervalUnit", "minute")}),
         CXmlNode("Net", {CXmlNode("NetworkInterface", {CXmlNode("networkInterfaceNum", "2"),
                                                        entry("1", "10M,100M"), entry("2", "1000M")}),
                          OptNode("multicastIpAddr", "ipv4,ipv6")}),
         CXmlNode("Email", {CXmlNode("receiverNum", "3"), CXmlNode("emailTest", "true")}),
         CXmlNode("Bonjour", {CXmlNode("enabled", "true")}),
         CXmlNode("SOCKS", {OptNode("SOCKSVersion", "v4,v5"), OptNode("proxyIP", "ipv4"),
                            BoundsNode("proxyPort", 1, 65535), BoundsNode("userNameLength", 1, 32),
                            BoundsNode("passwordLength", 1, 16)}),
         CXmlNode("QoS", {BoundsNode("manageDscp", 0, 63), BoundsNode("alarmDscp", 0, 63),
                          BoundsNode("videoDscp", 0, 63), BoundsNode("audioDscp", 0, 63),
                          OptNode("flagType", "dscp")}),
         CXmlNode("HTTPS",
                  {BoundsNode("HTTPSPort", 1, 65535),
                   CXmlNode("Certificate", {OptNode("certtype", "self,ca"), OptNode("fileType", "pem"),
                                            OptNode("keyAlgorithm", "rsa"), OptNode("keyLen", "1024,2048"),
                                            OptNode("SignatureAlgorithm", "sha256")})})});
}

std::string SyntaxSampleDocument()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- answer <VideoPicAbility> -->\n"
           "<VideoPicAbility version=\"2.0\" note='a>b/'>\n"
           "  <channelNO><!-- one --><![CDATA[3]]></channelNO>\n"
           "  <OSD>\n"
           "    <ChannelName><enabled>true</enabled><!-- <enabled>false</enabled> --></ChannelName>\n"
           "    <Week><![CDATA[>x<enabled>]]><enabled>tr&#117;e</enabled></Week>\n"
           "    <OSDType opt=\"xxxx-xx-xxYMD,xx-xx-xxxxDMY\" extra=\"&lt;/OSD&gt;\"/>\n"
           "    <?note <OSD> ?>\n"
           "  </OSD >\n"
           "  <MotionDetection><Grid><VideoFormatP><rowGranularity>18</rowGranularity></VideoFormatP>"
           "</Grid></MotionDetection>\n"
           "</VideoPicAbility>\n";
}

std::vector<std::pair<std::string, std::string>> AllFixtureDocuments()
{
    return {{"syntax.xml", SyntaxSampleDocument()},
            {"basic.xml", BasicCapabilityFixture().Xml()},
            {"network-setting.xml", NetworkSettingFixture().Xml()},
            {"av-compress.xml", AudioVideoCompressInfoFixture().Xml()},
            {"current-compress.xml", CurrentCompressInfoFixture().Xml()},
            {"camera-para.xml", CameraParaFixture({1, 2}).Xml()},
            {"raid.xml", RAIDFixture().Xml()},
            {"alarm.xml", AlarmAbilityFixture().Xml()},
            {"dyn-channel.xml", DynChannelAbilityFixture().Xml()},
            {"net-app.xml", NetAppAbilityFixture().Xml()},
            {"video-pic.xml", VideoPicAbilityFixture().Xml()},
            {"jpeg-capture.xml", JpegCaptureAbilityFixture().Xml()}};
}

} // namespace DizidTest
