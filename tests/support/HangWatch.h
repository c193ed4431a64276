// A watch for test programs that run whole under one time limit (the virtual-X-server ones):
// when no test starts or ends for too long it names where the program stuck, prints every
// thread's stack if gdb is at hand, and ends the program, instead of a bare time-out that shows
// only what came before.
#pragma once

#include <chrono>

namespace DizidTest
{
// Call once after InitGoogleTest.  The limit can be changed with DIZID_TEST_STALL_SECONDS.
void InstallHangWatch(std::chrono::seconds limit = std::chrono::seconds(180));
} // namespace DizidTest
