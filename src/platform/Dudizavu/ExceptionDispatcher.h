// Holds the exception callback and calls it, outside every SDK lock.
//
// Thread-safe: Set may be called from any thread, Dispatch runs on the link
// monitor's thread.  Unregistering (a null callback) waits for a callback that is
// running, unless it is called from inside that callback.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Dudizavu
{
class CExceptionDispatcher
{
public:
    void Set(DEZ_EXCEPTION_CALLBACK callback, void* user);
    void Dispatch(unsigned int type, int userID, int handle);

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    DEZ_EXCEPTION_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    bool m_running = false;
    std::thread::id m_runner;
};
} // namespace Dudizavu
