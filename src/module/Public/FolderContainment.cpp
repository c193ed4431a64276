#include "module/Public/FolderContainment.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Dizid
{

namespace
{
namespace fs = std::filesystem;

// The folder resolved (links followed) without a final separator; empty when it cannot be.
fs::path ResolvedFolder(const fs::path& folder)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(folder, error);
    if (error)
        return fs::path();
    resolved = resolved.lexically_normal();
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}
} // namespace

bool IsPathInsideFolder(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.empty())
        return false;
    const fs::path outer = ResolvedFolder(folder);
    const fs::path given(path);
    const fs::path name = given.filename();
    if (outer.empty() || name.empty() || name == "." || name == "..")
        return false;
    const fs::path inner = ResolvedFolder(given.parent_path().empty() ? fs::path(".") : given.parent_path());
    if (inner.empty())
        return false;
    const auto mismatch = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return mismatch.first == outer.end();
}

} // namespace Dizid
