// Debug switches of live view (stream, decoding, drawing); every switch is on until "Module.xml" turns it
// off.
#pragma once

#include <string>

namespace Dizid
{
class CPreviewDebugConfig
{
public:
    CPreviewDebugConfig();
    // Reads the switch elements out of the inner markup of the <Preview> element.
    void Parse(const std::string& content);

    bool m_bOnStream;
    bool m_bOnDecode;
    bool m_bOnDraw;
};
} // namespace Dizid
