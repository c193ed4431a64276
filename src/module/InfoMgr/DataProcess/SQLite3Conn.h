// One open SQLite database file.
//
// Threads: the object holds no lock of its own around SQLite calls; the library
// runs in serialized mode so single calls are safe from any thread.  Callers that
// need several statements to run as one unit (a transaction, an insert and its key)
// hold GetMutex() across them: every statement of CBaseProcess takes it.
// Errors: SQLite refusals are thrown as CSQlite3Error; running a statement on a
// closed connection is not an error and returns false.
#pragma once

#include <mutex>
#include <string>

struct sqlite3;

namespace Dizid
{

class CSQLite3Recordset;

class CSQLite3Conn
{
public:
    CSQLite3Conn() = default;
    ~CSQLite3Conn();
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    // Opens read-write, creating a missing file.  An open handle is committed and
    // closed first.  Throws CSQlite3Error, leaving the connection closed.
    void Open(const std::string& path);
    // Opens an existing file read-write without ever creating one: a probe of a
    // missing file leaves no file behind.  Throws CSQlite3Error.
    void OpenExisting(const std::string& path);
    // True when closed afterwards; false (handle kept) when SQLite refuses, for
    // example while a statement is still attached to a record set.
    bool Close();

    // Runs one or more statements without rows.  False when closed.
    bool Execute(const std::string& sql);
    // Prepares the first statement of sql, attaches it and steps to the first row.
    bool Execute(const std::string& sql, CSQLite3Recordset& recordset);
    // Prepares the first statement of sql and attaches it without stepping, so that
    // values can be bound before the record set's First() runs it.
    bool Prepare(const std::string& sql, CSQLite3Recordset& recordset);

    sqlite3* GetHandle() const { return m_pHandle; }
    bool IsOpen() const { return m_pHandle != nullptr; }
    // Key of the row inserted last on this connection; read it under GetMutex()
    // in the same hold as the insert.
    long long GetLastInsertRowId() const;
    // True while a transaction is open on this connection.
    bool InTransaction() const;

    std::recursive_mutex& GetMutex() { return m_mutex; }

private:
    void OpenWithFlags(const std::string& path, int flags);

    sqlite3* m_pHandle = nullptr;
    std::recursive_mutex m_mutex;
};

} // namespace Dizid
