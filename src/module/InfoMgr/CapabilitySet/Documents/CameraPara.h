// The camera image capability document: per channel, which image parameters can be set and
// within what limits.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/CameraImageRecords.h"
#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// One channel: the elements of a "ChannelEntry" (or of a "CAMERAPARA" describing a single
// channel), looked for in declaration order, each after the one found last.  Supported as soon as
// one element other than ChannelNumber yields a supported value, record or flag.
class CameraParaChannelEntry
{
public:
    explicit CameraParaChannelEntry(const std::string& xml = std::string());
    // Overwrites the fields whose elements it finds; never clears a flag.
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int ChannelNumber = 1;
    RangeElement PowerLineFrequencyMode;
    Dizid::WhiteBalance WhiteBalance;
    Dizid::Exposure Exposure;
    RangeElement IrisMode;
    MinMaxElement AutoApertureLevel;
    RangeElement FocusMode;
    MinMaxElement GainLevel;
    MinMaxElement BrightnessLevel;
    MinMaxElement ContrastLevel;
    MinMaxOrRangeElement SharpnessLevel;
    MinMaxElement HorizonAperture;
    MinMaxElement VerticalAperture;
    MinMaxElement ChromaSuppress;
    MinMaxElement SaturationLevel;
    MinMaxElement HueLevel;
    Dizid::GammaCorrection GammaCorrection;
    Dizid::WDR WDR;
    Dizid::DayNightFilter DayNightFilter;
    Dizid::Backlight Backlight;
    Dizid::LowLightLimit LowLightLimit;
    Dizid::ImageStabilize ImageStabilize;
    RangeElement CameraIRCorrection;
    bool HighSensitivitySupport = false; // the child "Range" holds 1
    bool InitializeLensSupport = false;
    bool CameraResetSupport = false;
    bool CameraRestoreSupport = false;
    RangeElement Mirror;
    RangeElement EPTZ;
    RangeElement LOCALOUTPUT;
    Dizid::DigitalNoiseReduction DigitalNoiseReduction;
    RangeElement SceneMode;
    RangeElement ColorRange;
    RangeElement DigitalZoom; // only the list form at this level
    RangeElement DeadPixelDetect;
    RangeElement LINEENCODE;
    bool OnepushFocus = false; // the element's text is 1
    Dizid::Dehaze Dehaze;
    RangeElement DimmerMode;
    RangeElement PaletteMode;
    RangeElement EnhancedMode;
    RangeElement FilterSwitch;
    MinMaxElement FocusSpeed;
    MinMaxElement AutoCompensationInterval;
    Dizid::AutoFocusMode AutoFocusMode;
    Dizid::AutoExposureMode AutoExposureMode;
    Dizid::ZoomPara ZoomPara;
    Dizid::SnapExposure SnapExposure;
    Dizid::DynamicContrast DynamicContrast;
};

// The whole document: "CAMERAPARA" / "ChannelList" / "ChannelEntry" per channel, or the entry's
// elements directly inside "CAMERAPARA" for a single channel.  The root may be missing.
//
// Parse appends to ChannelList and never clears supported: a holder resets the record by
// assigning CameraPara("") before parsing a new answer into it.
class CameraPara
{
public:
    explicit CameraPara(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // the list holds at least one entry
    std::vector<CameraParaChannelEntry> ChannelList;

private:
    void ParseSingleChannel(CXmlFragmentReader& reader);
};

} // namespace Dizid
