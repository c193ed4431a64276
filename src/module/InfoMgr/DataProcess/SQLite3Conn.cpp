#include "module/InfoMgr/DataProcess/SQLite3Conn.h"

#include <sqlite3.h>

#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

namespace Dizid
{
namespace
{
const int s_nBusyTimeoutMs = 5000;
} // namespace

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

void CSQLite3Conn::Open(const std::string& path)
{
    OpenWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void CSQLite3Conn::OpenExisting(const std::string& path)
{
    OpenWithFlags(path, SQLITE_OPEN_READWRITE);
}

void CSQLite3Conn::OpenWithFlags(const std::string& path, int flags)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pHandle != nullptr)
    {
        sqlite3_exec(m_pHandle, "commit", nullptr, nullptr, nullptr);
        if (sqlite3_close(m_pHandle) == SQLITE_OK)
        {
            m_pHandle = nullptr;
        }
    }
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (result == SQLITE_OK)
    {
        sqlite3_extended_result_codes(handle, 1);
        // Another connection to the file (a back-up being copied, a second reader) holds its lock
        // only briefly: wait for it rather than fail the write.
        sqlite3_busy_timeout(handle, s_nBusyTimeoutMs);
        // Deleted and rewritten rows (secrets converted from older databases among
        // them) are overwritten, not left readable in free pages.
        sqlite3_exec(handle, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
        // A file from elsewhere (an import, a back-up) may carry views or triggers: they must not
        // reach functions with side effects.
        sqlite3_exec(handle, "PRAGMA trusted_schema = OFF", nullptr, nullptr, nullptr);
        m_pHandle = handle;
        return;
    }
    int code = handle != nullptr ? sqlite3_extended_errcode(handle) : result;
    std::string message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
    sqlite3_close(handle);
    throw CSQlite3Error(code, message);
}

bool CSQLite3Conn::Close()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pHandle == nullptr)
    {
        return true;
    }
    sqlite3_exec(m_pHandle, "commit", nullptr, nullptr, nullptr);
    if (sqlite3_close(m_pHandle) != SQLITE_OK)
    {
        return false;
    }
    m_pHandle = nullptr;
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pHandle == nullptr)
    {
        return false;
    }
    char* error = nullptr;
    int result = sqlite3_exec(m_pHandle, sql.c_str(), nullptr, nullptr, &error);
    if (result == SQLITE_OK)
    {
        return true;
    }
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    throw CSQlite3Error(result, message);
}

bool CSQLite3Conn::Prepare(const std::string& sql, CSQLite3Recordset& recordset)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pHandle == nullptr)
    {
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    int result =
        sqlite3_prepare_v2(m_pHandle, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result != SQLITE_OK)
    {
        throw CSQlite3Error(sqlite3_extended_errcode(m_pHandle), sqlite3_errmsg(m_pHandle));
    }
    if (statement == nullptr)
    {
        // Only white space or a comment: nothing to run is an error for a caller that expects rows.
        throw CSQlite3Error(SQLITE_MISUSE, "empty statement");
    }
    return recordset.AttachPrepared(m_pHandle, statement);
}

bool CSQLite3Conn::Execute(const std::string& sql, CSQLite3Recordset& recordset)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!Prepare(sql, recordset))
    {
        return false;
    }
    recordset.First();
    return true;
}

long long CSQLite3Conn::GetLastInsertRowId() const
{
    return m_pHandle != nullptr ? sqlite3_last_insert_rowid(m_pHandle) : 0;
}

bool CSQLite3Conn::InTransaction() const
{
    return m_pHandle != nullptr && sqlite3_get_autocommit(m_pHandle) == 0;
}

} // namespace Dizid
