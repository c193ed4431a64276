// Dudizavu: searches of a device's own log.  Include it beside Dudizavu.h, whose conventions
// and the search conventions of DudizavuSearch.h hold here too.
//
// A device keeps two logs: the ordinary one and, apart from it, the disks' SMART information
// entries (major DEZ_LOG_MAJOR_INFORMATION, minor DEZ_LOG_MINOR_SMART), which only a search with
// the SMART-only flag reads.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

// Query modes of a log search.
#define DEZ_LOG_QUERY_ALL 0
#define DEZ_LOG_QUERY_BY_TYPE 1
#define DEZ_LOG_QUERY_BY_TIME 2
#define DEZ_LOG_QUERY_BY_TYPE_AND_TIME 3

// Major types of log entries; 0 stands for all in a condition, as does a minor type of 0.
#define DEZ_LOG_MAJOR_ALARM 1
#define DEZ_LOG_MAJOR_EXCEPTION 2
#define DEZ_LOG_MAJOR_OPERATION 3
#define DEZ_LOG_MAJOR_INFORMATION 4
#define DEZ_LOG_MINOR_SMART 162

#define DEZ_LOG_DESCRIPTION_LEN 11840

#pragma pack(push, 1)

    // What a log search asks for (64 bytes), as sent to the device.
    typedef struct
    {
        uint32_t mode;      // 0: DEZ_LOG_QUERY_
        uint32_t major;     // 4
        uint32_t minor;     // 8
        DEZ_TIME start;     // 12: used by the modes with a time
        DEZ_TIME stop;      // 36
        uint32_t smartOnly; // 60: 1 reads the SMART entries alone
    } tagDEZ_LOG_CONDITION;

    // One log entry (12072 bytes), DEZ_FindNextLog_V30.  Texts are zero-padded byte strings in
    // the device codec; a field filled to its width carries no terminating zero.
    typedef struct
    {
        DEZ_TIME logTime;                          // 0
        uint32_t majorType;                        // 24
        uint32_t minorType;                        // 28
        char localOperator[16];                    // 32: the user at the device's own panel
        char remoteOperator[16];                   // 48: the user of a remote client
        char remoteHostAddress[148];               // 64: begins with the IPv4 text
        uint32_t logChannel;                       // 212: 0 for none
        uint8_t reserved[16];                      // 216
        char description[DEZ_LOG_DESCRIPTION_LEN]; // 232
    } DEZ_LOG_V30;

#pragma pack(pop)

    // Opens a search of the device's log in [start, stop] (both ends included; only the modes
    // with a time look at them): a handle of 0 or more, or -1 with the last error set.
    // smartOnly 1 searches the SMART entries alone.
    int DEZ_FindDVRLog_V30(int userID, int mode, int major, int minor, const DEZ_TIME* start,
                           const DEZ_TIME* stop, int smartOnly);
    // The next entry, oldest first: DEZ_FIND_FOUND, DEZ_FIND_BUSY, DEZ_FIND_END or DEZ_FIND_FAILED.
    int DEZ_FindNextLog_V30(int findHandle, DEZ_LOG_V30* entry);
    DEZ_BOOL DEZ_FindLogClose_V30(int findHandle);

#ifdef __cplusplus
}

static_assert(sizeof(tagDEZ_LOG_CONDITION) == 64, "tagDEZ_LOG_CONDITION must be 64 bytes");
static_assert(sizeof(DEZ_LOG_V30) == 12072, "DEZ_LOG_V30 must be 12072 bytes");
static_assert(offsetof(DEZ_LOG_V30, majorType) == 24, "");
static_assert(offsetof(DEZ_LOG_V30, localOperator) == 32, "");
static_assert(offsetof(DEZ_LOG_V30, remoteOperator) == 48, "");
static_assert(offsetof(DEZ_LOG_V30, remoteHostAddress) == 64, "");
static_assert(offsetof(DEZ_LOG_V30, logChannel) == 212, "");
static_assert(offsetof(DEZ_LOG_V30, description) == 232, "");
#endif
