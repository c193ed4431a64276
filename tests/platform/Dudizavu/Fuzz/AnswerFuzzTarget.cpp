// libFuzzer entry for the SDK's decoding of device answers and pushes.
#include "AnswerFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunAnswerFuzzInput(data, size);
    return 0;
}
