#include "platform/HostKit/HostKit.h"

#include <sys/statvfs.h>

extern "C"
{

    int GetLocalDriveSpace(const char* path, unsigned long long* total, unsigned long long* free)
    {
        struct statvfs volume = {};
        if (!path || ::statvfs(path, &volume) != 0)
            return -1;
        const unsigned long long unit = volume.f_frsize != 0 ? volume.f_frsize : volume.f_bsize;
        if (total)
            *total = static_cast<unsigned long long>(volume.f_blocks) * unit;
        if (free)
            *free = static_cast<unsigned long long>(volume.f_bavail) * unit;
        return 0;
    }

} // extern "C"
