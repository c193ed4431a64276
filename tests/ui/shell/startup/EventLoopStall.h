// Runs the calling (UI) thread's event loop until a condition holds, timing the longest gap
// between ticks of a 5 ms timer: how long the UI thread was kept from its events.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>

namespace StartupTest
{
struct tagLoopResult
{
    bool done = false;
    qint64 longestGapMs = 0;
};

// start (may be empty) runs once the timer ticks, just before the loop.
inline tagLoopResult RunLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                                  const std::function<void()>& start = {})
{
    tagLoopResult result;
    QEventLoop loop;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout,
                     [&]
                     {
                         result.longestGapMs = std::max(result.longestGapMs, sinceTick.restart());
                         if (done())
                         {
                             result.done = true;
                             loop.quit();
                         }
                     });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    sinceTick.start();
    tick.start();
    if (start)
        start();
    loop.exec();
    return result;
}
} // namespace StartupTest
