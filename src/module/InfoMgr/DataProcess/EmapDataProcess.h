// TInfo_Emap: the electronic maps, one per group.  Deleting a map removes its hot
// spots and the hot zones that lie on it or lead to it.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagEmapData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    uint32_t GroupLSH = INVALID_LSH;
    char MapFilePath[257] = {};
    int32_t ViewXPos = 0;
    int32_t ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0; // stored with six decimals
};

class CEmapDataProcess
{
public:
    static bool SelectAll(std::vector<tagEmapData>& maps);
    static bool InsertInto(tagEmapData& map);
    static bool Update(const tagEmapData& map);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
