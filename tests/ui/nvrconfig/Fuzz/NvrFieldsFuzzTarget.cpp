// libFuzzer entry for the NVR configuration dialog's form logic: any rule broken stops the run
// with what broke it.
#include "NvrFieldsFuzzInput.h"

#include "support/FieldFuzz.h"

#include "ui/widgets/dialogs/busy/InlineBusyCalls.h"

// The fake answers at once: device calls need no worker thread here.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Dizid::InlineBusyCalls::Enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DizidTest::AbortOnBrokenRule(DizidTest::RunNvrFieldsFuzzInput(data, size));
    return 0;
}
