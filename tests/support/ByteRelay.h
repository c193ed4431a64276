// A relay of our own on loopback between a client and one server, keeping every byte that
// crossed: what someone on the path would read.  By default it passes bytes both ways
// unchanged as they come; a splitter makes it pass whole units (records) only, and an
// alteration hook may change a unit on its way (a tampering test).  Holding, it keeps back what
// the server sends on the connection opened last (a live stream's, after the log-in's) until
// Release hands it on in a burst, its first unit cut in two.  Header-only.
#pragma once

#include "platform/DevWire/WireSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Dizid::Test
{
class CByteRelay
{
public:
    // The length of the whole unit at the start of what is pending, or 0 while it has not all come.
    using Splitter = std::function<size_t(const uint8_t* pending, size_t size)>;
    // Called on a relay thread for each unit before it is passed on; toServer tells the direction.
    using Alteration = std::function<void(std::vector<uint8_t>& unit, bool toServer)>;

    CByteRelay(std::string address, uint16_t port, Splitter split = {}, Alteration alter = {})
        : m_address(std::move(address)), m_targetPort(port), m_split(std::move(split)),
          m_alter(std::move(alter))
    {
        m_listener = DevWire::ListenTcp("127.0.0.1", 0);
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &length);
        m_port = ntohs(bound.sin_port);
        m_acceptor = std::thread([this] { Accept(); });
    }
    ~CByteRelay()
    {
        m_stopping = true;
        m_acceptor.join();
        for (std::thread& pair : m_pairs)
            pair.join();
        DevWire::CloseSocket(m_listener);
    }
    CByteRelay(const CByteRelay&) = delete;
    CByteRelay& operator=(const CByteRelay&) = delete;

    uint16_t Port() const { return m_port; }
    std::string Seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

    void HoldLatest() { m_holdLink = m_links.load(); }
    // Units held back so far.
    size_t Held() const { return m_held.load(); }
    void Release() { m_release = true; }

private:
    void Accept()
    {
        while (!m_stopping.load())
        {
            pollfd entry{m_listener, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            const int client = DevWire::AcceptTcp(m_listener);
            if (client >= 0)
            {
                const int link = ++m_links;
                m_pairs.emplace_back([this, client, link] { Relay(client, link); });
            }
        }
    }

    void Relay(int client, int link)
    {
        std::vector<uint8_t> held;
        size_t firstUnit = 0; // the size of the first unit held
        DevWire::IoStatus status;
        int server = DevWire::ConnectTcp(m_address, m_targetPort, DevWire::DeadlineIn(3000), status);
        std::vector<uint8_t> fromClient;
        std::vector<uint8_t> fromServer;
        bool open = server >= 0;
        while (open && !m_stopping.load())
        {
            if (m_holdLink.load() == link && m_release.load())
            {
                m_holdLink = 0;
                open = SendAll(client, held.data(), firstUnit / 2) &&
                       SendAll(client, held.data() + firstUnit / 2, held.size() - firstUnit / 2);
                held.clear();
            }
            pollfd entries[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(entries, 2, 50) <= 0)
                continue;
            open = (entries[0].revents == 0 || Pass(fromClient, client, server, true)) &&
                   (entries[1].revents == 0 || Pass(fromServer, server, client, false,
                                                    m_holdLink.load() == link ? &held : nullptr, &firstUnit));
        }
        DevWire::CloseSocket(server);
        int owned = client;
        DevWire::CloseSocket(owned);
    }

    // Moves on what arrived whole, or into hold when given; false when either end went.
    bool Pass(std::vector<uint8_t>& pending, int from, int to, bool toServer,
              std::vector<uint8_t>* hold = nullptr, size_t* firstUnit = nullptr)
    {
        uint8_t block[16 * 1024];
        const ssize_t n = ::recv(from, block, sizeof block, MSG_DONTWAIT);
        if (n <= 0)
            return n < 0 && (errno == EAGAIN || errno == EINTR);
        pending.insert(pending.end(), block, block + n);
        size_t at = 0;
        while (at < pending.size())
        {
            const size_t left = pending.size() - at;
            const size_t unit = m_split ? m_split(pending.data() + at, left) : left;
            if (unit == 0 || unit > left)
                break;
            std::vector<uint8_t> bytes(pending.begin() + static_cast<std::ptrdiff_t>(at),
                                       pending.begin() + static_cast<std::ptrdiff_t>(at + unit));
            at += unit;
            Keep(bytes);
            if (m_alter)
                m_alter(bytes, toServer);
            if (hold != nullptr)
            {
                *firstUnit = hold->empty() ? bytes.size() : *firstUnit;
                hold->insert(hold->end(), bytes.begin(), bytes.end());
                ++m_held;
                continue;
            }
            if (!SendAll(to, bytes.data(), bytes.size()))
                return false;
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    static bool SendAll(int to, const uint8_t* data, size_t size)
    {
        return DevWire::SendAll(to, data, size, DevWire::DeadlineIn(3000)) == DevWire::IoStatus::Ok;
    }

    void Keep(const std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.append(bytes.begin(), bytes.end());
    }

    const std::string m_address;
    const uint16_t m_targetPort;
    const Splitter m_split;
    const Alteration m_alter;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::list<std::thread> m_pairs; // only the acceptor adds, only the destructor joins
    mutable std::mutex m_mutex;
    std::string m_seen;
    std::atomic<int> m_links{0};
    std::atomic<int> m_holdLink{0};
    std::atomic<size_t> m_held{0};
    std::atomic<bool> m_release{false};
};
} // namespace Dizid::Test
