// Whether a simulated device holds back an answer of a stall now (control command "held"): a
// request that reached the stalled device and waits there.  Tests order their steps by it.
#pragma once

#include "support/DevSimProcess.h"

#include <string>

namespace DizidTest
{
inline bool HoldsStalledAnswer(const Dizid::Test::CDevSimProcess& sim, const std::string& device)
{
    const std::string answer = sim.Command("held " + device);
    return answer.rfind("ok ", 0) == 0 && answer != "ok 0";
}
} // namespace DizidTest
