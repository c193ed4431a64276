// Debug switches of templates; every switch is on until "Module.xml" turns it off.
#pragma once

#include <string>

namespace Dizid
{
class CTemplateDebugConfig
{
public:
    CTemplateDebugConfig();
    // Reads the switch elements out of the inner markup of the <Template> element.
    void Parse(const std::string& content);

    bool m_bOnTemp1;
    bool m_bOnTemp2;
    bool m_bOnTemp3;
    bool m_bOnTemp4;
    bool m_bOnTemp5;
};
} // namespace Dizid
