// The encoder configuration dialog on the simulated dvr194 of the capability site: from
// ShowDeviceInfo to the Status page shown, then every page the device lists visited (each page's
// first load), with the UI thread's longest stall over both (offscreen).  Run once with Qt's own
// look and once with the program's (its style and style sheet, under which Qt polishes every
// field through the sheet).  The save and the device-log search are timed by EncoderSaveBench.cpp.
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSimulator.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/shell/startup/EventLoopStall.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace
{
constexpr const char* kDevice = "dvr194";

struct tagVisit
{
    double constructMs = 0; // the dialog's construction: one lump on the UI thread
    double statusMs = 0;
    double pagesMs = 0;
    int pages = 0;
    bool shown = false;
};

// Opens the dialog and visits its pages; runs inside the measured event loop.
tagVisit OpenAndVisit(int user)
{
    tagVisit visit;
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    // The benchmark's log-in is the SDK's alone; the device manager does not hold it.
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    QElapsedTimer clock;
    clock.start();
    CDeviceConfig dialog(user, nullptr, calls);
    visit.constructMs = double(clock.nsecsElapsed()) / 1e6;
    visit.shown = dialog.ShowDeviceInfo();
    dialog.show();
    QCoreApplication::processEvents();
    visit.statusMs = double(clock.nsecsElapsed()) / 1e6;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    for (int page = 1; list != nullptr && page < list->count(); ++page)
    {
        if (list->item(page)->isHidden())
            continue;
        list->setCurrentRow(page);
        QCoreApplication::processEvents();
        ++visit.pages;
    }
    visit.pagesMs = double(clock.nsecsElapsed()) / 1e6 - visit.statusMs;
    dialog.OnClose();
    return visit;
}

// The SDK started and logged in to dvr194; -1, with the benchmark skipped, when refused.
int LogIn(benchmark::State& state, const Dizid::Test::CDevSimProcess& sim)
{
    DEZ_Init();
    DEZ_SetConnectTime(3000, 0);
    const auto& end = sim.Device(kDevice);
    const int user = DEZ_Login_V30(end.address.c_str(), end.port, "admin", "dvr194-admin", nullptr);
    if (user < 0)
    {
        state.SkipWithError("dvr194 refused the log-in");
        DEZ_Cleanup();
    }
    return user;
}

// Runs step inside the measured event loop; the loop's longest stall.
qint64 RunMeasured(const std::function<void()>& step)
{
    bool done = false;
    const auto loop = StartupTest::RunLoopUntil([&] { return done; }, std::chrono::seconds(60),
                                                [&]
                                                {
                                                    QTimer::singleShot(0,
                                                                       [&]
                                                                       {
                                                                           step();
                                                                           done = true;
                                                                       });
                                                });
    return loop.longestGapMs;
}

// The program's look while it lives, Qt's own look again afterwards.
class CProgramLook
{
public:
    CProgramLook() : m_style(QApplication::style()->name())
    {
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
    }
    CProgramLook(const CProgramLook&) = delete;
    CProgramLook& operator=(const CProgramLook&) = delete;
    ~CProgramLook()
    {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(m_style);
    }

private:
    QString m_style;
};

// Argument 1: with the program's look.
void BM_EncoderConfigDvr194(benchmark::State& state)
{
    std::optional<CProgramLook> look;
    if (state.range(0) == 1)
        look.emplace();
    auto& sim = DizidBench::BenchSimulator(
        [] { return Dizid::Test::CDevSimProcess::ProfilePath("capability-site.xml"); });
    if (!sim.IsRunning())
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    DizidBench::CBenchDatabase database(DizidBench::BenchFolder("encoder-db"), false);
    const int user = LogIn(state, sim);
    if (user < 0)
        return;
    tagVisit visit;
    qint64 stall = 0;
    for (auto _ : state)
    {
        stall = RunMeasured([&] { visit = OpenAndVisit(user); });
        state.SetIterationTime((visit.statusMs + visit.pagesMs) / 1e3);
    }
    DEZ_Logout_V30(user);
    DEZ_Cleanup();
    if (!visit.shown)
        state.SkipWithError("the dialog did not open");
    state.counters["construct_ms"] = visit.constructMs;
    state.counters["status_shown_ms"] = visit.statusMs;
    state.counters["every_page_ms"] = visit.pagesMs;
    state.counters["pages_visited"] = visit.pages;
    state.counters["ui_longest_stall_ms"] = double(stall);
}
BENCHMARK(BM_EncoderConfigDvr194)
    ->ArgName("program_look")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
