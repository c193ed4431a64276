#include "ImportCheckFuzzInput.h"

#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "ui/Public/DBProcess/DBFiles.h"
#include "ui/Public/DBProcess/ImportedConfig.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace DizidTest
{
namespace
{
void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "import check fuzz: %s\n", what);
        std::abort();
    }
}

struct tagFiles
{
    CTempDir dir;
    std::string reference = dir / "reference.db";
    std::string imported = dir / "imported.db";
    std::string bytes;

    tagFiles()
    {
        BuildDatabase(reference);
        std::ifstream in(reference, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Check(!bytes.empty(), "no reference database");
    }
};

tagFiles& Files()
{
    static tagFiles files;
    return files;
}

std::uint32_t U32At(const std::uint8_t* data)
{
    return std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
           std::uint32_t(data[3]) << 24;
}

// The reference's bytes with the input's changes.
std::string Changed(const std::uint8_t* data, std::size_t size)
{
    std::string file = Files().bytes;
    std::size_t at = 0;
    while (at < size)
    {
        if (size - at < 5)
        {
            file.resize(data[at] * file.size() / 256);
            break;
        }
        const std::size_t offset = U32At(data + at) % file.size();
        const std::size_t length = std::min<std::size_t>(data[at + 4], size - at - 5);
        file.replace(offset, std::min(length, file.size() - offset),
                     reinterpret_cast<const char*>(data + at + 5), length);
        at += 5 + length;
    }
    return file;
}

std::string Change(std::uint32_t offset, const std::string& bytes)
{
    std::string change(5, '\0');
    for (int i = 0; i < 4; ++i)
        change[i] = static_cast<char>(offset >> (8 * i));
    change[4] = static_cast<char>(bytes.size());
    return change + bytes;
}
} // namespace

void RunImportCheckFuzzInput(const std::uint8_t* data, std::size_t size)
{
    tagFiles& files = Files();
    {
        std::ofstream out(files.imported, std::ios::binary | std::ios::trunc);
        const std::string file = Changed(data, size);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    QString error;
    const bool accepted = CImportedConfig::Check(QString::fromStdString(files.imported),
                                                 QString::fromStdString(files.reference), error);
    Check(accepted == error.isEmpty(), "an answer and its error text disagree");
    if (!accepted)
        return;
    Check(CDBFiles::IsIntact(QString::fromStdString(files.imported)), "a damaged file was accepted");
    // Only a file of the reference's version must match its schema: of any other version the
    // import copies rows of known tables into a reference copy, so the file's schema never runs.
    if (CDBFiles::VersionOf(QString::fromStdString(files.imported)) !=
        CDBFiles::VersionOf(QString::fromStdString(files.reference)))
        return;
    const std::string objects = "SELECT type || name || coalesce(sql, '') FROM sqlite_master "
                                "WHERE type IN ('trigger', 'view') ORDER BY 1";
    Check(QueryColumn(files.imported, objects) == QueryColumn(files.reference, objects),
          "a file with triggers or views of its own was accepted");
}

std::vector<std::string> ImportCheckFuzzSeeds()
{
    const std::string& reference = Files().bytes;
    const std::size_t trigger = reference.find("CREATE TRIGGER");
    return {
        std::string(),
        Change(96, "\x01\x02\x03\x04"),
        Change(static_cast<std::uint32_t>(trigger == std::string::npos ? 0 : trigger), "CREATE VIEW   "),
        Change(static_cast<std::uint32_t>(reference.size() / 2), "\xff\xff\xff\xff") + "\x80",
        // Cut to nothing: an empty database names no version (the import refuses it before the
        // check) and brings no schema of its own.
        std::string("\x04\x60\x03\x00\x01\x00\x00\x02\x04", 9),
    };
}
} // namespace DizidTest
