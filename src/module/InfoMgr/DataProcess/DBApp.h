// Maintenance of whole database files: stored version, import of an older (or
// equal) database into a newer one, version comparison and the default media
// folders of the factory settings row.
//
// Works on files by path with private connections, never the shared one; files
// are opened without ever being created.  Failures are reported through the last
// error code (CBaseErrorCode, main module "database files") and message; SQLite
// failures are never thrown out of the public operations.
// Threads: one object per caller; no lock of the core is taken.
#pragma once

#include <string>
#include <vector>

#include "module/Public/BaseErrorCode.h"

namespace Dizid
{

class CSQLite3Conn;

class CDBApp : public CBaseErrorCode
{
public:
    static const uint32_t s_nImportFailed = 65538;
    static const uint32_t s_nCompareFailed = 65539;
    static const uint32_t s_nVersionUnreadable = 65540;

    // The stored version as a packed number; -1 on failure.
    int GetDBVersion(const std::string& path);
    // The same on an open connection (table prefix "main" or an attached name);
    // throws CSQlite3Error.
    int GetDBVersion(CSQLite3Conn& connection, const std::string& schema = "main");

    // Imports the source file's data into the target file as one transaction: on
    // any failure the target is left as it was.  Level 1 keeps the target's alarm
    // and system logs.  A source holding a table this program does not know is refused.
    bool ImportData(const std::string& sourcePath, const std::string& targetPath, int level);
    // Whether both files carry the same version.
    bool Compare(const std::string& pathA, const std::string& pathB);
    // Sets the factory row's video, capture and configuration folders below base.
    bool ChangeDefaultSysPath(const std::string& databasePath, const std::string& base);
    // Adds to a database made before them the columns that were added later without a new
    // version (the stream media servers' certificate and plain-RTSP choice): an installed
    // database keeps working.  Nothing happens where they are present.
    bool CompleteSchema(const std::string& databasePath);
    // The base of the default media folders on this platform: a folder of the
    // user's own ("<home>/Dizid/"), never the file-system root.
    static std::string GetDefaultMediaBase();

    static void GetTableNames(std::vector<std::string>& names, CSQLite3Conn& connection,
                              const std::string& schema = "main");
    static void ExcludedByLevel(std::vector<std::string>& names, int level);
    // Whether a table name is one of this program's tables (matched without regard to case).
    static bool IsKnownTable(const std::string& name);

    const std::string& GetErrorMsg() const { return m_strErrorMsg; }

private:
    void Fail(uint32_t number, const std::string& message);

    std::string m_strErrorMsg;
};

} // namespace Dizid
