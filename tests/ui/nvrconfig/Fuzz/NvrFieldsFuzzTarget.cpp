// libFuzzer entry for the NVR configuration dialog's form logic: any rule broken stops the run
// with what broke it.
#include "NvrFieldsFuzzInput.h"

#include "ui/widgets/dialogs/busy/InlineBusyCalls.h"

#include <cstdio>
#include <cstdlib>

// The fake answers at once: device calls need no worker thread here.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Dizid::InlineBusyCalls::Enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string broken = DizidTest::RunNvrFieldsFuzzInput(data, size);
    if (!broken.empty())
    {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
