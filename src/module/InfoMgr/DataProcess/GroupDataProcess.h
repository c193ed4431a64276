// TInfo_Group: the camera groups, ordered by their Sequence column.  Deleting a
// group removes its cameras (streams), its map and its TV-wall entries.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagGroupData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    char GroupIndex[65] = {};
    int32_t Sequence = -1; // written by UpdateSequence only, never read back
};

class CGroupDataProcess
{
public:
    static bool IsGroupIndexExist(const std::string& groupIndex);
    // All groups by Sequence, then LSH; each record's Sequence stays -1.
    static bool SelectAll(std::vector<tagGroupData>& groups);
    // LSH, Name and GroupIndex; without such a row: false and the record zero.
    static bool SelectByLSH(tagGroupData& group, uint32_t lsh);
    static bool InsertInto(tagGroupData& group);
    static bool Update(const tagGroupData& group);
    static bool UpdateSequence(uint32_t sequence, uint32_t lsh);
    // Positions 0, 1, 2 ... for the groups in the given order, in one transaction.
    static bool UpdateSequences(const std::vector<uint32_t>& lshsInOrder);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
