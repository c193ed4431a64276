#include "module/InfoMgr/DataProcess/GroupDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

void ReadGroup(const CSQLite3Recordset& row, tagGroupData& group)
{
    group.LSH = ReadKey(row, 0);
    ReadText(row, 1, group.Name);
    ReadText(row, 2, group.GroupIndex);
}

} // namespace

bool CGroupDataProcess::IsGroupIndexExist(const std::string& groupIndex)
{
    return CBaseProcess::HasCount(
        CSqlStatement("SELECT COUNT(*) FROM TInfo_Group WHERE (GroupIndex = ?);").Text(groupIndex));
}

bool CGroupDataProcess::SelectAll(std::vector<tagGroupData>& groups)
{
    groups.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_Group ORDER BY Sequence, LSH;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagGroupData group;
                                    ReadGroup(row, group);
                                    groups.push_back(group);
                                });
}

bool CGroupDataProcess::SelectByLSH(tagGroupData& group, uint32_t lsh)
{
    bool found =
        CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_Group WHERE LSH = ?; ").Key(lsh),
                                  [&](const CSQLite3Recordset& row) { ReadGroup(row, group); });
    if (!found)
    {
        memset(static_cast<void*>(&group), 0, sizeof(group));
    }
    return found;
}

bool CGroupDataProcess::InsertInto(tagGroupData& group)
{
    CSqlStatement statement("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES (?, ?);");
    statement.Text(GetText(group.Name)).Text(GetText(group.GroupIndex));
    return CBaseProcess::Insert(statement, group.LSH);
}

bool CGroupDataProcess::Update(const tagGroupData& group)
{
    CSqlStatement statement("UPDATE TInfo_Group SET Name = ?, GroupIndex = ? WHERE (LSH = ?);");
    return CBaseProcess::Execute(
        statement.Text(GetText(group.Name)).Text(GetText(group.GroupIndex)).Key(group.LSH));
}

bool CGroupDataProcess::UpdateSequence(uint32_t sequence, uint32_t lsh)
{
    CSqlStatement statement("UPDATE TInfo_Group SET Sequence = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(statement.Key(sequence).Key(lsh));
}

bool CGroupDataProcess::UpdateSequences(const std::vector<uint32_t>& lshsInOrder)
{
    return CBaseProcess::UpdatePositions("UPDATE TInfo_Group SET Sequence = ? WHERE LSH = ?;", lshsInOrder);
}

bool CGroupDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Group WHERE (LSH = ?);").Key(lsh));
}

bool CGroupDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Group;"));
}

} // namespace Dizid
