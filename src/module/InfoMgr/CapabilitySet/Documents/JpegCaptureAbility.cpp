#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"
#include "module/Public/StringConvert.h"

namespace Dizid
{
namespace
{
// Appends every further "ResolutionEntry"; true when the list is then non-empty.
bool ReadResolutions(CXmlFragmentReader& reader, std::vector<ResolutionEntry>& list)
{
    ForEachElement(reader, "ResolutionEntry",
                   [&list](const std::string& content) { list.emplace_back(content); });
    return !list.empty();
}

// "min" and "max" into the interval part, the "opt" numbers into the list part.
void ReadInterval(CXmlFragmentReader& reader, MinMaxOrRangeElement& interval)
{
    if (!ReadMinMaxAttributes(reader, "interval", interval.minMax))
        return;
    std::vector<int> values;
    StringToArray<int>(values, reader.GetAttribute("opt"), ',');
    interval.range.SetValue(values);
}
} // namespace

ResolutionEntry::ResolutionEntry(const std::string& xml)
{
    Parse(xml);
}

void ResolutionEntry::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadText(reader, "resolutionName", resolutionName);
    supported |= ReadInt(reader, "index", index);
}

ManualCapture::ManualCapture(const std::string& xml)
{
    Parse(xml);
}

void ManualCapture::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadResolutions(reader, ResolutionEntry);
}

DayCaptureTypes::DayCaptureTypes(const std::string& xml)
{
    Parse(xml);
}

void DayCaptureTypes::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "captureType", captureType);
}

SlotCaptureTypes::SlotCaptureTypes(const std::string& xml)
{
    Parse(xml);
}

void SlotCaptureTypes::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "slotNum", slotNum);
    supported |= ReadOptAttribute(reader, "captureType", captureType);
}

TimingCap::TimingCap(const std::string& xml)
{
    Parse(xml);
}

void TimingCap::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadResolutions(reader, ResolutionEntry);
    supported |= ReadText(reader, "intervalUnit", intervalUnit);
    ReadInterval(reader, interval);
    ReadMinMaxAttributes(reader, "RecorderDuration", RecorderDuration);
    supported |= ReadChild(reader, "DayCapture", DayCapture);
    supported |= ReadChild(reader, "TimeSlot", TimeSlot);
    supported |= ReadChild(reader, "HolidayDay", HolidayDay);
    supported |= ReadChild(reader, "HolidayTimeSlot", HolidayTimeSlot);
}

EventCap::EventCap(const std::string& xml)
{
    Parse(xml);
}

void EventCap::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "eventType", eventType);
    supported |= ReadResolutions(reader, ResolutionEntry);
    supported |= ReadText(reader, "intervalUnit", intervalUnit);
    ReadInterval(reader, interval);
    ReadMinMaxAttributes(reader, "capTimes", capTimes);
    supported |= ReadOptAttribute(reader, "eventCapChan", eventCapChan);
    supported |= ReadOptAttribute(reader, "alarmInCapChan", alarmInCapChan);
}

SchedCapture::SchedCapture(const std::string& xml)
{
    Parse(xml);
}

void SchedCapture::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "TimingCap", TimingCap);
    supported |= ReadChild(reader, "EventCap", EventCap);
}

JpegCaptureAbility::JpegCaptureAbility(const std::string& xml)
{
    Parse(xml);
}

void JpegCaptureAbility::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "JpegCaptureAbility");
    supported |= ReadUnsigned(reader, "channelNO", channelNO);
    supported |= ReadChild(reader, "ManualCapture", ManualCapture);
    supported |= ReadChild(reader, "SchedCapture", SchedCapture);
}

} // namespace Dizid
