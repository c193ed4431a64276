// Image parameter capabilities and records for the image parameter dialog's tests and tour.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "platform/Dudizavu/DudizavuCameraParam.h"

#include <QString>

#include <cstring>

namespace DizidTest
{

// A capability of channel 2 (and an unrelated channel 1) from the elements of its entry.
inline Dizid::CameraPara CcdCapability(const QString& elements)
{
    const QString xml =
        QStringLiteral("<CAMERAPARA><ChannelList>"
                       "<ChannelEntry><ChannelNumber>1</ChannelNumber>"
                       "<BrightnessLevel><Min>0</Min><Max>9</Max></BrightnessLevel></ChannelEntry>"
                       "<ChannelEntry><ChannelNumber>2</ChannelNumber>%1</ChannelEntry>"
                       "</ChannelList></CAMERAPARA>")
            .arg(elements);
    return Dizid::CameraPara(xml.toStdString());
}

inline QString MinMax(const char* name, int min, int max)
{
    return QStringLiteral("<%1><Min>%2</Min><Max>%3</Max></%1>").arg(QLatin1String(name)).arg(min).arg(max);
}

inline QString Range(const char* name, const char* values)
{
    return QStringLiteral("<%1><Range>%2</Range></%1>").arg(QLatin1String(name), QLatin1String(values));
}

// A camera with every group, as a well-equipped camera reports it.
inline QString EveryGroup()
{
    // In the order the capability lists its elements.
    return Range("PowerLineFrequencyMode", "0,1") + QStringLiteral("<WhiteBalance>") +
           Range("WhiteBalanceMode", "1,2,3") + MinMax("WhiteBalanceModeRGain", 0, 100) +
           MinMax("WhiteBalanceModeBGain", 0, 100) + QStringLiteral("</WhiteBalance><Exposure>") +
           Range("ExposureSet", "4,5,7") + MinMax("exposureUSERSET", 1, 40000) +
           QStringLiteral("</Exposure>") + Range("IrisMode", "0,1") + MinMax("AutoApertureLevel", 0, 100) +
           MinMax("GainLevel", 0, 100) + MinMax("BrightnessLevel", 0, 100) + MinMax("ContrastLevel", 0, 100) +
           MinMax("SharpnessLevel", 0, 100) + MinMax("SaturationLevel", 0, 100) + MinMax("HueLevel", 0, 100) +
           QStringLiteral("<GammaCorrection>") + Range("GammaCorrectionEnabled", "0,1") +
           MinMax("GammaCorrectionLevel", 0, 100) + QStringLiteral("</GammaCorrection><WDR>") +
           Range("WDREnabled", "0,1,2") + MinMax("WDRLevel1", 0, 100) + MinMax("WDRLevel2", 0, 100) +
           MinMax("WDRContrastLevel", 0, 100) + QStringLiteral("</WDR><DayNightFilter>") +
           Range("DayNightFilterType", "0,1,2") + QStringLiteral("<SwitchSchedule>") +
           Range("DayToNightFilterLevel", "0,1,2") + Range("NightToDayFilterLevel", "0,1,2,3,4") +
           MinMax("DayNightFilterTime", 5, 120) +
           QStringLiteral("</SwitchSchedule></DayNightFilter><Backlight>") +
           Range("BacklightMode", "0,1,2,3,4,5") + MinMax("BacklightLevel", 0, 15) +
           QStringLiteral("</Backlight>") + Range("Mirror", "0,1,2,3") + Range("EPTZ", "0,1") +
           Range("LOCALOUTPUT", "0,1,2,20,21") + QStringLiteral("<DigitalNoiseReduction>") +
           Range("DigitalNoiseReductionEnable", "0,1,2") + MinMax("DigitalNoiseReductionLevel", 0, 100) +
           MinMax("DigitalNoiseSpectralLevel", 0, 100) + MinMax("DigitalNoiseTemporalLevel", 0, 100) +
           QStringLiteral("</DigitalNoiseReduction>") + Range("SceneMode", "0,1") +
           Range("DigitalZoom", "0,1,2") + Range("DeadPixelDetect", "0,1") + Range("LINEENCODE", "0,1");
}

// A record whose every value lies in the ranges and lists of EveryGroup; the reserved bytes
// carry a pattern that must come back unchanged.
inline tagDEZ_CAMERAPARAM_FIELDS StoredRecord()
{
    tagDEZ_CAMERAPARAM_FIELDS record;
    std::memset(&record, 0x5A, sizeof(record));
    record.size = sizeof(record);
    record.brightness = record.contrast = record.saturation = record.hue = record.sharpness = record.gain =
        40;
    record.whiteBalanceMode = 2;
    record.whiteBalanceRGain = record.whiteBalanceBGain = 30;
    record.exposureTime = 20000;
    record.irisMode = 0;
    record.autoApertureLevel = 10;
    record.wdrMode = 0;
    record.wdrLevel1 = record.wdrLevel2 = record.wdrContrastLevel = 20;
    record.dayNightFilterType = 0;
    record.dayToNightFilterLevel = 1;
    record.nightToDayFilterLevel = 3;
    record.dayNightFilterTime = 10;
    record.gammaCorrectionEnabled = 1;
    record.gammaCorrectionLevel = 50;
    record.dnrMode = 1;
    record.dnrLevel = record.dnrSpectralLevel = record.dnrTemporalLevel = 30;
    record.backlightMode = 0;
    record.backlightLevel = 5;
    record.powerLineFrequency = 0;
    record.mirror = 1;
    record.digitalZoom = 0;
    record.deadPixelDetect = 0;
    record.eptz = 1;
    record.localOutput = 1;
    record.lineEncode = 0;
    record.sceneMode = 1;
    return record;
}

} // namespace DizidTest
