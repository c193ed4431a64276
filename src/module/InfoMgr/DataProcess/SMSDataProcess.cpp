#include "module/InfoMgr/DataProcess/SMSDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{
namespace
{
// The written columns in the order both statements name them.
CSqlStatement& BindServerColumns(CSqlStatement& statement, const tagSMSData& server)
{
    return statement.Text(GetText(server.Name))
        .Text(GetText(server.Address))
        .Int(server.Port)
        .Int(server.Protocol)
        .Text(GetText(server.CertFingerprint))
        .Int(server.PlainRtsp);
}
} // namespace

bool CSMSDataProcess::SelectAll(std::vector<tagSMSData>& servers)
{
    servers.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_SMS;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagSMSData server;
                                    server.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, server.Name);
                                    ReadText(row, 2, server.Address);
                                    server.Port = static_cast<uint16_t>(row.GetInt(3));
                                    server.Protocol = tagSMSData::ProtocolType(row.GetInt(4));
                                    // A database made before the pin holds five columns.
                                    if (row.GetFieldCount() > 6)
                                    {
                                        ReadText(row, 5, server.CertFingerprint);
                                        server.PlainRtsp = row.GetInt(6);
                                    }
                                    servers.push_back(server);
                                });
}

bool CSMSDataProcess::InsertInto(tagSMSData& server)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_SMS (Name, Address, Port, Protocol, CertFingerprint, PlainRtsp) "
        "VALUES (?, ?, ?, ?, ?, ?);");
    BindServerColumns(statement, server);
    return CBaseProcess::Insert(statement, server.LSH);
}

bool CSMSDataProcess::Update(const tagSMSData& server)
{
    CSqlStatement statement("UPDATE TInfo_SMS SET Name = ?, Address = ?, Port = ?, Protocol = ?, "
                            "CertFingerprint = ?, PlainRtsp = ? "
                            "WHERE (LSH = ?);");
    BindServerColumns(statement, server).Key(server.LSH);
    return CBaseProcess::Execute(statement);
}

bool CSMSDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_SMS WHERE (LSH = ?);").Key(lsh));
}

bool CSMSDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_SMS;"));
}

} // namespace Dizid
