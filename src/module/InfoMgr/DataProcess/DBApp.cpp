#include "module/InfoMgr/DataProcess/DBApp.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>

#include "module/InfoMgr/DataProcess/DBImport.h"
#include "module/InfoMgr/DataProcess/SQLite3Conn.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQLite3Transaction.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/Public/ErrorMgr.h"

namespace Dizid
{

namespace
{

// Every table of ZozAzo.db.
const char* const s_knownTables[] = {
    "TCfg_SystemParam",
    "TCfg_Email",
    "TInfo_User",
    "TInfo_UserPermission",
    "TSpecial1",
    "TInfo_Device",
    "TInfo_IdentityPin",
    "TInfo_Channel",
    "TInfo_Preset",
    "TInfo_NVR",
    "TInfo_SMS",
    "TInfo_AlarmGuard",
    "TInfo_Group",
    "TInfo_Stream",
    "TInfo_Emap",
    "TInfo_HotSpot",
    "TInfo_HotZone",
    "TInfo_Decoder",
    "TInfo_DecoderOutput",
    "TInfo_DecoderOutputRegion",
    "TInfo_DecoderOutputWndDivide",
    "TInfo_StreamOnWall",
    "TInfo_TVWall",
    "TLog_Alarm",
    "TLog_Operation",
    "TLog_System",
    "TInfo_ClipFile",
    "TInfo_SnapshotFile",
    "TCfg_RecordSchedule",
    "TCfg_RecordingTime",
    "TCfg_RecordScheduleTemplate",
    "TState_Module",
    "TState_Stream",
    "TState_Group",
};

// Tables copied by their own steps, and the remembered log-in, which belongs to
// this installation (its secrets are encrypted with this installation's key).
const char* const s_ownSteps[] = {
    "TCfg_SystemParam", "TCfg_RecordSchedule", "TCfg_RecordingTime",   "TInfo_SnapshotFile",
    "TInfo_ClipFile",   "TLog_Operation",      "TInfo_UserPermission", "TSpecial1",
};

const char* const s_levelOneTables[] = {"TLog_Alarm", "TLog_Operation", "TLog_System"};

bool SameName(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

template <size_t N>
bool IsIn(const std::string& name, const char* const (&list)[N])
{
    for (const char* entry : list)
    {
        if (SameName(name, entry))
        {
            return true;
        }
    }
    return false;
}

// Detaches the source whatever way the import ends.
struct CAttachedSource
{
    CSQLite3Conn& connection;
    bool attached = false;
    CAttachedSource(CSQLite3Conn& conn, const std::string& path) : connection(conn)
    {
        CSQLite3Recordset attach;
        connection.Prepare("ATTACH DATABASE ? AS src", attach);
        attach.BindText(1, path);
        attach.First();
        attached = true;
    }
    ~CAttachedSource()
    {
        if (attached)
        {
            try
            {
                connection.Execute("DETACH DATABASE src");
            }
            catch (const CSQlite3Error&)
            {
            }
        }
    }
};

} // namespace

void CDBApp::Fail(uint32_t number, const std::string& message)
{
    m_strErrorMsg = message;
    SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainDatabaseFiles, CErrorMgr::SubOwn, number));
}

int CDBApp::GetDBVersion(const std::string& path)
{
    try
    {
        CSQLite3Conn connection;
        connection.OpenExisting(path);
        return GetDBVersion(connection);
    }
    catch (const CSQlite3Error& error)
    {
        Fail(s_nVersionUnreadable, error.GetMessage());
        return -1;
    }
}

int CDBApp::GetDBVersion(CSQLite3Conn& connection, const std::string& schema)
{
    CSQLite3Recordset recordset;
    connection.Execute("SELECT DatabaseVersion FROM " + schema + ".TCfg_SystemParam WHERE ConfigType = 0",
                       recordset);
    if (recordset.IsEOF())
    {
        Fail(s_nVersionUnreadable, "no datas in TCfg_SystemParam table.");
        return -1;
    }
    return recordset.GetInt(0);
}

bool CDBApp::IsKnownTable(const std::string& name)
{
    return IsIn(name, s_knownTables);
}

void CDBApp::GetTableNames(std::vector<std::string>& names, CSQLite3Conn& connection,
                           const std::string& schema)
{
    names.clear();
    CSQLite3Recordset recordset;
    connection.Execute("SELECT name FROM " + schema + ".sqlite_master WHERE type = 'table'", recordset);
    for (; !recordset.IsEOF(); recordset.Next())
    {
        std::string name = recordset.GetString(0);
        // SQLite's own tables (sqlite_sequence) are kept by SQLite itself.
        if (strncasecmp(name.c_str(), "sqlite_", 7) != 0)
        {
            names.push_back(name);
        }
    }
}

void CDBApp::ExcludedByLevel(std::vector<std::string>& names, int level)
{
    if (level == 1)
    {
        names.assign(std::begin(s_levelOneTables), std::end(s_levelOneTables));
    }
    else if (level == 0)
    {
        names.clear();
    }
}

bool CDBApp::ImportData(const std::string& sourcePath, const std::string& targetPath, int level)
{
    int source = GetDBVersion(sourcePath);
    int target = source < 0 ? -1 : GetDBVersion(targetPath);
    if (source < 0 || target < 0)
    {
        Fail(s_nImportFailed, m_strErrorMsg);
        return false;
    }
    if (target < source)
    {
        Fail(s_nImportFailed, "The version of source DB  is higher than tagert DB.Source DB version: " +
                                  std::to_string(source) + ", target DB version: " + std::to_string(target));
        return false;
    }
    try
    {
        CSQLite3Conn connection;
        connection.OpenExisting(targetPath);
        CAttachedSource attached(connection, sourcePath);
        CSQLite3Transaction transaction(connection);
        transaction.Begin();

        std::vector<std::string> names;
        GetTableNames(names, connection, "src");
        for (const std::string& name : names)
        {
            if (!IsKnownTable(name))
            {
                Fail(s_nImportFailed, "Unknown table in the source database: " + name);
                return false;
            }
        }
        std::vector<std::string> excluded;
        ExcludedByLevel(excluded, level);
        std::vector<std::string> generic;
        for (const std::string& name : names)
        {
            bool skip = IsIn(name, s_ownSteps);
            for (const std::string& entry : excluded)
            {
                skip = skip || SameName(name, entry.c_str());
            }
            if (!skip)
            {
                generic.push_back(name);
            }
        }

        CDBImport import(connection, source, target);
        import.ClearDataOfTables(generic);
        import.ImportDataOfTables(generic);
        import.ImportSystemParam();
        import.ImportRecordSchedule();
        import.ImportSnapshotFiles();
        import.ImportClipFiles();
        import.ImportLogOperation();
        import.ImportUserPermission();
        transaction.Commit();
        return true;
    }
    catch (const CSQlite3Error& error)
    {
        Fail(s_nImportFailed, error.GetMessage());
        return false;
    }
}

bool CDBApp::Compare(const std::string& pathA, const std::string& pathB)
{
    try
    {
        CSQLite3Conn first;
        first.OpenExisting(pathA);
        CSQLite3Conn second;
        second.OpenExisting(pathB);
        return GetDBVersion(first) == GetDBVersion(second);
    }
    catch (const CSQlite3Error& error)
    {
        Fail(s_nCompareFailed, error.GetMessage());
        return false;
    }
}

bool CDBApp::ChangeDefaultSysPath(const std::string& databasePath, const std::string& base)
{
    try
    {
        CSQLite3Conn connection;
        connection.OpenExisting(databasePath);
        CSQLite3Recordset update;
        connection.Prepare("UPDATE TCfg_SystemParam Set VideoFile = ?, CaptureFile = ?, DeviceConfigFile = ? "
                           "WHERE ConfigType = 0",
                           update);
        update.BindText(1, base + "video/");
        update.BindText(2, base + "capture/");
        update.BindText(3, base + "config/");
        update.First();
        return true;
    }
    catch (const CSQlite3Error& error)
    {
        Fail(s_nCompareFailed, error.GetMessage());
        return false;
    }
}

namespace
{
struct tagLaterColumn
{
    const char* table;
    const char* column;
    const char* type;
};

const tagLaterColumn s_laterColumns[] = {
    {"TInfo_SMS", "CertFingerprint", "VARCHAR(64)"},
    {"TInfo_SMS", "PlainRtsp", "INTEGER"},
};

bool HasColumn(CSQLite3Conn& connection, const std::string& table, const std::string& column)
{
    CSQLite3Recordset info;
    connection.Execute("PRAGMA main.table_info(" + CDBImport::QuoteIdentifier(table) + ")", info);
    for (; !info.IsEOF(); info.Next())
    {
        if (strcasecmp(info.GetString(1).c_str(), column.c_str()) == 0)
            return true;
    }
    return false;
}
} // namespace

bool CDBApp::CompleteSchema(const std::string& databasePath)
{
    try
    {
        CSQLite3Conn connection;
        connection.OpenExisting(databasePath);
        CSQLite3Transaction transaction(connection);
        transaction.Begin();
        for (const tagLaterColumn& later : s_laterColumns)
        {
            if (!HasColumn(connection, later.table, later.column))
                connection.Execute(std::string("ALTER TABLE ") + CDBImport::QuoteIdentifier(later.table) +
                                   " ADD COLUMN " + CDBImport::QuoteIdentifier(later.column) + " " +
                                   later.type);
        }
        transaction.Commit();
        return true;
    }
    catch (const CSQlite3Error& error)
    {
        Fail(s_nCompareFailed, error.GetMessage());
        return false;
    }
}

std::string CDBApp::GetDefaultMediaBase()
{
    const char* home = getenv("HOME");
    std::string folder = home != nullptr ? home : "";
    if (folder.empty())
    {
        struct passwd* entry = getpwuid(getuid());
        folder = entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/tmp";
    }
    if (folder.back() != '/')
    {
        folder += '/';
    }
    return folder + "Dizid/";
}

} // namespace Dizid
