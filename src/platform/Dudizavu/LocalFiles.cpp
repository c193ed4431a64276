#include "LocalFiles.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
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
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
              static_cast<unsigned long long>(st.st_size) <= maxSize;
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

unsigned int WriteLocalFile(const char* path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return DEZ_ERR_CREATE_FILE;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
    {
        std::remove(path);
        return DEZ_ERR_WRITE_FILE;
    }
    return DEZ_ERR_NONE;
}
} // namespace Dudizavu
