// Dudizavu: the device network SDK stand-in.  A small C API over TCP to devices
// (in this project: the device simulator, tools/devsim).
//
// Conventions
// - Calls that open something return an int id or handle, -1 on failure; every
//   other call returns DEZ_TRUE (1) on success and DEZ_FALSE (0) on failure.
// - After a failure DEZ_GetLastError() gives the reason on the calling thread (the
//   DEZ_ERR_ numbers below); a success sets it to 0.
// - Every call may be made from any thread.  Calls on one log-in id are carried
//   out one at a time; calls on different log-ins run in parallel.
// - Every blocking call (connect, log-in, each request) ends within the connect
//   time-out set by DEZ_SetConnectTime, failing with DEZ_ERR_TIMEOUT.
// - Records are fixed-layout (packed, little-endian); the sizes and the offsets
//   that callers rely on are checked below at compile time.  Fields named
//   reserved are carried through unchanged.
// - The SDK never writes a password anywhere: not to its log, not on the wire (a
//   log-in proves the password with a keyed digest over the device's challenge).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef int DEZ_BOOL;
#define DEZ_TRUE 1
#define DEZ_FALSE 0

// ---- error numbers (DEZ_GetLastError) -------------------------------------------
#define DEZ_ERR_NONE 0
#define DEZ_ERR_PASSWORD 1 // unknown user or wrong password
#define DEZ_ERR_NO_PRIVILEGE 2
#define DEZ_ERR_NOT_INITIALISED 3 // DEZ_Init has not been called
#define DEZ_ERR_CHANNEL 4         // the device has no such channel
#define DEZ_ERR_TOO_MANY_LINKS 5  // the device takes no more clients
#define DEZ_ERR_VERSION 6         // the device speaks another protocol version
#define DEZ_ERR_CONNECT 7         // could not connect to the device
#define DEZ_ERR_SEND 8            // sending failed or the link is down
#define DEZ_ERR_RECEIVE 9         // receiving failed or the device closed the link
#define DEZ_ERR_TIMEOUT 10        // no answer within the connect time-out
#define DEZ_ERR_BAD_DATA 11       // a malformed request or answer
#define DEZ_ERR_ORDER 12          // a request the device did not expect now
#define DEZ_ERR_NO_RIGHT 13       // the account may not do this (reboot, reset): a privilege refusal as 2
#define DEZ_ERR_ALARM_PORT 16     // the device has no such alarm input or output
#define DEZ_ERR_PARAMETER 17      // a bad argument (null buffer, wrong record size, ...)
#define DEZ_ERR_UNSUPPORTED 23    // the device does not offer this record, ability or size
#define DEZ_ERR_OPERATION 29      // the device could not carry the request out
#define DEZ_ERR_TALK_BUSY 31      // the device talks with another client
#define DEZ_ERR_CREATE_FILE 34    // the target file could not be created
#define DEZ_ERR_PATH 40           // an empty or too long path
#define DEZ_ERR_NO_MEMORY 41
#define DEZ_ERR_BUFFER_TOO_SMALL 43    // the answer does not fit the caller's buffer
#define DEZ_ERR_SOCKET 44              // no socket could be made
#define DEZ_ERR_USER_ID 47             // no such log-in id or handle (logged out, never given)
#define DEZ_ERR_LOG_FILE 71            // the SDK's log file could not be created
#define DEZ_ERR_WRITE_FILE 77          // writing the target file failed
#define DEZ_ERR_CERTIFICATE_CHANGED 91 // the device showed another certificate than the one pinned
#define DEZ_ERR_LINK_TAMPERED 92       // the link's data failed its integrity check: the link ended
// The IP server knows no device by that name or serial (a number no device reports itself).
#define DEZ_ERR_NOT_REGISTERED 150
// The device locked the account after failed log-ins; it refuses it, right password or not, for a while.
#define DEZ_ERR_USER_LOCKED 153

// ---- exception messages (DEZ_SetExceptionCallBack_V30) ------------------------------
#define EXCEPTION_EXCHANGE 0x8000       // the link to a logged-in device or NVR dropped
#define EXCEPTION_VOICE_EXCHANGE 0x8001 // a voice talk failed (its link dropped)
// The link to a logged-in device or NVR is still connected, but the device left a keep-alive
// unanswered for the connect time-out: it is slow, not gone.  Its calls time out meanwhile.
#define EXCEPTION_NOT_ANSWERING 0x8010
// A device reported not answering answered a keep-alive within the connect time-out again.
#define EXCEPTION_ANSWERING_AGAIN 0x8011

// ---- configuration commands (DEZ_GetDVRConfig / DEZ_SetDVRConfig) -----------------
#define DEZ_GET_DEVICECFG 100 // DEZ_DEVICECFG, channel ignored
#define DEZ_SET_DEVICECFG 101 //   (name, number and overwrite are the client's)
#define DEZ_GET_TIMECFG 118   // DEZ_TIME, the device clock, channel ignored
#define DEZ_SET_TIMECFG 119
#define DEZ_GET_PICCFG_V30 1002 // DEZ_PICCFG_V30, per video channel
#define DEZ_SET_PICCFG_V30 1003
#define DEZ_GET_ALARMINCFG_V30 1024 // DEZ_ALARMINCFG_V30, per alarm input (0-31 local, 32+ IP)
#define DEZ_SET_ALARMINCFG_V30 1025
#define DEZ_GET_NET_DISKCFG 1038 // tagDEZ_NET_DISKCFG, channel ignored
#define DEZ_SET_NET_DISKCFG 1039
#define DEZ_GET_COMPRESSCFG_V30 1040 // DEZ_COMPRESSIONCFG_V30, per video channel
#define DEZ_SET_COMPRESSCFG_V30 1041
#define DEZ_GET_IPALARMINCFG 1050 // DEZ_IPALARMINCFG, channel ignored
#define DEZ_SET_IPALARMINCFG 1051
#define DEZ_GET_IPPARACFG_V40 1062 // tagDEZ_IPPARACFG_V40, channel ignored
#define DEZ_SET_IPPARACFG_V40 1063
#define DEZ_GET_ZEROCHANCFG 1102 // tagDEZ_ZEROCHANCFG, per zero channel (1..)
#define DEZ_SET_ZEROCHANCFG 1103
#define DEZ_SET_ZERO_ZOOM 1106 // DEZ_ZERO_ZOOMCFG, per zero channel
#define DEZ_GET_ZERO_ZOOM 1107

// ---- abilities (DEZ_GetDeviceAbility) ------------------------------------------------
#define DEZ_PIC_CAPTURE_ABILITY 1026 // input: channel number (4 bytes); answer tagDEZ_COMPRESSIONCFG_ABILITY
#define DEZ_ABILITY_JPEG_SIZES 1     // list type of that answer: JPEG size codes

// ---- sizes ---------------------------------------------------------------------------------
#define DEZ_SERIALNO_LEN 48
#define DEZ_FINGERPRINT_BUFFER 96 // a certificate fingerprint's text and its terminator
#define DEZ_NAME_LEN 32
#define DEZ_MAX_CHANNELS 64
#define DEZ_MAX_IP_DEVICES 64
#define DEZ_MAX_IP_DEVICES_V31 32
#define DEZ_MAX_IP_ALARMIN 128
#define DEZ_MAX_LOCAL_ALARMIN 32
#define DEZ_MAX_NET_DISKS 16
#define DEZ_MAX_DISKS 33
#define DEZ_MAX_ABILITY_LISTS 12
#define DEZ_MAX_ABILITY_ITEMS 256
#define DEZ_ADDRESS_BUFFER 65 // bytes a resolved address needs (64 characters and the terminator)

#pragma pack(push, 1)

    // The device information that DEZ_Login_V30 fills (80 bytes).
    typedef struct
    {
        char serialNumber[DEZ_SERIALNO_LEN]; // 0: not terminated when 48 characters long
        uint8_t alarmInCount;                // 48
        uint8_t alarmOutCount;               // 49
        uint8_t diskCount;                   // 50
        uint8_t talkChannelCount;            // 51
        uint8_t analogChannelCount;          // 52
        uint8_t firstChannelNo;              // 53
        uint8_t reserved1;                   // 54
        uint8_t ipChannelCount;              // 55
        uint8_t zeroChannelCount;            // 56
        uint8_t reserved2[2];                // 57
        uint8_t supportFlags;                // 59
        uint8_t reserved3[2];                // 60
        uint16_t deviceType;                 // 62
        uint8_t firstIpChannelNo;            // 64
        uint8_t reserved4[15];               // 65
    } DEZ_DEVICEINFO_V30;

    // A point in time in the device's local time (24 bytes).
    typedef struct
    {
        uint32_t year;  // e.g. 2024
        uint32_t month; // 1-12
        uint32_t day;
        uint32_t hour;
        uint32_t minute;
        uint32_t second;
    } DEZ_TIME;

    // Positions in the one-byte counts and types of the device parameters (devCounts).
#define DEZ_DEVCOUNT_ALARM_IN 0
#define DEZ_DEVCOUNT_ALARM_OUT 1
#define DEZ_DEVCOUNT_DISKS 6
#define DEZ_DEVCOUNT_TYPE 7   // a one-byte device type (byte 123 of the record)
#define DEZ_DEVCOUNT_ANALOG 8 // analog channels (byte 124)
#define DEZ_DEVCOUNT_FIRST_CHANNEL 9
#define DEZ_DEVCOUNT_IP 15

    // The fields of the device parameters (bytes 0-131), shared by DEZ_DEVICECFG and
    // DEZ_DEVICECFG_V40.  Texts are zero-padded and need not end in a zero.  Versions:
    // software major << 24 | minor << 16 | patch, then its build yy << 16 | mm << 8 | dd;
    // encoder major << 16 | minor, then its build yyyy << 16 | mm << 8 | dd.
#define DEZ_DEVICECFG_FIELDS                                                                                 \
    uint32_t devCfgSize;              /* 0: the record's size */                                             \
    char devName[DEZ_NAME_LEN];       /* 4 */                                                                \
    uint32_t devNumber;               /* 36: 1-255 */                                                        \
    uint32_t devOverwrite;            /* 40: overwrite when the disk is full, 0 or 1 */                      \
    char devSerial[DEZ_SERIALNO_LEN]; /* 44 */                                                               \
    uint32_t devSoftwareVersion[2];   /* 92: version, build date */                                          \
    uint32_t devDspVersion[2];        /* 100: version, build date */                                         \
    uint32_t devPanelVersion;         /* 108 */                                                              \
    uint32_t devHardwareVersion;      /* 112 */                                                              \
    uint8_t devCounts[16];            /* 116: by DEZ_DEVCOUNT_ position */

    // Device parameters (132 bytes), commands 100 / 101.
    typedef struct
    {
        DEZ_DEVICECFG_FIELDS
    } DEZ_DEVICECFG;

    // Picture parameters of one video channel (7752 bytes), commands 1002 / 1003.
    typedef struct
    {
        uint32_t size;                  // 0
        char channelName[DEZ_NAME_LEN]; // 4: GB2312, not terminated when 32 characters long
        uint8_t reserved1[68];          // 36
        uint32_t showName;              // 104
        uint16_t namePositionX;         // 108
        uint16_t namePositionY;         // 110
        uint8_t videoLoss[328];         // 112
        uint8_t reserved2[328];         // 440
        uint8_t motion[6536];           // 768
        uint8_t tampering[336];         // 7304
        uint32_t privacyMaskEnabled;    // 7640
        uint16_t privacyMasks[16];      // 7644: four areas of x, y, width, height
        uint32_t showTime;              // 7676
        uint16_t timePositionX;         // 7680
        uint16_t timePositionY;         // 7682
        uint8_t dateFormat;             // 7684
        uint8_t showWeekDay;            // 7685
        uint8_t osdAttribute;           // 7686
        uint8_t timeFormat;             // 7687
        uint8_t osdFontSize;            // 7688
        uint8_t reserved3[63];          // 7689
    } DEZ_PICCFG_V30;

    // One alarm input (1020 bytes), commands 1024 / 1025.
    typedef struct
    {
        uint32_t size;            // 0: 0 marks a record nobody filled
        char name[DEZ_NAME_LEN];  // 4: not terminated when 32 characters long
        uint8_t sensorType;       // 36: 0 normally open, 1 normally closed
        uint8_t armed;            // 37
        uint8_t reserved1[2];     // 38
        uint32_t handlingMethods; // 40: 0x1 monitor, 0x2 audio, 0x4 centre, 0x8 output, 0x10 e-mail, 0x200
                                  // FTP picture
        uint8_t alarmOutputLinks[96];                 // 44: own outputs 0-31, IP 32-95
        uint8_t schedule[7][8][4];                    // 140: DEZ_SCHEDTIME per day and segment
        uint8_t recordChannelLinks[DEZ_MAX_CHANNELS]; // 364: 1 = triggers recording of channel index f
        uint8_t presetEnabled[64];                    // 428
        uint8_t presetNumber[64];                     // 492
        uint8_t reserved2[192];                       // 556
        uint8_t patrolEnabled[64];                    // 748
        uint8_t patrolNumber[64];                     // 812
        uint8_t patternEnabled[64];                   // 876
        uint8_t patternNumber[64];                    // 940
        uint8_t reserved[16];                         // 1004
    } DEZ_ALARMINCFG_V30;

    // Where an IP alarm input or output lives (20 bytes).
    typedef struct
    {
        uint8_t ipDeviceId; // 0: 1-based IP device number, 0 = entry not in use
        uint8_t number;     // 1: input or output number on that IP device (1-based)
        uint8_t reserved[18];
    } DEZ_IPALARMININFO;
    typedef DEZ_IPALARMININFO DEZ_IPALARMOUTINFO;

    // The IP alarm inputs of a device (2564 bytes), commands 1050 / 1051.
    typedef struct
    {
        uint32_t size;                                // 0
        DEZ_IPALARMININFO inputs[DEZ_MAX_IP_ALARMIN]; // 4 + 20 j
    } DEZ_IPALARMINCFG;

    // One network disk (344 bytes).
    typedef struct
    {
        uint8_t netDiskType;     // 0: 0 NAS, 1 IP SAN
        uint8_t reserved1[3];    // 1
        char serverAddress[16];  // 4: dotted IPv4
        uint8_t reserved2[128];  // 20
        char directoryPath[128]; // 148: device codec
        uint8_t reserved[68];    // 276
    } tagDEZ_SINGLE_NET_DISK_INFO;

    // The network disks of a device (5508 bytes), commands 1038 / 1039.
    typedef struct
    {
        uint32_t size;                                        // 0
        tagDEZ_SINGLE_NET_DISK_INFO disks[DEZ_MAX_NET_DISKS]; // 4 + 344 i
    } tagDEZ_NET_DISKCFG;

    // Compression parameters of one stream (28 bytes).
#define DEZ_EVENT_PARAMS_ENABLED 0x80  // streamType of the event block: its parameters are in force
#define DEZ_BITRATE_CUSTOM 0x80000000u // videoBitrate: kbit/s in bits 10-30, else a bitrate code
#define DEZ_NO_ENCODING 0xFF           // videoEncType not offered, audioEncType no audio
    typedef struct
    {
        uint8_t streamType;      // 0: 0 video, 1 video and audio
        uint8_t resolution;      // 1: resolution code
        uint8_t bitrateType;     // 2: 0 variable, 1 constant
        uint8_t picQuality;      // 3: 0 (best) to 5
        uint32_t videoBitrate;   // 4: a bitrate code, or DEZ_BITRATE_CUSTOM | kbit/s << 10
        uint32_t frameRate;      // 8: frame-rate code
        uint16_t iFrameInterval; // 12
        uint8_t frameType;       // 14
        uint8_t reserved1;       // 15
        uint8_t videoEncType;    // 16
        uint8_t audioEncType;    // 17
        uint8_t encComplexity;   // 18
        uint8_t reserved2[9];    // 19
    } CompressionStreamBlock;

    // Compression parameters of one video channel (116 bytes), commands 1040 / 1041.
    typedef struct
    {
        uint32_t size;                   // 0
        CompressionStreamBlock main;     // 4: normal recording (its resolution is byte 5)
        CompressionStreamBlock reserved; // 32: left as the device gives it
        CompressionStreamBlock event;    // 60: event recording
        CompressionStreamBlock sub;      // 88: the network sub-stream
    } DEZ_COMPRESSIONCFG_V30;

    // One zero channel (48 bytes), commands 1102 / 1103.
    typedef struct
    {
        uint32_t size;         // 0
        uint8_t enabled;       // 4: 1 when the zero channel is in use
        uint8_t reserved1[3];  // 5
        uint32_t videoBitrate; // 8
        uint32_t frameRate;    // 12
        uint8_t reserved2[32]; // 16
    } tagDEZ_ZEROCHANCFG;

    // Zoom of a zero channel (76 bytes), commands 1106 (set) / 1107 (get).
    typedef struct
    {
        uint32_t size;      // 0
        float x;            // 4
        float y;            // 8
        uint8_t fullScreen; // 12: 1 = full screen
        uint8_t zoomed;     // 13: 0 = not zoomed into a part
        uint8_t reserved[62];
    } DEZ_ZERO_ZOOMCFG;

    // State of one disk in the work state (12 bytes).
    typedef struct
    {
        uint32_t capacityMB;
        uint32_t freeMB;
        uint32_t status; // 0 normal, 1 unformatted, 2 error
    } DEZ_DISKSTATE;

    // State of one channel in the work state (892 bytes).
    typedef struct
    {
        uint8_t recording;      // 0
        uint8_t signalLost;     // 1
        uint8_t hardwareError;  // 2
        uint8_t reserved1;      // 3
        uint32_t bitRate;       // 4: bit/s
        uint32_t linkCount;     // 8: clients taking the channel's stream
        char clientIP[6][24];   // 12: addresses of the first six of them (text)
        uint32_t ipLinkCount;   // 156: IP cameras connected to the channel
        uint8_t reserved2[732]; // 160
    } DEZ_CHANNELSTATE_V30;

    // Work state of a device (57760 bytes), DEZ_GetDVRWorkState_V30.
    typedef struct
    {
        uint32_t deviceStatus;                           // 0: 0 normal
        DEZ_DISKSTATE disks[DEZ_MAX_DISKS];              // 4
        DEZ_CHANNELSTATE_V30 channels[DEZ_MAX_CHANNELS]; // 400 + 892 i, by channel number - first channel
        uint8_t alarmInStatus[160];                      // 57488
        uint8_t alarmOutStatus[96];                      // 57648
        uint32_t localDisplay;                           // 57744
        uint8_t reserved[12];                            // 57748
    } DEZ_WORKSTATE_V30;

    // JPEG capture parameters (4 bytes).
    typedef struct
    {
        uint16_t sizeCode; // picture size code (0 352x288, 2 720x576, 9 1920x1080, ...)
        uint16_t quality;  // 0 best, 1 better, 2 normal
    } DEZ_JPEGPARA;

    // One item of an ability list (52 bytes).
    typedef struct
    {
        int32_t value;        // 0: a JPEG size code for lists of type DEZ_ABILITY_JPEG_SIZES
        char description[32]; // 4: terminated text, e.g. "1920*1080"
        uint32_t pixels;      // 36
        uint8_t reserved[12];
    } DEZ_ABILITY_ITEM;

    // One ability list (13352 bytes).
    typedef struct
    {
        uint32_t type;                                 // 0
        uint8_t reserved[32];                          // 4
        uint32_t itemCount;                            // 36
        DEZ_ABILITY_ITEM items[DEZ_MAX_ABILITY_ITEMS]; // 40
    } DEZ_ABILITY_LIST;

    // Answer of ability DEZ_PIC_CAPTURE_ABILITY (160232 bytes).
    typedef struct
    {
        uint32_t size;                                 // 0
        uint32_t listCount;                            // 4
        DEZ_ABILITY_LIST lists[DEZ_MAX_ABILITY_LISTS]; // 8 + 13352 i
    } tagDEZ_COMPRESSIONCFG_ABILITY;

#pragma pack(pop)

    // ---- callbacks ---------------------------------------------------------------------------------
    // Links are watched by the SDK's link monitor: a link the device closes is noticed
    // within about 50 ms; a link silent for 2 s gets a keep-alive.  A keep-alive left
    // unanswered for the connect time-out makes the device "not answering" (reported
    // once, the log-in kept), and one answered in time again "answering again"; the link
    // counts as dropped only when it is gone: closed or reset by the device, or data the
    // device's machine no longer acknowledges for 15 s (unreachable).  Each dropped link
    // is reported once, and never after the caller closed it (log-out, stop of a talk).
    //
    // Exception callback.  type is EXCEPTION_EXCHANGE, EXCEPTION_VOICE_EXCHANGE,
    // EXCEPTION_NOT_ANSWERING or EXCEPTION_ANSWERING_AGAIN, userID the log-in id
    // concerned, handle the talk handle (-1 for the others).
    // Runs on the SDK's link-monitor thread with no SDK lock held: it may call any SDK
    // function (DEZ_StopVoiceCom, DEZ_Logout_V30, ...).  It should return within a few
    // milliseconds: while it runs no other link failure is reported.
    typedef void (*DEZ_EXCEPTION_CALLBACK)(unsigned int type, int userID, int handle, void* user);

    // ---- start-up and settings -------------------------------------------------------------------------
    // Starts the SDK (its link monitor).  Calling it again while started succeeds.
    DEZ_BOOL DEZ_Init(void);
    // Logs every device out (without callbacks), stops the monitor and closes the log.
    DEZ_BOOL DEZ_Cleanup(void);
    // level 0 no log, 1 errors, 2 and debug lines, 3 and information; the files go into
    // directory (created when missing); with autoDelete only the newest ten SDK log files stay.
    DEZ_BOOL DEZ_SetLogToFile(int level, const char* directory, DEZ_BOOL autoDelete);
    // Names a library the SDK may load for a service: type 0 the player, 2 stream-format
    // conversion, 3 the stream-transfer client.  This SDK does everything itself: the call is
    // noted in its log and succeeds, whether or not the file exists; a null path is refused.
    DEZ_BOOL DEZ_LoadAdditionalLib(int type, const char* path);
    // Time-out of every blocking call, in milliseconds (default 5000).  tryTimes is
    // accepted for the call's shape; one attempt is made.
    DEZ_BOOL DEZ_SetConnectTime(unsigned int milliseconds, unsigned int tryTimes);
    // Registers the exception callback (message and window are not used: pass 0).  A null
    // callback unregisters; that call waits for a callback already running, unless it is
    // made from inside the callback.
    DEZ_BOOL DEZ_SetExceptionCallBack_V30(unsigned int message, void* window, DEZ_EXCEPTION_CALLBACK callback,
                                          void* user);
    unsigned int DEZ_GetLastError(void);
    // Text of the calling thread's last error; the number too when errorNumber is not null.
    // The text is static: it stays valid for the process's life.
    const char* DEZ_GetErrorMsg(unsigned int* errorNumber);
    // Text of any error number (static, never null).
    const char* DEZ_GetErrorText(unsigned int errorNumber);

    // ---- log-in ------------------------------------------------------------------------------------------
    // Logs in at address:port (dotted IPv4).  Fills deviceInfo (may be null) and returns
    // the log-in id (0 or more), or -1.
    int DEZ_Login_V30(const char* address, uint16_t port, const char* userName, const char* password,
                      DEZ_DEVICEINFO_V30* deviceInfo);
    // The same against a pinned certificate.  Every link runs inside TLS; the password goes only to
    // a device whose certificate's fingerprint (DEZ_FINGERPRINT_BUFFER text, "AB:CD:...") is
    // pinnedFingerprint: another is refused with DEZ_ERR_CERTIFICATE_CHANGED before anything is
    // sent.  Null or empty: any certificate is taken (the first log-in of a device).  fingerprint
    // (may be null, DEZ_FINGERPRINT_BUFFER bytes) gets the one the device showed, also when refused.
    int DEZ_Login_Pinned(const char* address, uint16_t port, const char* userName, const char* password,
                         const char* pinnedFingerprint, char* fingerprint, DEZ_DEVICEINFO_V30* deviceInfo);
    // Closes the log-in and every talk opened on it.  No exception callback follows.
    DEZ_BOOL DEZ_Logout_V30(int userID);

    // ---- IP server
    // ----------------------------------------------------------------------------------------- Asks the IP
    // server at serverAddress:serverPort for a device by name or by serial (the one of non-zero length; name
    // is tried first when both are given).  address receives the device's dotted address (needs
    // DEZ_ADDRESS_BUFFER bytes), port its port.
    DEZ_BOOL DEZ_GetDVRIPByResolveSvr_EX(const char* serverAddress, uint16_t serverPort, const char* name,
                                         uint16_t nameLength, const char* serial, uint16_t serialLength,
                                         char* address, unsigned int* port);
    // The same without the port.
    DEZ_BOOL DEZ_GetDVRIPByResolveSvr(const char* serverAddress, uint16_t serverPort, const char* name,
                                      uint16_t nameLength, const char* serial, uint16_t serialLength,
                                      char* address);

    // ---- configuration ----------------------------------------------------------------------------------
    // Reads the record of a get command for a channel into buffer.  A buffer smaller than
    // the record fails with DEZ_ERR_BUFFER_TOO_SMALL; bytesReturned (may be null) gets the
    // record's size.
    DEZ_BOOL DEZ_GetDVRConfig(int userID, unsigned int command, int channel, void* buffer,
                              unsigned int bufferSize, unsigned int* bytesReturned);
    // Writes the record of a set command; bufferSize must be the record's size exactly
    // (else DEZ_ERR_PARAMETER).
    DEZ_BOOL DEZ_SetDVRConfig(int userID, unsigned int command, int channel, const void* buffer,
                              unsigned int bufferSize);
    DEZ_BOOL DEZ_GetDVRWorkState_V30(int userID, DEZ_WORKSTATE_V30* workState);
    // Asks an ability; the answer must fit outputSize (else DEZ_ERR_BUFFER_TOO_SMALL).
    DEZ_BOOL DEZ_GetDeviceAbility(int userID, unsigned int ability, const char* input, unsigned int inputSize,
                                  char* output, unsigned int outputSize);

    // ---- pictures
    // ------------------------------------------------------------------------------------------ Takes a JPEG
    // picture of a channel and writes it to fileName (replaced when it exists).  A size the device does not
    // offer fails with DEZ_ERR_UNSUPPORTED.
    DEZ_BOOL DEZ_CaptureJPEGPicture(int userID, int channel, const DEZ_JPEGPARA* para, const char* fileName);

    // ==== live view (RealPlay*.cpp) =============================================================
    // A live stream travels on a link of its own (not the log-in's).  Its data come
    // to the real-data callback on a thread the SDK keeps for that stream, one call
    // at a time: first the 40-byte stream header (DEZ_SYSHEAD_DATA; the layout is
    // platform/StreamFormat/StreamHeader.h), then stream data (DEZ_STREAM_DATA:
    // MPEG-TS, each call one frame with its audio).  A key frame carries the device's
    // wall-clock time.  The buffer is valid only during the call.
    //
    // Stopping: once DEZ_StopRealPlay / DEZ_ZeroStopPlay has returned, no callback of
    // that handle runs or will run, so the caller may free what the callback uses.
    // The stop waits for a callback that is running; the callback may itself stop
    // its own handle (that call is then its last).  The callback may call any other
    // SDK function but must not stop a handle whose callback may be waiting on it.
    // A stream whose device closes its link delivers nothing more; its handle stays
    // valid until stopped.  Streams outlive a log-out of their log-in; DEZ_Cleanup
    // stops every stream.

#define DEZ_SYSHEAD_DATA 1              // the 40-byte stream header
#define DEZ_STREAM_DATA 2               // stream data
#define DEZ_SUB_STREAM_FLAG 0x80000000u // in DEZ_CLIENTINFO.linkMode: the sub stream

#pragma pack(push, 1)

    // What to play (DEZ_RealPlay_V30, DEZ_ZeroStartPlay).  An in-process record: it
    // holds pointers, so its size follows the platform.
    typedef struct
    {
        int32_t channel;              // 0: channel number (DEZ_ZeroStartPlay: zero-channel number, 1..)
        uint32_t linkMode;            // 4: DEZ_SUB_STREAM_FLAG for the sub stream, plus the transport
                                      //    in the low bits (any value; streams always travel over TCP here)
        void* playWindow;             // not used: this SDK shows nothing, data go to the callback
        const char* multicastAddress; // not used (null or empty)
    } DEZ_CLIENTINFO;

    // A request that the device push a stream (160 bytes), DEZ_PreviewRequest.
    typedef struct
    {
        uint8_t streamType;       // 0: 0 main stream, any other value the sub stream
        uint8_t protocol;         // 1: transport, passed to the device as given
        uint8_t reserved1[144];   // 2
        uint16_t pushDataPort;    // 146: 146-151 say where and how a device on a wide network pushes;
        uint16_t pushControlPort; // 148:   here the pushed stream comes over a link the SDK opens, so
        uint8_t pushMode;         // 150:   they are not used
        uint8_t pushFlags;        // 151
        uint8_t reserved2[8];     // 152
    } DEZ_PUSH_REQUEST;

    // What a pushed stream is (32 bytes), given to the preview-response callback.
    typedef struct
    {
        int32_t channel;    // 0
        uint8_t streamType; // 4: as requested
        uint8_t reserved[27];
    } tagDEZ_PREVIEWCALLBACKPARAM;

#pragma pack(pop)

    // Stream data (see above).  dataType is DEZ_SYSHEAD_DATA or DEZ_STREAM_DATA.
    typedef void (*DEZ_REALDATA_CALLBACK)(int realHandle, unsigned int dataType, unsigned char* buffer,
                                          unsigned int size, void* user);
    // A pushed stream has started: realHandle is its new handle (no data callback yet:
    // set one with DEZ_SetRealDataCallBack; the header then comes first).  Return 0
    // to keep the stream; any other value stops it.  Runs on an SDK thread.
    typedef int (*DEZ_PREVIEW_RESPONSE_CALLBACK)(int userID, int realHandle,
                                                 tagDEZ_PREVIEWCALLBACKPARAM* param, void* user);

    // Opens the main or sub stream of a channel of the logged-in device.  callback
    // may be null (data are dropped until DEZ_SetRealDataCallBack).  The call always
    // waits for the device's answer (blocked is accepted for the call's shape).
    // Returns the real-play handle, or -1: DEZ_ERR_USER_ID (no such log-in),
    // DEZ_ERR_CHANNEL, DEZ_ERR_CONNECT, DEZ_ERR_TIMEOUT, or the error the device
    // refuses the stream with.
    int DEZ_RealPlay_V30(int userID, const DEZ_CLIENTINFO* clientInfo, DEZ_REALDATA_CALLBACK callback,
                         void* user, DEZ_BOOL blocked);
    // The same for a zero channel (clientInfo->channel is the zero-channel number).
    int DEZ_ZeroStartPlay(int userID, const DEZ_CLIENTINFO* clientInfo, DEZ_REALDATA_CALLBACK callback,
                          void* user, DEZ_BOOL blocked);
    // Stops a stream of DEZ_RealPlay_V30 or a pushed stream (DEZ_ERR_USER_ID for an
    // unknown handle, DEZ_ERR_PARAMETER for a zero-channel handle).
    DEZ_BOOL DEZ_StopRealPlay(int realHandle);
    // Stops a stream of DEZ_ZeroStartPlay (DEZ_ERR_PARAMETER for any other handle).
    DEZ_BOOL DEZ_ZeroStopPlay(int realHandle);
    // Replaces the data callback of any stream; null drops the data.  A callback set
    // after the header came gets the header first.
    DEZ_BOOL DEZ_SetRealDataCallBack(int realHandle, DEZ_REALDATA_CALLBACK callback, void* user);
    // Asks the device for a key frame now on every open main stream of the channel
    // (MakeKeyFrameSub: sub streams; ZeroMakeKeyFrame: the zero channel's stream).
    // Succeeds with no stream open; DEZ_ERR_CHANNEL for a channel the device lacks.
    DEZ_BOOL DEZ_MakeKeyFrame(int userID, int channel);
    DEZ_BOOL DEZ_MakeKeyFrameSub(int userID, int channel);
    DEZ_BOOL DEZ_ZeroMakeKeyFrame(int userID, int zeroChannel);
    // The client-side picture values of a live view: DEZ_ClientGetVideoEffect and
    // DEZ_ClientSetVideoEffect (DudizavuConfig.h); a stream's values go when it stops.
    // The callback for pushed streams (null: none; a pushed stream then stops).
    DEZ_BOOL DEZ_SetPreviewResponseCallBack(DEZ_PREVIEW_RESPONSE_CALLBACK callback, void* user);
    // Asks the device to push a channel's stream.  Returns once the device agreed
    // (DEZ_ERR_CHANNEL, a refusal, ... otherwise); the stream then starts on an SDK
    // thread and is announced through the preview-response callback.  reserved: 0.
    DEZ_BOOL DEZ_PreviewRequest(int userID, int channel, const DEZ_PUSH_REQUEST* request,
                                unsigned int reserved);

#ifdef __cplusplus
} // extern "C"

#define DEZ_CHECK_RECORD(type, bytes)                                                                        \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")
DEZ_CHECK_RECORD(DEZ_DEVICEINFO_V30, 80);
DEZ_CHECK_RECORD(DEZ_TIME, 24);
DEZ_CHECK_RECORD(DEZ_DEVICECFG, 132);
DEZ_CHECK_RECORD(DEZ_PICCFG_V30, 7752);
DEZ_CHECK_RECORD(DEZ_ALARMINCFG_V30, 1020);
DEZ_CHECK_RECORD(DEZ_IPALARMININFO, 20);
DEZ_CHECK_RECORD(DEZ_IPALARMINCFG, 2564);
DEZ_CHECK_RECORD(tagDEZ_SINGLE_NET_DISK_INFO, 344);
DEZ_CHECK_RECORD(tagDEZ_NET_DISKCFG, 5508);
DEZ_CHECK_RECORD(CompressionStreamBlock, 28);
DEZ_CHECK_RECORD(DEZ_COMPRESSIONCFG_V30, 116);
DEZ_CHECK_RECORD(tagDEZ_ZEROCHANCFG, 48);
DEZ_CHECK_RECORD(DEZ_ZERO_ZOOMCFG, 76);
DEZ_CHECK_RECORD(DEZ_DISKSTATE, 12);
DEZ_CHECK_RECORD(DEZ_CHANNELSTATE_V30, 892);
DEZ_CHECK_RECORD(DEZ_WORKSTATE_V30, 57760);
DEZ_CHECK_RECORD(DEZ_JPEGPARA, 4);
DEZ_CHECK_RECORD(DEZ_ABILITY_ITEM, 52);
DEZ_CHECK_RECORD(DEZ_ABILITY_LIST, 13352);
DEZ_CHECK_RECORD(tagDEZ_COMPRESSIONCFG_ABILITY, 160232);
DEZ_CHECK_RECORD(DEZ_PUSH_REQUEST, 160);
DEZ_CHECK_RECORD(tagDEZ_PREVIEWCALLBACKPARAM, 32);
#undef DEZ_CHECK_RECORD

// The offsets callers read directly.
static_assert(offsetof(DEZ_DEVICEINFO_V30, analogChannelCount) == 52, "");
static_assert(offsetof(DEZ_DEVICEINFO_V30, firstChannelNo) == 53, "");
static_assert(offsetof(DEZ_DEVICEINFO_V30, ipChannelCount) == 55, "");
static_assert(offsetof(DEZ_DEVICEINFO_V30, zeroChannelCount) == 56, "");
static_assert(offsetof(DEZ_DEVICEINFO_V30, supportFlags) == 59, "");
static_assert(offsetof(DEZ_DEVICEINFO_V30, deviceType) == 62, "");
static_assert(offsetof(DEZ_DEVICECFG, devSoftwareVersion) == 92, "");
static_assert(offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_ALARM_IN == 116, "");
static_assert(offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_ALARM_OUT == 117, "");
static_assert(offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_TYPE == 123, "");
static_assert(offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_ANALOG == 124, "");
static_assert(offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_IP == 131, "");
static_assert(offsetof(DEZ_PICCFG_V30, channelName) == 4, "");
static_assert(offsetof(DEZ_PICCFG_V30, showName) == 104, "");
static_assert(offsetof(DEZ_PICCFG_V30, videoLoss) == 112, "");
static_assert(offsetof(DEZ_PICCFG_V30, motion) == 768, "");
static_assert(offsetof(DEZ_PICCFG_V30, tampering) == 7304, "");
static_assert(offsetof(DEZ_PICCFG_V30, privacyMaskEnabled) == 7640, "");
static_assert(offsetof(DEZ_PICCFG_V30, showTime) == 7676, "");
static_assert(offsetof(DEZ_PICCFG_V30, osdFontSize) == 7688, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, name) == 4, "");
static_assert(offsetof(DEZ_ALARMINCFG_V30, recordChannelLinks) == 364, "");
static_assert(offsetof(tagDEZ_SINGLE_NET_DISK_INFO, directoryPath) == 148, "");
static_assert(offsetof(DEZ_COMPRESSIONCFG_V30, main) + offsetof(CompressionStreamBlock, resolution) == 5, "");
static_assert(offsetof(tagDEZ_ZEROCHANCFG, enabled) == 4, "");
static_assert(offsetof(DEZ_ZERO_ZOOMCFG, x) == 4, "");
static_assert(offsetof(DEZ_ZERO_ZOOMCFG, y) == 8, "");
static_assert(offsetof(DEZ_ZERO_ZOOMCFG, fullScreen) == 12, "");
static_assert(offsetof(DEZ_CHANNELSTATE_V30, ipLinkCount) == 156, "");
static_assert(offsetof(DEZ_WORKSTATE_V30, channels) == 400, "");
static_assert(offsetof(tagDEZ_COMPRESSIONCFG_ABILITY, listCount) == 4, "");
static_assert(offsetof(tagDEZ_COMPRESSIONCFG_ABILITY, lists) == 8, "");
static_assert(offsetof(DEZ_ABILITY_LIST, itemCount) == 36, "");
static_assert(offsetof(DEZ_ABILITY_LIST, items) == 40, "");
static_assert(offsetof(DEZ_CLIENTINFO, linkMode) == 4, "");
static_assert(offsetof(DEZ_PUSH_REQUEST, pushDataPort) == 146, "");
static_assert(offsetof(DEZ_PUSH_REQUEST, pushControlPort) == 148, "");
static_assert(offsetof(DEZ_PUSH_REQUEST, pushMode) == 150, "");
static_assert(offsetof(DEZ_PUSH_REQUEST, pushFlags) == 151, "");
#endif

// The configuration records, commands and calls of the configuration services.
#include "platform/Dudizavu/DudizavuConfig.h"
// The IP-channel records of the recorders.
#include "platform/Dudizavu/DudizavuIpChannels.h"
// The searches, labels, pictures and playback opening of the playback services.
#include "platform/Dudizavu/DudizavuSearch.h"
// The capability documents and the compression ability lists.
#include "platform/Dudizavu/DudizavuAbility.h"
// The alarm channels, the alarm messages and their records.
#include "platform/Dudizavu/DudizavuAlarm.h"
// Two-way talk and broadcast.
#include "platform/Dudizavu/DudizavuVoice.h"
// PTZ: moves, presets, patrols, patterns and the zoom to a box.
#include "platform/Dudizavu/DudizavuPtz.h"
// The network flow test.
#include "platform/Dudizavu/DudizavuFlow.h"
// Disk formatting with progress.
#include "platform/Dudizavu/DudizavuFormat.h"
// The requests of the RAID and backup operations.
#include "platform/Dudizavu/DudizavuStorage.h"
// The offsets the configuration pages read, checked.
#include "platform/Dudizavu/DudizavuLayout.h"
