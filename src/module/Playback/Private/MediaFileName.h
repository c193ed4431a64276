// Names and places of the media files the engines write from what users typed
// (group and camera names): clips, snapshots and thumbnails.
//
// - Name parts are reduced to safe characters, so a name holding "/", "\" or
//   ".." names no other folder.
// - Paths are checked to lie inside the configured folder they belong to.
// - Final names are created exclusively: a file of the same name is never
//   replaced; a suffix "-1", "-2", ... is added instead.
// - Unique parts of names come from the wall clock and a counter, so two
//   files made in the same millisecond still differ.
//
// Threads: every function may be called from any thread.  Errors: none throws;
// failures give an empty result or false.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace Dizid
{

class CMediaFileName
{
public:
    // Bytes a name part keeps at most (cut at a character boundary).
    static constexpr std::size_t s_nMaxPartBytes = 64;

    // ASCII letters, digits and "-" stay, and so do the characters of a part
    // that is valid UTF-8 beyond ASCII; every other byte (separators, dots,
    // blanks, controls, stray bytes of another encoding) becomes "_".
    static std::string SafeNamePart(const std::string& text);

    // Wall time in milliseconds and a process-wide counter, "<ms>-<n>": never
    // the same twice in one process, and holds no "_".
    static std::string UniqueToken();

    // Local date "%Y%m%d", "00000000" for a negative time.
    static std::string DayText(time_t time);
    // Local time "%Y%m%d%H%M%S", "00000000000000" for a negative time.
    static std::string TimeText(time_t time);

    // base + "/" + day + "/" (one separator between them), made with its parents.
    // Empty when base is empty, the folder cannot be made or does not lie inside
    // base.
    static std::string MakeDayFolder(const std::string& base, const std::string& day);

    // Whether path, with the links of its folder part resolved, lies inside
    // folder (resolved too).  False for an empty folder.
    static bool IsInsideFolder(const std::string& folder, const std::string& path);

    // Creates an empty file stem + extension for every extension, without
    // replacing anything; when one is taken, tries stem + "-1", stem + "-2", ...
    // (up to 1000).  Returns the stem that got all its files, empty when none
    // (then nothing was left behind).
    static std::string ReserveStem(const std::string& stem, const std::vector<std::string>& extensions);

    // A picture file named group_camera_<time>_<unique>.jpg in the day folder
    // (of time) below base, created empty so that nothing else takes the name;
    // empty when it cannot be made inside base.
    static std::string ReservePicturePath(const std::string& base, const std::string& group,
                                          const std::string& camera, time_t time);

    // The part after the last "/" or "\".
    static std::string BaseName(const std::string& path);
};

} // namespace Dizid
