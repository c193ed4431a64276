#include "DBTestFolder.h"

#include "module/Public/StringResource.h"
#include "ui/Public/DBProcess/DBFiles.h"
#include "ui/Public/DBProcess/DBTool.h"
#include "ui/Public/DBProcess/ZozAzoProcess.h"

#include <QByteArray>

#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>

namespace DizidTest
{

const char* const kToolReal = "exec '" DIZID_DBTOOL_BINARY "' \"$@\"\n";
const char* const kToolFails = "exit 2\n";
const char* const kToolHangs = "exec sleep 60\n";

CDBTestFolder::CDBTestFolder(const char* toolScript) : m_previousDir(Dizid::g_struStrResource.strDBPath)
{
    std::filesystem::create_directory(Path("maintain"));
    std::filesystem::create_directory(TempFolder());
    BuildDatabase(Reference());
    WriteTool(toolScript);
    Dizid::g_struStrResource.strDBPath = m_dir.Path() + "/";
    qputenv("TMPDIR", QByteArray::fromStdString(TempFolder()));
    CDBTool::Configure(QString::fromStdString(m_dir.Path()), "FakeTool");
    CDBTool::SetTimeLimit(20000);
    CDBFiles::SetLockWait(100);
    ZozAzoProcess::SetRepairProgram("/usr/bin/sqlite3");
}

CDBTestFolder::~CDBTestFolder()
{
    sqlite3_close(static_cast<sqlite3*>(m_pLock));
    Dizid::g_struStrResource.strDBPath = m_previousDir;
    qunsetenv("TMPDIR");
}

void CDBTestFolder::WriteTool(const char* script, unsigned mode) const
{
    const std::string path = Path("FakeTool");
    WriteWholeFile(path, std::string("#!/bin/sh\n") + script);
    ::chmod(path.c_str(), mode);
}

void CDBTestFolder::MakeDatabase(const std::string& path, int version, const std::string& marker) const
{
    BuildDatabase(path);
    RunSql(path, "UPDATE TCfg_SystemParam SET DatabaseVersion = " + std::to_string(version) +
                     " WHERE ConfigType = 0;");
    if (!marker.empty())
        RunSql(path, "INSERT INTO TInfo_Group(Name) VALUES('" + marker + "');");
}

void CDBTestFolder::MakeResourceDatabase(const std::string& path) const
{
    RunSql(path, "CREATE TABLE TMatrix (LSH INTEGER PRIMARY KEY, Name VARCHAR(64), Param TEXT);");
}

void CDBTestFolder::HoldLock(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot lock " + path);
    m_pLock = db;
}

std::string CDBTestFolder::Version(const std::string& path)
{
    auto rows = QueryColumn(path, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0");
    return rows.empty() ? std::string() : rows.front();
}

std::vector<std::string> CDBTestFolder::Markers(const std::string& path)
{
    return QueryColumn(path, "SELECT Name FROM TInfo_Group ORDER BY LSH");
}

unsigned CDBTestFolder::Mode(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

std::vector<std::string> CDBTestFolder::Names(const std::string& prefix, const std::string& sub) const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sub.empty() ? m_dir.Path() : Path(sub)))
    {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    }
    return names;
}

void DamageIndex(const std::string& path)
{
    RunSql(path, "CREATE TABLE Filler(a INTEGER PRIMARY KEY, b TEXT); CREATE INDEX FillerB ON Filler(b);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO Filler(b) SELECT 'row ' || i || ' padding padding' FROM n;");
    const int page = std::stoi(QueryColumn(path, "PRAGMA page_size").front());
    const int root =
        std::stoi(QueryColumn(path, "SELECT rootpage FROM sqlite_master WHERE name = 'FillerB'").front());
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(page) * (root - 1) + 8);
    const std::string garbage(static_cast<std::size_t>(page) - 16, '\xee');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

} // namespace DizidTest
