// Dudizavu: the asynchronous write of a channel's access-camera information.  Include it after
// Dudizavu.h; the conventions there hold here too.
//
// DEZ_SetAccessCameraInfo returns at once with a long-configuration handle; the write's progress
// then arrives through the callback on an SDK thread: DEZ_LONGCFG_PROCESSING, then
// DEZ_LONGCFG_SUCCEEDED or DEZ_LONGCFG_FAILED.  DEZ_CloseLongCfgHandle releases the handle;
// once it returns, no callback of that handle runs (one running when it was called has ended).
// Any thread; the callback may close its own handle.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// The states a long-configuration callback reports.
#define DEZ_LONGCFG_SUCCEEDED 1
#define DEZ_LONGCFG_FAILED 2
#define DEZ_LONGCFG_PROCESSING 3

    typedef void (*DEZ_LONGCFG_CALLBACK)(long handle, long state, void* user);

    // Starts writing the record to the channel: a handle of 0 or more, or -1 with the last error
    // set (DEZ_ERR_PARAMETER for a null record or callback or a negative channel).  A device that
    // refuses the write, or cannot be reached, ends it with DEZ_LONGCFG_FAILED.
    long DEZ_SetAccessCameraInfo(int userID, int channel, const tagDEZ_ACCESS_CAMERA_INFO* info,
                                 DEZ_LONGCFG_CALLBACK callback, void* user);
    // False with DEZ_ERR_USER_ID for an unknown handle.
    DEZ_BOOL DEZ_CloseLongCfgHandle(long handle);

#ifdef __cplusplus
}
#endif
