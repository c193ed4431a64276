#include "ui/PreviewPlayWnd/StillPictureWatch.h"

#include <algorithm>
#include <cmath>

namespace
{
// Each new picture weighs a long interval seen before a little less: a stream back after an outage
// (a long gap) or made faster soon has its short limit again, while the jitter of a slow stream
// keeps its longest intervals in view.
constexpr double kForget = 0.875;
} // namespace

void CStillPictureWatch::Reset(quint64 pictures, qint64 nowMs)
{
    m_nPictures = pictures;
    m_lastNewMs = nowMs;
    m_intervalMs = 0;
    m_bPictureSeen = false;
}

bool CStillPictureWatch::Update(quint64 pictures, qint64 nowMs)
{
    if (pictures != m_nPictures)
    {
        const quint64 fresh = pictures > m_nPictures ? pictures - m_nPictures : 1;
        // The first picture's wait includes the stream's start: only the gaps after it are rhythm,
        // unless several came at once, which came at least this often.
        if (m_bPictureSeen)
            Learn(double(nowMs - m_lastNewMs) / double(fresh), fresh);
        else if (fresh >= 2)
            Learn(double(nowMs - m_lastNewMs) / double(fresh - 1), fresh);
        m_nPictures = pictures;
        m_lastNewMs = nowMs;
        m_bPictureSeen = true;
    }
    // Before the first picture nothing is shown that could look live, and with one picture only the
    // stream's rhythm is unknown: a stream that never goes on is the core's to report as lost.
    if (m_intervalMs <= 0)
        return false;
    return nowMs - m_lastNewMs >= LimitMs();
}

qint64 CStillPictureWatch::LimitMs() const
{
    return std::max(kMinStillMs, qint64(std::ceil(kIntervals * m_intervalMs)));
}

void CStillPictureWatch::Learn(double intervalMs, quint64 pictures)
{
    const double remembered = m_intervalMs * std::pow(kForget, double(std::min<quint64>(pictures, 64)));
    m_intervalMs = std::max({intervalMs, remembered, 1.0});
}
