// The site a simulator serves, as its profile file describes it: devices, the IP
// server and the stream media servers.  Plain records; CProfileLoader fills them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DevSim
{
class CModelDocuments;

// The device's permission codes: 0-9 local, 10-23 remote (10 + the remote byte).
constexpr uint32_t kPermissionCodes = 24;
constexpr uint32_t kEveryPermission = (1u << kPermissionCodes) - 1;
constexpr uint32_t kRemoteParameterSettings = 13;
constexpr uint32_t kRemoteShutdownReboot = 23;
constexpr uint32_t kRemotePlayback = 12;           // also the record-file search
constexpr uint32_t kRemoteLogQuery = 14;           // the device-log search
constexpr uint32_t kRemoteAdvancedManagement = 15; // disk formatting
// Bits of the support byte the log-in answer carries.
constexpr uint8_t kSupportSmartSearch = 0x01; // motion search of the recordings

// A device account with its level (0 guest, 1 operator, 2 administrator) and the
// permission codes it holds, one bit per code.  An administrator holds every code.
struct tagUserProfile
{
    std::string name;
    std::string password;
    uint32_t level = 1;
    uint32_t rights = kEveryPermission;

    bool Holds(uint32_t code) const { return level == 2 || (code < 32 && (rights >> code & 1u) != 0); }
};

struct tagDiskProfile
{
    uint32_t capacityMB = 0;
    uint32_t freeMB = 0;
    uint32_t status = 0; // 0 normal, 1 unformatted, 2 error
};

// The data rates one network card reports in a flow test.
struct tagFlowProfile
{
    uint32_t sentKbps = 0;
    uint32_t receivedKbps = 0;
};

// The device's network interfaces: bonded or not, how many cards, their rates.
struct tagNetworkProfile
{
    bool bonding = false;
    uint32_t cards = 2;
    std::vector<tagFlowProfile> flows; // per card; a card without an entry: 1000 * (card + 1) / 500

    tagFlowProfile Rates(uint32_t card) const
    {
        return card < flows.size() ? flows[card] : tagFlowProfile{1000 * (card + 1), 500 * (card + 1)};
    }
};

// One live stream a channel serves: picture size and frame rate.
struct tagVideoProfile
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameRate = 25;
};

// The recording plan of a device's channels (RecordingPlan.h): the time is cut into slots;
// each slot of a channel holds one recording (continuous, motion or alarm) or none, drawn
// with these chances in per cent (the rest are gaps).  Alarm recordings need alarm inputs.
struct tagRecordingProfile
{
    uint32_t slotSeconds = 1800;
    uint32_t days = 30; // how far back the disks reach
    uint32_t continuousPercent = 60;
    uint32_t motionPercent = 20;
    uint32_t alarmPercent = 10;
    uint32_t pictureSeconds = 900; // a picture every so often in every recording
};

// An alarm the device raises on its own, every everyMs from startMs after start-up:
// the words of an alarm request (kind first, then options; see AlarmMessages.h).
struct tagAlarmScheduleProfile
{
    std::vector<std::string> words;
    uint32_t everyMs = 0;
    uint32_t startMs = 0;
};

struct tagDeviceProfile
{
    std::string name; // unique; also the device's folder in the state directory
    std::string typeName;
    uint16_t typeCode = 0;
    uint32_t kind = 0; // a DeviceKind bit (CommandTable.h) the device answers as; 0: its type code's
    std::string serial;
    std::string address;
    uint16_t port = 8000;
    std::string ipServerName; // the name the IP server knows it by
    uint32_t analogChannels = 0;
    uint32_t ipChannels = 0;
    uint32_t zeroChannels = 0;
    uint32_t firstChannel = 1;
    uint32_t firstIpChannel = 0; // 0: first channel + 32
    uint32_t alarmIns = 0;
    uint32_t alarmOuts = 0;
    uint32_t ipAlarmInsPerChannel = 0;
    uint32_t talkChannels = 1;
    uint32_t maxLinks = 64;
    uint32_t softwareVersion = 0; // major << 24 | minor << 16 | patch
    uint32_t buildDate = 0;       // yymmdd
    uint8_t supportFlags = 0;     // kSupport...; default (no "support"): smart search on recorders
    uint8_t resolution = 27;
    std::vector<uint16_t> jpegSizes; // size codes the device captures, in its preferred order
    tagVideoProfile mainStream;      // every channel's main stream (default: the resolution's size)
    tagVideoProfile subStream{352, 288, 25};
    tagVideoProfile zeroStream{704, 576, 25}; // the zero channels' one stream
    uint32_t keyFrameSeconds = 1;             // key frame interval of every stream
    std::vector<tagUserProfile> users;
    std::vector<tagDiskProfile> disks;
    tagRecordingProfile recording;
    // The model whose capability documents the device answers with (empty: none, every
    // document ability fails with DEZ_ERR_UNSUPPORTED), and those documents, with the
    // profile's <capability> documents of the device in place of the model's.
    std::string model;
    std::shared_ptr<const CModelDocuments> documents;
    std::vector<tagAlarmScheduleProfile> alarms;
    tagNetworkProfile network;
    bool jpegFails = false; // every JPEG capture fails (DEZ_ERR_OPERATION)

    uint32_t FirstIpChannel() const { return firstIpChannel != 0 ? firstIpChannel : firstChannel + 32; }
};

struct tagIpServerProfile
{
    bool present = false;
    std::string address = "127.0.0.1";
    uint16_t port = 7071;
};

struct tagSmsProfile
{
    std::string name;
    std::string address = "127.0.0.1";
    uint16_t controlPort = 11119;
    uint16_t rtspPort = 554;
    uint16_t poolLower = 30000;
    uint16_t poolUpper = 30400;
    // rtsp="plain": the RTSP port speaks plain RTSP only; by default it also speaks RTSP over TLS.
    bool plainOnly = false;
};

struct tagSiteProfile
{
    std::vector<tagDeviceProfile> devices;
    tagIpServerProfile ipServer;
    std::vector<tagSmsProfile> streamMediaServers;
};
} // namespace DevSim
