// libFuzzer entry for the wire protocol's frame reader and payload reader.
#include "WireFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunWireFuzzInput(data, size);
    return 0;
}
