// The capability documents of one device model, read from its folder beside the profile
// (<profile folder>/<model>/<Root>.xml, one file per document named after its root element).
//
// A document is a template: an element carrying devsim-each="video", "audio" or "talk" stands
// for one copy per channel of that kind that a request selects, and these placeholders are
// replaced in texts and attribute values when an answer is made:
//   {channel} (inside a repeated element, or the channel of a one-channel document),
//   {encodeType}, {resolution} (the values a current-compression request names),
//   {analogChannels}, {ipChannels}, {videoChannels}, {alarmIns}, {alarmOuts}, {zeroChannels},
//   {talkChannels}, {disks}, {networkCards} (the device's counts), {multiNetworkCard} (1 for a
//   device of more than one network card, which can also bond them, else 0).
// A document missing from the folder is one the model does not offer.  A device of the
// profile may put documents of its own in place of its model's, or take one of them away with
// an empty root element carrying devsim-remove="true" (WithOverrides).
//
// Immutable once loaded; shared by every device of the model and read from any thread.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

namespace DevSim
{
class CModelDocuments
{
public:
    // Reads every known document in the folder.  Null with a message when the folder holds none,
    // or a document is not well-formed, has another root or misuses devsim-each.
    static std::shared_ptr<const CModelDocuments> Load(const std::string& folder, std::string& error);
    // One device's documents: the model's (base, may be null) with each document the overrides
    // element holds (a root element per document) in place of the model's of that root, less
    // those marked devsim-remove="true".  Null with a message for an unknown root or a misused
    // devsim-each or devsim-remove.
    static std::shared_ptr<const CModelDocuments>
    WithOverrides(const std::shared_ptr<const CModelDocuments>& base, const pugi::xml_node& overrides,
                  std::string& error);

    // The document with this root element, null when the model does not offer it.
    const pugi::xml_document* Find(const std::string& root) const;

private:
    std::map<std::string, std::unique_ptr<pugi::xml_document>> m_documents;
};
} // namespace DevSim
