#include "module/InfoMgr/DataProcess/ZozAzoParser.h"

#include "module/InfoMgr/DataProcess/SQLite3Conn.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

namespace Dizid
{

std::string CZozAzoParser::m_strLastErrorMsg;

CZozAzoVersion CZozAzoParser::GetVersion(const std::string& path)
{
    try
    {
        CSQLite3Conn connection;
        connection.OpenExisting(path);
        return GetVersion(connection);
    }
    catch (const CSQlite3Error& error)
    {
        m_strLastErrorMsg = error.GetMessage();
        return CZozAzoVersion();
    }
}

CZozAzoVersion CZozAzoParser::GetVersion(CSQLite3Conn& connection)
{
    CSQLite3Recordset recordset;
    connection.Execute("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0", recordset);
    if (recordset.IsEOF())
    {
        m_strLastErrorMsg = "no datas in TCfg_SystemParam table.";
        return CZozAzoVersion();
    }
    return CZozAzoVersion(recordset.GetInt(0));
}

} // namespace Dizid
