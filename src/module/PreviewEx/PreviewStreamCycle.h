// Pages the cameras of a group through a set of video windows: each page shows
// as many cameras as there are windows, and a worker thread moves to the next
// page after a fixed interval, or at once when the user asks for the previous
// or next page.  The cycle only re-targets and restarts the previews of the
// windows; it owns neither windows nor previews, which must outlive it (or
// its StopCycle).
//
// Threads: the worker (every 40 ms) changes pages; the user interface thread
// calls the rest.  m_mtxList makes a page change exclusive with
// TemporaryPreview, IsStreamInCycle, GetAllStreams, InsertStream and
// RemoveStream; m_mtxStep (taken inside m_mtxList by the worker, alone by
// PrevCycle/NextCycle) keeps the user's steps from waiting for a page change.
// StopCycle waits for the worker, so it must not be called with m_mtxList
// held, nor from a preview's notification on the worker thread.
// Errors: results only; failures of single previews are theirs to report.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/CyclePreview.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <ctime>
#include <vector>

namespace Dizid
{

class CPreviewStreamCycle : public CBaseThread, public CBaseErrorCode
{
public:
    static const unsigned int s_nMinInterval = 20; // seconds

    CPreviewStreamCycle();
    // Ends a running cycle and stops every preview, as StopCycle.
    ~CPreviewStreamCycle() override;

    // Refused (false, nothing changed) while the cycle runs; false with the
    // parameters cleared when a list is empty, the previews do not match the
    // windows or the interval is below s_nMinInterval seconds.
    bool SetParams(const std::vector<void*>& windows, const std::vector<CCyclePreview*>& previews,
                   const std::vector<CHandle<CStream>>& streams, unsigned int interval);
    // Starts from the first page; false without parameters or a thread.
    bool StartCycle();
    // Ends the worker, then stops every preview; nothing when not running.
    void StopCycle();
    bool IsCycling() const;

    // One page back / forward at the worker's next pass; false when not running.
    bool PrevCycle();
    bool NextCycle();

    // Shows camera in window (one of the cycle's) until the next page.
    bool TemporaryPreview(const CHandle<CStream>& camera, void* window);
    bool IsStreamInCycle(const CHandle<CStream>& camera) const;
    std::vector<CHandle<CStream>> GetAllStreams() const;
    // The previews given to SetParams.
    std::vector<CCyclePreview*> GetPreviews() const;
    // Inserts before position pos (pos at or past the end: before the last);
    // false when not running.
    bool InsertStream(const CHandle<CStream>& camera, unsigned int pos);
    // Removes the camera (stopping its window when it is on the page shown);
    // true also when it was not there; an emptied list ends the cycle.
    bool RemoveStream(const CHandle<CStream>& camera);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;
    // Calendar seconds; the interval is measured with it.
    virtual time_t Now() const;

private:
    void Cycle(int step);
    void StopAllPreviews();
    unsigned int PageSize() const;

    std::vector<void*> m_vecWnd;
    std::vector<CCyclePreview*> m_vecPreview;
    std::vector<CHandle<CStream>> m_vecStream;
    bool m_bParamSet = false;
    unsigned int m_nLastIndex = 0;
    time_t m_tLastCycle = -1;
    int m_nStep = 0;
    unsigned int m_nInterval = s_nMinInterval;
    mutable DOD_Mutex m_mtxList;
    DOD_Mutex m_mtxStep;
    std::atomic<bool> m_bRunning{false};
};

} // namespace Dizid
