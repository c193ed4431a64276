#include "ui/video/RepaintPacer.h"

#include "platform/DOD/HandOff.h"
#include "ui/video/RepaintRun.h"
#include "ui/video/VideoSurface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace qDizid
{
namespace
{
QEvent::Type ScheduleEvent()
{
    static const auto s_type = QEvent::Type(QEvent::registerEventType());
    return s_type;
}
} // namespace

CRepaintPacer& CRepaintPacer::Instance()
{
    static QPointer<CRepaintPacer> pacer;
    if (!pacer)
        pacer = new CRepaintPacer(QCoreApplication::instance());
    return *pacer;
}

CRepaintPacer::CRepaintPacer(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CRepaintPacer::Run);
}

void CRepaintPacer::Request(CVideoSurface* surface)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(surface);
        if (m_bScheduled)
            return;
        m_bScheduled = true;
    }
    // Posted to the pacer: dropped by Qt if the application goes first.  The event is made whole
    // before Qt gets it, which passes on only its address.
    auto* event = new QEvent(ScheduleEvent());
    Dizid::HandOff::Give(event);
    QCoreApplication::postEvent(this, event);
}

void CRepaintPacer::customEvent(QEvent* event)
{
    Dizid::HandOff::Take(event);
    if (event->type() == ScheduleEvent())
        Schedule();
}

void CRepaintPacer::Forget(CVideoSurface* surface)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), surface), m_waiting.end());
}

void CRepaintPacer::Schedule()
{
    const qint64 since = m_sinceRun.isValid() ? m_sinceRun.elapsed() : kIntervalMs;
    if (since >= kIntervalMs)
        Run();
    else
        m_timer.start(static_cast<int>(kIntervalMs - since));
}

void CRepaintPacer::TakeRunLocked()
{
    // In the order they asked: a surface left over waits at the front, so every window has its
    // turn however far behind the UI thread is.
    const auto length = static_cast<std::ptrdiff_t>(RepaintRunLength(
        m_waiting.begin(), m_waiting.end(),
        [](const CVideoSurface* surface) { return surface->PaintCostNs(); }, kRunBudgetNs, kUnknownCostNs));
    m_running.assign(m_waiting.begin(), m_waiting.begin() + length);
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + length);
}

void CRepaintPacer::Run()
{
    m_sinceRun.start();
    bool behind = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        TakeRunLocked();
        behind = !m_waiting.empty();
        // While pictures keep coming the next run is already on its way: the display threads
        // then only add to the list, and the UI thread wakes once per run, not once more for
        // the first picture after each.
        m_bScheduled = !m_running.empty();
    }
    if (!m_running.empty())
        m_timer.start(behind ? kBehindIntervalMs : kIntervalMs);
    // Repaint only marks the views for the next paint: no surface goes meanwhile.
    for (CVideoSurface* surface : m_running)
        surface->Repaint();
}

} // namespace qDizid
