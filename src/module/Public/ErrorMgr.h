// Composition of the core's 64-bit error codes.
#pragma once

#include <cstdint>

namespace Dizid
{

// A last-error code is unsigned 64 bits: main module in bits 63-48, sub module in bits 47-32,
// detail number in bits 31-0.  The upper half alone is the module code, (main << 16) + sub.
// 0 means no error.  Stateless; every operation may be called from any thread.
class CErrorMgr
{
public:
    // The part of the system that failed.
    enum ErrorMgrMainModule
    {
        MainDatabaseFiles = 1,
        MainInfoModel = 2,
        MainPlayback = 3,
        MainPreview = 4,
        MainTvWall = 5,
        MainEmail = 6,
        MainDeviceAction = 7,
        MainBroadcast = 8,
        MainRecord = 9,
        MainVoiceTalk = 10,
    };

    // Where the detail number comes from.
    enum ErrorMgrSubModule
    {
        SubOwn = 0,          // a number of the program's own, defined by the class that sets it
        SubDeviceSdk = 1,    // the device SDK's last error
        SubDeviceFile = 2,   // the device-file streaming library's error
        SubStreamClient = 3, // the stream client library's error
        SubSqlite = 4,       // SQLite's result code
        SubPlayer = 5,       // the player library's error
        SubRecordStore = 8,  // the local recording store's error
    };

    CErrorMgr() = default;
    ~CErrorMgr() = default;

    static constexpr uint32_t CreateModuleCode(ErrorMgrMainModule main, ErrorMgrSubModule sub)
    {
        // Each module takes 16 bits; masking keeps an out-of-range value from spilling over.
        return ((static_cast<uint32_t>(main) & 0xFFFFu) << 16) | (static_cast<uint32_t>(sub) & 0xFFFFu);
    }

    static constexpr uint64_t CreateErrorCode(ErrorMgrMainModule main, ErrorMgrSubModule sub, uint32_t number)
    {
        return (static_cast<uint64_t>(CreateModuleCode(main, sub)) << 32) | number;
    }
};

} // namespace Dizid
