#include "module/Public/DebugConfig/TemplateDebugConfig.h"

#include "module/Public/DebugConfig/DebugSwitchParser.h"

namespace Dizid
{
CTemplateDebugConfig::CTemplateDebugConfig()
    : m_bOnTemp1(true), m_bOnTemp2(true), m_bOnTemp3(true), m_bOnTemp4(true), m_bOnTemp5(true)
{
}

void CTemplateDebugConfig::Parse(const std::string& content)
{
    ParseDebugSwitches(content, {{"OnTemp1", &m_bOnTemp1},
                                 {"OnTemp2", &m_bOnTemp2},
                                 {"OnTemp3", &m_bOnTemp3},
                                 {"OnTemp4", &m_bOnTemp4},
                                 {"OnTemp5", &m_bOnTemp5}});
}
} // namespace Dizid
