// The steps of a database import, run on the target connection with the source
// attached as "src", inside the import's one transaction.  Table and column names
// come only from the known schema and are quoted as identifiers; values are copied
// by INSERT ... SELECT, so every value arrives as it was.
// Errors: SQLite refusals are thrown as CSQlite3Error.
#pragma once

#include <string>
#include <vector>

namespace Dizid
{

class CSQLite3Conn;

class CDBImport
{
public:
    CDBImport(CSQLite3Conn& target, int sourceVersion, int targetVersion)
        : m_target(target), m_nSource(sourceVersion), m_nTarget(targetVersion)
    {
    }

    void ClearDataOfTables(const std::vector<std::string>& names);
    void ImportDataOfTables(const std::vector<std::string>& names);
    // Copies the rows of src.table matching the condition into main.table, by the
    // source's column names.
    void ImportDataOfSingle(const std::string& table, const std::string& condition = std::string());

    bool ImportSystemParam();
    bool ImportRecordSchedule();
    bool ImportSnapshotFiles();
    bool ImportClipFiles();
    bool ImportLogOperation();
    bool ImportUserPermission();

    static std::string QuoteIdentifier(const std::string& name);

private:
    void Run(const std::string& sql);
    bool IsUpgradeAcross(int lastOld, int firstNew) const
    {
        return m_nSource <= lastOld && m_nTarget >= firstNew;
    }
    void ReplaceTable(const char* table, const char* conversion, int lastOld, int firstNew);
    void ConvertRecordSchedule(long long templates);

    CSQLite3Conn& m_target;
    int m_nSource;
    int m_nTarget;
};

} // namespace Dizid
