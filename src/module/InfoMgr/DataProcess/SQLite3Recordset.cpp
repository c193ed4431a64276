#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "module/InfoMgr/DataProcess/DbTime.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

namespace Dizid
{

CSQLite3Recordset::~CSQLite3Recordset()
{
    Detach();
}

bool CSQLite3Recordset::AttachPrepared(sqlite3* connection, sqlite3_stmt* statement)
{
    if (connection == nullptr || statement == nullptr)
    {
        return false;
    }
    Detach();
    m_pConnection = connection;
    m_pStatement = statement;
    m_nColumnCount = sqlite3_column_count(statement);
    m_bEOF = true;
    return true;
}

bool CSQLite3Recordset::Attach(sqlite3* connection, sqlite3_stmt* statement)
{
    if (!AttachPrepared(connection, statement))
    {
        return false;
    }
    Step();
    return true;
}

void CSQLite3Recordset::Detach()
{
    if (m_pStatement != nullptr)
    {
        sqlite3_finalize(m_pStatement);
    }
    m_pConnection = nullptr;
    m_pStatement = nullptr;
    m_nColumnCount = 0;
    m_bEOF = true;
}

void CSQLite3Recordset::CheckBind(int result) const
{
    if (result != SQLITE_OK)
    {
        throw CSQlite3Error(result, sqlite3_errmsg(m_pConnection));
    }
}

void CSQLite3Recordset::BindInt64(int position, long long value)
{
    CheckBind(m_pStatement == nullptr ? SQLITE_MISUSE : sqlite3_bind_int64(m_pStatement, position, value));
}

void CSQLite3Recordset::BindDouble(int position, double value)
{
    CheckBind(m_pStatement == nullptr ? SQLITE_MISUSE : sqlite3_bind_double(m_pStatement, position, value));
}

void CSQLite3Recordset::BindText(int position, const std::string& value)
{
    CheckBind(m_pStatement == nullptr ? SQLITE_MISUSE
                                      : sqlite3_bind_text(m_pStatement, position, value.data(),
                                                          static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

void CSQLite3Recordset::BindBlob(int position, const void* data, int size)
{
    CheckBind(m_pStatement == nullptr
                  ? SQLITE_MISUSE
                  : sqlite3_bind_blob(m_pStatement, position, data, size, SQLITE_TRANSIENT));
}

void CSQLite3Recordset::BindNull(int position)
{
    CheckBind(m_pStatement == nullptr ? SQLITE_MISUSE : sqlite3_bind_null(m_pStatement, position));
}

void CSQLite3Recordset::BindValue(int position, const sqlite3_value* value)
{
    CheckBind(m_pStatement == nullptr ? SQLITE_MISUSE : sqlite3_bind_value(m_pStatement, position, value));
}

int CSQLite3Recordset::GetParameterCount() const
{
    return m_pStatement != nullptr ? sqlite3_bind_parameter_count(m_pStatement) : 0;
}

bool CSQLite3Recordset::Step()
{
    int result = sqlite3_step(m_pStatement);
    if (result == SQLITE_ROW)
    {
        m_bEOF = false;
        return true;
    }
    m_bEOF = true;
    if (result == SQLITE_DONE)
    {
        return false;
    }
    // A refused step is an error, never a quiet end of the rows.
    throw CSQlite3Error(sqlite3_extended_errcode(m_pConnection), sqlite3_errmsg(m_pConnection));
}

bool CSQLite3Recordset::First()
{
    if (m_pStatement == nullptr)
    {
        return false;
    }
    sqlite3_reset(m_pStatement);
    return Step();
}

bool CSQLite3Recordset::Next()
{
    if (m_pStatement == nullptr)
    {
        return false;
    }
    return Step();
}

bool CSQLite3Recordset::GetFieldNames(std::vector<std::string>& names) const
{
    if (m_pStatement == nullptr)
    {
        return false;
    }
    names.resize(m_nColumnCount);
    for (int i = 0; i < m_nColumnCount; ++i)
    {
        names[i] = sqlite3_column_name(m_pStatement, i);
    }
    return true;
}

void CSQLite3Recordset::CheckIndex(int index) const
{
    if (index < 0 || index >= m_nColumnCount)
    {
        throw std::out_of_range("CSQLite3Recordset, iIndex out of range");
    }
}

std::string CSQLite3Recordset::GetFieldName(int index) const
{
    CheckIndex(index);
    return sqlite3_column_name(m_pStatement, index);
}

int CSQLite3Recordset::GetFieldIndex(const std::string& name) const
{
    if (m_pStatement == nullptr || name.empty())
    {
        return -1;
    }
    for (int i = 0; i < m_nColumnCount; ++i)
    {
        if (name == sqlite3_column_name(m_pStatement, i))
        {
            return i;
        }
    }
    return -1;
}

int CSQLite3Recordset::IndexOf(const std::string& name) const
{
    int index = GetFieldIndex(name);
    if (index < 0)
    {
        throw std::invalid_argument("Invalid filed name");
    }
    return index;
}

int CSQLite3Recordset::GetFieldType(int index) const
{
    CheckIndex(index);
    return sqlite3_column_type(m_pStatement, index);
}

sqlite3_value* CSQLite3Recordset::GetValue(int index) const
{
    CheckIndex(index);
    return sqlite3_column_value(m_pStatement, index);
}

std::string CSQLite3Recordset::GetString(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    if (text == nullptr)
    {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_pStatement, index));
}

const char* CSQLite3Recordset::GetTextBytes(int index, int& length) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    length = text == nullptr ? 0 : sqlite3_column_bytes(m_pStatement, index);
    return reinterpret_cast<const char*>(text);
}

int CSQLite3Recordset::GetInt(int index) const
{
    CheckIndex(index);
    return sqlite3_column_int(m_pStatement, index);
}

long long CSQLite3Recordset::GetInt64(int index) const
{
    CheckIndex(index);
    return sqlite3_column_int64(m_pStatement, index);
}

double CSQLite3Recordset::GetDouble(int index) const
{
    CheckIndex(index);
    return sqlite3_column_double(m_pStatement, index);
}

time_t CSQLite3Recordset::GetDateTime(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    return ParseDateTime(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_pStatement, index));
}

time_t CSQLite3Recordset::GetTime(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    return ParseClock(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_pStatement, index));
}

std::string CSQLite3Recordset::GetString(const std::string& name) const
{
    return GetString(IndexOf(name));
}

int CSQLite3Recordset::GetInt(const std::string& name) const
{
    return GetInt(IndexOf(name));
}

long long CSQLite3Recordset::GetInt64(const std::string& name) const
{
    return GetInt64(IndexOf(name));
}

double CSQLite3Recordset::GetDouble(const std::string& name) const
{
    return GetDouble(IndexOf(name));
}

time_t CSQLite3Recordset::GetDateTime(const std::string& name) const
{
    return GetDateTime(IndexOf(name));
}

time_t CSQLite3Recordset::GetTime(const std::string& name) const
{
    return GetTime(IndexOf(name));
}

} // namespace Dizid
