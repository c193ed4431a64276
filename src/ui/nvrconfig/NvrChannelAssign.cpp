#include "ui/nvrconfig/NvrChannelAssign.h"

#include "ui/widgets/base/DeviceText.h"
#include "ui/remotedevice/NvrChannels.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace qDizid
{
namespace NvrChannels
{

namespace
{
const uint16_t s_nIpServerPort = 7071;
const uint16_t s_nVtDdnsPort = 80;

// The text of a field that need not end in a zero.
template <size_t N>
std::string FieldString(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

template <size_t N>
bool SameText(const char (&field)[N], const char* text)
{
    return FieldString(field) == std::string(text);
}

bool SameAddress(const char* address, const DEZ_IP_PAIR& pair, const char (&domain)[64])
{
    return SameText(pair.ipv4, address) || SameText(pair.ipv6, address) || SameText(domain, address);
}

// The first bytes of a client text, zero-padded.
template <size_t N>
void CopyText(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, strnlen(text, N));
}

// Names and passwords go in the device codec, whole: one that does not fit is never cut (a cut
// password would fail at the NVR, a cut name reach another camera); false then.
template <size_t N>
bool CopyDeviceText(char (&field)[N], const char* text)
{
    return DeviceText::Write(QString::fromUtf8(text), field).isEmpty();
}

int LoginOf(const Dizid::tagDeviceData& device)
{
    return int(device.LoginType);
}

bool IsLoginByAddress(int login)
{
    return login == LoginByAddress || login == LoginByDomain;
}

int FirstFreeEntry(const tagDEZ_IPPARACFG_V40& table, int from)
{
    for (const int index : EntriesFrom(table, from))
    {
        if (IsSourceFree(table.ipChanSources[index]))
            return index;
    }
    return -1;
}

// The 0-based IP device entry of the device, or -1.
int FindIpDevice(const tagDEZ_IPPARACFG_V40& table, const Dizid::tagDeviceData& device)
{
    for (int index = 0; index < DEZ_MAX_IP_DEVICES; ++index)
    {
        const DEZ_IPDEVINFO& entry = table.ipDevices[index];
        if (entry.ipDevPort != device.Port)
            continue;
        const bool same = LoginOf(device) == LoginByDomain
                              ? SameText(entry.ipDevDomain, device.Address)
                              : SameText(entry.ipDevAddress.ipv4, device.Address) ||
                                    SameText(entry.ipDevAddress.ipv6, device.Address);
        if (same)
            return index;
    }
    return -1;
}

bool IsDirectChannelListed(const tagDEZ_IPPARACFG_V40& table, int ipDevice, unsigned int channelNo)
{
    for (const DEZ_STREAM_MODE& source : table.ipChanSources)
    {
        if (source.srcKind == DEZ_SOURCE_KIND_DIRECT && source.direct.srcDevIndex == ipDevice + 1 &&
            source.direct.srcDevChannel == channelNo)
            return true;
    }
    return false;
}

// A new IP device entry for the device at a free slot; -1 when none is free.
int AddIpDevice(tagDEZ_IPPARACFG_V40& table, const Dizid::tagDeviceData& device)
{
    for (int index = 0; index < DEZ_MAX_IP_DEVICES; ++index)
    {
        DEZ_IPDEVINFO& entry = table.ipDevices[index];
        if (entry.ipDevEnable != 0)
            continue;
        std::memset(&entry, 0, sizeof entry);
        entry.ipDevEnable = 1;
        if (!CopyDeviceText(entry.ipDevUserName, device.UserName) ||
            !CopyDeviceText(entry.ipDevPassword, device.UserPwd))
        {
            std::memset(&entry, 0, sizeof entry);
            return -1;
        }
        if (LoginOf(device) == LoginByDomain)
            CopyText(entry.ipDevDomain, device.Address);
        else if (ParseIpv6(QString::fromUtf8(device.Address)))
            CopyText(entry.ipDevAddress.ipv6, device.Address);
        else
            CopyText(entry.ipDevAddress.ipv4, device.Address);
        entry.ipDevPort = device.Port;
        return index;
    }
    return -1;
}

bool AssignDirect(tagDEZ_IPPARACFG_V40& table, int entry, const tagCameraSource& camera)
{
    int ipDevice = FindIpDevice(table, camera.device);
    if (ipDevice >= 0 && IsDirectChannelListed(table, ipDevice, camera.channelNo))
        return false;
    if (ipDevice < 0)
        ipDevice = AddIpDevice(table, camera.device);
    if (ipDevice < 0)
        return false;
    DEZ_STREAM_MODE& source = table.ipChanSources[entry];
    std::memset(&source, 0, sizeof source);
    source.srcKind = DEZ_SOURCE_KIND_DIRECT;
    source.direct.srcDevIndex = uint8_t(ipDevice + 1);
    source.direct.srcDevChannel = uint8_t(camera.channelNo);
    return true;
}

bool AssignMediaServer(DEZ_STREAM_MODE& source, const tagCameraSource& camera)
{
    std::memset(&source, 0, sizeof source);
    source.srcKind = DEZ_SOURCE_KIND_STREAM_MEDIA;
    DEZ_SOURCE_STREAM_MEDIA& media = source.media;
    media.enable = 1;
    CopyText(media.serverAddress.ipv4, camera.mediaServer.Address);
    media.serverPort = camera.mediaServer.Port;
    media.serverProtocol = uint8_t(camera.mediaServer.Protocol);
    const Dizid::tagDeviceData& device = camera.device;
    const QString address = QString::fromUtf8(device.Address);
    if (IsAvailableIpv4(address))
        CopyText(media.deviceAddress.ipv4, device.Address);
    else if (ParseIpv6(address))
        CopyText(media.deviceAddress.ipv6, device.Address);
    else
        CopyText(media.deviceDomain, device.Address);
    media.devicePort = device.Port;
    media.channel = uint8_t(camera.channelNo);
    media.transportProtocol = uint8_t(camera.protocol);
    media.streamType = uint8_t(camera.streamType);
    return CopyDeviceText(media.userName, device.UserName) && CopyDeviceText(media.password, device.UserPwd);
}

bool AssignIpServer(DEZ_STREAM_MODE& source, const Dizid::tagDeviceData& device, unsigned int channelNo)
{
    std::memset(&source, 0, sizeof source);
    source.srcKind = DEZ_SOURCE_KIND_IPSERVER;
    DEZ_SOURCE_IPSERVER& server = source.ipServer;
    server.enable = 1;
    CopyText(server.serverAddress.ipv4, device.IPServerAddr);
    server.serverPort = s_nIpServerPort;
    bool stored = CopyDeviceText(server.deviceName, device.Name);
    server.nameLength = uint16_t(strnlen(server.deviceName, sizeof server.deviceName));
    CopyText(server.serial, device.Identifier);
    server.serialLength = uint16_t(strnlen(server.serial, sizeof server.serial));
    stored = stored && CopyDeviceText(server.userName, device.UserName) &&
             CopyDeviceText(server.password, device.UserPwd);
    server.channel = uint8_t(channelNo);
    return stored;
}

bool AssignVtDdns(DEZ_STREAM_MODE& source, const Dizid::tagDeviceData& device, unsigned int channelNo)
{
    std::memset(&source, 0, sizeof source);
    source.srcKind = DEZ_SOURCE_KIND_VTDDNS;
    DEZ_SOURCE_VTDDNS& service = source.vtDdns;
    service.enable = 1;
    CopyText(service.server, device.IPServerAddr);
    service.serverPort = s_nVtDdnsPort;
    bool stored = CopyDeviceText(service.deviceDomain, device.Name);
    service.domainLength = uint16_t(strnlen(service.deviceDomain, sizeof service.deviceDomain));
    CopyText(service.serial, device.Identifier);
    service.serialLength = uint16_t(strnlen(service.serial, sizeof service.serial));
    stored = stored && CopyDeviceText(service.userName, device.UserName) &&
             CopyDeviceText(service.password, device.UserPwd);
    service.channel = uint8_t(channelNo);
    return stored;
}

bool AssignSource(tagDEZ_IPPARACFG_V40& table, int entry, const tagCameraSource& camera)
{
    DEZ_STREAM_MODE& source = table.ipChanSources[entry];
    if (camera.viaMediaServer)
        return camera.mediaServerFound && AssignMediaServer(source, camera);
    switch (LoginOf(camera.device))
    {
    case LoginByAddress:
    case LoginByDomain:
        return AssignDirect(table, entry, camera);
    case LoginByIpServer:
        return AssignIpServer(source, camera.device, camera.channelNo);
    case LoginByVtDdns:
        return AssignVtDdns(source, camera.device, camera.channelNo);
    default:
        return false;
    }
}

// A camera that cannot be written whole leaves its entry as it was.
bool AssignCamera(tagDEZ_IPPARACFG_V40& table, int entry, const tagCameraSource& camera)
{
    const DEZ_STREAM_MODE before = table.ipChanSources[entry];
    if (AssignSource(table, entry, camera))
        return true;
    table.ipChanSources[entry] = before;
    return false;
}
} // namespace

tagLogInRefusal LogInRefusal(const tagCameraSource& camera)
{
    const Dizid::tagDeviceData& device = camera.device;
    // The same sizes in every kind of entry.
    char user[sizeof(DEZ_IPDEVINFO::ipDevUserName)];
    char password[sizeof(DEZ_IPDEVINFO::ipDevPassword)];
    char name[sizeof(DEZ_SOURCE_IPSERVER::deviceName)];
    static_assert(sizeof(DEZ_SOURCE_VTDDNS::deviceDomain) == sizeof name, "one size for the name");
    if (QString why = DeviceText::Write(QString::fromUtf8(device.UserName), user); !why.isEmpty())
        return {LogInPart::UserName, why};
    if (QString why = DeviceText::Write(QString::fromUtf8(device.UserPwd), password); !why.isEmpty())
        return {LogInPart::Password, why};
    const int login = LoginOf(device);
    if (!camera.viaMediaServer && (login == LoginByIpServer || login == LoginByVtDdns))
    {
        if (QString why = DeviceText::Write(QString::fromUtf8(device.Name), name); !why.isEmpty())
            return {LogInPart::DeviceName, why};
    }
    return {};
}

std::vector<int> NumberedEntries(const tagDEZ_IPPARACFG_V40& table)
{
    std::vector<int> entries;
    if (table.ipChanStart == 0)
        return entries;
    for (int index = 0; index < s_nSourceEntries; ++index)
    {
        if (ChannelOfSource(table, index) > 0)
            entries.push_back(index);
    }
    return entries;
}

std::vector<int> DeviceEntries(const tagDEZ_IPPARACFG_V40& table)
{
    // The record has entries for 64 channels; the NVR has as many as it counts.
    const int count = int(std::min<uint32_t>(table.ipChannelCount, uint32_t(s_nSourceEntries)));
    std::vector<int> entries = NumberedEntries(table);
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [count](int index) { return index >= count; }),
        entries.end());
    return entries;
}

std::vector<int> EntriesFrom(const tagDEZ_IPPARACFG_V40& table, int from)
{
    std::vector<int> entries = DeviceEntries(table);
    const auto first =
        std::find_if(entries.begin(), entries.end(), [from](int index) { return index >= from; });
    std::rotate(entries.begin(), first, entries.end());
    return entries;
}

bool IsSourceFree(const DEZ_STREAM_MODE& source)
{
    return source.srcKind == DEZ_SOURCE_KIND_DIRECT && source.direct.srcDevIndex == 0;
}

int FreeEntryCount(const tagDEZ_IPPARACFG_V40& table)
{
    int free = 0;
    for (const int index : DeviceEntries(table))
        free += IsSourceFree(table.ipChanSources[index]) ? 1 : 0;
    return free;
}

bool SourceCarriesCamera(const tagDEZ_IPPARACFG_V40& table, int index, const Dizid::tagDeviceData& device,
                         unsigned int channelNo)
{
    if (index < 0 || index >= s_nSourceEntries)
        return false;
    const DEZ_STREAM_MODE& source = table.ipChanSources[index];
    switch (source.srcKind)
    {
    case DEZ_SOURCE_KIND_DIRECT:
    {
        const unsigned int ipDevice = source.direct.srcDevIndex;
        if (ipDevice == 0 || ipDevice > DEZ_MAX_IP_DEVICES || !IsLoginByAddress(LoginOf(device)))
            return false;
        const DEZ_IPDEVINFO& entry = table.ipDevices[ipDevice - 1];
        return entry.ipDevPort == device.Port && source.direct.srcDevChannel == channelNo &&
               SameAddress(device.Address, entry.ipDevAddress, entry.ipDevDomain);
    }
    case DEZ_SOURCE_KIND_STREAM_MEDIA:
        return source.media.devicePort == device.Port && source.media.channel == channelNo &&
               SameAddress(device.Address, source.media.deviceAddress, source.media.deviceDomain);
    case DEZ_SOURCE_KIND_IPSERVER:
        return LoginOf(device) == LoginByIpServer && SameText(source.ipServer.serial, device.Identifier) &&
               source.ipServer.channel == channelNo;
    case DEZ_SOURCE_KIND_VTDDNS:
        return LoginOf(device) == LoginByVtDdns && SameText(source.vtDdns.serial, device.Identifier) &&
               source.vtDdns.channel == channelNo;
    default:
        return false;
    }
}

namespace
{
bool CarriedByNumberedEntry(const tagDEZ_IPPARACFG_V40& table, const Dizid::tagDeviceData& device,
                            unsigned int channelNo)
{
    for (const int index : NumberedEntries(table))
    {
        if (SourceCarriesCamera(table, index, device, channelNo))
            return true;
    }
    return false;
}
} // namespace

bool IsCameraAssigned(const tagDEZ_IPPARACFG_V40& table, const tagCameraSource& camera)
{
    return CarriedByNumberedEntry(table, camera.device, camera.channelNo);
}

std::vector<int> AssignCameras(tagDEZ_IPPARACFG_V40& table, const std::vector<tagCameraSource>& cameras,
                               int from)
{
    std::vector<int> written;
    for (const tagCameraSource& camera : cameras)
    {
        const int entry = FirstFreeEntry(table, from);
        if (entry >= 0 && AssignCamera(table, entry, camera))
            written.push_back(entry);
    }
    return written;
}

std::vector<BindingStep> BindingSteps(const tagDEZ_IPPARACFG_V40& table, uint32_t nvrId,
                                      const std::vector<tagBoundCamera>& cameras)
{
    std::vector<BindingStep> steps;
    std::set<uint32_t> bound;
    // A channel's link as the earlier steps of this pass left it: true when linked here.
    std::map<uint32_t, bool> linkedHere;
    for (const tagBoundCamera& camera : cameras)
    {
        if (CarriedByNumberedEntry(table, camera.device, camera.channelNo))
        {
            steps.push_back(BindingStep::Link);
            bound.insert(camera.channelId);
            linkedHere[camera.channelId] = true;
            continue;
        }
        const auto earlier = linkedHere.find(camera.channelId);
        const bool here =
            earlier != linkedHere.end() ? earlier->second : camera.linked && camera.linkedNvr == nvrId;
        if (here && bound.count(camera.channelId) == 0)
        {
            steps.push_back(BindingStep::Unlink);
            linkedHere[camera.channelId] = false;
        }
        else
            steps.push_back(BindingStep::Keep);
    }
    return steps;
}

} // namespace NvrChannels
} // namespace qDizid
