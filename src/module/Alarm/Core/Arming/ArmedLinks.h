// The SDK log-ins on which an alarm channel is open now.
#pragma once

#include <mutex>
#include <set>

namespace Dizid
{

// The guards add a log-in when they open its alarm channel and remove it when they
// close it; the dispatch takes alarms only from log-ins listed here.
// Threads: any thread; each call takes the set's own lock.
class CArmedLinks
{
public:
    void Add(int loginId);
    // Removes one Add of the log-in.
    void Remove(int loginId);
    bool IsArmed(int loginId) const;

private:
    mutable std::mutex m_mutex;
    std::multiset<int> m_loginIds;
};

} // namespace Dizid
