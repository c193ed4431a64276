// Packing and unpacking of database archives (zip) for the database tool.
//
// Unpacking trusts nothing in the archive: every entry is checked before the first
// byte is written (a name that is absolute, climbs with "..", uses "\" or a drive
// letter, a link, or an entry over the size limit refuses the whole archive), files
// are created owner-only and never through a link, and a refused or failed unpack
// leaves nothing behind.
// Threads: no shared state; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace DbTool
{

enum class EArchiveResult
{
    Ok,
    Failed,  // the archive or a file could not be read or written
    Refused, // an entry is unsafe or too large
};

struct tagArchiveLimits
{
    uint64_t maxEntryBytes = 4ull << 30; // one entry, unpacked
    uint64_t maxTotalBytes = 8ull << 30; // all entries together
};

// Whether an entry name stays inside the folder it is unpacked into: relative,
// "/"-separated, no "." or ".." part, no "\", no drive letter, no control character.
bool IsSafeEntryName(const std::string& name);

// Packs one file into a new archive (an existing archive is replaced), stored under its
// own file name.  message says why on failure.
EArchiveResult CompressFile(const std::string& file, const std::string& archive, std::string& message);

// Unpacks an archive into folder, which must not exist yet (it is made owner-only).
EArchiveResult DecompressArchive(const std::string& archive, const std::string& folder,
                                 const tagArchiveLimits& limits, std::string& message);

} // namespace DbTool
