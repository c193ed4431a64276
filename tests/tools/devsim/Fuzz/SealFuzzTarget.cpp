// libFuzzer entry for the sealed frame reader.
#include "SealFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunSealFuzzInput(data, size);
    return 0;
}
