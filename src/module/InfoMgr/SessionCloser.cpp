#include "module/InfoMgr/SessionCloser.h"

#include "platform/Dudizavu/Dudizavu.h"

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
    std::lock_guard<std::mutex> guard(m_mutex);
    m_running.emplace_back([userID] { DEZ_Logout_V30(userID); });
}

void CSessionCloser::Drain()
{
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        running.swap(m_running);
    }
    for (std::thread& thread : running)
        thread.join();
}

} // namespace Dizid
