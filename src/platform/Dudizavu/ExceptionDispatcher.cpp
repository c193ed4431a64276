// Registration and calls of the exception callback.
#include "ExceptionDispatcher.h"

namespace Dudizavu
{
void CExceptionDispatcher::Set(DEZ_EXCEPTION_CALLBACK callback, void* user)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (callback == nullptr && m_runner != std::this_thread::get_id())
    {
        // After this returns the old callback is never entered again, so its owner may go.
        m_idle.wait(lock, [this] { return !m_running; });
    }
    m_callback = callback;
    m_user = user;
}

void CExceptionDispatcher::Dispatch(unsigned int type, int userID, int handle)
{
    DEZ_EXCEPTION_CALLBACK callback = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        callback = m_callback;
        user = m_user;
        if (callback == nullptr)
        {
            return;
        }
        m_running = true;
        m_runner = std::this_thread::get_id();
    }
    callback(type, userID, handle, user);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    m_runner = std::thread::id();
    m_idle.notify_all();
}
} // namespace Dudizavu
