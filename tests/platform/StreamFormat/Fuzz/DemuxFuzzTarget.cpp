// libFuzzer entry for the player's stream input (demuxer and NAL unit splitting).
#include "DemuxFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunDemuxFuzzInput(data, size);
    return 0;
}
