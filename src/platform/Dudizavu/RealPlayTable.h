// The live streams by handle, the preview-response callback of pushed streams,
// and the count of the SDK's stream threads (receivers and push openers), so
// that DEZ_Cleanup can stop everything and wait for it.
//
// Thread-safe: one mutex, never held while a stream stops or a callback runs.
#pragma once

#include "RealPlay.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

namespace Dudizavu
{
class CRealPlayTable
{
public:
    static CRealPlayTable& Instance();
    ~CRealPlayTable();

    // The stream's handle, or -1 (the stream is stopped) while the SDK cleans up.
    int Add(const std::shared_ptr<CRealPlay>& play);
    std::shared_ptr<CRealPlay> Find(int handle) const;
    // Removes the stream; the caller stops it.
    std::shared_ptr<CRealPlay> Take(int handle);
    // Stops every stream and waits for every stream thread but the caller's own;
    // streams added meanwhile are refused.
    void CloseAll();

    // Counting of stream threads: the creator calls ThreadStarted before the
    // thread exists, the thread marks itself first and calls ThreadEnded last.
    void ThreadStarted();
    void ThreadEnded();
    static void MarkStreamThread();
    static bool OnStreamThread();

    void SetResponseCallback(DEZ_PREVIEW_RESPONSE_CALLBACK callback, void* user);
    // The callback and its user value (callback null when none).
    std::pair<DEZ_PREVIEW_RESPONSE_CALLBACK, void*> ResponseCallback() const;

private:
    CRealPlayTable() = default;

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<int, std::shared_ptr<CRealPlay>> m_plays;
    int m_nextHandle = 0;
    int m_threads = 0;
    bool m_closed = false;
    DEZ_PREVIEW_RESPONSE_CALLBACK m_response = nullptr;
    void* m_responseUser = nullptr;
};
} // namespace Dudizavu
