#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

void ReadChannel(const CSQLite3Recordset& row, tagChannelData& channel)
{
    channel.LSH = ReadKey(row, 0);
    ReadText(row, 1, channel.Name);
    channel.DeviceLSH = ReadKey(row, 2);
    channel.ChannelType = row.GetInt(3);
    channel.ChannelNo = ReadKey(row, 4);
    ReadText(row, 5, channel.PicturePath);
    channel.NVRLSH = ReadKey(row, 6);
}

CSqlStatement& BindChannel(CSqlStatement& statement, const tagChannelData& channel)
{
    return statement.Text(GetText(channel.Name))
        .Key(channel.DeviceLSH)
        .Int(channel.ChannelType)
        .Key(channel.ChannelNo)
        .Text(GetText(channel.PicturePath))
        .Key(channel.NVRLSH);
}

const char s_szInsert[] =
    "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, PicturePath, NVRLSH) "
    "VALUES (?, ?, ?, ?, ?, ?);";

} // namespace

bool CChannelDataProcess::SelectByDeviceLSH(std::vector<tagChannelData>& channels, uint32_t device)
{
    channels.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;").Key(device),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagChannelData channel;
                                    ReadChannel(row, channel);
                                    channels.push_back(channel);
                                });
}

bool CChannelDataProcess::SelectByLSH(tagChannelData& channel, uint32_t lsh)
{
    bool found =
        CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_Channel WHERE LSH = ?;").Key(lsh),
                                  [&](const CSQLite3Recordset& row) { ReadChannel(row, channel); });
    if (!found)
    {
        memset(static_cast<void*>(&channel), 0, sizeof(channel));
    }
    return found;
}

bool CChannelDataProcess::SelectChannelCount(uint32_t& analog, uint32_t& ip, uint32_t& zero, uint32_t device)
{
    uint32_t* counts[3] = {&analog, &ip, &zero};
    bool ok = true;
    for (int type = 0; type < 3; ++type)
    {
        long long count = 0;
        CSqlStatement query("SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);");
        ok = CBaseProcess::SelectCount(query.Key(device).Int(type), count) && ok;
        *counts[type] = static_cast<uint32_t>(count);
    }
    return ok;
}

bool CChannelDataProcess::InsertInto(tagChannelData& channel)
{
    CSqlStatement statement(s_szInsert);
    return CBaseProcess::Insert(BindChannel(statement, channel), channel.LSH);
}

bool CChannelDataProcess::InsertAll(std::vector<tagChannelData>& channels)
{
    CDbTransaction transaction;
    if (!transaction.Begin())
    {
        return false;
    }
    std::vector<uint32_t> keys(channels.size(), INVALID_LSH);
    for (size_t i = 0; i < channels.size(); ++i)
    {
        CSqlStatement statement(s_szInsert);
        if (!CBaseProcess::Insert(BindChannel(statement, channels[i]), keys[i]))
        {
            return false;
        }
    }
    if (!transaction.Commit())
    {
        return false;
    }
    for (size_t i = 0; i < channels.size(); ++i)
    {
        channels[i].LSH = keys[i];
    }
    return true;
}

bool CChannelDataProcess::Update(const tagChannelData& channel)
{
    CSqlStatement statement(
        "UPDATE TInfo_Channel SET Name = ?, DeviceLSH = ?, ChannelType = ?, ChannelNo = ?, "
        "PicturePath = ?, NVRLSH = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(BindChannel(statement, channel).Key(channel.LSH));
}

bool CChannelDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Channel WHERE (LSH = ?);").Key(lsh));
}

bool CChannelDataProcess::DeleteByDeviceLSH(uint32_t device)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TInfo_Channel WHERE (DeviceLSH = ?);").Key(device));
}

bool CChannelDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Channel;"));
}

} // namespace Dizid
