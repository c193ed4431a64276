// Record labels (tags): the named instants a device keeps beside a channel's recordings.  Lists
// them, adds one at the time a playback shows, renames and deletes them.
#pragma once

#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Playback/Private/RecordPool.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Noncopyable.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <string>
#include <vector>

namespace Dizid
{

// The label list survives between operations: insert, rename and delete work on the labels of
// the last search and those added since, kept sorted by time.
//
// Ownership: label records live in this object's pool; pointers handed out stay valid until
// the next search, Clear or destruction (a deleted label's record too).
// Threads: one thread at a time (the page's search thread, or the UI thread for insert, rename
// and delete); StopFind from any thread.
// Errors (main 3): the SDK's error (sub module 1) when the device refuses or fails a search or
// an edit, DEZ_ERR_TIMEOUT past the deadline of a busy device; Cancelled (22) after StopFind;
// LabelNotFound (23) when no listed label lies at exactly the time named.
class CRemoteFindLabelFile : public CBaseErrorCode, private CNoncopyable
{
public:
    // The name a label added without one is listed under.
    static constexpr const char* kQuickName = "TAG";

    CRemoteFindLabelFile() = default;
    ~CRemoteFindLabelFile();

    // The labels of the channel in [begin, end] whose names match the filter (empty: all; the
    // device decides how names match).  False without asking for a negative log-in id or begin,
    // or begin >= end (the list then stays as it was).
    bool FindLabelFiles(std::vector<CPlaybackFile*>& files, int lUserID, unsigned int channel, long begin,
                        long end, const std::string& name);
    // Adds a label at t to the recording played through playHandle (the remote stream's
    // playback handle); the log-in id is not used.  An empty name asks the device to name it
    // (listed as kQuickName).  The new record (owned here), or null.
    CPlaybackFile* InsertLabelFile(int lUserID, long t, int playHandle, std::string name);
    // Renames the listed label at exactly t (nothing is sent when the name is the same).
    bool ModifyLabelFile(int lUserID, const std::string& name, long t);
    // Deletes the listed label at exactly t on the device and from the list.
    bool DeleteLabelFiles(int lUserID, long t);
    // Returns every record to the pool.
    void Clear();

    void StopFind() { m_bStopFind = true; }
    void SetFindTiming(const tagFindTiming& timing) { m_deadline.SetTiming(timing); }

    std::vector<CPlaybackFile*> m_vecFiles;

private:
    bool FindLabelFilesOnce(CPlaybackFile::List& pass, int userID, const tagDEZ_FIND_LABEL& condition,
                            long begin);
    // The listed label at exactly t, or null with LabelNotFound set.
    CDVRLabelFile* LabelAt(long t);

    std::atomic<bool> m_bStopFind{false};
    CFindDeadline m_deadline;
    CRecordPool<CDVRLabelFile> m_pool;
    // Deleted labels: out of the list, their records kept until the next Clear.
    std::vector<CDVRLabelFile*> m_deleted;
};

} // namespace Dizid
