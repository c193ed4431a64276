// How long a search may keep asking a busy device, and how it waits between two asks.
#pragma once

#include <chrono>
#include <functional>

namespace Dizid
{

struct tagFindTiming
{
    using Clock = std::chrono::steady_clock;

    std::function<Clock::time_point()> now;
    std::function<void(unsigned int milliseconds)> sleep;
    // The longest a search may keep asking a busy device since its start or its last result.
    std::chrono::milliseconds limit;

    // The steady clock, the runtime's sleep and two minutes.
    static tagFindTiming Default();
};

// The deadline of one search.  Threads: the searching thread only.
class CFindDeadline
{
public:
    static constexpr unsigned int kPollMs = 10;

    CFindDeadline() : m_timing(tagFindTiming::Default()) {}

    // Not while a search runs.
    void SetTiming(const tagFindTiming& timing) { m_timing = timing; }
    // At the start of a search: the limit counts from now.
    void Start() { m_deadline = m_timing.now() + m_timing.limit; }
    // After a result: a search still delivering is given the whole limit again.
    void Progress() { Start(); }
    // After a busy answer: false once the deadline has passed, else waits kPollMs and returns true.
    bool WaitAgain();

private:
    tagFindTiming m_timing;
    tagFindTiming::Clock::time_point m_deadline{};
};

} // namespace Dizid
