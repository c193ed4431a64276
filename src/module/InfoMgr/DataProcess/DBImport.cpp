#include "module/InfoMgr/DataProcess/DBImport.h"

#include <algorithm>

#include "module/InfoMgr/DataProcess/SQLite3Conn.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQLite3Transaction.h"

namespace Dizid
{

namespace
{

// Operation-log codes of databases up to 1.0.1.0: codes a to b move up by n.
struct Renumbering
{
    int first;
    int last;
    int add;
};

const Renumbering s_renumbering[] = {
    {15, 20, 85},   {21, 27, 179},  {28, 28, 272},  {29, 30, 371},  {31, 31, 469},
    {32, 41, 568},  {42, 42, 658},  {43, 43, 757},  {50, 50, 850},  {51, 52, 949},
    {53, 56, 1047}, {57, 72, 1143}, {73, 73, 1227}, {74, 74, 1326}, {75, 80, 1425},
    {81, 82, 1519}, {83, 92, 1617}, {93, 93, 1707}, {94, 96, 1806},
};

// Templates the user cannot redraw; the schedule conversion keeps the target's.
const int iDefaultTempNos[] = {1, 2, 3, 12, 13, 23, 24, 34, 35, 45, 46};

int RecordTypeOfTemplate(int templateNo, int ownType)
{
    if (templateNo >= 12 && templateNo <= 22)
    {
        return 3;
    }
    if (templateNo >= 23 && templateNo <= 33)
    {
        return 4;
    }
    if (templateNo >= 34 && templateNo <= 44)
    {
        return 5;
    }
    if (templateNo >= 45 && templateNo <= 55)
    {
        return 6;
    }
    return ownType;
}

} // namespace

std::string CDBImport::QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
    {
        quoted += c;
        if (c == '"')
        {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

void CDBImport::Run(const std::string& sql)
{
    m_target.Execute(sql);
}

void CDBImport::ClearDataOfTables(const std::vector<std::string>& names)
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    for (const std::string& name : names)
    {
        Run("DELETE FROM main." + QuoteIdentifier(name));
    }
    unit.Commit();
}

void CDBImport::ImportDataOfTables(const std::vector<std::string>& names)
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    for (const std::string& name : names)
    {
        ImportDataOfSingle(name);
    }
    unit.Commit();
}

void CDBImport::ImportDataOfSingle(const std::string& table, const std::string& condition)
{
    std::string columns;
    {
        CSQLite3Recordset info;
        m_target.Execute("PRAGMA src.table_info(" + QuoteIdentifier(table) + ")", info);
        for (; !info.IsEOF(); info.Next())
        {
            columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(info.GetString(1));
        }
    }
    if (columns.empty())
    {
        return;
    }
    std::string sql = "INSERT INTO main." + QuoteIdentifier(table) + " (" + columns + ") SELECT " + columns +
                      " FROM src." + QuoteIdentifier(table);
    if (!condition.empty())
    {
        sql += " WHERE " + condition;
    }
    Run(sql);
}

void CDBImport::ReplaceTable(const char* table, const char* conversion, int lastOld, int firstNew)
{
    Run(std::string("DELETE FROM main.") + table);
    ImportDataOfSingle(table);
    if (IsUpgradeAcross(lastOld, firstNew))
    {
        Run(conversion);
    }
}

bool CDBImport::ImportSystemParam()
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    // The target's factory row, which carries its version, is never replaced.
    Run("DELETE FROM main.TCfg_SystemParam WHERE ConfigType != 0");
    ImportDataOfSingle("TCfg_SystemParam", "ConfigType != 0");
    if (IsUpgradeAcross(100019999, 100020000))
    {
        Run("UPDATE main.TCfg_SystemParam SET NetworkPerformance = 0, PlayPerformance = 0, DisplayScale = 0, "
            "IsAutoSyncTime = 0, SyncTime = '00:00:00' WHERE ConfigType != 0");
    }
    unit.Commit();
    return true;
}

bool CDBImport::ImportSnapshotFiles()
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    ReplaceTable("TInfo_SnapshotFile",
                 "UPDATE main.TInfo_SnapshotFile SET FileSize = 0 WHERE FileSize is null", 100019999,
                 100020000);
    unit.Commit();
    return true;
}

bool CDBImport::ImportClipFiles()
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    ReplaceTable("TInfo_ClipFile", "UPDATE main.TInfo_ClipFile SET FileSize = 0 WHERE FileSize is null",
                 100019999, 100020000);
    unit.Commit();
    return true;
}

bool CDBImport::ImportLogOperation()
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    Run("DELETE FROM main.TLog_Operation");
    ImportDataOfSingle("TLog_Operation");
    if (IsUpgradeAcross(100010000, 100010001))
    {
        // Old codes all lie below 100 and new ones at 100 or above: no row moves twice.
        for (const Renumbering& step : s_renumbering)
        {
            Run("UPDATE main.TLog_Operation SET LogType = LogType + " + std::to_string(step.add) +
                " WHERE (LogType >= " + std::to_string(step.first) +
                " AND LogType <= " + std::to_string(step.last) + ")");
        }
    }
    unit.Commit();
    return true;
}

bool CDBImport::ImportUserPermission()
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    Run("DELETE FROM main.TInfo_UserPermission");
    ImportDataOfSingle("TInfo_UserPermission");
    if (IsUpgradeAcross(100019999, 100020000))
    {
        // Code 11 was bound to a camera; it becomes code 101 bound to the camera's device.
        Run("UPDATE main.TInfo_UserPermission SET PermissionType = 101, DeviceLSH = (SELECT "
            "Tinfo_Channel.DeviceLSH "
            "FROM main.Tinfo_Channel WHERE Tinfo_Channel.LSH = (SELECT Tinfo_Stream.ChannelLSH FROM "
            "main.Tinfo_Stream "
            "WHERE Tinfo_stream.LSH = TInfo_UserPermission.Streamlsh and PermissionType = 11)) "
            "WHERE PermissionType = 11;");
        // One converted row per user and device: the one with the smallest camera key.
        Run("DELETE FROM main.TInfo_UserPermission WHERE PermissionType = 101 AND StreamLSH IS NOT NULL AND "
            "EXISTS (SELECT 1 FROM main.TInfo_UserPermission p WHERE p.PermissionType = 101 AND "
            "p.StreamLSH IS NOT NULL AND p.UserLSH IS TInfo_UserPermission.UserLSH AND "
            "p.DeviceLSH IS TInfo_UserPermission.DeviceLSH AND (p.StreamLSH < TInfo_UserPermission.StreamLSH "
            "OR "
            "(p.StreamLSH = TInfo_UserPermission.StreamLSH AND p.rowid < TInfo_UserPermission.rowid)))");
    }
    unit.Commit();
    return true;
}

bool CDBImport::ImportRecordSchedule()
{
    CSQLite3Transaction unit(m_target);
    unit.Begin();
    if (!IsUpgradeAcross(100009999, 100010000))
    {
        Run("DELETE FROM main.TCfg_RecordSchedule");
        Run("DELETE FROM main.TCfg_RecordingTime");
        ImportDataOfSingle("TCfg_RecordSchedule");
        ImportDataOfSingle("TCfg_RecordingTime");
        unit.Commit();
        return true;
    }
    long long templates = 0;
    {
        CSQLite3Recordset count;
        m_target.Execute("SELECT COUNT(DISTINCT(TemplateNo)) FROM src.TCfg_RecordSchedule", count);
        if (count.IsEOF())
        {
            return false;
        }
        templates = count.GetInt64(0);
    }
    if (templates % 11 != 0)
    {
        return false;
    }
    ConvertRecordSchedule(templates);
    unit.Commit();
    return true;
}

// Writes the source's periods into the target's template layout, whose day rows
// are numbered eight per template, weekday 0 first.
void CDBImport::ConvertRecordSchedule(long long templates)
{
    for (int i = 1; i <= templates; ++i)
    {
        if (std::find(std::begin(iDefaultTempNos), std::end(iDefaultTempNos), i) != std::end(iDefaultTempNos))
        {
            continue;
        }
        CSQLite3Recordset remove;
        m_target.Prepare("DELETE FROM main.TCfg_RecordingTime WHERE RecordScheduleLSH IN ( SELECT LSH FROM "
                         "main.TCfg_RecordSchedule WHERE TemplateNo = ?)",
                         remove);
        remove.BindInt64(1, i);
        remove.First();
        for (int day = 0; day < 7; ++day)
        {
            CSQLite3Recordset spans;
            m_target.Prepare(
                "SELECT BeginTime, EndTime, RecordType FROM src.TCfg_RecordingTime WHERE "
                "RecordScheduleLSH IN ( SELECT LSH FROM src.TCfg_RecordSchedule WHERE DayOfWeek = ? "
                "AND TemplateNo = ?) ORDER BY BeginTime",
                spans);
            spans.BindInt64(1, day);
            spans.BindInt64(2, i);
            for (spans.First(); !spans.IsEOF(); spans.Next())
            {
                CSQLite3Recordset insert;
                m_target.Prepare("INSERT INTO main.TCfg_RecordingTime (BeginTime, EndTime, RecordType, "
                                 "RecordScheduleLSH) VALUES (?, ?, ?, ?)",
                                 insert);
                insert.BindValue(1, spans.GetValue(0));
                insert.BindValue(2, spans.GetValue(1));
                insert.BindInt64(3, RecordTypeOfTemplate(i, spans.GetInt(2)));
                insert.BindInt64(4, (i - 1) * 8 + 1 + day);
                insert.First();
            }
        }
    }
}

} // namespace Dizid
