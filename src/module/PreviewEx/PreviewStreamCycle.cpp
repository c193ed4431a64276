#include "module/PreviewEx/PreviewStreamCycle.h"

#include "module/Log/logmodule/LogModule.h"

#include <algorithm>

namespace Dizid
{

namespace
{
const unsigned int kPassMs = 40;
} // namespace

CPreviewStreamCycle::CPreviewStreamCycle() = default;

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    StopCycle();
}

bool CPreviewStreamCycle::SetParams(const std::vector<void*>& windows,
                                    const std::vector<CCyclePreview*>& previews,
                                    const std::vector<CHandle<CStream>>& streams, unsigned int interval)
{
    if (m_bRunning)
        return false;
    DOD_MutexGuard lock(m_mtxList);
    const bool valid = !windows.empty() && previews.size() == windows.size() && !streams.empty() &&
                       interval >= s_nMinInterval &&
                       std::find(previews.begin(), previews.end(), nullptr) == previews.end();
    m_bParamSet = valid;
    if (!valid)
        return false;
    m_vecWnd = windows;
    m_vecPreview = previews;
    m_vecStream = streams;
    m_nInterval = interval;
    return true;
}

bool CPreviewStreamCycle::StartCycle()
{
    if (m_bRunning)
        return true;
    {
        DOD_MutexGuard lock(m_mtxList);
        if (!m_bParamSet)
            return false;
        m_nLastIndex = static_cast<unsigned int>(m_vecStream.size() - 1);
        m_tLastCycle = -1;
    }
    {
        DOD_MutexGuard lock(m_mtxStep);
        m_nStep = 0;
    }
    m_bRunning = BeginThread();
    return m_bRunning;
}

void CPreviewStreamCycle::StopCycle()
{
    if (!m_bRunning.exchange(false))
        return;
    EndThread();
    DOD_MutexGuard lock(m_mtxList);
    StopAllPreviews();
}

bool CPreviewStreamCycle::IsCycling() const
{
    return m_bRunning;
}

bool CPreviewStreamCycle::PrevCycle()
{
    if (!m_bRunning)
        return false;
    DOD_MutexGuard lock(m_mtxStep);
    --m_nStep;
    return true;
}

bool CPreviewStreamCycle::NextCycle()
{
    if (!m_bRunning)
        return false;
    DOD_MutexGuard lock(m_mtxStep);
    ++m_nStep;
    return true;
}

bool CPreviewStreamCycle::TemporaryPreview(const CHandle<CStream>& camera, void* window)
{
    DOD_MutexGuard lock(m_mtxList);
    if (!m_bRunning || camera.Empty())
        return false;
    const auto found = std::find(m_vecWnd.begin(), m_vecWnd.end(), window);
    if (found == m_vecWnd.end())
        return false;
    CCyclePreview* preview = m_vecPreview[static_cast<std::size_t>(found - m_vecWnd.begin())];
    preview->StopPreview();
    preview->SetParem(camera);
    preview->StartPreview(window);
    return true;
}

bool CPreviewStreamCycle::IsStreamInCycle(const CHandle<CStream>& camera) const
{
    DOD_MutexGuard lock(m_mtxList);
    return std::find(m_vecStream.begin(), m_vecStream.end(), camera) != m_vecStream.end();
}

std::vector<CHandle<CStream>> CPreviewStreamCycle::GetAllStreams() const
{
    DOD_MutexGuard lock(m_mtxList);
    return m_vecStream;
}

std::vector<CCyclePreview*> CPreviewStreamCycle::GetPreviews() const
{
    DOD_MutexGuard lock(m_mtxList);
    return m_vecPreview;
}

bool CPreviewStreamCycle::InsertStream(const CHandle<CStream>& camera, unsigned int pos)
{
    DOD_MutexGuard lock(m_mtxList);
    if (!m_bRunning)
        return false;
    const unsigned int count = static_cast<unsigned int>(m_vecStream.size());
    pos = count == 0 ? 0 : std::min(pos, count - 1);
    m_vecStream.insert(m_vecStream.begin() + pos, camera);
    // The page shown keeps its place in the list.
    if (count > 0 && pos <= m_nLastIndex)
        ++m_nLastIndex;
    return true;
}

bool CPreviewStreamCycle::RemoveStream(const CHandle<CStream>& camera)
{
    bool emptied = false;
    {
        DOD_MutexGuard lock(m_mtxList);
        if (!m_bRunning)
            return false;
        const auto found = std::find(m_vecStream.begin(), m_vecStream.end(), camera);
        if (found == m_vecStream.end())
            return true;
        const unsigned int removed = static_cast<unsigned int>(found - m_vecStream.begin());
        const unsigned int count = static_cast<unsigned int>(m_vecStream.size());
        const unsigned int shown = PageSize();
        // The page shows the `shown` cameras up to m_nLastIndex in windows 0 .. shown-1.
        for (unsigned int back = 0; m_tLastCycle != -1 && back < shown; ++back)
        {
            if ((m_nLastIndex + count - back) % count == removed)
                m_vecPreview[shown - 1 - back]->StopPreview();
        }
        m_vecStream.erase(found);
        if (removed <= m_nLastIndex)
            m_nLastIndex = m_nLastIndex == 0 ? (m_vecStream.empty() ? 0 : count - 2) : m_nLastIndex - 1;
        emptied = m_vecStream.empty();
    }
    if (emptied && m_bRunning.exchange(false))
        EndThread(); // its previews are stopped by now: the camera shown was the last one
    return true;
}

bool CPreviewStreamCycle::InitInstance()
{
    DIZID_LOG_INF("[qa][CPreviewStreamCycle::InitInstance]Begin Thread");
    return true;
}

void CPreviewStreamCycle::ExitInstance()
{
    DIZID_LOG_INF("[qa][CPreviewStreamCycle::ExitInstance]End Thread");
}

bool CPreviewStreamCycle::Run()
{
    {
        DOD_MutexGuard lock(m_mtxList);
        int step = 0;
        {
            DOD_MutexGuard stepLock(m_mtxStep);
            std::swap(step, m_nStep);
        }
        if (!m_vecStream.empty())
        {
            const bool due = m_tLastCycle == -1 || (Now() - m_tLastCycle > static_cast<time_t>(m_nInterval) &&
                                                    m_vecWnd.size() < m_vecStream.size());
            if (step != 0)
                Cycle(step);
            else if (due)
                Cycle(1);
        }
    }
    DOD_Sleep(kPassMs);
    return true;
}

time_t CPreviewStreamCycle::Now() const
{
    return ::time(nullptr);
}

// Under m_mtxList with a non-empty list.  Moves |step| pages on (back when
// negative) from the page shown and shows it.
void CPreviewStreamCycle::Cycle(int step)
{
    StopAllPreviews();
    const long long count = static_cast<long long>(m_vecStream.size());
    const unsigned int shown = PageSize();
    long long index =
        (static_cast<long long>(m_nLastIndex) + static_cast<long long>(step - 1) * shown) % count;
    if (index < 0)
        index += count;
    m_nLastIndex = static_cast<unsigned int>(index);
    for (unsigned int i = 0; i < shown; ++i)
    {
        m_nLastIndex = (m_nLastIndex + 1) % static_cast<unsigned int>(count);
        m_vecPreview[i]->SetParem(m_vecStream[m_nLastIndex]);
        m_vecPreview[i]->StartPreview(m_vecWnd[i]);
    }
    m_tLastCycle = Now();
}

void CPreviewStreamCycle::StopAllPreviews()
{
    for (CCyclePreview* preview : m_vecPreview)
        preview->StopPreview();
}

unsigned int CPreviewStreamCycle::PageSize() const
{
    return static_cast<unsigned int>(std::min(m_vecWnd.size(), m_vecStream.size()));
}

} // namespace Dizid
