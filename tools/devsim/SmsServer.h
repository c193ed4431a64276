// The settings endpoint of a simulated stream media server: its RTSP port and the
// pool of media ports, queried and changed through its control port.  Settings
// persist in "<state>/sms-<name>.conf".
//
// Thread-safe: settings are under the server's mutex.
#pragma once

#include "Profile.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace DevSim
{
// Error numbers of the stream media server (shared with the stream client).
constexpr int kSmsErrParameter = 91;
constexpr int kSmsErrServer = 80;

class CSmsServer
{
public:
    CSmsServer(tagSmsProfile profile, std::string address, const std::string& stateFolder);

    const tagSmsProfile& Profile() const { return m_profile; }
    const std::string& Address() const { return m_address; }
    // The RTSP port as configured (the profile's, or the one a client set before).
    uint16_t RtspPort() const;
    void Serve(int fd, const std::atomic<bool>& stopping);
    // Streams served over RTSP now, reported by the state query.
    void StreamStarted() { ++m_streams; }
    void StreamEnded() { --m_streams; }

private:
    int Configure(uint16_t rtsp, uint16_t privatePort, uint16_t upper, uint16_t lower);
    void Load();
    bool Save() const;

    const tagSmsProfile m_profile;
    const std::string m_address;
    const std::string m_file;
    mutable std::mutex m_mutex;
    uint16_t m_rtspPort;
    uint16_t m_poolLower;
    uint16_t m_poolUpper;
    std::atomic<uint32_t> m_links{0};
    std::atomic<uint32_t> m_streams{0};
};
} // namespace DevSim
