// Gathers the repaints the display surfaces ask for and runs them together, at
// most once per display refresh: pictures of many streams arrive apart, and each
// would otherwise make its own paint and flush of the whole window (with GL, a
// composition of the whole window each).  A request after a quiet time runs at
// once, so a single stream is not delayed.
//
// Thread contract: UI thread only.  A surface deleted while it waits is skipped.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace qDizid
{

class CVideoSurface;

class CRepaintPacer : public QObject
{
public:
    // The pacer of the application (made on first use, owned by the application object).
    static CRepaintPacer& Instance();

    // surface repaints at the next turn (its Repaint()).
    void Request(CVideoSurface* surface);

    static constexpr int kIntervalMs = 16;

private:
    explicit CRepaintPacer(QObject* parent);
    void Run();

    QTimer m_timer;
    QElapsedTimer m_sinceRun;
    std::vector<QPointer<CVideoSurface>> m_waiting;
};

} // namespace qDizid
