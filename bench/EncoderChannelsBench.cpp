// The encoder dialog's channel, alarm, ATM and holiday sub-dialogs on the simulated capability
// site: each opened from its loaded page until painted and then confirmed, the Holiday page's
// first show with its 32 rows, and the UI thread's longest pause while the device holds every
// answer for 2 s (offscreen).
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSimulator.h"
#include "UiPause.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/QuestionDriver.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/encoderconfig/channels/AuxAlarmAction.h"
#include "ui/encoderconfig/channels/HolidayConfig.h"
#include "ui/encoderconfig/channels/IPCConfig.h"
#include "ui/encoderconfig/channels/IPCCustomProtocol.h"
#include "ui/encoderconfig/channels/IPCParameter.h"
#include "ui/encoderconfig/channels/IPCPawwsord.h"
#include "ui/encoderconfig/channels/PacketSet.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"
#include "ui/encoderconfig/channels/TransactionSet.h"
#include "ui/encoderconfig/channels/TriggerSet.h"
#include "ui/encoderconfig/channels/ZeroOrder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace
{
constexpr int kChannelsRow = 2;
constexpr int kAlarmRow = 4;
constexpr int kHolidayRow = 10;
constexpr int kZeroRow = 12;
constexpr int kAtmRow = 14;
constexpr int kHolidays = 32;

// The site's simulator, its log-in and its check, shared with the other encoder benchmarks.
constexpr auto& Simulator = DizidBench::CapabilitySimulator;
using DizidBench::CBenchLogin;
constexpr auto& Prepare = DizidBench::IsLoggedIn;

std::unique_ptr<CDeviceConfig> OpenDialog(int user)
{
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    // The benchmark's log-in is the SDK's alone; the device manager does not hold it.
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    calls.mayConfigure = [](int) { return true; };
    auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
    if (!dialog->ShowDeviceInfo())
        return nullptr;
    dialog->show();
    return dialog;
}

// The schedule templates the Alarm and Holiday pages read come from the client's database.
class CPageDatabase : public DizidBench::CBenchDatabase
{
public:
    CPageDatabase() : CBenchDatabase(DizidBench::BenchFolder("encoder-channels-db"), false) {}
};

void ShowPage(CDeviceConfig& dialog, int row)
{
    dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"))->setCurrentRow(row);
    QCoreApplication::processEvents();
}

double Ms(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

template <class Widget>
Widget* Child(QWidget& parent, const char* name)
{
    return parent.findChild<Widget*>(QLatin1String(name));
}

// Closes the dialog without saving: the confirmed sub-dialogs leave edits, and the question
// whether to save them would otherwise wait for an answer no one gives.
void CloseUnsaved(CDeviceConfig& dialog)
{
    const DizidTest::CDialogAnswer discard = DizidTest::AnswerQuestion(false);
    dialog.OnClose();
}

// One sub-dialog: opened by its opener until painted, then confirmed by its own action.
template <class Dialog>
struct tagDialogRun
{
    const char* counter;
    std::function<void()> open;
    std::function<void(Dialog*)> confirm;
};

// The time from the opener's call until the dialog has painted itself, and the time its confirm
// takes; the longest of each over the iterations goes into the counters.
template <class Dialog>
void Measure(benchmark::State& state, const tagDialogRun<Dialog>& run, double& slowestPaint)
{
    double paintMs = 0;
    double confirmMs = 0;
    bool refused = false;
    QElapsedTimer clock;
    const auto shown = DizidTest::OnDialog<Dialog>(
        [&](Dialog* dialog)
        {
            dialog->repaint();
            paintMs = Ms(clock);
            // A refusal told in a message box is closed rather than waited on.
            const DizidTest::CDialogAnswer refusal = DizidTest::AnswerQuestion(false);
            QElapsedTimer confirm;
            confirm.start();
            run.confirm(dialog);
            confirmMs = Ms(confirm);
            refused = dialog->isVisible() || refusal.Answered();
            if (refused)
                dialog->reject();
        });
    clock.start();
    run.open();
    if (!shown.Answered())
        return state.SkipWithError((std::string(run.counter) + " did not open").c_str());
    if (refused)
        return state.SkipWithError((std::string(run.counter) + " refused its confirm").c_str());
    const std::string name = run.counter;
    state.counters[name + "_paint_ms"] = std::max<double>(state.counters[name + "_paint_ms"], paintMs);
    state.counters[name + "_confirm_ms"] = std::max<double>(state.counters[name + "_confirm_ms"], confirmMs);
    slowestPaint = std::max(slowestPaint, paintMs);
}

void BM_ChannelPageDialogs(benchmark::State& state)
{
    CBenchLogin login("nvr202");
    if (!Prepare(state, login))
        return;
    auto dialog = OpenDialog(login.User());
    if (!dialog)
        return state.SkipWithError("the dialog did not load");
    ShowPage(*dialog, kChannelsRow);
    dialog->findChild<QListWidget*>(QStringLiteral("m_pDigitalView"))->setCurrentRow(2);
    CDeviceConfig* page = dialog.get();
    const tagDialogRun<CIPCParameter> channel{"ip_channel", [page] { page->ModifyIPC(); },
                                              [](CIPCParameter* shown) { shown->SlotSettings(); }};
    const tagDialogRun<CIPCConfig> address{"camera_address", [page] { page->OnShowIPCConfig(); },
                                           [](CIPCConfig* shown) { shown->SlotSettings(); }};
    // The camera's password as built is empty; the recorder judges the old one after the confirm.
    const tagDialogRun<CIPCPawwsord> password{
        "camera_password", [page] { page->OnShowIPCPasswordCfg(); },
        [](CIPCPawwsord* shown)
        {
            for (const char* field : {"m_plineEdit_NewPassword", "m_plineEdit_ConfirmPassword"})
                Child<QLineEdit>(*shown, field)->setText(QStringLiteral("bench-pass"));
            shown->SlotSettings();
        }};
    double slowest = 0;
    for (auto _ : state)
    {
        Measure(state, channel, slowest);
        Measure(state, address, slowest);
        Measure(state, password, slowest);
        state.SetIterationTime(slowest / 1e3);
    }
    CloseUnsaved(*dialog);
    state.counters["slowest_paint_ms"] = slowest;
}
BENCHMARK(BM_ChannelPageDialogs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The custom protocols are a DVR's (the NVR offers none), opened from its Channels page.
void BM_ProtocolAlarmAndZeroDialogs(benchmark::State& state)
{
    const CPageDatabase database;
    CBenchLogin login("dvr194");
    if (!Prepare(state, login))
        return;
    auto dialog = OpenDialog(login.User());
    if (!dialog)
        return state.SkipWithError("the dialog did not load");
    ShowPage(*dialog, kAlarmRow);
    CDeviceConfig* page = dialog.get();
    const tagDialogRun<CAlarmAction> alarm{"alarm_linkage", [page] { page->ShowAlarmInActionDlg(); },
                                           [](CAlarmAction* shown) { shown->SaveAlarmActionInfo(); }};
    const tagDialogRun<CAuxAlarmAction> aux{"auxiliary_linkage", [page] { page->OnActionSet(); },
                                            [](CAuxAlarmAction* shown) { shown->OnSaveActionInfo(); }};
    const tagDialogRun<CZeroOrder> zero{"zero_order", [page] { page->ZeroChannelSet(); },
                                        [](CZeroOrder* shown) { QTest::keyClick(shown, Qt::Key_Return); }};
    const tagDialogRun<CRemoteControlSet> remote{"remote_control", [page] { page->OnRemoteControlSet(); },
                                                 [](CRemoteControlSet* shown)
                                                 { QTest::keyClick(shown, Qt::Key_Return); }};
    const tagDialogRun<CIPCCustomProtocol> protocols{
        "custom_protocols", [page] { page->OnShowCustomProCfg(); },
        [](CIPCCustomProtocol* shown) { QTest::keyClick(shown, Qt::Key_Return); }};
    double slowest = 0;
    for (auto _ : state)
    {
        ShowPage(*dialog, kChannelsRow);
        Measure(state, protocols, slowest);
        ShowPage(*dialog, kAlarmRow);
        Measure(state, alarm, slowest);
        Measure(state, aux, slowest);
        Measure(state, remote, slowest);
        ShowPage(*dialog, kZeroRow);
        Measure(state, zero, slowest);
        state.SetIterationTime(slowest / 1e3);
    }
    CloseUnsaved(*dialog);
    state.counters["slowest_paint_ms"] = slowest;
}
BENCHMARK(BM_ProtocolAlarmAndZeroDialogs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_AtmDialogs(benchmark::State& state)
{
    const CPageDatabase database;
    CBenchLogin login("atm87");
    if (!Prepare(state, login))
        return;
    auto dialog = OpenDialog(login.User());
    if (!dialog)
        return state.SkipWithError("the dialog did not load");
    ShowPage(*dialog, kAtmRow);
    CDeviceConfig* page = dialog.get();
    const tagDialogRun<CPacketSet> packet{"atm_packet", [page] { page->OnClickPacketSet(); },
                                          [](CPacketSet* shown) { QTest::keyClick(shown, Qt::Key_Return); }};
    const tagDialogRun<CTransactionSet> fields{"atm_transaction", [page] { page->OnClickTransactionSet(); },
                                               [](CTransactionSet* shown) { shown->OnSlotSettings(); }};
    const tagDialogRun<CTriggerSet> trigger{"atm_trigger", [page] { page->OnClickChannelSet(); },
                                            [](CTriggerSet* shown) { shown->SlotSettings(); }};
    double slowest = 0;
    for (auto _ : state)
    {
        Measure(state, packet, slowest);
        Measure(state, fields, slowest);
        Measure(state, trigger, slowest);
        state.SetIterationTime(slowest / 1e3);
    }
    CloseUnsaved(*dialog);
    state.counters["slowest_paint_ms"] = slowest;
}
BENCHMARK(BM_AtmDialogs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

QTreeView* HolidayTable(CDeviceConfig& dialog)
{
    return dialog.findChild<QTreeView*>(QStringLiteral("m_pHolidayTreeView"));
}

bool HolidaysShown(CDeviceConfig& dialog)
{
    QTreeView* table = HolidayTable(dialog);
    return table != nullptr && table->model() != nullptr && table->model()->rowCount() == kHolidays;
}

// The editor on an empty row: a holiday by month over 1-2 January, confirmed.
void ConfirmHoliday(CHolidayConfig& editor)
{
    Child<QCheckBox>(editor, "m_pChkBoxEnableHoliday")->setChecked(true);
    Child<QLineEdit>(editor, "m_pLEditHolidayName")->setText(QStringLiteral("Bench"));
    const std::pair<const char*, int> choices[] = {{"m_pComboBoxMode", 0},
                                                   {"m_pStartMonthComboBox", 0},
                                                   {"m_pEndMonthComboBox", 0},
                                                   {"m_pStartDayComboBox", 0},
                                                   {"m_pEndDayComboBox", 1}};
    for (const auto& [name, index] : choices)
        Child<QComboBox>(editor, name)->setCurrentIndex(index);
    editor.OnSlotSaveConfig();
}

// The Holiday page's first show: from choosing the page until its 32 rows are painted; then the
// editor opened from a row and confirmed.
void BM_HolidayPage(benchmark::State& state)
{
    const CPageDatabase database;
    CBenchLogin login("dvr194");
    if (!Prepare(state, login))
        return;
    double firstShowMs = 0;
    double slowest = 0;
    for (auto _ : state)
    {
        auto dialog = OpenDialog(login.User());
        if (!dialog)
            return state.SkipWithError("the dialog did not load");
        QElapsedTimer clock;
        clock.start();
        ShowPage(*dialog, kHolidayRow);
        if (!DizidBench::RunEventsUntil([&dialog] { return HolidaysShown(*dialog); }, 5000))
            return state.SkipWithError("the holiday table did not fill");
        HolidayTable(*dialog)->viewport()->repaint();
        const double shownMs = Ms(clock);
        firstShowMs = std::max(firstShowMs, shownMs);
        state.SetIterationTime(shownMs / 1e3);
        CDeviceConfig* page = dialog.get();
        const tagDialogRun<CHolidayConfig> editor{"holiday_editor",
                                                  [page]
                                                  {
                                                      QTreeView* table = HolidayTable(*page);
                                                      page->OnSlotClickAction(table->model()->index(0, 5));
                                                  },
                                                  [](CHolidayConfig* shown) { ConfirmHoliday(*shown); }};
        Measure(state, editor, slowest);
        CloseUnsaved(*dialog);
    }
    state.counters["holiday_first_show_ms"] = firstShowMs;
    state.counters["rows"] = kHolidays;
}
BENCHMARK(BM_HolidayPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The Holiday page chosen, and a sub-dialog confirmed, while the device holds every answer 2 s:
// the UI thread's longest pause.
void BM_StalledDeviceUiPause(benchmark::State& state)
{
    const CPageDatabase database;
    CBenchLogin login("dvr194");
    if (!Prepare(state, login))
        return;
    qint64 stall = 0;
    double loadMs = 0;
    for (auto _ : state)
    {
        auto dialog = OpenDialog(login.User());
        if (!dialog)
            return state.SkipWithError("the dialog did not load");
        Simulator().Command("stall dvr194 2000");
        QElapsedTimer clock;
        stall = std::max(stall, DizidBench::LongestUiPause(
                                    [&]
                                    {
                                        clock.start();
                                        ShowPage(*dialog, kHolidayRow);
                                        DizidBench::RunEventsUntil(
                                            [&dialog] { return HolidaysShown(*dialog); }, 10000);
                                        loadMs = Ms(clock);
                                    }));
        Simulator().Command("stall dvr194 0");
        state.SetIterationTime(loadMs / 1e3);
        if (!HolidaysShown(*dialog))
            state.SkipWithError("the holiday table did not fill");
        CloseUnsaved(*dialog);
    }
    state.counters["stalled_load_ms"] = loadMs;
    state.counters["ui_longest_stall_ms"] = double(stall);
}
BENCHMARK(BM_StalledDeviceUiPause)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
