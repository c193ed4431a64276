// DevWire: the wire protocol between the device SDK stand-in (Dudizavu) and the
// device simulator (tools/devsim), and between the stream client (StreamLink) and
// the simulated stream media server.
//
// A frame is a 16-byte header followed by its payload:
//   offset 0  u32 magic "DZW1"      offset 4  u16 protocol version
//   offset 6  u16 message code      offset 8  u32 sequence number
//   offset 12 u32 payload length (at most kMaxPayload)
// All integers are little-endian.  An answer carries the request's code with
// kAnswerFlag set and the request's sequence number; its payload starts with an
// i32 status (0 success, otherwise an error number of the server) and the body.
//
// Every connection to a device runs inside TLS 1.3 from its first byte (LinkTls.h):
// the device shows a certificate of its own, which the client pins with the device's
// record.  Each log-in is one connection carrying requests and answers in turn; its
// request carries the user name and the password, inside TLS only.  Talk, alarm and
// live stream links open connections of their own that name the log-in's session
// identifier and the random link token its answer gave (both inside TLS only), to a
// device showing the log-in's certificate.  Nothing here holds state: every function
// may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace DevWire
{
constexpr uint32_t kMagic = 0x31575A44; // "DZW1" as it lies in memory
constexpr uint16_t kProtocolVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr uint32_t kMaxPayload = 16u * 1024u * 1024u;
constexpr uint16_t kAnswerFlag = 0x8000;
constexpr size_t kTokenSize = 16;     // a log-in's session identifier
constexpr size_t kLinkTokenSize = 32; // the secret a secondary link opens with
// Failed log-ins and link opens one connection may make before the device closes it.
constexpr unsigned kMaxLoginFailures = 3;

// Message codes.  Adding a request: one code here, one handler in the simulator's
// dispatch table, one caller in the stand-in.
enum MessageCode : uint16_t
{
    // device connection (per log-in)
    kHello = 0x0001,           // u16 version -> u16 version
    kLogin = 0x0002,           // text user, text password -> device information record, session id[16],
                               //   link token[32]
    kLogout = 0x0003,          // ->
    kKeepAlive = 0x0004,       // ->
    kGetConfig = 0x0010,       // u32 command, i32 channel -> record bytes
    kSetConfig = 0x0011,       // u32 command, i32 channel, record bytes ->
    kGetWorkState = 0x0012,    // -> work-state record
    kGetAbility = 0x0013,      // u32 ability, input bytes -> answer bytes
    kCaptureJpeg = 0x0014,     // i32 channel, u16 size code, u16 quality -> JPEG bytes
                               // secondary device connections
    kTalkOpen = 0x0020,        // link open, u32 voice channel ->
                               // IP server
    kResolve = 0x0040,         // bytes name, bytes serial -> text address, u32 port
                               // stream media server settings
    kSmsStateQuery = 0x0060,   // -> u32 links, u32 streams, u16 lower, u16 upper, u16 rtsp
    kSmsRemoteConfig = 0x0061, // u16 rtsp, u16 private, u16 upper, u16 lower ->
};

// Live streams.  A stream link carries one answered request, kStreamOpen; the
// device then sends kStreamHeader once and kStreamData per frame (unanswered,
// sequence 0) until either side closes the link.  kMakeKeyFrame and
// kPreviewRequest travel on the log-in channel.
enum StreamMessageCode : uint16_t
{
    kStreamOpen = 0x0090,     // link open, i32 channel, u8 kind (0 main, 1 sub, 2 zero) ->
    kStreamHeader = 0x0091,   // the 40-byte stream header
    kStreamData = 0x0092,     // stream data of one frame (MPEG-TS)
    kMakeKeyFrame = 0x0093,   // i32 channel, u8 kind ->
    kPreviewRequest = 0x0094, // i32 channel, u8 kind, u8 protocol -> (the device will push the stream)
};

// Playback of recordings.  A playback link carries one answered request,
// kPlaybackOpen; from then on the client sends kPlaybackControl frames and the
// device, after the first DEZ_PLAYSTART, sends kStreamHeader once, kStreamData per
// frame and kPlaybackProgress whenever the position changes, 100 after the last
// data (all unanswered, sequence 0).
enum PlaybackMessageCode : uint16_t
{
    kPlaybackOpen = 0x0098,     // link open, u8 target kind, target (PlaybackTarget) -> u32 channel
    kPlaybackControl = 0x0099,  // u32 command (DEZ_PLAY...), u32 value
    kPlaybackProgress = 0x009A, // u32 position: 0..99 while sending, 100 once all was sent
};

// What a kPlaybackOpen names.
enum PlaybackTarget : uint8_t
{
    kPlayByTime = 0, // u32 channel, start[24], stop[24]
    kPlayByName = 1, // text file name
    kPlayPcNvr = 2,  // bytes tagDEZ_PLAYCOND_PCNVR
};

// Device configuration beyond reading and writing one record (device connection).
enum ConfigMessageCode : uint16_t
{
    // u32 command, u32 count, bytes conditions -> bytes status words, bytes answers
    kGetDeviceConfig = 0x0030,
    // u32 command, bytes input ->
    kRemoteControl = 0x0031,
    // -> (the device restarts once the answer is out)
    kReboot = 0x0032,
    // -> (the device forgets every record clients set)
    kRestoreConfig = 0x0033,
    // u32 operation (LongOperationKind), u32 target -> i32 operation id
    kOperationStart = 0x0034,
    // i32 operation id -> u32 target, u32 percent, u32 state (0 running, 1 done, 2 abnormal, other: failed)
    kOperationProgress = 0x0035,
    // i32 operation id ->
    kOperationClose = 0x0036,
    // u32 operation (RaidOperationKind), bytes request -> bytes answer (the size for kRaidCalcSize)
    kRaidOperation = 0x0037,
    // u32 upload kind, bytes input record, bytes file -> i32 operation id of a
    // kOperationCertificate: the device takes the file in while it runs
    kUploadFile = 0x0038,
    // -> tagDEZ_BACKUP_DISK_LIST (the disks a backup can be written to)
    kBackupDiskList = 0x0039,
    // u32 kind (BackupKind), bytes request -> i32 operation id of a kOperationBackup
    kBackupStart = 0x003A,
    // u32 target (UpgradeTarget), bytes firmware file (DeviceFiles.h) -> i32 operation id of a
    // kOperationUpgrade
    kFirmwareUpgrade = 0x00A0,
    // -> bytes configuration file (DeviceFiles.h)
    kConfigFileGet = 0x00A1,
    // bytes configuration file -> (a device that restarts after an import does so once the
    // answer is out)
    kConfigFileSet = 0x00A2,
};

// What a backup copies; the request is the SDK's record of that kind.
enum BackupKind : uint32_t
{
    kBackupRecords = 0,  // tagDEZ_BACKUP_NAME_PARAM
    kBackupPictures = 1, // tagDEZ_BACKUP_PICTURE_PARAM
    kBackupLog = 5,      // tagDEZ_BACKUP_LOG_PARAM
};

// The RAID changes a device makes at once; the requests are the SDK's records.
enum RaidOperationKind : uint32_t
{
    kRaidCalcSize = 0,    // tagDEZ_OPER_ARRAY_INFO -> i64 capacity in KB
    kRaidCreateArray = 1, // tagDEZ_OPER_ARRAY_INFO ->
    kRaidDeleteArray = 2, // u16 array number ->
    kRaidSetSpare = 3,    // SpareDiskRequest ->
    // name[128] -> i32 operation id of a kOperationRaidFastConfig: the device builds arrays of
    // its free disks itself, under that name, once the operation is done
    kRaidFastConfig = 4,
    kRaidDeleteVD = 5,     // u16 virtual disk number ->
    kRaidRepairVD = 6,     // u16 virtual disk number ->
    kRaidMigrateArray = 7, // tagDEZ_OPER_ARRAY_INFO (the array, its new level, the disks added) ->
    kRaidRebuildArray = 8, // tagDEZ_OPER_ARRAY_INFO (the array, the one disk) ->
    kRaidCreateVD = 9,     // tagDEZ_VD_CREATE_REQUEST ->
};

// The long operations a device runs over seconds, polled for their progress.
enum LongOperationKind : uint32_t
{
    kOperationFormat = 0,  // target: the disk number
    kOperationUpgrade = 1, // target: kUpgradeDevice or kUpgradeRaidAdapter
    kOperationBackup = 2,
    kOperationMailTest = 3,
    kOperationCertificate = 4,
    kOperationRaidRescan = 5,     // target: 0xFFFFFFFF a rescan, else the array to unplug
    kOperationRaidFastConfig = 6, // started by kRaidFastConfig
    kOperationRaidTask = 7,       // an array's migration or rebuild, started by the device itself
};

// What a kOperationUpgrade replaces the firmware of.
enum UpgradeTarget : uint32_t
{
    kUpgradeDevice = 0,
    kUpgradeRaidAdapter = 1,
};
// Searches, labels and pictures (device connection, after log-in).
// A search lives on the device from its open to its close; its results are the SDK's
// answer records, handed out in batches.
enum SearchMessageCode : uint16_t
{
    kSearchOpen = 0x0070,  // u32 kind, bytes condition record -> u32 search id
    kSearchNext = 0x0071,  // u32 search id, u32 most results -> u32 find status, u32 error, bytes records
    kSearchClose = 0x0072, // u32 search id ->
    kLabelInsert = 0x0073, // u32 channel, bytes label record -> bytes identifier
    kLabelModify = 0x0074, // bytes rename record ->
    kLabelDelete = 0x0075, // bytes delete record ->
    kPictureGet = 0x0076,  // text picture name -> bytes JPEG
};

// What a kSearchOpen searches; the condition and answer records are the SDK's.
enum SearchKind : uint32_t
{
    kSearchFiles = 1,      // DEZ_FILECOND -> DEZ_FINDDATA_V30
    kSearchPcNvrFiles = 2, // tagDEZ_FIND_FILE_PCNVR -> tagDEZ_FINDDATA_PCNVR
    kSearchLabels = 3,     // tagDEZ_FIND_LABEL -> tagDEZ_FINDLABEL_DATA
    kSearchMotion = 4,     // tagDEZ_SMART_SEARCH_PARAM -> tagDEZ_SMART_SEARCH_RET
    kSearchEvents = 5,     // tagDEZ_SEARCH_EVENT_PARAM -> tagDEZ_SEARCH_EVENT_RET
    kSearchPictures = 6,   // tagDEZ_FIND_PICTURE_PARAM -> tagDEZ_FIND_PICTURE
    kSearchLog = 7,        // tagDEZ_LOG_CONDITION -> DEZ_LOG_V30
};

// Alarm links, secondary device connections: after the open the device pushes alarm
// messages and the client only listens.
enum AlarmMessageCode : uint16_t
{
    kAlarmOpen = 0x0050, // link open ->
    kAlarmPush = 0x0051, // (device to client, no answer) u32 message code, serial[48], blob payload
};

// Records of the SDK's dedicated calls travel as kGetConfig / kSetConfig with these
// command numbers, which lie outside the range devices use for their own commands.
enum DedicatedRecord : uint32_t
{
    kRecordPhysicalDisks = 0x00D00001,       // tagDEZ_PHY_DISK_LIST
    kRecordArrays = 0x00D00002,              // tagDEZ_ARRAY_LIST
    kRecordVirtualDisks = 0x00D00003,        // tagDEZ_VD_LIST
    kRecordArraySpace = 0x00D00004,          // tagDEZ_ARRAY_SPACE_ALLOC_INFO, channel = array number
    kRecordIpcProtocols = 0x00D00005,        // tagDEZ_IPC_PROTO_LIST
    kRecordNatState = 0x00D00006,            // DEZ_UPNP_NAT_STATE
    kRecordAtmProtocols = 0x00D00007,        // tagDEZ_ATM_PROTOCOL
    kRecordAtmFrameFormat = 0x00D00008,      // tagDEZ_ATM_FRAMEFORMAT_V30 (get and set)
    kRecordRtsp = 0x00D00009,                // DEZ_RTSPCFG (get and set)
    kRecordScale = 0x00D0000A,               // DEZ_SCALECFG (get and set)
    kRecordPtzProtocols = 0x00D0000B,        // DEZ_PTZCFG of the device
    kRecordChannelPtzProtocols = 0x00D0000C, // DEZ_PTZCFG, channel = video channel
    kRecordVideoEffect = 0x00D0000D,         // four u32 (brightness, contrast, saturation, hue) per channel
    kRecordAccessCamera = 0x00D0000E,        // tagDEZ_ACCESS_CAMERA_INFO (set only; read as 6201)
    kRecordNetworkFlow = 0x00D00100,         // tagDEZ_FLOW_INFO, channel = card index (flow test)
};

// Voice: talk audio on a talk link (both ways), broadcast links and their audio.
// Audio frames carry sequence 0 and are never answered.
enum VoiceMessageCode : uint16_t
{
    kTalkAudio = 0x0120,      // bytes: G.711 mu-law, 8 kHz mono (talk link, both ways)
    kBroadcastOpen = 0x0121,  // link open, u32 voice channel -> (opens a broadcast link)
    kBroadcastAudio = 0x0122, // bytes: G.711 mu-law, 8 kHz mono (broadcast link, to the device)
};
// The largest audio frame either end sends or takes: one second of sound.
constexpr uint32_t kMaxVoiceFrame = 8000;

// PTZ of a video channel (device connection).
enum PtzMessageCode : uint16_t
{
    kPtzControl = 0x0130,   // i32 channel, u32 command, u32 stop, u32 speed ->
    kPtzPreset = 0x0131,    // i32 channel, u32 command, u32 preset ->
    kPtzCruise = 0x0132,    // i32 channel, u32 command, u8 route, u8 point, u16 value ->
    kPtzGetCruise = 0x0133, // i32 channel, i32 route -> route record (blob)
    kPtzTrack = 0x0134,     // i32 channel, u32 command ->
    kPtzZoomBox = 0x0135,   // i32 channel, box record (blob) ->
    kPtzLens = 0x0136,      // i32 channel, u32 lens action ->
};
// Lens actions of kPtzLens.
enum PtzLensAction : uint32_t
{
    kLensFocusOnePush = 1,
    kLensReset = 2,
};

// Every request and push code of every enum above, once.  Codes share one number
// space on the wire, so two enums handing out the same number would route one
// request to the other's handler; the check below refuses to build then.  A new
// code goes into this list as well.
constexpr uint16_t kAllMessageCodes[] = {
    kHello,           kLogin,           kLogout,           kKeepAlive,
    kGetConfig,       kSetConfig,       kGetWorkState,     kGetAbility,
    kCaptureJpeg,     kTalkOpen,        kResolve,          kSmsStateQuery,
    kSmsRemoteConfig, kStreamOpen,      kStreamHeader,     kStreamData,
    kMakeKeyFrame,    kPreviewRequest,  kGetDeviceConfig,  kRemoteControl,
    kReboot,          kRestoreConfig,   kOperationStart,   kOperationProgress,
    kOperationClose,  kSearchOpen,      kSearchNext,       kSearchClose,
    kLabelInsert,     kLabelModify,     kLabelDelete,      kPictureGet,
    kAlarmOpen,       kAlarmPush,       kTalkAudio,        kBroadcastOpen,
    kBroadcastAudio,  kPtzControl,      kPtzPreset,        kPtzCruise,
    kPtzGetCruise,    kPtzTrack,        kPtzZoomBox,       kPtzLens,
    kPlaybackOpen,    kPlaybackControl, kPlaybackProgress, kUploadFile,
    kBackupDiskList,  kBackupStart,     kFirmwareUpgrade,  kConfigFileGet,
    kConfigFileSet,
};

constexpr bool MessageCodesUnique()
{
    constexpr size_t count = sizeof(kAllMessageCodes) / sizeof(kAllMessageCodes[0]);
    for (size_t i = 0; i < count; ++i)
    {
        if ((kAllMessageCodes[i] & kAnswerFlag) != 0)
            return false;
        for (size_t j = i + 1; j < count; ++j)
            if (kAllMessageCodes[i] == kAllMessageCodes[j])
                return false;
    }
    return true;
}
static_assert(MessageCodesUnique(), "two wire message codes share a number (or use the answer flag)");

struct tagFrameHeader
{
    uint16_t version = kProtocolVersion;
    uint16_t code = 0;
    uint32_t sequence = 0;
    uint32_t length = 0;
};

enum class HeaderStatus
{
    Ok,
    BadMagic,
    BadVersion,
    TooLarge,
};

// The largest payload a frame of this code may carry, its answer included.  Control
// requests, pushes and audio are small; only the bulk answers and stream data may
// reach kMaxPayload.  A code outside kAllMessageCodes gets kMaxUnknownPayload.
uint32_t MaxPayloadOf(uint16_t code);
constexpr uint32_t kMaxUnknownPayload = 64u * 1024u;

void EncodeHeader(const tagFrameHeader& header, uint8_t out[kHeaderSize]);
// A header with a bad magic, another version or a payload over its code's limit is
// refused; the frame's payload has not been read then, so the connection cannot
// resync.
HeaderStatus DecodeHeader(const uint8_t in[kHeaderSize], tagFrameHeader& header);

// Appends little-endian values to a growing buffer.
class CWriter
{
public:
    CWriter& U8(uint8_t value);
    CWriter& U16(uint16_t value);
    CWriter& U32(uint32_t value);
    CWriter& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    CWriter& Raw(const void* data, size_t size);
    // u16 length, then the bytes (cut at 65535).
    CWriter& Text(std::string_view text);
    // u32 length, then the bytes.
    CWriter& Blob(const void* data, size_t size);
    const std::vector<uint8_t>& Data() const { return m_data; }
    std::vector<uint8_t>& Data() { return m_data; }

private:
    std::vector<uint8_t> m_data;
};

// Reads little-endian values from a buffer it does not own.  Every read checks the
// bounds; after the first failed read the reader stays failed and reads nothing.
class CReader
{
public:
    CReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit CReader(const std::vector<uint8_t>& data) : CReader(data.data(), data.size()) {}

    bool U8(uint8_t& value);
    bool U16(uint16_t& value);
    bool U32(uint32_t& value);
    bool I32(int32_t& value);
    bool Raw(void* out, size_t size);
    bool Text(std::string& text, size_t maxLength);
    // A blob of at most maxLength bytes; the pointer stays valid as long as the buffer.
    bool Blob(const uint8_t*& data, size_t& size, size_t maxLength);
    bool Ok() const { return !m_failed; }
    bool AtEnd() const { return !m_failed && m_offset == m_size; }
    size_t Remaining() const { return m_failed ? 0 : m_size - m_offset; }

private:
    bool Take(size_t size, const uint8_t*& at);

    const uint8_t* m_data;
    size_t m_size;
    size_t m_offset = 0;
    bool m_failed = false;
};

// A secondary link's open request starts with the log-in's session id and its link
// token (kLinkTokenSize bytes).
// Constant-time comparison of two secrets.
bool SameSecret(const uint8_t* a, const uint8_t* b, size_t size);
// Cryptographically random bytes (session ids, link tokens); false when none could be had.
bool RandomBytes(uint8_t* out, size_t size);
} // namespace DevWire
