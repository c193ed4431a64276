// Dudizavu: the IP-channel records of a recorder (commands 1060 / 1061 and 1062 / 1063):
// the IP devices it reaches and where each IP channel takes its stream from.  Included
// by Dudizavu.h after the configuration records (include that one); the conventions of
// DudizavuConfig.h hold here too.  Texts are zero-padded but need not end in a zero.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#pragma pack(push, 1)

    // One IP device of an IP-channel table (296 bytes).
    typedef struct
    {
        uint8_t ipDevEnable;      // 0: 0 = free entry
        uint8_t ipDevProtocol;    // 1: low byte of the protocol type code
        uint8_t reserved1[2];     // 2
        char ipDevUserName[32];   // 4
        char ipDevPassword[16];   // 36: answered zeroed; written zero = unchanged
        char ipDevDomain[64];     // 52: empty when the device is addressed by IPv4
        DEZ_IP_PAIR ipDevAddress; // 116: IPv4 text "0.0.0.0" when addressed by domain
        uint16_t ipDevPort;       // 260
        uint8_t reserved2[34];    // 262
    } DEZ_IPDEVINFO;

    // The kinds of stream source of an IP channel (srcKind).
#define DEZ_SOURCE_KIND_DIRECT 0       // from an IP device entry of the same record
#define DEZ_SOURCE_KIND_STREAM_MEDIA 1 // through a stream media server
#define DEZ_SOURCE_KIND_IPSERVER 2     // through an IP server, by device name or serial
#define DEZ_SOURCE_KIND_VTDDNS 5       // through the maker's dynamic DNS service

    // The source parts below start at byte 4 of their stream-mode entry; the offsets in
    // the comments are from the start of the entry.

    // Kind 0: an IP device entry of the same record.
    typedef struct
    {
        uint8_t online;        // 4: 1 when the channel is on line (the device's)
        uint8_t srcDevIndex;   // 5: 1-based IP device entry, 0 = none
        uint8_t srcDevChannel; // 6: channel on that device
        uint8_t reserved[489]; // 7
    } DEZ_SOURCE_DIRECT;

    // Kind 1: a device reached through a stream media server.
    typedef struct
    {
        uint8_t reserved1[4];      // 4
        uint8_t enable;            // 8
        uint8_t reserved2[3];      // 9
        DEZ_IP_PAIR serverAddress; // 12
        uint16_t serverPort;       // 156
        uint8_t serverProtocol;    // 158
        uint8_t reserved3[69];     // 159
        DEZ_IP_PAIR deviceAddress; // 228
        uint16_t devicePort;       // 372
        uint8_t channel;           // 374
        uint8_t transportProtocol; // 375
        uint8_t streamType;        // 376
        uint8_t reserved4[7];      // 377
        char deviceDomain[64];     // 384
        char userName[32];         // 448
        char password[16];         // 480: answered zeroed; written zero = unchanged
    } DEZ_SOURCE_STREAM_MEDIA;

    // Kind 2: a device registered on an IP server.
    typedef struct
    {
        uint8_t enable;            // 4
        uint8_t reserved1[3];      // 5
        DEZ_IP_PAIR serverAddress; // 8: the IPv4 text is used
        uint16_t serverPort;       // 152
        uint16_t nameLength;       // 154: bytes of deviceName in use
        char deviceName[32];       // 156
        uint16_t serialLength;     // 188: bytes of serial in use
        uint8_t reserved2[4];      // 190
        char serial[48];           // 194
        char userName[32];         // 242
        char password[16];         // 274: answered zeroed; written zero = unchanged
        uint8_t channel;           // 290
        uint8_t reserved3[205];    // 291
    } DEZ_SOURCE_IPSERVER;

    // Kind 5: a device named on the maker's dynamic DNS service.
    typedef struct
    {
        uint8_t enable;         // 4
        uint8_t reserved1[3];   // 5
        char server[64];        // 8
        uint16_t serverPort;    // 72
        uint16_t domainLength;  // 74: bytes of deviceDomain in use
        char deviceDomain[32];  // 76: the device's name on the service
        uint16_t serialLength;  // 108
        uint8_t reserved2[2];   // 110
        char serial[48];        // 112
        char userName[32];      // 160
        char password[16];      // 192: answered zeroed; written zero = unchanged
        uint8_t channel;        // 208
        uint8_t reserved3[287]; // 209
    } DEZ_SOURCE_VTDDNS;

    // Where one IP channel takes its stream from (496 bytes); the part after srcKind is
    // read by srcKind.  Other kinds are carried through as they are.
    typedef struct
    {
        uint8_t srcKind;     // 0: DEZ_SOURCE_KIND_
        uint8_t reserved[3]; // 1
        union
        {
            DEZ_SOURCE_DIRECT direct;
            DEZ_SOURCE_STREAM_MEDIA media;
            DEZ_SOURCE_IPSERVER ipServer;
            DEZ_SOURCE_VTDDNS vtDdns;
        };
    } DEZ_STREAM_MODE;

    // IP channels (50792 bytes), commands 1062 / 1063, channel 0.
    typedef struct
    {
        uint32_t ipCfgSize;                              // 0
        uint32_t groupNo;                                // 4
        uint32_t analogChannelCount;                     // 8
        uint32_t ipChannelCount;                         // 12
        uint32_t ipChanStart;                            // 16: channel number of the first IP channel
        uint8_t analogEnabled[DEZ_MAX_CHANNELS];         // 20: 1 = analog channel i in use
        DEZ_IPDEVINFO ipDevices[DEZ_MAX_IP_DEVICES];     // 84: IP device d + 1
        DEZ_STREAM_MODE ipChanSources[DEZ_MAX_CHANNELS]; // 19028: IP channel k
        uint8_t reserved[20];                            // 50772
    } tagDEZ_IPPARACFG_V40;

    // One IP channel of the older IP-channel table (36 bytes).
    typedef struct
    {
        uint8_t enabled;    // 0
        uint8_t ipDeviceId; // 1: 1-based IP device number, 0 = empty
        uint8_t channel;    // 2
        uint8_t reserved[33];
    } DEZ_IPCHANINFO;

    // IP channels, older form (10660 bytes), commands 1060 / 1061.
    typedef struct
    {
        uint32_t size;                                   // 0
        DEZ_IPDEVINFO ipDevices[DEZ_MAX_IP_DEVICES_V31]; // 4
        uint8_t analogEnabled[DEZ_MAX_IP_DEVICES_V31];   // 9476
        DEZ_IPCHANINFO channels[DEZ_MAX_IP_DEVICES_V31]; // 9508
    } tagDEZ_IPPARACFG_V31;

#pragma pack(pop)

#ifdef __cplusplus
} // extern "C"

#include <stddef.h>

#define DEZ_CHECK_IP_RECORD(type, bytes)                                                                     \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")
DEZ_CHECK_IP_RECORD(DEZ_IPDEVINFO, 296);
DEZ_CHECK_IP_RECORD(DEZ_SOURCE_DIRECT, 492);
DEZ_CHECK_IP_RECORD(DEZ_SOURCE_STREAM_MEDIA, 492);
DEZ_CHECK_IP_RECORD(DEZ_SOURCE_IPSERVER, 492);
DEZ_CHECK_IP_RECORD(DEZ_SOURCE_VTDDNS, 492);
DEZ_CHECK_IP_RECORD(DEZ_STREAM_MODE, 496);
DEZ_CHECK_IP_RECORD(tagDEZ_IPPARACFG_V40, 50792);
DEZ_CHECK_IP_RECORD(DEZ_IPCHANINFO, 36);
DEZ_CHECK_IP_RECORD(tagDEZ_IPPARACFG_V31, 10660);
#undef DEZ_CHECK_IP_RECORD

static_assert(offsetof(DEZ_IPDEVINFO, ipDevUserName) == 4, "");
static_assert(offsetof(DEZ_IPDEVINFO, ipDevPassword) == 36, "");
static_assert(offsetof(DEZ_IPDEVINFO, ipDevDomain) == 52, "");
static_assert(offsetof(DEZ_IPDEVINFO, ipDevAddress) == 116, "");
static_assert(offsetof(DEZ_IPDEVINFO, ipDevAddress.ipv6) == 132, "");
static_assert(offsetof(DEZ_IPDEVINFO, ipDevPort) == 260, "");
static_assert(offsetof(DEZ_STREAM_MODE, direct.online) == 4, "");
static_assert(offsetof(DEZ_STREAM_MODE, direct.srcDevIndex) == 5, "");
static_assert(offsetof(DEZ_STREAM_MODE, direct.srcDevChannel) == 6, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.enable) == 8, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.serverAddress) == 12, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.serverPort) == 156, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.serverProtocol) == 158, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.deviceAddress) == 228, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.devicePort) == 372, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.channel) == 374, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.streamType) == 376, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.deviceDomain) == 384, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.userName) == 448, "");
static_assert(offsetof(DEZ_STREAM_MODE, media.password) == 480, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.enable) == 4, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.serverAddress) == 8, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.serverPort) == 152, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.nameLength) == 154, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.deviceName) == 156, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.serialLength) == 188, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.serial) == 194, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.userName) == 242, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.password) == 274, "");
static_assert(offsetof(DEZ_STREAM_MODE, ipServer.channel) == 290, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.server) == 8, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.serverPort) == 72, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.domainLength) == 74, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.deviceDomain) == 76, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.serialLength) == 108, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.serial) == 112, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.userName) == 160, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.password) == 192, "");
static_assert(offsetof(DEZ_STREAM_MODE, vtDdns.channel) == 208, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, analogChannelCount) == 8, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, ipChannelCount) == 12, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, ipChanStart) == 16, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, analogEnabled) == 20, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, ipDevices) == 84, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, ipDevices[1].ipDevAddress) == 200 + 296, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, ipChanSources) == 19028, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, ipChanSources[1].direct.srcDevIndex) == 19033 + 496, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V40, reserved) == 50772, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V31, analogEnabled) == 9476, "");
static_assert(offsetof(tagDEZ_IPPARACFG_V31, channels) == 9508, "");
static_assert(offsetof(DEZ_IPCHANINFO, ipDeviceId) == 1, "");
#endif
