// Site construction, the acceptor and the connection threads.
#include "Simulator.h"

#include "DeviceConnection.h"

#include "platform/DevWire/WireSocket.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace DevSim
{
namespace
{
constexpr int kAcceptTickMs = 50;

// Where each endpoint lives: the profile's addresses, or with an address base the
// IP server and control port on the base, device i on base + 1 + i and stream
// media server k after the devices.
std::string PlaceDevice(const tagSimOptions& options, const tagDeviceProfile& device, size_t index)
{
    if (!options.addressBase.empty())
    {
        return DevWire::OffsetAddress(options.addressBase, static_cast<uint32_t>(1 + index));
    }
    return device.address.empty() ? DevWire::OffsetAddress("127.0.0.2", static_cast<uint32_t>(index))
                                  : device.address;
}
} // namespace

CSimulator::CSimulator() = default;

CSimulator::~CSimulator()
{
    Stop();
}

bool CSimulator::Listen(tagListener& listener, std::string& error, bool& addressInUse)
{
    listener.fd = DevWire::ListenTcp(listener.address, listener.port);
    if (listener.fd < 0 && errno == EACCES && listener.kind == Kind::Rtsp && listener.port < 1024)
    {
        // Without the privilege to take a low port the RTSP side moves up (554 -> 8554).
        listener.port = static_cast<uint16_t>(listener.port + 8000);
        listener.fd = DevWire::ListenTcp(listener.address, listener.port);
    }
    if (listener.fd < 0)
    {
        addressInUse = errno == EADDRINUSE || errno == EADDRNOTAVAIL;
        error = "cannot listen on " + listener.address + ":" + std::to_string(listener.port) + ": " +
                std::strerror(errno);
        return false;
    }
    return true;
}

bool CSimulator::Start(const tagSiteProfile& site, const tagSimOptions& options, std::string& error,
                       bool& addressInUse)
{
    addressInUse = false;
    const bool based = !options.addressBase.empty();
    if ((based && !DevWire::IsLoopbackAddress(options.addressBase)) ||
        !DevWire::IsLoopbackAddress(options.controlAddress))
    {
        error = "the simulator listens on loopback addresses (127.x.y.z) only";
        return false;
    }
    for (size_t i = 0; i < site.devices.size(); ++i)
    {
        const std::string address = PlaceDevice(options, site.devices[i], i);
        if (address.empty())
        {
            error = "device addresses run out of 127.0.0.0/8";
            return false;
        }
        m_devices.push_back(
            std::make_unique<CSimDevice>(site.devices[i], address, site.devices[i].port, options.stateDir));
        m_listeners.push_back({Kind::Device, i, address, site.devices[i].port});
    }
    for (size_t k = 0; k < site.streamMediaServers.size(); ++k)
    {
        const auto& sms = site.streamMediaServers[k];
        const std::string address =
            based ? DevWire::OffsetAddress(options.addressBase,
                                           static_cast<uint32_t>(1 + site.devices.size() + k))
                  : sms.address;
        m_smsServers.push_back(std::make_unique<CSmsServer>(sms, address, options.stateDir));
        m_rtspServers.push_back(std::make_unique<CRtspServer>(m_devices, *m_smsServers.back()));
        if (!sms.plainOnly && !m_rtspServers.back()->OfferTls(options.stateDir, error))
        {
            return false;
        }
        m_listeners.push_back({Kind::Sms, k, address, sms.controlPort});
        m_listeners.push_back({Kind::Rtsp, k, address, m_smsServers.back()->RtspPort()});
    }
    m_ipServer = std::make_unique<CIpServer>(m_devices);
    m_listeners.push_back(
        {Kind::IpServer, 0, based ? options.addressBase : site.ipServer.address, site.ipServer.port});
    m_control = std::make_unique<CControlServer>(m_devices, [this] { RequestStop(); });
    m_listeners.push_back(
        {Kind::Control, 0, based ? options.addressBase : options.controlAddress, options.controlPort});
    for (auto& listener : m_listeners)
    {
        if (!Listen(listener, error, addressInUse))
        {
            return false;
        }
    }
    StartDiscovery(based ? options.addressBase : options.controlAddress, options.discoveryPort);
    StartDdns(based ? options.addressBase : site.ipServer.address);
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_acceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

// Discovery is an extra: a site whose port is taken still serves everything else.
void CSimulator::StartDiscovery(const std::string& address, uint16_t port)
{
    m_discovery = std::make_unique<CDiscoveryResponder>(m_devices);
    if (!m_discovery->Start(address, port))
    {
        m_discovery.reset();
    }
    else
    {
        m_discoveryAddress = address;
    }
}

// The dynamic-DNS endpoint: the IP server's answers on port 80 of its address, when that port
// can be had (it needs the privilege to take a low port); the rest of the site serves without it.
void CSimulator::StartDdns(const std::string& address)
{
    tagListener listener{Kind::IpServer, 1, address, 80};
    listener.fd = DevWire::ListenTcp(address, 80);
    if (listener.fd >= 0)
    {
        m_listeners.push_back(listener);
    }
}

void CSimulator::PrintEndpoints(std::ostream& out) const
{
    if (m_discovery)
    {
        out << "discovery " << m_discoveryAddress << ' ' << m_discovery->Port() << '\n';
    }
    for (const auto& listener : m_listeners)
    {
        switch (listener.kind)
        {
        case Kind::Control:
            out << "control " << listener.address << ' ' << listener.port << '\n';
            break;
        case Kind::IpServer:
            out << (listener.index == 0 ? "ipserver " : "ddns ") << listener.address << ' ' << listener.port
                << '\n';
            break;
        case Kind::Sms:
        {
            const auto& sms = *m_smsServers[listener.index];
            uint16_t rtspPort = 0;
            for (const auto& other : m_listeners)
            {
                rtspPort = other.kind == Kind::Rtsp && other.index == listener.index ? other.port : rtspPort;
            }
            out << "sms " << sms.Profile().name << ' ' << listener.address << ' ' << listener.port << ' '
                << rtspPort << '\n';
            break;
        }
        case Kind::Rtsp:
            break; // on the line of its server
        case Kind::Device:
        {
            const auto& device = *m_devices[listener.index];
            out << "device " << device.Profile().name << ' ' << device.Address() << ' ' << device.Port()
                << ' ' << device.Live().serial << ' ' << device.Profile().typeCode << '\n';
            break;
        }
        }
    }
}

void CSimulator::ReviveDevices()
{
    for (auto& listener : m_listeners)
    {
        if (listener.kind != Kind::Device)
        {
            continue;
        }
        CSimDevice& device = *m_devices[listener.index];
        const bool down = device.IsDown();
        if (down && listener.fd >= 0)
        {
            DevWire::CloseSocket(listener.fd);
        }
        else if (!down && listener.fd < 0)
        {
            device.Revive();
            listener.fd = DevWire::ListenTcp(listener.address, listener.port); // retried next tick on failure
        }
    }
}

void CSimulator::AcceptLoop()
{
    std::vector<pollfd> entries;
    std::vector<size_t> owners;
    while (!m_stopping.load())
    {
        ReviveDevices();
        entries.assign(1, pollfd{m_wakeFd, POLLIN, 0});
        owners.assign(1, 0);
        for (size_t i = 0; i < m_listeners.size(); ++i)
        {
            if (m_listeners[i].fd >= 0)
            {
                entries.push_back({m_listeners[i].fd, POLLIN, 0});
                owners.push_back(i);
            }
        }
        if (::poll(entries.data(), entries.size(), kAcceptTickMs) <= 0)
        {
            continue;
        }
        for (size_t e = 1; e < entries.size(); ++e)
        {
            if ((entries[e].revents & POLLIN) == 0)
            {
                continue;
            }
            const tagListener& listener = m_listeners[owners[e]];
            for (int fd = DevWire::AcceptTcp(listener.fd); fd >= 0; fd = DevWire::AcceptTcp(listener.fd))
            {
                Dispatch(listener, fd);
            }
        }
    }
}

void CSimulator::Dispatch(const tagListener& listener, int fd)
{
    ReapWorkers();
    std::lock_guard<std::mutex> lock(m_workersMutex);
    m_workers.emplace_back();
    tagWorker& worker = m_workers.back();
    worker.fd = fd;
    const Kind kind = listener.kind;
    const size_t index = listener.index;
    worker.thread = std::thread(
        [this, kind, index, fd, &worker]
        {
            ServeConnection(kind, index, fd);
            std::lock_guard<std::mutex> done(m_workersMutex);
            ::close(worker.fd);
            worker.fd = -1;
            worker.done = true;
        });
}

void CSimulator::ServeConnection(Kind kind, size_t index, int fd)
{
    switch (kind)
    {
    case Kind::Device:
    {
        CDeviceConnection connection(*m_devices[index], fd, m_stopping);
        connection.Run();
        break;
    }
    case Kind::IpServer:
        m_ipServer->Serve(fd, m_stopping);
        break;
    case Kind::Sms:
        m_smsServers[index]->Serve(fd, m_stopping);
        break;
    case Kind::Rtsp:
        m_rtspServers[index]->Serve(fd, m_stopping);
        break;
    case Kind::Control:
        m_control->Serve(fd, m_stopping);
        break;
    }
}

void CSimulator::ReapWorkers()
{
    std::list<tagWorker> finished;
    {
        std::lock_guard<std::mutex> lock(m_workersMutex);
        for (auto it = m_workers.begin(); it != m_workers.end();)
        {
            auto next = std::next(it);
            if (it->done)
            {
                finished.splice(finished.end(), m_workers, it);
            }
            it = next;
        }
    }
    for (auto& worker : finished)
    {
        worker.thread.join();
    }
}

bool CSimulator::WaitForStop(unsigned milliseconds)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return m_stopCondition.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                    [this] { return m_stopRequested; });
}

void CSimulator::RequestStop()
{
    std::lock_guard<std::mutex> lock(m_stopMutex);
    m_stopRequested = true;
    m_stopCondition.notify_all();
}

void CSimulator::Stop()
{
    if (m_stopping.exchange(true))
    {
        return;
    }
    if (m_discovery)
    {
        m_discovery->Stop();
    }
    if (m_wakeFd >= 0)
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    }
    if (m_acceptor.joinable())
    {
        m_acceptor.join();
    }
    {
        std::lock_guard<std::mutex> lock(m_workersMutex);
        for (const auto& worker : m_workers)
        {
            DevWire::ShutdownSocket(worker.fd);
        }
    }
    std::list<tagWorker> workers;
    {
        std::lock_guard<std::mutex> lock(m_workersMutex);
        workers.splice(workers.end(), m_workers);
    }
    for (auto& worker : workers)
    {
        worker.thread.join();
    }
    for (auto& listener : m_listeners)
    {
        DevWire::CloseSocket(listener.fd);
    }
    if (m_wakeFd >= 0)
    {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
}
} // namespace DevSim
