// Capability documents: the request read, the model's template copied with one element per
// selected channel, placeholders filled, parts cut out.
#include "AbilityDocuments.h"

#include "CommandTable.h"
#include "CompressionAbility.h"
#include "DeviceTypes.h"
#include "ModelDocuments.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

namespace DevSim
{
namespace
{
// What a request selects.
struct tagSelection
{
    std::vector<uint32_t> video;
    std::vector<uint32_t> audio;
    std::vector<uint32_t> talk;
    std::map<std::string, std::string> values; // {channel}, {encodeType}, {resolution}, {nicSelect}
    std::string part;                          // empty: the whole document
    bool keepChannelNumber = false;            // a part answer keeps <channelNO>
};

using Reader = int (*)(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection);

struct tagDocumentAbility
{
    uint32_t ability;
    const char* root;
    const char* requestRoot; // null: the ability takes no request text
    Reader read;             // null: the whole device
};

std::vector<uint32_t> AllVideoChannels(const CSimDevice& device)
{
    std::vector<uint32_t> channels;
    const tagLiveState live = device.Live();
    for (uint32_t i = 0; i < live.analogChannels; ++i)
    {
        channels.push_back(device.Profile().firstChannel + i);
    }
    for (uint32_t i = 0; i < live.ipChannels; ++i)
    {
        channels.push_back(device.Profile().FirstIpChannel() + i);
    }
    return channels;
}

std::vector<uint32_t> AllTalkChannels(const CSimDevice& device)
{
    std::vector<uint32_t> channels;
    for (uint32_t i = 1; i <= device.Profile().talkChannels; ++i)
    {
        channels.push_back(i);
    }
    return channels;
}

// A decimal number of at most five digits; false for anything else.
bool ReadNumber(const std::string& text, uint32_t& value)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    value = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}

// "1,2,5" into channels of the list all; "0xff" selects all of them.
int ReadChannelList(const std::string& text, const std::vector<uint32_t>& all,
                    std::vector<uint32_t>& channels)
{
    if (text == "0xff")
    {
        channels = all;
        return DEZ_ERR_NONE;
    }
    std::istringstream items(text);
    std::string item;
    channels.clear();
    while (std::getline(items, item, ','))
    {
        uint32_t channel = 0;
        if (!ReadNumber(item, channel))
        {
            return DEZ_ERR_BAD_DATA;
        }
        if (std::find(all.begin(), all.end(), channel) == all.end())
        {
            return DEZ_ERR_CHANNEL;
        }
        channels.push_back(channel);
    }
    return channels.empty() ? DEZ_ERR_BAD_DATA : DEZ_ERR_NONE;
}

int ReadOneChannel(const CSimDevice& device, const pugi::xml_node& element, tagSelection& selection)
{
    uint32_t channel = 0;
    if (!element || !ReadNumber(element.text().get(), channel))
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!device.IsVideoChannel(static_cast<int32_t>(channel)))
    {
        return DEZ_ERR_CHANNEL;
    }
    selection.video = {channel};
    selection.values["{channel}"] = std::to_string(channel);
    return DEZ_ERR_NONE;
}

// The one element after the channel, if any, names the part asked for.
int ReadPart(const pugi::xml_node& after, tagSelection& selection)
{
    for (pugi::xml_node node = after; node; node = node.next_sibling())
    {
        if (node.type() != pugi::node_element)
        {
            continue;
        }
        if (!selection.part.empty() || node.first_child())
        {
            return DEZ_ERR_BAD_DATA;
        }
        selection.part = node.name();
    }
    return DEZ_ERR_NONE;
}

int ReadCurrentCompress(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection)
{
    uint32_t encodeType = 0;
    uint32_t resolution = 0;
    if (!ReadNumber(request.child("VideoEncodeType").text().get(), encodeType) ||
        !ReadNumber(request.child("VideoResolution").text().get(), resolution))
    {
        return DEZ_ERR_BAD_DATA;
    }
    selection.values["{encodeType}"] = std::to_string(encodeType);
    selection.values["{resolution}"] = std::to_string(resolution);
    return ReadOneChannel(device, request.child("ChannelNumber"), selection);
}

int ReadCameraPara(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection)
{
    return ReadChannelList(request.child("ChannelNumber").text().get(), AllVideoChannels(device),
                           selection.video);
}

int ReadAlarm(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection)
{
    return ReadChannelList(request.child("channelID").text().get(), AllVideoChannels(device),
                           selection.video);
}

// Each list is optional; a kind without one is left out of the answer.
int ReadCompressOf(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection)
{
    const struct
    {
        const char* element;
        std::vector<uint32_t> all;
        std::vector<uint32_t>& into;
    } lists[] = {
        {"AudioChannelNumber", AllVideoChannels(device), selection.audio},
        {"VoiceTalkChannelNumber", AllTalkChannels(device), selection.talk},
        {"VideoChannelNumber", AllVideoChannels(device), selection.video},
    };
    for (const auto& list : lists)
    {
        const pugi::xml_node element = request.child(list.element);
        const int status =
            element ? ReadChannelList(element.text().get(), list.all, list.into) : DEZ_ERR_NONE;
        if (status != DEZ_ERR_NONE)
        {
            return status;
        }
    }
    return DEZ_ERR_NONE;
}

int ReadChannelAndPart(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection)
{
    const pugi::xml_node channel = request.child("channelNO");
    const int status = ReadOneChannel(device, channel, selection);
    selection.keepChannelNumber = true;
    return status != DEZ_ERR_NONE ? status : ReadPart(channel.next_sibling(), selection);
}

// Every channel slot a recorder may have (0-63) has dynamic abilities, whether a camera sits in
// it or not: configuration dialogs ask each slot.
constexpr uint32_t kDynChannelSlots = 64;

// An NVR's first two IP channels sit on its PoE ports and so offer the choice between the port and
// the network (their adding mode is kept by NVRs alone); its other channels, empty slots and the
// channels of other kinds offer none.
constexpr uint32_t kPoeChannels = 2;

const char* NicSelectOf(const CSimDevice& device, uint32_t channel)
{
    if (DeviceKindOf(device.Profile()) != kKindNvr)
    {
        return "0";
    }
    const uint32_t first = device.Profile().FirstIpChannel();
    const uint32_t poe = std::min(kPoeChannels, device.Live().ipChannels);
    return channel >= first && channel < first + poe ? "1" : "0";
}

int ReadDynChannel(const CSimDevice& device, const pugi::xml_node& request, tagSelection& selection)
{
    const pugi::xml_node element = request.child("channelNO");
    uint32_t channel = 0;
    int status = DEZ_ERR_NONE;
    if (element && ReadNumber(element.text().get(), channel) && channel < kDynChannelSlots &&
        !device.IsVideoChannel(static_cast<int32_t>(channel)))
    {
        selection.video = {channel};
        selection.values["{channel}"] = std::to_string(channel);
    }
    else
    {
        status = ReadOneChannel(device, element, selection);
    }
    selection.values["{nicSelect}"] = NicSelectOf(device, channel);
    return status;
}

int ReadNetApp(const CSimDevice&, const pugi::xml_node& request, tagSelection& selection)
{
    const int status = ReadPart(request.first_child(), selection);
    return status != DEZ_ERR_NONE || selection.part.empty() ? DEZ_ERR_BAD_DATA : DEZ_ERR_NONE;
}

const tagDocumentAbility kDocuments[] = {
    {DEZ_ABILITY_DOC_BASIC, "BasicCapability", nullptr, nullptr},
    {DEZ_ABILITY_DOC_NETWORK_SETTING, "NetworkSetting", nullptr, nullptr},
    {DEZ_ABILITY_DOC_AV_COMPRESS, "AudioVideoCompressInfo", nullptr, nullptr},
    {DEZ_ABILITY_DOC_CURRENT_COMPRESS, "CurrentCompressInfo", "CurrentCompressInfo", ReadCurrentCompress},
    {DEZ_ABILITY_DOC_CAMERA_IMAGE, "CAMERAPARA", nullptr, nullptr},
    {DEZ_ABILITY_DOC_RAID, "RAID", nullptr, nullptr},
    {DEZ_ABILITY_DOC_AV_COMPRESS_OF, "AudioVideoCompressInfo", "AudioVideoCompressInfo", ReadCompressOf},
    {DEZ_ABILITY_DOC_CAMERA_IMAGE_OF, "CAMERAPARA", "CAMERAPARA", ReadCameraPara},
    {DEZ_ABILITY_DOC_ALARM, "AlarmAbility", "AlarmAbility", ReadAlarm},
    {DEZ_ABILITY_DOC_DYN_CHANNEL, "DynChannelAbility", "DynChannelAbility", ReadDynChannel},
    {DEZ_ABILITY_DOC_NET_APP, "NetAppAbility", "NetAppAbility", ReadNetApp},
    {DEZ_ABILITY_DOC_VIDEO_PIC, "VideoPicAbility", "VideoPicAbility", ReadChannelAndPart},
    {DEZ_ABILITY_DOC_JPEG_CAPTURE, "JpegCaptureAbility", "JpegCaptureAbility", ReadChannelAndPart},
};

int ReadRequest(const CSimDevice& device, const tagDocumentAbility& entry, const std::vector<uint8_t>& input,
                tagSelection& selection)
{
    if (entry.requestRoot == nullptr)
    {
        selection.video = AllVideoChannels(device);
        selection.audio = selection.video;
        selection.talk = AllTalkChannels(device);
        return input.empty() ? DEZ_ERR_NONE : DEZ_ERR_BAD_DATA;
    }
    pugi::xml_document request;
    if (input.empty() || !request.load_buffer(input.data(), input.size()) ||
        std::strcmp(request.document_element().name(), entry.requestRoot) != 0)
    {
        return DEZ_ERR_BAD_DATA;
    }
    return entry.read(device, request.document_element(), selection);
}

const std::vector<uint32_t>& ChannelsOf(const tagSelection& selection, const std::string& kind)
{
    return kind == "audio" ? selection.audio : kind == "talk" ? selection.talk : selection.video;
}

void Fill(pugi::xml_node node, const std::map<std::string, std::string>& values)
{
    const auto replace = [&values](std::string text)
    {
        for (const auto& [key, value] : values)
        {
            for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            {
                text.replace(at, key.size(), value);
            }
        }
        return text;
    };
    for (pugi::xml_attribute attribute : node.attributes())
    {
        attribute.set_value(replace(attribute.value()).c_str());
    }
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
    {
        node.set_value(replace(node.value()).c_str());
    }
    for (pugi::xml_node child : node.children())
    {
        Fill(child, values);
    }
}

// Replaces each devsim-each element by one copy per selected channel of its kind.
void Repeat(pugi::xml_node node, const tagSelection& selection)
{
    for (pugi::xml_node child = node.first_child(); child;)
    {
        const pugi::xml_node next = child.next_sibling();
        const pugi::xml_attribute each = child.attribute("devsim-each");
        if (!each)
        {
            Repeat(child, selection);
            child = next;
            continue;
        }
        for (uint32_t channel : ChannelsOf(selection, each.value()))
        {
            pugi::xml_node copy = node.insert_copy_before(child, child);
            copy.remove_attribute("devsim-each");
            Fill(copy, {{"{channel}", std::to_string(channel)}});
        }
        node.remove_child(child);
        child = next;
    }
}

// Keeps only the part asked for (and the channel number where the request had one).
bool CutPart(pugi::xml_node root, const tagSelection& selection)
{
    if (selection.part.empty())
    {
        return true;
    }
    if (!root.child(selection.part.c_str()))
    {
        return false;
    }
    for (pugi::xml_node child = root.first_child(); child;)
    {
        const pugi::xml_node next = child.next_sibling();
        const std::string name = child.name();
        if (child.type() == pugi::node_element && name != selection.part &&
            !(selection.keepChannelNumber && name == "channelNO"))
        {
            root.remove_child(child);
        }
        child = next;
    }
    return true;
}

std::map<std::string, std::string> DeviceValues(const CSimDevice& device)
{
    const tagDeviceProfile& profile = device.Profile();
    const tagLiveState live = device.Live();
    return {
        {"{analogChannels}", std::to_string(live.analogChannels)},
        {"{ipChannels}", std::to_string(live.ipChannels)},
        {"{videoChannels}", std::to_string(live.analogChannels + live.ipChannels)},
        {"{alarmIns}", std::to_string(profile.alarmIns)},
        {"{alarmOuts}", std::to_string(profile.alarmOuts)},
        {"{zeroChannels}", std::to_string(live.zeroChannels)},
        {"{talkChannels}", std::to_string(profile.talkChannels)},
        {"{disks}", std::to_string(profile.disks.size())},
        {"{networkCards}", std::to_string(profile.network.cards)},
        // Two cards can work as one bonded interface; one card cannot.
        {"{multiNetworkCard}", profile.network.cards > 1 ? "1" : "0"},
    };
}

// A text value that names something: not empty, no number or list of numbers, not true or false.
bool IsName(const std::string& text)
{
    return !text.empty() && text != "true" && text != "false" &&
           text.find_first_not_of("0123456789,.- ") != std::string::npos && text.compare(0, 2, "0x") != 0;
}

// Under capmarkup: each name of the document, in document order, becomes a hostile one.
void MarkNames(pugi::xml_node node, unsigned& count)
{
    if (node.type() == pugi::node_pcdata && IsName(node.value()))
    {
        node.set_value(CapabilityMarkupName(++count).c_str());
    }
    for (pugi::xml_node child : node.children())
    {
        MarkNames(child, count);
    }
}

struct tagTextWriter : pugi::xml_writer
{
    std::vector<uint8_t>& bytes;
    explicit tagTextWriter(std::vector<uint8_t>& target) : bytes(target) {}
    void write(const void* data, size_t size) override
    {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }
};

int AnswerDocument(const CSimDevice& device, const tagDocumentAbility& entry,
                   const std::vector<uint8_t>& input, std::vector<uint8_t>& answer)
{
    const CModelDocuments* model = device.Profile().documents.get();
    const pugi::xml_document* source = model != nullptr ? model->Find(entry.root) : nullptr;
    if (source == nullptr)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    tagSelection selection;
    const int status = ReadRequest(device, entry, input, selection);
    if (status != DEZ_ERR_NONE)
    {
        return status;
    }
    pugi::xml_document document;
    document.reset(*source);
    Repeat(document, selection);
    std::map<std::string, std::string> values = DeviceValues(device);
    values.insert(selection.values.begin(), selection.values.end());
    Fill(document, values);
    if (!CutPart(document.document_element(), selection))
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (device.Faults().markupNames)
    {
        unsigned names = 0;
        MarkNames(document, names);
    }
    static const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    answer.assign(kDeclaration, kDeclaration + std::strlen(kDeclaration));
    tagTextWriter writer(answer);
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    return DEZ_ERR_NONE;
}
} // namespace

std::string CapabilityMarkupName(unsigned n)
{
    return "<img src=/dev/zero><b>" + std::to_string(n) + "</b>\x01\x1b";
}

int AnswerAbility(const CSimDevice& device, uint32_t ability, const std::vector<uint8_t>& input,
                  std::vector<uint8_t>& answer)
{
    if (ability == DEZ_COMPRESSIONCFG_ABILITY)
    {
        return AnswerCompressionAbility(device, input, answer);
    }
    if (ability == kStreamCompressionAbility)
    {
        return AnswerStreamCompressionAbility(device, input, answer);
    }
    for (const auto& entry : kDocuments)
    {
        if (entry.ability == ability)
        {
            return AnswerDocument(device, entry, input, answer);
        }
    }
    return DEZ_ERR_UNSUPPORTED;
}
} // namespace DevSim
