// libFuzzer entry for the alarm intake and dispatch.
#include "Fuzz/AlarmFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AlarmTest::RunAlarmFuzzInput(data, size);
    return 0;
}
