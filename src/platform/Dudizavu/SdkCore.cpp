// Start-up, the id registries and the link monitor.
#include "SdkCore.h"
#include "platform/DOD/DOD.h"

#include "Broadcast.h"
#include "TalkSession.h"

#include "platform/DevWire/TlsContext.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <climits>
#include <vector>

namespace Dudizavu
{
namespace
{
// How often idle links are looked at, and how long a link may be silent before a
// keep-alive goes out.  A link the peer closes is seen within one tick.
constexpr unsigned kMonitorTickMs = 50;
constexpr unsigned kHeartbeatMs = 2000;

template <class Map>
int NextFreeId(const Map& map, int& next)
{
    // Ids are not reused soon: a stale id held by a caller matches nothing.
    for (;;)
    {
        const int id = next;
        next = next == INT_MAX ? 0 : next + 1;
        if (map.count(id) == 0)
        {
            return id;
        }
    }
}

const char* LinkReportText(unsigned int type)
{
    switch (type)
    {
    case EXCEPTION_VOICE_EXCHANGE:
        return " (talk) dropped";
    case EXCEPTION_NOT_ANSWERING:
        return ": the device does not answer in time (link kept)";
    case EXCEPTION_ANSWERING_AGAIN:
        return ": the device answers again";
    default:
        return " dropped";
    }
}

struct tagLinkFailure
{
    unsigned int type;
    int userID;
    int handle;
};
} // namespace

CSdkCore& CSdkCore::Instance()
{
    static CSdkCore core;
    return core;
}

// The core ends at exit and joins the threads that speak TLS on its links: the library must still
// be whole then.
CSdkCore::CSdkCore()
{
    DevWire::KeepTlsLibraryToTheEnd();
}

CSdkCore::~CSdkCore()
{
    Cleanup();
}

bool CSdkCore::Init()
{
    std::lock_guard<std::mutex> lock(m_monitorMutex);
    if (m_initialised.load())
    {
        return true;
    }
    m_monitorStop = false;
    m_monitor = std::thread([this] { MonitorLoop(); });
    m_initialised = true;
    return true;
}

bool CSdkCore::Cleanup()
{
    std::map<int, std::shared_ptr<tagSession>> sessions;
    std::map<int, std::shared_ptr<tagTalk>> talks;
    {
        std::lock_guard<std::mutex> lock(m_monitorMutex);
        if (!m_initialised.load())
        {
            return true;
        }
        if (std::this_thread::get_id() == m_monitor.get_id())
        {
            return false;
        }
        m_initialised = false;
        m_monitorStop = true;
        m_monitorWake.notify_all();
    }
    DOD_JoinThread(m_monitor);
    CBroadcast::Instance().Clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions.swap(m_sessions);
        talks.swap(m_talks);
    }
    for (auto& entry : talks)
    {
        entry.second->voice->Close();
    }
    for (auto& entry : sessions)
    {
        entry.second->link->Close();
    }
    m_log.Write(LogLevel::Info, "cleanup: %zu log-ins and %zu talks closed", sessions.size(), talks.size());
    m_log.Close();
    return true;
}

int CSdkCore::AddSession(std::shared_ptr<tagSession> session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int id = NextFreeId(m_sessions, m_nextUserID);
    session->userID = id;
    m_sessions[id] = std::move(session);
    return id;
}

std::shared_ptr<tagSession> CSdkCore::FindSession(int userID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sessions.find(userID);
    return found == m_sessions.end() ? nullptr : found->second;
}

std::shared_ptr<tagSession> CSdkCore::TakeSession(int userID)
{
    std::shared_ptr<tagSession> session;
    std::vector<std::shared_ptr<tagTalk>> talks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sessions.find(userID);
        if (found == m_sessions.end())
        {
            return nullptr;
        }
        session = found->second;
        m_sessions.erase(found);
        for (auto it = m_talks.begin(); it != m_talks.end();)
        {
            if (it->second->userID == userID)
            {
                talks.push_back(it->second);
                it = m_talks.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    for (auto& talk : talks)
    {
        talk->voice->Close();
    }
    return session;
}

int CSdkCore::AddTalk(std::shared_ptr<tagTalk> talk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int handle = NextFreeId(m_talks, m_nextTalk);
    talk->handle = handle;
    m_talks[handle] = std::move(talk);
    return handle;
}

std::shared_ptr<tagTalk> CSdkCore::TakeTalk(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_talks.find(handle);
    if (found == m_talks.end())
    {
        return nullptr;
    }
    auto talk = found->second;
    m_talks.erase(found);
    return talk;
}

void CSdkCore::MonitorLoop()
{
    std::unique_lock<std::mutex> lock(m_monitorMutex);
    while (!m_monitorStop)
    {
        lock.unlock();
        CheckLinks();
        lock.lock();
        m_monitorWake.wait_for(lock, std::chrono::milliseconds(kMonitorTickMs),
                               [this] { return m_monitorStop; });
    }
}

void CSdkCore::CheckLinks()
{
    std::vector<std::shared_ptr<tagSession>> sessions;
    std::vector<std::shared_ptr<tagTalk>> talks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_sessions)
        {
            sessions.push_back(entry.second);
        }
        for (const auto& entry : m_talks)
        {
            talks.push_back(entry.second);
        }
    }
    const unsigned answerMs = ConnectTimeMs();
    std::vector<tagLinkFailure> failures;
    for (const auto& talk : talks)
    {
        if (talk->voice->IsBroken())
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only talks still open are reported, and each once.
            if (!talk->reported && m_talks.count(talk->handle) != 0)
            {
                talk->reported = true;
                failures.push_back({EXCEPTION_VOICE_EXCHANGE, talk->userID, talk->handle});
            }
        }
    }
    for (const auto& session : sessions)
    {
        if (session->link->Check(kHeartbeatMs, answerMs) == LinkHealth::Broken)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!session->reported && m_sessions.count(session->userID) != 0)
            {
                session->reported = true;
                failures.push_back({EXCEPTION_EXCHANGE, session->userID, -1});
            }
            continue;
        }
        // Only the monitor reads and writes reportedSlow.
        if (session->link->IsSlow() != session->reportedSlow)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!session->reported && m_sessions.count(session->userID) != 0)
            {
                session->reportedSlow = !session->reportedSlow;
                failures.push_back({session->reportedSlow ? unsigned(EXCEPTION_NOT_ANSWERING)
                                                          : unsigned(EXCEPTION_ANSWERING_AGAIN),
                                    session->userID, -1});
            }
        }
    }
    for (const auto& failure : failures)
    {
        m_log.Write(LogLevel::Error, "link of log-in %d%s", failure.userID, LinkReportText(failure.type));
        m_exceptions.Dispatch(failure.type, failure.userID, failure.handle);
    }
}
} // namespace Dudizavu
