// TInfo_HotSpot: the camera markers on each map.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagHotSpotData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    uint32_t EmapLSH = INVALID_LSH;
    uint32_t StreamLSH = INVALID_LSH;
    int32_t XPos = 0;
    int32_t YPos = 0;
    uint32_t Color = 0xFFFFFFFFu;
    int32_t PicIndex = 0;
};

class CHotSpotDataProcess
{
public:
    static bool SelectByEMapLSH(std::vector<tagHotSpotData>& spots, uint32_t map);
    static bool InsertInto(tagHotSpotData& spot);
    static bool Update(const tagHotSpotData& spot);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
