#include "module/InfoMgr/DataProcess/BaseProcess.h"

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/SQLite3Transaction.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/StringResource.h"

namespace Dizid
{

namespace
{

// One shared connection to a file of the database folder, opened once.
class CConnectionHolder
{
public:
    explicit CConnectionHolder(const char* fileName) : m_szFileName(fileName) {}

    CSQLite3Conn* Get()
    {
        CSQLite3Conn* connection = m_pConnection.load(std::memory_order_acquire);
        if (connection != nullptr)
        {
            return connection;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_owner)
        {
            return m_owner.get();
        }
        m_owner.reset(new CSQLite3Conn());
        try
        {
            m_owner->OpenExisting(g_struStrResource.strDBPath + m_szFileName);
        }
        catch (const CSQlite3Error& error)
        {
            // The closed connection stays: later statements report false, no retry.
            m_pConnection.store(m_owner.get(), std::memory_order_release);
            throw CError(CError::DatabaseFailed, error.GetMessage(), error.GetCode());
        }
        // Published only once open: a thread that finds it without the lock must
        // never see it still closed.
        m_pConnection.store(m_owner.get(), std::memory_order_release);
        return m_owner.get();
    }

    CSQLite3Conn* Peek() { return m_pConnection.load(std::memory_order_acquire); }

    void Reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pConnection.store(nullptr, std::memory_order_release);
        m_owner.reset();
    }

private:
    const char* m_szFileName;
    std::mutex m_mutex;
    std::unique_ptr<CSQLite3Conn> m_owner;
    std::atomic<CSQLite3Conn*> m_pConnection{nullptr};
};

CConnectionHolder& MainHolder()
{
    static CConnectionHolder holder("ZozAzo.db");
    return holder;
}

CConnectionHolder& ResourceHolder()
{
    static CConnectionHolder holder("RodurareZor.db");
    return holder;
}

struct SecretState
{
    std::mutex mutex;
    std::unique_ptr<CSecretCipher> cipher;
    std::set<std::string> convertedColumns;
    // Whether the first-start rebinding of older row secrets was done (this opening or before);
    // from then on only texts bound to their row are read.
    bool rowsBound = false;
};

// Columns whose secrets are bound to their row.
const char* const s_rowSecretColumns[][2] = {
    {"TInfo_Device", "UserPwd"},
    {"TInfo_NVR", "UserPwd"},
    {"TInfo_Decoder", "UserPwd"},
    {"TCfg_Email", "SMTPPwd"},
};

SecretState& Secrets()
{
    static SecretState state;
    return state;
}

CSecretCipher& Cipher()
{
    SecretState& state = Secrets();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.cipher)
    {
        state.cipher.reset(new CSecretCipher(CBaseProcess::GetKeyFilePath()));
    }
    return *state.cipher;
}

// What a row's stored secret is.
enum class ESecretForm
{
    Empty,   // nothing stored
    Row,     // bound to its row
    Older,   // readable, written before secrets were bound to their row
    Unknown, // cannot be decrypted: the key file is unusable, or another row's or a damaged text
};

// The context a row's secret is bound to: its table, its column and the row's key.
std::string RowContext(const char* column, uint32_t lsh)
{
    return std::string(column) + "/LSH=" + std::to_string(lsh);
}

bool RowsBound()
{
    SecretState& state = Secrets();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.rowsBound;
}

ESecretForm ReadOlderText(const std::string& stored, const char* column, std::string& plain)
{
    if (!CSecretCipher::IsCipherText(stored))
    {
        plain = stored;
        return ESecretForm::Older;
    }
    // Bound to the column only, or (the oldest form) to nothing.
    return Cipher().Decrypt(stored, plain, column) ? ESecretForm::Older : ESecretForm::Unknown;
}

ESecretForm ReadRowText(const std::string& stored, const char* column, uint32_t lsh, std::string& plain)
{
    plain.clear();
    if (stored.empty())
    {
        return ESecretForm::Empty;
    }
    const char* prefix = CSecretCipher::CipherPrefix();
    if (stored.compare(0, strlen(prefix), prefix) == 0 &&
        Cipher().Decrypt(stored, plain, RowContext(column, lsh)))
    {
        return ESecretForm::Row;
    }
    // Once the older texts were bound, one that turns up again (an old back-up's, copied into
    // any row) would move a secret between rows: it is not read.
    const ESecretForm form = RowsBound() ? ESecretForm::Unknown : ReadOlderText(stored, column, plain);
    if (form == ESecretForm::Unknown)
    {
        plain.clear();
    }
    return form;
}

std::string BoundMarkPath()
{
    return g_struStrResource.strDBPath + CBaseProcess::s_szRowsBoundFile;
}

bool WriteBoundMark()
{
    const std::string path = BoundMarkPath();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// "Table.Column" into its two names.
void SplitColumn(const char* column, std::string& table, std::string& name)
{
    const std::string full(column);
    const size_t dot = full.find('.');
    table = full.substr(0, dot);
    name = dot == std::string::npos ? std::string() : full.substr(dot + 1);
}

void RunToEnd(CSQLite3Conn& connection, const CSqlStatement& statement, CSQLite3Recordset& recordset)
{

    connection.Prepare(statement.GetSql(), recordset);
    statement.BindTo(recordset);
    for (recordset.First(); !recordset.IsEOF(); recordset.Next())
    {
    }
}

// Runs work on the shared connection under its lock; false when the database is closed, or when
// SQLite refused a statement and a sink took the error (thrown otherwise).
template <typename Work>
bool RunOnOpenConnection(const Work& work)
{
    CSQLite3Conn* connection = CBaseProcess::GetSQLite3Conn();
    std::lock_guard<std::recursive_mutex> lock(connection->GetMutex());
    if (!connection->IsOpen())
    {
        return false;
    }
    try
    {
        work(*connection);
        return true;
    }
    catch (const CSQlite3Error& error)
    {
        return CBaseProcess::ReportError(error);
    }
}

// Runs a writing statement to its end; with key, also reads the new row's key.
bool RunWrite(const CSqlStatement& statement, uint32_t* key)
{
    if (statement.IsRefused())
    {
        return false; // its reason is logged already; nothing changes
    }
    return RunOnOpenConnection(
        [&](CSQLite3Conn& connection)
        {
            CSQLite3Recordset recordset;
            RunToEnd(connection, statement, recordset);
            if (key != nullptr)
            {
                // Read under the same hold of the lock: no other insert can come between.
                *key = static_cast<uint32_t>(connection.GetLastInsertRowId());
            }
        });
}

} // namespace

CSQLite3Conn* CBaseProcess::GetSQLite3Conn()
{
    return MainHolder().Get();
}

CSQLite3Conn* CBaseProcess::GetSQLite3ConnEx()
{
    return ResourceHolder().Get();
}

bool CBaseProcess::IsConnectDB()
{
    CSQLite3Conn* connection = MainHolder().Peek();
    return connection != nullptr && connection->IsOpen();
}

void CBaseProcess::CloseSQLite3Conn()
{
    MainHolder().Reset();
    ResourceHolder().Reset();
    SecretState& state = Secrets();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.cipher.reset();
    state.convertedColumns.clear();
    state.rowsBound = false;
}

bool CBaseProcess::ReportError(const CSQlite3Error& error)
{
    CError coreError(CError::DatabaseFailed, error.GetMessage(), error.GetCode());
    if (CSingleton<CErrorImplMgr>::Instance()->Send(&coreError))
    {
        return false;
    }
    throw coreError;
}

bool CBaseProcess::Execute(const std::string& sql)
{
    CSQLite3Conn* connection = GetSQLite3Conn();
    try
    {
        return connection->Execute(sql);
    }
    catch (const CSQlite3Error& error)
    {
        return ReportError(error);
    }
}

bool CBaseProcess::Execute(const std::string& sql, CSQLite3Recordset& recordset)
{
    CSQLite3Conn* connection = GetSQLite3Conn();
    try
    {
        return connection->Execute(sql, recordset);
    }
    catch (const CSQlite3Error& error)
    {
        return ReportError(error);
    }
}

bool CBaseProcess::Execute(const CSqlStatement& statement)
{
    return RunWrite(statement, nullptr);
}

bool CBaseProcess::Insert(const CSqlStatement& statement, uint32_t& key)
{
    return RunWrite(statement, &key);
}

bool CBaseProcess::Select(const CSqlStatement& statement, const RowReader& onRow)
{
    return RunOnOpenConnection(
        [&](CSQLite3Conn& connection)
        {
            CSQLite3Recordset recordset;
            connection.Prepare(statement.GetSql(), recordset);
            statement.BindTo(recordset);
            for (recordset.First(); !recordset.IsEOF(); recordset.Next())
            {
                onRow(recordset);
            }
        });
}

bool CBaseProcess::SelectCount(const CSqlStatement& statement, long long& count)
{
    count = 0;
    bool found = false;
    bool ok = Select(statement,
                     [&](const CSQLite3Recordset& row)
                     {
                         if (!found)
                         {
                             count = row.GetInt64(0);
                             found = true;
                         }
                     });
    return ok;
}

bool CBaseProcess::SelectFirst(const CSqlStatement& statement, const RowReader& onRow)
{
    bool found = false;
    Select(statement,
           [&](const CSQLite3Recordset& row)
           {
               if (!found)
               {
                   onRow(row);
                   found = true;
               }
           });
    return found;
}

bool CBaseProcess::HasRow(const CSqlStatement& statement)
{
    return SelectFirst(statement, [](const CSQLite3Recordset&) {});
}

bool CBaseProcess::HasCount(const CSqlStatement& statement)
{
    long long count = 0;
    return SelectCount(statement, count) && count != 0;
}

bool CBaseProcess::UpdatePositions(const char* sql, const std::vector<uint32_t>& lshsInOrder)
{
    CDbTransaction transaction;
    if (!transaction.Begin())
    {
        return false;
    }
    for (size_t i = 0; i < lshsInOrder.size(); ++i)
    {
        if (!Execute(CSqlStatement(sql).Key(static_cast<uint32_t>(i)).Key(lshsInOrder[i])))
        {
            return false;
        }
    }
    return transaction.Commit();
}

std::string CBaseProcess::GetKeyFilePath()
{
    return g_struStrResource.strDBPath + "ZozAzo.key";
}

bool CBaseProcess::EncryptSecret(const std::string& plain, const char* column, std::string& stored)
{
    if (!Cipher().Encrypt(plain, stored, column))
    {
        // Never fall back to the clear text, nor to an empty one that would replace
        // the stored secret: the save fails.
        DIZID_LOG_ERR("[qa][CBaseProcess::EncryptSecret]secret of %s not stored: key file %s: %s", column,
                      GetKeyFilePath().c_str(), Cipher().GetKeyProblem().c_str());
        stored.clear();
        return false;
    }
    return true;
}

CSqlStatement& CBaseProcess::BindSecret(CSqlStatement& statement, const std::string& plain,
                                        const char* column)
{
    std::string stored;
    if (!EncryptSecret(plain, column, stored))
    {
        return statement.Refuse().Text(std::string());
    }
    return statement.Text(stored);
}

std::string CBaseProcess::DecryptSecret(const std::string& stored, const char* column)
{
    if (!CSecretCipher::IsCipherText(stored))
    {
        return stored;
    }
    std::string plain;
    if (!Cipher().Decrypt(stored, plain, column))
    {
        DIZID_LOG_ERR(
            "[qa][CBaseProcess::DecryptSecret]stored secret of %s cannot be decrypted, read as empty",
            column);
        return std::string();
    }
    return plain;
}

std::string CBaseProcess::GetKeyProblem()
{
    return Cipher().GetKeyProblem();
}

std::string CBaseProcess::DecryptRowSecret(const std::string& stored, const char* column, uint32_t lsh)
{
    std::string plain;
    if (ReadRowText(stored, column, lsh, plain) == ESecretForm::Unknown)
    {
        const std::string problem = GetKeyProblem();
        const std::string reason = problem.empty() ? std::string("made for another row or key, or damaged")
                                                   : "key file " + GetKeyFilePath() + ": " + problem;
        DIZID_LOG_ERR("[qa][CBaseProcess::DecryptRowSecret]stored secret of %s in row %u cannot be decrypted "
                      "(%s): read as empty, kept as stored until a new one is saved",
                      column, lsh, reason.c_str());
    }
    return plain;
}

bool CBaseProcess::StoreRowSecret(const std::string& plain, const char* column, uint32_t lsh)
{
    std::string table;
    std::string name;
    SplitColumn(column, table, name);
    std::string stored;
    // The row's key is its rowid: the LSH of keyed tables, the one row's own of single-row tables.
    SelectFirst(CSqlStatement("SELECT " + name + " FROM " + table + " WHERE rowid = ?;").Key(lsh),
                [&](const CSQLite3Recordset& row) { stored = row.GetString(0); });
    std::string known;
    if (plain.empty() && ReadRowText(stored, column, lsh, known) == ESecretForm::Unknown)
    {
        DIZID_LOG_ERR("[qa][CBaseProcess::StoreRowSecret]secret of %s in row %u cannot be decrypted: kept as "
                      "stored",
                      column, lsh);
        return true;
    }
    std::string cipherText;
    if (!EncryptSecret(plain, RowContext(column, lsh).c_str(), cipherText))
    {
        return false;
    }
    return Execute(CSqlStatement("UPDATE " + table + " SET " + name + " = ? WHERE rowid = ?;")
                       .Text(cipherText)
                       .Key(lsh));
}

bool CBaseProcess::InsertWithSecret(const CSqlStatement& statement, const std::string& plain,
                                    const char* column, uint32_t& lsh)
{
    CDbTransaction transaction;
    uint32_t key = lsh;
    if (!transaction.Begin() || !Insert(statement, key) || !StoreRowSecret(plain, column, key) ||
        !transaction.Commit())
    {
        return false;
    }
    lsh = key;
    return true;
}

bool CBaseProcess::UpdateWithSecret(const CSqlStatement& statement, const std::string& plain,
                                    const char* column, uint32_t lsh)
{
    CDbTransaction transaction;
    return transaction.Begin() && Execute(statement) && StoreRowSecret(plain, column, lsh) &&
           transaction.Commit();
}

bool CBaseProcess::BindOlderRowSecretsOnce()
{
    SecretState& state = Secrets();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.rowsBound)
        {
            return true;
        }
    }
    struct stat st;
    bool bound = ::lstat(BoundMarkPath().c_str(), &st) == 0;
    for (size_t i = 0; !bound && i < std::size(s_rowSecretColumns); ++i)
    {
        const std::string column = std::string(s_rowSecretColumns[i][0]) + "." + s_rowSecretColumns[i][1];
        if (!ConvertColumnOnce(s_rowSecretColumns[i][0], s_rowSecretColumns[i][1],
                               RowSecretConverter(column.c_str())))
        {
            // Tried again at the next load; older texts stay readable until then.
            return false;
        }
    }
    if (!bound && !WriteBoundMark())
    {
        DIZID_LOG_ERR("[qa][CBaseProcess::BindOlderRowSecretsOnce]mark %s not written",
                      BoundMarkPath().c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(state.mutex);
    state.rowsBound = true;
    return true;
}

CBaseProcess::RowConverter CBaseProcess::RowSecretConverter(const char* column)
{
    return [column = std::string(column)](long long rowid, const std::string& stored, std::string& converted)
    {
        const uint32_t lsh = static_cast<uint32_t>(rowid);
        std::string plain;
        return ReadRowText(stored, column.c_str(), lsh, plain) == ESecretForm::Older &&
               EncryptSecret(plain, RowContext(column.c_str(), lsh).c_str(), converted);
    };
}

bool CBaseProcess::ConvertColumnOnce(const char* table, const char* column, const ColumnConverter& converter)
{
    return ConvertColumnOnce(table, column,
                             [&converter](long long, const std::string& stored, std::string& converted)
                             { return converter(stored, converted); });
}

bool CBaseProcess::ConvertColumnOnce(const char* table, const char* column, const RowConverter& converter)
{
    std::string name = std::string(table) + "." + column;
    {
        SecretState& state = Secrets();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.convertedColumns.count(name) != 0)
        {
            return true;
        }
    }
    CDbTransaction transaction;
    if (!transaction.Begin())
    {
        return false;
    }
    std::vector<std::pair<long long, std::string>> changes;
    CSqlStatement query(std::string("SELECT rowid, ") + column + " FROM " + table + " WHERE " + column +
                        " != '';");
    bool ok = Select(query,
                     [&](const CSQLite3Recordset& row)
                     {
                         std::string converted;
                         if (converter(row.GetInt64(0), row.GetString(1), converted))
                         {
                             changes.emplace_back(row.GetInt64(0), converted);
                         }
                     });
    for (size_t i = 0; ok && i < changes.size(); ++i)
    {
        CSqlStatement update(std::string("UPDATE ") + table + " SET " + column + " = ? WHERE rowid = ?;");
        ok = Execute(update.Text(changes[i].second).Int(changes[i].first));
    }
    if (!ok || !transaction.Commit())
    {
        return false;
    }
    SecretState& state = Secrets();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.convertedColumns.insert(name);
    return true;
}

struct CDbTransaction::Impl
{
    CSQLite3Conn* connection;
    CSQLite3Transaction transaction;
    explicit Impl(CSQLite3Conn* conn) : connection(conn), transaction(*conn) {}
};

CDbTransaction::CDbTransaction() : m_pImpl(new Impl(CBaseProcess::GetSQLite3Conn())) {}

CDbTransaction::~CDbTransaction()
{
    delete m_pImpl;
}

bool CDbTransaction::Begin()
{
    try
    {
        return m_pImpl->transaction.Begin();
    }
    catch (const CSQlite3Error& error)
    {
        return CBaseProcess::ReportError(error);
    }
}

bool CDbTransaction::Commit()
{
    try
    {
        m_pImpl->transaction.Commit();
        return true;
    }
    catch (const CSQlite3Error& error)
    {
        m_pImpl->transaction.Rollback();
        return CBaseProcess::ReportError(error);
    }
}

} // namespace Dizid
