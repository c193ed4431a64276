// The main of the benchmarks that show widgets: the application object, then the benchmarks named
// on the command line.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace DizidBench
{
enum class EDisplay
{
    AsGiven,           // the platform of the environment (a virtual X server for painting)
    OffscreenUnlessSet // offscreen unless QT_QPA_PLATFORM names another
};

// Runs the step with a 1 ms ticker on the UI thread; the longest gap between ticks (ms).
inline qint64 LongestPause(const std::function<void()>& step)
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

// beforeAppEnds: what must go while the application object still lives (widgets, surfaces).
inline int RunWidgetBenchmarks(int argc, char** argv, EDisplay display,
                               const std::function<void()>& beforeAppEnds = {})
{
    if (display == EDisplay::OffscreenUnlessSet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeAppEnds)
        beforeAppEnds();
    return 0;
}
} // namespace DizidBench
