// A call made again and again without pause on a thread of its own while the object lives (a
// device that keeps notifying), counted, so that a test can let each of its own steps meet the
// call at work.
#pragma once

#include "support/WaitFor.h"

#include <atomic>
#include <functional>
#include <thread>

namespace DizidTest
{

class CRepeatingCall
{
public:
    explicit CRepeatingCall(std::function<void()> call)
        : m_call(std::move(call)), m_thread(
                                       [this]
                                       {
                                           while (!m_stop)
                                           {
                                               m_call();
                                               ++m_count;
                                           }
                                       })
    {
    }
    ~CRepeatingCall()
    {
        m_stop = true;
        m_thread.join();
    }
    CRepeatingCall(const CRepeatingCall&) = delete;
    CRepeatingCall& operator=(const CRepeatingCall&) = delete;

    // Waits until at least one more call ended; false when none did within the limit.
    bool WaitForNext() const
    {
        const int before = m_count;
        return WaitFor([&] { return m_count > before; });
    }

private:
    const std::function<void()> m_call;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::thread m_thread; // last: starts once the rest is set
};

} // namespace DizidTest
