#include "module/InfoMgr/CapabilitySet/Documents/AlarmAbility.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{

SwitchedAlarm::SwitchedAlarm(const std::string& xml)
{
    Parse(xml);
}

void SwitchedAlarm::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "enabled", enabled);
    supported |= ReadOptAttribute(reader, "alarmHandleType", alarmHandleType);
}

wirelessAlarm::wirelessAlarm(const std::string& xml)
{
    Parse(xml);
}

void wirelessAlarm::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "enabled", enabled);
    ReadMinMaxAttributes(reader, "wirelessAlarmID", wirelessAlarmID);
    supported |= ReadOptAttribute(reader, "alarmHandleType", alarmHandleType);
}

channelEntry::channelEntry(const std::string& xml)
{
    Parse(xml);
}

void channelEntry::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "channelID", channelID) && channelID != 0;
    supported |= ReadChild(reader, "PIRAlarm", PIRAlarm);
    supported |= ReadChild(reader, "wirelessAlarm", wirelessAlarm);
    supported |= ReadChild(reader, "CallHelpAlarm", CallHelpAlarm);
}

AlarmAbility::AlarmAbility(const std::string& xml)
{
    Parse(xml);
}

void AlarmAbility::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "AlarmAbility");
    ForEachElement(reader, "channelEntry",
                   [this](const std::string& content)
                   {
                       if (!content.empty())
                           channelEntry.emplace_back(content);
                   });
    supported |= !channelEntry.empty();
}

} // namespace Dizid
