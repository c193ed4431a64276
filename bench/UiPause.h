// What the widget benchmarks measure around a step on the UI thread: the longest pause of its
// event loop, and waiting with the loop running until the widgets show what the step asked for.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace DizidBench
{
// Runs the step with a 1 ms ticker on the UI thread: the longest gap between ticks, in ms,
// counting the time from the last tick to the step's end.
inline qint64 LongestUiPause(const std::function<void()>& step)
{
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    sinceTick.start();
    ticker.start(1);
    step();
    ticker.stop();
    return std::max(longest, sinceTick.elapsed());
}

// Handles events until done says so or limitMs ran out; done's last answer.
inline bool RunEventsUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer limit;
    limit.start();
    while (!done())
    {
        if (limit.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
} // namespace DizidBench
