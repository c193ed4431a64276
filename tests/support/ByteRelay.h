// A relay of our own on loopback between a client and one server, passing bytes both
// ways unchanged and keeping every byte that crossed: what someone on the path would
// read.  Header-only.
#pragma once

#include "platform/DevWire/WireSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace Dizid::Test
{
class CByteRelay
{
public:
    CByteRelay(std::string address, uint16_t port) : m_address(std::move(address)), m_targetPort(port)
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
                m_pairs.emplace_back([this, client] { Relay(client); });
        }
    }

    void Relay(int client)
    {
        DevWire::IoStatus status;
        int server = DevWire::ConnectTcp(m_address, m_targetPort, DevWire::DeadlineIn(3000), status);
        bool open = server >= 0;
        while (open && !m_stopping.load())
        {
            pollfd entries[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(entries, 2, 50) <= 0)
                continue;
            open = (entries[0].revents == 0 || Pass(client, server)) &&
                   (entries[1].revents == 0 || Pass(server, client));
        }
        DevWire::CloseSocket(server);
        int owned = client;
        DevWire::CloseSocket(owned);
    }

    bool Pass(int from, int to)
    {
        char buffer[16 * 1024];
        const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            return n < 0 && (errno == EAGAIN || errno == EINTR);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.append(buffer, static_cast<size_t>(n));
        }
        return DevWire::SendAll(to, buffer, static_cast<size_t>(n), DevWire::DeadlineIn(3000)) ==
               DevWire::IoStatus::Ok;
    }

    const std::string m_address;
    const uint16_t m_targetPort;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::list<std::thread> m_pairs; // only the acceptor adds, only the destructor joins
    mutable std::mutex m_mutex;
    std::string m_seen;
};
} // namespace Dizid::Test
