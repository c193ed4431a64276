#include "module/Public/DebugConfig/PreviewDebugConfig.h"

#include "module/Public/DebugConfig/DebugSwitchParser.h"

namespace Dizid
{
CPreviewDebugConfig::CPreviewDebugConfig() : m_bOnStream(true), m_bOnDecode(true), m_bOnDraw(true) {}

void CPreviewDebugConfig::Parse(const std::string& content)
{
    ParseDebugSwitches(content,
                       {{"OnStream", &m_bOnStream}, {"OnDecode", &m_bOnDecode}, {"OnDraw", &m_bOnDraw}});
}
} // namespace Dizid
