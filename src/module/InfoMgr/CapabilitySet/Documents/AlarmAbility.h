// The alarm capability document: per channel, the special alarm sources it offers (passive
// infrared, wireless inputs, call for help).
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last, so an element sent out of order is not seen.  Option lists come from "opt" attributes
// ("enabled" lists the values the alarm's switch takes).  Parse overwrites what it finds and
// never clears a flag.  No errors, no threads.

// An alarm kind with an enable switch and handling types; supported when either list is non-empty.
class SwitchedAlarm
{
public:
    explicit SwitchedAlarm(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement enabled;
    OptElement alarmHandleType;
};

class PIRAlarm : public SwitchedAlarm
{
public:
    using SwitchedAlarm::SwitchedAlarm;
};

class CallHelpAlarm : public SwitchedAlarm
{
public:
    using SwitchedAlarm::SwitchedAlarm;
};

// wirelessAlarmID (from "min" and "max" attributes) is stored but does not mark the record.
class wirelessAlarm
{
public:
    explicit wirelessAlarm(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement enabled;
    MinMaxElement wirelessAlarmID;
    OptElement alarmHandleType;
};

// One channel; a non-zero channelID or a supported alarm kind marks it supported.
class channelEntry
{
public:
    explicit channelEntry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int channelID = 0;
    Dizid::PIRAlarm PIRAlarm;
    Dizid::wirelessAlarm wirelessAlarm;
    Dizid::CallHelpAlarm CallHelpAlarm;
};

// The whole document, root "AlarmAbility" (it may be missing), one "channelEntry" per channel.
// Parse appends every non-empty entry, supported or not: a holder resets the record by assigning
// AlarmAbility("") before parsing a new answer into it.
class AlarmAbility
{
public:
    explicit AlarmAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // the list holds at least one entry
    std::vector<Dizid::channelEntry> channelEntry;
};

} // namespace Dizid
