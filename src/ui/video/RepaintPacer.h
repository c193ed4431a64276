// Gathers the repaints the display surfaces ask for and runs them together, at
// most once per display refresh: pictures of many streams arrive apart, and each
// would otherwise make its own paint and flush of the whole window (with GL, a
// composition of the whole window each).  A request after a quiet time runs at
// once, so a single stream is not delayed.  The player's display threads ask
// directly: the UI thread is woken once per run, not once per picture; while
// pictures keep coming each run arms the next, so no wake-up is posted at all.
// A run hands out a bounded paint time (kRunBudgetNs, by what each surface's last
// picture took): the surfaces past it keep their place at the front and run
// soon after, so a large wall on a slow machine never holds the UI thread for
// one long paint, and every window has its turn.
//
// Thread contract: Request from any thread; everything else on the UI thread
// (Instance first of all, before any display thread can ask).  A surface
// forgotten while it waits is skipped.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <mutex>
#include <vector>

namespace qDizid
{

class CVideoSurface;

class CRepaintPacer : public QObject
{
public:
    // The pacer of the application (made on first use, owned by the application object).
    static CRepaintPacer& Instance();

    // surface repaints at the next run (its Repaint()).
    void Request(CVideoSurface* surface);
    // surface goes: it is no longer repainted (its destructor, after no thread can ask for it).
    void Forget(CVideoSurface* surface);

    static constexpr int kIntervalMs = 16;
    // The paint time one run may hand out: the views of the surfaces past it wait for the next
    // run (soon after, in their turn), so that a run never holds the UI thread for long.
    static constexpr qint64 kRunBudgetNs = 8'000'000;
    // What a surface not painted yet is reckoned to cost.
    static constexpr qint64 kUnknownCostNs = 2'000'000;
    // The pause before the next run while surfaces still wait: other events come in between.
    static constexpr int kBehindIntervalMs = 1;

protected:
    void customEvent(QEvent* event) override;

private:
    explicit CRepaintPacer(QObject* parent);
    // On the UI thread after the first request since the last run: runs now or at the interval.
    void Schedule();
    void Run();
    // The surfaces of this run taken from the front of m_waiting (under m_mutex).
    void TakeRunLocked();

    std::mutex m_mutex;
    std::vector<CVideoSurface*> m_waiting; // under m_mutex
    std::vector<CVideoSurface*> m_running; // the run's surfaces (kept for its room)
    bool m_bScheduled = false;             // under m_mutex: a run is on its way
    QTimer m_timer;
    QElapsedTimer m_sinceRun;
};

} // namespace qDizid
