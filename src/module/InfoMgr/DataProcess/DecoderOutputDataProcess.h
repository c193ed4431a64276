// TInfo_DecoderOutput: the video outputs of each decoder.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagDecoderOutputData
{
    enum DivideTypes : int32_t
    {
    };

    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    uint32_t DecoderLSH = INVALID_LSH;
    int32_t OutputNo = -1;
    int32_t OutputType = 0;
    bool IsEnable = false;
    DivideTypes DivideType = DivideTypes(1);
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t RunTimeValue = 0; // run time only
    int32_t RunTimeLink = -1; // run time only
};

class CDecoderOutputDataProcess
{
public:
    // The decoder's outputs by ascending OutputNo.
    static bool SelectAll(std::vector<tagDecoderOutputData>& outputs, uint32_t decoder);
    static bool InsertInto(tagDecoderOutputData& output);
    static bool Update(const tagDecoderOutputData& output);
    static bool Delete(uint32_t lsh);
    static bool DeleteByDecoderLSH(uint32_t decoder);
};

} // namespace Dizid
