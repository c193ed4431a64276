#include "module/InfoMgr/CapabilitySet/Fuzz/CapabilityFuzzInput.h"

#include "module/InfoMgr/CapabilitySet/Documents/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "module/InfoMgr/CapabilitySet/Documents/CurrentCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/NetAppAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"
#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "module/InfoMgr/CapabilitySet/Documents/VideoPicAbility.h"
#include "module/InfoMgr/CapabilitySet/Xml/AnswerText.h"
#include "module/InfoMgr/CapabilitySet/Xml/XmlFragmentReader.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace DizidTest
{
namespace
{
template <typename Record>
void ParseTwice(const std::string& answer)
{
    Record record(answer);
    record.Parse(answer); // a record that was not reset only grows
    record = Record("");
}

using DocumentParser = void (*)(const std::string&);

const DocumentParser kDocuments[] = {ParseTwice<Dizid::BasicCapability>,
                                     ParseTwice<Dizid::NetworkSetting>,
                                     ParseTwice<Dizid::AudioVideoCompressInfo>,
                                     ParseTwice<Dizid::CurrentCompressInfo>,
                                     ParseTwice<Dizid::CameraPara>,
                                     ParseTwice<Dizid::RAID>,
                                     ParseTwice<Dizid::AlarmAbility>,
                                     ParseTwice<Dizid::DynChannelAbility>,
                                     ParseTwice<Dizid::NetAppAbility>,
                                     ParseTwice<Dizid::VideoPicAbility>,
                                     ParseTwice<Dizid::JpegCaptureAbility>};
constexpr std::size_t kDocumentCount = sizeof(kDocuments) / sizeof(kDocuments[0]);

const char* const kNames[] = {"a", "b", "Range", "Min", "Max", "Default", "ChannelList", "ChannelEntry"};

// Script bytes drive the reader: find one of a few names, enter, leave, read, reset.
void WalkReader(const std::uint8_t* script, std::size_t length, const std::string& text)
{
    Dizid::CXmlFragmentReader reader(text);
    for (std::size_t i = 0; i < length; ++i)
    {
        const std::uint8_t op = script[i];
        switch (op % 7)
        {
        case 0:
            reader.FindElement(kNames[(op / 7) % (sizeof(kNames) / sizeof(kNames[0]))]);
            break;
        case 1:
            reader.IntoElement();
            break;
        case 2:
            reader.OutOfElement();
            break;
        case 3:
            reader.GetText();
            break;
        case 4:
            Dizid::CXmlFragmentReader(reader.GetInnerMarkup()).FindElement("a");
            break;
        case 5:
            reader.GetAttribute("opt");
            break;
        default:
            reader.ResetPosition();
            break;
        }
    }
}

constexpr unsigned int kParseOptions = pugi::parse_default | pugi::parse_fragment;

// The children of parent as the parser sees them: elements with their attributes, and text.
std::vector<std::string> Children(pugi::xml_node parent)
{
    std::vector<std::string> children;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    {
        std::string item = std::to_string(child.type()) + ":" + child.name() + ":" + child.value();
        for (pugi::xml_attribute attribute : child.attributes())
            item += std::string(" ") + attribute.name() + "=" + attribute.value();
        children.push_back(item);
    }
    return children;
}

// How the reader reaches element: per level, its name and how many same-named siblings precede it.
std::vector<std::pair<std::string, int>> PathTo(pugi::xml_node element)
{
    std::vector<std::pair<std::string, int>> path;
    for (; element.type() == pugi::node_element; element = element.parent())
    {
        int before = 0;
        for (pugi::xml_node sibling = element.previous_sibling(element.name()); sibling;
             sibling = sibling.previous_sibling(element.name()))
            ++before;
        path.insert(path.begin(), {element.name(), before});
    }
    return path;
}

[[noreturn]] void Contradiction(const char* what)
{
    std::fprintf(stderr, "fragment reader contradicts the parse: %s\n", what);
    std::abort();
}

// In a well-formed text the inner markup the reader gives for an element must parse again, well-
// formed, into the same children (elements with their attributes, and text).
void CheckInnerMarkup(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8))
        return;
    int budget = 64;
    for (pugi::xml_node node = document.first_child(); node && budget > 0;)
    {
        if (node.type() == pugi::node_element)
        {
            --budget;
            Dizid::CXmlFragmentReader reader(text);
            const auto path = PathTo(node);
            for (std::size_t level = 0; level < path.size(); ++level)
            {
                if (level > 0)
                    reader.IntoElement();
                for (int k = 0; k <= path[level].second; ++k)
                {
                    if (!reader.FindElement(path[level].first.c_str()))
                        Contradiction("element not found");
                }
            }
            const std::string inner = reader.GetInnerMarkup();
            pugi::xml_document again;
            if (!again.load_buffer(inner.data(), inner.size(), kParseOptions, pugi::encoding_utf8))
                Contradiction("inner markup not well-formed");
            if (Children(again) != Children(node))
                Contradiction("inner markup holds other children");
        }
        // document order
        if (node.first_child())
            node = node.first_child();
        else
        {
            while (node && !node.next_sibling())
                node = node.parent();
            if (node)
                node = node.next_sibling();
        }
    }
}
} // namespace

void RunCapabilityFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::uint8_t selector = data[0];
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const std::size_t restSize = size - 1;

    if (selector == kFuzzAllDocuments || selector - 1u < kDocumentCount)
    {
        const std::string answer = Dizid::AnswerText(rest, restSize);
        if (selector == kFuzzAllDocuments)
        {
            for (DocumentParser parse : kDocuments)
                parse(answer);
        }
        else
            kDocuments[selector - 1](answer);
        return;
    }
    if (selector % 2 == 0 && restSize > 0)
    {
        const std::size_t scriptLength = std::min<std::size_t>(data[1] % 32, restSize - 1);
        WalkReader(data + 2, scriptLength,
                   Dizid::AnswerText(rest + 1 + scriptLength, restSize - 1 - scriptLength));
        return;
    }
    CheckInnerMarkup(Dizid::AnswerText(rest, restSize));
}

} // namespace DizidTest
