#include "module/InfoMgr/DataProcess/PresetDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CPresetDataProcess::SeletByChannelLSH(std::vector<tagPresetData>& presets, uint32_t channel)
{
    presets.clear();
    CSqlStatement query("SELECT * FROM TInfo_Preset WHERE ChannelLSH = ? ORDER BY PresetNo;");
    return CBaseProcess::Select(query.Key(channel),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagPresetData preset;
                                    preset.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, preset.Name);
                                    preset.ChannelLSH = ReadKey(row, 2);
                                    preset.PresetNo = ReadKey(row, 3);
                                    presets.push_back(preset);
                                });
}

bool CPresetDataProcess::InsertInto(tagPresetData& preset)
{
    CSqlStatement statement("INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES (?, ?, ?);");
    statement.Text(GetText(preset.Name)).Key(preset.ChannelLSH).Key(preset.PresetNo);
    return CBaseProcess::Insert(statement, preset.LSH);
}

bool CPresetDataProcess::Update(const tagPresetData& preset)
{
    CSqlStatement statement("UPDATE TInfo_Preset SET Name = ?, ChannelLSH = ?, PresetNo = ? WHERE LSH = ?;");
    statement.Text(GetText(preset.Name)).Key(preset.ChannelLSH).Key(preset.PresetNo).Key(preset.LSH);
    return CBaseProcess::Execute(statement);
}

bool CPresetDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Preset WHERE (LSH = ?);").Key(lsh));
}

bool CPresetDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Preset;"));
}

} // namespace Dizid
