#include "module/InfoMgr/CapabilitySet/Documents/VideoPicAbility.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"
#include "module/Public/StringConvert.h"

#include <vector>

namespace Dizid
{
namespace
{
struct DatePattern
{
    const char* pattern;
    const char* number; // the OSD date format of the channel's picture configuration
};

const DatePattern kDatePatterns[] = {
    {"xxxx-xx-xxYMD", "0"}, {"xx-xx-xxxxMDY", "1"}, {"xxxxYxxMxxD", "2"},
    {"xxMxxDxxxxY", "3"},   {"xx-xx-xxxxDMY", "4"}, {"xxDxxMxxxxY", "5"},
};

// The device's date patterns as date-format numbers, in its order, unknown patterns dropped.
std::string DateFormatNumbers(const std::string& patterns)
{
    std::vector<std::string> items;
    StringToArray<std::string>(items, patterns, ',');
    std::vector<std::string> numbers;
    for (const std::string& item : items)
    {
        for (const DatePattern& known : kDatePatterns)
        {
            if (item == known.pattern)
                numbers.push_back(known.number);
        }
    }
    std::string text;
    ArrayToString<std::string>(text, numbers, ',');
    return text;
}

bool ReadDateFormats(CXmlFragmentReader& reader, OptElement& field)
{
    if (!reader.FindElement("OSDType"))
        return false;
    field.Parse(DateFormatNumbers(reader.GetAttribute("opt")));
    return !field.opt.empty();
}
} // namespace

OSDItem::OSDItem(const std::string& xml)
{
    Parse(xml);
}

void OSDItem::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadTrueText(reader, "enabled", enabled);
}

OSD::OSD(const std::string& xml)
{
    Parse(xml);
}

void OSD::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "ChannelName", ChannelName);
    supported |= ReadChild(reader, "Week", Week);
    supported |= ReadDateFormats(reader, OSDType);
    supported |= ReadOptAttribute(reader, "OSDAttrib", OSDAttrib);
    supported |= ReadOptAttribute(reader, "OSDHourType", OSDHourType);
    supported |= ReadOptAttribute(reader, "FontSize", FontSize);
}

GridGranularity::GridGranularity(const std::string& xml)
{
    Parse(xml);
}

void GridGranularity::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "rowGranularity", rowGranularity);
    supported |= ReadUnsigned(reader, "columnGranularity", columnGranularity);
}

Grid::Grid(const std::string& xml)
{
    Parse(xml);
}

void Grid::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "VideoFormatP", VideoFormatP);
    supported |= ReadChild(reader, "VideoFormatN", VideoFormatN);
}

MotionDetection::MotionDetection(const std::string& xml)
{
    Parse(xml);
}

void MotionDetection::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "regionType", regionType);
    supported |= ReadChild(reader, "Grid", Grid);
    supported |= ReadMinMaxAttributes(reader, "sensitivityLevel", sensitivityLevel);
    supported |= ReadUnsigned(reader, "alarmTime", alarmTime);
    supported |= ReadOptAttribute(reader, "alarmHandleType", alarmHandleType);
    supported |= ReadOptAttribute(reader, "trigAlarmOut", trigAlarmOut);
    supported |= ReadOptAttribute(reader, "trigRecordChan", trigRecordChan);
}

VILostDetection::VILostDetection(const std::string& xml)
{
    Parse(xml);
}

void VILostDetection::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "alarmTime", alarmTime);
    supported |= ReadOptAttribute(reader, "alarmHandleType", alarmHandleType);
    supported |= ReadOptAttribute(reader, "trigAlarmOut", trigAlarmOut);
}

AreaRange::AreaRange(const std::string& xml)
{
    Parse(xml);
}

void AreaRange::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadMinMaxAttributes(reader, "AreaX", AreaX);
    supported |= ReadMinMaxAttributes(reader, "AreaY", AreaY);
}

DetectionArea::DetectionArea(const std::string& xml)
{
    Parse(xml);
}

void DetectionArea::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "id", id);
    supported |= ReadChild(reader, "PAL", PAL);
    supported |= ReadChild(reader, "NTSC", NTSC);
}

HideDetection::HideDetection(const std::string& xml)
{
    Parse(xml);
}

void HideDetection::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "HideAreaNum", HideAreaNum);
    supported |= ReadChild(reader, "HideArea", HideArea);
    supported |= ReadOptAttribute(reader, "sensitivity", sensitivity);
    supported |= ReadUnsigned(reader, "alarmTime", alarmTime);
    supported |= ReadOptAttribute(reader, "alarmHandleType", alarmHandleType);
    supported |= ReadOptAttribute(reader, "trigAlarmOut", trigAlarmOut);
}

PrivacyMask::PrivacyMask(const std::string& xml)
{
    Parse(xml);
}

void PrivacyMask::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "PrivacyMaskAreaNum", PrivacyMaskAreaNum);
    supported |= ReadChild(reader, "PrivacyMaskArea", PrivacyMaskArea);
}

VideoInputEffect::VideoInputEffect(const std::string& xml)
{
    Parse(xml);
}

void VideoInputEffect::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "mode", mode);
    supported |= ReadMinMaxAttributes(reader, "bright", bright);
    ReadMinMaxAttributes(reader, "contrast", contrast);
    supported |= ReadMinMaxAttributes(reader, "saturation", saturation);
    supported |= ReadMinMaxAttributes(reader, "hue", hue);
    supported |= ReadMinMaxAttributes(reader, "sharpness", sharpness);
    supported |= ReadMinMaxAttributes(reader, "denoising", denoising);
}

VideoPicAbility::VideoPicAbility(const std::string& xml)
{
    Parse(xml);
}

void VideoPicAbility::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "VideoPicAbility");
    supported |= ReadUnsigned(reader, "channelNO", channelNO);
    supported |= ReadChild(reader, "OSD", OSD);
    supported |= ReadChild(reader, "MotionDetection", MotionDetection);
    supported |= ReadChild(reader, "VILostDetection", VILostDetection);
    supported |= ReadChild(reader, "HideDetection", HideDetection);
    supported |= ReadChild(reader, "PrivacyMask", PrivacyMask);
    supported |= ReadChild(reader, "VideoInputEffect", VideoInputEffect);
}

} // namespace Dizid
