#include "support/TestDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/StringResource.h"

namespace DizidTest
{

namespace
{

void Check(int result, sqlite3* db, const std::string& what)
{
    if (result != SQLITE_OK)
    {
        std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        throw std::runtime_error(what + ": " + message);
    }
}

struct CDb
{
    sqlite3* handle = nullptr;
    explicit CDb(const std::string& path)
    {
        Check(sqlite3_open(path.c_str(), &handle), handle, "open " + path);
        // The program under test may be writing through its own connection: wait for it.
        sqlite3_busy_timeout(handle, 10000);
    }
    ~CDb() { sqlite3_close(handle); }
};

// The schema is built once per test program and copied for each test.
const std::string& TemplateDatabase()
{
    static CTempDir folder;
    static std::string path;
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       path = folder / "template.db";
                       BuildDatabase(path);
                   });
    return path;
}

} // namespace

std::string ZozAzoSchemaPath()
{
    return DIZID_ZOZAZO_SCHEMA;
}

void BuildDatabase(const std::string& path, const std::string& schemaPath)
{
    std::string script = ReadWholeFile(schemaPath);
    if (script.empty())
    {
        throw std::runtime_error("cannot read " + schemaPath);
    }
    RunSql(path, script);
}

void RunSql(const std::string& path, const std::string& sql)
{
    CDb db(path);
    char* error = nullptr;
    int result = sqlite3_exec(db.handle, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    if (result != SQLITE_OK)
    {
        throw std::runtime_error("sql on " + path + ": " + message);
    }
}

std::vector<std::string> QueryColumn(const std::string& path, const std::string& sql)
{
    CDb db(path);
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &statement, nullptr), db.handle, sql);
    std::vector<std::string> values;
    while (sqlite3_step(statement) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        values.push_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(statement);
    return values;
}

std::string DumpDatabase(const std::string& path)
{
    std::string dump;
    for (const std::string& table :
         QueryColumn(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
    {
        CDb db(path);
        sqlite3_stmt* statement = nullptr;
        std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
        Check(sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &statement, nullptr), db.handle, sql);
        dump += "[" + table + "]\n";
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
            {
                const unsigned char* text = sqlite3_column_text(statement, i);
                dump += std::to_string(sqlite3_column_type(statement, i)) + ":" +
                        std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                                    sqlite3_column_bytes(statement, i)) +
                        "|";
            }
            dump += "\n";
        }
        sqlite3_finalize(statement);
    }
    return dump;
}

CTestDatabase::CTestDatabase() : m_previousDir(Dizid::g_struStrResource.strDBPath)
{
    std::filesystem::copy_file(TemplateDatabase(), Path());
    Dizid::CBaseProcess::CloseSQLite3Conn();
    Dizid::g_struStrResource.strDBPath = Dir();
}

CTestDatabase::~CTestDatabase()
{
    Dizid::CBaseProcess::CloseSQLite3Conn();
    Dizid::g_struStrResource.strDBPath = m_previousDir;
}

CRecordingSink::CRecordingSink()
{
    Dizid::CSingleton<Dizid::CErrorImplMgr>::Instance()->AddErrorImpl(this);
}

CRecordingSink::~CRecordingSink()
{
    Dizid::CSingleton<Dizid::CErrorImplMgr>::Instance()->DelErrorImpl(this);
}

bool CRecordingSink::Receive(const Dizid::CError* error)
{
    ++m_nCount;
    m_nLastLevel1 = error->GetErrorLevel1();
    m_nLastLevel2 = error->GetErrorLevel2();
    m_strLastMessage = error->GetErrorMsg();
    return true;
}

} // namespace DizidTest
