// The rules of synchronous playback over its windows, apart from the thread and the lock that drive
// them (SynPlaybackRemote), so that they can run on fake windows.
//
// Ownership: the members are borrowed and must stay alive until removed.
// Threads: none of its own and no lock: the owner serialises every call.
// Errors: a member's failure stays in that member (CSynPlaybackMember); commands report it in their
// result and go on with the next member.
#pragma once

#include <climits>
#include <cstddef>
#include <vector>

namespace Dizid
{

class CSynPlaybackMember;

class CSynPlaybackGroup
{
public:
    // Common time when no member shows a picture.
    static constexpr long s_lNoTime = LONG_MAX;
    // A window this many seconds ahead of the slowest waits for it.
    static constexpr long s_lMaxLead = 3;
    // SyncFrame steps the windows within this distance of the slowest and pauses the others.
    static constexpr long s_lFrameSpread = 2;

    bool Contains(const CSynPlaybackMember* member) const;
    std::size_t GetCount() const { return m_vecMembers.size(); }
    // Set while the windows are paused or stepped frame by frame by command.
    bool IsSuspended() const { return m_bSuspend; }

    // Appends a member (not already one).  When running with at least two members, the new one is
    // started (not busy) or moved (busy, and resumed unless suspended) to the common time, 0 when
    // there is none, and given the first member's speed step.
    void Add(CSynPlaybackMember* member, void* window, bool running);
    // Nothing when it is not a member.
    void Remove(const CSynPlaybackMember* member);
    void RemoveAll() { m_vecMembers.clear(); }

    // One pass of the worker: pauses every window s_lMaxLead or more ahead of the slowest and
    // resumes the slowest; nothing while suspended.
    void Step();

    // Every member jumps to t and busy ones play on; clears the suspension.  True: member failures
    // stay in the members.
    bool JumpTo(long t);
    // Busy members only; false when one failed.
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool Normal();
    // The windows near the slowest step one frame, the others pause; sets the suspension.  False
    // when a frame step failed.
    bool Frame();
    // Every member resumes and the suspension ends (synchronous mode switched off).
    void ResumeAll();

    // Smallest time on screen, s_lNoTime when no member shows one.
    long GetMinTime() const;

private:
    std::vector<long> ReadTimes() const;
    static long MinTime(const std::vector<long>& times);
    template <class Command>
    bool ForEachBusy(Command command);

    std::vector<CSynPlaybackMember*> m_vecMembers;
    bool m_bSuspend = false;
};

} // namespace Dizid
