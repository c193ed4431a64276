// One transaction on a connection, as a scope.
//
// Holds the connection's lock from Begin() until the scope ends, so statements of
// other threads on the same connection wait instead of joining it.  Ends with a
// rollback unless Commit() succeeded, so a failure leaves no half-written rows.
// Inside an open transaction of the same thread it becomes a savepoint, so a
// nested unit rolls back only its own statements.
// Errors: SQLite refusals are thrown as CSQlite3Error.
#pragma once

#include <mutex>

namespace Dizid
{

class CSQLite3Conn;

class CSQLite3Transaction
{
public:
    explicit CSQLite3Transaction(CSQLite3Conn& connection);
    ~CSQLite3Transaction();
    CSQLite3Transaction(const CSQLite3Transaction&) = delete;
    CSQLite3Transaction& operator=(const CSQLite3Transaction&) = delete;

    // "begin immediate;" (or a savepoint when a transaction is open); false when the
    // connection is closed.
    bool Begin();
    void Commit();
    // Undoes the statements since Begin(); never throws.
    void Rollback() noexcept;
    bool IsActive() const { return m_bActive; }

private:
    CSQLite3Conn& m_connection;
    std::unique_lock<std::recursive_mutex> m_lock;
    bool m_bActive = false;
    bool m_bNested = false;
};

} // namespace Dizid
