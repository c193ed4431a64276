// libFuzzer entry for the check of an imported configuration database.
#include "ImportCheckFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunImportCheckFuzzInput(data, size);
    return 0;
}
