#include "ImportedConfig.h"

#include "DBFiles.h"
#include "module/InfoMgr/DataProcess/DBApp.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/FolderContainment.h"
#include "module/Public/Utility.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace
{

using TableColumns = std::map<std::string, std::vector<std::string>>;

struct tagCloseDatabase
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DatabasePtr = std::unique_ptr<sqlite3, tagCloseDatabase>;

struct tagFinalize
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, tagFinalize>;

DatabasePtr Open(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(CDBFiles::Native(path).c_str(), &db, flags, nullptr);
    DatabasePtr owned(db);
    if (rc != SQLITE_OK)
        return nullptr;
    sqlite3_busy_timeout(db, 3000);
    // The imported file's views and triggers must never reach functions with side effects.
    sqlite3_exec(db, "PRAGMA trusted_schema = OFF", nullptr, nullptr, nullptr);
    return owned;
}

StatementPtr Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    return StatementPtr(statement);
}

std::string Quoted(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string TextOf(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

// Every table (SQLite's own aside) with its columns in their order; false when unreadable.
bool ReadTables(sqlite3* db, const std::string& schema, TableColumns& tables)
{
    StatementPtr names = Prepare(db, "SELECT name FROM " + schema +
                                         ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                                         "ESCAPE '\\'");
    if (!names)
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(names.get())) == SQLITE_ROW)
        tables[TextOf(names.get(), 0)];
    if (rc != SQLITE_DONE)
        return false;
    for (auto& table : tables)
    {
        StatementPtr columns = Prepare(db, "PRAGMA " + schema + ".table_info(" + Quoted(table.first) + ")");
        if (!columns)
            return false;
        while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
            table.second.push_back(TextOf(columns.get(), 1));
        if (rc != SQLITE_DONE)
            return false;
    }
    return true;
}

// Triggers, views and indexes with their statements; false when unreadable.
bool ReadSchemaObjects(sqlite3* db, std::map<std::string, std::string>& objects)
{
    StatementPtr rows = Prepare(db, "SELECT type || ' ' || name, coalesce(sql, '') FROM main.sqlite_master "
                                    "WHERE type IN ('trigger', 'view', 'index')");
    if (!rows)
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        objects[TextOf(rows.get(), 0)] = TextOf(rows.get(), 1);
    return rc == SQLITE_DONE;
}

// The first trigger, view or index of the file that the reference does not have word for word;
// empty when there is none.
std::string FirstStrangeObject(sqlite3* imported, sqlite3* reference)
{
    std::map<std::string, std::string> objects;
    std::map<std::string, std::string> expected;
    if (!ReadSchemaObjects(imported, objects) || !ReadSchemaObjects(reference, expected))
        return "sqlite_master";
    for (const auto& object : objects)
    {
        const auto model = expected.find(object.first);
        if (model == expected.end() || model->second != object.second)
            return object.first;
    }
    return std::string();
}

qint64 RowCount(sqlite3* db, const std::string& table)
{
    StatementPtr count = Prepare(db, "SELECT count(*) FROM " + Quoted(table));
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : -1;
}

bool Execute(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Joined(const std::vector<std::string>& columns)
{
    std::string list;
    for (const std::string& column : columns)
        list += (list.empty() ? "" : ", ") + Quoted(column);
    return list;
}

// The columns both copies of a table have, in the staged copy's order.
std::vector<std::string> SharedColumns(const std::vector<std::string>& staged,
                                       const std::vector<std::string>& kept)
{
    std::vector<std::string> shared;
    for (const std::string& column : staged)
    {
        if (std::find(kept.begin(), kept.end(), column) != kept.end())
            shared.push_back(column);
    }
    return shared;
}

// Users and permissions are this installation's: the staged rows give way to the kept ones.
// Permissions of a device or camera the staged copy lacks would pass to whatever later takes
// that key, so they are not carried.
bool KeepOwnUsers(sqlite3* db, const TableColumns& staged, const TableColumns& kept)
{
    const auto users = kept.find("TInfo_User");
    const auto rights = kept.find("TInfo_UserPermission");
    if (users == kept.end() || rights == kept.end() || staged.count("TInfo_User") == 0 ||
        staged.count("TInfo_UserPermission") == 0)
        return false;
    const std::string userColumns = Joined(SharedColumns(staged.at("TInfo_User"), users->second));
    const std::string rightColumns = Joined(SharedColumns(staged.at("TInfo_UserPermission"), rights->second));
    return Execute(db, "DELETE FROM main.TInfo_UserPermission") &&
           Execute(db, "DELETE FROM main.TInfo_User") &&
           Execute(db, "INSERT INTO main.TInfo_User (" + userColumns + ") SELECT " + userColumns +
                           " FROM kept.TInfo_User") &&
           Execute(db, "INSERT INTO main.TInfo_UserPermission (" + rightColumns + ") SELECT " + rightColumns +
                           " FROM kept.TInfo_UserPermission WHERE "
                           "(DeviceLSH = -1 OR DeviceLSH IN (SELECT LSH FROM main.TInfo_Device)) AND "
                           "(StreamLSH = -1 OR StreamLSH IN (SELECT LSH FROM main.TInfo_Stream))");
}

bool IsInsideOwnFolders(const std::string& path, const QStringList& folders)
{
    for (const QString& folder : folders)
    {
        if (Dizid::IsPathInsideFolder(CDBFiles::Native(folder), path))
            return true;
    }
    return false;
}

// Clears the paths of one column that lie outside the program's folders; how many were cleared, -1 on
// failure.
int ClearOutsidePaths(sqlite3* db, const std::string& table, const std::string& column,
                      const QStringList& folders)
{
    StatementPtr rows = Prepare(db, "SELECT LSH, " + column + " FROM main." + table + " WHERE " + column +
                                        " IS NOT NULL AND " + column + " <> ''");
    StatementPtr clear = Prepare(db, "UPDATE main." + table + " SET " + column + " = '' WHERE LSH = ?");
    if (!rows || !clear)
        return -1;
    std::vector<sqlite3_int64> outside;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
    {
        if (!IsInsideOwnFolders(TextOf(rows.get(), 1), folders))
            outside.push_back(sqlite3_column_int64(rows.get(), 0));
    }
    if (rc != SQLITE_DONE)
        return -1;
    for (sqlite3_int64 key : outside)
    {
        sqlite3_reset(clear.get());
        sqlite3_bind_int64(clear.get(), 1, key);
        if (sqlite3_step(clear.get()) != SQLITE_DONE)
            return -1;
    }
    return static_cast<int>(outside.size());
}

} // namespace

namespace
{
// The checks of an imported file against a model database: a regular file of bounded size,
// intact, its tables known (sameSchema: exactly the model's, with the model's columns, triggers,
// views and indexes), each of bounded length.
bool CheckAgainst(const QString& path, sqlite3* model, bool sameSchema, QString& error)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink() || file.size() > CImportedConfig::kMaxFileBytes)
    {
        error = CImportedConfig::tr(
                    "Failed to import database, the file is not a database file of at most %1 MB: ")
                    .arg(CImportedConfig::kMaxFileBytes / (1024 * 1024)) +
                path;
        return false;
    }
    DatabasePtr imported = Open(path, SQLITE_OPEN_READONLY);
    TableColumns tables;
    TableColumns expected;
    if (!imported || model == nullptr || !CDBFiles::IsIntact(path) ||
        !ReadTables(imported.get(), "main", tables) || !ReadTables(model, "main", expected))
    {
        error = CImportedConfig::tr("Failed to import database, the file is damaged: ") + path;
        return false;
    }
    for (const auto& table : tables)
    {
        const auto known = expected.find(table.first);
        if (sameSchema ? known == expected.end() : !Dizid::CDBApp::IsKnownTable(table.first))
        {
            error = CImportedConfig::tr(
                        "Failed to import database, the file holds a table this program does not know: ") +
                    QString::fromStdString(table.first);
            return false;
        }
        if (sameSchema && known->second != table.second)
        {
            error = CImportedConfig::tr(
                        "Failed to import database, the table %1 does not have this version's columns.")
                        .arg(QString::fromStdString(table.first));
            return false;
        }
        if (RowCount(imported.get(), table.first) > CImportedConfig::kMaxRowsPerTable)
        {
            error = CImportedConfig::tr("Failed to import database, the table %1 holds more than %2 rows.")
                        .arg(QString::fromStdString(table.first))
                        .arg(CImportedConfig::kMaxRowsPerTable);
            return false;
        }
    }
    if (sameSchema && tables.size() != expected.size())
    {
        error = CImportedConfig::tr(
                    "Failed to import database, tables of this version are missing in the file: ") +
                path;
        return false;
    }
    const std::string strange = sameSchema ? FirstStrangeObject(imported.get(), model) : std::string();
    if (!strange.empty())
    {
        error = CImportedConfig::tr(
                    "Failed to import database, the file holds an object this version does not have: ") +
                QString::fromStdString(strange);
        return false;
    }
    return true;
}
} // namespace

bool CImportedConfig::Check(const QString& path, const QString& reference, QString& error)
{
    DatabasePtr model = Open(reference, SQLITE_OPEN_READONLY);
    const bool sameVersion = CDBFiles::VersionOf(path) == CDBFiles::VersionOf(reference);
    return CheckAgainst(path, model.get(), sameVersion, error);
}

bool CImportedConfig::CheckShape(const QString& path, const char* schema, QString& error)
{
    DatabasePtr model = Open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (model && !Execute(model.get(), schema))
        model.reset();
    return CheckAgainst(path, model.get(), true, error);
}

bool CImportedConfig::Secure(const QString& staged, const QString& keepFrom, const QStringList& ownFolders,
                             QString& error)
{
    DatabasePtr db = Open(staged, SQLITE_OPEN_READWRITE);
    StatementPtr attach = db ? Prepare(db.get(), "ATTACH DATABASE ? AS kept") : nullptr;
    const std::string keptPath = CDBFiles::Native(keepFrom);
    TableColumns stagedTables;
    TableColumns keptTables;
    bool ok = attach &&
              sqlite3_bind_text(attach.get(), 1, keptPath.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
              sqlite3_step(attach.get()) == SQLITE_DONE;
    attach.reset();
    ok = ok && ReadTables(db.get(), "main", stagedTables) && ReadTables(db.get(), "kept", keptTables) &&
         Execute(db.get(), "BEGIN IMMEDIATE");
    if (!ok)
    {
        error = tr("Failed to import database, the users of this installation cannot be kept.");
        return false;
    }
    const bool usersKept = KeepOwnUsers(db.get(), stagedTables, keptTables);
    const int maps = usersKept ? ClearOutsidePaths(db.get(), "TInfo_Emap", "MapFilePath", ownFolders) : -1;
    const int pictures =
        maps >= 0 ? ClearOutsidePaths(db.get(), "TInfo_Channel", "PicturePath", ownFolders) : -1;
    if (pictures < 0 || !Execute(db.get(), "COMMIT"))
    {
        Execute(db.get(), "ROLLBACK");
        error = tr("Failed to import database, the users of this installation cannot be kept.");
        return false;
    }
    Execute(db.get(), "DETACH DATABASE kept");
    if (maps + pictures > 0)
        DIZID_LOG_INF(
            "[qa][CImportedConfig::Secure]Cleared %d map and %d thumbnail paths outside the program's "
            "folders",
            maps, pictures);
    return true;
}

QStringList CImportedConfig::OwnFolders()
{
    return {CDBFiles::Folder(), QFile::decodeName(QByteArray::fromStdString(Dizid::GetCurExeDir()))};
}
