// TInfo_StreamOnWall: the cameras placed on the regions of decoder outputs.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagStreamOnWall
{
    uint32_t LSH = INVALID_LSH;
    uint32_t DecoderOutputLSH = INVALID_LSH;
    uint32_t RegionNo = INVALID_LSH;
    uint32_t GroupLSH = INVALID_LSH;
    uint32_t StreamLSH = INVALID_LSH;
    bool StreamEnable = false;
};

class CStreamOnWallDataProcess
{
public:
    static bool SelectByOutputAndRegNo(std::vector<tagStreamOnWall>& streams, uint32_t output,
                                       uint32_t regionNo);
    static bool InsertInto(tagStreamOnWall& stream);
    static bool DeleteByOutputAndRegNo(uint32_t output, uint32_t regionNo);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
