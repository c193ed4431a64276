// Gives back the frames of pictures the renderer has finished with, on a thread of its own.
// Freeing a frame may return its buffer to the decoder's pool, whose lock the decoder holds
// while it allocates: a renderer on the user interface's thread would wait for that.
//
// Bounded: while kMostWaiting frames wait already, the caller frees its frame itself.  A
// releaser held up (a busy machine, the pool's lock) would otherwise keep every picture drawn
// meanwhile, and each buffer it keeps makes its decoder allocate a new one: memory then grows by
// whole pictures for as long as it is behind.
//
// Thread contract: Release from any thread; it never waits for the frame to be freed unless the
// releaser is that far behind.  The thread starts with the first frame and ends, freeing what is
// left, when the releaser goes.
#pragma once

#include "platform/Vudove/SurfaceCounts.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct AVFrame;

namespace Vudove
{

class CPictureReleaser
{
public:
    static constexpr std::size_t kMostWaiting = 16;

    static CPictureReleaser& Instance();
    ~CPictureReleaser();

    // Takes frame over and frees it soon; counts it off owner (when given) once freed.
    void Release(AVFrame* frame, std::shared_ptr<tagSurfaceCounts> owner = nullptr);

    // Frames waiting now, and the most that ever waited.
    std::size_t Waiting() const;
    std::size_t MostWaiting() const;

private:
    struct tagWaiting
    {
        AVFrame* frame;
        std::shared_ptr<tagSurfaceCounts> owner;
    };

    CPictureReleaser() = default;
    void Run();
    static void Free(tagWaiting& waiting);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<tagWaiting> m_waiting; // under m_mutex; at most kMostWaiting
    std::size_t m_nMostWaiting = 0;    // under m_mutex
    bool m_bStopping = false;          // under m_mutex
    std::thread m_thread;              // started under m_mutex
};

} // namespace Vudove
