#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

const char s_szPasswordColumn[] = "TInfo_Decoder.UserPwd";

// All but the password, which is stored bound to the row once its key is known.
CSqlStatement& BindDecoder(CSqlStatement& statement, const tagDecoderData& decoder)
{
    return statement.Text(GetText(decoder.Name))
        .Text(GetText(decoder.Address))
        .Text(GetText(decoder.UserName))
        .Int(decoder.Port)
        .Text(GetText(decoder.Identifier))
        .Text(GetText(decoder.IPServerAddr))
        .Int(decoder.LoginType)
        .Int(decoder.BNCOutputNum)
        .Int(decoder.VGAOutputNum)
        .Int(decoder.HDMIOutputNum)
        .Int(decoder.DVIOutputNum)
        .Int(decoder.DecodingResolution);
}

} // namespace

bool CDecoderDataProcess::SelectAll(std::vector<tagDecoderData>& decoders)
{
    decoders.clear();
    CBaseProcess::BindOlderRowSecretsOnce();
    return CBaseProcess::Select(
        CSqlStatement("SELECT * FROM TInfo_Decoder;"),
        [&](const CSQLite3Recordset& row)
        {
            tagDecoderData decoder;
            decoder.LSH = ReadKey(row, 0);
            ReadText(row, 1, decoder.Name);
            ReadText(row, 2, decoder.Address);
            ReadText(row, 3, decoder.UserName);
            SetText(decoder.UserPwd,
                    CBaseProcess::DecryptRowSecret(row.GetString(4), s_szPasswordColumn, decoder.LSH));
            decoder.Port = static_cast<uint16_t>(row.GetInt(5));
            ReadText(row, 6, decoder.Identifier);
            ReadText(row, 7, decoder.IPServerAddr);
            decoder.LoginType = row.GetInt(8);
            decoder.BNCOutputNum = row.GetInt(9);
            decoder.VGAOutputNum = row.GetInt(10);
            decoder.HDMIOutputNum = row.GetInt(11);
            decoder.DVIOutputNum = row.GetInt(12);
            decoder.DecodingResolution = row.GetInt(13);
            decoders.push_back(decoder);
        });
}

bool CDecoderDataProcess::InsertInto(tagDecoderData& decoder)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_Decoder (Name, Address, UserName, Port, Identifier, "
        "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, "
        "DecodingResolution) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::InsertWithSecret(BindDecoder(statement, decoder), GetText(decoder.UserPwd),
                                          s_szPasswordColumn, decoder.LSH);
}

bool CDecoderDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, uint32_t lsh)
{
    return CBaseProcess::HasRow(
        CSqlStatement("SELECT LSH FROM TInfo_Decoder WHERE (Identifier = ? AND LSH != ?);")
            .Text(identifier)
            .Key(lsh));
}

bool CDecoderDataProcess::Update(const tagDecoderData& decoder)
{
    CSqlStatement statement(
        "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, "
        "HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ? WHERE (LSH = ?);");
    return CBaseProcess::UpdateWithSecret(BindDecoder(statement, decoder).Key(decoder.LSH),
                                          GetText(decoder.UserPwd), s_szPasswordColumn, decoder.LSH);
}

bool CDecoderDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Decoder WHERE (LSH = ?);").Key(lsh));
}

bool CDecoderDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Decoder;"));
}

} // namespace Dizid
