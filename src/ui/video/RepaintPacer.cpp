#include "ui/video/RepaintPacer.h"

#include "ui/video/VideoSurface.h"

#include <QCoreApplication>

#include <algorithm>

namespace qDizid
{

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
    m_waiting.emplace_back(surface);
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceRun.isValid() ? m_sinceRun.elapsed() : kIntervalMs;
    m_timer.start(static_cast<int>(std::max<qint64>(0, kIntervalMs - since)));
}

void CRepaintPacer::Run()
{
    m_sinceRun.start();
    std::vector<QPointer<CVideoSurface>> waiting;
    waiting.swap(m_waiting);
    for (const QPointer<CVideoSurface>& surface : waiting)
        if (surface)
            surface->Repaint();
}

} // namespace qDizid
