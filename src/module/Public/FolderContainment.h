// Whether a path lies inside a folder, with links resolved: the one test for every file name
// that comes from outside (a database row, a device) before the program reads, writes or
// deletes that file.
#pragma once

#include <string>

namespace Dizid
{

// Whether path, with the links of its folder part resolved, lies inside folder (resolved too).
// False for an empty folder or path, and for a path that names no file ("", ".", "..").
bool IsPathInsideFolder(const std::string& folder, const std::string& path);

} // namespace Dizid
