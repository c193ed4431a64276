// libFuzzer entry for the simulator's RTSP request reading.
#include "RtspFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunRtspFuzzInput(data, size);
    return 0;
}
