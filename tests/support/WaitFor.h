// Polls a condition until it holds or a time limit passes, for tests whose
// outcome arrives on another thread.
#pragma once

#include <chrono>
#include <thread>

namespace DizidTest
{

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace DizidTest
