// libFuzzer entry for the capability parsers and the fragment reader.
#include "module/InfoMgr/CapabilitySet/Fuzz/CapabilityFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunCapabilityFuzzInput(data, size);
    return 0;
}
