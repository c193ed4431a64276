// The camera configuration page against the simulator's capability site, on the application's
// own managers, device calls and preview engine (release build, under a virtual X server:
// xvfb-run -a):
//
// - ChangeToStream: from ChangeToStream on a camera of dvr194 (channels 1 and 2 in turn, so each
//   run changes the camera) until the preview has painted a picture of it and the Picture (read
//   within ChangeToStream), Display, PTZ and Connection pages were read from the device and
//   shown; counter longest_stall_ms, the longest time the UI thread was kept from its events
//   meanwhile.  Targets 1500 ms and 100 ms.
// - StalledDisplayPage: the Display page of the other dvr194 camera read while dvr194 answers each
//   request only after 2 s; counter longest_stall_ms (target 100: the window keeps painting).
// - ImageParameterDialog: from a click on the Picture page's "Advanced" until the image parameter
//   dialog of the shown dvr194 camera is on screen (its capability and record read from the
//   device, its groups set up); the dialog is then closed untouched.  Counter longest_stall_ms.
//   Target 300 ms.
// - QualityAdvancedDialog: on a camera just chosen, from a click on "Quality" (the page's records,
//   ability and capability read and shown) until the main stream's advanced encoding dialog,
//   opened right after, is on screen (its per-stream ability asked of the device); the dialog is
//   then closed untouched.  Counter longest_stall_ms.  Targets 500 ms and 100 ms.
// - ScheduleCopySave: the Schedule page of a dvr194 camera saved with "Copy to" eight cameras
//   (of dvr194 and dvrhybrid): the click on "Save" until it returned, the record schedule and
//   snapshot records written to each target.  Counters longest_stall_ms and records_written
//   (what both devices took in the last save).  Targets 2 s and 100 ms.
// - Construction: a second page made and shown at 1000 x 640 with no camera chosen (the site's
//   page already made the shared models), then destroyed.
#include "BenchCore.h"
#include "BenchSimulator.h"
#include "StalledDevice.h"
#include "ui/shell/startup/EventLoopStall.h"

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "BenchMain.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace
{
using Dizid::CHandle;

Dizid::Test::CDevSimProcess& Simulator()
{
    return DizidBench::BenchSimulator(
        [] { return Dizid::Test::CDevSimProcess::ProfilePath("capability-site.xml"); });
}

// dvr194's cameras in one group; the page on them, shown at 1000 x 640.
struct tagCameraSite
{
    DizidTest::CTestDatabase database;
    CBusinessInterfaceMgr notices;
    CHandle<Dizid::CGroup> group;
    std::vector<CHandle<Dizid::CStream>> recorder;
    int copyTargets = 0; // cameras of the group other than the recorder's
    std::unique_ptr<CStreamConfig> page;
    std::set<int> loaded; // pages read and shown since the last clear

    tagCameraSite()
    {
        DizidBench::StartCoreAsRoot(database);
        DEZ_Init();
        DEZ_SetConnectTime(3000, 0);
        group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Site");
        DizidBench::AddRecorderCameras(Simulator(), "dvr194", "dvr194-admin", group,
                                       [this](CHandle<Dizid::CStream>& camera)
                                       { recorder.push_back(camera); });
        DizidBench::AddRecorderCameras(Simulator(), "dvrhybrid", "dvrhybrid-admin", group,
                                       [this](CHandle<Dizid::CStream>&) { ++copyTargets; });
        page = std::make_unique<CStreamConfig>(nullptr);
        QObject::connect(page.get(), &CStreamConfig::SignalPageLoaded,
                         [this](int shown) { loaded.insert(shown); });
        page->resize(1000, 640);
        page->show();
        page->ShowInTab();
        StartupTest::RunLoopUntil([] { return false; }, std::chrono::milliseconds(500));
    }

    bool Ready() const { return recorder.size() >= 2; }

    // The recorder camera the page does not show: choosing it reads its pages afresh.
    CHandle<Dizid::CStream> Other() const
    {
        return int(recorder[0]->GetLSH()) == page->CurrentCamera() ? recorder[1] : recorder[0];
    }

    // Shows the camera and waits until its preview paints; false after 10 s.
    bool Show(const CHandle<Dizid::CStream>& camera)
    {
        const quint64 painted = page->PreviewWindow()->PaintedPictures();
        page->ChangeToStream(camera);
        return StartupTest::RunLoopUntil([&] { return page->PreviewWindow()->PaintedPictures() > painted; },
                                         std::chrono::seconds(10))
            .done;
    }
};

std::unique_ptr<tagCameraSite> s_site;

tagCameraSite& Site()
{
    if (!s_site)
        s_site = std::make_unique<tagCameraSite>();
    return *s_site;
}

// Runs start, then the event loop until done; the iteration's time is what that took.
StartupTest::tagLoopResult Timed(benchmark::State& state, const std::function<bool()>& done,
                                 const std::function<void()>& start, std::chrono::seconds limit)
{
    QElapsedTimer took;
    took.start();
    const StartupTest::tagLoopResult result = StartupTest::RunLoopUntil(done, limit, start);
    state.SetIterationTime(double(took.nsecsElapsed()) / 1e9);
    return result;
}

void ChangeToStream(benchmark::State& state)
{
    tagCameraSite& site = Site();
    if (!site.Ready())
        return state.SkipWithError("the site's cameras did not log in");
    DizidUiForMac::Ui_CStreamConfigClass& ui = site.page->Form();
    qint64 longest = 0;
    int run = 0;
    for (auto _ : state)
    {
        const CHandle<Dizid::CStream> camera = site.recorder[size_t(run++ % 2)];
        ui.btnPicture->click();
        site.loaded.clear();
        const quint64 painted = site.page->PreviewWindow()->PaintedPictures();
        const StartupTest::tagLoopResult result = Timed(
            state,
            [&]
            { return site.page->PreviewWindow()->PaintedPictures() > painted && site.loaded.size() >= 3; },
            [&]
            {
                site.page->ChangeToStream(camera);
                for (QToolButton* button : {ui.btnOSD, ui.btnPTZ, ui.btnConnection})
                    button->click();
            },
            std::chrono::seconds(20));
        if (!result.done)
            return state.SkipWithError("no picture or not every page shown");
        longest = std::max(longest, result.longestGapMs);
    }
    state.counters["longest_stall_ms"] = double(longest);
}

void StalledDisplayPage(benchmark::State& state)
{
    tagCameraSite& site = Site();
    if (!site.Ready())
        return state.SkipWithError("the site's cameras did not log in");
    DizidUiForMac::Ui_CStreamConfigClass& ui = site.page->Form();
    qint64 longest = 0;
    for (auto _ : state)
    {
        ui.btnPicture->click();
        if (!site.Show(site.Other()))
            return state.SkipWithError("no picture");
        site.loaded.clear();
        const DizidBench::CStalledDevice stalled(Simulator(), "dvr194", 2000, true);
        const StartupTest::tagLoopResult result = Timed(
            state, [&] { return site.loaded.count(qDizid::CameraConfig::PageDisplay) != 0; },
            [&] { ui.btnOSD->click(); }, std::chrono::seconds(60));
        if (!stalled.Held() || !result.done)
            return state.SkipWithError("the device was not stalled or the page not shown");
        longest = std::max(longest, result.longestGapMs);
    }
    state.counters["longest_stall_ms"] = double(longest);
}

// A dialog of the type while it runs modally (or holds the modal frame), or null.
template <class Dialog>
Dialog* ShownDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    Dialog* dialog = qobject_cast<Dialog*>(modal);
    if (dialog == nullptr && modal != nullptr)
        dialog = modal->findChild<Dialog*>();
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// Runs click, whose dialog runs its own event loop, until it returned; the loop's ticks find the
// dialog once shown, note when and close it.  The iteration's time is from the click until the
// dialog showed.
bool TimedUntilShown(benchmark::State& state, const std::function<void()>& click,
                     const std::function<QWidget*()>& shown, const std::function<void(QWidget*)>& close,
                     qint64& longest)
{
    QElapsedTimer took;
    qint64 shownNs = -1;
    bool returned = false;
    const StartupTest::tagLoopResult result = StartupTest::RunLoopUntil(
        [&]
        {
            if (shownNs < 0)
            {
                if (QPointer<QWidget> dialog = shown())
                {
                    shownNs = took.nsecsElapsed();
                    QTimer::singleShot(0, dialog, [dialog, close] { close(dialog); });
                }
            }
            return returned;
        },
        std::chrono::seconds(20),
        [&]
        {
            took.start();
            click();
            returned = true;
        });
    if (!result.done || shownNs < 0)
        return false;
    state.SetIterationTime(double(shownNs) / 1e9);
    longest = std::max(longest, result.longestGapMs);
    return true;
}

void ImageParameterDialog(benchmark::State& state)
{
    tagCameraSite& site = Site();
    if (!site.Ready())
        return state.SkipWithError("the site's cameras did not log in");
    DizidUiForMac::Ui_CStreamConfigClass& ui = site.page->Form();
    ui.btnPicture->click();
    if (!site.Show(site.Other()))
        return state.SkipWithError("no picture");
    qint64 longest = 0;
    for (auto _ : state)
    {
        // Clicked as a user would: the dialog's own event loop runs inside the click.
        const bool shown = TimedUntilShown(
            state, [&] { ui.m_pBtnCCDParam->click(); }, [] { return ShownDialog<CCDParam>(); },
            [](QWidget* dialog) { static_cast<CCDParam*>(dialog)->DialogCloseSlot(); }, longest);
        if (!shown)
            return state.SkipWithError("the image parameter dialog did not show");
    }
    state.counters["longest_stall_ms"] = double(longest);
}

void QualityAdvancedDialog(benchmark::State& state)
{
    tagCameraSite& site = Site();
    if (!site.Ready())
        return state.SkipWithError("the site's cameras did not log in");
    DizidUiForMac::Ui_CStreamConfigClass& ui = site.page->Form();
    qint64 longest = 0;
    for (auto _ : state)
    {
        // Another camera: the Quality page reads it afresh.
        ui.btnPicture->click();
        if (!site.Show(site.Other()))
            return state.SkipWithError("no picture");
        const bool shown = TimedUntilShown(
            state,
            [&]
            {
                ui.btnQuality->click();
                ui.m_pBtnAdvMainStreamCfg->click();
            },
            [] { return ShownDialog<AdvancedResolutionCfg>(); },
            [](QWidget* dialog) { static_cast<AdvancedResolutionCfg*>(dialog)->reject(); }, longest);
        if (!shown)
            return state.SkipWithError("the advanced encoding dialog did not show");
    }
    state.counters["longest_stall_ms"] = double(longest);
}

// Chooses up to count cameras in the Schedule page's "Copy to" dialog; how many were chosen, -1
// when the dialog did not come.
int ChooseCopyTargets(DizidUiForMac::Ui_CStreamConfigClass& ui, int count)
{
    int chosen = 0;
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         CStreamCfgCopy* dialog = ShownDialog<CStreamCfgCopy>();
                         if (dialog == nullptr || answered)
                             return;
                         answered = true;
                         for (int row = 0; row < dialog->RowCount() && chosen < count; ++row, ++chosen)
                             dialog->SetRowChecked(row, true);
                         dialog->accept();
                     });
    poll.start(5);
    ui.m_pbtnScheduleCopy->click();
    return answered ? chosen : -1;
}

// The records a device took since its count was last reset (the simulator's "ok N").
int DeviceWrites(const std::string& device, bool reset)
{
    const std::string answer = Simulator().Command("cfgwrites " + device + (reset ? " reset" : ""));
    const size_t ok = answer.rfind("ok ");
    return ok == std::string::npos ? -1 : std::atoi(answer.c_str() + ok + 3);
}

void ScheduleCopySave(benchmark::State& state)
{
    tagCameraSite& site = Site();
    if (!site.Ready() || site.copyTargets < 8)
        return state.SkipWithError("the site's cameras did not log in");
    DizidUiForMac::Ui_CStreamConfigClass& ui = site.page->Form();
    ui.btnShedule->click();
    qint64 longest = 0;
    int written = 0;
    for (auto _ : state)
    {
        if (ChooseCopyTargets(ui, 8) != 8)
            return state.SkipWithError("eight copy targets were not offered");
        for (const char* device : {"dvr194", "dvrhybrid"})
            DeviceWrites(device, true);
        bool returned = false;
        const StartupTest::tagLoopResult result = Timed(
            state, [&] { return returned; },
            [&]
            {
                ui.m_pbtnScheduleSave->click();
                returned = true;
            },
            std::chrono::seconds(60));
        if (!result.done)
            return state.SkipWithError("the save did not return");
        longest = std::max(longest, result.longestGapMs);
        written = DeviceWrites("dvr194", false) + DeviceWrites("dvrhybrid", false);
    }
    state.counters["longest_stall_ms"] = double(longest);
    state.counters["records_written"] = double(written);
}

void Construction(benchmark::State& state)
{
    Site();
    for (auto _ : state)
    {
        QElapsedTimer took;
        took.start();
        auto page = std::make_unique<CStreamConfig>(nullptr);
        page->resize(1000, 640);
        page->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(took.nsecsElapsed()) / 1e9);
        page.reset();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(Construction)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeToStream)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(StalledDisplayPage)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageParameterDialog)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(QualityAdvancedDialog)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleCopySave)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::AsGiven,
                                           []
                                           {
                                               s_site.reset();
                                               Dizid::CSingleton<CModelManager>::Instance()->Clear();
                                           });
}
