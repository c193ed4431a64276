// The encoder configuration dialog's save on the simulated dvr194 of the capability site: one
// change on each page that saves (General, Network, Alarm, Exception, Other, Zero channel)
// written by one click of Save, from the click to the report, with the UI thread's longest pause;
// once with the device answering at once and once with each answer held back.  And a device-log
// search of 5,000 entries to its last page shown, with the UI thread's longest pause during the
// search and, apart, the time the dialog took to open before it (offscreen).
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSimulator.h"
#include "StalledDevice.h"
#include "UiPause.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/encoderconfig/EncoderGates.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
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
// How long the stalled device holds back each answer.
constexpr unsigned kStallMs = 150;

using namespace qDizid::EncoderConfig;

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

tagEncoderDeviceCalls BenchCalls()
{
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    // The benchmark's log-in is the SDK's alone; the device manager does not hold it.
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    calls.mayConfigure = [](int) { return true; };
    return calls;
}

template <class Widget>
Widget* Named(CDeviceConfig& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// One change on each saving page, different on every round so each round writes; the number of
// pages changed.
int ChangeEveryPage(CDeviceConfig& dialog, int round)
{
    auto* list = Named<QListWidget>(dialog, "m_pListWidget");
    int changed = 0;
    const auto visit = [&](int page, const std::function<bool()>& change)
    {
        if (list == nullptr || list->item(page)->isHidden())
            return;
        list->setCurrentRow(page);
        QCoreApplication::processEvents();
        changed += change() ? 1 : 0;
    };
    const QString tag = QString::number(round);
    visit(PageGeneral,
          [&]
          {
              auto* name = Named<QLineEdit>(dialog, "m_plineEdit_DeviceName");
              return name != nullptr ? (name->setText("Bench " + tag), true) : false;
          });
    visit(PageNetwork,
          [&]
          {
              auto* port = Named<QLineEdit>(dialog, "m_plineEdit_HttpPort");
              return port != nullptr ? (port->setText(QString::number(8080 + round % 2)), true) : false;
          });
    visit(PageAlarm,
          [&]
          {
              auto* name = Named<QLineEdit>(dialog, "m_plineEdit_AlarmInName");
              return name != nullptr ? (name->setText("Door " + tag), true) : false;
          });
    visit(PageException,
          [&]
          {
              auto* audio = Named<QCheckBox>(dialog, "m_pExceptioncheckBox_Audio");
              return audio != nullptr ? (audio->setChecked(!audio->isChecked()), true) : false;
          });
    visit(PageOther,
          [&]
          {
              auto* hour = Named<QSpinBox>(dialog, "m_pspinBoxStartHour");
              return hour != nullptr ? (hour->setValue(1 + round % 2), true) : false;
          });
    visit(PageZeroChannel,
          [&]
          {
              auto* dwell = Named<QComboBox>(dialog, "m_pcomboBox_zero_dwelltime");
              if (dwell == nullptr || dwell->count() < 2)
                  return false;
              dwell->setCurrentIndex(round % 2);
              return true;
          });
    return changed;
}

struct tagSaveRound
{
    double saveMs = 0;
    qint64 longestPauseMs = 0;
    int pagesChanged = 0;
    bool saved = false;
};

// Opens the dialog, changes every page and saves; the restart question a network change asks is
// declined.  Only the save is timed; the device is held back during the save when stalled.
tagSaveRound SaveRound(int user, int round, const Dizid::Test::CDevSimProcess& sim, bool stalled)
{
    tagSaveRound result;
    CDeviceConfig dialog(user, nullptr, BenchCalls());
    if (!dialog.ShowDeviceInfo())
        return result;
    QStringList notices;
    QObject::connect(&dialog, &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    dialog.show();
    result.pagesChanged = ChangeEveryPage(dialog, round);
    bool asked = false;
    {
        const DizidBench::CStalledDevice hold(sim, kDevice, kStallMs, stalled);
        const auto restart = DizidTest::OnDialog<CWarningDlg>(
            [&asked](CWarningDlg* question)
            {
                asked = true;
                question->reject();
            },
            std::chrono::seconds(60));
        QElapsedTimer clock;
        clock.start();
        result.longestPauseMs = DizidBench::LongestUiPause([&] { dialog.ClickSaveBtn(); });
        result.saveMs = double(clock.nsecsElapsed()) / 1e6;
    }
    // A written network change asks for the restart instead of the success notice.
    result.saved = notices.isEmpty() ? asked : notices.last() == QLatin1String("Save successful.");
    dialog.OnClose();
    return result;
}

void BM_EncoderSaveEveryPageDvr194(benchmark::State& state)
{
    const bool stalled = state.range(0) != 0;
    auto& sim = DizidBench::BenchSimulator(
        [] { return Dizid::Test::CDevSimProcess::ProfilePath("capability-site.xml"); });
    if (!sim.IsRunning())
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    DizidBench::CBenchDatabase database(DizidBench::BenchFolder("encoder-save-db"), false);
    const int user = LogIn(state, sim);
    if (user < 0)
        return;
    tagSaveRound round;
    qint64 longestPause = 0;
    int rounds = 0;
    bool everySaved = true;
    for (auto _ : state)
    {
        round = SaveRound(user, rounds++, sim, stalled);
        everySaved = everySaved && round.saved;
        longestPause = std::max(longestPause, round.longestPauseMs);
        state.SetIterationTime(round.saveMs / 1e3);
    }
    DEZ_Logout_V30(user);
    DEZ_Cleanup();
    if (!everySaved)
        state.SkipWithError("a save did not end in success");
    state.counters["save_ms"] = round.saveMs;
    state.counters["pages_changed"] = round.pagesChanged;
    state.counters["stall_per_answer_ms"] = stalled ? kStallMs : 0;
    state.counters["ui_longest_stall_ms"] = double(longestPause);
}
BENCHMARK(BM_EncoderSaveEveryPageDvr194)
    ->ArgName("stalled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

constexpr uint64_t kLogEntries = 5000;

// The whole device log searched on an open dialog until its last page is in the table: the
// search's time, the UI thread's longest pause during it, the rows listed, and the time the
// dialog took to build and load before (a pause of its own, counted apart from the search's).
struct tagLogSearch
{
    double openMs = -1;
    double searchMs = -1;
    qint64 longestPauseMs = 0;
    int rows = 0;
};

tagLogSearch SearchWholeLog(int user)
{
    tagLogSearch result;
    QElapsedTimer open;
    open.start();
    CDeviceConfig dialog(user, nullptr, BenchCalls());
    if (!dialog.ShowDeviceInfo())
        return result;
    dialog.show();
    if (auto* list = Named<QListWidget>(dialog, "m_pListWidget"))
        list->setCurrentRow(PageLog);
    QCoreApplication::processEvents();
    result.openMs = double(open.nsecsElapsed()) / 1e6;
    QElapsedTimer clock;
    clock.start();
    // Returns once the progress dialog closed on the last page.
    result.longestPauseMs = DizidBench::LongestUiPause([&] { dialog.QueryRemoteLog(); });
    result.searchMs = double(clock.nsecsElapsed()) / 1e6;
    auto* table = Named<CTableView>(dialog, "m_pLogTreeView");
    result.rows = table != nullptr ? table->GetRowCount() : 0;
    dialog.OnClose();
    return result;
}

void BM_EncoderLogSearchDvr194(benchmark::State& state)
{
    auto& sim = DizidBench::BenchSimulator(
        [] { return Dizid::Test::CDevSimProcess::ProfilePath("capability-site.xml"); });
    if (!sim.IsRunning())
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    // The device's own entries with its SMART entries make the total.
    const auto counts =
        Dizid::Test::CDevSimProcess::AnswerNumbers(sim.Command(std::string("devlog ") + kDevice));
    const uint64_t smart = counts.size() == 2 ? counts[1] : 0;
    sim.Command(std::string("devlog ") + kDevice + " " + std::to_string(kLogEntries - smart));
    DizidBench::CBenchDatabase database(DizidBench::BenchFolder("encoder-log-db"), false);
    const int user = LogIn(state, sim);
    if (user < 0)
        return;
    tagLogSearch search;
    double slowestOpenMs = 0;
    qint64 longestPause = 0;
    for (auto _ : state)
    {
        search = SearchWholeLog(user);
        state.SetIterationTime(std::max(0.0, search.searchMs) / 1e3);
        slowestOpenMs = std::max(slowestOpenMs, search.openMs);
        longestPause = std::max(longestPause, search.longestPauseMs);
    }
    const int rows = search.rows;
    DEZ_Logout_V30(user);
    DEZ_Cleanup();
    // A device hands out at most DEZ_MAX_RESULTS_PER_SEARCH results per search: the ordinary
    // search ends there, the SMART entries come on top.
    const uint64_t listed = std::min<uint64_t>(kLogEntries - smart, DEZ_MAX_RESULTS_PER_SEARCH) + smart;
    if (uint64_t(rows) != listed)
        state.SkipWithError(("the search listed " + std::to_string(rows) + " entries").c_str());
    state.counters["last_page_ms"] = search.searchMs;
    state.counters["rows"] = rows;
    state.counters["ui_longest_stall_ms"] = double(longestPause);
    state.counters["dialog_open_ms"] = slowestOpenMs;
}
BENCHMARK(BM_EncoderLogSearchDvr194)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
