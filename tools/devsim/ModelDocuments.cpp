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
bool IsKnownRoot(const std::string& name)
{
    for (const char* const* root = kRoots; *root != nullptr; ++root)
    {
        if (name == *root)
        {
            return true;
        }
    }
    return false;
}

// <Root devsim-remove="true"/> takes the model's document away; it carries nothing else.
bool IsRemoval(const pugi::xml_node& root, std::string& error)
{
    const bool bare = !root.first_child() && !root.first_attribute().next_attribute();
    if (bare && std::strcmp(root.attribute("devsim-remove").value(), "true") == 0)
    {
        return true;
    }
    error = std::string("<") + root.name() + "> with devsim-remove takes only devsim-remove=\"true\"";
    return false;
}

bool CheckRoot(const pugi::xml_node& root, std::string& error)
{
    error.clear();
    if (root.attribute("devsim-each") || !CheckRepeats(root, false, error))
    {
        error = error.empty() ? "the root element cannot repeat" : error;
        return false;
    }
    return true;
}
} // namespace

std::shared_ptr<const CModelDocuments>
CModelDocuments::WithOverrides(const std::shared_ptr<const CModelDocuments>& base,
                               const pugi::xml_node& overrides, std::string& error)
{
    auto model = std::make_shared<CModelDocuments>();
    if (base)
    {
        for (const auto& entry : base->m_documents)
        {
            auto copy = std::make_unique<pugi::xml_document>();
            copy->reset(*entry.second);
            model->m_documents[entry.first] = std::move(copy);
        }
    }
    for (const pugi::xml_node& root : overrides.children())
    {
        if (root.type() != pugi::node_element)
        {
            continue;
        }
        if (!IsKnownRoot(root.name()))
        {
            error = std::string("<") + root.name() + "> is no capability document";
            return nullptr;
        }
        if (root.attribute("devsim-remove"))
        {
            if (!IsRemoval(root, error))
            {
                return nullptr;
            }
            model->m_documents.erase(root.name());
            continue;
        }
        if (!CheckRoot(root, error))
        {
            error = std::string("<") + root.name() + ">: " + error;
            return nullptr;
        }
        auto document = std::make_unique<pugi::xml_document>();
        document->append_copy(root);
        model->m_documents[root.name()] = std::move(document);
    }
    return model;
}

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
        if (!CheckRoot(document->document_element(), error))
        {
            error = path + ": " + error;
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
