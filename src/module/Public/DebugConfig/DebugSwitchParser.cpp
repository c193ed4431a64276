#include "module/Public/DebugConfig/DebugSwitchParser.h"

#include "module/Public/DebugConfig/XmlForwardSearch.h"
#include "module/Public/StringConvert.h"

#include <pugixml.hpp>

namespace Dizid
{
void ParseDebugSwitches(const std::string& content, const std::vector<DebugSwitch>& switches)
{
    pugi::xml_document fragment;
    if (!fragment.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_fragment))
        return;
    pugi::xml_node position;
    for (const DebugSwitch& entry : switches)
    {
        pugi::xml_node found = FindElementAfter(fragment, position, entry.first);
        if (!found)
            continue;
        position = found;
        *entry.second = ConvertFromString<int>(found.text().get()) != 0;
    }
}
} // namespace Dizid
