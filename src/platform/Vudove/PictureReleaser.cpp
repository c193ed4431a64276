#include "platform/Vudove/PictureReleaser.h"
#include "platform/DOD/DOD.h"

#include <algorithm>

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
        DOD_JoinThread(m_thread);
    for (tagWaiting& waiting : m_waiting)
        Free(waiting);
}

void CPictureReleaser::Free(tagWaiting& waiting)
{
    av_frame_free(&waiting.frame);
    if (waiting.owner)
        waiting.owner->LetGo();
    waiting.owner.reset();
}

void CPictureReleaser::Release(AVFrame* frame, std::shared_ptr<tagSurfaceCounts> owner)
{
    if (frame == nullptr)
        return;
    tagWaiting waiting{frame, std::move(owner)};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bStopping && m_waiting.size() < kMostWaiting)
        {
            m_waiting.push_back(std::move(waiting));
            m_nMostWaiting = std::max(m_nMostWaiting, m_waiting.size());
            if (!m_thread.joinable())
                m_thread = std::thread(&CPictureReleaser::Run, this);
            waiting.frame = nullptr;
        }
    }
    if (waiting.frame == nullptr)
        m_wake.notify_one();
    else
        Free(waiting); // stopping, or that far behind
}

std::size_t CPictureReleaser::Waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting.size();
}

std::size_t CPictureReleaser::MostWaiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nMostWaiting;
}

void CPictureReleaser::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true)
    {
        m_wake.wait(lock, [this] { return m_bStopping || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;
        // One at a time: a frame counts as waiting until it is freed, so the bound holds also
        // while a free is held up.
        tagWaiting waiting = m_waiting.front(); // stays in the list, counted, until freed
        lock.unlock();
        Free(waiting);
        lock.lock();
        m_waiting.erase(m_waiting.begin());
    }
}

} // namespace Vudove
