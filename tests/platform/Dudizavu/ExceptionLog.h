// Records the exception messages the SDK reports, for the SDK's integration tests.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Dizid::Test
{
// Records the exception messages the SDK reports while it lives: registers itself
// as the exception callback and unregisters (waiting for a running callback) when
// it goes, so no late message reaches a destroyed log.
class CExceptionLog
{
public:
    CExceptionLog() { DEZ_SetExceptionCallBack_V30(0, nullptr, Callback, this); }
    ~CExceptionLog() { DEZ_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr); }
    CExceptionLog(const CExceptionLog&) = delete;
    CExceptionLog& operator=(const CExceptionLog&) = delete;

    static void Callback(unsigned int type, int userID, int handle, void* user)
    {
        auto* self = static_cast<CExceptionLog*>(user);
        if (self->m_onTalkFailure && type == EXCEPTION_VOICE_EXCHANGE)
        {
            self->m_onTalkFailure(handle);
        }
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_events.push_back({type, userID, handle});
        self->m_changed.notify_all();
    }

    // Waits until a message of that type for that log-in arrives.
    bool WaitFor(unsigned int type, int userID, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return Count(type, userID) > 0; });
    }

    size_t Count(unsigned int type, int userID) const
    {
        size_t count = 0;
        for (const auto& event : m_events)
        {
            count += event.type == type && event.userID == userID ? 1 : 0;
        }
        return count;
    }

    size_t Total()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events.size();
    }

    std::function<void(int handle)> m_onTalkFailure;

private:
    struct tagEvent
    {
        unsigned int type;
        int userID;
        int handle;
    };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<tagEvent> m_events;
};
} // namespace Dizid::Test
