// The SDK's process-wide state: started or not, the connect time-out, the log-ins
// and talks by id, the link monitor, the exception callback and the log.
//
// Thread-safe: the maps are under m_mutex, which is never held during network
// work or a callback; callers take a shared pointer to a session or talk and work
// on its link outside the lock.
#pragma once

#include "DeviceLink.h"
#include "ExceptionDispatcher.h"
#include "SdkLog.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Dudizavu
{
struct tagSession
{
    int userID = -1;
    std::string address;
    uint16_t port = 0;
    std::array<uint8_t, DevWire::kTokenSize> sessionId{};     // names the log-in on secondary links
    std::array<uint8_t, DevWire::kLinkTokenSize> linkToken{}; // opens the secondary links (inside TLS)
    std::string fingerprint;                                  // of the certificate the device showed
    std::shared_ptr<CDeviceLink> link;
    bool reported = false;
    bool reportedSlow = false; // the last not-answering or answering-again report (monitor only)
};

class CTalkSession;

struct tagTalk
{
    int handle = -1;
    int userID = -1;
    std::shared_ptr<CTalkSession> voice; // watches its own link; the monitor reads IsBroken()
    bool reported = false;
};

class CSdkCore
{
public:
    static CSdkCore& Instance();
    ~CSdkCore();

    bool Init();
    // False (DEZ_ERR_ORDER) when called on the monitor's own thread (from a callback).
    bool Cleanup();
    bool IsInitialised() const { return m_initialised.load(); }

    unsigned ConnectTimeMs() const { return m_connectTimeMs.load(); }
    void SetConnectTimeMs(unsigned milliseconds) { m_connectTimeMs = milliseconds; }
    DevWire::Deadline NewDeadline() const { return DevWire::DeadlineIn(ConnectTimeMs()); }
    // A link that says nothing for this long (stream, talk) is taken for dead.
    unsigned IdleLinkMs() const { return std::max(kMinIdleLinkMs, 4 * ConnectTimeMs()); }
    // A frame that has begun to arrive must be whole within this time.
    unsigned FrameMs() const { return std::max(kMinFrameMs, ConnectTimeMs()); }
    static constexpr unsigned kMinIdleLinkMs = 2000;
    static constexpr unsigned kMinFrameMs = 1000;

    int AddSession(std::shared_ptr<tagSession> session);
    std::shared_ptr<tagSession> FindSession(int userID) const;
    // Removes the session and its talks; their links are closed without a report.
    std::shared_ptr<tagSession> TakeSession(int userID);
    int AddTalk(std::shared_ptr<tagTalk> talk);
    std::shared_ptr<tagTalk> TakeTalk(int handle);

    CExceptionDispatcher& Exceptions() { return m_exceptions; }
    CSdkLog& Log() { return m_log; }

private:
    CSdkCore();
    void MonitorLoop();
    void CheckLinks();

    std::atomic<bool> m_initialised{false};
    std::atomic<unsigned> m_connectTimeMs{5000};
    mutable std::mutex m_mutex;
    std::map<int, std::shared_ptr<tagSession>> m_sessions;
    std::map<int, std::shared_ptr<tagTalk>> m_talks;
    int m_nextUserID = 0;
    int m_nextTalk = 0;

    std::mutex m_monitorMutex;
    std::condition_variable m_monitorWake;
    bool m_monitorStop = false;
    std::thread m_monitor;

    CExceptionDispatcher m_exceptions;
    CSdkLog m_log;
};
} // namespace Dudizavu
