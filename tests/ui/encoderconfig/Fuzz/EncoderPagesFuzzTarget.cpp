// libFuzzer entry for the encoder configuration dialog's pages.
#include "EncoderPagesFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunEncoderPagesFuzzInput(data, size);
    return 0;
}
