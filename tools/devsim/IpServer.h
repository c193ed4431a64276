// The simulated IP server: answers which address and port a device has, asked by
// the name it registered under or by its serial number.
//
// Thread-safe: each connection is served on its own thread; devices are read
// through their own locks.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <memory>
#include <vector>

namespace DevSim
{
class CIpServer
{
public:
    explicit CIpServer(const std::vector<std::unique_ptr<CSimDevice>>& devices) : m_devices(devices) {}

    // Serves one connection until the peer closes it or the simulator stops.
    void Serve(int fd, const std::atomic<bool>& stopping) const;

private:
    const CSimDevice* Find(const std::string& name, const std::string& serial) const;

    const std::vector<std::unique_ptr<CSimDevice>>& m_devices;
};
} // namespace DevSim
