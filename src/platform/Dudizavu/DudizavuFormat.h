// Dudizavu: disk formatting on a logged-in device.  Included by Dudizavu.h (include that
// one); the conventions there hold here too.
//
// A format runs on the device over seconds; the caller polls its progress with the
// handle DEZ_FormatDisk gave and closes the handle once done with it.
#pragma once

#ifdef __cplusplus
extern "C"
{
#endif

// The states DEZ_GetFormatProgress reports; any other value is a failure too.
#define DEZ_FORMAT_RUNNING 0
#define DEZ_FORMAT_DONE 1
#define DEZ_FORMAT_ABNORMAL 2

    // Starts formatting the disk: a handle of 0 or more, or -1 with the last error set
    // (DEZ_ERR_USER_ID, DEZ_ERR_PARAMETER for a disk the device lacks, or the device's refusal).
    int DEZ_FormatDisk(int userID, int disk);
    // The disk being formatted, its progress in percent and the state (DEZ_FORMAT_...).  False
    // with the last error set when the device could not be asked (DEZ_ERR_USER_ID for an
    // unknown handle, DEZ_ERR_PARAMETER for a null output); the outputs change only on success.
    DEZ_BOOL DEZ_GetFormatProgress(int handle, int* disk, int* percent, int* state);
    // Releases the handle (the device forgets the format's progress); false with
    // DEZ_ERR_USER_ID for an unknown handle.
    DEZ_BOOL DEZ_CloseFormatHandle(int handle);

#ifdef __cplusplus
}
#endif
