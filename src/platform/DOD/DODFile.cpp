// Files, folders and the executable's path of the runtime.
#include "platform/DOD/DOD.h"
#include "platform/DOD/DODPrivate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int ToOpenFlags(int flags)
{
    bool read = (flags & DOD_FILE_READ) != 0;
    bool write = (flags & (DOD_FILE_WRITE | DOD_FILE_APPEND)) != 0;
    int result = read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    if (flags & DOD_FILE_CREATE)
        result |= O_CREAT;
    if (flags & DOD_FILE_APPEND)
        result |= O_APPEND;
    if (flags & DOD_FILE_TRUNCATE)
        result |= O_TRUNC;
    return result | O_CLOEXEC;
}

// Files and folders the program makes hold the operator's recordings, pictures,
// logs and accounts: its own user's alone unless the caller names a mode.
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;

// A POSIX mode (1..0777) as it stands; anything else (the attribute values some
// callers pass) the private mode.
mode_t CreateMode(int permissions)
{
    return permissions > 0 && permissions <= 0777 ? static_cast<mode_t>(permissions) : kPrivateFile;
}
} // namespace

DOD_FILE DOD_OpenFile(const char* path, int flags, int permissions)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    int fd = ::open(path, ToOpenFlags(flags), CreateMode(permissions));
    if (fd < 0)
        return DodPrivate::Fail(errno);
    return fd;
}

DOD_FILE DOD_OpenRegularFile(const char* path, int flags, int permissions)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    const int fd =
        ::open(path, (ToOpenFlags(flags) & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK, CreateMode(permissions));
    if (fd < 0)
        return DodPrivate::Fail(errno == ENODEV || errno == ENXIO ? ENXIO : errno);
    struct stat st;
    int refusal = 0;
    if (::fstat(fd, &st) != 0)
        refusal = errno;
    else if (S_ISDIR(st.st_mode))
        refusal = EISDIR;
    else if (!S_ISREG(st.st_mode))
        refusal = ENXIO;
    else if ((flags & DOD_FILE_TRUNCATE) != 0 && ::ftruncate(fd, 0) != 0)
        refusal = errno;
    // A regular file never blocks; the flag goes so that later calls behave as usual.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = errno;
    if (refusal == 0)
        return fd;
    ::close(fd);
    return DodPrivate::Fail(refusal);
}

int DOD_CloseFile(DOD_FILE file)
{
    return ::close(file) == 0 ? 0 : DodPrivate::Fail(errno);
}

int DOD_ReadFile(DOD_FILE file, void* buffer, unsigned int size, unsigned int* bytesRead)
{
    ssize_t n;
    do
        n = ::read(file, buffer, size);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return DodPrivate::Fail(errno);
    if (bytesRead != nullptr)
        *bytesRead = static_cast<unsigned int>(n);
    return 0;
}

int DOD_WriteFile(DOD_FILE file, const void* buffer, unsigned int size, unsigned int* bytesWritten)
{
    const char* data = static_cast<const char*>(buffer);
    unsigned int done = 0;
    while (done < size)
    {
        ssize_t n = ::write(file, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return DodPrivate::Fail(errno);
        done += static_cast<unsigned int>(n);
    }
    if (bytesWritten != nullptr)
        *bytesWritten = done;
    return 0;
}

int DOD_FileSeek(DOD_FILE file, int64_t offset, int whence, int64_t* position)
{
    int how = whence == DOD_SEEK_CUR ? SEEK_CUR : (whence == DOD_SEEK_END ? SEEK_END : SEEK_SET);
    off_t at = ::lseek(file, static_cast<off_t>(offset), how);
    if (at < 0)
        return DodPrivate::Fail(errno);
    if (position != nullptr)
        *position = at;
    return 0;
}

int DOD_FileStat(DOD_FILE file, uint64_t* size)
{
    struct stat st;
    if (::fstat(file, &st) != 0)
        return DodPrivate::Fail(errno);
    if (size != nullptr)
        *size = static_cast<uint64_t>(st.st_size);
    return 0;
}

int DOD_DeleteFile(const char* path)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    return ::unlink(path) == 0 ? 0 : DodPrivate::Fail(errno);
}

int DOD_RenameFile(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr)
        return DodPrivate::Fail(EINVAL);
    return ::rename(from, to) == 0 ? 0 : DodPrivate::Fail(errno);
}

int DOD_CopyFile(const char* from, const char* to, int failIfExists)
{
    if (from == nullptr || to == nullptr)
        return DodPrivate::Fail(EINVAL);
    int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return DodPrivate::Fail(errno);
    int outFlags = O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC);
    int out = ::open(to, outFlags, kPrivateFile);
    if (out < 0)
    {
        int error = errno;
        ::close(in);
        return DodPrivate::Fail(error);
    }
    char buffer[64 * 1024];
    int result = 0;
    for (;;)
    {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 || DOD_WriteFile(out, buffer, static_cast<unsigned int>(n), nullptr) != 0)
        {
            result = DodPrivate::Fail(n < 0 ? errno : DOD_GetLastError());
            break;
        }
    }
    ::close(in);
    if (::close(out) != 0 && result == 0)
        result = DodPrivate::Fail(errno);
    return result;
}

int DOD_AccessFile(const char* path, int mode)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    int how = F_OK;
    if (mode & 2)
        how |= W_OK;
    if (mode & 4)
        how |= R_OK;
    return ::access(path, how) == 0 ? 0 : DodPrivate::Fail(errno);
}

int DOD_MakeDir(const char* path)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    if (::mkdir(path, kPrivateFolder) == 0)
        return 0;
    struct stat st;
    if (errno == EEXIST && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    return DodPrivate::Fail(errno);
}

int DOD_RemoveDir(const char* path)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    return ::rmdir(path) == 0 ? 0 : DodPrivate::Fail(errno);
}

DOD_HANDLE DOD_OpenDir(const char* path)
{
    if (path == nullptr)
    {
        DodPrivate::SetLastError(EINVAL);
        return nullptr;
    }
    DIR* dir = ::opendir(path);
    if (dir == nullptr)
        DodPrivate::SetLastError(errno);
    return dir;
}

int DOD_FindFile(DOD_HANDLE handle, char* name, unsigned int size, int* isDir)
{
    DIR* dir = static_cast<DIR*>(handle);
    if (dir == nullptr || name == nullptr || size == 0)
        return DodPrivate::Fail(EINVAL);
    while (struct dirent* entry = ::readdir(dir))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        std::snprintf(name, size, "%s", entry->d_name);
        if (isDir != nullptr)
        {
            struct stat st;
            bool dirEntry = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN &&
                ::fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                dirEntry = S_ISDIR(st.st_mode);
            *isDir = dirEntry ? 1 : 0;
        }
        return 0;
    }
    return DodPrivate::Fail(ENOENT);
}

int DOD_CloseDir(DOD_HANDLE handle)
{
    DIR* dir = static_cast<DIR*>(handle);
    if (dir == nullptr)
        return DodPrivate::Fail(EINVAL);
    return ::closedir(dir) == 0 ? 0 : DodPrivate::Fail(errno);
}

int DOD_IsSymLink(const char* path)
{
    if (path == nullptr)
        return DodPrivate::Fail(EINVAL);
    struct stat st;
    if (::lstat(path, &st) != 0)
        return DodPrivate::Fail(errno);
    return S_ISLNK(st.st_mode) ? 1 : 0;
}

int DOD_GetCurExePath(char* path, unsigned int size)
{
    if (path == nullptr || size == 0)
        return DodPrivate::Fail(EINVAL);
    ssize_t n = ::readlink("/proc/self/exe", path, size - 1);
    if (n < 0)
    {
        path[0] = '\0';
        return DodPrivate::Fail(errno);
    }
    path[n] = '\0';
    return 0;
}
