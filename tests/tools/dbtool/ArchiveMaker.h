// Builds zip archives for tests, including hostile ones (climbing names, absolute
// names, links) that no honest packer would write.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

namespace DizidTest
{

struct tagArchiveEntry
{
    std::string name;
    std::string content;
    bool isLink = false; // content is then the link's target
};

inline bool MakeArchive(const std::string& path, const std::vector<tagArchiveEntry>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr)
        return false;
    for (const tagArchiveEntry& entry : entries)
    {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
        {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        const mode_t mode = entry.isLink ? (S_IFLNK | 0777) : (S_IFREG | 0644);
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(mode) << 16);
    }
    return zip_close(archive) == 0;
}

} // namespace DizidTest
