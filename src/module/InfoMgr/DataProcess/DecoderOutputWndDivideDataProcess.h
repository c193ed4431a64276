// TInfo_DecoderOutputWndDivide: the window divisions of each decoder output.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"

namespace Dizid
{

class CDecoderOutputWndDivideDataProcess
{
public:
    static bool SelectByOutputLSH(std::vector<tagDecoderOutputData::DivideTypes>& types, uint32_t output);
    // One row per entry in vector order, all in one transaction: a failure stores none.
    static bool InsertInto(const std::vector<tagDecoderOutputData::DivideTypes>& types, uint32_t output);
};

} // namespace Dizid
