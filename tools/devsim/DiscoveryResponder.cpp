#include "DiscoveryResponder.h"

#include "platform/Pdisc/PdiscWire.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace DevSim
{
namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kTickMs = 200;
constexpr auto kRepeat = std::chrono::seconds(5);

std::string VersionText(uint32_t version, uint32_t build)
{
    char text[48];
    std::snprintf(text, sizeof text, "V%u.%u.%u build %06u", version >> 24, (version >> 16) & 0xFF,
                  version & 0xFFFF, build);
    return text;
}

// Discovery announces recorders of the NVR kinds under its own NVR code; every other device under
// its SDK type.
uint32_t DiscoveryType(const tagDeviceProfile& profile)
{
    return profile.typeName == "NVR" || profile.typeName == "PCNVR" ? 0x9F00u : profile.typeCode;
}

std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
} // namespace

CDiscoveryResponder::CDiscoveryResponder(const std::vector<std::unique_ptr<CSimDevice>>& devices)
    : m_devices(devices), m_overlays(devices.size()), m_startTime(Now())
{
    for (size_t i = 0; i < devices.size(); ++i)
    {
        m_overlays[i].ipv4 = devices[i]->Address();
        m_overlays[i].port = devices[i]->Port();
    }
}

CDiscoveryResponder::~CDiscoveryResponder()
{
    Stop();
}

bool CDiscoveryResponder::Start(const std::string& address, uint16_t port)
{
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (m_fd < 0 || inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        return false;
    }
    int size = 4 * 1024 * 1024;
    setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    m_port = port;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CDiscoveryResponder::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

void CDiscoveryResponder::Run()
{
    Clock::time_point nextRepeat = Clock::now() + kRepeat;
    while (!m_stop)
    {
        pollfd wait{m_fd, POLLIN, 0};
        if (poll(&wait, 1, kTickMs) > 0)
        {
            char buffer[Pdisc::kMaxDatagram];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size =
                recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
            if (size > 0)
                Handle(std::string(buffer, static_cast<size_t>(size)), from);
        }
        WatchStates();
        if (m_haveInquirer && Clock::now() >= nextRepeat)
        {
            AnnounceAll(m_inquirer);
            nextRepeat = Clock::now() + kRepeat;
        }
    }
}

void CDiscoveryResponder::Handle(const std::string& datagram, const sockaddr_in& from)
{
    const Pdisc::Message message = Pdisc::Decode(datagram);
    const std::string op = Pdisc::Field(message, "op");
    if (op == "inquiry")
    {
        m_inquirer = from;
        m_haveInquirer = true;
        AnnounceAll(from);
    }
    else if (op == "challenge")
        OnChallenge(Pdisc::Field(message, "mac") + Pdisc::Field(message, "serial"), from);
    else if (op == "modify")
        OnModify(datagram, from);
    else if (op == "reset")
        OnReset(datagram, from);
}

void CDiscoveryResponder::AnnounceAll(const sockaddr_in& to)
{
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        if (!m_overlays[i].down)
            Announce(i, to, "hello");
    }
}

void CDiscoveryResponder::Announce(size_t index, const sockaddr_in& to, const char* op)
{
    const tagDeviceProfile& profile = m_devices[index]->Profile();
    const tagOverlay& overlay = m_overlays[index];
    Pdisc::Message hello{{"op", op}, {"serial", Serial(index)}};
    if (std::string(op) == "hello")
    {
        hello["mac"] = Mac(index);
        hello["ipv4"] = overlay.ipv4;
        hello["mask"] = overlay.mask;
        hello["gateway"] = "127.0.0.1";
        hello["port"] = std::to_string(overlay.port);
        hello["type"] = std::to_string(DiscoveryType(profile));
        hello["typename"] = profile.typeName;
        hello["software"] = VersionText(profile.softwareVersion, profile.buildDate);
        hello["second"] = "V1.0";
        hello["start"] = m_startTime;
        hello["opt1"] = "1";
        hello["opt2"] = "0";
    }
    Send(Pdisc::Encode(hello), to);
}

// A device that goes down says goodbye; one that comes back announces itself.
void CDiscoveryResponder::WatchStates()
{
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        const bool down = m_devices[i]->IsDown();
        if (down == m_overlays[i].down)
            continue;
        m_overlays[i].down = down;
        if (m_haveInquirer)
            Announce(i, m_inquirer, down ? "bye" : "hello");
    }
}

void CDiscoveryResponder::OnChallenge(const std::string& key, const sockaddr_in& from)
{
    if (FindByMac(key) < 0 && FindBySerial(key) < 0)
        return;
    const std::string nonce = Pdisc::NewNonce();
    m_nonces[key] = nonce;
    Send(Pdisc::Encode({{"op", "nonce"}, {"nonce", nonce}}), from);
}

void CDiscoveryResponder::OnModify(const std::string& datagram, const sockaddr_in& from)
{
    const Pdisc::Message request = Pdisc::Decode(datagram);
    const std::string mac = Pdisc::Field(request, "mac");
    const int index = FindByMac(mac);
    const std::string nonce = m_nonces[mac];
    m_nonces.erase(mac);
    const std::string ipv4 = Pdisc::Field(request, "ipv4");
    const std::string mask = Pdisc::Field(request, "mask");
    const std::string port = Pdisc::Field(request, "port");
    const bool ok = index >= 0 && !nonce.empty() && nonce == Pdisc::Field(request, "nonce") &&
                    Pdisc::SameProof(Pdisc::Field(request, "proof"),
                                     Pdisc::ModifyProof(AdminPassword(static_cast<size_t>(index)), nonce, mac,
                                                        ipv4, mask, port));
    if (ok)
    {
        tagOverlay& overlay = m_overlays[static_cast<size_t>(index)];
        overlay.ipv4 = ipv4;
        overlay.mask = mask;
        overlay.port = static_cast<uint16_t>(std::stoul(port.empty() ? "0" : port));
    }
    Send(Pdisc::Encode({{"op", "result"}, {"ok", ok ? "1" : "0"}}), from);
    if (ok && m_haveInquirer)
        Announce(static_cast<size_t>(index), m_inquirer, "hello");
}

void CDiscoveryResponder::OnReset(const std::string& datagram, const sockaddr_in& from)
{
    const Pdisc::Message request = Pdisc::Decode(datagram);
    const std::string serial = Pdisc::Field(request, "serial");
    const int index = FindBySerial(serial);
    const std::string nonce = m_nonces[serial];
    m_nonces.erase(serial);
    // The reset code of a simulated device is its serial number.
    const bool ok =
        index >= 0 && !nonce.empty() && nonce == Pdisc::Field(request, "nonce") &&
        Pdisc::SameProof(Pdisc::Field(request, "proof"), Pdisc::ResetProof(serial, nonce, serial));
    if (ok)
        m_overlays[static_cast<size_t>(index)].password = "12345";
    Send(Pdisc::Encode({{"op", "result"}, {"ok", ok ? "1" : "0"}}), from);
}

int CDiscoveryResponder::FindByMac(const std::string& mac) const
{
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        if (Mac(i) == mac)
            return static_cast<int>(i);
    }
    return -1;
}

int CDiscoveryResponder::FindBySerial(const std::string& serial) const
{
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        if (!serial.empty() && Serial(i) == serial)
            return static_cast<int>(i);
    }
    return -1;
}

std::string CDiscoveryResponder::Serial(size_t index) const
{
    return m_devices[index]->Live().serial;
}

std::string CDiscoveryResponder::Mac(size_t index) const
{
    char text[20];
    std::snprintf(text, sizeof text, "02:44:5a:%02x:%02x:%02x", static_cast<unsigned>((index >> 16) & 0xFF),
                  static_cast<unsigned>((index >> 8) & 0xFF), static_cast<unsigned>(index & 0xFF));
    return text;
}

std::string CDiscoveryResponder::AdminPassword(size_t index) const
{
    if (!m_overlays[index].password.empty())
        return m_overlays[index].password;
    const auto& users = m_devices[index]->Profile().users;
    return users.empty() ? std::string() : users.front().password;
}

void CDiscoveryResponder::Send(const std::string& datagram, const sockaddr_in& to)
{
    sendto(m_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}
} // namespace DevSim
