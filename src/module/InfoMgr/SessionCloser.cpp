#include "module/InfoMgr/SessionCloser.h"
#include "platform/DOD/DOD.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>
#include <utility>

namespace Dizid
{

CSessionCloser::~CSessionCloser()
{
    Drain();
}

void CSessionCloser::Close(int userID)
{
    if (userID < 0)
        return;
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard<std::mutex> guard(m_mutex);
    // A client runs for weeks and logs out at every reconnection: the log-outs that ended are
    // joined here (at once) so that their threads do not pile up until the shut-down.
    ReapEnded();
    m_running.push_back({std::thread(
                             [userID, done]
                             {
                                 DEZ_Logout_V30(userID);
                                 done->store(true);
                             }),
                         done});
}

void CSessionCloser::Drain()
{
    std::vector<tagLogout> running;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        running.swap(m_running);
    }
    for (tagLogout& logout : running)
        DOD_JoinThread(logout.thread);
}

std::size_t CSessionCloser::Running()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    ReapEnded();
    return m_running.size();
}

void CSessionCloser::ReapEnded()
{
    const auto ended = std::partition(m_running.begin(), m_running.end(),
                                      [](const tagLogout& logout) { return !logout.done->load(); });
    for (auto logout = ended; logout != m_running.end(); ++logout)
        DOD_JoinThread(logout->thread);
    m_running.erase(ended, m_running.end());
}

} // namespace Dizid
