// The stream links by handle (live streams and playbacks share the numbers), the preview-response callback of
// pushed streams, and the count of the SDK's stream threads (receivers and push openers), so that DEZ_Cleanup
// can stop everything and wait for it.
//
// Thread-safe: one mutex, never held while a stream stops or a callback runs.
#pragma once

#include "StreamReceiver.h"

#include <condition_variable>
#include <functional>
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
    int Add(const std::shared_ptr<CStreamReceiver>& play);
    // The stream of that handle when it is a Stream (a live stream, a playback); else null.
    template <class Stream>
    std::shared_ptr<Stream> Find(int handle) const
    {
        return std::dynamic_pointer_cast<Stream>(FindAny(handle));
    }
    // Removes the stream when it is a Stream; the caller stops it.  Null (nothing
    // removed) when the handle is not open or names another kind of stream.
    template <class Stream>
    std::shared_ptr<Stream> Take(int handle)
    {
        std::shared_ptr<Stream> taken;
        TakeIf(handle, [&taken](const std::shared_ptr<CStreamReceiver>& play)
               { return (taken = std::dynamic_pointer_cast<Stream>(play)) != nullptr; });
        return taken;
    }
    // Stops every stream and waits for every stream thread but the caller's own;
    // streams added meanwhile are refused.
    void CloseAll();

    // Counting of stream threads: the creator calls ThreadStarted before the
    // thread exists, the thread marks itself first and calls ThreadEnded last.
    void ThreadStarted();
    void ThreadEnded();
    int Threads() const;
    static void MarkStreamThread();
    static bool OnStreamThread();

    void SetResponseCallback(DEZ_PREVIEW_RESPONSE_CALLBACK callback, void* user);
    // The callback and its user value (callback null when none).
    std::pair<DEZ_PREVIEW_RESPONSE_CALLBACK, void*> ResponseCallback() const;

private:
    CRealPlayTable() = default;
    std::shared_ptr<CStreamReceiver> FindAny(int handle) const;
    void TakeIf(int handle, const std::function<bool(const std::shared_ptr<CStreamReceiver>&)>& accept);

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<int, std::shared_ptr<CStreamReceiver>> m_plays;
    int m_nextHandle = 0;
    int m_threads = 0;
    bool m_closed = false;
    DEZ_PREVIEW_RESPONSE_CALLBACK m_response = nullptr;
    void* m_responseUser = nullptr;
};

// Registers and starts a stream: its handle, or -1 with the last error set (the
// stream is stopped then).
int LaunchStream(const std::shared_ptr<CStreamReceiver>& play);
} // namespace Dudizavu
