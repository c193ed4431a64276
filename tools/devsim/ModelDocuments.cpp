// Reading and checking a model's capability documents.
#include "ModelDocuments.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace DevSim
{
namespace
{
const char* const kRoots[] = {
    "BasicCapability",     "NetworkSetting",     "AudioVideoCompressInfo",
    "CurrentCompressInfo", "CAMERAPARA",         "RAID",
    "AlarmAbility",        "DynChannelAbility",  "NetAppAbility",
    "VideoPicAbility",     "JpegCaptureAbility", nullptr,
};

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool IsRepeatKind(const std::string& kind)
{
    return kind == "video" || kind == "audio" || kind == "talk";
}

// devsim-each must name a kind and stand neither on the root nor inside another repeat.
bool CheckRepeats(const pugi::xml_node& node, bool insideRepeat, std::string& error)
{
    for (const pugi::xml_node& child : node.children())
    {
        if (child.type() != pugi::node_element)
        {
            continue;
        }
        const pugi::xml_attribute each = child.attribute("devsim-each");
        if (each && (!IsRepeatKind(each.value()) || insideRepeat))
        {
            error = std::string("<") + child.name() + "> has devsim-each=\"" + each.value() +
                    "\"; it takes video, audio or talk and cannot be nested";
            return false;
        }
        if (!CheckRepeats(child, insideRepeat || each, error))
        {
            return false;
        }
    }
    return true;
}
} // namespace

std::shared_ptr<const CModelDocuments> CModelDocuments::Load(const std::string& folder, std::string& error)
{
    auto model = std::make_shared<CModelDocuments>();
    for (const char* const* root = kRoots; *root != nullptr; ++root)
    {
        const std::string path = folder + "/" + *root + ".xml";
        std::string text;
        if (!ReadFile(path, text))
        {
            continue;
        }
        auto document = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
        if (!parsed)
        {
            error = path + ": " + parsed.description() + " at byte " + std::to_string(parsed.offset);
            return nullptr;
        }
        if (std::strcmp(document->document_element().name(), *root) != 0)
        {
            error = path + ": the root element must be <" + *root + ">";
            return nullptr;
        }
        if (document->document_element().attribute("devsim-each") ||
            !CheckRepeats(document->document_element(), false, error))
        {
            error = path + ": " + (error.empty() ? "the root element cannot repeat" : error);
            return nullptr;
        }
        model->m_documents[*root] = std::move(document);
    }
    if (model->m_documents.empty())
    {
        error = folder + ": no capability documents (" + kRoots[0] + ".xml, ...)";
        return nullptr;
    }
    return model;
}

const pugi::xml_document* CModelDocuments::Find(const std::string& root) const
{
    const auto found = m_documents.find(root);
    return found != m_documents.end() ? found->second.get() : nullptr;
}
} // namespace DevSim
