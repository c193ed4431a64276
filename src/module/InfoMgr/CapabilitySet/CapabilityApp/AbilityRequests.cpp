// Request texts of the capability fetcher.
#include "module/InfoMgr/CapabilitySet/CapabilityApp/AbilityRequests.h"

#include "module/Public/StringConvert.h"

#include <algorithm>

namespace Dizid
{
namespace
{
std::string ChannelList(const std::vector<int>& channels)
{
    if (channels.empty())
        return "0xff";
    std::string text;
    ArrayToString<int>(text, channels, ',');
    return text;
}

std::string Element(const char* name, const std::string& text)
{
    return std::string("<") + name + ">" + text + "</" + name + ">";
}

std::string ListElement(const char* name, const std::vector<int>& values)
{
    if (values.empty())
        return std::string();
    std::string text;
    ArrayToString<int>(text, values, ',');
    return Element(name, text);
}
} // namespace

bool IsCapabilityPartName(const std::string& part)
{
    const auto allowed = [](char c)
    { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    return !part.empty() && std::all_of(part.begin(), part.end(), allowed);
}

std::string CurrentCompressRequest(int channel, int encodeType, int resolution)
{
    return "<CurrentCompressInfo>" + Element("ChannelNumber", StringCast<int>(channel)) +
           Element("VideoEncodeType", StringCast<int>(encodeType)) +
           Element("VideoResolution", StringCast<int>(resolution)) + "</CurrentCompressInfo>";
}

std::string CameraParaRequest(const std::vector<int>& channels)
{
    return "<CAMERAPARA>" + Element("ChannelNumber", ChannelList(channels)) + "</CAMERAPARA>";
}

std::string AudioVideoCompressRequest(const std::vector<int>& audio, const std::vector<int>& talk,
                                      const std::vector<int>& video)
{
    return "<AudioVideoCompressInfo>" + ListElement("AudioChannelNumber", audio) +
           ListElement("VoiceTalkChannelNumber", talk) + ListElement("VideoChannelNumber", video) +
           "</AudioVideoCompressInfo>";
}

std::string AlarmAbilityRequest(const std::vector<int>& channels)
{
    return "<AlarmAbility version=\"2.0\">" + Element("channelID", ChannelList(channels)) + "</AlarmAbility>";
}

std::string DynChannelRequest(int channel)
{
    return "<DynChannelAbility version=\"2.0\">" + Element("channelNO", StringCast<int>(channel)) +
           "</DynChannelAbility>";
}

std::string NetAppRequest(const std::string& part)
{
    return "<NetAppAbility version=\"2.0\"><" + part + "/></NetAppAbility>";
}

std::string ChannelPartRequest(const std::string& root, int channel, const std::string& part)
{
    std::string text = "<" + root + " version=\"2.0\">" + Element("channelNO", StringCast<int>(channel));
    if (!part.empty())
        text += "<" + part + "/>";
    return text + "</" + root + ">";
}
} // namespace Dizid
