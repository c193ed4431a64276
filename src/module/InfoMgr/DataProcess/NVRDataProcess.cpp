#include "module/InfoMgr/DataProcess/NVRDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

const char s_szPasswordColumn[] = "TInfo_NVR.UserPwd";

// All but the password, which is stored bound to the row once its key is known.
CSqlStatement& BindNVR(CSqlStatement& statement, const tagNVRData& nvr)
{
    return statement.Text(GetText(nvr.Name))
        .Text(GetText(nvr.Address))
        .Text(GetText(nvr.UserName))
        .Int(nvr.Port)
        .Text(GetText(nvr.Identifier))
        .Text(GetText(nvr.IPServerAddr))
        .Int(nvr.LoginType)
        .Text(GetText(nvr.IDForLoginIPServer));
}

} // namespace

bool CNVRDataProcess::SelectAll(std::vector<tagNVRData>& nvrs)
{
    nvrs.clear();
    CBaseProcess::BindOlderRowSecretsOnce();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_NVR;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagNVRData nvr;
                                    nvr.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, nvr.Name);
                                    ReadText(row, 2, nvr.Address);
                                    ReadText(row, 3, nvr.UserName);
                                    SetText(nvr.UserPwd, CBaseProcess::DecryptRowSecret(
                                                             row.GetString(4), s_szPasswordColumn, nvr.LSH));
                                    nvr.Port = static_cast<uint16_t>(row.GetInt(5));
                                    ReadText(row, 6, nvr.Identifier);
                                    ReadText(row, 7, nvr.IPServerAddr);
                                    nvr.LoginType = Dizid::LoginType::Type(row.GetInt(8));
                                    ReadText(row, 9, nvr.IDForLoginIPServer);
                                    nvrs.push_back(nvr);
                                });
}

bool CNVRDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, uint32_t lsh)
{
    return CBaseProcess::HasRow(
        CSqlStatement("SELECT LSH FROM TInfo_NVR WHERE (Identifier = ? AND LSH != ?);")
            .Text(identifier)
            .Key(lsh));
}

bool CNVRDataProcess::InsertInto(tagNVRData& nvr)
{
    CSqlStatement statement("INSERT INTO TInfo_NVR (Name, Address, UserName, Port, Identifier, "
                            "IPServerAddr, LoginType, IDForLoginIPServer) VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::InsertWithSecret(BindNVR(statement, nvr), GetText(nvr.UserPwd), s_szPasswordColumn,
                                          nvr.LSH);
}

bool CNVRDataProcess::Update(const tagNVRData& nvr)
{
    CSqlStatement statement("UPDATE TInfo_NVR SET Name = ?, Address = ?, UserName = ?, Port = ?, "
                            "Identifier = ?, IPServerAddr = ?, LoginType = ?, IDForLoginIPServer = ? "
                            "WHERE (LSH = ?);");
    return CBaseProcess::UpdateWithSecret(BindNVR(statement, nvr).Key(nvr.LSH), GetText(nvr.UserPwd),
                                          s_szPasswordColumn, nvr.LSH);
}

bool CNVRDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_NVR WHERE (LSH = ?);").Key(lsh));
}

bool CNVRDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_NVR;"));
}

} // namespace Dizid
