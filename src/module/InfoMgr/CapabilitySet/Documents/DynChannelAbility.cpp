#include "module/InfoMgr/CapabilitySet/Documents/DynChannelAbility.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{

chanNICConfig::chanNICConfig(const std::string& xml)
{
    Parse(xml);
}

void chanNICConfig::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    unsigned int select = 0;
    if (ReadUnsigned(reader, "NICSelect", select))
    {
        NICSelect = select != 0;
        supported = true;
    }
    supported |= ReadOptAttribute(reader, "NICType", NICType);
}

DynChannelAbility::DynChannelAbility(const std::string& xml)
{
    Parse(xml);
}

void DynChannelAbility::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "DynChannelAbility");
    unsigned int channel = 0;
    if (ReadUnsigned(reader, "channelNO", channel))
    {
        channelNO = static_cast<int>(channel);
        supported = true;
    }
    supported |= ReadChild(reader, "chanNICConfig", chanNICConfig);
}

} // namespace Dizid
