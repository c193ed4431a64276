// The rows of one prepared statement.
//
// Threads: used by one thread at a time (the thread that ran its query).
// Errors: a step that gives neither a row nor the end (busy, error, misuse) throws
// CSQlite3Error; it never looks like the end of the rows.  Column access out of
// range throws std::out_of_range, an unknown column name std::invalid_argument.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace Dizid
{

class CSQLite3Recordset
{
public:
    CSQLite3Recordset() = default;
    ~CSQLite3Recordset();
    CSQLite3Recordset(const CSQLite3Recordset&) = delete;
    CSQLite3Recordset& operator=(const CSQLite3Recordset&) = delete;

    // Takes ownership of the statement and steps to the first row.
    bool Attach(sqlite3* connection, sqlite3_stmt* statement);
    // Takes ownership without stepping; bind values, then call First().
    bool AttachPrepared(sqlite3* connection, sqlite3_stmt* statement);
    void Detach();

    // Binding, positions counted from 1.  Throws CSQlite3Error when SQLite refuses.
    void BindInt64(int position, long long value);
    void BindDouble(int position, double value);
    void BindText(int position, const std::string& value);
    void BindBlob(int position, const void* data, int size);
    void BindNull(int position);
    // Binds a copy of a value read from another statement, keeping its type.
    void BindValue(int position, const sqlite3_value* value);
    int GetParameterCount() const;

    // Back to the start and one step; true when a row was obtained.
    bool First();
    // One step; true when a row was obtained.
    bool Next();
    bool IsEOF() const { return m_bEOF; }
    bool IsAttached() const { return m_pStatement != nullptr; }

    bool GetFieldNames(std::vector<std::string>& names) const;
    std::string GetFieldName(int index) const;
    int GetFieldIndex(const std::string& name) const;
    int GetFieldCount() const { return m_nColumnCount; }
    // 1 integer, 2 float, 3 text, 4 blob, 5 null.
    int GetFieldType(int index) const;
    // The cell as an SQLite value (valid until the next step), for copying it unchanged.
    sqlite3_value* GetValue(int index) const;

    std::string GetString(int index) const;
    // The cell's text without a copy (not terminated), valid until the next row: null and
    // length 0 for NULL.
    const char* GetTextBytes(int index, int& length) const;
    int GetInt(int index) const;
    long long GetInt64(int index) const;
    double GetDouble(int index) const;
    // "%Y-%m-%d %H:%M:%S" local time; not 19 bytes long: 0; the "no time" text
    // "0000-00-00 00:00:00" or an unreadable text: -1.
    time_t GetDateTime(int index) const;
    // "%H:%M:%S" as that local clock time on 4 January 1970; not 8 bytes long: 0;
    // unreadable: -1.
    time_t GetTime(int index) const;

    std::string GetString(const std::string& name) const;
    int GetInt(const std::string& name) const;
    long long GetInt64(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    time_t GetDateTime(const std::string& name) const;
    time_t GetTime(const std::string& name) const;

private:
    void CheckIndex(int index) const;
    int IndexOf(const std::string& name) const;
    void CheckBind(int result) const;
    bool Step();

    sqlite3* m_pConnection = nullptr;
    sqlite3_stmt* m_pStatement = nullptr;
    int m_nColumnCount = 0;
    bool m_bEOF = true;
};

} // namespace Dizid
