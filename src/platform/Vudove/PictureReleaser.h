// Gives back the frames of pictures the renderer has finished with, on a thread of its own.
// Freeing a frame may return its buffer to the decoder's pool, whose lock the decoder holds
// while it allocates: a renderer on the user interface's thread would wait for that.
//
// Thread contract: Release from any thread; it never waits for the frame to be freed.  The
// thread starts with the first frame and ends, freeing what is left, when the releaser goes.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct AVFrame;

namespace Vudove
{

class CPictureReleaser
{
public:
    static CPictureReleaser& Instance();
    ~CPictureReleaser();

    // Takes frame over and frees it soon.
    void Release(AVFrame* frame);

private:
    CPictureReleaser() = default;
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<AVFrame*> m_frames; // under m_mutex
    bool m_bStopping = false;      // under m_mutex
    std::thread m_thread;          // started under m_mutex
};

} // namespace Vudove
