// libFuzzer entry for the stream analysis.
#include "StreamParseFuzzInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string broken = DizidTest::RunStreamParseFuzzInput(data, size);
    if (!broken.empty())
    {
        std::fprintf(stderr, "stream analysis: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
