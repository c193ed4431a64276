// libFuzzer entry for the database tool's archive reader: the input is an archive an operator
// was handed.  A refused or failed unpack leaves nothing behind; one that succeeds leaves only
// owner-only files and folders inside its folder, never a link.
#include "DbArchive.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "archive fuzz: %s\n", what);
        std::abort();
    }
}

const std::string& Workspace()
{
    static const std::string folder = []
    {
        char pattern[] = "/tmp/dizid-archive-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return folder;
}

void CheckUnpacked(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        struct stat st;
        Check(::lstat(entry.path().c_str(), &st) == 0, "an unpacked entry vanished");
        Check(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode), "an unpacked entry is neither a file nor a folder");
        Check((st.st_mode & 077) == 0, "an unpacked entry others may read");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path root = Workspace();
    const std::filesystem::path archive = root / "in.zip";
    const std::filesystem::path folder = root / "out";
    std::filesystem::remove_all(folder);
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    DbTool::tagArchiveLimits limits;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    std::string message;
    const DbTool::EArchiveResult result = DbTool::DecompressArchive(archive, folder, limits, message);
    if (result == DbTool::EArchiveResult::Ok)
        CheckUnpacked(folder);
    else
        Check(!std::filesystem::exists(folder), "a refused or failed unpack left its folder");
    std::size_t beside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        beside += entry.path() != archive && entry.path() != folder ? 1 : 0;
    Check(beside == 0, "an unpack wrote beside its folder");
    std::filesystem::remove_all(folder);
    return 0;
}
