#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"
#include "module/Public/StringConvert.h"

namespace Dizid
{
namespace
{
// A yes/no capability given as <Name><Range>1</Range></Name>: only 1 sets the flag.  The element
// is left again either way, so the next search goes on after it.
bool ReadRangeOneFlag(CXmlFragmentReader& reader, const char* name, bool& flag)
{
    if (!reader.FindElement(name))
        return false;
    reader.IntoElement();
    const bool isOne = reader.FindElement("Range") && ConvertFromString<int>(reader.GetText()) == 1;
    if (isOne)
        flag = true;
    reader.OutOfElement();
    return isOne;
}
} // namespace

CameraParaChannelEntry::CameraParaChannelEntry(const std::string& xml)
{
    Parse(xml);
}

void CameraParaChannelEntry::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadUnsigned(reader, "ChannelNumber", ChannelNumber);
    supported |= ReadChild(reader, "PowerLineFrequencyMode", PowerLineFrequencyMode);
    supported |= ReadChild(reader, "WhiteBalance", WhiteBalance);
    supported |= ReadChild(reader, "Exposure", Exposure);
    supported |= ReadChild(reader, "IrisMode", IrisMode);
    supported |= ReadChild(reader, "AutoApertureLevel", AutoApertureLevel);
    supported |= ReadChild(reader, "FocusMode", FocusMode);
    supported |= ReadChild(reader, "GainLevel", GainLevel);
    supported |= ReadChild(reader, "BrightnessLevel", BrightnessLevel);
    supported |= ReadChild(reader, "ContrastLevel", ContrastLevel);
    supported |= ReadChild(reader, "SharpnessLevel", SharpnessLevel);
    supported |= ReadChild(reader, "HorizonAperture", HorizonAperture);
    supported |= ReadChild(reader, "VerticalAperture", VerticalAperture);
    supported |= ReadChild(reader, "ChromaSuppress", ChromaSuppress);
    supported |= ReadChild(reader, "SaturationLevel", SaturationLevel);
    supported |= ReadChild(reader, "HueLevel", HueLevel);
    supported |= ReadChild(reader, "GammaCorrection", GammaCorrection);
    supported |= ReadChild(reader, "WDR", WDR);
    supported |= ReadChild(reader, "DayNightFilter", DayNightFilter);
    supported |= ReadChild(reader, "Backlight", Backlight);
    supported |= ReadChild(reader, "LowLightLimit", LowLightLimit);
    supported |= ReadChild(reader, "ImageStabilize", ImageStabilize);
    supported |= ReadChild(reader, "CameraIRCorrection", CameraIRCorrection);
    supported |= ReadRangeOneFlag(reader, "HighSensitivitySupport", HighSensitivitySupport);
    supported |= ReadRangeOneFlag(reader, "InitializeLensSupport", InitializeLensSupport);
    supported |= ReadRangeOneFlag(reader, "CameraResetSupport", CameraResetSupport);
    supported |= ReadRangeOneFlag(reader, "CameraRestoreSupport", CameraRestoreSupport);
    supported |= ReadChild(reader, "Mirror", Mirror);
    supported |= ReadChild(reader, "EPTZ", EPTZ);
    supported |= ReadChild(reader, "LOCALOUTPUT", LOCALOUTPUT);
    supported |= ReadChild(reader, "DigitalNoiseReduction", DigitalNoiseReduction);
    supported |= ReadChild(reader, "SceneMode", SceneMode);
    supported |= ReadChild(reader, "ColorRange", ColorRange);
    supported |= ReadChild(reader, "DigitalZoom", DigitalZoom);
    supported |= ReadChild(reader, "DeadPixelDetect", DeadPixelDetect);
    supported |= ReadChild(reader, "LINEENCODE", LINEENCODE);
    supported |= ReadOneAsTrue(reader, "OnepushFocus", OnepushFocus) && OnepushFocus;
    supported |= ReadChild(reader, "Dehaze", Dehaze);
    supported |= ReadChild(reader, "DimmerMode", DimmerMode);
    supported |= ReadChild(reader, "PaletteMode", PaletteMode);
    supported |= ReadChild(reader, "EnhancedMode", EnhancedMode);
    supported |= ReadChild(reader, "FilterSwitch", FilterSwitch);
    supported |= ReadChild(reader, "FocusSpeed", FocusSpeed);
    supported |= ReadChild(reader, "AutoCompensationInterval", AutoCompensationInterval);
    supported |= ReadChild(reader, "AutoFocusMode", AutoFocusMode);
    supported |= ReadChild(reader, "AutoExposureMode", AutoExposureMode);
    supported |= ReadChild(reader, "ZoomPara", ZoomPara);
    supported |= ReadChild(reader, "SnapExposure", SnapExposure);
    supported |= ReadChild(reader, "DynamicContrast", DynamicContrast);
}

CameraPara::CameraPara(const std::string& xml)
{
    Parse(xml);
}

void CameraPara::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "CAMERAPARA");
    if (!ReadEntryList(reader, "ChannelList", "ChannelEntry", ChannelList, KeepEntries::WithContent))
    {
        ParseSingleChannel(reader);
        return;
    }
    if (!ChannelList.empty())
        supported = true;
}

// The entry's elements stand directly in the root: the root's whole content is one channel,
// kept only when it describes something.  Without a root there is nothing to read.
void CameraPara::ParseSingleChannel(CXmlFragmentReader& reader)
{
    reader.OutOfElement();
    const std::string content = reader.GetInnerMarkup();
    if (content.empty())
        return;
    CameraParaChannelEntry entry(content);
    if (!entry.supported)
        return;
    ChannelList.push_back(entry);
    supported = true;
}

} // namespace Dizid
