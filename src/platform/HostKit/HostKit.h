// libHostKit: facts about the host's drives.  This version carries the
// free-space query; the mapping of network shares comes with remote playback.
//
// Every function may be called from any thread and returns at once (one
// system call).
#pragma once

#ifdef __cplusplus
extern "C"
{
#endif

    // Total and free bytes (free to an unprivileged user) of the volume that
    // holds path.  Returns 0 on success; -1 when path is null or names nothing
    // on a mounted volume, the outputs untouched then.
    int GetLocalDriveSpace(const char* path, unsigned long long* total, unsigned long long* free);

#ifdef __cplusplus
} // extern "C"
#endif
