// A server on a loopback port that answers the one connection it takes with the bytes it was
// given, whatever the client asks: the fuzz input plays a hostile stream media server.  It sends
// everything at once, stops sending, and reads until the client closes (so nothing it sent is
// lost to a reset).  One connection per object; the destructor waits for it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <poll.h>
#include <string>
#include <thread>

namespace DizidTest
{
class CScriptedServer
{
public:
    explicit CScriptedServer(std::string answer) : m_answer(std::move(answer))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listen, 1) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CScriptedServer()
    {
        ::shutdown(m_listen, SHUT_RDWR); // a client that never came ends the wait
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }
    CScriptedServer(const CScriptedServer&) = delete;
    CScriptedServer& operator=(const CScriptedServer&) = delete;

    // 0 when no port could be had.
    uint16_t Port() const { return m_port; }

private:
    void Serve()
    {
        pollfd waiting{m_listen, POLLIN, 0};
        if (::poll(&waiting, 1, 10000) <= 0)
            return;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        for (std::size_t sent = 0; sent < m_answer.size();)
        {
            const ssize_t n = ::send(fd, m_answer.data() + sent, m_answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_WR);
        char drained[4096];
        pollfd reading{fd, POLLIN, 0};
        while (::poll(&reading, 1, 10000) > 0 && ::recv(fd, drained, sizeof drained, 0) > 0)
        {
        }
        ::close(fd);
    }

    std::string m_answer;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};
} // namespace DizidTest
