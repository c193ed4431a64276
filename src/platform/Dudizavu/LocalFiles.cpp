#include "LocalFiles.h"

#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dudizavu
{
bool PathFits(const char* path, size_t bufferSize)
{
    return path != nullptr && path[0] != '\0' && strnlen(path, bufferSize) < bufferSize;
}

bool ReadLocalFile(const char* path, size_t maxSize, std::vector<uint8_t>& bytes)
{
    // Without blocking and without following a link: a FIFO or device chosen by mistake must
    // fail at once instead of holding the worker (and the busy dialog waiting for it) for good.
    const int fd = DOD_OpenRegularFile(path, DOD_FILE_READ, 0);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok =
        ::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<unsigned long long>(st.st_size) <= maxSize;
    if (ok)
    {
        // Read no more than the cap even when the file grows meanwhile.
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (ok && done < bytes.size())
        {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += ok ? static_cast<size_t>(n) : 0;
        }
    }
    ::close(fd);
    if (!ok)
        bytes.clear();
    return ok;
}

unsigned int WriteLocalFile(const char* path, const std::vector<uint8_t>& bytes, unsigned int permissions)
{
    // Never through a link and never into a FIFO or device: the file is opened without following
    // a link and without blocking, and emptied only once it proved a regular file.
    const int fd = DOD_OpenRegularFile(path, DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_TRUNCATE,
                                       static_cast<int>(permissions));
    if (fd < 0)
        return DEZ_ERR_CREATE_FILE;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();)
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok)
    {
        ::unlink(path);
        return DEZ_ERR_WRITE_FILE;
    }
    return DEZ_ERR_NONE;
}
} // namespace Dudizavu
