// LAN discovery answered for every device of the site: a UDP socket on the control address (port
// 37020 unless told otherwise).  Each inquiry gets one announcement per device that is up; the
// last inquirer also hears a device leave (restart) and come back, and every announcement again
// every few seconds.  Network changes and default-password restores are taken only with a proof
// made from the device's administrator password (its first user) or, for a restore, its serial
// number as the reset code; the change is announced from then on (the device keeps its listener).
//
// Threads: one thread of its own, started by Start, joined by Stop.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>

namespace DevSim
{
class CDiscoveryResponder
{
public:
    explicit CDiscoveryResponder(const std::vector<std::unique_ptr<CSimDevice>>& devices);
    ~CDiscoveryResponder();
    // False when the UDP port cannot be bound.
    bool Start(const std::string& address, uint16_t port);
    void Stop();
    uint16_t Port() const { return m_port; }

private:
    struct tagOverlay
    {
        std::string ipv4;
        std::string mask = "255.255.255.0";
        uint16_t port = 0;
        std::string password; // empty: the profile's first user's
        bool down = false;
    };
    void Run();
    void Handle(const std::string& datagram, const sockaddr_in& from);
    void AnnounceAll(const sockaddr_in& to);
    void Announce(size_t index, const sockaddr_in& to, const char* op);
    void WatchStates();
    void OnChallenge(const std::string& key, const sockaddr_in& from);
    void OnModify(const std::string& datagram, const sockaddr_in& from);
    void OnReset(const std::string& datagram, const sockaddr_in& from);
    int FindByMac(const std::string& mac) const;
    int FindBySerial(const std::string& serial) const;
    std::string Serial(size_t index) const;
    std::string Mac(size_t index) const;
    std::string AdminPassword(size_t index) const;
    void Send(const std::string& datagram, const sockaddr_in& to);

    const std::vector<std::unique_ptr<CSimDevice>>& m_devices;
    std::vector<tagOverlay> m_overlays;
    std::map<std::string, std::string> m_nonces; // key (mac or serial) -> nonce handed out
    std::string m_startTime;
    int m_fd = -1;
    uint16_t m_port = 0;
    bool m_haveInquirer = false;
    sockaddr_in m_inquirer{};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
} // namespace DevSim
