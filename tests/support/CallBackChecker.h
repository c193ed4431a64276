// Calls made from another thread while the current thread is inside a call out (an observer's
// Update, a taker, a faked device call), to show that the caller held no lock the other thread
// needs: with such a lock the other thread cannot finish and the bounded wait reports it.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace DizidTest
{

class CCallBackChecker
{
public:
    CCallBackChecker() = default;
    CCallBackChecker(const CCallBackChecker&) = delete;
    CCallBackChecker& operator=(const CCallBackChecker&) = delete;
    // Joins the threads (each finishes once the lock it waited for is released).
    ~CCallBackChecker()
    {
        for (std::thread& thread : m_threads)
            thread.join();
    }

    // Runs call on a new thread and waits for it; false when it did not finish in time.
    bool FinishesWhileWaited(std::function<void()> call,
                             std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        m_threads.emplace_back(
            [call = std::move(call), done]
            {
                call();
                done->set_value();
            });
        return finished.wait_for(limit) == std::future_status::ready;
    }

private:
    std::vector<std::thread> m_threads;
};

} // namespace DizidTest
