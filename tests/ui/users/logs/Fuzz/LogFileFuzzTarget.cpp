// libFuzzer entry for the log viewer's file reader.
#include "LogFileFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunLogFileFuzzInput(data, size);
    return 0;
}
