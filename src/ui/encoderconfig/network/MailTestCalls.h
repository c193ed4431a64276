// The device calls of the mail test: write the e-mail record, start, poll and stop the test.
// The SDK and the configuration services by default, stand-ins in tests.  Called on the call
// runner's workers.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <functional>

struct tagMailTestCalls
{
    std::function<int(int login, DEZ_EMAILCFG_V30* record)> write; // negative: failed
    std::function<int(int login)> start;                           // a handle, -1: not started
    std::function<bool(int handle, unsigned int* state)> progress; // false: the query failed
    std::function<void(int handle)> stop;

    static tagMailTestCalls Device();
};
