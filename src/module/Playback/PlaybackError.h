// The error numbers of the playback services (main module 3) and the codes built from them.
#pragma once

#include "module/Public/ErrorMgr.h"

#include <cstdint>
#include <string>

namespace Dizid
{

// Numbers of sub module 0 with main module 3; the error catalogue holds their texts.
struct PlaybackError
{
    enum Number : uint32_t
    {
        Refused = 0, // no text
        NeedStopPlaying = 1,
        CameraNotAvailable = 2,
        DVRLookupFailed = 3,
        NVRLookupFailed = 4,
        NoPlayFiles = 6,
        InvalidPlayParameters = 8,
        NoPlayerParameters = 9, // no text
        SnapshotFailed = 12,
        GetStreamFailed = 14,
        DownloadFailed = 15,
        NoFileAtTime = 16,
        OpenFileFailed = 17,
        CameraDisabled = 19,
        StreamParseNoResource = 20,
        AlarmInputMissing = 21,
        Cancelled = 22,
        LabelNotFound = 23,
        InsertLabelFailed = 24,
        PlayerResourceFailed = 25,
        SmartLookupFailed = 26,
        DVROffline = 48,
        NVROffline = 49,
    };

    static constexpr uint64_t Own(Number number)
    {
        return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubOwn, number);
    }
    // The enumerator's name of an own number ("NeedStopPlaying"); "unknown" for others.
    static const char* Name(uint32_t number);
    // A code as log lines give it: "own NeedStopPlaying", "device SDK 7", "player 12";
    // the sub module's number for one without a name.
    static std::string Describe(uint64_t code);

    // A device SDK error number (DEZ_GetLastError) as a playback error.
    static constexpr uint64_t Sdk(uint32_t number)
    {
        return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubDeviceSdk, number);
    }
};

} // namespace Dizid
