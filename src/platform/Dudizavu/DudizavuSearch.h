// Dudizavu: searches on a device (recordings, recordings kept by a PC-NVR, record
// labels, motion hits, events, pictures), label editing, picture fetching and
// playback of recordings.  Included by Dudizavu.h (include that one); the
// conventions there hold here too.
//
// Searches
// - An opening call (DEZ_FindFile_V30, DEZ_FindRecordLabel, ...) sends the condition
//   and returns a search handle, or -1 with the last error set.
// - The find-next call of the search's kind then answers one of:
//     DEZ_FIND_FOUND   one result was written into the caller's record;
//     DEZ_FIND_BUSY    the device is still searching: ask again a little later;
//     DEZ_FIND_END     no further results (also when there were none at all);
//     DEZ_FIND_FAILED  the search failed: DEZ_GetLastError() tells why (a handle
//                      that is not open, a lost link, a device that gave up).
//   The caller's record changes only with DEZ_FIND_FOUND.
// - A device answers at most DEZ_MAX_RESULTS_PER_SEARCH results per search, in time
//   order: a caller wanting more opens another search from where the last one ended.
// - Every search is closed with the close call of its kind (DEZ_FindClose_V30 also
//   closes event searches); a handle closed with another kind's call stays open and
//   the call fails with DEZ_ERR_PARAMETER.  Handles outlive a log-out: after it, the
//   find-next call fails and the close call still releases the handle.
// - Times are DEZ_TIME in the device's local time.  Names, label names and card
//   numbers are byte strings passed through unchanged; a field filled to its full
//   width carries no terminating zero.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

// ---- answers of the find-next calls ----------------------------------------------------------
#define DEZ_FIND_FOUND 1000
#define DEZ_FIND_BUSY 1002
#define DEZ_FIND_END 1003
#define DEZ_FIND_FAILED 1004
#define DEZ_MAX_RESULTS_PER_SEARCH 4000

// ---- record types of recordings (file condition and answers) ---------------------------------
#define DEZ_RECTYPE_CONTINUOUS 0 // recorded by schedule
#define DEZ_RECTYPE_MOTION 1
#define DEZ_RECTYPE_ALARM 2 // triggered by an alarm input
#define DEZ_RECTYPE_MOTION_OR_ALARM 3
#define DEZ_RECTYPE_MOTION_AND_ALARM 4
#define DEZ_RECTYPE_COMMAND 5
#define DEZ_RECTYPE_MANUAL 6
#define DEZ_RECTYPE_SMART 7
#define DEZ_RECTYPE_CARD 8 // ATM recordings, searched with a card number
#define DEZ_RECTYPE_CARD_MOTION 9
#define DEZ_RECTYPE_ALL 0xFF

// ---- lock conditions -----------------------------------------------------------------------------
#define DEZ_LOCK_UNLOCKED 0
#define DEZ_LOCK_LOCKED 1
#define DEZ_LOCK_ALL 0xFF

// ---- events (tagDEZ_SEARCH_EVENT_PARAM) -----------------------------------------------------
#define DEZ_EVENT_MOTION 0   // by channel: condition byte i for channel first channel + i
#define DEZ_EVENT_ALARM_IN 1 // by alarm input: condition byte i for input i
#define DEZ_EVENT_MINOR_ALL 0xFFFF
#define DEZ_EVENT_CONDITION_BYTES 300
#define DEZ_EVENT_CHANNEL_BYTES 64

// ---- pictures (tagDEZ_FIND_PICTURE_PARAM): the same kinds as recordings ---------------------
#define DEZ_PICTYPE_SCHEDULED 0
#define DEZ_PICTYPE_MOTION 1
#define DEZ_PICTYPE_ALARM 2
#define DEZ_PICTYPE_ALL 0xFF
#define DEZ_PICTURE_NAME_LEN 64

// ---- labels and motion areas ---------------------------------------------------------------------
#define DEZ_LABEL_NAME_LEN 40
#define DEZ_LABEL_ID_LEN 64
#define DEZ_LABEL_DELETE_BY_ID 1 // mode of tagDEZ_DEL_RECORD_LABEL
#define DEZ_MAX_LABELS_PER_DELETE 25
#define DEZ_SMART_ROWS 64
#define DEZ_SMART_COLUMNS 96

#pragma pack(push, 1)

    // Condition of a record search (96 bytes), DEZ_FindFile_V30.
    typedef struct
    {
        uint32_t channel;       // 0
        uint32_t fileType;      // 4: DEZ_RECTYPE_
        uint32_t lockCondition; // 8: DEZ_LOCK_
        uint32_t useCard;       // 12: 1 = search by the card number
        char cardNumber[32];    // 16
        DEZ_TIME start;         // 48
        DEZ_TIME stop;          // 72
    } DEZ_FILECOND;

    // One recording found (188 bytes), DEZ_FindNextFile_V30.
    typedef struct
    {
        char fileName[100];  // 0
        DEZ_TIME start;      // 100
        DEZ_TIME stop;       // 124
        uint32_t fileSize;   // 148: bytes
        uint8_t locked;      // 152: non-zero = locked against overwriting
        char cardNumber[32]; // 153
        uint8_t fileType;    // 185: DEZ_RECTYPE_
        uint8_t reserved[2]; // 186
    } DEZ_FINDDATA_V30;

    // Condition of a search on a PC-NVR for the recordings it keeps of one device (368 bytes).
    typedef struct
    {
        uint32_t size;          // 0: 368
        char address[16];       // 4: the recorded device's address
        uint8_t reserved1[128]; // 20
        uint16_t port;          // 148: the recorded device's port
        uint8_t reserved2[66];  // 150
        char identifier[48];    // 216: the recorded device's serial number
        uint32_t channel;       // 264
        uint32_t fileType;      // 268
        uint32_t lockCondition; // 272
        uint32_t useCard;       // 276
        char cardNumber[40];    // 280
        DEZ_TIME start;         // 320
        DEZ_TIME stop;          // 344
    } tagDEZ_FIND_FILE_PCNVR;

    // One recording found by a PC-NVR (196 bytes), DEZ_FindNextFile_PCNVR.
    typedef struct
    {
        char fileName[100];  // 0
        DEZ_TIME start;      // 100
        DEZ_TIME stop;       // 124
        uint32_t fileSize;   // 148
        uint8_t locked;      // 152
        char cardNumber[40]; // 153
        uint8_t fileType;    // 193
        uint8_t reserved[2]; // 194
    } tagDEZ_FINDDATA_PCNVR;

    // Condition of a label search (136 bytes), DEZ_FindRecordLabel.
    typedef struct
    {
        uint32_t size;                 // 0: 136
        uint32_t channel;              // 4
        DEZ_TIME start;                // 8
        DEZ_TIME stop;                 // 32
        char name[DEZ_LABEL_NAME_LEN]; // 56: part of the names searched for; empty = every label
        uint8_t reserved[40];          // 96
    } tagDEZ_FIND_LABEL;

    // One label found (160 bytes), DEZ_FindNextLabel.
    typedef struct
    {
        char name[DEZ_LABEL_NAME_LEN];     // 0
        DEZ_TIME time;                     // 40
        char identifier[DEZ_LABEL_ID_LEN]; // 64: the device's own name of the label
        uint8_t reserved[32];              // 128
    } tagDEZ_FINDLABEL_DATA;

    // A label to add to the recording of a playback (112 bytes), DEZ_InsertRecordLabel.
    typedef struct
    {
        uint32_t size;                 // 0: 112
        DEZ_TIME time;                 // 4
        uint8_t quickAdd;              // 28: 1 = no name given, the device names it
        uint8_t reserved1[3];          // 29
        char name[DEZ_LABEL_NAME_LEN]; // 32
        uint8_t reserved2[40];         // 72
    } tagDEZ_RECORD_LABEL;

    // The identifier of a label (64 bytes).
    typedef struct
    {
        char identifier[DEZ_LABEL_ID_LEN];
    } tagDEZ_LABEL_IDENTIFY;

    // A new name for a label (176 bytes), DEZ_ModifyRecordLabel.
    typedef struct
    {
        char identifier[DEZ_LABEL_ID_LEN]; // 0
        uint8_t reserved1[32];             // 64
        char name[DEZ_LABEL_NAME_LEN];     // 96
        uint8_t reserved2[40];             // 136
    } tagDEZ_MOD_RECORD_LABEL;

    // Labels to delete (1608 bytes), DEZ_DelRecordLabel.
    typedef struct
    {
        uint32_t size;                                                 // 0: 1608
        uint8_t mode;                                                  // 4: DEZ_LABEL_DELETE_BY_ID
        uint8_t reserved;                                              // 5
        uint16_t count;                                                // 6: 1 to DEZ_MAX_LABELS_PER_DELETE
        char identifiers[DEZ_MAX_LABELS_PER_DELETE][DEZ_LABEL_ID_LEN]; // 8
    } tagDEZ_DEL_RECORD_LABEL;

    // Condition of a motion search in a channel's recordings (6208 bytes), DEZ_SmartSearch.
    typedef struct
    {
        uint8_t channel;                                       // 0
        uint8_t reserved1[3];                                  // 1
        DEZ_TIME start;                                        // 4
        DEZ_TIME stop;                                         // 28
        uint8_t motionArea[DEZ_SMART_ROWS][DEZ_SMART_COLUMNS]; // 52: non-zero = look in this cell
        uint8_t sensitivity;                                   // 6196: 1 (only strong motion) to 3 (all)
        uint8_t reserved2[11];                                 // 6197
    } tagDEZ_SMART_SEARCH_PARAM;

    // One motion hit (112 bytes), DEZ_SearchNextInfo.
    typedef struct
    {
        DEZ_TIME start;       // 0
        DEZ_TIME stop;        // 24
        uint8_t reserved[64]; // 48
    } tagDEZ_SMART_SEARCH_RET;

    // Condition of an event search (484 bytes), DEZ_FindFileByEvent.
    typedef struct
    {
        uint16_t majorType;                            // 0: DEZ_EVENT_MOTION or DEZ_EVENT_ALARM_IN
        uint16_t minorType;                            // 2: DEZ_EVENT_MINOR_ALL
        DEZ_TIME start;                                // 4
        DEZ_TIME stop;                                 // 28
        uint8_t reserved[132];                         // 52
        uint8_t conditions[DEZ_EVENT_CONDITION_BYTES]; // 184: 1 = search this channel or input
    } tagDEZ_SEARCH_EVENT_PARAM;

    // One event found (304 bytes), DEZ_FindNextEvent.
    typedef struct
    {
        uint16_t majorType;                        // 0
        uint16_t minorType;                        // 2
        DEZ_TIME start;                            // 4
        DEZ_TIME stop;                             // 28
        uint8_t channels[DEZ_EVENT_CHANNEL_BYTES]; // 52: byte i is 1 when channel first + i recorded it
        uint16_t alarmInput;                       // 116: the input of an alarm event
        uint8_t reserved[186];                     // 118
    } tagDEZ_SEARCH_EVENT_RET;

    // Condition of a picture search (140 bytes), DEZ_FindPicture.
    typedef struct
    {
        uint32_t size;         // 0: 140
        uint32_t channel;      // 4
        uint8_t pictureType;   // 8: DEZ_PICTYPE_
        uint8_t needCard;      // 9: 1 = search by the card number
        uint8_t reserved1[2];  // 10
        char cardNumber[40];   // 12
        DEZ_TIME start;        // 52
        DEZ_TIME stop;         // 76
        uint8_t reserved2[40]; // 100
    } tagDEZ_FIND_PICTURE_PARAM;

    // One picture found (172 bytes), DEZ_FindNextPicture.
    typedef struct
    {
        char fileName[DEZ_PICTURE_NAME_LEN]; // 0: the name to fetch it by
        DEZ_TIME time;                       // 64: when it was taken
        uint32_t fileSize;                   // 88: bytes
        char cardNumber[40];                 // 92
        uint8_t pictureType;                 // 132
        uint8_t reserved[39];                // 133
    } tagDEZ_FIND_PICTURE;

#pragma pack(pop)

    // ---- record searches -------------------------------------------------------------------------
    // Recordings of a channel that overlap [start, stop] (both ends included) of the kinds the
    // condition names.  A device that keeps no recordings fails with DEZ_ERR_UNSUPPORTED.
    int DEZ_FindFile_V30(int userID, const DEZ_FILECOND* condition);
    int DEZ_FindNextFile_V30(int findHandle, DEZ_FINDDATA_V30* data);
    // Closes record and event searches.
    DEZ_BOOL DEZ_FindClose_V30(int findHandle);
    // The same on a PC-NVR for the recordings it keeps of the device the condition names (only a
    // PC-NVR answers: others fail with DEZ_ERR_UNSUPPORTED).
    int DEZ_FindFile_PCNVR(int userID, const tagDEZ_FIND_FILE_PCNVR* condition);
    int DEZ_FindNextFile_PCNVR(int findHandle, tagDEZ_FINDDATA_PCNVR* data);
    DEZ_BOOL DEZ_FindClose_PCNVR(int findHandle);

    // ---- record labels -------------------------------------------------------------------------------
    int DEZ_FindRecordLabel(int userID, const tagDEZ_FIND_LABEL* condition);
    int DEZ_FindNextLabel(int findHandle, tagDEZ_FINDLABEL_DATA* data);
    DEZ_BOOL DEZ_StopFindLabel(int findHandle);
    // Adds a label to the recording a playback shows (the playback's channel, at the label's
    // time; the device refuses a time with no recording with DEZ_ERR_OPERATION) and gives its
    // identifier.  The device keeps its labels across restarts.
    DEZ_BOOL DEZ_InsertRecordLabel(int playHandle, const tagDEZ_RECORD_LABEL* label,
                                   tagDEZ_LABEL_IDENTIFY* identifier);
    // An unknown identifier fails with DEZ_ERR_PARAMETER.
    DEZ_BOOL DEZ_ModifyRecordLabel(int userID, const tagDEZ_MOD_RECORD_LABEL* label);
    // Deletes every label named; fails with DEZ_ERR_PARAMETER, deleting none, when one is unknown.
    DEZ_BOOL DEZ_DelRecordLabel(int userID, const tagDEZ_DEL_RECORD_LABEL* labels);

    // ---- motion search ---------------------------------------------------------------------------------
    // Spans of a channel's recordings in which motion was seen in one of the cells named.
    int DEZ_SmartSearch(int userID, const tagDEZ_SMART_SEARCH_PARAM* condition);
    int DEZ_SearchNextInfo(int searchHandle, tagDEZ_SMART_SEARCH_RET* hit);
    DEZ_BOOL DEZ_StopSearch(int searchHandle);

    // ---- event search (closed with DEZ_FindClose_V30) -------------------------------------------------
    int DEZ_FindFileByEvent(int userID, const tagDEZ_SEARCH_EVENT_PARAM* condition);
    int DEZ_FindNextEvent(int findHandle, tagDEZ_SEARCH_EVENT_RET* event);

    // ---- pictures ------------------------------------------------------------------------------------
    int DEZ_FindPicture(int userID, const tagDEZ_FIND_PICTURE_PARAM* condition);
    int DEZ_FindNextPicture(int findHandle, tagDEZ_FIND_PICTURE* picture);
    DEZ_BOOL DEZ_CloseFindPicture(int findHandle);
    // Copies the JPEG bytes of a picture found by a picture search into buffer; returnedSize gets
    // their number.  A picture larger than bufferSize fails with DEZ_ERR_BUFFER_TOO_SMALL (with
    // returnedSize set to the size it needs); an unknown name fails with DEZ_ERR_PARAMETER.
    DEZ_BOOL DEZ_GetPicture_V30(int userID, const char* pictureName, char* buffer, unsigned int bufferSize,
                                unsigned int* returnedSize);

    // ---- playback ----------------------------------------------------------------------------------
    // A playback streams a channel's recordings between two times (or one device file by
    // name) on a link of its own, as a live stream does (see "live view" in Dudizavu.h):
    // the data callback gets the 40-byte stream header (DEZ_SYSHEAD_DATA), then stream
    // data (DEZ_STREAM_DATA, MPEG-TS, one frame per call) whose key frames carry the
    // wall-clock time at which the picture was recorded.  Gaps without recordings are
    // skipped.  Nothing flows before DEZ_PLAYSTART.
    //
    // Pace: by default the device sends the media at the speed they are shown (a few
    // seconds ahead, then at the picture times, scaled by DEZ_PLAYFAST / DEZ_PLAYSLOW
    // steps and held by DEZ_PLAYPAUSE); a transfer speed (DEZ_PLAYSETSPEED) replaces
    // that pace with a byte rate, 0 as fast as the link allows (downloads).
    //
    // Position (DEZ_PLAYGETPOS): 0..99 while the span is being sent, 100 once everything
    // was sent, DEZ_PLAYPOS_BROKEN when the link broke (the call still succeeds).
    //
    // Stopping: once DEZ_StopPlayBack has returned no callback of the handle runs or
    // will run; the callback may stop its own handle.  A playback outlives a log-out of
    // its log-in; DEZ_Cleanup stops every playback.
#define DEZ_PLAYSTART 1
#define DEZ_PLAYSTOP 2
#define DEZ_PLAYPAUSE 3
#define DEZ_PLAYRESTART 4   // resume after DEZ_PLAYPAUSE
#define DEZ_PLAYFAST 5      // one speed step faster (each step doubles, at most 4 steps)
#define DEZ_PLAYSLOW 6      // one speed step slower (each step halves, at most 4 steps)
#define DEZ_PLAYNORMAL 7    // speed step 0
#define DEZ_PLAYGETPOS 13   // out: uint32 position
#define DEZ_PLAYSETSPEED 24 // in: uint32 transfer speed in kbit/s, 0 = as fast as the link allows
#define DEZ_PLAYPOS_DONE 100
#define DEZ_PLAYPOS_BROKEN 200

#pragma pack(push, 1)
    // Playback through a PC-NVR of the recordings it keeps of one device (320 bytes;
    // every byte not named is 0).
    typedef struct
    {
        uint32_t size;             // 0: 320
        char deviceAddress[16];    // 4: the recorded device's address
        uint8_t reserved1[128];    // 20
        uint16_t devicePort;       // 148: the recorded device's port
        uint8_t reserved2[66];     // 150
        char deviceIdentifier[48]; // 216: the recorded device's identifier
        uint32_t channel;          // 264: the device's channel number
        DEZ_TIME start;            // 268
        DEZ_TIME stop;             // 292
        uint8_t reserved3[4];      // 316
    } tagDEZ_PLAYCOND_PCNVR;
#pragma pack(pop)

    typedef void (*DEZ_PLAYDATA_CALLBACK)(int playHandle, unsigned int dataType, unsigned char* buffer,
                                          unsigned int size, void* user);

    // Opens a playback of a channel's recordings from start to stop (stop itself not included;
    // a span without recordings ends at once with position 100) and returns its handle, or -1
    // (DEZ_ERR_CHANNEL for a channel the device does not have, DEZ_ERR_PARAMETER for times that
    // are no valid date or do not rise).  window is not used: pass 0.  The handle also names the
    // channel for DEZ_InsertRecordLabel.
    int DEZ_PlayBackByTime(int userID, int channel, const DEZ_TIME* start, const DEZ_TIME* stop,
                           void* window);
    // The same through a PC-NVR (userID is the PC-NVR's log-in).  DEZ_ERR_PARAMETER when the
    // condition's size is not 320 or it names a device the PC-NVR does not record;
    // DEZ_ERR_UNSUPPORTED from a device that is no PC-NVR.  Every opening call fails with
    // DEZ_ERR_UNSUPPORTED on a device that keeps no recordings.
    int DEZ_PlayBackByTime_PCNVR(int userID, const tagDEZ_PLAYCOND_PCNVR* condition);
    // Opens a playback of one device file by the name a record search gave (at most 100
    // bytes; the whole recording, also when the search cut it to its span);
    // DEZ_ERR_PARAMETER for a name the device does not know.
    int DEZ_PlayBackByName(int userID, const char* fileName, void* window);
    // Sets (or, with a null callback, removes) the data callback; a callback set after the
    // header came gets the header first.
    DEZ_BOOL DEZ_SetPlayDataCallBack(int playHandle, DEZ_PLAYDATA_CALLBACK callback, void* user);
    // Commands without data: DEZ_PLAYSTART, DEZ_PLAYSTOP (the device sends no more),
    // DEZ_PLAYPAUSE, DEZ_PLAYRESTART, DEZ_PLAYFAST, DEZ_PLAYSLOW, DEZ_PLAYNORMAL; outValue may
    // be null and gets 0.  Also DEZ_PLAYGETPOS (the position into outValue, which must be given)
    // and DEZ_PLAYSETSPEED (inValue the speed).  Errors as DEZ_PlayBackControl_V40; a command
    // on a link that broke fails with DEZ_ERR_SEND.
    DEZ_BOOL DEZ_PlayBackControl(int playHandle, unsigned int command, unsigned int inValue,
                                 unsigned int* outValue);
    // Every command; DEZ_PLAYGETPOS writes 4 bytes to outBuffer, DEZ_PLAYSETSPEED reads 4 bytes
    // from inBuffer (inLength 4).  outLength, when given, gets the bytes written.
    // DEZ_ERR_PARAMETER for an unknown command or a missing buffer; DEZ_ERR_USER_ID for a handle
    // that is not open.
    DEZ_BOOL DEZ_PlayBackControl_V40(int playHandle, unsigned int command, const void* inBuffer,
                                     unsigned int inLength, void* outBuffer, unsigned int* outLength);
    DEZ_BOOL DEZ_StopPlayBack(int playHandle);

#ifdef __cplusplus
} // extern "C"

#define DEZ_CHECK_SEARCH_RECORD(type, bytes)                                                                 \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")
DEZ_CHECK_SEARCH_RECORD(DEZ_FILECOND, 96);
DEZ_CHECK_SEARCH_RECORD(DEZ_FINDDATA_V30, 188);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_FIND_FILE_PCNVR, 368);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_FINDDATA_PCNVR, 196);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_FIND_LABEL, 136);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_FINDLABEL_DATA, 160);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_RECORD_LABEL, 112);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_LABEL_IDENTIFY, 64);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_MOD_RECORD_LABEL, 176);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_DEL_RECORD_LABEL, 1608);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_SMART_SEARCH_PARAM, 6208);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_SMART_SEARCH_RET, 112);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_SEARCH_EVENT_PARAM, 484);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_SEARCH_EVENT_RET, 304);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_PLAYCOND_PCNVR, 320);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_FIND_PICTURE_PARAM, 140);
DEZ_CHECK_SEARCH_RECORD(tagDEZ_FIND_PICTURE, 172);
#undef DEZ_CHECK_SEARCH_RECORD

// The offsets callers read and write directly.
static_assert(offsetof(tagDEZ_PLAYCOND_PCNVR, devicePort) == 148, "");
static_assert(offsetof(tagDEZ_PLAYCOND_PCNVR, deviceIdentifier) == 216, "");
static_assert(offsetof(tagDEZ_PLAYCOND_PCNVR, channel) == 264, "");
static_assert(offsetof(tagDEZ_PLAYCOND_PCNVR, start) == 268, "");
static_assert(offsetof(tagDEZ_PLAYCOND_PCNVR, stop) == 292, "");
static_assert(offsetof(DEZ_FILECOND, cardNumber) == 16, "");
static_assert(offsetof(DEZ_FILECOND, start) == 48, "");
static_assert(offsetof(DEZ_FILECOND, stop) == 72, "");
static_assert(offsetof(DEZ_FINDDATA_V30, start) == 100, "");
static_assert(offsetof(DEZ_FINDDATA_V30, stop) == 124, "");
static_assert(offsetof(DEZ_FINDDATA_V30, fileSize) == 148, "");
static_assert(offsetof(DEZ_FINDDATA_V30, locked) == 152, "");
static_assert(offsetof(DEZ_FINDDATA_V30, fileType) == 185, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, address) == 4, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, port) == 148, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, identifier) == 216, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, channel) == 264, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, cardNumber) == 280, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, start) == 320, "");
static_assert(offsetof(tagDEZ_FIND_FILE_PCNVR, stop) == 344, "");
static_assert(offsetof(tagDEZ_FINDDATA_PCNVR, fileSize) == 148, "");
static_assert(offsetof(tagDEZ_FINDDATA_PCNVR, locked) == 152, "");
static_assert(offsetof(tagDEZ_FINDDATA_PCNVR, fileType) == 193, "");
static_assert(offsetof(tagDEZ_FIND_LABEL, start) == 8, "");
static_assert(offsetof(tagDEZ_FIND_LABEL, stop) == 32, "");
static_assert(offsetof(tagDEZ_FIND_LABEL, name) == 56, "");
static_assert(offsetof(tagDEZ_FINDLABEL_DATA, time) == 40, "");
static_assert(offsetof(tagDEZ_FINDLABEL_DATA, identifier) == 64, "");
static_assert(offsetof(tagDEZ_RECORD_LABEL, time) == 4, "");
static_assert(offsetof(tagDEZ_RECORD_LABEL, quickAdd) == 28, "");
static_assert(offsetof(tagDEZ_RECORD_LABEL, name) == 32, "");
static_assert(offsetof(tagDEZ_MOD_RECORD_LABEL, name) == 96, "");
static_assert(offsetof(tagDEZ_DEL_RECORD_LABEL, mode) == 4, "");
static_assert(offsetof(tagDEZ_DEL_RECORD_LABEL, count) == 6, "");
static_assert(offsetof(tagDEZ_DEL_RECORD_LABEL, identifiers) == 8, "");
static_assert(offsetof(tagDEZ_SMART_SEARCH_PARAM, start) == 4, "");
static_assert(offsetof(tagDEZ_SMART_SEARCH_PARAM, stop) == 28, "");
static_assert(offsetof(tagDEZ_SMART_SEARCH_PARAM, motionArea) == 52, "");
static_assert(offsetof(tagDEZ_SMART_SEARCH_PARAM, sensitivity) == 6196, "");
static_assert(offsetof(tagDEZ_SMART_SEARCH_RET, stop) == 24, "");
static_assert(offsetof(tagDEZ_SEARCH_EVENT_PARAM, start) == 4, "");
static_assert(offsetof(tagDEZ_SEARCH_EVENT_PARAM, stop) == 28, "");
static_assert(offsetof(tagDEZ_SEARCH_EVENT_PARAM, conditions) == 184, "");
static_assert(offsetof(tagDEZ_SEARCH_EVENT_RET, start) == 4, "");
static_assert(offsetof(tagDEZ_SEARCH_EVENT_RET, stop) == 28, "");
static_assert(offsetof(tagDEZ_SEARCH_EVENT_RET, channels) == 52, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE_PARAM, pictureType) == 8, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE_PARAM, needCard) == 9, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE_PARAM, cardNumber) == 12, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE_PARAM, start) == 52, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE_PARAM, stop) == 76, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE, time) == 64, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE, fileSize) == 88, "");
static_assert(offsetof(tagDEZ_FIND_PICTURE, cardNumber) == 92, "");
#endif
