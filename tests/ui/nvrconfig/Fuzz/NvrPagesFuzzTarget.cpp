// libFuzzer entry for the NVR configuration dialog's pages.
#include "NvrPagesFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunNvrPagesFuzzInput(data, size);
    return 0;
}
