#include "module/InfoMgr/DataProcess/SQLite3Transaction.h"

#include <sqlite3.h>

#include "module/InfoMgr/DataProcess/SQLite3Conn.h"

namespace Dizid
{

namespace
{
const char s_szSavepoint[] = "dizid_unit";
}

CSQLite3Transaction::CSQLite3Transaction(CSQLite3Conn& connection)
    : m_connection(connection), m_lock(connection.GetMutex())
{
}

CSQLite3Transaction::~CSQLite3Transaction()
{
    Rollback();
}

bool CSQLite3Transaction::Begin()
{
    if (!m_connection.IsOpen())
    {
        return false;
    }
    m_bNested = m_connection.InTransaction();
    m_connection.Execute(m_bNested ? std::string("SAVEPOINT ") + s_szSavepoint : "begin immediate;");
    m_bActive = true;
    return true;
}

void CSQLite3Transaction::Commit()
{
    if (!m_bActive)
    {
        return;
    }
    m_connection.Execute(m_bNested ? std::string("RELEASE ") + s_szSavepoint : "commit");
    m_bActive = false;
}

void CSQLite3Transaction::Rollback() noexcept
{
    if (!m_bActive)
    {
        return;
    }
    m_bActive = false;
    sqlite3* handle = m_connection.GetHandle();
    if (handle == nullptr)
    {
        return;
    }
    if (m_bNested)
    {
        std::string sql = std::string("ROLLBACK TO ") + s_szSavepoint + "; RELEASE " + s_szSavepoint;
        sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    }
    else if (sqlite3_get_autocommit(handle) == 0)
    {
        sqlite3_exec(handle, "rollback", nullptr, nullptr, nullptr);
    }
}

} // namespace Dizid
