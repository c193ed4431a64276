// The passes of a search whose device answers at most DEZ_MAX_RESULTS_PER_SEARCH results per
// search: a full pass is followed by another from the end of the last record listed.
#pragma once

#include "module/Playback/PlaybackFile.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstddef>

namespace Dizid
{

// Room a pass's list takes at first: most passes list fewer records.
constexpr std::size_t kPassReserve = 128;

// once(pass) runs one pass into a fresh list and says whether it succeeded; its records are
// appended to list whatever it says.  restartAt(t) sets the next pass's start.  Stops after a
// short or failed pass, or when the last end does not move past the pass's start (a device
// repeating itself).  True when every pass succeeded.
template <typename Once, typename RestartAt>
bool RunListPasses(CPlaybackFile::List& list, long begin, Once once, RestartAt restartAt)
{
    long passStart = begin;
    for (;;)
    {
        CPlaybackFile::List pass;
        const bool succeeded = once(pass);
        list.insert(list.end(), pass.begin(), pass.end());
        if (!succeeded)
            return false;
        if (pass.size() < DEZ_MAX_RESULTS_PER_SEARCH || list.back()->m_tEndTime <= passStart)
            return true;
        passStart = list.back()->m_tEndTime;
        restartAt(passStart);
    }
}

} // namespace Dizid
