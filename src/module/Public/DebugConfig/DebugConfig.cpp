#include "module/Public/DebugConfig/DebugConfig.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/DebugConfig/XmlForwardSearch.h"
#include "module/Public/Utility.h"
#include "platform/DOD/DOD.h"

#include <pugixml.hpp>
#include <sstream>

namespace Dizid
{
namespace
{
const char* const kSourceName = "../../../src/module/Public/DebugConfig";

// Each line goes to the debug output as well as to the log.
#define DEBUG_CONFIG_LINE(format, path)                                                                      \
    do                                                                                                       \
    {                                                                                                        \
        DOD_OutputDebug(format, path);                                                                       \
        WriteLog(LOG_LEVEL_DBG, kSourceName, __LINE__, format, path);                                        \
    } while (0)

std::string InnerMarkup(const pugi::xml_node& element)
{
    std::ostringstream markup;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        child.print(markup, "", pugi::format_raw);
    return markup.str();
}
} // namespace

CDebugConfig::CDebugConfig() : CDebugConfig(GetCurExeDir()) {}

CDebugConfig::CDebugConfig(const std::string& folder)
{
    Load(folder + "Module.xml");
}

void CDebugConfig::Load(const std::string& path)
{
    pugi::xml_document document;
    pugi::xml_node root;
    if (document.load_file(path.c_str()))
        root = FindElementAfter(document, pugi::xml_node(), "Module");
    if (!root)
    {
        DEBUG_CONFIG_LINE("[qa]Failed to load [%s]", path.c_str());
        return;
    }
    pugi::xml_node debug = FindElementAfter(root, pugi::xml_node(), "Debug");
    if (!debug)
    {
        DEBUG_CONFIG_LINE("[qa] [%s] no Debug configuration", path.c_str());
        return;
    }
    DEBUG_CONFIG_LINE("[qa]Load [%s] successful", path.c_str());

    pugi::xml_node position;
    if (pugi::xml_node preview = FindElementAfter(debug, position, "Preview"))
    {
        m_previewConfig.Parse(InnerMarkup(preview));
        position = preview;
    }
    if (pugi::xml_node alarm = FindElementAfter(debug, position, "Alarm"))
    {
        m_alarmConfig.Parse(InnerMarkup(alarm));
        position = alarm;
    }
    if (pugi::xml_node templates = FindElementAfter(debug, position, "Template"))
        m_templateConfig.Parse(InnerMarkup(templates));
}
} // namespace Dizid
