// Entries, queries and remote actions of the configuration pages' device parameters.
#include "ConfigCommands.h"
#include "NetworkStatus.h"

#include "DeviceTypes.h"
#include "RaidArrays.h"
#include "RecordBytes.h"
#include "SearchAnswers.h"
#include "SecretFields.h"
#include "UserPasswords.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/DudizavuCameraParam.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace DevSim
{
namespace
{
constexpr uint32_t kRecorders = kKindDvr | kKindNvr;
constexpr uint32_t kEncoding = kKindDvr | kKindNvr | kKindIpc | kKindEncoder;
constexpr uint32_t kDspVersion = 5u << 16 | 2u; // V5.2 on every device

// The picture values of one channel as the device keeps them.
struct tagVideoEffectValues
{
    uint32_t values[4]; // brightness, contrast, saturation, hue
};

template <class T>
void BuildPlain(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    Put(Zeroed<T>(), bytes);
}

// The size word is the device's: a client may have stored 0 there.
template <class T>
void PatchSize(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    const uint32_t size = sizeof(T);
    std::memcpy(bytes.data(), &size, sizeof size);
}

// Whatever the record calls its size word.
template <class T>
void BuildSized(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    BuildPlain<T>(device, channel, bytes);
    PatchSize<T>(device, channel, bytes);
}

// A record that begins with a size word.
template <class T>
tagCommandEntry Sized(uint32_t get, uint32_t set, ChannelScope scope, uint32_t kinds,
                      BuildFn build = BuildSized<T>)
{
    tagCommandEntry entry{get, set, sizeof(T), scope, build, PatchSize<T>};
    entry.kinds = kinds;
    return entry;
}

// A record without a size word.
template <class T>
tagCommandEntry Plain(uint32_t get, uint32_t set, ChannelScope scope, uint32_t kinds,
                      BuildFn build = BuildPlain<T>)
{
    tagCommandEntry entry{get, set, sizeof(T), scope, build};
    entry.kinds = kinds;
    return entry;
}

tagCommandEntry Custom(tagCommandEntry entry, uint32_t kinds)
{
    entry.kinds = kinds;
    return entry;
}

void SetProtocol(DEZ_PTZ_PROTOCOL& protocol, uint32_t type, const char* name)
{
    protocol.type = type;
    CopyText(protocol.name, name);
}

// ---- device information ------------------------------------------------------------------
// Versions, serial, type and counts are the device's; name, number and overwrite the client's.
void PatchDeviceV40(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Take<DEZ_DEVICECFG_V40>(bytes);
    PatchDeviceFields(device, record);
    record.devDspVersion[0] = kDspVersion;
    record.devDspVersion[1] = PackedBuildDate(device.Profile().buildDate) + (2000u << 16);
    record.devType = device.Profile().typeCode;
    CopyText(record.devTypeName, DeviceModelName(device.Profile()));
    Put(record, bytes);
}

void BuildDeviceV40(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = Zeroed<DEZ_DEVICECFG_V40>();
    CopyText(record.devName, device.Profile().name);
    record.devNumber = 1;
    record.devOverwrite = 1;
    Put(record, bytes);
    PatchDeviceV40(device, channel, bytes);
}

// ---- network ---------------------------------------------------------------------------------
// A locally administered address made from the device's port.
void FillMac(const CSimDevice& device, uint8_t (&mac)[6])
{
    const uint8_t made[6] = {0x02, 0x00, 0x7F, 0x00, 0x00, static_cast<uint8_t>(device.Port() & 0xFF)};
    std::memcpy(mac, made, sizeof made);
}

void BuildNetCfg(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_NETCFG_V30>();
    CopyText(record.netIpAddress.ipv4, device.Address());
    CopyText(record.netMask.ipv4, "255.0.0.0");
    CopyText(record.netGateway.ipv4, "127.0.0.1");
    FillMac(device, record.netMac);
    record.netNicType = 5;
    record.netPort = device.Port();
    record.netMtu = 1500;
    record.netHttpPort = 80;
    Put(record, bytes);
    PatchSize<DEZ_NETCFG_V30>(device, channel, bytes);
}

void BuildMultiNet(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_NETCFG_MULTI>();
    const uint32_t cards = device.Profile().network.cards;
    record.cardCount = static_cast<uint8_t>(cards);
    for (uint32_t i = 0; i < cards && i < 2; ++i)
    {
        DEZ_MULTI_CARD& card = record.cards[i];
        const tagCardLan lan = CardLan(device, i);
        CopyText(card.address.ipv4, lan.address);
        CopyText(card.mask.ipv4, lan.mask);
        CopyText(card.gateway.ipv4, lan.gateway);
        card.cardType = 5;
        card.mtu = 1500;
        const uint8_t mac[6] = {
            0x02, 0x00, 0x7F, static_cast<uint8_t>(i), 0x00, static_cast<uint8_t>(device.Port() & 0xFF)};
        std::memcpy(card.mac, mac, sizeof mac);
    }
    record.devicePort = device.Port();
    record.httpPort = 80;
    Put(record, bytes);
}

void BuildRtsp(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_RTSPCFG>();
    record.port = 554;
    Put(record, bytes);
}

void BuildNtp(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Zeroed<DEZ_NTPPARA>();
    CopyText(record.server, "ntp.site.invalid");
    record.intervalMinutes = 60;
    record.port = 123;
    Put(record, bytes);
}

// The state follows the settings: the HTTP, server and RTSP entries, each valid while
// UPnP and its mapping are on.
int ReadNatState(const CSimDevice& device, const tagCommandEntry&, int32_t, std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> settingsBytes;
    const int status = ReadConfig(device, DEZ_GET_NATCFG, 0, settingsBytes);
    if (status != DEZ_ERR_NONE)
    {
        return status;
    }
    const auto settings = Take<tagDEZ_NAT_CFG>(settingsBytes);
    const DEZ_NAT_MAPPING* const mappings[] = {&settings.natHttpMapping, &settings.natServerMapping,
                                               &settings.natRtspMapping};
    auto state = Zeroed<DEZ_UPNP_NAT_STATE>();
    for (size_t i = 0; i < std::size(mappings); ++i)
    {
        DEZ_NAT_STATE_ENTRY& entry = state.entries[i];
        const bool mapped = settings.natUpnpEnabled != 0 && mappings[i]->mapEnabled != 0;
        entry.stateEnabled = mapped ? 1 : 0;
        entry.statePort = mappings[i]->mapPort;
        entry.stateExternalPort = mapped ? mappings[i]->mapPort : 0;
        entry.stateStatus = mapped ? 3 : 0;
        if (mapped)
        {
            CopyText(entry.stateExternalAddress, device.Address());
        }
    }
    Put(state, bytes);
    return DEZ_ERR_NONE;
}

void BuildApList(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<tagDEZ_AP_INFO_LIST>();
    record.apCount = 2;
    CopyText(record.apEntries[0].apSsid, "site-office");
    record.apEntries[0].apSecurityMode = 4;
    record.apEntries[0].apChannel = 6;
    record.apEntries[0].apSignalLevel = 80;
    record.apEntries[0].apRateMbps = 54;
    CopyText(record.apEntries[1].apSsid, "site-yard");
    record.apEntries[1].apChannel = 11;
    record.apEntries[1].apSignalLevel = 35;
    record.apEntries[1].apRateMbps = 11;
    Put(record, bytes);
}

void BuildPin(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<tagDEZ_PIN_PARAM>();
    CopyText(record.pin, "12345670");
    Put(record, bytes);
}

// ---- users: the device never sends a password back, nor keeps one in clear ----------------
void ClearPasswords(DEZ_USER_V30& users)
{
    for (auto& user : users.users)
    {
        std::memset(user.password, 0, sizeof user.password);
    }
}

void PatchUsers(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = std::make_unique<DEZ_USER_V30>(Take<DEZ_USER_V30>(bytes));
    record->recordLength = sizeof *record;
    ClearPasswords(*record);
    Put(*record, bytes);
}

// The per-channel array of a permission code, or null for a code without one.
uint8_t* ChannelRights(DEZ_USER_INFO_V30& user, uint32_t code)
{
    switch (code)
    {
    case 0:
        return user.localPtzChannels;
    case 1:
        return user.localRecordChannels;
    case 2:
        return user.localPlaybackChannels;
    case 8:
        return user.localBackupChannels;
    case 10:
        return user.remotePtzChannels;
    case 11:
        return user.remoteRecordChannels;
    case 12:
        return user.remotePlaybackChannels;
    case 17:
        return user.remotePreviewChannels;
    default:
        return nullptr;
    }
}

// An account of the profile as the device lists it: each code held, on every channel.
void FillUser(const tagUserProfile& profile, DEZ_USER_INFO_V30& user)
{
    CopyText(user.name, profile.name);
    CopyText(user.boundAddress.ipv4, "0.0.0.0");
    user.level = static_cast<uint8_t>(profile.level);
    for (uint32_t code = 0; code < kPermissionCodes; ++code)
    {
        if (!profile.Holds(code))
        {
            continue;
        }
        (code < 10 ? user.localRights[code] : user.remoteRights[code - 10]) = 1;
        if (uint8_t* channels = ChannelRights(user, code))
        {
            std::memset(channels, 1, sizeof user.localPtzChannels);
        }
    }
}

void BuildUsers(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = std::make_unique<DEZ_USER_V30>(Zeroed<DEZ_USER_V30>());
    const auto& users = device.Profile().users;
    for (size_t i = 0; i < users.size() && i < DEZ_MAX_USERS; ++i)
    {
        FillUser(users[i], record->users[i]);
    }
    Put(*record, bytes);
    PatchUsers(device, channel, bytes);
}

int WriteUsers(CSimDevice& device, const tagCommandEntry& entry, int32_t, const std::vector<uint8_t>& bytes)
{
    auto record = std::make_unique<DEZ_USER_V30>(Take<DEZ_USER_V30>(bytes));
    // A password written all zero keeps the account's; any other replaces it.
    for (const auto& user : record->users)
    {
        const std::string password = FieldText(user.password, sizeof user.password);
        if (user.name[0] != 0 && !password.empty())
        {
            UserPasswordsOf(device.Profile().name).Set(FieldText(user.name, sizeof user.name), password);
        }
    }
    ClearPasswords(*record);
    std::vector<uint8_t> kept;
    Put(*record, kept);
    return device.Store().Put(entry.getCommand, 0, kept) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// ---- general -------------------------------------------------------------------------------------
void BuildRs232(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_RS232CFG_V30>();
    for (DEZ_SINGLE_RS232& port : record.ports)
    {
        port.baudRate = 7; // 9600
        port.dataBits = 3; // eight
        port.workMode = 3; // PTZ
    }
    record.ports[0].workMode = 2; // transparent channel
    Put(record, bytes);
}

void BuildNetUsing(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<tagVLKDEVICE_NET_USING_INFO>();
    record.ipChannelKbps = device.Live().ipChannels * 2048;
    record.totalKbps = record.ipChannelKbps;
    Put(record, bytes);
}

void BuildVideoEffect(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    constexpr uint32_t middle = DEZ_VIDEO_EFFECT_MAX / 2;
    Put(tagVideoEffectValues{{middle, middle, middle, middle}}, bytes);
}

// The standard mode, every value in the middle of its range (sharpness and noise reduction run
// from 0 to 100 on the cameras that keep this record).
void BuildVideoInputEffect(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    constexpr uint32_t middle = DEZ_VIDEO_EFFECT_MAX / 2;
    auto record = Blank<tagDEZ_VIDEO_INPUT_EFFECT>();
    record.brightness = record.contrast = record.saturation = record.hue = middle;
    record.sharpness = record.noiseReduction = 50;
    Put(record, bytes);
}

// A camera that keeps the video input effect record has one brightness, contrast, saturation
// and hue: the four-value call reads and writes them there.
int ReadVideoEffect(const CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                    std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> input;
    if (ReadConfig(device, DEZ_GET_VIDEO_INPUT_EFFECT, channel, input) == DEZ_ERR_NONE)
    {
        const auto record = Take<tagDEZ_VIDEO_INPUT_EFFECT>(input);
        Put(tagVideoEffectValues{{record.brightness, record.contrast, record.saturation, record.hue}}, bytes);
        return DEZ_ERR_NONE;
    }
    if (!device.Store().Get(entry.getCommand, channel, bytes) || bytes.size() != entry.size)
    {
        entry.build(device, channel, bytes);
    }
    return DEZ_ERR_NONE;
}

int WriteVideoEffect(CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                     const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> input;
    if (ReadConfig(device, DEZ_GET_VIDEO_INPUT_EFFECT, channel, input) != DEZ_ERR_NONE)
    {
        return device.Store().Put(entry.getCommand, channel, bytes) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
    }
    const auto values = Take<tagVideoEffectValues>(bytes);
    auto record = Take<tagDEZ_VIDEO_INPUT_EFFECT>(input);
    record.brightness = values.values[0];
    record.contrast = values.values[1];
    record.saturation = values.values[2];
    record.hue = values.values[3];
    Put(record, input);
    return WriteConfig(device, DEZ_SET_VIDEO_INPUT_EFFECT, channel, input);
}

void BuildDecoder(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    // The serial line's values are codes into the clients' lists: 9600 bit/s, 8 data bits, 1 stop bit.
    auto record = Blank<DEZ_DECODERCFG_V30>();
    record.baudRate = 9;
    record.dataBits = 3;
    record.stopBits = 0;
    Put(record, bytes);
}

// ---- 3209 / 3210: auxiliary alarms ---------------------------------------------------------
// One entry for each kind: PIR, wireless (its eight alarms together) and emergency.
void BuildAuxAlarms(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = std::make_unique<tagVLKIPC_AUX_ALARMCFG>(Blank<tagVLKIPC_AUX_ALARMCFG>());
    const uint8_t kinds[] = {1, 2, 3};
    for (size_t entry = 0; entry < std::size(kinds); ++entry)
    {
        record->entries[entry].alarmKind = kinds[entry];
    }
    Put(*record, bytes);
}

// ---- PTZ, IP-camera and ATM protocol lists ------------------------------------------------------
// A protocol list of the given names, numbered from 0.
template <class T, size_t N>
void BuildProtocolList(std::vector<uint8_t>& bytes, const char* const (&names)[N])
{
    auto record = std::make_unique<T>(Blank<T>());
    record->count = N;
    for (size_t i = 0; i < N; ++i)
    {
        SetProtocol(record->protocols[i], static_cast<uint32_t>(i), names[i]);
    }
    Put(*record, bytes);
}

void BuildPtzProtocols(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    BuildProtocolList<DEZ_PTZCFG>(bytes, {"RS485-A", "RS485-B", "COAXIAL"});
}

void BuildIpcProtocols(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    BuildProtocolList<tagDEZ_IPC_PROTO_LIST>(bytes, {"PRIVATE", "STANDARD", "RTSP"});
}

// ---- ATM frame format -------------------------------------------------------------------------
// Every slice carries values, and the reserved bytes a pattern, so that a client writing one slice
// back can be seen to keep the others byte for byte.
void BuildAtmFrameFormat(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(Blank<tagDEZ_ATM_FRAMEFORMAT_V30>());
    constexpr uint8_t kPattern = 0xA5;
    std::memset(record->reserved1, kPattern, sizeof record->reserved1);
    std::memset(record->reserved2, kPattern, sizeof record->reserved2);
    std::memset(record->reserved, kPattern, sizeof record->reserved);
    record->enabled = 1;
    record->inputMode = 1;
    CopyText(record->atmAddress, "127.0.0.1");
    record->atmPort = 7000;
    CopyText(record->packetId.startId, "STX");
    CopyText(record->packetId.stopId, "ETX");
    const auto field =
        [](tagDEZ_ATM_PACKAGE_OTHERS& other, uint32_t offset, uint32_t length, const char* prefix)
    {
        other.locationKind = 1;
        other.fixedOffset = offset;
        other.lengthKind = 1;
        other.fixedLength = length;
        CopyText(other.displayPrefix, prefix);
    };
    field(record->cardNumber, 10, 16, "Card:");
    field(record->tradeAmount, 40, 8, "Amount:");
    field(record->serialNumber, 60, 12, "Serial:");
    for (size_t action = 0; action < std::size(record->tradeActions); ++action)
    {
        tagDEZ_ATM_PACKAGE_ACTION& trade = record->tradeActions[action];
        trade.locationKind = 1;
        trade.fixedOffset = static_cast<uint32_t>(80 + action);
        CopyText(trade.actionCode, "A" + std::to_string(action));
        CopyText(trade.displayPrefix, "Action" + std::to_string(action) + ":");
    }
    record->trigger.triggerChannels[0] = 1;
    record->trigger.delayTime = 5;
    record->trigger.delayEnabled = 1;
    Put(*record, bytes);
}

// Each input mode its own list; the custom protocol answers in modes 0 and 2.
void BuildAtmProtocols(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = std::make_unique<tagDEZ_ATM_PROTOCOL>(Blank<tagDEZ_ATM_PROTOCOL>());
    const auto fill =
        [](DEZ_ATM_PROTOCOL_LIST& list, uint32_t first, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            DEZ_ATM_PROTOCOL_ENTRY& entry = list.protocols[list.count];
            entry.code = first + list.count++;
            CopyText(entry.description, name);
        }
    };
    fill(record->netIntercept, 1, {"NET-TEXT-A", "NET-TEXT-B"});
    fill(record->serialIntercept, 20, {"SERIAL-TEXT"});
    fill(record->ipNetwork, 40, {"IP-FRAME-A", "IP-FRAME-B", "IP-FRAME-C"});
    fill(record->serialNetwork, 60, {"SERIAL-FRAME"});
    record->custom.code = 255;
    CopyText(record->custom.description, "Customize");
    Put(*record, bytes);
}

// ---- alarms ------------------------------------------------------------------------------------------
void BuildAlarmOut(const CSimDevice&, int32_t output, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_ALARMOUTCFG_V30>();
    CopyText(record.name, "Alarm Out " + std::to_string(output + 1));
    record.delay = 1;
    for (auto& day : record.schedule)
    {
        day[0] = DEZ_SCHEDTIME{0, 0, 24, 0};
    }
    Put(record, bytes);
}

void BuildIpAlarmOuts(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_IPALARMOUTCFG>();
    const uint32_t perChannel = device.Profile().ipAlarmInsPerChannel;
    for (uint32_t j = 0; j < device.IpAlarmOutCount(); ++j)
    {
        record.outputs[j].ipDeviceId = static_cast<uint8_t>(j / perChannel + 1);
        record.outputs[j].number = static_cast<uint8_t>(j % perChannel + 1);
    }
    Put(record, bytes);
}

void BuildCustomProtocol(const CSimDevice&, int32_t index, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_CUSTOM_PROTOCAL>();
    CopyText(record.protocolName, "Custom " + std::to_string(index));
    record.mainProtocolType = 1;
    record.mainPort = 554;
    CopyText(record.mainResourcePath, "/stream/main");
    record.subProtocolType = 1;
    Put(record, bytes);
}

// ---- storage ------------------------------------------------------------------------------------------
// Capacity, free space and state are the disks'; attribute and group are the client's.
void PatchHdCfg(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Take<DEZ_HDCFG>(bytes);
    const auto& disks = device.Profile().disks;
    record.size = sizeof record;
    record.diskCount = static_cast<uint32_t>(std::min<size_t>(disks.size(), DEZ_MAX_DISKS));
    for (uint32_t i = 0; i < record.diskCount; ++i)
    {
        record.disks[i].diskNumber = i;
        record.disks[i].capacity = disks[i].capacityMB;
        record.disks[i].freeSpace = disks[i].freeMB;
        record.disks[i].diskStatus = disks[i].status;
    }
    Put(record, bytes);
}

// A new device keeps every disk in the first group, as the disk groups are counted from 1.
void BuildHdCfg(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_HDCFG>();
    for (auto& disk : record.disks)
        disk.group = 1;
    Put(record, bytes);
    PatchHdCfg(device, channel, bytes);
}

void BuildPhysicalDisks(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<tagDEZ_PHY_DISK_LIST>();
    const auto& disks = device.Profile().disks;
    record.count = static_cast<uint32_t>(std::min<size_t>(disks.size(), std::size(record.entries)));
    for (uint32_t i = 0; i < record.count; ++i)
    {
        PhysicalDiskEntry& entry = record.entries[i];
        entry.diskNumber = static_cast<uint16_t>(i);
        entry.diskStatus = disks[i].status == 0 ? 0 : 1;
        const uint64_t capacityKB = uint64_t(disks[i].capacityMB) * 1024;
        entry.capacityHigh = static_cast<uint32_t>(capacityKB >> 32);
        entry.capacityLow = static_cast<uint32_t>(capacityKB);
        entry.arrayNumber = 0xFFFF;
        CopyText(entry.serialNumber, "SIMDISK-" + std::to_string(i + 1));
    }
    Put(record, bytes);
}

void BuildZeroPreview(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_PREVIEWCFG_V30>();
    const uint32_t analog = device.Live().analogChannels;
    record.splitMode = static_cast<uint8_t>(analog > 4 ? 2 : 1);
    record.dwellTime = 1;
    std::memset(record.windowChannel, 255, sizeof record.windowChannel);
    for (uint32_t i = 0; i < analog && i < std::size(record.windowChannel); ++i)
    {
        record.windowChannel[i] = static_cast<uint8_t>(i + 1);
    }
    Put(record, bytes);
}

// ---- write-only records of the IP cameras behind a recorder ---------------------------------------
bool IsIpChannel(const CSimDevice& device, int32_t channel)
{
    const int64_t first = device.Profile().FirstIpChannel();
    return channel >= first && channel < first + device.Live().ipChannels;
}

// The network parameters are kept under the set command (there is no read).
int WriteIpcNet(CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                const std::vector<uint8_t>& bytes)
{
    if (!IsIpChannel(device, channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    return device.Store().Put(entry.setCommand, channel, bytes) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// A password change reaches the camera when the old password is the camera's own, which the
// recorder keeps in its IP-channel record (answered zeroed there).
int WriteIpcPassword(CSimDevice& device, const tagCommandEntry&, int32_t channel,
                     const std::vector<uint8_t>& bytes)
{
    if (!IsIpChannel(device, channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    const auto change = Take<tagDEZ_IPC_PASSWD>(bytes);
    if (change.newPassword[0] == '\0')
    {
        return DEZ_ERR_PARAMETER;
    }
    std::vector<uint8_t> stored;
    if (!device.Store().Get(DEZ_GET_IPPARACFG_V40, 0, stored) ||
        stored.size() != sizeof(tagDEZ_IPPARACFG_V40))
    {
        // Never written: the record as built, whose cameras have no password.
        const int read = ReadConfig(device, DEZ_GET_IPPARACFG_V40, 0, stored);
        if (read != DEZ_ERR_NONE)
        {
            return read;
        }
    }
    auto record = std::make_unique<tagDEZ_IPPARACFG_V40>(Take<tagDEZ_IPPARACFG_V40>(stored));
    const auto source = static_cast<size_t>(channel - device.Profile().FirstIpChannel());
    const uint8_t number = record->ipChanSources[source].direct.srcDevIndex;
    if (number == 0 || number > DEZ_MAX_IP_DEVICES)
    {
        return DEZ_ERR_CHANNEL;
    }
    DEZ_IPDEVINFO& camera = record->ipDevices[number - 1];
    const size_t held = strnlen(camera.ipDevPassword, sizeof camera.ipDevPassword);
    const size_t told = strnlen(change.oldPassword, sizeof change.oldPassword);
    if (held != told || std::memcmp(camera.ipDevPassword, change.oldPassword, held) != 0)
    {
        return DEZ_ERR_PASSWORD;
    }
    std::memcpy(camera.ipDevPassword, change.newPassword, sizeof camera.ipDevPassword);
    Put(*record, stored);
    return device.Store().Put(DEZ_GET_IPPARACFG_V40, 0, stored) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// ---- access-camera information -----------------------------------------------------------
// Read by types 204 and 205, written (through the SDK's asynchronous write) by 205 alone.
bool ReadsAccessCamera(const CSimDevice& device)
{
    const uint32_t type = device.Profile().typeCode;
    return type == 204 || type == 205;
}

int ReadAccessCamera(const CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                     std::vector<uint8_t>& bytes)
{
    if (!ReadsAccessCamera(device))
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (!device.Store().Get(entry.getCommand, channel, bytes) || bytes.size() != entry.size)
    {
        entry.build(device, channel, bytes);
    }
    entry.patch(device, channel, bytes);
    return DEZ_ERR_NONE;
}

int WriteAccessCamera(CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                      const std::vector<uint8_t>& bytes)
{
    if (device.Profile().typeCode != 205)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (device.Gate().TakeOnce("accessfail"))
    {
        return DEZ_ERR_OPERATION;
    }
    return device.Store().Put(entry.getCommand, channel, bytes) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// A camera has one brightness, contrast, saturation, hue and sharpness: the image parameters
// show them on their 0-100 scale from the video input effect record (0-255, sharpness 0-100)
// and write them back there.
uint8_t PercentOfByte(uint32_t value)
{
    return static_cast<uint8_t>((std::min<uint32_t>(value, DEZ_VIDEO_EFFECT_MAX) * 100 + 127) / 255);
}

uint32_t ByteOfPercent(uint8_t value)
{
    return (std::min<uint32_t>(value, 100) * 255 + 50) / 100;
}

void PatchCameraParams(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    PatchSize<tagDEZ_CAMERAPARAMCFG>(device, channel, bytes);
    std::vector<uint8_t> input;
    if (ReadConfig(device, DEZ_GET_VIDEO_INPUT_EFFECT, channel, input) != DEZ_ERR_NONE)
    {
        return;
    }
    const auto effect = Take<tagDEZ_VIDEO_INPUT_EFFECT>(input);
    auto fields = Take<tagDEZ_CAMERAPARAM_FIELDS>(bytes);
    fields.brightness = PercentOfByte(effect.brightness);
    fields.contrast = PercentOfByte(effect.contrast);
    fields.saturation = PercentOfByte(effect.saturation);
    fields.hue = PercentOfByte(effect.hue);
    fields.sharpness = static_cast<uint8_t>(std::min<uint32_t>(effect.sharpness, 100));
    Put(fields, bytes);
}

void BuildCameraParams(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    Put(Zeroed<tagDEZ_CAMERAPARAMCFG>(), bytes);
    PatchCameraParams(device, channel, bytes);
}

int WriteCameraParams(CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                      const std::vector<uint8_t>& bytes)
{
    if (!device.Store().Put(entry.getCommand, channel, bytes))
    {
        return DEZ_ERR_OPERATION;
    }
    std::vector<uint8_t> input;
    if (ReadConfig(device, DEZ_GET_VIDEO_INPUT_EFFECT, channel, input) != DEZ_ERR_NONE)
    {
        return DEZ_ERR_NONE;
    }
    const auto fields = Take<tagDEZ_CAMERAPARAM_FIELDS>(bytes);
    auto effect = Take<tagDEZ_VIDEO_INPUT_EFFECT>(input);
    effect.brightness = ByteOfPercent(fields.brightness);
    effect.contrast = ByteOfPercent(fields.contrast);
    effect.saturation = ByteOfPercent(fields.saturation);
    effect.hue = ByteOfPercent(fields.hue);
    effect.sharpness = fields.sharpness;
    Put(effect, input);
    return WriteConfig(device, DEZ_SET_VIDEO_INPUT_EFFECT, channel, input);
}

// The image parameters go with the model's image capability; a device without documents
// answers them as an IP camera.
tagCommandEntry CameraParams()
{
    tagCommandEntry entry{DEZ_GET_CCDPARAMCFG,
                          DEZ_SET_CCDPARAMCFG,
                          sizeof(tagDEZ_CAMERAPARAMCFG),
                          ChannelScope::Video,
                          BuildCameraParams,
                          PatchCameraParams,
                          nullptr,
                          WriteCameraParams};
    entry.kinds = kKindIpc;
    entry.document = "CAMERAPARA";
    return entry;
}

std::vector<tagCommandEntry> ChannelEntries()
{
    const auto video = ChannelScope::Video;
    return {
        CameraParams(),
        Sized<DEZ_RECORD_V30>(DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30, video, kEncoding),
        Sized<tagDEZ_HOLIDAY_RECORD>(DEZ_GET_HOLIDAY_RECORD, DEZ_SET_HOLIDAY_RECORD, video, kEncoding),
        Sized<tagDEZ_SCHED_CAPTURECFG>(DEZ_GET_SCHED_CAPTURECFG, DEZ_SET_SCHED_CAPTURECFG, video, kEncoding),
        Sized<tagDEZ_JPEG_CAPTURE_CFG>(DEZ_GET_JPEG_CAPTURE_CFG, DEZ_SET_JPEG_CAPTURE_CFG, video, kEncoding),
        Sized<DEZ_SHOWSTRING_V30>(DEZ_GET_SHOWSTRING_V30, DEZ_SET_SHOWSTRING_V30, video, kEncoding),
        Sized<tagDEZ_HOLIDAY_HANDLE>(DEZ_GET_MOTION_HOLIDAY_HANDLE, DEZ_SET_MOTION_HOLIDAY_HANDLE, video,
                                     kEncoding),
        Sized<tagDEZ_HOLIDAY_HANDLE>(DEZ_GET_VILOST_HOLIDAY_HANDLE, DEZ_SET_VILOST_HOLIDAY_HANDLE, video,
                                     kEncoding),
        Sized<tagDEZ_HOLIDAY_HANDLE>(DEZ_GET_HIDE_HOLIDAY_HANDLE, DEZ_SET_HIDE_HOLIDAY_HANDLE, video,
                                     kEncoding),
        Sized<DEZ_DECODERCFG_V30>(DEZ_GET_DECODERCFG_V30, DEZ_SET_DECODERCFG_V30, video, kEncoding,
                                  BuildDecoder),
        Plain<tagDEZ_COMPRESSION_AUDIO>(DEZ_GET_COMPRESSCFG_AUD, DEZ_SET_COMPRESSCFG_AUD, video, kEncoding),
        Sized<tagDEZ_DISK_QUOTA_CFG>(DEZ_GET_DISK_QUOTA_CFG, DEZ_SET_DISK_QUOTA_CFG, video, kRecorders),
        // Every encoding device keeps it: their picture capability lists sharpness and noise reduction.
        Sized<tagDEZ_VIDEO_INPUT_EFFECT>(DEZ_GET_VIDEO_INPUT_EFFECT, DEZ_SET_VIDEO_INPUT_EFFECT, video,
                                         kEncoding, BuildVideoInputEffect),
        Plain<tagDEZ_AUDIO_INPUT_PARAM>(DEZ_GET_AUDIO_INPUT, DEZ_SET_AUDIO_INPUT, video, kKindIpc),
        Sized<tagVLKIPC_AUX_ALARMCFG>(DEZ_GET_AUX_ALARMCFG, DEZ_SET_AUX_ALARMCFG, video,
                                      kRecorders | kKindIpc, BuildAuxAlarms),
        Sized<tagDEZ_STREAM_CABAC>(DEZ_GET_STREAM_CABAC, DEZ_SET_STREAM_CABAC, video, kEncoding),
        Sized<tagDEZ_POE_CHANNEL_ADD_MODE>(DEZ_GET_POE_CHANNEL_ADD_MODE, DEZ_SET_POE_CHANNEL_ADD_MODE, video,
                                           kKindNvr),
        Custom({DEZ_GET_ACCESS_CAMERA_INFO, DevWire::kRecordAccessCamera, sizeof(tagDEZ_ACCESS_CAMERA_INFO),
                video, BuildSized<tagDEZ_ACCESS_CAMERA_INFO>, PatchSize<tagDEZ_ACCESS_CAMERA_INFO>,
                ReadAccessCamera, WriteAccessCamera},
               kKindNvr),
        Custom({DevWire::kRecordVideoEffect, DevWire::kRecordVideoEffect, sizeof(tagVideoEffectValues), video,
                BuildVideoEffect, nullptr, ReadVideoEffect, WriteVideoEffect},
               kEncoding),
        Sized<DEZ_PTZCFG>(DevWire::kRecordChannelPtzProtocols, 0, video, kEncoding, BuildPtzProtocols),
        Custom(
            {0, DEZ_SET_IPC_NETCFG, sizeof(tagDEZ_IPC_NETCFG), video, nullptr, nullptr, nullptr, WriteIpcNet},
            kRecorders),
        Custom({0, DEZ_SET_IPC_PASSWD, sizeof(tagDEZ_IPC_PASSWD), video, nullptr, nullptr, nullptr,
                WriteIpcPassword},
               kRecorders),
    };
}

std::vector<tagCommandEntry> AlarmAndStorageEntries()
{
    const auto device = ChannelScope::Device;
    return {
        // Every kind with alarm outputs answers them, as it answers its alarm inputs: a decoder's
        // alarm linkage lists its own outputs.
        Sized<DEZ_ALARMOUTCFG_V30>(DEZ_GET_ALARMOUTCFG_V30, DEZ_SET_ALARMOUTCFG_V30, ChannelScope::AlarmOut,
                                   kAllKinds, BuildAlarmOut),
        Sized<tagDEZ_HOLIDAY_HANDLE>(DEZ_GET_ALARMIN_HOLIDAY, DEZ_SET_ALARMIN_HOLIDAY, ChannelScope::AlarmIn,
                                     kEncoding),
        Sized<tagDEZ_HOLIDAY_HANDLE>(DEZ_GET_ALARMOUT_HOLIDAY, DEZ_SET_ALARMOUT_HOLIDAY,
                                     ChannelScope::AlarmOut, kEncoding),
        Sized<DEZ_IPALARMOUTCFG>(DEZ_GET_IPALARMOUTCFG, DEZ_SET_IPALARMOUTCFG, device, kRecorders,
                                 BuildIpAlarmOuts),
        Sized<DEZ_CUSTOM_PROTOCAL>(DEZ_GET_CUSTOM_PRO_CFG, DEZ_SET_CUSTOM_PRO_CFG, ChannelScope::Protocol,
                                   kRecorders, BuildCustomProtocol),
        Custom({DEZ_GET_HDCFG, DEZ_SET_HDCFG, sizeof(DEZ_HDCFG), device, BuildHdCfg, PatchHdCfg}, kEncoding),
        Sized<DEZ_NFSCFG>(DEZ_GET_NFSCFG, DEZ_SET_NFSCFG, device, kEncoding),
        Sized<DEZ_HDGROUP_CFG>(DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, device, kRecorders),
        Sized<tagDEZ_DRAWFRAME_DISK_QUOTA_CFG>(DEZ_GET_DRAWFRAME_DISK_QUOTA, DEZ_SET_DRAWFRAME_DISK_QUOTA,
                                               device, kRecorders),
        Sized<tagDEZ_ESATA_MINISAS_USAGE>(DEZ_GET_ESATA_MINISAS_USAGE, DEZ_SET_ESATA_MINISAS_USAGE, device,
                                          kRecorders),
        Sized<tagDEZ_PHY_DISK_LIST>(DevWire::kRecordPhysicalDisks, 0, device, kKindNvr, BuildPhysicalDisks),
        Custom({DevWire::kRecordArrays, 0, sizeof(tagDEZ_ARRAY_LIST), device, BuildSized<tagDEZ_ARRAY_LIST>,
                PatchArrayTasks},
               kKindNvr),
        Sized<tagDEZ_VD_LIST>(DevWire::kRecordVirtualDisks, 0, device, kKindNvr),
        Plain<tagDEZ_ARRAY_SPACE_ALLOC_INFO>(DevWire::kRecordArraySpace, 0, ChannelScope::Array, kKindNvr,
                                             BuildArraySpace),
        Sized<tagDEZ_RAID_ADAPTER_INFO>(DEZ_GET_RAID_ADAPTER_INFO, DEZ_SET_RAID_ADAPTER_INFO, device,
                                        kKindNvr),
        Sized<tagDEZ_DISK_RAID_INFO>(DEZ_GET_DISK_RAID_INFO, DEZ_SET_DISK_RAID_INFO, device, kKindNvr,
                                     BuildDiskRaidInfo),
        WithSecrets<IpParaV31Secrets, PatchSize<tagDEZ_IPPARACFG_V31>>(
            Sized<tagDEZ_IPPARACFG_V31>(DEZ_GET_IPPARACFG_V31, DEZ_SET_IPPARACFG_V31, device, kRecorders)),
        Sized<tagDEZ_IPC_PROTO_LIST>(DevWire::kRecordIpcProtocols, 0, device, kRecorders, BuildIpcProtocols),
        Sized<DEZ_PREVIEWCFG_V30>(DEZ_GET_ZERO_PREVIEWCFG, DEZ_SET_ZERO_PREVIEWCFG, device, kRecorders,
                                  BuildZeroPreview),
        Sized<tagDEZ_ATM_FRAMEFORMAT_V30>(DevWire::kRecordAtmFrameFormat, DevWire::kRecordAtmFrameFormat,
                                          device, kKindDvr, BuildAtmFrameFormat),
        Sized<tagDEZ_ATM_PROTOCOL>(DevWire::kRecordAtmProtocols, 0, device, kKindDvr, BuildAtmProtocols),
    };
}

std::vector<tagCommandEntry> DeviceEntries()
{
    const auto device = ChannelScope::Device;
    return {
        Custom({DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40, sizeof(DEZ_DEVICECFG_V40), device,
                BuildDeviceV40, PatchDeviceV40},
               kAllKinds),
        WithSecrets<NetSecrets, PatchSize<DEZ_NETCFG_V30>>(
            Sized<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30, device, kAllKinds, BuildNetCfg)),
        Sized<DEZ_RTSPCFG>(DevWire::kRecordRtsp, DevWire::kRecordRtsp, device, kEncoding, BuildRtsp),
        WithSecrets<MultiNetSecrets, PatchSize<DEZ_NETCFG_MULTI>>(
            Sized<DEZ_NETCFG_MULTI>(DEZ_GET_NETCFG_MULTI, DEZ_SET_NETCFG_MULTI, device,
                                    kNetworkStatusKinds | kKindIpc, BuildMultiNet)),
        WithSecrets<DdnsSecrets>(
            Plain<DEZ_DDNSPARA_V30>(DEZ_GET_DDNSCFG_V30, DEZ_SET_DDNSCFG_V30, device, kEncoding)),
        Plain<DEZ_NTPPARA>(DEZ_GET_NTPCFG, DEZ_SET_NTPCFG, device, kAllKinds, BuildNtp),
        WithSecrets<EmailSecrets, PatchSize<DEZ_EMAILCFG_V30>>(
            Sized<DEZ_EMAILCFG_V30>(DEZ_GET_EMAILCFG_V30, DEZ_SET_EMAILCFG_V30, device, kEncoding)),
        WithSecrets<FtpSecrets>(Plain<DEZ_FTPCFG>(DEZ_GET_FTPCFG, DEZ_SET_FTPCFG, device, kEncoding)),
        WithSecrets<FtpSecrets>(
            Plain<DEZ_FTPCFG>(DEZ_GET_FTPCFG_SECOND, DEZ_SET_FTPCFG_SECOND, device, kKindIpc)),
        Sized<DEZ_POE_CFG>(DEZ_GET_POE_CFG, DEZ_SET_POE_CFG, device, kKindNvr),
        WithSecrets<SnmpSecrets, PatchSize<tagDEZ_SNMPCFG_V30>>(
            Sized<tagDEZ_SNMPCFG_V30>(DEZ_GET_SNMPCFG_V30, DEZ_SET_SNMPCFG_V30, device, kEncoding)),
        Sized<tagDEZ_NAT_CFG>(DEZ_GET_NATCFG, DEZ_SET_NATCFG, device, kEncoding),
        Custom(
            {DevWire::kRecordNatState, 0, sizeof(DEZ_UPNP_NAT_STATE), device, nullptr, nullptr, ReadNatState},
            kEncoding),
        WithSecrets<WifiSecrets, PatchSize<tagDEZ_WIFI_CFG>>(
            Sized<tagDEZ_WIFI_CFG>(DEZ_GET_WIFI_CFG, DEZ_SET_WIFI_CFG, device, kKindIpc)),
        Sized<tagDEZ_WIFI_WORKMODE>(DEZ_GET_WIFI_WORKMODE, DEZ_SET_WIFI_WORKMODE, device, kKindIpc),
        Sized<tagDEZ_AP_INFO_LIST>(DEZ_GET_AP_INFO_LIST, 0, device, kKindIpc, BuildApList),
        Sized<tagDEZ_WPS_PARAM>(DEZ_GET_WPS_CFG, DEZ_SET_WPS_CFG, device, kKindIpc),
        Sized<tagDEZ_PIN_PARAM>(DEZ_GET_DEVICE_PIN, 0, device, kKindIpc, BuildPin),
        Custom({DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30, sizeof(DEZ_USER_V30), device, BuildUsers,
                PatchUsers, nullptr, WriteUsers},
               kAllKinds),
        Sized<DEZ_SCALECFG>(DevWire::kRecordScale, DevWire::kRecordScale, device, kRecorders),
        Sized<tagDEZ_SYNCHRONOUS_IPC>(DEZ_GET_SYNCHRONOUS_IPC, DEZ_SET_SYNCHRONOUS_IPC, device, kRecorders),
        Sized<tagDEZ_MENU_OUTPUT_MODE>(DEZ_GET_MENU_OUTPUT_MODE, DEZ_SET_MENU_OUTPUT_MODE, device,
                                       kRecorders),
        Sized<DEZ_ZONEANDDST>(DEZ_GET_ZONEANDDST, DEZ_SET_ZONEANDDST, device, kAllKinds),
        Sized<DEZ_RS232CFG_V30>(DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30, device, kEncoding, BuildRs232),
        Sized<DEZ_EXCEPTION_V30>(DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30, device, kEncoding),
        Sized<tagVLKDEVICE_NET_USING_INFO>(DEZ_GET_NET_USING_INFO, 0, device, kRecorders, BuildNetUsing),
        Sized<DEZ_VIDEOOUT_V30>(DEZ_GET_VIDEOOUTCFG_V30, DEZ_SET_VIDEOOUTCFG_V30, device,
                                kRecorders | kKindEncoder),
        Sized<tagDEZ_HOLIDAY_PARAM_CFG>(DEZ_GET_HOLIDAY_PARAM_CFG, DEZ_SET_HOLIDAY_PARAM_CFG, device,
                                        kEncoding),
        Sized<DEZ_PTZCFG>(DevWire::kRecordPtzProtocols, 0, device, kEncoding, BuildPtzProtocols),
    };
}

// ---- queries (DEZ_GetDeviceConfig) ---------------------------------------------------------------------
using QueryFn = int (*)(const CSimDevice& device, const uint8_t* condition, std::vector<uint8_t>& answer);

struct tagQueryEntry
{
    uint32_t command;
    uint32_t conditionSize;
    uint32_t answerSize;
    uint32_t kinds;
    QueryFn answer;
};

// The defaults of each effect mode: standard in the middle, each numbered mode a step
// brighter and sharper, custom as standard.
int DefaultVideoEffect(const CSimDevice& device, const uint8_t* condition, std::vector<uint8_t>& answer)
{
    tagDEZ_DEFAULT_VIDEO_COND query;
    std::memcpy(&query, condition, sizeof query);
    if (!device.IsVideoChannel(static_cast<int32_t>(query.channel)))
    {
        return DEZ_ERR_CHANNEL;
    }
    if (query.effectMode > 3 && query.effectMode != DEZ_EFFECT_MODE_CUSTOM)
    {
        return DEZ_ERR_PARAMETER;
    }
    const uint32_t step = query.effectMode == DEZ_EFFECT_MODE_CUSTOM ? 0 : query.effectMode * 16;
    constexpr uint32_t middle = DEZ_VIDEO_EFFECT_MAX / 2;
    auto effect = Zeroed<tagDEZ_VIDEO_EFFECT>();
    effect.contrast = effect.saturation = effect.hue = middle;
    effect.brightness = effect.sharpness = middle + step;
    effect.noiseReduction = middle - step;
    Put(effect, answer);
    return DEZ_ERR_NONE;
}

constexpr tagQueryEntry kQueries[] = {
    {DEZ_GET_DEFAULT_VIDEO_EFFECT, sizeof(tagDEZ_DEFAULT_VIDEO_COND), sizeof(tagDEZ_VIDEO_EFFECT), kEncoding,
     DefaultVideoEffect},
};

// ---- remote actions (DEZ_RemoteControl) ----------------------------------------------------------------
using ActionFn = int (*)(CSimDevice& device, const std::vector<uint8_t>& input);

struct tagActionEntry
{
    uint32_t command;
    uint32_t inputSize;
    uint32_t kinds;
    ActionFn act; // null: accepted, nothing kept
};

// Sharpness or noise reduction of a channel: kept in its video input effect record.
int ApplyInputEffect(CSimDevice& device, const tagDEZ_VIDEOPARA_V40& one)
{
    const auto channel = static_cast<int32_t>(one.channel);
    std::vector<uint8_t> bytes;
    if (const int status = ReadConfig(device, DEZ_GET_VIDEO_INPUT_EFFECT, channel, bytes))
    {
        return status;
    }
    auto record = Take<tagDEZ_VIDEO_INPUT_EFFECT>(bytes);
    (one.effect == DEZ_EFFECT_SHARPNESS ? record.sharpness : record.noiseReduction) = one.value;
    Put(record, bytes);
    return WriteConfig(device, DEZ_SET_VIDEO_INPUT_EFFECT, channel, bytes);
}

// One picture value of a channel, as DEZ_SetVideoEffect would set it.
int ApplySingleEffect(CSimDevice& device, const std::vector<uint8_t>& input)
{
    const auto one = Take<tagDEZ_VIDEOPARA_V40>(input);
    const auto channel = static_cast<int32_t>(one.channel);
    if (one.effect > DEZ_EFFECT_NOISE_REDUCTION || one.value > DEZ_VIDEO_EFFECT_MAX)
    {
        return DEZ_ERR_PARAMETER;
    }
    if (one.effect >= DEZ_EFFECT_SHARPNESS)
    {
        return ApplyInputEffect(device, one);
    }
    std::vector<uint8_t> bytes;
    if (const int status = ReadConfig(device, DevWire::kRecordVideoEffect, channel, bytes))
    {
        return status;
    }
    auto values = Take<tagVideoEffectValues>(bytes);
    values.values[one.effect] = one.value;
    Put(values, bytes);
    return WriteConfig(device, DevWire::kRecordVideoEffect, channel, bytes);
}

// A new PIN: the next number of eight digits.
int RenewPin(CSimDevice& device, const std::vector<uint8_t>&)
{
    std::vector<uint8_t> bytes;
    if (const int status = ReadConfig(device, DEZ_GET_DEVICE_PIN, 0, bytes))
    {
        return status;
    }
    auto record = Take<tagDEZ_PIN_PARAM>(bytes);
    const unsigned long next = (std::strtoul(record.pin, nullptr, 10) + 1) % 100000000UL;
    char pin[sizeof record.pin];
    std::snprintf(pin, sizeof pin, "%08lu", next);
    CopyText(record.pin, pin);
    Put(record, bytes);
    return device.Store().Put(DEZ_GET_DEVICE_PIN, 0, bytes) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// The last WPS connection request, kept like a record under its command.
int KeepWpsRequest(CSimDevice& device, const std::vector<uint8_t>& input)
{
    return device.Store().Put(DEZ_WPS_CONNECT, 0, input) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// A wireless remote control command, kept like a record under its command.
template <uint32_t Command>
int KeepRemoteCommand(CSimDevice& device, const std::vector<uint8_t>& input)
{
    return device.Store().Put(Command, 0, input) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

constexpr tagActionEntry kActions[] = {
    {DEZ_SET_SINGLE_VIDEO_EFFECT, sizeof(tagDEZ_VIDEOPARA_V40), kEncoding, ApplySingleEffect},
    {DEZ_DEL_INVALID_DISK, sizeof(tagDEZ_INVALID_DISK_PARAM), kRecorders, nullptr},
    {DEZ_WPS_CONNECT, sizeof(tagDEZ_WPS_CONNECT_PARAM_), kKindIpc, KeepWpsRequest},
    {DEZ_UPDATE_PIN, 0, kKindIpc, RenewPin},
    {DEZ_REMOTECONTROL_ALARM, sizeof(tagDEZ_REMOTECONTROL_ALARM_PARAM), kKindDvr | kKindEncoder,
     KeepRemoteCommand<DEZ_REMOTECONTROL_ALARM>},
    {DEZ_REMOTECONTROL_DISALARM, sizeof(tagDEZ_REMOTECONTROL_ALARM_PARAM), kKindDvr | kKindEncoder,
     KeepRemoteCommand<DEZ_REMOTECONTROL_DISALARM>},
    {DEZ_REMOTECONTROL_STUDY, sizeof(tagDEZ_REMOTECONTROL_STUDY_PARAM), kKindDvr | kKindEncoder,
     KeepRemoteCommand<DEZ_REMOTECONTROL_STUDY>},
    {DEZ_WIRELESS_ALARM_STUDY, sizeof(tagDEZ_WIRELESS_ALARM_STUDY_PARAM), kKindDvr | kKindEncoder,
     KeepRemoteCommand<DEZ_WIRELESS_ALARM_STUDY>},
};

bool Answers(const CSimDevice& device, uint32_t kinds)
{
    return (kinds & DeviceKindOf(device.Profile())) != 0;
}
} // namespace

const std::vector<tagCommandEntry>& ConfigCommandEntries()
{
    static const std::vector<tagCommandEntry> entries = []
    {
        std::vector<tagCommandEntry> all = ChannelEntries();
        for (const auto& part : {AlarmAndStorageEntries(), DeviceEntries(), NetworkStatusEntries()})
        {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return entries;
}

uint32_t PackedBuildDate(uint32_t yymmdd)
{
    return (yymmdd / 10000) << 16 | (yymmdd / 100 % 100) << 8 | yymmdd % 100;
}

int QueryConfig(const CSimDevice& device, uint32_t command, uint32_t count,
                const std::vector<uint8_t>& conditions, std::vector<uint8_t>& status,
                std::vector<uint8_t>& answers)
{
    for (const auto& query : kQueries)
    {
        if (query.command != command)
        {
            continue;
        }
        if (!Answers(device, query.kinds))
        {
            return DEZ_ERR_UNSUPPORTED;
        }
        if (count == 0 || conditions.size() != static_cast<size_t>(count) * query.conditionSize)
        {
            return DEZ_ERR_PARAMETER;
        }
        status.assign(count * sizeof(uint32_t), 0);
        answers.assign(static_cast<size_t>(count) * query.answerSize, 0);
        for (uint32_t i = 0; i < count; ++i)
        {
            std::vector<uint8_t> answer;
            const uint32_t result = query.answer(device, conditions.data() + i * query.conditionSize, answer);
            std::memcpy(status.data() + i * sizeof(uint32_t), &result, sizeof result);
            std::memcpy(answers.data() + i * query.answerSize, answer.data(),
                        std::min<size_t>(answer.size(), query.answerSize));
        }
        return DEZ_ERR_NONE;
    }
    return DEZ_ERR_UNSUPPORTED;
}

int RemoteControl(CSimDevice& device, uint32_t command, const std::vector<uint8_t>& input)
{
    for (const auto& action : kActions)
    {
        if (action.command != command)
        {
            continue;
        }
        if (!Answers(device, action.kinds))
        {
            return DEZ_ERR_UNSUPPORTED;
        }
        if (input.size() != action.inputSize)
        {
            return DEZ_ERR_PARAMETER;
        }
        return action.act != nullptr ? action.act(device, input) : DEZ_ERR_NONE;
    }
    return DEZ_ERR_UNSUPPORTED;
}
} // namespace DevSim
