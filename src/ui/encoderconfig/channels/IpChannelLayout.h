// The IP device entries and the IP channel sources of the recorder's IP channel record as the
// IP channel dialog reads and writes them.  The record keeps each entry as 296 (device) or 496
// (source) bytes; these views give those bytes their fields, and Read/Write copy an entry out of
// and back into the record so bytes a view does not name keep their contents.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Dizid
{

// The stream-source types the dialog edits; others are left alone.
enum class IpSourceType : uint8_t
{
    Direct = 0,
    IpServer = 2,
    VtDdns = 5,
};

// One IP device entry (296 bytes).
struct tagIpDeviceEntry
{
    uint8_t enable;         // 0: 1 while in use
    uint8_t protocol;       // 1: low byte of the protocol type code
    uint8_t reserved1[2];   // 2
    char userName[32];      // 4
    char password[16];      // 36: answered zeroed; zero written = unchanged
    char domain[64];        // 52: all zero when addressed by IPv4
    char ipv4[16];          // 116: "0.0.0.0" when addressed by domain
    uint8_t reserved2[128]; // 132
    uint16_t port;          // 260
    uint8_t reserved3[34];  // 262
};

// A source taking the stream directly from an IP device (type 0).
struct tagDirectSource
{
    uint8_t type;        // 0
    uint8_t reserved[3]; // 1
    uint8_t online;      // 4
    uint8_t ipDeviceId;  // 5: 1-based IP device entry, 0 none
    uint8_t channel;     // 6: channel on the camera
    uint8_t rest[489];   // 7
};

// A source reached through an IP server (type 2).
struct tagIpServerSource
{
    uint8_t type;           // 0
    uint8_t reserved1[3];   // 1
    uint8_t enable;         // 4
    uint8_t ipDeviceId;     // 5
    uint8_t reserved2[2];   // 6
    char server[16];        // 8
    uint8_t reserved3[128]; // 24
    uint16_t port;          // 152
    uint16_t nameLength;    // 154
    char deviceName[32];    // 156
    uint16_t serialLength;  // 188
    uint8_t reserved4[4];   // 190
    char serial[48];        // 194
    char userName[32];      // 242
    char password[16];      // 274
    uint8_t channel;        // 290
    uint8_t reserved5[205]; // 291
};

// A source reached through the maker's dynamic DNS service (type 5).
struct tagVtDdnsSource
{
    uint8_t type;           // 0
    uint8_t reserved1[3];   // 1
    uint8_t enable;         // 4
    uint8_t ipDeviceId;     // 5
    uint8_t reserved2[2];   // 6
    char server[64];        // 8
    uint16_t port;          // 72
    uint16_t domainLength;  // 74
    char deviceDomain[32];  // 76
    uint16_t zero108;       // 108
    uint8_t reserved3[2];   // 110
    uint8_t zero112;        // 112
    uint8_t reserved4[47];  // 113
    char userName[32];      // 160
    char password[16];      // 192
    uint8_t channel;        // 208
    uint8_t reserved5[287]; // 209
};

static_assert(sizeof(tagIpDeviceEntry) == sizeof(DEZ_IPDEVINFO), "an IP device entry is 296 bytes");
static_assert(offsetof(tagIpDeviceEntry, password) == 36, "");
static_assert(offsetof(tagIpDeviceEntry, domain) == 52, "");
static_assert(offsetof(tagIpDeviceEntry, ipv4) == 116, "");
static_assert(offsetof(tagIpDeviceEntry, port) == 260, "");
static_assert(sizeof(tagDirectSource) == sizeof(DEZ_STREAM_MODE), "a source entry is 496 bytes");
static_assert(sizeof(tagIpServerSource) == sizeof(DEZ_STREAM_MODE), "");
static_assert(sizeof(tagVtDdnsSource) == sizeof(DEZ_STREAM_MODE), "");
static_assert(offsetof(tagDirectSource, ipDeviceId) == 5, "");
static_assert(offsetof(tagIpServerSource, port) == 152, "");
static_assert(offsetof(tagIpServerSource, serial) == 194, "");
static_assert(offsetof(tagIpServerSource, password) == 274, "");
static_assert(offsetof(tagIpServerSource, channel) == 290, "");
static_assert(offsetof(tagVtDdnsSource, port) == 72, "");
static_assert(offsetof(tagVtDdnsSource, deviceDomain) == 76, "");
static_assert(offsetof(tagVtDdnsSource, zero108) == 108, "");
static_assert(offsetof(tagVtDdnsSource, zero112) == 112, "");
static_assert(offsetof(tagVtDdnsSource, userName) == 160, "");
static_assert(offsetof(tagVtDdnsSource, channel) == 208, "");

constexpr int s_nIpEntries = 64;

inline tagIpDeviceEntry ReadIpDevice(const tagDEZ_IPPARACFG_V40& record, int index)
{
    tagIpDeviceEntry entry;
    std::memcpy(&entry, &record.ipDevices[index], sizeof entry);
    return entry;
}
inline void WriteIpDevice(tagDEZ_IPPARACFG_V40& record, int index, const tagIpDeviceEntry& entry)
{
    std::memcpy(&record.ipDevices[index], &entry, sizeof entry);
}
template <class Source>
Source ReadIpSource(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    Source source;
    std::memcpy(&source, &record.streamModes[channel], sizeof source);
    return source;
}
template <class Source>
void WriteIpSource(tagDEZ_IPPARACFG_V40& record, int channel, const Source& source)
{
    std::memcpy(&record.streamModes[channel], &source, sizeof source);
}
inline uint8_t SourceType(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    return record.streamModes[channel].streamMode;
}

} // namespace Dizid
