#include "ResourceProcess.h"

#include "DBFiles.h"
#include "ImportedConfig.h"
#include "module/InfoMgr/DataProcess/SQLite3Conn.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <QFile>

namespace TransportResource
{

// The prefix keeps its backslash: the name the staged copy has always had.
const char* const g_cstrResourceMaintain = "maintain\\";
const char* const g_cstrResourceBackDB = "RodurareZor_Back.db";
const char* const g_cstrResourceTempDB = "RodurareZor_Temp.db";

namespace
{
// The resource database's schema, as resources/db/RodurareZor.sql makes it.
const char* const s_szResourceSchema = "CREATE TABLE TMatrix (LSH INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "Name VARCHAR(64), Param TEXT);";
} // namespace

QString ResourceProcess::ResourceDB()
{
    return CDBFiles::Folder() + "RodurareZor.db";
}

QString ResourceProcess::StagedDB()
{
    return CDBFiles::Folder() + g_cstrResourceMaintain + g_cstrResourceBackDB;
}

QString ResourceProcess::ScratchDB()
{
    return CDBFiles::Folder() + g_cstrResourceMaintain + g_cstrResourceTempDB;
}

bool ResourceProcess::IsDB(const QString& path)
{
    return IsDB(CDBFiles::Native(path));
}

bool ResourceProcess::IsDB(const std::string& path)
{
    try
    {
        Dizid::CSQLite3Conn connection;
        connection.OpenExisting(path);
        Dizid::CSQLite3Recordset names;
        bool found = false;
        for (bool row = connection.Execute("select name from sqlite_master", names); row && !found;
             row = names.Next())
            found = names.GetString(0) == "TMatrix";
        names.Detach();
        connection.Close();
        return found;
    }
    catch (const Dizid::CSQlite3Error&)
    {
        return false;
    }
}

bool ResourceProcess::IsNeedToReplace()
{
    if (!CDBFiles::Exists(StagedDB()) || !CDBFiles::CopyPrivate(StagedDB(), ScratchDB()))
        return false;
    if (IsDB(ScratchDB()))
        return true;
    CDBFiles::Remove(StagedDB());
    return false;
}

bool ResourceProcess::Replace(QString& error)
{
    if (!CDBFiles::CopyPrivate(StagedDB(), ResourceDB()))
    {
        error = tr("Failed to replace database, unable to copy database.");
        return false;
    }
    CDBFiles::Remove(StagedDB());
    return true;
}

bool ResourceProcess::Import(QString& error, const QString& path)
{
    // Staged whole and put in place at the next start: checked as a configuration file is.  The
    // check that counts is the one of the staged copy, so that what was checked is what goes in
    // place even if the file changes meanwhile; the file itself is looked at first only so that
    // nothing is copied of one plainly refused (too large a file is not copied at all).
    if (!CImportedConfig::CheckShape(path, s_szResourceSchema, error))
        return false;
    if (!CDBFiles::CopyPrivate(path, StagedDB()))
    {
        error = tr("Failed to import database, unable to copy database.");
        CDBFiles::Remove(StagedDB());
        return false;
    }
    if (CImportedConfig::CheckShape(StagedDB(), s_szResourceSchema, error))
        return true;
    error.replace(StagedDB(), path); // the user knows the file by its own name
    CDBFiles::Remove(StagedDB());
    return false;
}

} // namespace TransportResource
