#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

CSqlStatement& BindOutput(CSqlStatement& statement, const tagDecoderOutputData& output)
{
    return statement.Text(GetText(output.Name))
        .Key(output.DecoderLSH)
        .Int(output.OutputNo)
        .Int(output.OutputType)
        .Flag(output.IsEnable)
        .Int(output.DivideType)
        .Int(output.XPos)
        .Int(output.YPos)
        .Int(output.Width)
        .Int(output.Height);
}

} // namespace

bool CDecoderOutputDataProcess::SelectAll(std::vector<tagDecoderOutputData>& outputs, uint32_t decoder)
{
    outputs.clear();
    CSqlStatement query("SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY OutputNo;");
    return CBaseProcess::Select(query.Key(decoder),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagDecoderOutputData output;
                                    output.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, output.Name);
                                    output.DecoderLSH = ReadKey(row, 2);
                                    output.OutputNo = row.GetInt(3);
                                    output.OutputType = row.GetInt(4);
                                    output.IsEnable = row.GetInt(5) != 0;
                                    output.DivideType = tagDecoderOutputData::DivideTypes(row.GetInt(6));
                                    output.XPos = row.GetInt(7);
                                    output.YPos = row.GetInt(8);
                                    output.Width = row.GetInt(9);
                                    output.Height = row.GetInt(10);
                                    outputs.push_back(output);
                                });
}

bool CDecoderOutputDataProcess::InsertInto(tagDecoderOutputData& output)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, "
        "DivideType, XPos, YPos, Width, Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::Insert(BindOutput(statement, output), output.LSH);
}

bool CDecoderOutputDataProcess::Update(const tagDecoderOutputData& output)
{
    CSqlStatement statement(
        "UPDATE TInfo_DecoderOutput SET Name = ?, DecoderLSH = ?, OutputNo = ?, OutputType = ?, "
        "IsEnable = ?, DivideType = ?, XPos = ?, YPos = ?, Width = ?, Height = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(BindOutput(statement, output).Key(output.LSH));
}

bool CDecoderOutputDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_DecoderOutput WHERE (LSH = ?);").Key(lsh));
}

bool CDecoderOutputDataProcess::DeleteByDecoderLSH(uint32_t decoder)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TInfo_DecoderOutput WHERE (DecoderLSH = ?);").Key(decoder));
}

} // namespace Dizid
