#include "platform/Vudove/PlaySession.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <pthread.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Vudove
{
namespace
{
// Decoded pictures a live port keeps waiting for their time: a 1920x1080 picture is 3 MiB, and a
// wall of 64 such streams holding its display buffers in decoded pictures would need gigabytes.
// Past this the decoder waits and the data wait compressed in the source buffer (a stream that
// falls a second behind there skips to its next key frame).
constexpr std::size_t kLivePictureBytes = 2u << 20;

std::atomic<int> s_sessions{0};

// Pictures of large streams come from the heap once the allocator has raised its mapping
// threshold, and freeing them keeps that memory in the process: when the last stream ends, hand
// it back, so that a wall whose windows stopped is back near its starting size.
void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}
} // namespace

CPlaySession::CPlaySession(std::shared_ptr<tagPortShared> shared, tagPlaySource source)
    : m_shared(std::move(shared)),
      m_liveBuffer(!source.isFile && m_shared->realTime ? source.buffer : nullptr),
      m_queue(m_shared->displayBuffers, &m_shared->droppedQueueFull),
      m_decoder(*m_shared, m_queue, std::move(source)), m_presenter(*m_shared, m_queue)
{
    if (m_shared->realTime)
        m_queue.SetVideoBytesLimit(kLivePictureBytes);
}

CPlaySession::~CPlaySession()
{
    Stop();
}

CPlaySession::tagCounted::tagCounted()
{
    ++s_sessions;
}

CPlaySession::tagCounted::~tagCounted()
{
    if (--s_sessions == 0)
        ReturnFreedMemory();
}

bool CPlaySession::Start()
{
    // Each thread keeps the session alive until it ends, even if the port is gone.
    std::shared_ptr<CPlaySession> self = shared_from_this();
    try
    {
        if (m_liveBuffer)
        {
            m_decoder.ShowOnThisThread(m_presenter);
            m_decodeThread = std::thread(
                [self]
                {
                    ::pthread_setname_np(::pthread_self(), "rdx-live");
                    self->m_decoder.Run();
                });
            return true;
        }
        // Named, so that a profile tells the decoding from the showing.
        m_decodeThread = std::thread(
            [self]
            {
                ::pthread_setname_np(::pthread_self(), "rdx-decode");
                self->m_decoder.Run();
            });
        m_displayThread = std::thread(
            [self]
            {
                ::pthread_setname_np(::pthread_self(), "rdx-display");
                self->m_presenter.Run();
            });
    }
    catch (const std::system_error&)
    {
        Stop();
        return false;
    }
    return true;
}

void CPlaySession::Stop()
{
    m_decoder.RequestStop();
    m_presenter.RequestStop();
    m_queue.Abort();
    Finish(m_decodeThread);
    Finish(m_displayThread);
    m_decoder.StopShowing();
}

void CPlaySession::Wake()
{
    m_queue.Wake();
    if (m_liveBuffer)
        m_liveBuffer->Poke(); // the one thread may be waiting for data
}

void CPlaySession::SetDisplayBuffers(unsigned pictures)
{
    m_queue.SetVideoLimit(pictures);
    Wake(); // room for more: a thread that shows its own pictures waits on a change
}

void CPlaySession::Finish(std::thread& thread)
{
    if (!thread.joinable())
        return;
    // A callback that stops its own port cannot wait for itself: its thread
    // ends on its own once the callback returns.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        DOD_JoinThread(thread);
}

} // namespace Vudove
