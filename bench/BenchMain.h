// The main of the benchmarks that show widgets: the application object, then the benchmarks named
// on the command line.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/widgets/base/LocalTimeZone.h"
#include "ui/widgets/base/ProgramFont.h"
#include <functional>

namespace DizidBench
{
enum class EDisplay
{
    AsGiven,           // the platform of the environment (a virtual X server for painting)
    OffscreenUnlessSet // offscreen unless QT_QPA_PLATFORM names another
};

// beforeAppEnds: what must go while the application object still lives (widgets, surfaces).
inline int RunWidgetBenchmarks(int argc, char** argv, EDisplay display,
                               const std::function<void()>& beforeAppEnds = {})
{
    qDizid::PinLocalTimeZone(); // as the program does
    if (display == EDisplay::OffscreenUnlessSet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeAppEnds)
        beforeAppEnds();
    return 0;
}
} // namespace DizidBench
