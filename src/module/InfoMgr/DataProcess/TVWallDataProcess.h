// TInfo_TVWall: the TV wall's current output configuration.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagTVWallData
{
    uint32_t LSH = INVALID_LSH;
    int32_t CurOutputCfg = 0;
};

class CTVWallDataProcess
{
public:
    // The row with the smallest LSH; when empty: false, LSH -1 and CurOutputCfg 0.
    static bool Select(tagTVWallData& wall);
    static bool InsertInto(tagTVWallData& wall);
    static bool Update(const tagTVWallData& wall);
    static bool DeleteByLSH(uint32_t lsh);
};

} // namespace Dizid
