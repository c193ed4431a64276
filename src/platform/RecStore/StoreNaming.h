// Names of the store's files.  Keys come from device settings, so they are
// made safe before they become part of a path.
#pragma once

#include <cstdint>
#include <string>

namespace RecStore
{

// The key with every character other than letters, digits, ".", "-", "_" and
// "#" replaced by "_", a leading "." as well, cut to 120 characters; "record"
// for an empty key.
std::string SafeFileKey(const std::string& key);

// "<folder>[/<YYYYMMDD>]/<safe key>_<YYYYMMDDhhmmss>.mp4" for the local time of
// wallUs (now when negative), with "_1", "_2" ... before ".mp4" when a file of
// the name exists.  Makes the folders and creates the file empty, so that no
// other recording takes the name; empty when that fails (errno says why).
std::string ReserveNewFile(const std::string& folder, bool dayFolder, const std::string& safeKey,
                           std::int64_t wallUs);

// Makes folder and the folders above it that are missing, each owner-only (0700);
// true when folder is then a folder.
bool MakePrivateFolders(const std::string& folder);

// True when relative names a file below a folder: not empty, not absolute, no
// "." or ".." component, ending in ".mp4".
bool IsStoreRelativePath(const std::string& relative);

} // namespace RecStore
