// The control port for tests: one text command per line, one answer line each
// ("ok", "ok <value>" or "error <reason>").
//
//   ping                              drop <device>
//   refuse <device> <error|off>       stall <device> <milliseconds>
//   garbage <device> on|off           channels <device> <analog> <ip> <zero>
//   serial <device> <serial>          restart <device> [milliseconds down, default 300]
//   links <device>                    quit
// and the live-stream commands of StreamControl.h.
//
// Devices are named as in the profile.  Thread-safe: each connection is served on
// its own thread.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DevSim
{
// One command that names a device: its argument counts after the device name and
// what it does; the answer line without its line end.
struct tagControlCommand
{
    const char* name;
    size_t minArgs;
    size_t maxArgs;
    std::string (*run)(CSimDevice& device, const std::vector<std::string>& args);
};

class CControlServer
{
public:
    CControlServer(const std::vector<std::unique_ptr<CSimDevice>>& devices, std::function<void()> requestStop)
        : m_devices(devices), m_requestStop(std::move(requestStop))
    {
    }

    void Serve(int fd, const std::atomic<bool>& stopping) const;
    // One command line; the answer line without its line end.
    std::string Execute(const std::string& line) const;

private:
    CSimDevice* Find(const std::string& name) const;

    const std::vector<std::unique_ptr<CSimDevice>>& m_devices;
    std::function<void()> m_requestStop;
};
} // namespace DevSim
