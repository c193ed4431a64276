#include "module/Playback/Private/SynPlaybackGroup.h"

#include "module/Playback/Private/SynPlaybackMember.h"

#include <algorithm>
#include <cstdlib>

namespace Dizid
{

namespace
{
constexpr long kNoPicture = -1;
}

bool CSynPlaybackGroup::Contains(const CSynPlaybackMember* member) const
{
    return std::find(m_vecMembers.begin(), m_vecMembers.end(), member) != m_vecMembers.end();
}

void CSynPlaybackGroup::Add(CSynPlaybackMember* member, void* window, bool running)
{
    m_vecMembers.push_back(member);
    const long common = GetMinTime();
    if (!running || m_vecMembers.size() < 2)
        return;
    const long t = common == s_lNoTime ? 0 : common;
    if (member->IsPlayback())
    {
        // A window keeps its pause across a jump: one that joins a running group plays.
        member->SetPlaybackTime(t);
        if (!m_bSuspend)
            member->Pause(false);
    }
    else
        member->StartPlayback(window, t); // a window that cannot start simply stays dark
    const int speed = m_vecMembers.front()->GetSpeedStep();
    if (speed != member->GetSpeedStep())
        member->SetSpeedTo(speed);
}

void CSynPlaybackGroup::Remove(const CSynPlaybackMember* member)
{
    m_vecMembers.erase(std::remove(m_vecMembers.begin(), m_vecMembers.end(), member), m_vecMembers.end());
}

void CSynPlaybackGroup::Step()
{
    if (m_bSuspend)
        return;
    const std::vector<long> times = ReadTimes();
    const long slowest = MinTime(times);
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        if (times[i] == kNoPicture)
            continue;
        const long lead = times[i] - slowest;
        if (lead >= s_lMaxLead)
            m_vecMembers[i]->Pause(true);
        else if (lead <= 0)
            m_vecMembers[i]->Pause(false);
    }
}

bool CSynPlaybackGroup::JumpTo(long t)
{
    for (CSynPlaybackMember* member : m_vecMembers)
        member->SetPlaybackTime(t);
    // A window keeps its pause across a jump, and the pass leaves one without a picture alone:
    // the jump itself lets every window play again.
    ForEachBusy([](CSynPlaybackMember& m) { return m.Pause(false); });
    m_bSuspend = false;
    return true;
}

template <class Command>
bool CSynPlaybackGroup::ForEachBusy(Command command)
{
    bool allDone = true;
    for (CSynPlaybackMember* member : m_vecMembers)
    {
        if (member->IsPlayback() && !command(*member))
            allDone = false;
    }
    return allDone;
}

bool CSynPlaybackGroup::Pause(bool pause)
{
    const bool done = ForEachBusy([pause](CSynPlaybackMember& m) { return m.Pause(pause); });
    m_bSuspend = pause;
    return done;
}

bool CSynPlaybackGroup::Fast()
{
    return ForEachBusy([](CSynPlaybackMember& m) { return m.Fast(); });
}

bool CSynPlaybackGroup::Slow()
{
    return ForEachBusy([](CSynPlaybackMember& m) { return m.Slow(); });
}

bool CSynPlaybackGroup::Normal()
{
    const bool done = ForEachBusy([](CSynPlaybackMember& m) { return m.Normal(); });
    m_bSuspend = false;
    return done;
}

bool CSynPlaybackGroup::Frame()
{
    const std::vector<long> times = ReadTimes();
    const long slowest = MinTime(times);
    bool allStepped = true;
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        CSynPlaybackMember& member = *m_vecMembers[i];
        // Only windows showing about the same moment step together; the others wait paused.
        if (times[i] == kNoPicture || std::labs(times[i] - slowest) >= s_lFrameSpread)
            member.Pause(true);
        else if (member.IsPlayback() && !member.Frame())
            allStepped = false;
    }
    m_bSuspend = true;
    return allStepped;
}

void CSynPlaybackGroup::ResumeAll()
{
    for (CSynPlaybackMember* member : m_vecMembers)
        member->Pause(false);
    m_bSuspend = false;
}

long CSynPlaybackGroup::GetMinTime() const
{
    return MinTime(ReadTimes());
}

std::vector<long> CSynPlaybackGroup::ReadTimes() const
{
    std::vector<long> times;
    times.reserve(m_vecMembers.size());
    for (const CSynPlaybackMember* member : m_vecMembers)
        times.push_back(member->GetOSDTime());
    return times;
}

long CSynPlaybackGroup::MinTime(const std::vector<long>& times)
{
    long slowest = s_lNoTime;
    for (long t : times)
    {
        if (t != kNoPicture)
            slowest = std::min(slowest, t);
    }
    return slowest;
}

} // namespace Dizid
