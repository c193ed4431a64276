// Files of the picture cache: names made from what a device reports, kept inside their folder.
//
// Stateless; any thread.
#pragma once

#include <cstddef>
#include <string>

namespace Dizid
{

// A name fit for a file of its own: what follows the last "/" or "\", with every byte other
// than a letter, digit, '.', '_' or '-' replaced by '_', leading dots removed, at most 64
// bytes; "picture" when nothing is left.
std::string SafeBaseName(const std::string& deviceName);
// Whether path, resolved (symbolic links and "..", also of parts that do not exist yet), lies
// directly in folder.
bool IsDirectlyInside(const std::string& folder, const std::string& path);
// Writes size bytes as the whole file (created for the owner only, never through a symbolic
// link); a file that could not be written whole is removed.
bool WriteCacheFile(const std::string& path, const char* data, std::size_t size);

} // namespace Dizid
