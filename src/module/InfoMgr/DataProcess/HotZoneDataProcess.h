// TInfo_HotZone: the link areas on each map, leading to another map.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagHotZoneData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    int32_t XPos = 0;
    int32_t YPos = 0;
    uint32_t Color = 0xFFFFFFFFu;
    int32_t PicIndex = 0;
    uint32_t LocationEMapLSH = INVALID_LSH;
    uint32_t AssociatedEMapLSH = INVALID_LSH;
};

class CHotZoneDataProcess
{
public:
    // The zones lying on that map.
    static bool SelectByLocationEMapLSH(std::vector<tagHotZoneData>& zones, uint32_t map);
    static bool InsertInto(tagHotZoneData& zone);
    static bool Update(const tagHotZoneData& zone);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
