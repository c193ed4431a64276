// The discovery runtime: one UDP socket, one thread that sends the inquiries and turns the
// answers into reports, and the two proved requests.
#include "Pdisc.h"
#include "platform/DOD/DOD.h"

#include "PdiscWire.h"

#include "platform/Dudizavu/CallerCheck.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kRequestTimeoutMs = 2000;

struct tagTarget
{
    std::string address = "127.0.0.1";
    unsigned short port = Pdisc::kDefaultPort;
};

struct tagKnownDevice
{
    tagPDISC_DEVICE_INFO info;
    unsigned lastRound = 0;
};

std::mutex g_configMutex;
tagTarget g_target;
bool g_targetSet = false;
std::atomic<unsigned> g_repeatMs{15000};

tagTarget Target()
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    if (g_targetSet)
        return g_target;
    tagTarget target;
    if (const char* env = std::getenv("DIZID_PDISC_TARGET"))
    {
        const std::string text = env;
        const size_t colon = text.rfind(':');
        if (colon != std::string::npos)
        {
            target.address = text.substr(0, colon);
            target.port = static_cast<unsigned short>(std::atoi(text.c_str() + colon + 1));
        }
    }
    return target;
}

bool ToSockaddr(const tagTarget& target, sockaddr_in& out)
{
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(target.port);
    return inet_pton(AF_INET, target.address.c_str(), &out.sin_addr) == 1;
}

int OpenSocket()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int size = 4 * 1024 * 1024;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendTo(int fd, const tagTarget& target, const Pdisc::Message& message)
{
    sockaddr_in to{};
    if (!ToSockaddr(target, to))
        return false;
    const std::string datagram = Pdisc::Encode(message);
    return sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(datagram.size());
}

// One datagram within the time left; empty on time-out.
Pdisc::Message Receive(int fd, int timeoutMs)
{
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) <= 0)
        return {};
    char buffer[Pdisc::kMaxDatagram];
    const ssize_t size = recv(fd, buffer, sizeof buffer, 0);
    return size > 0 ? Pdisc::Decode(std::string(buffer, static_cast<size_t>(size))) : Pdisc::Message();
}

void CopyText(char* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

tagPDISC_DEVICE_INFO ReportOf(const Pdisc::Message& hello)
{
    tagPDISC_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    CopyText(info.szSerialNo, sizeof info.szSerialNo, Pdisc::Field(hello, "serial"));
    CopyText(info.szMac, sizeof info.szMac, Pdisc::Field(hello, "mac"));
    CopyText(info.szIpv4Addr, sizeof info.szIpv4Addr, Pdisc::Field(hello, "ipv4"));
    CopyText(info.szIpv4Mask, sizeof info.szIpv4Mask, Pdisc::Field(hello, "mask"));
    CopyText(info.szGateway, sizeof info.szGateway, Pdisc::Field(hello, "gateway"));
    CopyText(info.szIpv6Addr, sizeof info.szIpv6Addr, Pdisc::Field(hello, "ipv6"));
    CopyText(info.szIpv6Gateway, sizeof info.szIpv6Gateway, Pdisc::Field(hello, "ipv6gw"));
    CopyText(info.szSoftwareVersion, sizeof info.szSoftwareVersion, Pdisc::Field(hello, "software"));
    CopyText(info.szSecondVersion, sizeof info.szSecondVersion, Pdisc::Field(hello, "second"));
    CopyText(info.szStartTime, sizeof info.szStartTime, Pdisc::Field(hello, "start"));
    CopyText(info.szDevTypeName, sizeof info.szDevTypeName, Pdisc::Field(hello, "typename"));
    info.dwDevType = static_cast<uint32_t>(std::strtoul(Pdisc::Field(hello, "type").c_str(), nullptr, 10));
    info.iPort = std::atoi(Pdisc::Field(hello, "port").c_str());
    info.byNetOpt1 = static_cast<uint8_t>(std::atoi(Pdisc::Field(hello, "opt1").c_str()));
    info.byNetOpt2 = static_cast<uint8_t>(std::atoi(Pdisc::Field(hello, "opt2").c_str()));
    return info;
}

bool SameAnnouncement(const tagPDISC_DEVICE_INFO& a, const tagPDISC_DEVICE_INFO& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The running discovery.
class CDiscovery
{
public:
    CDiscovery(PDISC_CALLBACK callback, void* user, int fd) : m_callback(callback), m_user(user), m_fd(fd)
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~CDiscovery()
    {
        m_stop = true;
        DOD_JoinThread(m_thread);
        close(m_fd);
    }
    void InquireNow() { m_inquireNow = true; }

private:
    void Run()
    {
        Clock::time_point next = Clock::now();
        while (!m_stop)
        {
            if (m_inquireNow.exchange(false) || Clock::now() >= next)
            {
                Inquire();
                next = Clock::now() + std::chrono::milliseconds(g_repeatMs.load());
            }
            const Pdisc::Message message = Receive(m_fd, 50);
            if (!message.empty())
                Dispatch(message);
        }
    }
    void Inquire()
    {
        ++m_round;
        ReportMissing();
        SendTo(m_fd, Target(), {{"op", "inquiry"}});
    }
    // A device that answered none of the last two inquiries is gone.
    void ReportMissing()
    {
        for (auto it = m_known.begin(); it != m_known.end();)
        {
            if (m_round > it->second.lastRound + 2)
            {
                Report(it->second.info, PDISC_RESULT_OFFLINE);
                it = m_known.erase(it);
            }
            else
                ++it;
        }
    }
    void Dispatch(const Pdisc::Message& message)
    {
        const std::string op = Pdisc::Field(message, "op");
        const std::string serial = Pdisc::Field(message, "serial");
        if (serial.empty())
            return;
        if (op == "bye")
        {
            const auto found = m_known.find(serial);
            if (found != m_known.end())
            {
                Report(found->second.info, PDISC_RESULT_OFFLINE);
                m_known.erase(found);
            }
            return;
        }
        if (op != "hello")
            return;
        const tagPDISC_DEVICE_INFO info = ReportOf(message);
        auto found = m_known.find(serial);
        if (found == m_known.end())
        {
            m_known[serial] = {info, m_round};
            Report(info, PDISC_RESULT_ONLINE);
            return;
        }
        found->second.lastRound = m_round;
        if (!SameAnnouncement(found->second.info, info))
        {
            found->second.info = info;
            Report(info, PDISC_RESULT_CHANGED);
        }
    }
    void Report(tagPDISC_DEVICE_INFO info, int result)
    {
        info.iResult = result;
        m_callback(&info, m_user);
    }

    PDISC_CALLBACK m_callback;
    void* m_user;
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_inquireNow{false};
    unsigned m_round = 0;
    std::map<std::string, tagKnownDevice> m_known;
    std::thread m_thread;
};

std::mutex g_runMutex;
CDiscovery* g_discovery = nullptr;

// Asks the device for a nonce, then sends the proved request built from it; true when the device
// answered ok.
template <typename BuildRequest>
bool ProvedRequest(const Pdisc::Message& challenge, BuildRequest build)
{
    // The same debug-build report as the device SDK's: these wait on a device too.
    Dudizavu::CheckCallerThread();
    const Dudizavu::CExchangeNote exchange;
    const int fd = OpenSocket();
    if (fd < 0)
        return false;
    const tagTarget target = Target();
    bool ok = false;
    if (SendTo(fd, target, challenge))
    {
        const Pdisc::Message nonce = Receive(fd, kRequestTimeoutMs);
        if (Pdisc::Field(nonce, "op") == "nonce" && !Pdisc::Field(nonce, "nonce").empty() &&
            SendTo(fd, target, build(Pdisc::Field(nonce, "nonce"))))
        {
            const Pdisc::Message result = Receive(fd, kRequestTimeoutMs);
            ok = Pdisc::Field(result, "op") == "result" && Pdisc::Field(result, "ok") == "1";
        }
    }
    close(fd);
    return ok;
}

std::string TextOf(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}
} // namespace

extern "C"
{
    int PDISC_Start_V30(PDISC_CALLBACK callback, int /*flag*/, void* user)
    {
        std::lock_guard<std::mutex> lock(g_runMutex);
        if (callback == nullptr || g_discovery != nullptr)
            return 0;
        const int fd = OpenSocket();
        if (fd < 0)
            return 0;
        g_discovery = new CDiscovery(callback, user, fd);
        return 1;
    }

    int PDISC_SendInquiry()
    {
        std::lock_guard<std::mutex> lock(g_runMutex);
        if (g_discovery == nullptr)
            return 0;
        g_discovery->InquireNow();
        return 1;
    }

    int PDISC_Stop()
    {
        std::lock_guard<std::mutex> lock(g_runMutex);
        if (g_discovery == nullptr)
            return 0;
        delete g_discovery; // joins the thread: no callback after this
        g_discovery = nullptr;
        return 1;
    }

    int PDISC_ModifyDeviceNetParam(const char* mac, const char* password, tagPDISC_NET_PARAM* param)
    {
        Dudizavu::CEntryName entry("PDISC_ModifyDeviceNetParam");
        if (mac == nullptr || password == nullptr || param == nullptr || *mac == '\0' || *password == '\0')
            return 0;
        const std::string ipv4 = TextOf(param->szIpv4Addr, sizeof param->szIpv4Addr);
        const std::string mask = TextOf(param->szIpv4Mask, sizeof param->szIpv4Mask);
        const std::string port = std::to_string(param->wPort);
        const std::string secret = password;
        return ProvedRequest({{"op", "challenge"}, {"mac", mac}},
                             [&](const std::string& nonce) -> Pdisc::Message
                             {
                                 return {{"op", "modify"},
                                         {"mac", mac},
                                         {"nonce", nonce},
                                         {"ipv4", ipv4},
                                         {"mask", mask},
                                         {"port", port},
                                         {"proof", Pdisc::ModifyProof(secret, nonce, mac, ipv4, mask, port)}};
                             })
                   ? 1
                   : 0;
    }

    int PDISC_ResetDefaultPasswd(const char* serial, const char* text)
    {
        Dudizavu::CEntryName entry("PDISC_ResetDefaultPasswd");
        if (serial == nullptr || text == nullptr || *serial == '\0' || *text == '\0')
            return 0;
        const std::string secret = text;
        return ProvedRequest({{"op", "challenge"}, {"serial", serial}},
                             [&](const std::string& nonce) -> Pdisc::Message
                             {
                                 return {{"op", "reset"},
                                         {"serial", serial},
                                         {"nonce", nonce},
                                         {"proof", Pdisc::ResetProof(secret, nonce, serial)}};
                             })
                   ? 1
                   : 0;
    }

    void PDISC_SetInquiryTarget(const char* address, unsigned short port)
    {
        std::lock_guard<std::mutex> lock(g_configMutex);
        g_target.address = address != nullptr ? address : "127.0.0.1";
        g_target.port = port;
        g_targetSet = true;
    }

    void PDISC_SetRepeatInterval(unsigned int milliseconds)
    {
        g_repeatMs = milliseconds == 0 ? 15000 : milliseconds;
    }
}
