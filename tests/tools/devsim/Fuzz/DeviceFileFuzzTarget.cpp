// libFuzzer entry for the device-file readers.
#include "DeviceFileFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunDeviceFileFuzzInput(data, size);
    return 0;
}
