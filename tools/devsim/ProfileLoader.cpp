// Profile parsing with pugixml: one table of attributes per element, strict
// checks, and messages that name the line.
#include "ProfileLoader.h"

#include "AlarmMessages.h"
#include "CommandTable.h"
#include "DeviceTypes.h"
#include "JpegMaker.h"
#include "ModelDocuments.h"

#include "platform/DevWire/WireSocket.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace DevSim
{
namespace
{
class CProfileError
{
public:
    std::string message;
    ptrdiff_t offset;
};

[[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message)
{
    throw CProfileError{message, node.offset_debug()};
}

uint32_t ParseUint(const pugi::xml_node& node, const pugi::xml_attribute& attribute, uint32_t min,
                   uint32_t max)
{
    const std::string text = attribute.value();
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || text[0] == '-' || value < min || value > max)
    {
        Fail(node, std::string("attribute '") + attribute.name() + "' must be a number from " +
                       std::to_string(min) + " to " + std::to_string(max) + ", not '" + text + "'");
    }
    return static_cast<uint32_t>(value);
}

std::string ParseLoopback(const pugi::xml_node& node, const pugi::xml_attribute& attribute)
{
    const std::string text = attribute.value();
    if (!DevWire::IsLoopbackAddress(text))
    {
        Fail(node, std::string("attribute '") + attribute.name() +
                       "' must be a loopback address (127.x.y.z), not '" + text + "'");
    }
    return text;
}

std::string ParseText(const pugi::xml_node& node, const pugi::xml_attribute& attribute, size_t maxLength)
{
    const std::string text = attribute.value();
    if (text.empty() || text.size() > maxLength)
    {
        Fail(node, std::string("attribute '") + attribute.name() + "' must hold 1 to " +
                       std::to_string(maxLength) + " characters");
    }
    return text;
}

// "3.4.1" -> 3 << 24 | 4 << 16 | 1
uint32_t ParseVersion(const pugi::xml_node& node, const pugi::xml_attribute& attribute)
{
    const std::string text = attribute.value();
    unsigned major = 0;
    unsigned minor = 0;
    unsigned patch = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u%c", &major, &minor, &patch, &tail) != 3 || major > 255 ||
        minor > 255 || patch > 65535 || text.find_first_not_of("0123456789.") != std::string::npos)
    {
        Fail(node, "attribute 'firmware' must look like 3.4.1, not '" + text + "'");
    }
    return major << 24 | minor << 16 | patch;
}

bool IsDeviceName(const std::string& name)
{
    const auto allowed = [](char c)
    { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'; };
    return !name.empty() && name.size() <= 32 && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), allowed);
}

std::vector<uint16_t> ParseSizeList(const pugi::xml_node& node, const pugi::xml_attribute& attribute)
{
    std::istringstream words(attribute.value());
    std::vector<uint16_t> codes;
    std::string word;
    while (words >> word)
    {
        char* end = nullptr;
        const long code = std::strtol(word.c_str(), &end, 10);
        if (*end != '\0' || code < 0 || code > 19)
        {
            Fail(node, "attribute 'jpegSizes' holds '" + word + "'; size codes run from 0 to 19");
        }
        codes.push_back(static_cast<uint16_t>(code));
    }
    return codes;
}

// "1280x720@25": even sizes from 16x16 to 4096x2304, 1 to 60 frames a second.
tagVideoProfile ParseVideo(const pugi::xml_node& node, const pugi::xml_attribute& attribute)
{
    const std::string text = attribute.value();
    unsigned width = 0;
    unsigned height = 0;
    unsigned rate = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%ux%u@%u%c", &width, &height, &rate, &tail) != 3 || width < 16 ||
        width > 4096 || height < 16 || height > 2304 || width % 2 != 0 || height % 2 != 0 || rate < 1 ||
        rate > 60 || text.find_first_not_of("0123456789x@") != std::string::npos)
    {
        Fail(node, std::string("attribute '") + attribute.name() +
                       "' must look like 1280x720@25 (even sizes 16-4096 by 16-2304, 1-60 frames a "
                       "second), not '" +
                       text + "'");
    }
    return {width, height, rate};
}

// The main stream's size when the profile names none: the picture size of the
// resolution code (the JPEG size its snapshots would have), else 704x576.
tagVideoProfile MainStreamOf(uint8_t resolution)
{
    uint16_t sizeCode = 0xFFFF;
    if (resolution >= 1 && resolution <= 2)
    {
        sizeCode = resolution - 1;
    }
    else if (resolution == 16)
    {
        sizeCode = 6;
    }
    else if (resolution >= 17 && resolution <= 19)
    {
        sizeCode = resolution - 14;
    }
    else if (resolution >= 20 && resolution <= 21)
    {
        sizeCode = resolution - 13;
    }
    else if (resolution >= 27 && resolution <= 37)
    {
        sizeCode = resolution - 18;
    }
    tagVideoProfile video{704, 576, 25};
    CJpegMaker::SizeOf(sizeCode, video.width, video.height);
    return video;
}

using AttributeHandler = std::function<void(const pugi::xml_node&, const pugi::xml_attribute&)>;

// Runs the handler of every attribute; an attribute without one is an error.
void ForEachAttribute(const pugi::xml_node& node, const std::map<std::string, AttributeHandler>& handlers)
{
    for (const auto& attribute : node.attributes())
    {
        const auto found = handlers.find(attribute.name());
        if (found == handlers.end())
        {
            Fail(node, std::string("<") + node.name() + "> has no attribute '" + attribute.name() + "'");
        }
        found->second(node, attribute);
    }
}

void Require(const pugi::xml_node& node, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        if (!node.attribute(name))
        {
            Fail(node, std::string("<") + node.name() + "> needs the attribute '" + name + "'");
        }
    }
}

AttributeHandler UintInto(uint32_t& field, uint32_t min, uint32_t max)
{
    return [&field, min, max](const pugi::xml_node& node, const pugi::xml_attribute& attribute)
    { field = ParseUint(node, attribute, min, max); };
}

AttributeHandler PortInto(uint16_t& field, uint32_t min = 1)
{
    return [&field, min](const pugi::xml_node& node, const pugi::xml_attribute& attribute)
    { field = static_cast<uint16_t>(ParseUint(node, attribute, min, 65535)); };
}

AttributeHandler LoopbackInto(std::string& field)
{
    return [&field](const pugi::xml_node& node, const pugi::xml_attribute& attribute)
    { field = ParseLoopback(node, attribute); };
}

AttributeHandler TextInto(std::string& field, size_t maxLength)
{
    return [&field, maxLength](const pugi::xml_node& node, const pugi::xml_attribute& attribute)
    { field = ParseText(node, attribute, maxLength); };
}

// rights="13,17": the permission codes held, separated by commas ("" holds none).
AttributeHandler RightsInto(uint32_t& field)
{
    return [&field](const pugi::xml_node& node, const pugi::xml_attribute& attribute)
    {
        field = 0;
        std::string text = attribute.value();
        for (size_t start = 0; start < text.size();)
        {
            size_t end = text.find(',', start);
            end = end == std::string::npos ? text.size() : end;
            const std::string word = text.substr(start, end - start);
            char* rest = nullptr;
            const unsigned long code = std::strtoul(word.c_str(), &rest, 10);
            if (word.empty() || *rest != '\0' || code >= kPermissionCodes)
            {
                Fail(node, "attribute 'rights' must list permission codes 0-23 separated by commas");
            }
            field |= 1u << code;
            start = end + 1;
        }
    };
}

// <user name password [level="0-2"] [rights="codes"]>: "admin" is the administrator
// unless told otherwise, every other account an operator; rights default to every code.
void LoadUser(const pugi::xml_node& node, tagDeviceProfile& device)
{
    tagUserProfile user;
    Require(node, {"name", "password"});
    user.level = std::string(node.attribute("name").value()) == "admin" ? 2 : 1;
    ForEachAttribute(node, {{"name", TextInto(user.name, 32)},
                            {"password", [&user](const pugi::xml_node&, const pugi::xml_attribute& attribute)
                             { user.password = attribute.value(); }},
                            {"level", UintInto(user.level, 0, 2)},
                            {"rights", RightsInto(user.rights)}});
    for (const auto& other : device.users)
    {
        if (other.name == user.name)
        {
            Fail(node, "user '" + user.name + "' is declared twice");
        }
    }
    device.users.push_back(user);
}

// <network bonding="0|1" cards="1-4"> with one <card sentKbps receivedKbps/> per card.
void LoadNetwork(const pugi::xml_node& node, tagDeviceProfile& device)
{
    tagNetworkProfile& network = device.network;
    ForEachAttribute(node, {{"bonding", [&network](const pugi::xml_node& n, const pugi::xml_attribute& a)
                             { network.bonding = ParseUint(n, a, 0, 1) != 0; }},
                            {"cards", UintInto(network.cards, 1, 4)}});
    for (const auto& child : node.children("card"))
    {
        tagFlowProfile flow;
        ForEachAttribute(child, {{"sentKbps", UintInto(flow.sentKbps, 0, 10000000)},
                                 {"receivedKbps", UintInto(flow.receivedKbps, 0, 10000000)}});
        network.flows.push_back(flow);
    }
    if (network.flows.size() > network.cards)
    {
        Fail(node, "more <card> elements than cards");
    }
}

void LoadDisk(const pugi::xml_node& node, tagDeviceProfile& device)
{
    tagDiskProfile disk;
    Require(node, {"capacityMB"});
    ForEachAttribute(node, {{"capacityMB", UintInto(disk.capacityMB, 1, 0xFFFFFFFF)},
                            {"freeMB", UintInto(disk.freeMB, 0, 0xFFFFFFFF)},
                            {"status", UintInto(disk.status, 0, 2)}});
    if (disk.freeMB > disk.capacityMB)
    {
        Fail(node, "freeMB exceeds capacityMB");
    }
    if (device.disks.size() >= 33)
    {
        Fail(node, "a device has at most 33 disks");
    }
    device.disks.push_back(disk);
}

// <recording slotSeconds="1800" days="30" continuous="60" motion="20" alarm="10"
//            pictureSeconds="900"/>
// A recording holds what its playback sends: its size follows the channel's main stream.
void LoadRecording(const pugi::xml_node& node, tagDeviceProfile& device)
{
    tagRecordingProfile& r = device.recording;
    ForEachAttribute(node, {{"slotSeconds", UintInto(r.slotSeconds, 60, 14400)},
                            {"days", UintInto(r.days, 1, 366)},
                            {"continuous", UintInto(r.continuousPercent, 0, 100)},
                            {"motion", UintInto(r.motionPercent, 0, 100)},
                            {"alarm", UintInto(r.alarmPercent, 0, 100)},
                            {"pictureSeconds", UintInto(r.pictureSeconds, 10, 86400)}});
    if (r.continuousPercent + r.motionPercent > 100)
    {
        Fail(node, "continuous and motion together exceed 100 per cent");
    }
}

// <alarm kind="motion" everyMs="5000" [startMs] [channel] [input] [disk] [format] [serial] [type]/>
void LoadAlarm(const pugi::xml_node& node, tagDeviceProfile& device)
{
    tagAlarmScheduleProfile schedule;
    Require(node, {"kind", "everyMs"});
    std::vector<std::string> options;
    const auto option = [&options](const pugi::xml_node&, const pugi::xml_attribute& attribute)
    { options.push_back(std::string(attribute.name()) + "=" + attribute.value()); };
    ForEachAttribute(node, {{"kind", [&schedule](const pugi::xml_node&, const pugi::xml_attribute& attribute)
                             { schedule.words.insert(schedule.words.begin(), attribute.value()); }},
                            {"everyMs", UintInto(schedule.everyMs, 10, 86400000)},
                            {"startMs", UintInto(schedule.startMs, 0, 86400000)},
                            {"channel", option},
                            {"input", option},
                            {"disk", option},
                            {"format", option},
                            {"serial", option},
                            {"type", option}});
    schedule.words.insert(schedule.words.end(), options.begin(), options.end());
    tagAlarmRequest request;
    std::string error;
    if (!ParseAlarmRequest(schedule.words, request, error) ||
        !CheckAlarmRequest(request, device.firstChannel, error))
    {
        Fail(node, "alarm: " + error);
    }
    device.alarms.push_back(schedule);
}

std::map<std::string, AttributeHandler> DeviceAttributes(tagDeviceProfile& d)
{
    return {
        {"name",
         [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         {
             d.name = a.value();
             if (!IsDeviceName(d.name))
             {
                 Fail(node, "device names are 1 to 32 letters, digits, '_', '.' or '-'");
             }
         }},
        {"type",
         [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         {
             d.typeName = a.value();
             if (!ParseDeviceType(d.typeName, d.typeCode))
             {
                 Fail(node, "unknown device type '" + d.typeName +
                                "' (DVR, NVR, PCNVR, IPC, ENCODER, DECODER, ALARMHOST, MATRIX or a code)");
             }
         }},
        {"kind",
         [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         {
             if (!ParseDeviceKind(a.value(), d.kind))
             {
                 Fail(node, "unknown device kind '" + std::string(a.value()) +
                                "' (DVR, NVR, IPC, ENCODER or OTHER)");
             }
         }},
        {"serial", TextInto(d.serial, 48)},
        {"address", LoopbackInto(d.address)},
        {"port", PortInto(d.port)},
        {"ipServerName", TextInto(d.ipServerName, 64)},
        {"analog", UintInto(d.analogChannels, 0, 64)},
        {"ip", UintInto(d.ipChannels, 0, 64)},
        {"zero", UintInto(d.zeroChannels, 0, 16)},
        {"firstChannel", UintInto(d.firstChannel, 1, 255)},
        {"firstIpChannel", UintInto(d.firstIpChannel, 1, 255)},
        {"alarmIn", UintInto(d.alarmIns, 0, 32)},
        {"alarmOut", UintInto(d.alarmOuts, 0, 32)},
        {"ipAlarmInsPerChannel", UintInto(d.ipAlarmInsPerChannel, 0, 2)},
        {"talkChannels", UintInto(d.talkChannels, 0, 4)},
        {"maxLinks", UintInto(d.maxLinks, 1, 1024)},
        {"firmware", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.softwareVersion = ParseVersion(node, a); }},
        {"build", UintInto(d.buildDate, 0, 991231)},
        {"support", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.supportFlags = static_cast<uint8_t>(ParseUint(node, a, 0, 255)); }},
        {"resolution", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.resolution = static_cast<uint8_t>(ParseUint(node, a, 0, 255)); }},
        {"jpegSizes", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.jpegSizes = ParseSizeList(node, a); }},
        {"mainStream", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.mainStream = ParseVideo(node, a); }},
        {"subStream", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.subStream = ParseVideo(node, a); }},
        {"zeroStream", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.zeroStream = ParseVideo(node, a); }},
        {"keyFrameSeconds", UintInto(d.keyFrameSeconds, 1, 10)},
        {"jpegFails", [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         { d.jpegFails = ParseUint(node, a, 0, 1) != 0; }},
        {"model",
         [&d](const pugi::xml_node& node, const pugi::xml_attribute& a)
         {
             d.model = a.value();
             if (!IsDeviceName(d.model))
             {
                 Fail(node, "model names are 1 to 32 letters, digits, '_', '.' or '-'");
             }
         }},
    };
}

void CheckDevice(const pugi::xml_node& node, const tagDeviceProfile& d)
{
    if (d.users.empty())
    {
        Fail(node, "device '" + d.name + "' needs at least one <user>");
    }
    if (d.firstChannel + d.analogChannels > 256 || d.FirstIpChannel() + d.ipChannels > 256)
    {
        Fail(node, "device '" + d.name + "': channel numbers run past 255");
    }
    if (d.ipChannels > 0 && d.FirstIpChannel() < d.firstChannel + d.analogChannels)
    {
        Fail(node, "device '" + d.name + "': IP channel numbers overlap the analog ones");
    }
    if (d.ipChannels * d.ipAlarmInsPerChannel > 128)
    {
        Fail(node, "device '" + d.name + "': more than 128 IP alarm inputs");
    }
}

// The documents of every model the site names, each read once: <models folder>/<model>/.
class CModelCache
{
public:
    explicit CModelCache(std::string folder) : m_folder(std::move(folder)) {}

    std::shared_ptr<const CModelDocuments> Get(const pugi::xml_node& node, const std::string& model)
    {
        auto& documents = m_models[model];
        if (!documents)
        {
            std::string error;
            documents = CModelDocuments::Load(m_folder + model, error);
            if (!documents)
            {
                Fail(node, "model '" + model + "': " + error);
            }
        }
        return documents;
    }

private:
    std::string m_folder;
    std::map<std::string, std::shared_ptr<const CModelDocuments>> m_models;
};

// <capability> elements: documents of the device's own in place of its model's.
void LoadCapabilityOverrides(const pugi::xml_node& node, tagDeviceProfile& device)
{
    for (const pugi::xml_node& overrides : node.children("capability"))
    {
        std::string error;
        device.documents = CModelDocuments::WithOverrides(device.documents, overrides, error);
        if (!device.documents)
        {
            Fail(overrides, "device '" + device.name + "': " + error);
        }
    }
}

tagDeviceProfile LoadDevice(const pugi::xml_node& node, CModelCache& models)
{
    tagDeviceProfile device;
    device.jpegSizes = {0, 2, 9};
    Require(node, {"name", "type", "serial"});
    ForEachAttribute(node, DeviceAttributes(device));
    if (device.mainStream.width == 0)
    {
        device.mainStream = MainStreamOf(device.resolution);
    }
    if (device.ipServerName.empty())
    {
        device.ipServerName = device.name;
    }
    for (const auto& child : node.children())
    {
        if (child.type() != pugi::node_element)
        {
            continue;
        }
        const std::string kind = child.name();
        if (kind == "user")
        {
            LoadUser(child, device);
        }
        else if (kind == "disk")
        {
            LoadDisk(child, device);
        }
        else if (kind == "network")
        {
            LoadNetwork(child, device);
        }
        else if (kind == "recording")
        {
            LoadRecording(child, device);
        }
        else if (kind == "alarm")
        {
            LoadAlarm(child, device);
        }
        else if (kind != "capability")
        {
            Fail(child, "unknown element <" + kind +
                            "> in a device (user, disk, network, recording, alarm, capability)");
        }
    }
    CheckDevice(node, device);
    // Recorders search their recordings for motion unless the profile says otherwise.
    if (!node.attribute("support") && (DeviceKindOf(device) & (kKindDvr | kKindNvr)) != 0)
    {
        device.supportFlags = kSupportSmartSearch;
    }
    if (!device.model.empty())
    {
        device.documents = models.Get(node, device.model);
    }
    LoadCapabilityOverrides(node, device);
    return device;
}

tagSmsProfile LoadSms(const pugi::xml_node& node)
{
    tagSmsProfile sms;
    Require(node, {"name"});
    ForEachAttribute(node, {{"name", TextInto(sms.name, 64)},
                            {"address", LoopbackInto(sms.address)},
                            {"controlPort", PortInto(sms.controlPort)},
                            {"rtspPort", PortInto(sms.rtspPort)},
                            {"poolLower", PortInto(sms.poolLower)},
                            {"poolUpper", PortInto(sms.poolUpper)},
                            {"rtsp", [&sms](const pugi::xml_node& at, const pugi::xml_attribute& attribute)
                             {
                                 const std::string value = attribute.value();
                                 if (value != "tls" && value != "plain")
                                 {
                                     Fail(at, "attribute 'rtsp' must be tls or plain");
                                 }
                                 sms.plainOnly = value == "plain";
                             }}});
    if (sms.poolUpper <= sms.poolLower)
    {
        Fail(node, "poolUpper must exceed poolLower");
    }
    return sms;
}

void CheckUnique(const pugi::xml_node& node, const tagSiteProfile& site, const tagDeviceProfile& device)
{
    for (const auto& other : site.devices)
    {
        if (other.name == device.name || other.serial == device.serial)
        {
            Fail(node,
                 "device '" + device.name + "' repeats the name or serial of device '" + other.name + "'");
        }
        if (!device.address.empty() && other.address == device.address && other.port == device.port)
        {
            Fail(node,
                 "device '" + device.name + "' uses the address and port of device '" + other.name + "'");
        }
    }
}

void LoadSite(const pugi::xml_document& document, const std::string& modelsFolder, tagSiteProfile& site)
{
    CModelCache models(modelsFolder);
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "site")
    {
        Fail(root, "the root element must be <site>");
    }
    for (const auto& child : root.children())
    {
        if (child.type() != pugi::node_element)
        {
            continue;
        }
        const std::string kind = child.name();
        if (kind == "device")
        {
            tagDeviceProfile device = LoadDevice(child, models);
            CheckUnique(child, site, device);
            site.devices.push_back(device);
        }
        else if (kind == "ipServer")
        {
            site.ipServer.present = true;
            ForEachAttribute(child, {{"address", LoopbackInto(site.ipServer.address)},
                                     {"port", PortInto(site.ipServer.port)}});
        }
        else if (kind == "streamMediaServer")
        {
            site.streamMediaServers.push_back(LoadSms(child));
        }
        else
        {
            Fail(child, "unknown element <" + kind + "> (device, ipServer, streamMediaServer)");
        }
    }
    if (site.devices.empty())
    {
        Fail(root, "the site has no <device>");
    }
}

// The folder of a profile file with its final '/' ("" for a bare name).
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int LineOf(const std::string& text, ptrdiff_t offset)
{
    if (offset < 0)
    {
        return 0;
    }
    const auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}
} // namespace

bool CProfileLoader::LoadFile(const std::string& path, tagSiteProfile& site, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = path + ": cannot read the profile";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path, site, error);
}

bool CProfileLoader::LoadText(const std::string& text, const std::string& name, tagSiteProfile& site,
                              std::string& error)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
    {
        error = name + ":" + std::to_string(LineOf(text, parsed.offset)) + ": " + parsed.description();
        return false;
    }
    tagSiteProfile loaded;
    try
    {
        LoadSite(document, FolderOf(name), loaded);
    }
    catch (const CProfileError& failure)
    {
        error = name + ":" + std::to_string(LineOf(text, failure.offset)) + ": " + failure.message;
        return false;
    }
    site = std::move(loaded);
    return true;
}
} // namespace DevSim
