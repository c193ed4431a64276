// Whole local files the SDK sends to a device or writes from one (upgrade, upload, configuration
// file), at the path the caller gave and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Dudizavu
{
// Whether path is a usable path for a buffer of bufferSize bytes: not null or empty, and short
// enough to fit with its terminating zero (a path is never cut).
bool PathFits(const char* path, size_t bufferSize);
// The whole file; false when it cannot be read, is not a regular file (a link, a FIFO, a
// device), is empty or larger than maxSize. Never blocks on what it opens.
bool ReadLocalFile(const char* path, size_t maxSize, std::vector<uint8_t>& bytes);
// Writes bytes as the file at path: DEZ_ERR_NONE, DEZ_ERR_CREATE_FILE when it cannot be opened
// or is not a regular file (a link is not followed, a FIFO or device is left as it is), or
// DEZ_ERR_WRITE_FILE when writing failed (what was written is removed then).  Never blocks on
// what it opens.  A new file gets permissions (before the umask).
unsigned int WriteLocalFile(const char* path, const std::vector<uint8_t>& bytes,
                            unsigned int permissions = 0666);
} // namespace Dudizavu
