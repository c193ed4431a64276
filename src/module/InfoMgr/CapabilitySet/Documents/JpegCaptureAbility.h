// The snapshot capability document of one channel: manual snapshot resolutions, and timed and
// event-triggered capture with their resolutions, intervals, durations and capture types.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last, so an element sent out of order is not seen.  Option lists come from "opt" attributes,
// bounds from "min" and "max" attributes.  Parse appends to the lists, overwrites what it finds
// and never clears a flag.  No errors, no threads.

// Supported when either element is present.
class ResolutionEntry
{
public:
    explicit ResolutionEntry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    std::string resolutionName;
    int index = 0;
};

// Every "ResolutionEntry" is kept, supported or not; supported when there is one.
class ManualCapture
{
public:
    explicit ManualCapture(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    std::vector<Dizid::ResolutionEntry> ResolutionEntry;
};

// The capture types of whole days; supported when the list is non-empty.
class DayCaptureTypes
{
public:
    explicit DayCaptureTypes(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement captureType;
};

class DayCapture : public DayCaptureTypes
{
public:
    using DayCaptureTypes::DayCaptureTypes;
};

class HolidayDay : public DayCaptureTypes
{
public:
    using DayCaptureTypes::DayCaptureTypes;
};

// The time slots and their capture types; slotNum marks supported whenever present.
class SlotCaptureTypes
{
public:
    explicit SlotCaptureTypes(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int slotNum = 0;
    OptElement captureType;
};

class TimeSlot : public SlotCaptureTypes
{
public:
    using SlotCaptureTypes::SlotCaptureTypes;
};

class HolidayTimeSlot : public SlotCaptureTypes
{
public:
    using SlotCaptureTypes::SlotCaptureTypes;
};

// Timed capture.  interval is filled through its two parts ("min"/"max" into minMax, "opt" into
// range), whose own flags tell what came; interval and RecorderDuration never mark the record.
class TimingCap
{
public:
    explicit TimingCap(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    std::vector<Dizid::ResolutionEntry> ResolutionEntry;
    std::string intervalUnit;
    MinMaxOrRangeElement interval;
    MinMaxElement RecorderDuration;
    Dizid::DayCapture DayCapture;
    Dizid::TimeSlot TimeSlot;
    Dizid::HolidayDay HolidayDay;
    Dizid::HolidayTimeSlot HolidayTimeSlot;
};

// Event-triggered capture; interval and capTimes never mark the record.
class EventCap
{
public:
    explicit EventCap(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement eventType;
    std::vector<Dizid::ResolutionEntry> ResolutionEntry;
    std::string intervalUnit;
    MinMaxOrRangeElement interval;
    MinMaxElement capTimes;
    OptElement eventCapChan;
    OptElement alarmInCapChan;
};

class SchedCapture
{
public:
    explicit SchedCapture(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::TimingCap TimingCap;
    Dizid::EventCap EventCap;
};

// The whole document, root "JpegCaptureAbility" (it may be missing).  A holder resets the
// record by assigning JpegCaptureAbility("") before parsing a new answer into it.
class JpegCaptureAbility
{
public:
    explicit JpegCaptureAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int channelNO = 0xFFFFFFFFu; // all bits set until the answer names the channel
    Dizid::ManualCapture ManualCapture;
    Dizid::SchedCapture SchedCapture;
};

} // namespace Dizid
