// Fresh databases for tests, built from the same schema script as the shipped file.
#pragma once

#include <string>
#include <vector>

#include "module/Public/ErrorImpl.h"
#include "support/TempDir.h"

namespace DizidTest
{

// The schema script of ZozAzo.db in the source tree.
std::string ZozAzoSchemaPath();
// Builds a database file from a schema script; throws std::runtime_error on failure.
void BuildDatabase(const std::string& path, const std::string& schemaPath = ZozAzoSchemaPath());
// Runs SQL text on a file directly (seeding, inspection); throws std::runtime_error.
void RunSql(const std::string& path, const std::string& sql);
// The first column of every row of a query on a file, as text ("NULL" for null).
std::vector<std::string> QueryColumn(const std::string& path, const std::string& sql);

// Every table's rows of a file as one text (types and values), to compare contents.
std::string DumpDatabase(const std::string& path);

// A freshly installed ZozAzo.db in a temporary database folder, made the core's
// database folder for the object's life; the shared connection is closed on both
// ends so each test starts on its own file.
class CTestDatabase
{
public:
    CTestDatabase();
    ~CTestDatabase();
    CTestDatabase(const CTestDatabase&) = delete;
    CTestDatabase& operator=(const CTestDatabase&) = delete;

    // The folder, ending in "/".
    std::string Dir() const { return m_dir.Path() + "/"; }
    std::string Path() const { return Dir() + "ZozAzo.db"; }
    std::string File(const std::string& name) const { return Dir() + name; }

private:
    CTempDir m_dir;
    std::string m_previousDir;
};

// An error sink that takes every error and remembers it; registered for its life.
class CRecordingSink : public Dizid::CErrorImpl
{
public:
    CRecordingSink();
    ~CRecordingSink();
    bool Receive(const Dizid::CError* error) override;

    int m_nCount = 0;
    int m_nLastLevel1 = 0;
    int m_nLastLevel2 = 0;
    std::string m_strLastMessage;
};

} // namespace DizidTest
