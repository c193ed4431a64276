// The groups of image parameters inside one channel of the camera image capability document:
// white balance, exposure, gamma, wide dynamic range, day/night switching, backlight, low-light
// limit, stabilisation, noise reduction, dehaze, auto-focus, auto-exposure, zoom, snapshot
// exposure and dynamic contrast.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Every record here is a plain value read from the inner markup of the channel-entry element of
// its name.  Its elements are looked for in declaration order, each after the one found last, so
// an element sent out of order is not seen.  A record is supported once one of its fields comes
// out supported; Parse overwrites what it finds and never clears a flag.  No errors, no threads.

class WhiteBalance
{
public:
    explicit WhiteBalance(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement WhiteBalanceMode;
    MinMaxElement WhiteBalanceModeRGain;
    MinMaxElement WhiteBalanceModeBGain;
};

class Exposure
{
public:
    explicit Exposure(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement ExposureMode;
    RangeElement ExposureSet;
    MinMaxElement exposureUSERSET;
    MinMaxElement ExposureTarget;
};

class GammaCorrection
{
public:
    explicit GammaCorrection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement GammaCorrectionEnabled;
    MinMaxElement GammaCorrectionLevel;
};

class WDR
{
public:
    explicit WDR(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement WDREnabled;
    MinMaxOrRangeElement WDRLevel1;
    MinMaxElement WDRLevel2;
    MinMaxElement WDRContrastLevel;
};

class SwitchSchedule
{
public:
    explicit SwitchSchedule(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement SwitchScheduleEnabled;
    RangeElement DayToNightFilterLevel;
    RangeElement NightToDayFilterLevel;
    MinMaxOrRangeElement DayNightFilterTime;
    MinMaxOrRangeElement NightDayFilterTime;
};

class DayNightFilter
{
public:
    explicit DayNightFilter(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement DayNightFilterType;
    Dizid::SwitchSchedule SwitchSchedule;
};

class Backlight
{
public:
    explicit Backlight(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement BacklightMode;
    MinMaxOrRangeElement BacklightLevel;
};

class LowLightLimit
{
public:
    explicit LowLightLimit(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement LowLightLimitEnabled;
    RangeElement LowLightLimitLevel;
};

class ImageStabilize
{
public:
    explicit ImageStabilize(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement ImageStabilizeLevel;
};

class DigitalNoiseReduction
{
public:
    explicit DigitalNoiseReduction(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement DigitalNoiseReductionEnable;
    MinMaxOrRangeElement DigitalNoiseReductionLevel;
    MinMaxElement DigitalNoiseSpectralLevel;
    MinMaxElement DigitalNoiseTemporalLevel;
};

class Dehaze
{
public:
    explicit Dehaze(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    std::vector<int> DehazeEnable;
};

class AutoFocusMode
{
public:
    explicit AutoFocusMode(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement FocusModeSet;
    RangeElement AFModeChoose;
    RangeElement MinFocusDistance;
    RangeElement ZoomSpeedLevel;
    RangeElement FocusSpeedLevel;
};

class AutoExposureMode
{
public:
    explicit AutoExposureMode(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement ExposureSet;
    RangeElement IrisSet;
    RangeElement ShutterSet;
    MinMaxOrRangeElement GainSet;
    MinMaxElement GainLimit;
    MinMaxOrRangeElement ExposureComp;
};

class ZoomPara
{
public:
    explicit ZoomPara(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement ZoomDisplay;
    MinMaxOrRangeElement ZoomLimit;
    MinMaxOrRangeElement DigitalZoom;
};

class SnapExposure
{
public:
    explicit SnapExposure(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement SnapMode;
    MinMaxElement SnapGain1;
    MinMaxElement SnapGain2;
};

class DynamicContrast
{
public:
    explicit DynamicContrast(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    MinMaxElement DynamicContrastLevel;
};

} // namespace Dizid
