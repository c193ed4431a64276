// A ZozAzo.db built from the schema script in a folder of its own, made the core's
// database folder while the object lives.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/Public/StringResource.h"

namespace DizidBench
{

inline void BuildFromSchema(const std::string& path)
{
    std::ifstream in(DIZID_ZOZAZO_SCHEMA);
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK)
    {
        throw std::runtime_error("cannot build " + path);
    }
}

class CBenchDatabase
{
public:
    // folder: where to build it; it is emptied first and removed at the end unless kept.
    CBenchDatabase(const std::string& folder, bool keep) : m_dir(folder), m_bKeep(keep)
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        BuildFromSchema(m_dir + "/ZozAzo.db");
        Dizid::g_struStrResource.strDBPath = m_dir + "/";
        Dizid::CBaseProcess::CloseSQLite3Conn();
    }
    ~CBenchDatabase()
    {
        Dizid::CBaseProcess::CloseSQLite3Conn();
        if (!m_bKeep)
        {
            std::filesystem::remove_all(m_dir);
        }
    }
    CBenchDatabase(const CBenchDatabase&) = delete;
    CBenchDatabase& operator=(const CBenchDatabase&) = delete;

    const std::string& Dir() const { return m_dir; }

private:
    std::string m_dir;
    bool m_bKeep;
};

} // namespace DizidBench
