// Dudizavu: the configuration records, commands and dedicated calls that the
// configuration services use.  Included by Dudizavu.h (include that one); the
// conventions there hold here too.
//
// Records
// - Fixed layout, packed, little-endian; sizes and the offsets callers rely on are
//   checked at the end.  Fields named reserved are carried through unchanged by the
//   device: a record read, changed in one field and written back keeps every other
//   byte.
// - A record that begins with `size` holds its size in bytes there.  The device
//   fills it on every read and does not look at it on a write (most callers never
//   set it, so it may well be 0).
// - Several records carry passwords, keys or SNMP communities (users, e-mail, FTP,
//   DDNS, Wi-Fi, SNMP, IP-camera passwords): the SDK never writes a record's
//   contents to its log, and neither may a caller.
// - A device that does not offer a record, call or action fails it with
//   DEZ_ERR_UNSUPPORTED (23).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

// ---- configuration commands (DEZ_GetDVRConfig / DEZ_SetDVRConfig), channel argument ----
// Per video channel:
#define DEZ_GET_RECORDCFG_V30 1004 // DEZ_RECORD_V30
#define DEZ_SET_RECORDCFG_V30 1005
#define DEZ_GET_SHOWSTRING_V30 1030 // DEZ_SHOWSTRING_V30
#define DEZ_SET_SHOWSTRING_V30 1031
#define DEZ_GET_DECODERCFG_V30 1042 // DEZ_DECODERCFG_V30
#define DEZ_SET_DECODERCFG_V30 1043
#define DEZ_GET_COMPRESSCFG_AUD 1058 // tagDEZ_COMPRESSION_AUDIO
#define DEZ_SET_COMPRESSCFG_AUD 1059
#define DEZ_GET_CCDPARAMCFG 1067 // tagDEZ_CAMERAPARAMCFG
#define DEZ_SET_CCDPARAMCFG 1068
#define DEZ_GET_MOTION_HOLIDAY_HANDLE 1242 // tagDEZ_HOLIDAY_HANDLE
#define DEZ_SET_MOTION_HOLIDAY_HANDLE 1243
#define DEZ_GET_VILOST_HOLIDAY_HANDLE 1244
#define DEZ_SET_VILOST_HOLIDAY_HANDLE 1245
#define DEZ_GET_HIDE_HOLIDAY_HANDLE 1246
#define DEZ_SET_HIDE_HOLIDAY_HANDLE 1247
#define DEZ_GET_HOLIDAY_RECORD 1252 // tagDEZ_HOLIDAY_RECORD
#define DEZ_SET_HOLIDAY_RECORD 1253
#define DEZ_GET_DISK_QUOTA_CFG 1278 // tagDEZ_DISK_QUOTA_CFG
#define DEZ_SET_DISK_QUOTA_CFG 1279
#define DEZ_GET_JPEG_CAPTURE_CFG 1280 // tagDEZ_JPEG_CAPTURE_CFG
#define DEZ_SET_JPEG_CAPTURE_CFG 1281
#define DEZ_GET_SCHED_CAPTURECFG 1282 // tagDEZ_SCHED_CAPTURECFG
#define DEZ_SET_SCHED_CAPTURECFG 1283
#define DEZ_GET_VIDEO_INPUT_EFFECT 1286 // tagDEZ_VIDEO_INPUT_EFFECT
#define DEZ_SET_VIDEO_INPUT_EFFECT 1287
#define DEZ_GET_AUDIO_INPUT 3201 // tagDEZ_AUDIO_INPUT_PARAM
#define DEZ_SET_AUDIO_INPUT 3202
#define DEZ_GET_AUX_ALARMCFG 3209 // tagVLKIPC_AUX_ALARMCFG
#define DEZ_SET_AUX_ALARMCFG 3210
#define DEZ_SET_IPC_PASSWD 6008   // tagDEZ_IPC_PASSWD (write only)
#define DEZ_SET_IPC_NETCFG 6012   // tagDEZ_IPC_NETCFG (write only)
#define DEZ_GET_STREAM_CABAC 6118 // tagDEZ_STREAM_CABAC
#define DEZ_SET_STREAM_CABAC 6119
#define DEZ_GET_POE_CHANNEL_ADD_MODE 6124 // tagDEZ_POE_CHANNEL_ADD_MODE
#define DEZ_SET_POE_CHANNEL_ADD_MODE 6125
#define DEZ_GET_ACCESS_CAMERA_INFO 6201 // tagDEZ_ACCESS_CAMERA_INFO (read only)
// Per alarm input (0-31 local, 32+ IP) or output (0-31 local, 32+ IP):
#define DEZ_GET_ALARMOUTCFG_V30 1026 // DEZ_ALARMOUTCFG_V30, per alarm output
#define DEZ_SET_ALARMOUTCFG_V30 1027
#define DEZ_GET_ALARMIN_HOLIDAY 1248 // tagDEZ_HOLIDAY_HANDLE, per alarm input
#define DEZ_SET_ALARMIN_HOLIDAY 1249
#define DEZ_GET_ALARMOUT_HOLIDAY 1250 // tagDEZ_HOLIDAY_HANDLE, per alarm output
#define DEZ_SET_ALARMOUT_HOLIDAY 1251
// Per custom protocol (1-16):
#define DEZ_GET_CUSTOM_PRO_CFG 6116 // DEZ_CUSTOM_PROTOCAL
#define DEZ_SET_CUSTOM_PRO_CFG 6117
// The whole device (the channel argument is ignored; callers pass -1 or 0):
#define DEZ_GET_NTPCFG 224 // DEZ_NTPPARA
#define DEZ_SET_NTPCFG 225
#define DEZ_GET_ZONEANDDST 128 // DEZ_ZONEANDDST
#define DEZ_SET_ZONEANDDST 129
#define DEZ_GET_FTPCFG 134 // DEZ_FTPCFG
#define DEZ_SET_FTPCFG 135
#define DEZ_GET_NFSCFG 230 // DEZ_NFSCFG
#define DEZ_SET_NFSCFG 231
#define DEZ_GET_AP_INFO_LIST 305 // tagDEZ_AP_INFO_LIST (read only)
#define DEZ_SET_WIFI_CFG 306     // tagDEZ_WIFI_CFG (note: the read has the higher number)
#define DEZ_GET_WIFI_CFG 307
#define DEZ_SET_WIFI_WORKMODE 308 // tagDEZ_WIFI_WORKMODE
#define DEZ_GET_WIFI_WORKMODE 309
#define DEZ_GET_NETCFG_V30 1000 // DEZ_NETCFG_V30
#define DEZ_SET_NETCFG_V30 1001
#define DEZ_GET_USERCFG_V30 1006 // DEZ_USER_V30
#define DEZ_SET_USERCFG_V30 1007
#define DEZ_GET_DDNSCFG_V30 1010 // DEZ_DDNSPARA_V30
#define DEZ_SET_DDNSCFG_V30 1011
#define DEZ_GET_EMAILCFG_V30 1012 // DEZ_EMAILCFG_V30
#define DEZ_SET_EMAILCFG_V30 1013
#define DEZ_GET_VIDEOOUTCFG_V30 1028 // DEZ_VIDEOOUT_V30
#define DEZ_SET_VIDEOOUTCFG_V30 1029
#define DEZ_GET_EXCEPTIONCFG_V30 1034 // DEZ_EXCEPTION_V30
#define DEZ_SET_EXCEPTIONCFG_V30 1035
#define DEZ_GET_RS232CFG_V30 1036 // DEZ_RS232CFG_V30
#define DEZ_SET_RS232CFG_V30 1037
#define DEZ_GET_IPALARMOUTCFG 1052 // DEZ_IPALARMOUTCFG
#define DEZ_SET_IPALARMOUTCFG 1053
#define DEZ_GET_HDCFG 1054 // DEZ_HDCFG
#define DEZ_SET_HDCFG 1055
#define DEZ_GET_HDGROUP_CFG 1056 // DEZ_HDGROUP_CFG
#define DEZ_SET_HDGROUP_CFG 1057
#define DEZ_GET_IPPARACFG_V31 1060 // tagDEZ_IPPARACFG_V31
#define DEZ_SET_IPPARACFG_V31 1061
#define DEZ_GET_DEVICECFG_V40 1100 // DEZ_DEVICECFG_V40
#define DEZ_SET_DEVICECFG_V40 1101
#define DEZ_GET_ZERO_PREVIEWCFG 1104 // DEZ_PREVIEWCFG_V30
#define DEZ_SET_ZERO_PREVIEWCFG 1105
#define DEZ_GET_SNMPCFG_V30 1114 // tagDEZ_SNMPCFG_V30
#define DEZ_SET_SNMPCFG_V30 1115
#define DEZ_GET_RAID_ADAPTER_INFO 1134 // tagDEZ_RAID_ADAPTER_INFO
#define DEZ_SET_RAID_ADAPTER_INFO 1135
#define DEZ_GET_NETCFG_MULTI 1161 // DEZ_NETCFG_MULTI
#define DEZ_SET_NETCFG_MULTI 1162
#define DEZ_GET_HOLIDAY_PARAM_CFG 1240 // tagDEZ_HOLIDAY_PARAM_CFG
#define DEZ_SET_HOLIDAY_PARAM_CFG 1241
#define DEZ_GET_NETWORK_BONDING 1254 // tagDEZ_NETWORK_BONDING
#define DEZ_SET_NETWORK_BONDING 1255
#define DEZ_GET_WPS_CFG 3218 // tagDEZ_WPS_PARAM
#define DEZ_SET_WPS_CFG 3219
#define DEZ_GET_DEVICE_PIN 3221     // tagDEZ_PIN_PARAM (read only)
#define DEZ_GET_DISK_RAID_INFO 6001 // tagDEZ_DISK_RAID_INFO
#define DEZ_SET_DISK_RAID_INFO 6002
#define DEZ_GET_SYNCHRONOUS_IPC 6005 // tagDEZ_SYNCHRONOUS_IPC
#define DEZ_SET_SYNCHRONOUS_IPC 6006
#define DEZ_GET_NET_USING_INFO 6009 // tagVLKDEVICE_NET_USING_INFO (read only)
#define DEZ_GET_FTPCFG_SECOND 6103  // DEZ_FTPCFG, the second FTP server
#define DEZ_SET_FTPCFG_SECOND 6104
#define DEZ_GET_DRAWFRAME_DISK_QUOTA 6109 // tagDEZ_DRAWFRAME_DISK_QUOTA_CFG
#define DEZ_SET_DRAWFRAME_DISK_QUOTA 6110
#define DEZ_GET_NATCFG 6111 // tagDEZ_NAT_CFG (UPnP port mapping settings)
#define DEZ_SET_NATCFG 6112
#define DEZ_GET_POE_CFG 6114 // DEZ_POE_CFG
#define DEZ_SET_POE_CFG 6115
#define DEZ_GET_ESATA_MINISAS_USAGE 6120 // tagDEZ_ESATA_MINISAS_USAGE
#define DEZ_SET_ESATA_MINISAS_USAGE 6121
#define DEZ_GET_MENU_OUTPUT_MODE 155649 // tagDEZ_MENU_OUTPUT_MODE
#define DEZ_SET_MENU_OUTPUT_MODE 155650

// ---- DEZ_GetDeviceConfig commands --------------------------------------------------------
#define DEZ_GET_DEFAULT_VIDEO_EFFECT 6105 // tagDEZ_DEFAULT_VIDEO_COND -> tagDEZ_VIDEO_EFFECT

// ---- DEZ_RemoteControl actions (input record) -----------------------------------------------
#define DEZ_REMOTECONTROL_ALARM 3205     // tagDEZ_REMOTECONTROL_ALARM_PARAM: arm
#define DEZ_REMOTECONTROL_DISALARM 3206  // tagDEZ_REMOTECONTROL_ALARM_PARAM: disarm
#define DEZ_REMOTECONTROL_STUDY 3207     // tagDEZ_REMOTECONTROL_STUDY_PARAM
#define DEZ_WIRELESS_ALARM_STUDY 3208    // tagDEZ_WIRELESS_ALARM_STUDY_PARAM
#define DEZ_WPS_CONNECT 3220             // tagDEZ_WPS_CONNECT_PARAM_
#define DEZ_UPDATE_PIN 3223              // no input: the device makes a new WPS PIN
#define DEZ_SET_SINGLE_VIDEO_EFFECT 6106 // tagDEZ_VIDEOPARA_V40
#define DEZ_DEL_INVALID_DISK 6107        // tagDEZ_INVALID_DISK_PARAM

// ---- abilities ---------------------------------------------------------------------------------
#define DEZ_COMPRESSIONCFG_ABILITY 1024 // input: channel (4 bytes); answer tagDEZ_COMPRESSIONCFG_ABILITY

// ---- sizes --------------------------------------------------------------------------------------
#define DEZ_MAX_HOLIDAYS 32
#define DEZ_MAX_USERS 32
#define DEZ_MAX_IP_ALARMOUT 64
#define DEZ_MAX_CUSTOM_PROTOCOLS 16
#define DEZ_MAX_PTZ_PROTOCOLS 200
#define DEZ_MAX_ARRAYS 8
#define DEZ_MAX_NAT_STATES 12
#define DEZ_VIDEO_EFFECT_MAX 255 // brightness, contrast, saturation and hue run from 0 to this

#pragma pack(push, 1)

    // A time of day span (4 bytes).
    typedef struct
    {
        uint8_t startHour;
        uint8_t startMinute;
        uint8_t stopHour;
        uint8_t stopMinute;
    } DEZ_SCHEDTIME;

    // ---- channel records -------------------------------------------------------------------------

    // Camera (CCD) parameters (152 bytes), commands 1067 / 1068.
    typedef struct
    {
        uint32_t size;         // 0
        uint8_t dayNightMode;  // 4: 0 auto, 1 day, 2 night
        uint8_t wdrEnabled;    // 5
        uint8_t backlightMode; // 6
        uint8_t mirror;        // 7
        uint8_t reserved[144]; // 8
    } tagDEZ_CAMERAPARAMCFG;

    // One day of a recording schedule: record it whole (4 bytes).
    typedef struct
    {
        uint16_t allDay;    // 0: nonzero = the whole day
        uint8_t allDayType; // 2: span-type code of the whole day
        uint8_t reserved;   // 3
    } DEZ_RECORD_DAY;

    // One span of a schedule (8 bytes); a stop hour of 24 is the end of the day.
    typedef struct
    {
        uint8_t startHour;   // 0
        uint8_t startMinute; // 1
        uint8_t stopHour;    // 2
        uint8_t stopMinute;  // 3
        uint8_t segmentType; // 4: span-type code
        uint8_t reserved[3]; // 5
    } DEZ_RECORD_SEGMENT;

    // Recording schedule of a channel (508 bytes), commands 1004 / 1005; days 0-6 in the
    // schedule editor's order.
    typedef struct
    {
        uint32_t size;                     // 0
        uint32_t recordEnabled;            // 4
        DEZ_RECORD_DAY days[7];            // 8
        DEZ_RECORD_SEGMENT segments[7][8]; // 36
        uint32_t postRecordCode;           // 484: 0-6
        uint32_t preRecordCode;            // 488: 0-7
        uint32_t expiryDays;               // 492: 0-60
        uint8_t redundantRecord;           // 496
        uint8_t audioRecord;               // 497
        uint8_t reserved[10];              // 498
    } DEZ_RECORD_V30;

    // Holiday recording schedule (92 bytes), commands 1252 / 1253: the holiday row.
    typedef struct
    {
        uint32_t size;                  // 0
        DEZ_RECORD_DAY day;             // 4
        DEZ_RECORD_SEGMENT segments[8]; // 8
        uint8_t reserved[20];           // 72
    } tagDEZ_HOLIDAY_RECORD;

    // One day of the snapshot schedule (4 bytes).
    typedef struct
    {
        uint8_t allDay;      // 0
        uint8_t allDayType;  // 1
        uint8_t reserved[2]; // 2
    } DEZ_CAPTURE_DAY;

    // Snapshot schedule (596 bytes), commands 1282 / 1283.
    typedef struct
    {
        uint32_t size;                         // 0
        uint8_t captureEnabled;                // 4
        uint8_t reserved1[3];                  // 5
        DEZ_CAPTURE_DAY days[7];               // 8
        DEZ_RECORD_SEGMENT segments[7][8];     // 36
        DEZ_CAPTURE_DAY holidayDay;            // 484
        DEZ_RECORD_SEGMENT holidaySegments[8]; // 488
        uint8_t reserved2[44];                 // 552
    } tagDEZ_SCHED_CAPTURECFG;

    // Snapshot (JPEG capture) settings (1840 bytes), commands 1280 / 1281.
    typedef struct
    {
        uint32_t size;              // 0
        uint16_t timingPictureSize; // 4: picture-size code of continuous capture
        uint16_t timingQuality;     // 6: 0-2
        uint32_t timingInterval;    // 8: 0 = off
        uint8_t reserved1[12];      // 12
        uint16_t eventPictureSize;  // 24
        uint16_t eventQuality;      // 26
        uint32_t eventInterval;     // 28: 0 = off
        uint8_t reserved2[1728];    // 32
        uint8_t eventCaptureCount;  // 1760: pictures per event
        uint8_t reserved3[79];      // 1761
    } tagDEZ_JPEG_CAPTURE_CFG;

    // The start and end of a holiday, laid out by its mode (12 bytes).
    typedef union
    {
        struct
        {
            uint8_t startMonth; // 0: 1 January .. 12 December
            uint8_t startDay;   // 1: 1-31
            uint8_t endMonth;   // 2
            uint8_t endDay;     // 3
            uint8_t reserved[8];
        } byMonth; // holidayMode 0
        struct
        {
            uint8_t startMonth;       // 0
            uint8_t startWeekOfMonth; // 1: 1 first .. 4 fourth, 5 last
            uint8_t startWeekday;     // 2: 1 Monday .. 7 Sunday
            uint8_t endMonth;         // 3
            uint8_t endWeekOfMonth;   // 4
            uint8_t endWeekday;       // 5
            uint8_t reserved[6];
        } byWeek; // holidayMode 1
        struct
        {
            uint16_t startYear; // 0
            uint8_t startMonth; // 2
            uint8_t startDay;   // 3
            uint16_t endYear;   // 4
            uint8_t endMonth;   // 6
            uint8_t endDay;     // 7
            uint8_t reserved[4];
        } byDate; // holidayMode 2
    } DEZ_HOLIDAY_DATES;

    // One holiday of the holiday table (68 bytes).
    typedef struct
    {
        uint8_t holidayEnabled;         // 0: non-zero when the holiday is in use
        uint8_t holidayMode;            // 1: 0 by month, 1 by week, 2 by date
        uint8_t reserved1[2];           // 2
        DEZ_HOLIDAY_DATES holidayDates; // 4
        char holidayName[32];           // 16: device codec, may fill the field unterminated
        uint8_t reserved2[20];          // 48
    } tagDEZ_HOLIDAY_PARAM;

    // The device's holiday table (2340 bytes), commands 1240 / 1241.
    typedef struct
    {
        uint32_t holidayCfgHead;                               // 0
        tagDEZ_HOLIDAY_PARAM holidayEntries[DEZ_MAX_HOLIDAYS]; // 4 + 68 i
        uint8_t holidayCfgTail[160];                           // 2180
    } tagDEZ_HOLIDAY_PARAM_CFG;

    // Overlay text lines (420 bytes), commands 1030 / 1031.
    typedef struct
    {
        uint16_t show;   // 0: non-zero when the line is shown
        uint16_t length; // 2
        uint16_t x;      // 4
        uint16_t y;      // 6
        char text[44];   // 8
    } DEZ_SHOWSTRINGINFO;
    typedef struct
    {
        uint32_t size;               // 0
        DEZ_SHOWSTRINGINFO lines[8]; // 4 + 52 i
    } DEZ_SHOWSTRING_V30;

    // Actions of a detection (linkageFlags of the three detection blocks): bit 0 warning on
    // monitor, 1 audio warning, 2 upload to centre, 3 trigger alarm output, 4 e-mail,
    // 9 picture to FTP (motion only).
#define DEZ_LINK_MONITOR 0x01
#define DEZ_LINK_AUDIO 0x02
#define DEZ_LINK_CENTER 0x04
#define DEZ_LINK_ALARMOUT 0x08
#define DEZ_LINK_EMAIL 0x10
#define DEZ_LINK_PICTURE_FTP 0x200
#define DEZ_MOTION_ROWS 64
#define DEZ_MOTION_COLUMNS 96
#define DEZ_DETECTION_ALARMOUTS 96 // own outputs 0-31, IP outputs 32-95

    // Motion detection of a channel (6536 bytes), part of the picture parameters at 768.
    typedef struct
    {
        uint8_t cellFlags[DEZ_MOTION_ROWS * DEZ_MOTION_COLUMNS]; // 0: row r, column c at r * 96 + c; 1 active
        uint8_t sensitivity;                                     // 6144: 0-5, 255 off
        uint8_t enabled;                                         // 6145
        uint8_t reserved[2];                                     // 6146
        uint32_t linkageFlags;                                   // 6148: DEZ_LINK_ bits
        uint8_t alarmOutFlags[DEZ_DETECTION_ALARMOUTS];          // 6152
        DEZ_SCHEDTIME armSchedule[7][8];                         // 6248
        uint8_t recordChannelFlags[64];                          // 6472: index channel number - 1
    } DEZ_MOTION_V30;

    // Video-loss detection (328 bytes), part of the picture parameters at 112.
    typedef struct
    {
        uint8_t enabled;                                // 0
        uint8_t reserved[3];                            // 1
        uint32_t linkageFlags;                          // 4: DEZ_LINK_ bits 0-4
        uint8_t alarmOutFlags[DEZ_DETECTION_ALARMOUTS]; // 8
        DEZ_SCHEDTIME armSchedule[7][8];                // 104
    } DEZ_VILOST_V30;

    // Tampering (cover) detection (336 bytes), part of the picture parameters at 7304.  The
    // area is in device coordinates (704 wide, 576 or 480 high).
    typedef struct
    {
        uint32_t sensitivity;                           // 0: 0 off, 1-3 on
        uint16_t areaX;                                 // 4
        uint16_t areaY;                                 // 6
        uint16_t areaWidth;                             // 8
        uint16_t areaHeight;                            // 10
        uint32_t linkageFlags;                          // 12: DEZ_LINK_ bits 0-4
        uint8_t alarmOutFlags[DEZ_DETECTION_ALARMOUTS]; // 16
        DEZ_SCHEDTIME armSchedule[7][8];                // 112
    } DEZ_HIDEALARM_V30;

    // Holiday handling of one detection, alarm input or output (276 bytes).
    typedef struct
    {
        uint32_t size;                    // 0: 0 marks a record nobody filled
        DEZ_SCHEDTIME holidaySegments[8]; // 4
        uint32_t handleType;              // 36
        uint8_t reserved[236];            // 40
    } tagDEZ_HOLIDAY_HANDLE;

    // PTZ protocol list (4016 bytes), DEZ_GetPTZProtocol / DEZ_GetPTZProtocol_Ex.
    typedef struct
    {
        uint32_t type; // protocol number
        char name[16]; // terminated
    } DEZ_PTZ_PROTOCOL;
    typedef struct
    {
        uint32_t size;                                     // 0
        DEZ_PTZ_PROTOCOL protocols[DEZ_MAX_PTZ_PROTOCOLS]; // 4 + 20 i
        uint32_t count;                                    // 4004: valid entries
        uint8_t reserved[8];                               // 4008
    } DEZ_PTZCFG;

    // PTZ decoder parameters of a channel (784 bytes), commands 1042 / 1043.
    typedef struct
    {
        uint32_t size;           // 0
        uint32_t baudRate;       // 4
        uint8_t dataBits;        // 8
        uint8_t stopBits;        // 9
        uint8_t parity;          // 10
        uint8_t flowControl;     // 11
        uint16_t decoderType;    // 12: a DEZ_PTZ_PROTOCOL type
        uint16_t decoderAddress; // 14
        uint8_t reserved[768];   // 16
    } DEZ_DECODERCFG_V30;

    // Disk quota of a channel (160 bytes), commands 1278 / 1279.  Quotas in MB as two
    // 32-bit halves, the high half first.
    typedef struct
    {
        uint32_t size;            // 0
        uint8_t reserved1[8];     // 4
        uint32_t pictureQuota[2]; // 12: high, low
        uint8_t reserved2[40];    // 20
        uint32_t recordQuota[2];  // 60: high, low
        uint8_t reserved3[92];    // 68
    } tagDEZ_DISK_QUOTA_CFG;

    // Video input effect (248 bytes), commands 1286 / 1287.
#define DEZ_EFFECT_MODE_CUSTOM 255
    typedef struct
    {
        uint32_t size;           // 0
        uint16_t effectMode;     // 4: 0 standard, 1-3 modes, DEZ_EFFECT_MODE_CUSTOM
        uint8_t reserved1[146];  // 6
        uint32_t brightness;     // 152: 0-DEZ_VIDEO_EFFECT_MAX
        uint32_t contrast;       // 156
        uint32_t saturation;     // 160
        uint32_t hue;            // 164
        uint32_t sharpness;      // 168: within the capability's range
        uint32_t noiseReduction; // 172: within the capability's range
        uint8_t reserved2[72];   // 176
    } tagDEZ_VIDEO_INPUT_EFFECT;

    // Access-camera information (68 bytes), command 6201.
    typedef struct
    {
        uint32_t size;         // 0
        char cameraInfo[32];   // 4: device codec, may fill the field unterminated
        uint8_t interfaceType; // 36: 1 VGA, 2 HDMI, 3 YPbPr, 4 HD-SDI, 5 OPT
        uint8_t reserved[31];  // 37
    } tagDEZ_ACCESS_CAMERA_INFO;

    // Audio encoding of a channel (8 bytes), commands 1058 / 1059.
    typedef struct
    {
        uint8_t audioEncoding; // 0
        uint8_t reserved[7];
    } tagDEZ_COMPRESSION_AUDIO;

    // Audio input of a channel (8 bytes), commands 3201 / 3202.
    typedef struct
    {
        uint8_t inputType;   // 0: 0 microphone, 1 line in
        uint8_t volume;      // 1
        uint8_t noiseFilter; // 2
        uint8_t reserved[5];
    } tagDEZ_AUDIO_INPUT_PARAM;

    // CABAC setting (36 bytes), commands 6118 / 6119.
    typedef struct
    {
        uint32_t size;        // 0
        uint8_t cabacEnabled; // 4
        uint8_t reserved[31]; // 5
    } tagDEZ_STREAM_CABAC;

    // PoE channel adding mode (132 bytes), commands 6124 / 6125.
    typedef struct
    {
        uint32_t size; // 0
        uint8_t mode;  // 4: 0 plug and play, 1 manual
        uint8_t reserved[127];
    } tagDEZ_POE_CHANNEL_ADD_MODE;

    // Condition of a default-video-effect query (44 bytes), DEZ_GetDeviceConfig 6105.
    typedef struct
    {
        uint32_t size;        // 0: 44
        uint32_t channel;     // 4
        uint32_t effectMode;  // 8: the mode whose defaults are asked (as tagDEZ_VIDEO_INPUT_EFFECT)
        uint8_t reserved[32]; // 12
    } tagDEZ_DEFAULT_VIDEO_COND;

    // A default video effect (36 bytes, no size word), the answer of 6105.
    typedef struct
    {
        uint32_t brightness;     // 0: 0-DEZ_VIDEO_EFFECT_MAX
        uint32_t contrast;       // 4
        uint32_t saturation;     // 8
        uint32_t hue;            // 12
        uint32_t sharpness;      // 16
        uint32_t noiseReduction; // 20
        uint8_t reserved[12];    // 24
    } tagDEZ_VIDEO_EFFECT;

    // One video-effect value to apply (24 bytes), DEZ_RemoteControl 6106.
#define DEZ_EFFECT_SHARPNESS 4
#define DEZ_EFFECT_NOISE_REDUCTION 5
    typedef struct
    {
        uint32_t channel;     // 0
        uint32_t effect;      // 4: 0 brightness, 1 contrast, 2 saturation, 3 hue, DEZ_EFFECT_ 4 and 5
        uint32_t value;       // 8
        uint8_t reserved[12]; // 12
    } tagDEZ_VIDEOPARA_V40;

    // An address as the network records carry it (144 bytes): texts zero-padded.
    typedef struct
    {
        char ipv4[16];  // 0: dotted text
        char ipv6[128]; // 16: text; "::" or empty: none
    } DEZ_IP_PAIR;

    // ---- device records ------------------------------------------------------------------------

    // Device parameters, version 40 (180 bytes), commands 1100 / 1101: DEZ_DEVICECFG's
    // fields, then the 16-bit device type and its name.
    typedef struct
    {
        DEZ_DEVICECFG_FIELDS
        uint8_t reserved1[6];  // 132
        uint16_t devType;      // 138
        char devTypeName[24];  // 140
        uint8_t reserved2[16]; // 164
    } DEZ_DEVICECFG_V40;

    // One network card (68 bytes).
    typedef struct
    {
        char address[16];     // 0: dotted IPv4
        char mask[16];        // 16
        uint8_t mac[6];       // 32
        uint16_t mtu;         // 38
        uint8_t dhcp;         // 40
        uint8_t reserved[27]; // 41
    } DEZ_ETHERNET;

    // Network parameters (1956 bytes), commands 1000 / 1001.  Address texts are
    // zero-padded and need not end in a zero.  Holds a password.
    typedef struct
    {
        uint32_t size;             // 0
        DEZ_IP_PAIR netIpAddress;  // 4
        DEZ_IP_PAIR netMask;       // 148
        uint32_t netNicType;       // 292: 1-6, half/full duplex and speed
        uint16_t netPort;          // 296
        uint16_t netMtu;           // 298
        uint8_t netMac[6];         // 300
        uint8_t reserved2[594];    // 306
        DEZ_IP_PAIR netAlarmHost;  // 900
        uint8_t reserved3[4];      // 1044
        uint16_t netAlarmHostPort; // 1048
        uint8_t netDhcp;           // 1050: 1 on, 0 off, 0xFF not offered
        uint8_t reserved4;         // 1051
        DEZ_IP_PAIR netDns1;       // 1052
        DEZ_IP_PAIR netDns2;       // 1196
        uint8_t reserved5[66];     // 1340
        uint16_t netHttpPort;      // 1406
        DEZ_IP_PAIR netMulticast;  // 1408
        DEZ_IP_PAIR netGateway;    // 1552
        uint32_t netPppoeEnable;   // 1696
        char netPppoeUser[32];     // 1700
        char netPppoePassword[16]; // 1732: only on a write
        uint8_t reserved6[208];    // 1748
    } DEZ_NETCFG_V30;

    // RTSP settings (60 bytes), DEZ_GetRtspConfig / DEZ_SetRtspConfig.
    typedef struct
    {
        uint32_t size;        // 0
        uint16_t port;        // 4
        uint8_t reserved[54]; // 6
    } DEZ_RTSPCFG;

    // An address block (144 bytes): IPv4 text, then IPv6 text.
    typedef struct
    {
        char ipv4[16];  // 0
        char ipv6[128]; // 16
    } DEZ_ADDRESS_BLOCK;

    // PPPoE settings (196 bytes), inside the network records.  Holds a password.
    typedef struct
    {
        uint32_t pppoeEnabled;          // 0
        char pppoeUserName[32];         // 4: device codec
        char pppoePassword[16];         // 36: device codec
        DEZ_ADDRESS_BLOCK pppoeAddress; // 52: what the device obtained, read only
    } DEZ_PPPOECFG;

    // One bonding entry (476 bytes).
    typedef struct
    {
        uint8_t workMode;          // 0: 0 fault tolerant, 1 load balancing
        uint8_t dhcp;              // 1: 1 obtain the address automatically
        uint8_t mainCard;          // 2: 0 LAN1, 1 LAN2
        uint8_t takeWorkMode;      // 3: 1 when workMode is to be taken
        uint8_t reserved1[4];      // 4
        DEZ_ADDRESS_BLOCK address; // 8
        DEZ_ADDRESS_BLOCK mask;    // 152
        uint8_t reserved2[4];      // 296
        uint16_t port;             // 300
        uint16_t mtu;              // 302
        uint8_t mac[6];            // 304
        uint8_t reserved3[2];      // 310
        DEZ_ADDRESS_BLOCK gateway; // 312
        uint8_t reserved4[20];     // 456
    } DEZ_BONDING_ENTRY;

    // Network-card bonding (1000 bytes), commands 1254 / 1255.
    typedef struct
    {
        uint32_t size;          // 0
        uint8_t enabled;        // 4: 0 off, any other value bonded
        uint8_t flag;           // 5: a client writes 1
        uint8_t reserved1[2];   // 6
        DEZ_BONDING_ENTRY bond; // 8
        uint8_t reserved[516];  // 484
    } tagDEZ_NETWORK_BONDING;

    // One network card of the multi-card record (740 bytes).
    typedef struct
    {
        DEZ_ADDRESS_BLOCK address; // 0
        DEZ_ADDRESS_BLOCK mask;    // 144
        uint32_t cardType;         // 288: 1-6
        uint8_t reserved1[2];      // 292
        uint16_t mtu;              // 294
        uint8_t mac[6];            // 296
        uint8_t reserved2[2];      // 302
        uint8_t dhcp;              // 304: 1 obtain the address automatically
        uint8_t reserved3[3];      // 305
        DEZ_ADDRESS_BLOCK gateway; // 308
        DEZ_ADDRESS_BLOCK dns1;    // 452 (card 1's are the device's)
        DEZ_ADDRESS_BLOCK dns2;    // 596
    } DEZ_MULTI_CARD;

    // Several network cards (3848 bytes), commands 1161 / 1162.
    typedef struct
    {
        uint32_t size;               // 0
        uint8_t defaultRoute;        // 4: the default-route card, 0 LAN1, 1 LAN2
        uint8_t cardCount;           // 5: 1 one card, any other value two
        uint8_t reserved1[2];        // 6
        DEZ_MULTI_CARD cards[2];     // 8, 748
        uint8_t reserved2[1768];     // 1488
        DEZ_ADDRESS_BLOCK alarmHost; // 3256
        uint8_t reserved3[4];        // 3400
        uint16_t alarmHostPort;      // 3404
        uint8_t reserved4[66];       // 3406
        uint16_t devicePort;         // 3472
        uint16_t httpPort;           // 3474
        uint8_t reserved5[6];        // 3476
        DEZ_ADDRESS_BLOCK multicast; // 3482
        uint8_t reserved6[2];        // 3626
        DEZ_PPPOECFG pppoe;          // 3628
        uint8_t reserved[24];        // 3824
    } DEZ_NETCFG_MULTI;

    // The settings of one DDNS type (188 bytes).  Texts are zero-padded and need not
    // end in a zero.
    typedef struct
    {
        char ddnsUserName[32]; // 0
        char ddnsPassword[16]; // 32: only on a write
        char ddnsDomain[64];   // 48
        char ddnsServer[64];   // 112
        uint16_t ddnsPort;     // 176
        uint8_t reserved[10];  // 178
    } DEZ_DDNS_ENTRY;

    // DDNS (1900 bytes, no size word), commands 1010 / 1011: the settings of every type
    // side by side, so that switching the type loses none.
#define DEZ_DDNS_TYPES 5
    typedef struct
    {
        uint8_t ddnsEnable;                         // 0
        uint8_t ddnsType;                           // 1: 0-4
        uint8_t reserved1[2];                       // 2
        DEZ_DDNS_ENTRY ddnsEntries[DEZ_DDNS_TYPES]; // 4 + 188 t
        uint8_t reserved2[956];                     // 944
    } DEZ_DDNSPARA_V30;

    // NTP (80 bytes), commands 224 / 225.
    typedef struct
    {
        char server[64];          // 0
        uint16_t intervalMinutes; // 64
        uint8_t enabled;          // 66
        int8_t utcHours;          // 67
        int8_t utcMinutes;        // 68
        uint8_t reserved1;        // 69
        uint16_t port;            // 70
        uint8_t reserved[8];      // 72
    } DEZ_NTPPARA;

    // One e-mail party (80 bytes): display name and address, device codec.
    typedef struct
    {
        char partyName[32];    // 0
        char partyAddress[48]; // 32
    } DEZ_EMAIL_PARTY;

    // E-mail (564 bytes), commands 1012 / 1013.  Holds a password.
    typedef struct
    {
        uint32_t emailCfgSize;             // 0: 564 on every write
        char smtpUserName[32];             // 4
        char smtpPassword[32];             // 36
        DEZ_EMAIL_PARTY emailSender;       // 68
        char smtpServer[48];               // 148
        uint8_t reserved1[48];             // 196
        DEZ_EMAIL_PARTY emailReceivers[3]; // 244 + 80 i
        uint8_t emailAttachment;           // 484
        uint8_t smtpAuthentication;        // 485
        uint8_t sendInterval;              // 486: 0 = 2 s .. 3 = 5 s
        uint8_t smtpSsl;                   // 487
        uint16_t smtpPort;                 // 488
        uint8_t reserved[74];              // 490
    } DEZ_EMAILCFG_V30;

    // One FTP server (108 bytes), commands 134 / 135 and 6103 / 6104.  Holds a password.
    typedef struct
    {
        uint8_t reserved1[4];         // 0
        int32_t ftpEnabled;           // 4
        char ftpServerAddress[16];    // 8: dotted IPv4
        uint32_t ftpPort;             // 24
        char ftpUserName[32];         // 28: device codec
        char ftpPassword[16];         // 60
        int32_t ftpDirectoryLevel;    // 76: 0 root, 1 top, 2 top and sub
        uint16_t ftpTopDirectoryMode; // 80: 1 device name, 2 device number, 3 device address
        uint16_t ftpSubDirectoryMode; // 82: 1 channel name, 2 channel number
        uint8_t reserved[24];         // 84
    } DEZ_FTPCFG;

    // PoE (272 bytes), commands 6114 / 6115.
    typedef struct
    {
        uint32_t size;         // 0
        char address[16];      // 4: address of the PoE network
        char mask[16];         // 20
        uint8_t reserved[236]; // 36
    } DEZ_POE_CFG;

    // SNMP (320 bytes), commands 1114 / 1115.  Holds community names and v3 passwords.
    typedef struct
    {
        uint32_t size;           // 0
        uint8_t snmpV1Enabled;   // 4
        uint8_t snmpV2cEnabled;  // 5
        uint8_t snmpV3Enabled;   // 6
        uint8_t reserved1[3];    // 7
        uint16_t snmpPort;       // 10
        char readCommunity[32];  // 12
        char writeCommunity[32]; // 44
        char trapAddress[64];    // 76
        uint16_t trapPort;       // 140
        uint8_t reserved2[2];    // 142
        char rwUserName[32];     // 144
        uint8_t rwSecurityLevel; // 176: 1-3, 0 none chosen
        uint8_t rwAuthAlgorithm; // 177: 0 MD5, 1 SHA
        uint8_t rwPrivAlgorithm; // 178: 0 DES, 1 AES
        uint8_t reserved3[5];    // 179
        char rwAuthPassword[16]; // 184
        char rwPrivPassword[16]; // 200
        char roUserName[32];     // 216
        uint8_t roSecurityLevel; // 248
        uint8_t roAuthAlgorithm; // 249
        uint8_t roPrivAlgorithm; // 250
        uint8_t reserved4[5];    // 251
        char roAuthPassword[16]; // 256
        char roPrivPassword[16]; // 272
        uint8_t reserved[32];    // 288
    } tagDEZ_SNMPCFG_V30;

    // One UPnP port entry (16 bytes).
    typedef struct
    {
        uint16_t mapEnabled;  // 0
        uint16_t mapPort;     // 2
        uint8_t reserved[12]; // 4
    } DEZ_NAT_MAPPING;

    // UPnP port mapping settings (360 bytes), commands 6111 / 6112.
    typedef struct
    {
        uint32_t size;                    // 0
        uint16_t natUpnpEnabled;          // 4
        uint16_t natMappingEnabled;       // 6
        uint8_t reserved1[144];           // 8
        DEZ_NAT_MAPPING natHttpMapping;   // 152
        DEZ_NAT_MAPPING natServerMapping; // 168
        DEZ_NAT_MAPPING natRtspMapping;   // 184
        uint8_t reserved[160];            // 200
    } tagDEZ_NAT_CFG;

    // State of one UPnP port mapping (316 bytes).
    typedef struct
    {
        uint32_t stateEnabled;          // 0
        uint16_t statePort;             // 4
        uint16_t stateExternalPort;     // 6
        uint32_t stateStatus;           // 8: 3 valid, 0-2 not
        char stateExternalAddress[304]; // 12: text, ends at the first zero or the entry's end
    } DEZ_NAT_STATE_ENTRY;

    // UPnP port mapping state (3992 bytes), DEZ_GetUpnpNatState: entry 0 HTTP, 1 server, 2 RTSP.
    typedef struct
    {
        DEZ_NAT_STATE_ENTRY entries[DEZ_MAX_NAT_STATES]; // 316 i
        uint8_t reserved[200];                           // 3792
    } DEZ_UPNP_NAT_STATE;

    // Wi-Fi security details for WEP (security mode 1).
    typedef struct
    {
        uint32_t wepAuthType;   // 148: 0 open, 1 shared key
        uint32_t wepKeyLength;  // 152: 0 64-bit, 1 128-bit, 2 152-bit
        uint32_t wepKeyType;    // 156: 0 hexadecimal, 1 ASCII
        uint32_t wepDefaultKey; // 160: 0-3
        char wepKeys[4][33];    // 164 + 33 k
    } DEZ_WIFI_WEP;

    // Wi-Fi security details for a pre-shared key (security modes 2 and 4).
    typedef struct
    {
        uint32_t pskKeyLength; // 148
        char pskKey[63];       // 152
        uint8_t pskEncryption; // 215: 0 AES, 1 TKIP
        uint8_t reserved[80];  // 216
    } DEZ_WIFI_PSK;

    // Wi-Fi security details for WPA enterprise (security modes 3 and 5).
    typedef struct
    {
        uint8_t eapEncryption;         // 148: 0 AES, 1 TKIP
        uint8_t eapMethod;             // 149: 0 EAP-TTLS, 1 EAP-PEAP, 2 EAP-TLS
        uint8_t reserved1[2];          // 150
        uint8_t eapolVersion;          // 152: 0 version 1, 1 version 2
        uint8_t eapInnerAuth;          // 153
        uint8_t peapVersion;           // 154
        uint8_t peapLabel;             // 155
        char eapAnonymousIdentity[32]; // 156: TLS: tlsIdentity
        char eapUserName[32];          // 188: TLS: tlsPrivateKeyPassword
        char eapPassword[32];          // 220
        uint8_t reserved[44];          // 252
    } DEZ_WIFI_ENTERPRISE;

    // Wi-Fi (296 bytes), commands 307 (get) / 306 (set).  Holds keys and passwords.
    typedef struct
    {
        uint32_t wifiCfgSize;      // 0: 296 on every write
        char wifiIpAddress[16];    // 4
        char wifiSubnetMask[16];   // 20
        uint8_t wifiMacAddress[6]; // 36
        uint8_t reserved1[2];      // 42
        uint32_t wifiDhcpEnabled;  // 44
        uint32_t wifiDnsAuto;      // 48
        char wifiDns1[16];         // 52
        char wifiDns2[16];         // 68
        char wifiGateway[16];      // 84
        uint8_t reserved2[8];      // 100
        char wifiSsid[32];         // 108: device codec, may fill the field unterminated
        uint32_t wifiNetworkMode;  // 140: 0 managed, 1 ad hoc
        uint32_t wifiSecurityMode; // 144: 0 none, 1 WEP, 2 WPA-PSK, 3 WPA enterprise, 4 WPA2-PSK, 5 WPA2
                                   // enterprise
        union
        {
            DEZ_WIFI_WEP wep;
            DEZ_WIFI_PSK psk;
            DEZ_WIFI_ENTERPRISE enterprise;
        } security; // 148, the view wifiSecurityMode chooses
    } tagDEZ_WIFI_CFG;

    // Wi-Fi work mode (8 bytes), commands 309 (get) / 308 (set).
    typedef struct
    {
        uint32_t workModeSize; // 0: 8 on every write
        uint32_t workMode;     // 4: 0 automatic switch, 1 wired
    } tagDEZ_WIFI_WORKMODE;

    // One visible access point (52 bytes).
    typedef struct
    {
        char apSsid[32];         // 0: device codec, may fill the field unterminated
        uint32_t apNetworkMode;  // 32
        uint32_t apSecurityMode; // 36: as wifiSecurityMode
        uint32_t apChannel;      // 40
        uint32_t apSignalLevel;  // 44
        uint32_t apRateMbps;     // 48
    } DEZ_AP_INFO;

    // Visible wireless access points (1048 bytes), command 305.
    typedef struct
    {
        uint32_t size;             // 0
        uint32_t apCount;          // 4: values above 20 read as 20
        DEZ_AP_INFO apEntries[20]; // 8 + 52 i
    } tagDEZ_AP_INFO_LIST;

    // WPS enable (36 bytes), commands 3218 / 3219.
    typedef struct
    {
        uint32_t size;   // 0
        uint8_t enabled; // 4
        uint8_t reserved[31];
    } tagDEZ_WPS_PARAM;

    // WPS connection request (80 bytes), DEZ_RemoteControl 3220.
    typedef struct
    {
        uint32_t wpsConnectSize; // 0: 80
        uint8_t wpsConnectType;  // 4: 0 push button, 1 access point PIN
        uint8_t reserved1[3];    // 5
        char wpsRouterPin[8];    // 8: digits, unterminated when 8 long
        char wpsSsid[32];        // 16: device codec
        uint8_t reserved[32];    // 48
    } tagDEZ_WPS_CONNECT_PARAM_;

    // The device's WPS PIN (44 bytes), command 3221.
    typedef struct
    {
        uint32_t size;        // 0
        char pin[12];         // 4: terminated digits
        uint8_t reserved[28]; // 16
    } tagDEZ_PIN_PARAM;

    // One user account (792 bytes).  Texts are zero-padded and need not end in a zero.
    // The device never reads a password back: the field is zero in every record it
    // sends, and a zero password written keeps the stored one.
    typedef struct
    {
        char name[32];                      // 0: empty when the slot is free
        char password[16];                  // 32: only on a write
        uint8_t localRights[32];            // 48: byte i = local permission i (0-9)
        uint8_t remoteRights[32];           // 80: byte i = remote permission 10 + i (0-13)
        uint8_t remotePreviewChannels[64];  // 112: per channel position 0-63
        uint8_t localPlaybackChannels[64];  // 176
        uint8_t remotePlaybackChannels[64]; // 240
        uint8_t localRecordChannels[64];    // 304
        uint8_t remoteRecordChannels[64];   // 368
        uint8_t localPtzChannels[64];       // 432
        uint8_t remotePtzChannels[64];      // 496
        uint8_t localBackupChannels[64];    // 560
        DEZ_IP_PAIR boundAddress;           // 624: "0.0.0.0" = not bound
        uint8_t boundMac[6];                // 768: all zero = not bound
        uint8_t level;                      // 774: 0 guest, 1 operator, 2 administrator, 255 none
        uint8_t reserved[17];               // 775
    } DEZ_USER_INFO_V30;

    // The device's user accounts (25348 bytes), commands 1006 / 1007.
    typedef struct
    {
        uint32_t recordLength;                  // 0: as the device gives it, written back unchanged
        DEZ_USER_INFO_V30 users[DEZ_MAX_USERS]; // 4 + 792 i
    } DEZ_USER_V30;

    // Output scaling (20 bytes), DEZ_GetScaleCFG_V30 / DEZ_SetScaleCFG_V30.
    typedef struct
    {
        uint32_t size;       // 0
        uint32_t mainScale;  // 4: 0 off, 1 on
        uint32_t auxScale;   // 8
        uint8_t reserved[8]; // 12
    } DEZ_SCALECFG;

    // IP-camera synchronisation (12 bytes), commands 6005 / 6006.
    typedef struct
    {
        uint32_t size;   // 0
        uint8_t enabled; // 4
        uint8_t reserved[7];
    } tagDEZ_SYNCHRONOUS_IPC;

    // Local menu output mode (68 bytes), commands 155649 / 155650.
    typedef struct
    {
        uint32_t size; // 0
        uint8_t mode;  // 4
        uint8_t reserved[63];
    } tagDEZ_MENU_OUTPUT_MODE;

    // A daylight-saving switch time (20 bytes).
    typedef struct
    {
        uint32_t month;   // 0: 0 January .. 11 December
        uint32_t week;    // 4: 0 first .. 3 fourth, 4 last
        uint32_t weekday; // 8: 0 Sunday .. 6 Saturday
        uint32_t hour;    // 12
        uint32_t minute;  // 16
    } DEZ_DST_TIME;

    // Time zone and daylight-saving time (68 bytes), commands 128 / 129.
    typedef struct
    {
        uint32_t size;         // 0
        uint8_t reserved1[16]; // 4
        uint32_t dstEnabled;   // 20
        uint8_t dstBias;       // 24: minutes, 30, 60, 90 or 120
        uint8_t reserved2[3];  // 25
        DEZ_DST_TIME dstStart; // 28
        DEZ_DST_TIME dstEnd;   // 48
    } DEZ_ZONEANDDST;

    // One serial port (12 bytes).
    typedef struct
    {
        uint32_t baudRate;   // 0: a baud-rate code, 0-14
        uint8_t dataBits;    // 4: 0 five .. 3 eight
        uint8_t stopBits;    // 5: 0 one, 1 two
        uint8_t parity;      // 6: 0 none, 1 odd, 2 even
        uint8_t flowControl; // 7: 0 none, 1 software, 2 hardware
        uint32_t workMode;   // 8: 1 control panel, 2 transparent channel, 3 PTZ, 4 alarm box
    } DEZ_SINGLE_RS232;

    // Serial ports (492 bytes), commands 1036 / 1037.
    typedef struct
    {
        uint32_t size;             // 0
        DEZ_SINGLE_RS232 ports[8]; // 4 + 12 p
        uint8_t pppSettings[392];  // 100: dial-up settings, carried as read
    } DEZ_RS232CFG_V30;

    // The handling of one exception type (100 bytes).
#define DEZ_EXC_AUDIO_WARNING 0x02
#define DEZ_EXC_UPLOAD_CENTER 0x04
    typedef struct
    {
        uint32_t excActions;  // 0: DEZ_EXC_ bits
        uint8_t reserved[96]; // 4
    } DEZ_EXCEPTION_HANDLE;

    // Exception handling (3204 bytes), commands 1034 / 1035: entry t for exception type t
    // (2 network broken, 4 illegal access, ...).
    typedef struct
    {
        uint32_t size;                    // 0
        DEZ_EXCEPTION_HANDLE handles[32]; // 4 + 100 t
    } DEZ_EXCEPTION_V30;

    // Network resource usage (52 bytes), command 6009.
    typedef struct
    {
        uint32_t size;          // 0
        uint32_t previewKbps;   // 4
        uint32_t playbackKbps;  // 8
        uint32_t ipChannelKbps; // 12
        uint32_t totalKbps;     // 16
        uint8_t reserved[32];   // 20
    } tagVLKDEVICE_NET_USING_INFO;

    // Video output (1372 bytes), commands 1028 / 1029.
    typedef struct
    {
        uint32_t size;           // 0
        uint8_t reserved1[10];   // 4
        uint8_t standard;        // 14: 0 PAL, nonzero NTSC (the 240-line preview)
        uint8_t reserved2[1357]; // 15
    } DEZ_VIDEOOUT_V30;

    // ---- alarm, storage and channel records ------------------------------------------------------

    // One alarm output (280 bytes), commands 1026 / 1027.
    typedef struct
    {
        uint32_t size;                // 0: 0 marks a record nobody filled
        char name[DEZ_NAME_LEN];      // 4
        uint32_t delay;               // 36: a delay code, 0-7 (7 manual)
        DEZ_SCHEDTIME schedule[7][8]; // 40
        uint8_t reserved[16];         // 264
    } DEZ_ALARMOUTCFG_V30;

    // The IP alarm outputs of a device (1284 bytes), commands 1052 / 1053.
    typedef struct
    {
        uint32_t size;                                   // 0
        DEZ_IPALARMOUTINFO outputs[DEZ_MAX_IP_ALARMOUT]; // 4 + 20 j
    } DEZ_IPALARMOUTCFG;

    // One hard disk (144 bytes).
    typedef struct
    {
        uint32_t diskNumber;   // 0: 0-based
        uint32_t capacity;     // 4: MB
        uint32_t freeSpace;    // 8: MB
        uint32_t diskStatus;   // 12: 0 normal, 1 raw, 2 error, 3 SMART, 4 unmatched, 5 sleeping, 6 off line
        uint8_t attribute;     // 16: 0 read-write, 1 read-only, 2 redundant
        uint8_t diskType;      // 17: 0 local, 1 eSATA, 2 NAS, 3 iSCSI
        uint8_t diskDriver;    // 18: drive character
        uint8_t reserved1;     // 19
        uint32_t group;        // 20
        uint8_t reserved[120]; // 24
    } DEZ_SINGLE_HD;

    // Hard disks (4760 bytes), commands 1054 / 1055.
    typedef struct
    {
        uint32_t size;                      // 0
        uint32_t diskCount;                 // 4: valid entries
        DEZ_SINGLE_HD disks[DEZ_MAX_DISKS]; // 8 + 144 i
    } DEZ_HDCFG;

    // NFS disks (1156 bytes), commands 230 / 231.
    typedef struct
    {
        char address[16];    // 0
        char directory[128]; // 16
    } DEZ_NFS_DISK;
    typedef struct
    {
        uint32_t size;         // 0
        DEZ_NFS_DISK disks[8]; // 4 + 144 i
    } DEZ_NFSCFG;

    // One disk group (76 bytes).
    typedef struct
    {
        uint32_t groupNumber;      // 0: 0 = no group in this entry
        uint8_t groupChannels[64]; // 4: 1 = channel n records to this group
        uint8_t reserved[8];       // 68
    } DEZ_SINGLE_HDGROUP;

    // Disk groups (1224 bytes), commands 1056 / 1057.
    typedef struct
    {
        uint32_t size;                 // 0
        uint32_t groupCount;           // 4
        DEZ_SINGLE_HDGROUP groups[16]; // 8 + 76 g
    } DEZ_HDGROUP_CFG;

    // Draw-frame disk quota (68 bytes), commands 6109 / 6110: shares of the disks, percent.
    typedef struct
    {
        uint32_t size;                  // 0
        uint8_t picturePercent;         // 4
        uint8_t ordinaryRecordPercent;  // 5
        uint8_t drawFrameRecordPercent; // 6
        uint8_t reserved[61];           // 7
    } tagDEZ_DRAWFRAME_DISK_QUOTA_CFG;

    // eSATA and miniSAS usage (148 bytes), commands 6120 / 6121: per port, non-zero
    // record and snapshot, 0 backup.  The device restarts after a write.
    typedef struct
    {
        uint32_t size;            // 0
        uint8_t esataUsage[16];   // 4: eSATA ports 1-16
        uint8_t minisasUsage[96]; // 20: miniSAS ports 1-96
        uint8_t reserved[32];     // 116
    } tagDEZ_ESATA_MINISAS_USAGE;

    // The invalid disks to delete (40 bytes), DEZ_RemoteControl 6107.
    typedef struct
    {
        uint32_t size;        // 0: 40
        uint32_t diskNumber;  // 4: 0
        uint8_t allDisks;     // 8: 1 = every invalid disk
        uint8_t reserved[31]; // 9
    } tagDEZ_INVALID_DISK_PARAM;

    // The background task of an array or virtual disk (4 bytes).
    typedef struct
    {
        uint8_t taskKind;      // 0: 1 rebuild, 2 check and fix, 4 check, 8 quick init, 16 background
                               //    init, 32 migration, 64 foreground init, 128 copy back
        uint8_t taskState;     // 1: 0 none, 1 running, 2 aborted, 3 paused
        uint16_t taskProgress; // 2: percent, 0xFFFF none given
    } tagDEZ_BGA_INFO;

    // One RAID physical disk (172 bytes).  Capacities here are in KB as two 32-bit
    // halves, the high half first; names are 16 bytes, unterminated when 16 long.
    typedef struct
    {
        uint16_t diskNumber;   // 0
        uint8_t diskType;      // 2: 0 general, 1 global spare, 2 array spare, 3 RAID disk
        uint8_t diskStatus;    // 3: 0 normal, 1 exception
        char serialNumber[40]; // 4
        uint32_t capacityHigh; // 44
        uint32_t capacityLow;  // 48
        char arrayName[16];    // 52
        uint16_t arrayNumber;  // 68: 0xFFFF none
        uint8_t reserved[102]; // 70
    } PhysicalDiskEntry;

    // RAID physical disks (2760 bytes), DEZ_GetPDList.
    typedef struct
    {
        uint32_t size;                 // 0
        uint32_t count;                // 4: 0-16
        PhysicalDiskEntry entries[16]; // 8 + 172 i
    } tagDEZ_PHY_DISK_LIST;

    // One RAID array (192 bytes).
    typedef struct
    {
        uint16_t arrayNumber;           // 0
        uint8_t raidType;               // 2: RAID level code 1-9
        uint8_t arrayStatus;            // 3: 0-6
        uint32_t capacityHigh;          // 4
        uint32_t capacityLow;           // 8
        uint32_t freeSpaceHigh;         // 12
        uint32_t freeSpaceLow;          // 16
        char arrayName[16];             // 20
        uint8_t diskCount;              // 36
        uint8_t spareCount;             // 37
        uint8_t reserved1[2];           // 38
        uint16_t diskNumbers[16];       // 40
        uint16_t spareNumbers[16];      // 72
        tagDEZ_BGA_INFO backgroundTask; // 104
        uint8_t reserved[84];           // 108
    } tagDEZ_ARRAY_INFO;

    // RAID arrays (1544 bytes), DEZ_GetArrayList.
    typedef struct
    {
        uint32_t size;                             // 0
        uint32_t count;                            // 4: 0-8
        tagDEZ_ARRAY_INFO entries[DEZ_MAX_ARRAYS]; // 8 + 192 i
    } tagDEZ_ARRAY_LIST;

    // One RAID virtual disk (144 bytes).
    typedef struct
    {
        uint16_t vdNumber;              // 0
        uint8_t vdStatus;               // 2: 0-7
        uint8_t raidType;               // 3
        uint16_t arrayNumber;           // 4
        uint8_t repairable;             // 6
        uint8_t reserved1[17];          // 7
        char vdName[16];                // 24
        uint32_t capacityHigh;          // 40
        uint32_t capacityLow;           // 44
        uint8_t reserved2[8];           // 48
        tagDEZ_BGA_INFO backgroundTask; // 56
        uint8_t reserved[84];           // 60
    } VirtualDiskEntry;

    // RAID virtual disks (18440 bytes), DEZ_GetVDList.
    typedef struct
    {
        uint32_t size;                 // 0
        uint32_t count;                // 4: 0-128
        VirtualDiskEntry entries[128]; // 8 + 144 i
    } tagDEZ_VD_LIST;

    // One slot of an array's space (16 bytes).
    typedef struct
    {
        uint16_t slotNumber;  // 0: the vdNumber of the virtual disk in it
        uint8_t allocated;    // 2: 1 a virtual disk occupies it
        uint8_t reserved[5];  // 3
        int32_t capacityHigh; // 8
        uint32_t capacityLow; // 12
    } AllocationSlot;

    // Space allocation of one array (2052 bytes), DEZ_GetArraySpaceAlloc; no size field.
    typedef struct
    {
        uint8_t slotCount;              // 0: 0-128
        uint8_t reserved[3];            // 1
        AllocationSlot spaceSlots[128]; // 4 + 16 i; not "slots", which Qt takes as a keyword
    } tagDEZ_ARRAY_SPACE_ALLOC_INFO;

    // RAID adapter (48 bytes), commands 1134 / 1135.
    typedef struct
    {
        uint32_t size;            // 0
        uint16_t version[4];      // 4
        uint8_t interfaceCount;   // 12
        uint8_t migrateSupported; // 13
        uint8_t expandSupported;  // 14
        uint8_t reserved1;        // 15
        uint16_t interfaceTypes;  // 16: 1 SATA, 2 PATA, 4 SAS, 8 ATAPI, 16 TAPE, 32 SES
        uint16_t raidTypes;       // 18: bit (level code - 1)
        uint8_t autoRebuild;      // 20
        uint8_t reserved[27];     // 21
    } tagDEZ_RAID_ADAPTER_INFO;

    // Whether the disks work in RAID mode (40 bytes), commands 6001 / 6002.
    typedef struct
    {
        uint32_t size;    // 0
        uint8_t raidMode; // 4: 1 RAID, 0 single disks
        uint8_t reserved[35];
    } tagDEZ_DISK_RAID_INFO;

    // IP-camera protocols the device accepts (1016 bytes), DEZ_GetIPCProtoList.
    typedef struct
    {
        uint32_t size;                  // 0
        uint32_t count;                 // 4
        DEZ_PTZ_PROTOCOL protocols[50]; // 8 + 20 i
        uint8_t reserved[8];            // 1008
    } tagDEZ_IPC_PROTO_LIST;

    // Network parameters of one IP camera (276 bytes), command 6012 per IP channel.
    typedef struct
    {
        uint32_t size;          // 0
        char ipv4Address[16];   // 4: dotted text
        uint8_t reserved1[128]; // 20
        uint16_t port;          // 148
        uint8_t reserved[126];  // 150
    } tagDEZ_IPC_NETCFG;

    // Password change of one IP camera (68 bytes), command 6008 per IP channel.
    typedef struct
    {
        uint32_t size;        // 0
        char oldPassword[16]; // 4
        char newPassword[16]; // 20
        uint8_t reserved[32]; // 36
    } tagDEZ_IPC_PASSWD;

    // One custom stream protocol (812 bytes), commands 6116 / 6117 per protocol (1-16).
    typedef struct
    {
        uint32_t size;              // 0: 0 marks a record nobody filled
        uint8_t reserved1[4];       // 4
        char protocolName[16];      // 8: device codec, unterminated when 16 long
        uint8_t reserved2[64];      // 24
        uint32_t subStreamEnabled;  // 88
        uint8_t mainProtocolType;   // 92: 1 RTSP
        uint8_t mainTransportType;  // 93: 0 auto, 1 UDP, 2 RTP over RTSP
        uint16_t mainPort;          // 94
        char mainResourcePath[256]; // 96: device codec
        uint8_t subProtocolType;    // 352
        uint8_t subTransportType;   // 353
        uint16_t subPort;           // 354
        char subResourcePath[256];  // 356
        uint8_t reserved[200];      // 612
    } DEZ_CUSTOM_PROTOCAL;

    // The linkage of one auxiliary alarm: handling bits, outputs and recording channels.
    // A PIR alarm (264 bytes).
    typedef struct
    {
        char alarmName[32];             // 0: device codec
        uint8_t alarmEnabled;           // 32
        uint8_t reserved1[3];           // 33
        uint32_t handlingMethods;       // 36
        uint8_t alarmOutputLinks[96];   // 40
        uint8_t recordChannelLinks[64]; // 136
        uint8_t reserved[64];           // 200
    } DEZ_PIR_ALARM;

    // One wireless alarm (232 bytes).
    typedef struct
    {
        char alarmName[32];             // 0
        uint8_t alarmEnabled;           // 32
        uint8_t reserved1[3];           // 33
        uint32_t handlingMethods;       // 36
        uint8_t alarmOutputLinks[96];   // 40
        uint8_t recordChannelLinks[64]; // 136
        uint8_t reserved[32];           // 200
    } DEZ_WIRELESS_ALARM;

    // The emergency (call-help) alarm (232 bytes).
    typedef struct
    {
        uint8_t alarmEnabled;           // 0
        uint8_t reserved1[3];           // 1
        uint32_t handlingMethods;       // 4
        uint8_t alarmOutputLinks[96];   // 8
        uint8_t recordChannelLinks[64]; // 104
        uint8_t reserved[64];           // 168
    } DEZ_EMERGENCY_ALARM;

    // One auxiliary alarm entry (1908 bytes): the settings of its kind from byte 4.
    typedef struct
    {
        uint8_t alarmKind;    // 0: 1 PIR, 2 wireless, 3 emergency
        uint8_t reserved1[3]; // 1
        union
        {
            DEZ_PIR_ALARM pir;
            DEZ_WIRELESS_ALARM wireless[8]; // 232 w
            DEZ_EMERGENCY_ALARM emergency;
            uint8_t bytes[1904];
        } settings; // 4
    } DEZ_AUX_ALARM_ENTRY;

    // Auxiliary alarms of an IP camera (15332 bytes), commands 3209 / 3210.
    typedef struct
    {
        uint32_t size;                  // 0
        DEZ_AUX_ALARM_ENTRY entries[8]; // 4 + 1908 e
        uint8_t reserved[64];           // 15268
    } tagVLKIPC_AUX_ALARMCFG;

    // Zero-channel preview layout (288 bytes), commands 1104 / 1105.
    typedef struct
    {
        uint32_t size;             // 0
        uint8_t splitMode;         // 4: 0 1x1, 1 2x2, 2 3x3, 3 4x4
        uint8_t reserved1;         // 5
        uint16_t dwellTime;        // 6: a dwell code
        uint8_t windowChannel[32]; // 8: per window, analog (1-based) or IP channel number, 255 none
        uint8_t reserved[248];     // 40
    } DEZ_PREVIEWCFG_V30;

    // An ATM transaction field with a length of its own (120 bytes).  Its first 32 bytes
    // say where the field lies in the packet (as in a trade action): a token offset
    // (token text, multiplier, extra length) or a fixed offset.
    typedef struct
    {
        uint8_t locationKind;      // 0: 0 token offset, non-zero fixed offset
        uint8_t reserved1[3];      // 1
        uint32_t fixedOffset;      // 4: 0-99999
        char tokenValue[12];       // 8
        uint8_t multiplier;        // 20
        uint8_t extraCharLength;   // 21
        uint8_t tokenType;         // 22: 0 ASCII, 1 HEX
        uint8_t reserved2[9];      // 23
        uint8_t lengthKind;        // 32: 0 variable, 1 fixed, other auto
        uint8_t reserved3[3];      // 33
        uint32_t fixedLength;      // 36
        uint32_t maxLength;        // 40
        uint32_t minLength;        // 44
        uint8_t terminationType;   // 48
        uint8_t reserved4[3];      // 49
        char terminationChars[12]; // 52
        uint32_t autoPosition;     // 64
        uint32_t autoLengthValue;  // 68
        uint8_t reserved5[8];      // 72
        uint8_t overlayKind;       // 80: 1 custom position
        uint8_t reserved6[3];      // 81
        uint32_t overlayX;         // 84
        uint32_t overlayY;         // 88
        uint8_t reserved7[8];      // 92
        char displayPrefix[12];    // 100
        uint8_t reserved[8];       // 112
    } tagDEZ_ATM_PACKAGE_OTHERS;

    // One ATM trade action (84 bytes), its first 32 bytes placed as in the field above.
    typedef struct
    {
        uint8_t locationKind;    // 0
        uint8_t reserved1[3];    // 1
        uint32_t fixedOffset;    // 4
        char tokenValue[12];     // 8
        uint8_t multiplier;      // 20
        uint8_t extraCharLength; // 21
        uint8_t tokenType;       // 22
        uint8_t reserved2[9];    // 23
        uint8_t overlayKind;     // 32
        uint8_t reserved3[3];    // 33
        uint32_t overlayX;       // 36
        uint32_t overlayY;       // 40
        uint8_t reserved4[8];    // 44
        char actionCode[12];     // 52
        char displayPrefix[12];  // 64
        uint8_t actionCodeType;  // 76
        uint8_t reserved[7];     // 77
    } tagDEZ_ATM_PACKAGE_ACTION;

    // How the device finds an ATM packet (72 bytes).
    typedef struct
    {
        uint8_t startIdType;    // 0: 0 ASCII, 1 HEX
        uint8_t stopIdType;     // 1
        uint8_t reserved1[2];   // 2
        char startId[12];       // 4
        char stopId[12];        // 16
        uint8_t reserved2[12];  // 28
        uint8_t filterEnabled;  // 40
        uint8_t filterType;     // 41
        uint8_t filterPosition; // 42
        uint8_t reserved3;      // 43
        char filterText[16];    // 44
        uint8_t reserved[12];   // 60
    } DEZ_ATM_PACKET_ID;

    // The channels an ATM transaction triggers (80 bytes).
    typedef struct
    {
        uint8_t triggerChannels[64]; // 0
        uint32_t delayTime;          // 64: seconds
        uint8_t delayEnabled;        // 68
        uint8_t reserved[11];        // 69
    } DEZ_ATM_TRIGGER;

    // ATM frame format (2084 bytes), DEZ_GetAtmFrameFormat_V30 / DEZ_SetAtmFrameFormat_V30.
    typedef struct
    {
        uint32_t size;              // 0
        uint8_t enabled;            // 4: 1 on
        uint8_t inputMode;          // 5: 0 net intercept, 1 IP network, 2 serial intercept, 3 serial network
        uint8_t reserved1[34];      // 6
        char atmAddress[16];        // 40: dotted IPv4
        uint8_t reserved2[128];     // 56
        uint16_t atmPort;           // 184
        uint8_t reserved3[2];       // 186
        uint32_t protocolType;      // 188
        DEZ_ATM_PACKET_ID packetId; // 192
        tagDEZ_ATM_PACKAGE_OTHERS cardNumber;       // 264
        tagDEZ_ATM_PACKAGE_ACTION tradeActions[12]; // 384 + 84 k
        tagDEZ_ATM_PACKAGE_OTHERS tradeAmount;      // 1392
        tagDEZ_ATM_PACKAGE_OTHERS serialNumber;     // 1512
        DEZ_ATM_TRIGGER trigger;                    // 1632
        uint8_t reserved[372];                      // 1712
    } tagDEZ_ATM_FRAMEFORMAT_V30;

    // One ATM protocol (36 bytes).
    typedef struct
    {
        uint32_t code;        // 0
        char description[32]; // 4: terminated
    } DEZ_ATM_PROTOCOL_ENTRY;

    // One list of ATM protocols (9220 bytes).
    typedef struct
    {
        uint32_t count;                        // 0
        DEZ_ATM_PROTOCOL_ENTRY protocols[256]; // 4 + 36 i
    } DEZ_ATM_PROTOCOL_LIST;

    // ATM protocols (36920 bytes), DEZ_GetAtmProtocol: a list per input mode.
    typedef struct
    {
        uint32_t size;                         // 0
        DEZ_ATM_PROTOCOL_LIST netIntercept;    // 4: input mode 0
        DEZ_ATM_PROTOCOL_LIST serialIntercept; // 9224: input mode 2
        DEZ_ATM_PROTOCOL_LIST ipNetwork;       // 18444: input mode 1
        DEZ_ATM_PROTOCOL_LIST serialNetwork;   // 27664: input mode 3
        DEZ_ATM_PROTOCOL_ENTRY custom;         // 36884
    } tagDEZ_ATM_PROTOCOL;

    // Remote-control study (24 bytes), DEZ_RemoteControl 3207.
    typedef struct
    {
        uint32_t recordSize;  // 0: 24
        uint32_t commandFlag; // 4: 1
        uint8_t reserved[16]; // 8
    } tagDEZ_REMOTECONTROL_STUDY_PARAM;

    // Wireless-alarm study (24 bytes), DEZ_RemoteControl 3208.
    typedef struct
    {
        uint32_t recordSize;   // 0: 24
        uint32_t reserved1;    // 4: 0
        uint8_t detectorIndex; // 8: 1-8
        uint8_t reserved[15];  // 9
    } tagDEZ_WIRELESS_ALARM_STUDY_PARAM;

    // Remote-control arming (40 bytes), DEZ_RemoteControl 3205 / 3206.
    typedef struct
    {
        uint32_t recordSize;  // 0: 40
        uint32_t commandFlag; // 4: 1
        uint16_t armDelay;    // 8: seconds, 0-300 (0 to disarm)
        uint8_t reserved[30]; // 10
    } tagDEZ_REMOTECONTROL_ALARM_PARAM;

#pragma pack(pop)

    // ---- calls ----------------------------------------------------------------------------------
    // Each returns DEZ_TRUE or DEZ_FALSE with DEZ_GetLastError set, like every call.

    // A query with a condition per entry (count entries of conditionSize / count bytes);
    // statusList (count words, may be null) gets 0 per entry answered; the answers go to
    // output, one after another.
    DEZ_BOOL DEZ_GetDeviceConfig(int userID, unsigned int command, unsigned int count, const void* condition,
                                 unsigned int conditionSize, unsigned int* statusList, void* output,
                                 unsigned int outputSize);
    // One action; input may be null when inputSize is 0.
    DEZ_BOOL DEZ_RemoteControl(int userID, unsigned int command, const void* input, unsigned int inputSize);

    DEZ_BOOL DEZ_GetPDList(int userID, tagDEZ_PHY_DISK_LIST* list);
    DEZ_BOOL DEZ_GetArrayList(int userID, tagDEZ_ARRAY_LIST* list);
    DEZ_BOOL DEZ_GetVDList(int userID, tagDEZ_VD_LIST* list);
    DEZ_BOOL DEZ_GetArraySpaceAlloc(int userID, unsigned int array, tagDEZ_ARRAY_SPACE_ALLOC_INFO* info);
    DEZ_BOOL DEZ_GetIPCProtoList(int userID, tagDEZ_IPC_PROTO_LIST* list);
    DEZ_BOOL DEZ_GetUpnpNatState(int userID, DEZ_UPNP_NAT_STATE* state);
    DEZ_BOOL DEZ_GetAtmProtocol(int userID, tagDEZ_ATM_PROTOCOL* protocols);
    // channel: 0 (the device has one ATM input).
    DEZ_BOOL DEZ_GetAtmFrameFormat_V30(int userID, int channel, tagDEZ_ATM_FRAMEFORMAT_V30* format);
    DEZ_BOOL DEZ_SetAtmFrameFormat_V30(int userID, int channel, const tagDEZ_ATM_FRAMEFORMAT_V30* format);
    // command: 0.  size: sizeof(DEZ_RTSPCFG) (a larger buffer is accepted by the getter).
    DEZ_BOOL DEZ_GetRtspConfig(int userID, unsigned int command, DEZ_RTSPCFG* config, unsigned int size);
    DEZ_BOOL DEZ_SetRtspConfig(int userID, unsigned int command, const DEZ_RTSPCFG* config,
                               unsigned int size);
    DEZ_BOOL DEZ_GetScaleCFG_V30(int userID, DEZ_SCALECFG* scale);
    DEZ_BOOL DEZ_SetScaleCFG_V30(int userID, const DEZ_SCALECFG* scale);
    // The protocols of the device (DEZ_GetPTZProtocol) or of one channel (_Ex).
    DEZ_BOOL DEZ_GetPTZProtocol(int userID, DEZ_PTZCFG* protocols);
    DEZ_BOOL DEZ_GetPTZProtocol_Ex(int userID, int channel, DEZ_PTZCFG* protocols);
    // The picture values of a channel as the device encodes them (0-DEZ_VIDEO_EFFECT_MAX).
    DEZ_BOOL DEZ_GetVideoEffect(int userID, int channel, unsigned int* brightness, unsigned int* contrast,
                                unsigned int* saturation, unsigned int* hue);
    DEZ_BOOL DEZ_SetVideoEffect(int userID, int channel, unsigned int brightness, unsigned int contrast,
                                unsigned int saturation, unsigned int hue);
    // The picture values the client applies to a live view (0-DEZ_VIDEO_EFFECT_MAX), kept by the
    // SDK per live-view handle; no request goes to the device.  Every handle of 0 or more is
    // taken as one, so that a caller's display can keep values for views the SDK does not
    // stream (a negative one fails with DEZ_ERR_USER_ID); a live stream's values are forgotten
    // when it stops.  A handle never set reads DEZ_VIDEO_EFFECT_MAX / 2 for each value.
    DEZ_BOOL DEZ_ClientGetVideoEffect(int realHandle, unsigned int* brightness, unsigned int* contrast,
                                      unsigned int* saturation, unsigned int* hue);
    DEZ_BOOL DEZ_ClientSetVideoEffect(int realHandle, unsigned int brightness, unsigned int contrast,
                                      unsigned int saturation, unsigned int hue);
    // The device restarts after answering: the log-in's link drops (EXCEPTION_EXCHANGE).
    DEZ_BOOL DEZ_RebootDVR(int userID);
    // The device forgets every record clients have set and answers its defaults again.
    DEZ_BOOL DEZ_RestoreConfig(int userID);

#ifdef __cplusplus
} // extern "C"

// What devices keep in the device parameters' bytes 132-137, which the layout calls reserved.
#define DEZ_DEVICECFG_V40_BYTE(name, index)                                                                  \
    inline uint8_t& name(DEZ_DEVICECFG_V40& record)                                                          \
    {                                                                                                        \
        return record.reserved1[index];                                                                      \
    }                                                                                                        \
    inline uint8_t name(const DEZ_DEVICECFG_V40& record)                                                     \
    {                                                                                                        \
        return record.reserved1[index];                                                                      \
    }
DEZ_DEVICECFG_V40_BYTE(DEZ_ZeroChannelCount, 0) // 132
DEZ_DEVICECFG_V40_BYTE(DEZ_SupportBits, 1)      // 133: disk arrays 0x20
DEZ_DEVICECFG_V40_BYTE(DEZ_PlugAndPlay, 3)      // 135: IP cameras added as they appear, 0 or 1
DEZ_DEVICECFG_V40_BYTE(DEZ_StorageMode, 4)      // 136: disk groups or quotas
DEZ_DEVICECFG_V40_BYTE(DEZ_SupportBits2, 5)     // 137: SNMP v3 0x01
#undef DEZ_DEVICECFG_V40_BYTE

#define DEZ_CHECK_CONFIG_RECORD(type, bytes)                                                                 \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")
DEZ_CHECK_CONFIG_RECORD(DEZ_SCHEDTIME, 4);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_CAMERAPARAMCFG, 152);
DEZ_CHECK_CONFIG_RECORD(DEZ_RECORD_DAY, 4);
DEZ_CHECK_CONFIG_RECORD(DEZ_RECORD_SEGMENT, 8);
DEZ_CHECK_CONFIG_RECORD(DEZ_CAPTURE_DAY, 4);
DEZ_CHECK_CONFIG_RECORD(DEZ_RECORD_V30, 508);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_HOLIDAY_RECORD, 92);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_SCHED_CAPTURECFG, 596);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_JPEG_CAPTURE_CFG, 1840);
DEZ_CHECK_CONFIG_RECORD(DEZ_HOLIDAY_DATES, 12);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_HOLIDAY_PARAM, 68);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_HOLIDAY_PARAM_CFG, 2340);
DEZ_CHECK_CONFIG_RECORD(DEZ_SHOWSTRING_V30, 420);
DEZ_CHECK_CONFIG_RECORD(DEZ_MOTION_V30, 6536);
DEZ_CHECK_CONFIG_RECORD(DEZ_VILOST_V30, 328);
DEZ_CHECK_CONFIG_RECORD(DEZ_HIDEALARM_V30, 336);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_HOLIDAY_HANDLE, 276);
DEZ_CHECK_CONFIG_RECORD(DEZ_PTZCFG, 4016);
DEZ_CHECK_CONFIG_RECORD(DEZ_DECODERCFG_V30, 784);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_DISK_QUOTA_CFG, 160);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_VIDEO_INPUT_EFFECT, 248);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ACCESS_CAMERA_INFO, 68);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_COMPRESSION_AUDIO, 8);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_AUDIO_INPUT_PARAM, 8);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_STREAM_CABAC, 36);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_POE_CHANNEL_ADD_MODE, 132);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_DEFAULT_VIDEO_COND, 44);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_VIDEO_EFFECT, 36);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_VIDEOPARA_V40, 24);
DEZ_CHECK_CONFIG_RECORD(DEZ_DEVICECFG_V40, 180);
DEZ_CHECK_CONFIG_RECORD(DEZ_ETHERNET, 68);
DEZ_CHECK_CONFIG_RECORD(DEZ_NETCFG_V30, 1956);
DEZ_CHECK_CONFIG_RECORD(DEZ_RTSPCFG, 60);
DEZ_CHECK_CONFIG_RECORD(DEZ_ADDRESS_BLOCK, 144);
DEZ_CHECK_CONFIG_RECORD(DEZ_PPPOECFG, 196);
DEZ_CHECK_CONFIG_RECORD(DEZ_BONDING_ENTRY, 476);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_NETWORK_BONDING, 1000);
DEZ_CHECK_CONFIG_RECORD(DEZ_MULTI_CARD, 740);
DEZ_CHECK_CONFIG_RECORD(DEZ_NETCFG_MULTI, 3848);
DEZ_CHECK_CONFIG_RECORD(DEZ_IP_PAIR, 144);
DEZ_CHECK_CONFIG_RECORD(DEZ_DDNS_ENTRY, 188);
DEZ_CHECK_CONFIG_RECORD(DEZ_DDNSPARA_V30, 1900);
DEZ_CHECK_CONFIG_RECORD(DEZ_NTPPARA, 80);
DEZ_CHECK_CONFIG_RECORD(DEZ_EMAIL_PARTY, 80);
DEZ_CHECK_CONFIG_RECORD(DEZ_EMAILCFG_V30, 564);
DEZ_CHECK_CONFIG_RECORD(DEZ_FTPCFG, 108);
DEZ_CHECK_CONFIG_RECORD(DEZ_POE_CFG, 272);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_SNMPCFG_V30, 320);
DEZ_CHECK_CONFIG_RECORD(DEZ_NAT_MAPPING, 16);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_NAT_CFG, 360);
DEZ_CHECK_CONFIG_RECORD(DEZ_NAT_STATE_ENTRY, 316);
DEZ_CHECK_CONFIG_RECORD(DEZ_UPNP_NAT_STATE, 3992);
DEZ_CHECK_CONFIG_RECORD(DEZ_WIFI_WEP, 148);
DEZ_CHECK_CONFIG_RECORD(DEZ_WIFI_PSK, 148);
DEZ_CHECK_CONFIG_RECORD(DEZ_WIFI_ENTERPRISE, 148);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_WIFI_CFG, 296);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_WIFI_WORKMODE, 8);
DEZ_CHECK_CONFIG_RECORD(DEZ_AP_INFO, 52);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_AP_INFO_LIST, 1048);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_WPS_PARAM, 36);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_WPS_CONNECT_PARAM_, 80);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_PIN_PARAM, 44);
DEZ_CHECK_CONFIG_RECORD(DEZ_USER_INFO_V30, 792);
DEZ_CHECK_CONFIG_RECORD(DEZ_USER_V30, 25348);
DEZ_CHECK_CONFIG_RECORD(DEZ_SCALECFG, 20);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_SYNCHRONOUS_IPC, 12);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_MENU_OUTPUT_MODE, 68);
DEZ_CHECK_CONFIG_RECORD(DEZ_DST_TIME, 20);
DEZ_CHECK_CONFIG_RECORD(DEZ_ZONEANDDST, 68);
DEZ_CHECK_CONFIG_RECORD(DEZ_SINGLE_RS232, 12);
DEZ_CHECK_CONFIG_RECORD(DEZ_RS232CFG_V30, 492);
DEZ_CHECK_CONFIG_RECORD(DEZ_EXCEPTION_HANDLE, 100);
DEZ_CHECK_CONFIG_RECORD(DEZ_EXCEPTION_V30, 3204);
DEZ_CHECK_CONFIG_RECORD(tagVLKDEVICE_NET_USING_INFO, 52);
DEZ_CHECK_CONFIG_RECORD(DEZ_VIDEOOUT_V30, 1372);
DEZ_CHECK_CONFIG_RECORD(DEZ_ALARMOUTCFG_V30, 280);
DEZ_CHECK_CONFIG_RECORD(DEZ_IPALARMOUTCFG, 1284);
DEZ_CHECK_CONFIG_RECORD(DEZ_SINGLE_HD, 144);
DEZ_CHECK_CONFIG_RECORD(DEZ_HDCFG, 4760);
DEZ_CHECK_CONFIG_RECORD(DEZ_NFSCFG, 1156);
DEZ_CHECK_CONFIG_RECORD(DEZ_SINGLE_HDGROUP, 76);
DEZ_CHECK_CONFIG_RECORD(DEZ_HDGROUP_CFG, 1224);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG, 68);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ESATA_MINISAS_USAGE, 148);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_INVALID_DISK_PARAM, 40);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_BGA_INFO, 4);
DEZ_CHECK_CONFIG_RECORD(PhysicalDiskEntry, 172);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_PHY_DISK_LIST, 2760);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ARRAY_INFO, 192);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ARRAY_LIST, 1544);
DEZ_CHECK_CONFIG_RECORD(VirtualDiskEntry, 144);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_VD_LIST, 18440);
DEZ_CHECK_CONFIG_RECORD(AllocationSlot, 16);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ARRAY_SPACE_ALLOC_INFO, 2052);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_RAID_ADAPTER_INFO, 48);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_DISK_RAID_INFO, 40);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_IPC_PROTO_LIST, 1016);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_IPC_NETCFG, 276);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_IPC_PASSWD, 68);
DEZ_CHECK_CONFIG_RECORD(DEZ_CUSTOM_PROTOCAL, 812);
DEZ_CHECK_CONFIG_RECORD(DEZ_PIR_ALARM, 264);
DEZ_CHECK_CONFIG_RECORD(DEZ_WIRELESS_ALARM, 232);
DEZ_CHECK_CONFIG_RECORD(DEZ_EMERGENCY_ALARM, 232);
DEZ_CHECK_CONFIG_RECORD(DEZ_AUX_ALARM_ENTRY, 1908);
DEZ_CHECK_CONFIG_RECORD(tagVLKIPC_AUX_ALARMCFG, 15332);
DEZ_CHECK_CONFIG_RECORD(DEZ_PREVIEWCFG_V30, 288);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ATM_PACKAGE_OTHERS, 120);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ATM_PACKAGE_ACTION, 84);
DEZ_CHECK_CONFIG_RECORD(DEZ_ATM_PACKET_ID, 72);
DEZ_CHECK_CONFIG_RECORD(DEZ_ATM_TRIGGER, 80);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ATM_FRAMEFORMAT_V30, 2084);
DEZ_CHECK_CONFIG_RECORD(DEZ_ATM_PROTOCOL_LIST, 9220);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_ATM_PROTOCOL, 36920);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_REMOTECONTROL_STUDY_PARAM, 24);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_WIRELESS_ALARM_STUDY_PARAM, 24);
DEZ_CHECK_CONFIG_RECORD(tagDEZ_REMOTECONTROL_ALARM_PARAM, 40);
#undef DEZ_CHECK_CONFIG_RECORD

// The offsets callers read directly.
static_assert(offsetof(tagDEZ_HOLIDAY_PARAM_CFG, holidayEntries) == 4, "");
static_assert(offsetof(DEZ_MOTION_V30, sensitivity) == 6144, "");
static_assert(offsetof(DEZ_MOTION_V30, enabled) == 6145, "");
static_assert(offsetof(DEZ_MOTION_V30, linkageFlags) == 6148, "");
static_assert(offsetof(DEZ_MOTION_V30, alarmOutFlags) == 6152, "");
static_assert(offsetof(DEZ_MOTION_V30, armSchedule) == 6248, "");
static_assert(offsetof(DEZ_MOTION_V30, recordChannelFlags) == 6472, "");
static_assert(offsetof(DEZ_HIDEALARM_V30, areaX) == 4, "");
static_assert(offsetof(DEZ_HIDEALARM_V30, areaHeight) == 10, "");
static_assert(offsetof(DEZ_HIDEALARM_V30, linkageFlags) == 12, "");
static_assert(offsetof(DEZ_HIDEALARM_V30, alarmOutFlags) == 16, "");
static_assert(offsetof(DEZ_HIDEALARM_V30, armSchedule) == 112, "");
static_assert(offsetof(DEZ_VILOST_V30, linkageFlags) == 4, "");
static_assert(offsetof(DEZ_VILOST_V30, alarmOutFlags) == 8, "");
static_assert(offsetof(DEZ_VILOST_V30, armSchedule) == 104, "");
static_assert(offsetof(tagDEZ_HOLIDAY_HANDLE, holidaySegments) == 4, "");
static_assert(offsetof(DEZ_NETCFG_V30, netIpAddress) == 4, "");
static_assert(offsetof(DEZ_NETCFG_V30, netMask) == 148, "");
static_assert(offsetof(DEZ_NETCFG_V30, netNicType) == 292, "");
static_assert(offsetof(DEZ_NETCFG_V30, netPort) == 296, "");
static_assert(offsetof(DEZ_NETCFG_V30, netMtu) == 298, "");
static_assert(offsetof(DEZ_NETCFG_V30, netMac) == 300, "");
static_assert(offsetof(DEZ_NETCFG_V30, netAlarmHost) == 900, "");
static_assert(offsetof(DEZ_NETCFG_V30, netAlarmHostPort) == 1048, "");
static_assert(offsetof(DEZ_NETCFG_V30, netDhcp) == 1050, "");
static_assert(offsetof(DEZ_NETCFG_V30, netDns1) == 1052, "");
static_assert(offsetof(DEZ_NETCFG_V30, netDns2) == 1196, "");
static_assert(offsetof(DEZ_NETCFG_V30, netHttpPort) == 1406, "");
static_assert(offsetof(DEZ_NETCFG_V30, netMulticast) == 1408, "");
static_assert(offsetof(DEZ_NETCFG_V30, netGateway) == 1552, "");
static_assert(offsetof(DEZ_NETCFG_V30, netPppoeEnable) == 1696, "");
static_assert(offsetof(DEZ_NETCFG_V30, netPppoeUser) == 1700, "");
static_assert(offsetof(DEZ_NETCFG_V30, netPppoePassword) == 1732, "");
static_assert(offsetof(DEZ_DDNSPARA_V30, ddnsType) == 1, "");
static_assert(offsetof(DEZ_DDNSPARA_V30, ddnsEntries) == 4, "");
static_assert(offsetof(DEZ_DDNS_ENTRY, ddnsPassword) == 32, "");
static_assert(offsetof(DEZ_DDNS_ENTRY, ddnsDomain) == 48, "");
static_assert(offsetof(DEZ_DDNS_ENTRY, ddnsServer) == 112, "");
static_assert(offsetof(DEZ_DDNS_ENTRY, ddnsPort) == 176, "");
static_assert(offsetof(DEZ_EXCEPTION_V30, handles) == 4, "");
static_assert(offsetof(DEZ_HDCFG, diskCount) == 4, "");
static_assert(offsetof(DEZ_HDCFG, disks) == 8, "");
static_assert(offsetof(DEZ_SINGLE_HD, diskStatus) == 12, "");
static_assert(offsetof(DEZ_SINGLE_HD, diskType) == 17, "");
static_assert(offsetof(DEZ_SINGLE_HD, diskDriver) == 18, "");
static_assert(offsetof(tagDEZ_VIDEO_INPUT_EFFECT, effectMode) == 4, "");
static_assert(offsetof(tagDEZ_VIDEO_INPUT_EFFECT, brightness) == 152, "");
static_assert(offsetof(tagDEZ_VIDEO_INPUT_EFFECT, noiseReduction) == 172, "");
static_assert(offsetof(tagDEZ_DEFAULT_VIDEO_COND, effectMode) == 8, "");
static_assert(offsetof(tagDEZ_VIDEO_EFFECT, brightness) == 0, "");
static_assert(offsetof(tagDEZ_VIDEO_EFFECT, noiseReduction) == 20, "");
static_assert(offsetof(tagDEZ_VIDEOPARA_V40, value) == 8, "");
static_assert(offsetof(DEZ_COMPRESSIONCFG_V30, event) == 60, "");
static_assert(offsetof(DEZ_COMPRESSIONCFG_V30, sub) == 88, "");
static_assert(offsetof(CompressionStreamBlock, videoBitrate) == 4, "");
static_assert(offsetof(CompressionStreamBlock, frameType) == 14, "");
static_assert(offsetof(CompressionStreamBlock, videoEncType) == 16, "");
static_assert(offsetof(CompressionStreamBlock, encComplexity) == 18, "");
static_assert(offsetof(DEZ_RECORD_V30, days) == 8, "");
static_assert(offsetof(DEZ_RECORD_V30, segments) == 36, "");
static_assert(offsetof(DEZ_RECORD_V30, postRecordCode) == 484, "");
static_assert(offsetof(DEZ_RECORD_V30, expiryDays) == 492, "");
static_assert(offsetof(DEZ_RECORD_V30, audioRecord) == 497, "");
static_assert(offsetof(tagDEZ_HOLIDAY_RECORD, segments) == 8, "");
static_assert(offsetof(tagDEZ_SCHED_CAPTURECFG, segments) == 36, "");
static_assert(offsetof(tagDEZ_SCHED_CAPTURECFG, holidayDay) == 484, "");
static_assert(offsetof(tagDEZ_SCHED_CAPTURECFG, holidaySegments) == 488, "");
static_assert(offsetof(tagDEZ_JPEG_CAPTURE_CFG, eventPictureSize) == 24, "");
static_assert(offsetof(tagDEZ_JPEG_CAPTURE_CFG, eventInterval) == 28, "");
static_assert(offsetof(tagDEZ_JPEG_CAPTURE_CFG, eventCaptureCount) == 1760, "");
static_assert(offsetof(tagDEZ_STREAM_CABAC, cabacEnabled) == 4, "");
static_assert(offsetof(tagDEZ_ACCESS_CAMERA_INFO, interfaceType) == 36, "");
static_assert(offsetof(DEZ_PTZCFG, protocols) == 4, "");
static_assert(offsetof(DEZ_PTZCFG, count) == 4004, "");
static_assert(offsetof(DEZ_VIDEOOUT_V30, standard) == 14, "");
static_assert(offsetof(DEZ_DEVICECFG, devSerial) == 44, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devName) == 4, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devNumber) == 36, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devOverwrite) == 40, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devSerial) == 44, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devSoftwareVersion) == 92, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devDspVersion) == 100, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devPanelVersion) == 108, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devHardwareVersion) == 112, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devCounts) + DEZ_DEVCOUNT_TYPE == 123, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devCounts) + DEZ_DEVCOUNT_ANALOG == 124, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devType) == 138, "");
static_assert(offsetof(DEZ_DEVICECFG_V40, devTypeName) == 140, "");
static_assert(offsetof(DEZ_USER_V30, users) == 4, "");
static_assert(offsetof(DEZ_USER_INFO_V30, password) == 32, "");
static_assert(offsetof(DEZ_USER_INFO_V30, remoteRights) == 80, "");
static_assert(offsetof(DEZ_USER_INFO_V30, localBackupChannels) == 560, "");
static_assert(offsetof(DEZ_USER_INFO_V30, boundAddress) == 624, "");
static_assert(offsetof(DEZ_USER_INFO_V30, boundMac) == 768, "");
static_assert(offsetof(DEZ_USER_INFO_V30, level) == 774, "");
static_assert(offsetof(DEZ_IPALARMOUTCFG, outputs) == 4, "");
static_assert(offsetof(tagDEZ_VIDEOPARA_V40, channel) == 0, "");
#endif
