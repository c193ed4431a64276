#include "DbArchive.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace DbTool
{

namespace
{

struct tagEntry
{
    zip_uint64_t index = 0;
    std::string name;
    uint64_t size = 0;
    bool isFolder = false;
};

struct CZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using CZipPtr = std::unique_ptr<zip_t, CZipCloser>;

std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool IsLinkEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(attributes >> 16));
}

// Reads and checks every entry; nothing is written.
EArchiveResult ListEntries(zip_t* archive, const tagArchiveLimits& limits, std::vector<tagEntry>& entries,
                           std::string& message)
{
    zip_int64_t count = zip_get_num_entries(archive, 0);
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
        {
            message = "unreadable entry " + std::to_string(i);
            return EArchiveResult::Failed;
        }
        tagEntry entry{static_cast<zip_uint64_t>(i), stat.name, stat.size, false};
        entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
        if (!IsSafeEntryName(entry.name))
            message = "unsafe entry name: " + entry.name;
        else if (IsLinkEntry(archive, entry.index))
            message = "link entry: " + entry.name;
        else if (entry.size > limits.maxEntryBytes || (total += entry.size) > limits.maxTotalBytes)
            message = "entry too large: " + entry.name;
        if (!message.empty())
            return EArchiveResult::Refused;
        entries.push_back(entry);
    }
    return EArchiveResult::Ok;
}

// Makes each missing folder from root down to folder owner-only; a level that exists must be a
// real folder (an earlier entry), never a link.
bool MakeFolders(const std::filesystem::path& root, const std::filesystem::path& folder)
{
    std::filesystem::path level = root;
    for (const auto& part : folder.lexically_relative(root))
    {
        if (part.empty() || part == ".")
            continue;
        level /= part;
        if (::mkdir(level.c_str(), 0700) == 0)
            continue;
        struct stat st;
        if (errno != EEXIST || ::lstat(level.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

// Copies one entry into a new owner-only file, never past the size it declared.
EArchiveResult WriteEntry(zip_t* archive, const tagEntry& entry, const std::filesystem::path& root,
                          std::string& message)
{
    const std::filesystem::path target = root / entry.name;
    if (!MakeFolders(root, target.parent_path()))
    {
        message = "cannot make the folder of " + entry.name;
        return EArchiveResult::Failed;
    }
    zip_file_t* in = zip_fopen_index(archive, entry.index, 0);
    int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    EArchiveResult result = (in != nullptr && out >= 0) ? EArchiveResult::Ok : EArchiveResult::Failed;
    uint64_t written = 0;
    char buffer[64 * 1024];
    while (result == EArchiveResult::Ok)
    {
        zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        written += n > 0 ? static_cast<uint64_t>(n) : 0;
        if (n < 0 || ::write(out, buffer, static_cast<size_t>(n)) != n)
            result = EArchiveResult::Failed;
        else if (written > entry.size)
            result = EArchiveResult::Refused;
    }
    if (result != EArchiveResult::Ok)
        message = (result == EArchiveResult::Refused ? "entry larger than declared: " : "cannot unpack ") +
                  entry.name;
    if (in != nullptr)
        zip_fclose(in);
    if (out >= 0 && ::close(out) != 0 && result == EArchiveResult::Ok)
    {
        message = "cannot write " + entry.name;
        result = EArchiveResult::Failed;
    }
    return result;
}

} // namespace

bool IsSafeEntryName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.size() > 4096)
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    std::string part;
    for (std::size_t i = 0; i <= name.size(); ++i)
    {
        char c = i < name.size() ? name[i] : '/';
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\')
            return false;
        if (c != '/')
        {
            part += c;
            continue;
        }
        // An empty part is allowed only after a final "/" (a folder entry).
        if (part == "." || part == ".." || (part.empty() && i < name.size()))
            return false;
        part.clear();
    }
    return true;
}

EArchiveResult CompressFile(const std::string& file, const std::string& archive, std::string& message)
{
    int code = 0;
    CZipPtr zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip)
    {
        message = "cannot open " + archive + ": " + ZipErrorText(code);
        return EArchiveResult::Failed;
    }
    zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, -1);
    std::string name = std::filesystem::path(file).filename().string();
    if (source == nullptr || zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
    {
        if (source != nullptr)
            zip_source_free(source);
        message = "cannot add " + file + ": " + zip_strerror(zip.get());
        return EArchiveResult::Failed;
    }
    if (zip_close(zip.get()) != 0)
    {
        message = "cannot write " + archive + ": " + zip_strerror(zip.get());
        return EArchiveResult::Failed;
    }
    zip.release();
    return EArchiveResult::Ok;
}

EArchiveResult DecompressArchive(const std::string& archive, const std::string& folder,
                                 const tagArchiveLimits& limits, std::string& message)
{
    int code = 0;
    CZipPtr zip(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
    {
        message = "cannot open " + archive + ": " + ZipErrorText(code);
        return EArchiveResult::Failed;
    }
    std::vector<tagEntry> entries;
    EArchiveResult result = ListEntries(zip.get(), limits, entries, message);
    if (result != EArchiveResult::Ok)
        return result;
    if (::mkdir(folder.c_str(), 0700) != 0)
    {
        message = "cannot make the new folder " + folder;
        return EArchiveResult::Failed;
    }
    const std::filesystem::path root(folder);
    for (const tagEntry& entry : entries)
    {
        if (entry.isFolder && !MakeFolders(root, root / entry.name))
        {
            message = "cannot make the folder " + entry.name;
            result = EArchiveResult::Failed;
        }
        else if (!entry.isFolder)
            result = WriteEntry(zip.get(), entry, root, message);
        if (result != EArchiveResult::Ok)
        {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
            return result;
        }
    }
    return EArchiveResult::Ok;
}

} // namespace DbTool
