#include "platform/Vudove/PictureReleaser.h"

extern "C"
{
#include <libavutil/frame.h>
}

namespace Vudove
{

CPictureReleaser& CPictureReleaser::Instance()
{
    static CPictureReleaser instance;
    return instance;
}

CPictureReleaser::~CPictureReleaser()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    for (AVFrame* frame : m_frames)
        av_frame_free(&frame);
}

void CPictureReleaser::Release(AVFrame* frame)
{
    if (frame == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopping)
        {
            av_frame_free(&frame);
            return;
        }
        m_frames.push_back(frame);
        if (!m_thread.joinable())
            m_thread = std::thread(&CPictureReleaser::Run, this);
    }
    m_wake.notify_one();
}

void CPictureReleaser::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true)
    {
        m_wake.wait(lock, [this] { return m_bStopping || !m_frames.empty(); });
        if (m_frames.empty())
            return;
        std::deque<AVFrame*> frames;
        frames.swap(m_frames);
        lock.unlock();
        for (AVFrame* frame : frames)
            av_frame_free(&frame);
        lock.lock();
    }
}

} // namespace Vudove
