// TInfo_DecoderOutputRegion: the regions of each decoder output, identified by
// output and region number.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagDecoderOutputRegionData
{
    enum UsageType : int32_t
    {
    };

    uint32_t DecoderOutputLSH = INVALID_LSH;
    uint32_t RegionNo = INVALID_LSH;
    char RegionIndex[65] = {};
    UsageType Usage = UsageType(0);
};

class CDecoderOutputRegionDataProcess
{
public:
    static bool SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& regions, uint32_t output);
    static bool InsertInto(const tagDecoderOutputRegionData& region);
    static bool UpdateByOutputAndRegNo(const std::string& regionIndex, int usage, uint32_t output,
                                       uint32_t regionNo);
    static bool DeleteByOutputAndRegNo(uint32_t output, uint32_t regionNo);
    static bool DeleteAllOutputRegions();
};

} // namespace Dizid
