// The smart search: which spans of a channel's recordings show motion in a chosen set of
// picture cells.  Its hits are played by jumping to them in the normal playback.
#pragma once

#include "module/Playback/DVRSmartFile.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Playback/Private/RecordPool.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Noncopyable.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <vector>

namespace Dizid
{

// Ownership: hit records live in this object's pool, valid until the next search, Clear or
// destruction.  Threads: one thread at a time searches; StopFind from any thread.
// Errors (main 3): the SDK's error (sub module 1) when the device refuses or fails the search,
// DEZ_ERR_TIMEOUT past the deadline of a busy device; Cancelled (22) after StopFind.
class CRemoteFindSmartFile : public CBaseErrorCode, private CNoncopyable
{
public:
    using MotionArea = unsigned char[DEZ_SMART_ROWS][DEZ_SMART_COLUMNS];

    CRemoteFindSmartFile() = default;
    ~CRemoteFindSmartFile();

    // The motion hits of the channel in [begin, end] in the cells of area that are non-zero;
    // sensitivity 1 (strong motion only) to 3.  A hit that began before begin is listed from
    // begin.  False without asking for a negative log-in id or begin, begin >= end or another
    // sensitivity.
    bool FindSmartFiles(std::vector<CPlaybackFile*>& files, int lUserID, unsigned int channel, long begin,
                        long end, const MotionArea& area, int sensitivity);
    void Clear();

    void StopFind() { m_bStopFind = true; }
    void SetFindTiming(const tagFindTiming& timing) { m_deadline.SetTiming(timing); }

    std::vector<CPlaybackFile*> m_vecFiles;

private:
    bool FindSmartFileOnce(CPlaybackFile::List& pass, int userID, const tagDEZ_SMART_SEARCH_PARAM& condition,
                           long begin);

    std::atomic<bool> m_bStopFind{false};
    CFindDeadline m_deadline;
    CRecordPool<CDVRSmartFile> m_pool;
};

} // namespace Dizid
