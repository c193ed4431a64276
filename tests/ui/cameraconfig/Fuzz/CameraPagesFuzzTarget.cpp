// libFuzzer entry for the camera configuration page.
#include "CameraPagesFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::RunCameraPagesFuzzInput(data, size);
    return 0;
}
