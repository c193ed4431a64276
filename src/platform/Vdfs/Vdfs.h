// libVdfsSDK: recordings of a network store, read from a local folder (usually a share that
// libHostKit has bound to a mount folder) and streamed into a data callback.
//
// Recording folder layout: one file per recording, directly in the folder, named
//     ch<CC>_<YYYYMMDDhhmmss>_<YYYYMMDDhhmmss>.dzs
// CC is the channel (two digits, 01-99), then the recording's begin and end in local time.
// The content is a stream in the program's stream format: the 40-byte stream header followed
// by MPEG-TS stream data (188-byte packets).  Other names are ignored.
//
// A stream sends the header of the first recording that overlaps the span (data type 1), then
// the stream data of every overlapping recording in time order (data type 2), on a thread of
// its own.  The first and last recordings are cut to the span in proportion to their bytes
// (at packet boundaries; the picture starts at the next key frame).  The position is counted
// in bytes.
//
// Pace: by default the data go out at the rate they were recorded (a few seconds ahead),
// scaled by the play step and held while paused; a transfer speed replaces that pace with a
// byte rate (0 as fast as the data can be read).
//
// Errors: the calls return -1 (VDFS_GetStreamByTimeEx) or a non-zero value on failure and
// set the calling thread's last error (VDFS_GetLastError).
// Threads: every call may be made from any thread.  The data callback runs on the stream's
// own thread, gets every buffer once and must return soon; it may stop its own stream.
// Once VDFS_Stop has returned (from another thread) no callback of the handle runs.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#define VDFS_OK 0
#define VDFS_ERR_PARAMETER 1    // a null argument, times that are no date or do not rise, a bad channel
#define VDFS_ERR_FOLDER 2       // the recording folder cannot be read
#define VDFS_ERR_NO_RECORDING 3 // no recording of the channel overlaps the span
#define VDFS_ERR_FILE 4         // a recording cannot be read or has no valid stream header
#define VDFS_ERR_HANDLE 5       // the handle is not open
#define VDFS_ERR_RESOURCE 6     // the stream thread could not be started

#define VDFS_DATA_HEADER 1
#define VDFS_DATA_STREAM 2

#define VDFS_POS_DONE 100
#define VDFS_POS_BROKEN 200 // a recording could not be read to its end

    // Where the recordings are: the folder text (a mount folder bound by libHostKit is read at
    // the folder it is bound to).  The reserved words are 0.
    typedef struct
    {
        const char* folder;
        uint32_t reserved[3];
    } VDFS_SOURCE;

    // Local time.
    typedef struct
    {
        uint32_t year;
        uint32_t month;
        uint32_t day;
        uint32_t hour;
        uint32_t minute;
        uint32_t second;
    } VDFS_TIME;

    typedef void (*VDFS_DATA_CALLBACK)(int handle, unsigned int dataType, unsigned char* buffer,
                                       unsigned int size, void* user);

    // Opens and starts a stream of channel's recordings from start to stop and returns its
    // handle, or -1.  mode: 16 (streams of the player and the downloader; every mode is served
    // alike).
    int VDFS_GetStreamByTimeEx(const VDFS_SOURCE* source, const VDFS_TIME* start, const VDFS_TIME* stop,
                               int channel, int mode, VDFS_DATA_CALLBACK callback, void* user);
    // Stops and closes the stream; 0, or -1 for a handle that is not open.
    int VDFS_Stop(int handle);
    // Holds (pause non-zero) or resumes the stream; 0 or -1.
    int VDFS_GetStreamPause(int handle, int pause);
    // 0..99 while the span is being sent, VDFS_POS_DONE once everything was sent,
    // VDFS_POS_BROKEN when reading failed; -1 for a handle that is not open.
    int VDFS_GetPos(int handle);
    // Transfer speed in kbit/s, 0 as fast as the data can be read; replaces the recorded pace.
    int VDFS_SetStreamSpeed(int handle, unsigned int kbitPerSecond);
    // Play step -4..4 (each step doubles or halves the recorded pace, 0 the recorded pace).
    int VDFS_SetPlayStep(int handle, int step);
    // The calling thread's last error (VDFS_ERR_*), 0 before any failure.
    int VDFS_GetLastError(void);
    // A short English text of an error number.
    const char* VDFS_GetErrorText(int error);

#ifdef __cplusplus
} // extern "C"
#endif
