// What the video-window benchmarks share: the event loop run for a while (the windows paint
// meanwhile) and the client's CPU over such a run, in % of one core per stream, beside the
// engine alone (SDK and player without a window, as LiveDecodeCpu measures it).
#pragma once

#include "LiveBenchSupport.h"
#include "ProcessUsage.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>

namespace WindowsBench
{

constexpr auto kMeasure = std::chrono::seconds(10);
constexpr auto kSettle = std::chrono::milliseconds(2500);

// Runs the event loop for a time.
inline void RunEvents(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

struct tagCpu
{
    double pct = 0;     // the process, % of one core per stream
    double uiPct = 0;   // the UI thread's part of it (conversion and painting)
    double seconds = 0; // the measuring run's length
};

// The process's CPU over kMeasure with the event loop running.
inline tagCpu MeasuredCpu(int streams)
{
    const double before = DizidBench::OwnCpuSeconds();
    const double uiBefore = DizidBench::ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    RunEvents(kMeasure);
    tagCpu cpu;
    cpu.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu.pct = 100.0 * (DizidBench::OwnCpuSeconds() - before) / cpu.seconds / streams;
    cpu.uiPct = 100.0 * (DizidBench::ThreadCpuSeconds() - uiBefore) / cpu.seconds / streams;
    return cpu;
}

// The engine alone for as many sub streams, settled first; -1 when they do not show.
inline double EngineOnlyCpuPerStream(int streams)
{
    auto opened = LiveBench::OpenShowing(streams, true);
    if (opened.empty())
        return -1;
    RunEvents(kSettle);
    const double pct = MeasuredCpu(streams).pct;
    LiveBench::StopStreams(opened);
    return pct;
}

} // namespace WindowsBench
