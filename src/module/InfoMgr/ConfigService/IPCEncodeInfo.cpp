// Compression capability document -> _tagIPCEncodeParameters, and the labels.
#include "IPCEncodeInfo.h"

#include "ConfigSdk.h"

#include "platform/DOD/DOD.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace Dizid::IPCEncode
{
namespace
{
constexpr unsigned int kAnswerBytes = 3u * 1024u * 1024u;
constexpr unsigned int kChannelAbility = 8; // the channel's audio and video compression
constexpr unsigned int kDeviceAbility = 3;  // the whole device's
constexpr const char* kRequestTemplate =
    "<AudioVideoCompressInfo><AudioChannelNumber>%d</AudioChannelNumber><VoiceTalkChannelNumber>1"
    "</VoiceTalkChannelNumber><VideoChannelNumber>%d</VideoChannelNumber></AudioVideoCompressInfo>";

// The fields one stream element fills.
struct tagStreamFields
{
    int32_t (&encodeTypes)[kIPCListSlots];
    int32_t (&resolutions)[kIPCListSlots];
    char (&names)[kIPCListSlots][kIPCNameBytes];
    uint32_t& bitrateMin;
    uint32_t& bitrateMax;
    int32_t (&frameRates)[kIPCListSlots];
};

bool Named(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// All text inside an element, as a DOM element's text.
std::string ElementText(const pugi::xml_node& element)
{
    std::string text;
    for (const pugi::xml_node& node : element.children())
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        {
            text += node.value();
        }
        else if (node.type() == pugi::node_element)
        {
            text += ElementText(node);
        }
    }
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// A whole decimal number (blanks around it allowed); false for anything else.
bool ReadDecimal(const std::string& text, long long& value)
{
    const std::string number = Trimmed(text);
    if (number.empty() || number.size() > 18)
    {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(number.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && std::isdigit(static_cast<unsigned char>(number.back())) != 0;
}

// An unsigned decimal element text; 0 when it is not one.
uint32_t ReadUnsigned(const pugi::xml_node& element)
{
    long long value = 0;
    return ReadDecimal(ElementText(element), value) && value >= 0 && value <= UINT32_MAX
               ? static_cast<uint32_t>(value)
               : 0;
}

// The name as ASCII (other characters become '?'), cut to leave room for the terminator.
void CopyName(char (&target)[kIPCNameBytes], const std::string& text)
{
    std::memset(target, 0, sizeof target);
    size_t length = 0;
    for (size_t i = 0; i < text.size() && length + 1 < sizeof target; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
        {
            continue; // the rest of a character already replaced
        }
        target[length++] = byte < 0x80 ? static_cast<char>(byte) : '?';
    }
}

// A list element whose first child node is Range.
void ReadRange(const pugi::xml_node& list, int32_t (&out)[kIPCListSlots])
{
    const pugi::xml_node first = list.first_child();
    if (Named(first, "Range"))
    {
        SplitIndexList(ElementText(first), out, kIPCListSlots);
    }
}

// Resolution slot i belongs to the i-th child node, whatever its kind.
void ReadResolutions(const pugi::xml_node& list, tagStreamFields& fields)
{
    int slot = 0;
    for (const pugi::xml_node& entry : list.children())
    {
        if (slot >= kIPCListSlots)
        {
            break;
        }
        if (Named(entry, "VideoResolutionEntry"))
        {
            for (const pugi::xml_node& item : entry.children())
            {
                if (Named(item, "Index"))
                {
                    fields.resolutions[slot] = static_cast<int32_t>(ReadUnsigned(item));
                }
                else if (Named(item, "Name"))
                {
                    CopyName(fields.names[slot], ElementText(item));
                }
            }
        }
        ++slot;
    }
}

void ReadStream(const pugi::xml_node& stream, tagStreamFields& fields)
{
    for (const pugi::xml_node& child : stream.children())
    {
        if (Named(child, "VideoEncodeType"))
        {
            ReadRange(child, fields.encodeTypes);
        }
        else if (Named(child, "VideoResolutionList"))
        {
            ReadResolutions(child, fields);
        }
        else if (Named(child, "VideoBitrate"))
        {
            for (const pugi::xml_node& limit : child.children())
            {
                if (Named(limit, "Min"))
                {
                    fields.bitrateMin = ReadUnsigned(limit);
                }
                else if (Named(limit, "Max"))
                {
                    fields.bitrateMax = ReadUnsigned(limit);
                }
            }
        }
        else if (Named(child, "VideoFrameRate"))
        {
            ReadRange(child, fields.frameRates);
        }
    }
}

void ReadChannelEntry(const pugi::xml_node& entry, _tagIPCEncodeParameters& record)
{
    tagStreamFields main{record.mainEncodeTypes, record.mainResolutions, record.mainResolutionNames,
                         record.mainBitrateMin,  record.mainBitrateMax,  record.mainFrameRates};
    tagStreamFields sub{record.subEncodeTypes, record.subResolutions, record.subResolutionNames,
                        record.subBitrateMin,  record.subBitrateMax,  record.subFrameRates};
    for (const pugi::xml_node& child : entry.children())
    {
        if (Named(child, "ChannelNumber"))
        {
            record.channelNumber = ReadUnsigned(child);
        }
        else if (Named(child, "MainChannel"))
        {
            ReadStream(child, main);
        }
        else if (Named(child, "SubChannelList"))
        {
            for (const pugi::xml_node& subEntry : child.children("SubChannelEntry"))
            {
                ReadStream(subEntry, sub);
            }
        }
    }
}

// The one root element of a well-formed document; null otherwise.
pugi::xml_node RootOf(const pugi::xml_document& document)
{
    pugi::xml_node root;
    for (const pugi::xml_node& node : document.children())
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata ||
            (node.type() == pugi::node_element && root))
        {
            return pugi::xml_node();
        }
        if (node.type() == pugi::node_element)
        {
            root = node;
        }
    }
    return root;
}

bool Ask(int userId, unsigned int ability, const char* request, std::vector<char>& answer)
{
    std::fill(answer.begin(), answer.end(), 0);
    const auto length = static_cast<unsigned int>(request != nullptr ? std::strlen(request) : 0);
    return ConfigSdk().getDeviceAbility(userId, ability, request, length, answer.data(),
                                        static_cast<unsigned int>(answer.size())) != DEZ_FALSE;
}

// The answer as text: up to its terminator, never past the buffer.
std::string AnswerText(const std::vector<char>& answer)
{
    return std::string(answer.data(), strnlen(answer.data(), answer.size()));
}

long Ticks(std::clock_t since)
{
    return static_cast<long>(std::clock() - since);
}
} // namespace

_tagIPCEncodeParameters InitialParameters()
{
    _tagIPCEncodeParameters record;
    std::memset(&record, 0, sizeof record);
    for (int i = 0; i < kIPCListSlots; ++i)
    {
        record.mainEncodeTypes[i] = record.subEncodeTypes[i] = -1;
        record.mainResolutions[i] = record.subResolutions[i] = -1;
        record.mainFrameRates[i] = record.subFrameRates[i] = -1;
    }
    return record;
}

int Fetch(int userId, int channel, _tagIPCEncodeParameters* out)
{
    _tagIPCEncodeParameters record = InitialParameters();
    std::vector<char> answer(kAnswerBytes, 0);
    char request[1024] = {};
    std::snprintf(request, sizeof request, kRequestTemplate, channel, channel);
    int result = 0;
    const std::clock_t start = std::clock();
    if (Ask(userId, kChannelAbility, request, answer))
    {
        DOD_OutputDebug("IPC encoding capabilities of channel %d: %ld clock ticks", channel, Ticks(start));
        ParseDocument(AnswerText(answer), record);
    }
    else
    {
        DOD_OutputDebug("IPC encoding capabilities of channel %d failed after %ld clock ticks", channel,
                        Ticks(start));
        if (Ask(userId, kDeviceAbility, nullptr, answer))
        {
            ParseDocument(AnswerText(answer), record);
        }
        else
        {
            DOD_OutputDebug("DEZ_GetDeviceAbility failed. DEZ_GetLastError = %d",
                            static_cast<int>(ConfigSdk().getLastError()));
            result = -1;
        }
    }
    if (out != nullptr)
    {
        *out = record;
    }
    return result;
}

void ParseDocument(const std::string& document, _tagIPCEncodeParameters& record)
{
    pugi::xml_document dom;
    const unsigned int options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    if (!dom.load_buffer(document.data(), document.size(), options, pugi::encoding_utf8))
    {
        return;
    }
    const pugi::xml_node root = RootOf(dom);
    if (!Named(root, "AudioVideoCompressInfo"))
    {
        return;
    }
    for (const pugi::xml_node& video : root.children("VideoCompressInfo"))
    {
        for (const pugi::xml_node& list : video.children("ChannelList"))
        {
            for (const pugi::xml_node& entry : list.children("ChannelEntry"))
            {
                ReadChannelEntry(entry, record);
            }
        }
    }
}

void SplitIndexList(const std::string& text, int32_t (&out)[kIPCListSlots], int limit)
{
    int slot = 0;
    size_t start = 0;
    while (slot < kIPCListSlots && start <= text.size())
    {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
        {
            comma = text.size();
        }
        long long value = 0;
        if (!ReadDecimal(text.substr(start, comma - start), value))
        {
            value = 0;
        }
        if (value < 0 || value >= limit)
        {
            return;
        }
        out[slot++] = static_cast<int32_t>(value);
        start = comma + 1;
    }
}

std::string ResolutionLabel(const std::string& name, bool pal)
{
    struct tagLabel
    {
        const char* contained;
        const char* pal;
        const char* ntsc;
    };
    // Order matters: "DCIF", "QCIF", "4CIF" and "2CIF" before "CIF", "QQVGA" before
    // "QVGA", "1080I" before "1080", "SXGAP" before "SXGA", "XGA" before "VGA".
    static const tagLabel kLabels[] = {
        {"DCIF", "DCIF(528*384)", "DCIF(528*320)"},
        {"QCIF", "QCIF(176*144)", "QCIF(176*120)"},
        {"4CIF", "4CIF(704*576)", "4CIF(704*480)"},
        {"2CIF", "2CIF(704*288)", "2CIF(704*240)"},
        {"WD1", "WD1(960*576)", "WD1(960*480)"},
        {"CIF", "CIF(352*288)", "CIF(352*240)"},
        {"QQVGA", "QQVGA(160*120)", "QQVGA(160*120)"},
        {"QVGA", "QVGA(320*240)", "QVGA(320*240)"},
        {"UXGA", "UXGA(1600*1200)", "UXGA(1600*1200)"},
        {"SVGA", "SVGA(800*600)", "SVGA(800*600)"},
        {"720", "HD720p(1280*720)", "HD720p(1280*720)"},
        {"XVGA", "XVGA(1280*960)", "XVGA(1280*960)"},
        {"900", "HD900p(1600*912)", "HD900p(1600*912)"},
        {"SXGAP", "SXGAp(1280*1024)", "SXGAp(1280*1024)"},
        {"1080I", "HD1080i(1920*1080)", "HD1080i(1920*1080)"},
        {"1080", "HD1080p(1920*1080)", "HD1080p(1920*1080)"},
        {"SXGA", "SXGA(1280*1024)", "SXGA(1280*1024)"},
        {"XGA", "XGA(1024*768)", "XGA(1024*768)"},
        {"VGA", "VGA(640*480)", "VGA(640*480)"},
    };
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const tagLabel& label : kLabels)
    {
        if (upper.find(label.contained) != std::string::npos)
        {
            return pal ? label.pal : label.ntsc;
        }
    }
    return name;
}

std::string ResolutionLabelByValue(int number)
{
    struct tagNumberLabel
    {
        int number;
        const char* label;
    };
    static const tagNumberLabel kLabels[] = {
        {0, "DCIF(528*384)"},     {1, "CIF(352*288)"},        {2, "QCIF(176*144)"},
        {3, "4CIF(704*576)"},     {4, "2CIF(704*288)"},       {6, "QVGA(320*240)"},
        {16, "VGA(640*480)"},     {17, "UXGA(1600*1200)"},    {18, "SVGA(800*600)"},
        {19, "HD720p(1280*720)"}, {20, "XVGA(1280*960)"},     {21, "HD900p(1600*912)"},
        {22, "SXGAp(1280*1024)"}, {27, "HD1080i(1920*1080)"}, {28, "2560*1920"},
        {29, "1600*304"},         {30, "2048*1536"},          {31, "2448*2048"},
        {32, "2448*1200"},        {33, "2448*800"},           {34, "XGA(1024*768)"},
    };
    for (const tagNumberLabel& label : kLabels)
    {
        if (label.number == number)
        {
            return label.label;
        }
    }
    return std::string();
}

int BitrateKbps(unsigned int value)
{
    static const int kKbps[] = {0,    16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280, 1536,
                                1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    if ((value & 0x80000000u) != 0)
    {
        return static_cast<int>((value & 0x7FFFFFFFu) >> 10);
    }
    return value < sizeof kKbps / sizeof kKbps[0] ? kKbps[value] : 0;
}
} // namespace Dizid::IPCEncode
