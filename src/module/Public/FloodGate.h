// Admission to a bounded queue that many links (devices, log-ins) feed, so that one link, or all
// of them together, cannot make it grow without bound.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace Dizid
{

// At most perLink queued entries of one link and total entries in all; an entry beyond either cap
// is refused and counted.  TakeReport says when a log line about the refused entries is due: at
// most one a second, and only when some were refused since the last one.
// Threads: Admit and Release under the owner's queue lock; Dropped and TakeReport on any thread.
class CFloodGate
{
public:
    // The link of entries that count only towards the total.
    static constexpr int64_t kNoLink = std::numeric_limits<int64_t>::min();

    CFloodGate(std::size_t perLink, std::size_t total) : m_perLink(perLink), m_total(total) {}
    CFloodGate(const CFloodGate&) = delete;
    CFloodGate& operator=(const CFloodGate&) = delete;

    // True when an entry of that link may be queued (it is then counted as queued).
    bool Admit(int64_t link)
    {
        if (m_queued >= m_total || (link != kNoLink && m_linkQueued[link] >= m_perLink))
        {
            ++m_dropped;
            return false;
        }
        ++m_queued;
        if (link != kNoLink)
            ++m_linkQueued[link];
        return true;
    }

    // An admitted entry of that link left the queue.
    void Release(int64_t link)
    {
        if (m_queued > 0)
            --m_queued;
        if (link == kNoLink)
            return;
        const auto found = m_linkQueued.find(link);
        if (found != m_linkQueued.end() && --found->second == 0)
            m_linkQueued.erase(found);
    }

    // Every admitted entry left the queue at once.
    void ReleaseAll()
    {
        m_queued = 0;
        m_linkQueued.clear();
    }

    // Entries refused since construction.
    uint64_t Dropped() const { return m_dropped.load(); }

    // True when a line is due at nowSeconds; dropped is then the total so far and recent the
    // number refused since the last line.
    bool TakeReport(int64_t nowSeconds, uint64_t& dropped, uint64_t& recent)
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        dropped = m_dropped.load();
        if (dropped == m_reported || (m_reportedOnce && nowSeconds == m_lastReport))
            return false;
        recent = dropped - m_reported;
        m_reported = dropped;
        m_lastReport = nowSeconds;
        m_reportedOnce = true;
        return true;
    }

private:
    const std::size_t m_perLink;
    const std::size_t m_total;
    std::size_t m_queued = 0;
    std::unordered_map<int64_t, std::size_t> m_linkQueued;
    std::atomic<uint64_t> m_dropped{0};
    std::mutex m_reportMutex;
    uint64_t m_reported = 0;
    int64_t m_lastReport = 0;
    bool m_reportedOnce = false;
};

} // namespace Dizid
