// The device simulator: the device pool made from a profile, the IP server, the
// stream media servers and the control port, all listening on loopback addresses.
//
// Threads: one acceptor polls every listening socket (and re-opens the listener of
// a device that comes back from a restart); each accepted connection is served on
// a thread of its own until it closes.  Stop() cuts every connection and joins
// every thread.
#pragma once

#include "ControlServer.h"
#include "DiscoveryResponder.h"
#include "IpServer.h"
#include "Profile.h"
#include "RtspServer.h"
#include "SimDevice.h"
#include "SmsServer.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace DevSim
{
struct tagSimOptions
{
    std::string stateDir;    // empty: nothing persisted
    std::string addressBase; // empty: the profile's addresses
    std::string controlAddress = "127.0.0.1";
    uint16_t controlPort = 9000;
    uint16_t discoveryPort = 37020; // UDP, on the control address
};

class CSimulator
{
public:
    CSimulator();
    ~CSimulator();
    CSimulator(const CSimulator&) = delete;
    CSimulator& operator=(const CSimulator&) = delete;

    // Builds the site and binds every listener.  On failure error says why;
    // addressInUse tells a bind conflict (another process has the address) apart.
    bool Start(const tagSiteProfile& site, const tagSimOptions& options, std::string& error,
               bool& addressInUse);
    // One line per endpoint: "control A P", "ipserver A P", "sms NAME A P RTSP",
    // "device NAME A P SERIAL TYPE".  RTSP is the port the server's RTSP side
    // listens on: its configured port, or that port + 8000 when a port below 1024
    // may not be taken without privileges.
    void PrintEndpoints(std::ostream& out) const;
    // Blocks until RequestStop (from the control port or a signal) or the timeout.
    bool WaitForStop(unsigned milliseconds);
    void RequestStop();
    void Stop();

    const std::vector<std::unique_ptr<CSimDevice>>& Devices() const { return m_devices; }

private:
    enum class Kind
    {
        Device,
        IpServer,
        Sms,
        Rtsp,
        Control,
    };
    struct tagListener
    {
        Kind kind;
        size_t index;
        std::string address;
        uint16_t port;
        int fd = -1;
    };
    struct tagWorker
    {
        std::thread thread;
        int fd = -1;
        bool done = false;
    };

    bool Listen(tagListener& listener, std::string& error, bool& addressInUse);
    void AcceptLoop();
    void ReviveDevices();
    void Dispatch(const tagListener& listener, int fd);
    void ServeConnection(Kind kind, size_t index, int fd);
    void ReapWorkers();
    void StartDiscovery(const std::string& address, uint16_t port);
    void StartDdns(const std::string& address);

    std::vector<std::unique_ptr<CSimDevice>> m_devices;
    std::vector<std::unique_ptr<CSmsServer>> m_smsServers;
    std::vector<std::unique_ptr<CRtspServer>> m_rtspServers;
    std::unique_ptr<CIpServer> m_ipServer;
    std::unique_ptr<CControlServer> m_control;
    std::unique_ptr<CDiscoveryResponder> m_discovery;
    std::string m_discoveryAddress;
    std::vector<tagListener> m_listeners;

    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    int m_wakeFd = -1;

    std::mutex m_workersMutex;
    std::list<tagWorker> m_workers;

    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    bool m_stopRequested = false;
};
} // namespace DevSim
