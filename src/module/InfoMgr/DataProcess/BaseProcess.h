// The one connection to ZozAzo.db that the whole process shares, and the ways
// every table class runs its statements on it.
//
// Threads: every operation may be called from any thread.  Each statement runs
// under the connection's lock; a multi-row write holds it for the whole unit
// (CDbTransaction), so another thread's statements never join a transaction.
// Errors: a statement SQLite refuses becomes CError(3, SQLite's message, SQLite's
// code), offered to the error sinks (CErrorImplMgr): the operation returns false
// when a sink took it and throws the CError otherwise.  Failing to open the file on
// first use throws CError(3) and is never offered to the sinks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/SQLite3Conn.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SqlStatement.h"

namespace Dizid
{

class CSQlite3Error;

class CBaseProcess
{
public:
    using RowReader = std::function<void(const CSQLite3Recordset& row)>;
    // Turns a stored text into its converted form; false when it needs no change.
    using ColumnConverter = std::function<bool(const std::string& stored, std::string& converted)>;
    // The same for a value that depends on its row (rowid given).
    using RowConverter =
        std::function<bool(long long rowid, const std::string& stored, std::string& converted)>;

    // The ZozAzo.db connection in the database folder, opened on first use.  The
    // file must exist: a missing file is an error, never replaced by an empty one.
    static CSQLite3Conn* GetSQLite3Conn();
    // The same for RodurareZor.db.
    static CSQLite3Conn* GetSQLite3ConnEx();
    static bool IsConnectDB();
    // Closes both shared connections; the next access opens the files of the
    // database folder again.  Only while no other thread uses the database (at
    // shut-down, when the shell replaces the file, in tests).
    static void CloseSQLite3Conn();

    // Fixed statements without values (several may be given).
    static bool Execute(const std::string& sql);
    static bool Execute(const std::string& sql, CSQLite3Recordset& recordset);

    // One statement with bound values, run to its end.
    static bool Execute(const CSqlStatement& statement);
    // An INSERT; on success the new row's key, taken from this insert, goes to key.
    // A failed insert leaves key unchanged.
    static bool Insert(const CSqlStatement& statement, uint32_t& key);
    // Runs a query and hands every row to onRow, all under the connection's lock.
    static bool Select(const CSqlStatement& statement, const RowReader& onRow);
    // The first column of the first row as a number (0 without a row).
    static bool SelectCount(const CSqlStatement& statement, long long& count);
    // Hands the first row only to onRow; true when there was one.
    static bool SelectFirst(const CSqlStatement& statement, const RowReader& onRow);
    // True when the query yields a row.
    static bool HasRow(const CSqlStatement& statement);
    // True when the count query's first column is not 0.
    static bool HasCount(const CSqlStatement& statement);

    // Runs an UPDATE of the shape "... SET <position> = ? WHERE LSH = ?" for the keys
    // in the given order with positions 0, 1, 2 ..., in one transaction.
    static bool UpdatePositions(const char* sql, const std::vector<uint32_t>& lshsInOrder);

    // Offers a refused statement to the sinks: false when taken, throws otherwise.
    static bool ReportError(const CSQlite3Error& error);

    // Encrypts a replayable secret for its column ("Table.Column", the row kind
    // after a colon where one column holds several), to which the cipher text is
    // bound; empty stays empty.  False, with a log line, when it cannot be
    // encrypted: nothing may be stored then.
    static bool EncryptSecret(const std::string& plain, const char* column, std::string& stored);
    // Binds a secret encrypted for its column; one that cannot be encrypted refuses
    // the statement, so the save fails and the stored secret stays as it was.
    static CSqlStatement& BindSecret(CSqlStatement& statement, const std::string& plain, const char* column);
    // Decrypts a stored secret of its column.  A text from before encryption was used
    // is returned as it is; a cipher text that cannot be decrypted (another column's
    // among them) reads as empty, with a log line.
    static std::string DecryptSecret(const std::string& stored, const char* column);
    // Path of the installation's key file beside the database.
    static std::string GetKeyFilePath();
    // Why the key file cannot be used ("" when it can, or was not needed yet).
    static std::string GetKeyProblem();

    // Secrets of rows (column "Table.Column"): bound to the table, the column and the
    // row's key, so a cipher text copied into another row decrypts nowhere.  The key
    // is the row's rowid (the LSH of keyed tables; a single-row table's one row's).
    // Texts written before (bound to the column only, or to nothing, or clear) are read
    // only until BindOlderRowSecretsOnce has bound them.  One that cannot be decrypted
    // reads as empty, with a log line saying why.
    static std::string DecryptRowSecret(const std::string& stored, const char* column, uint32_t lsh);
    // Stores the secret of the existing row lsh, bound to it.  A stored secret that
    // cannot be decrypted is unknown, not empty: an empty plain (what it was read as)
    // keeps it as stored.  False, with a log line, when plain cannot be encrypted (the
    // key file is unusable): nothing is written then.
    static bool StoreRowSecret(const std::string& plain, const char* column, uint32_t lsh);
    // An INSERT (key as Insert) or an UPDATE of row lsh together with the row's secret,
    // in one transaction: when the secret cannot be stored, nothing is.
    static bool InsertWithSecret(const CSqlStatement& statement, const std::string& plain, const char* column,
                                 uint32_t& lsh);
    static bool UpdateWithSecret(const CSqlStatement& statement, const std::string& plain, const char* column,
                                 uint32_t lsh);

    // Once per opening of the database: rewrites every non-empty value of the
    // column that the converter changes (plain-text secrets from older or imported
    // databases), all in one transaction.  Table and column are fixed names.
    static bool ConvertColumnOnce(const char* table, const char* column, const ColumnConverter& converter);
    static bool ConvertColumnOnce(const char* table, const char* column, const RowConverter& converter);
    // The converter that binds row secrets of the column written before to their row
    // (its rowid, the LSH of keyed tables).  Unknown secrets stay as stored.
    static RowConverter RowSecretConverter(const char* column);
    // At the first start of a version that binds row secrets (no mark file s_szRowsBoundFile
    // beside the database yet): binds the older texts of every row-secret column to their row,
    // then writes the mark.  With the mark, once per opening: from then on only bound texts are
    // read.  Called before any row secret is read; false when the rebinding failed (tried again
    // at the next call).
    static bool BindOlderRowSecretsOnce();
    static constexpr const char* s_szRowsBoundFile = "ZozAzo.bound";
};

// A multi-row write on the shared connection: begin immediate ... commit, rolled
// back when the scope ends without Commit().  Other threads' statements wait.
class CDbTransaction
{
public:
    CDbTransaction();
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    // False when the connection is closed or a sink took the error.
    bool Begin();
    bool Commit();

private:
    struct Impl;
    Impl* m_pImpl;
};

} // namespace Dizid
