#include "module/InfoMgr/CapabilitySet/Documents/CameraImageRecords.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{

WhiteBalance::WhiteBalance(const std::string& xml)
{
    Parse(xml);
}

void WhiteBalance::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "WhiteBalanceMode", WhiteBalanceMode);
    supported |= ReadChild(reader, "WhiteBalanceModeRGain", WhiteBalanceModeRGain);
    supported |= ReadChild(reader, "WhiteBalanceModeBGain", WhiteBalanceModeBGain);
}

Exposure::Exposure(const std::string& xml)
{
    Parse(xml);
}

void Exposure::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "ExposureMode", ExposureMode);
    supported |= ReadChild(reader, "ExposureSet", ExposureSet);
    supported |= ReadChild(reader, "exposureUSERSET", exposureUSERSET);
    supported |= ReadChild(reader, "ExposureTarget", ExposureTarget);
}

GammaCorrection::GammaCorrection(const std::string& xml)
{
    Parse(xml);
}

void GammaCorrection::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "GammaCorrectionEnabled", GammaCorrectionEnabled);
    supported |= ReadChild(reader, "GammaCorrectionLevel", GammaCorrectionLevel);
}

WDR::WDR(const std::string& xml)
{
    Parse(xml);
}

void WDR::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "WDREnabled", WDREnabled);
    supported |= ReadChild(reader, "WDRLevel1", WDRLevel1);
    supported |= ReadChild(reader, "WDRLevel2", WDRLevel2);
    supported |= ReadChild(reader, "WDRContrastLevel", WDRContrastLevel);
}

SwitchSchedule::SwitchSchedule(const std::string& xml)
{
    Parse(xml);
}

void SwitchSchedule::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "SwitchScheduleEnabled", SwitchScheduleEnabled);
    supported |= ReadChild(reader, "DayToNightFilterLevel", DayToNightFilterLevel);
    supported |= ReadChild(reader, "NightToDayFilterLevel", NightToDayFilterLevel);
    supported |= ReadChild(reader, "DayNightFilterTime", DayNightFilterTime);
    supported |= ReadChild(reader, "NightDayFilterTime", NightDayFilterTime);
}

DayNightFilter::DayNightFilter(const std::string& xml)
{
    Parse(xml);
}

void DayNightFilter::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "DayNightFilterType", DayNightFilterType);
    supported |= ReadChild(reader, "SwitchSchedule", SwitchSchedule);
}

Backlight::Backlight(const std::string& xml)
{
    Parse(xml);
}

void Backlight::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "BacklightMode", BacklightMode);
    supported |= ReadChild(reader, "BacklightLevel", BacklightLevel);
}

LowLightLimit::LowLightLimit(const std::string& xml)
{
    Parse(xml);
}

void LowLightLimit::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "LowLightLimitEnabled", LowLightLimitEnabled);
    supported |= ReadChild(reader, "LowLightLimitLevel", LowLightLimitLevel);
}

ImageStabilize::ImageStabilize(const std::string& xml)
{
    Parse(xml);
}

void ImageStabilize::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "ImageStabilizeLevel", ImageStabilizeLevel);
}

DigitalNoiseReduction::DigitalNoiseReduction(const std::string& xml)
{
    Parse(xml);
}

void DigitalNoiseReduction::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "DigitalNoiseReductionEnable", DigitalNoiseReductionEnable);
    supported |= ReadChild(reader, "DigitalNoiseReductionLevel", DigitalNoiseReductionLevel);
    supported |= ReadChild(reader, "DigitalNoiseSpectralLevel", DigitalNoiseSpectralLevel);
    supported |= ReadChild(reader, "DigitalNoiseTemporalLevel", DigitalNoiseTemporalLevel);
}

Dehaze::Dehaze(const std::string& xml)
{
    Parse(xml);
}

void Dehaze::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadTextIntList(reader, "DehazeEnable", DehazeEnable);
}

AutoFocusMode::AutoFocusMode(const std::string& xml)
{
    Parse(xml);
}

void AutoFocusMode::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "FocusModeSet", FocusModeSet);
    supported |= ReadChild(reader, "AFModeChoose", AFModeChoose);
    supported |= ReadChild(reader, "MinFocusDistance", MinFocusDistance);
    supported |= ReadChild(reader, "ZoomSpeedLevel", ZoomSpeedLevel);
    supported |= ReadChild(reader, "FocusSpeedLevel", FocusSpeedLevel);
}

AutoExposureMode::AutoExposureMode(const std::string& xml)
{
    Parse(xml);
}

void AutoExposureMode::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "ExposureSet", ExposureSet);
    supported |= ReadChild(reader, "IrisSet", IrisSet);
    supported |= ReadChild(reader, "ShutterSet", ShutterSet);
    supported |= ReadChild(reader, "GainSet", GainSet);
    supported |= ReadChild(reader, "GainLimit", GainLimit);
    supported |= ReadChild(reader, "ExposureComp", ExposureComp);
}

ZoomPara::ZoomPara(const std::string& xml)
{
    Parse(xml);
}

void ZoomPara::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "ZoomDisplay", ZoomDisplay);
    supported |= ReadChild(reader, "ZoomLimit", ZoomLimit);
    supported |= ReadChild(reader, "DigitalZoom", DigitalZoom);
}

SnapExposure::SnapExposure(const std::string& xml)
{
    Parse(xml);
}

void SnapExposure::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "SnapMode", SnapMode);
    supported |= ReadChild(reader, "SnapGain1", SnapGain1);
    supported |= ReadChild(reader, "SnapGain2", SnapGain2);
}

DynamicContrast::DynamicContrast(const std::string& xml)
{
    Parse(xml);
}

void DynamicContrast::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "DynamicContrastLevel", DynamicContrastLevel);
}
} // namespace Dizid
