// Dudizavu: alarm channels and alarm messages.  Included by Dudizavu.h (include that
// one); the conventions there hold here too.
//
// A device or NVR sends its alarms only over an alarm channel opened on one of its
// log-ins (DEZ_SetupAlarmChan_V30).  Every message of every open channel goes to the
// one message callback (DEZ_SetDVRMessageCallBack_V30) with its message code, the
// sender record and the payload record of that code.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// Message codes and the payload record each carries.
#define DEZ_MSG_ALARM 0x1100           // DEZ_ALARMINFO (216 bytes)
#define DEZ_MSG_RULE_ALARM 0x1102      // tagVLKVCA_RULE_ALARM (340 bytes)
#define DEZ_MSG_FACE_SNAP 0x1112       // tagVLKVCA_FACESNAP_RESULT (284 bytes)
#define DEZ_MSG_SCENE_CHANGE 0x1130    // tagDEZ_SCENECHANGE_DETECTION_RESULT (280 bytes)
#define DEZ_MSG_AUDIO_EXCEPTION 0x1150 // tagDEZ_AUDIOEXCEPTION_ALARM (220 bytes)
#define DEZ_MSG_DEFOCUS 0x1151         // tagDEZ_DEFOCUS_ALARM (216 bytes)
#define DEZ_MSG_ALARM_V30 0x4000       // DEZ_ALARMINFO_V30 (268 bytes)
#define DEZ_MSG_KEYBOARD 1324          // DEZ_KEYBOARD_MESSAGE (140 bytes): to the keyboard callback

// Largest payload the SDK passes on; a device message above it is dropped.
#define DEZ_MAX_ALARM_PAYLOAD 65536

#pragma pack(push, 1)

    // Who sent a message (372 bytes).  The serial is what the device says of itself;
    // userID is the SDK's own knowledge: the log-in whose alarm channel carried it.
    typedef struct
    {
        int32_t userID;                       // 0: log-in id of the channel's log-in
        uint8_t userIDValid;                  // 4: 1
        uint8_t serialValid;                  // 5: 1 when sDeviceSerial holds the device's word
        uint8_t addressValid;                 // 6: 1
        uint8_t reserved1;                    // 7
        uint16_t port;                        // 8: the device's port of that log-in
        uint8_t reserved2[2];                 // 10
        char sDeviceSerial[DEZ_SERIALNO_LEN]; // 12: zero-padded, not terminated when 48 long
        char address[128];                    // 60: the device's address of that log-in, terminated
        uint8_t reserved3[184];               // 188
    } DEZ_ALARMER;

    // Basic alarm (216 bytes).  Flag words count only when they hold exactly 1.
    typedef struct
    {
        uint32_t dwType;                 // 0: alarm type 0-10 (see DEZ_ALARMINFO_V30)
        uint32_t dwInputNo;              // 4: type 0: 0-31 own inputs, 32-159 inputs of IP cameras
        uint8_t reserved[16];            // 8
        uint32_t dwInputLinkChannel[16]; // 24: type 0: [i] = channel first channel + i linked
        uint32_t dwChannelFlag[16];      // 88: channel types: [i] = channel first channel + i
        uint32_t dwDiskFlag[16];         // 152: disk types: [i] = disk i + 1
    } DEZ_ALARMINFO;

    // Alarm, V30 form (268 bytes).  dwType: 0 alarm input, 1 disk full, 2 video loss,
    // 3 motion, 4 disk unformatted, 5 disk read/write error, 6 tampering, 7 video
    // standard mismatch, 8 illegal access, 9 video signal exception, 10 record error,
    // 12 array exception, 13 input/recording resolution mismatch.
    typedef struct
    {
        uint32_t dwType;                   // 0
        uint32_t dwInputNo;                // 4
        uint64_t deviceTimeNs;             // 8: the device's monotonic clock when it sent the message
        uint8_t reserved1[88];             // 16
        uint8_t byInputLinkChannel[64];    // 104
        uint8_t byChannelFlag[64];         // 168
        uint8_t byDiskFlag[DEZ_MAX_DISKS]; // 232: [i] = disk i + 1
        uint8_t reserved2[3];              // 265
    } DEZ_ALARMINFO_V30;

    // Analytics rule alarm (340 bytes).
    typedef struct
    {
        uint32_t size;          // 0
        uint8_t reserved1[44];  // 4
        uint32_t dwRuleEvent;   // 48: 1 line crossing, 8 intrusion
        uint8_t reserved2[262]; // 52
        uint8_t byChannelNo;    // 314: channel number as the device numbers it
        uint8_t reserved3[25];  // 315
    } tagVLKVCA_RULE_ALARM;

    // Face snapshot result (284 bytes).
    typedef struct
    {
        uint32_t size;          // 0
        uint8_t reserved1[203]; // 4
        uint8_t byChannelNo;    // 207
        uint8_t reserved2[76];  // 208
    } tagVLKVCA_FACESNAP_RESULT;

    // Scene change detection result (280 bytes).
    typedef struct
    {
        uint32_t size;          // 0
        uint8_t reserved1[147]; // 4
        uint8_t byChannelNo;    // 151
        uint8_t reserved2[128]; // 152
    } tagDEZ_SCENECHANGE_DETECTION_RESULT;

    // Audio exception (220 bytes).
    typedef struct
    {
        uint32_t size;            // 0
        uint8_t byAudioAlarmType; // 4: 1 audio input exception, 2 sudden audio change
        uint8_t reserved1[150];   // 5
        uint8_t byChannelNo;      // 155
        uint8_t reserved2[64];    // 156
    } tagDEZ_AUDIOEXCEPTION_ALARM;

    // Defocus (216 bytes).
    typedef struct
    {
        uint32_t size;          // 0
        uint8_t reserved1[147]; // 4
        uint8_t byChannelNo;    // 151
        uint8_t reserved2[64];  // 152
    } tagDEZ_DEFOCUS_ALARM;

    // A control keyboard's message relayed by the device it is wired to (140 bytes).
    // The texts are zero-padded; the SDK terminates them before passing them on.
    typedef struct
    {
        uint32_t action; // 0: the key or joystick action code
        uint32_t number; // 4: speed or preset number
        uint32_t extra;  // 8
        char code[32];   // 12: the keyboard's code text
        char param[96];  // 44: parameter text
    } DEZ_KEYBOARD_MESSAGE;

#pragma pack(pop)

    // Message callback.  Runs on the SDK's alarm thread (one thread for every alarm
    // channel), one message at a time, in the order each channel delivers them.  The
    // records are valid only during the call: copy what is kept.  It may call any SDK
    // function except DEZ_Cleanup; it should return within a millisecond or so, since
    // every alarm channel waits while it runs.
    typedef void (*DEZ_MSG_CALLBACK)(int command, DEZ_ALARMER* alarmer, char* buffer, unsigned int length,
                                     void* user);

    // Registers the message callback for every alarm channel (one callback per process;
    // a later call replaces it).  A null callback unregisters; that call waits for a
    // callback already running, unless made from inside it, so after it returns the
    // old callback is not running and never runs again.  Works before DEZ_Init.
    DEZ_BOOL DEZ_SetDVRMessageCallBack_V30(DEZ_MSG_CALLBACK callback, void* user);
    // Keyboard message callback: a DEZ_MSG_KEYBOARD message of any alarm channel goes
    // here (not to the message callback) with its fields, command being 1324.  Runs on
    // the alarm thread like the message callback; the texts are valid only during the
    // call.  The return value is the callback's own (1 handled, 0 not).  Registering,
    // replacing and unregistering as DEZ_SetDVRMessageCallBack_V30.
    typedef int (*DEZ_KEYBOARD_CALLBACK)(unsigned int command, unsigned int action, unsigned int number,
                                         unsigned int extra, char* code, char* param, void* user);
    DEZ_BOOL DEZ_SetKeyboardMessageCallBack(DEZ_KEYBOARD_CALLBACK callback, void* user);
    // Opens an alarm channel on a log-in: from now on the device's alarms reach the
    // message callback.  Returns the channel handle, or -1 (DEZ_ERR_USER_ID for an
    // unknown log-in, DEZ_ERR_CONNECT / DEZ_ERR_TIMEOUT when the device cannot be
    // reached).  The channel is closed with its log-in (DEZ_Logout_V30, DEZ_Cleanup).  A
    // channel whose link drops delivers nothing more and is not reported (the log-in's
    // own link is watched by the link monitor); close it and open another.
    int DEZ_SetupAlarmChan_V30(int userID);
    // Closes an alarm channel; DEZ_ERR_USER_ID for an unknown or already closed handle.
    // No message of it reaches the callback after this returns, except one the callback
    // is being called with at that moment.
    DEZ_BOOL DEZ_CloseAlarmChan_V30(int alarmHandle);

#ifdef __cplusplus
} // extern "C"

#define DEZ_CHECK_ALARM_RECORD(type, bytes)                                                                  \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")
DEZ_CHECK_ALARM_RECORD(DEZ_ALARMER, 372);
DEZ_CHECK_ALARM_RECORD(DEZ_ALARMINFO, 216);
DEZ_CHECK_ALARM_RECORD(DEZ_ALARMINFO_V30, 268);
DEZ_CHECK_ALARM_RECORD(tagVLKVCA_RULE_ALARM, 340);
DEZ_CHECK_ALARM_RECORD(tagVLKVCA_FACESNAP_RESULT, 284);
DEZ_CHECK_ALARM_RECORD(tagDEZ_SCENECHANGE_DETECTION_RESULT, 280);
DEZ_CHECK_ALARM_RECORD(tagDEZ_AUDIOEXCEPTION_ALARM, 220);
DEZ_CHECK_ALARM_RECORD(tagDEZ_DEFOCUS_ALARM, 216);
DEZ_CHECK_ALARM_RECORD(DEZ_KEYBOARD_MESSAGE, 140);
#undef DEZ_CHECK_ALARM_RECORD

static_assert(offsetof(DEZ_ALARMER, sDeviceSerial) == 12, "");
static_assert(offsetof(DEZ_ALARMINFO, dwInputLinkChannel) == 24, "");
static_assert(offsetof(DEZ_ALARMINFO, dwChannelFlag) == 88, "");
static_assert(offsetof(DEZ_ALARMINFO, dwDiskFlag) == 152, "");
static_assert(offsetof(DEZ_ALARMINFO_V30, byInputLinkChannel) == 104, "");
static_assert(offsetof(DEZ_ALARMINFO_V30, byChannelFlag) == 168, "");
static_assert(offsetof(DEZ_ALARMINFO_V30, byDiskFlag) == 232, "");
static_assert(offsetof(tagVLKVCA_RULE_ALARM, dwRuleEvent) == 48, "");
static_assert(offsetof(tagVLKVCA_RULE_ALARM, byChannelNo) == 314, "");
static_assert(offsetof(tagVLKVCA_FACESNAP_RESULT, byChannelNo) == 207, "");
static_assert(offsetof(tagDEZ_SCENECHANGE_DETECTION_RESULT, byChannelNo) == 151, "");
static_assert(offsetof(tagDEZ_AUDIOEXCEPTION_ALARM, byAudioAlarmType) == 4, "");
static_assert(offsetof(tagDEZ_AUDIOEXCEPTION_ALARM, byChannelNo) == 155, "");
static_assert(offsetof(tagDEZ_DEFOCUS_ALARM, byChannelNo) == 151, "");
static_assert(offsetof(DEZ_KEYBOARD_MESSAGE, code) == 12, "");
static_assert(offsetof(DEZ_KEYBOARD_MESSAGE, param) == 44, "");
#endif
