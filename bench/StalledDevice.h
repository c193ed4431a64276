// One simulated device kept from answering while in scope: every request it receives waits the
// given time before its answer (the simulator's control-port stall); released on leaving.  The
// page benchmarks use it to show that the window keeps painting while a device does not answer.
#pragma once

#include "support/DevSimProcess.h"

#include <string>
#include <utility>

namespace DizidBench
{
class CStalledDevice
{
public:
    // Holds `device` only when `hold`, so that one benchmark body serves both cases.
    CStalledDevice(const Dizid::Test::CDevSimProcess& sim, std::string device, unsigned milliseconds,
                   bool hold)
        : m_sim(sim), m_device(std::move(device)), m_bHeld(hold && sim.Stall(m_device, milliseconds))
    {
    }
    ~CStalledDevice()
    {
        if (m_bHeld)
            m_sim.Stall(m_device, 0);
    }
    CStalledDevice(const CStalledDevice&) = delete;
    CStalledDevice& operator=(const CStalledDevice&) = delete;

    bool Held() const { return m_bHeld; }

private:
    const Dizid::Test::CDevSimProcess& m_sim;
    std::string m_device;
    bool m_bHeld;
};
} // namespace DizidBench
