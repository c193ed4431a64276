// The encoder dialog's network-service dialogs on the simulated capability site: the Wi-Fi
// dialog opened on ipc31 (its capability, WPS PIN and WPS state read first) with its
// access-point picker, the e-mail dialog opened on dvr194, a 1 MB certificate uploaded, and the
// UI thread's longest pause during the upload and during a mail test (offscreen).
#include "BenchMain.h"
#include "BenchSimulator.h"
#include "UiPause.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/encoderconfig/network/EmailSettings.h"
#include "ui/encoderconfig/network/WifiSelect.h"
#include "ui/encoderconfig/network/WifiSettings.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace
{
constexpr int kNetworkRow = 3;

// The site's simulator, its log-in and its check, shared with the other encoder benchmarks.
constexpr auto& Simulator = DizidBench::CapabilitySimulator;
using DizidBench::CBenchLogin;
constexpr auto& Prepare = DizidBench::IsLoggedIn;

// The dialog with its Network page shown.
std::unique_ptr<CDeviceConfig> OpenNetwork(int user)
{
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    // The benchmark's log-in is the SDK's alone; the device manager does not hold it.
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    calls.mayConfigure = [](int) { return true; };
    auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
    if (!dialog->ShowDeviceInfo())
        return nullptr;
    dialog->show();
    dialog->findChild<QListWidget*>(QStringLiteral("m_pListWidget"))->setCurrentRow(kNetworkRow);
    QCoreApplication::processEvents();
    return dialog;
}

double Ms(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_WifiDialogOpens(benchmark::State& state)
{
    CBenchLogin login("ipc31");
    if (!Prepare(state, login))
        return;
    auto dialog = OpenNetwork(login.User());
    double shownMs = 0;
    double pickerMs = 0;
    int accessPoints = 0;
    for (auto _ : state)
    {
        QElapsedTimer clock;
        const auto wifi = DizidTest::OnDialog<CWifiSettings>(
            [&](CWifiSettings* shown)
            {
                shownMs = Ms(clock);
                QElapsedTimer pick;
                const auto picker = DizidTest::OnDialog<CWifiSelect>(
                    [&](CWifiSelect* list)
                    {
                        auto* rows = list->findChild<CTableView*>(QStringLiteral("tableWidget"));
                        DizidBench::RunEventsUntil(
                            [rows] { return rows != nullptr && rows->GetRowCount() > 0; }, 5000);
                        pickerMs = Ms(pick);
                        accessPoints = rows != nullptr ? rows->GetRowCount() : 0;
                        list->reject();
                    });
                pick.start();
                shown->findChild<QPushButton*>(QStringLiteral("m_pSelectBtn"))->click();
                shown->reject();
            });
        clock.start();
        dialog->ShowWifiSettingsDlg();
        state.SetIterationTime(shownMs / 1e3);
        if (!wifi.Answered())
            state.SkipWithError("the Wi-Fi dialog did not open");
    }
    dialog->OnClose();
    state.counters["wifi_shown_ms"] = shownMs;
    state.counters["picker_filled_ms"] = pickerMs;
    state.counters["access_points"] = accessPoints;
}
BENCHMARK(BM_WifiDialogOpens)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_EmailDialogOpens(benchmark::State& state)
{
    CBenchLogin login("dvr194");
    if (!Prepare(state, login))
        return;
    auto dialog = OpenNetwork(login.User());
    double shownMs = 0;
    for (auto _ : state)
    {
        QElapsedTimer clock;
        const auto email = DizidTest::OnDialog<CEmailSettings>(
            [&](CEmailSettings* shown)
            {
                shownMs = Ms(clock);
                shown->reject();
            });
        clock.start();
        dialog->ShowEmailSettingsDlg();
        state.SetIterationTime(shownMs / 1e3);
        if (!email.Answered())
            state.SkipWithError("the e-mail dialog did not open");
    }
    dialog->OnClose();
    state.counters["email_shown_ms"] = shownMs;
}
BENCHMARK(BM_EmailDialogOpens)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A 1 MB CA certificate from Upload to its end (the device takes 100 ms to take it in).
void BM_CertificateUpload1MB(benchmark::State& state)
{
    CBenchLogin login("ipc31");
    if (!Prepare(state, login))
        return;
    Simulator().Command("longop ipc31 time 100");
    Simulator().Command("longop ipc31 certificate done");
    const std::string folder = DizidBench::BenchFolder("certificates");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/ca-1mb.pem";
    std::ofstream(path, std::ios::binary) << std::string(1 << 20, 'c');
    auto dialog = OpenNetwork(login.User());
    double uploadMs = 0;
    qint64 stall = 0;
    int progress = 0;
    for (auto _ : state)
    {
        const auto wifi = DizidTest::OnDialog<CWifiSettings>(
            [&](CWifiSettings* shown)
            {
                shown->findChild<QRadioButton*>(QStringLiteral("radioButton_WPA2_Enterprise"))->click();
                auto* where = shown->findChild<CPathComboBox*>(QStringLiteral("m_pCAPath"));
                where->addItem(QString::fromStdString(path));
                where->setCurrentIndex(where->count() - 1);
                auto* button = shown->findChild<QPushButton*>(QStringLiteral("m_pBtnCAUpload"));
                QElapsedTimer clock;
                stall = DizidBench::LongestUiPause(
                    [&]
                    {
                        clock.start();
                        button->click();
                        DizidBench::RunEventsUntil(
                            [button] { return button->text() == QStringLiteral("Upload"); }, 10000);
                        uploadMs = Ms(clock);
                    });
                progress = shown->findChild<QProgressBar*>(QStringLiteral("m_pCAProgressBar"))->value();
                shown->reject();
            });
        dialog->ShowWifiSettingsDlg();
        state.SetIterationTime(uploadMs / 1e3);
        if (!wifi.Answered() || progress != 100)
            state.SkipWithError("the upload did not finish");
    }
    dialog->OnClose();
    std::filesystem::remove_all(folder);
    Simulator().Command("longop ipc31 time 3000");
    state.counters["upload_1mb_ms"] = uploadMs;
    state.counters["ui_longest_stall_ms"] = double(stall);
}
BENCHMARK(BM_CertificateUpload1MB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A mail test the device ends after a second: the UI thread's longest pause meanwhile.
void BM_MailTestUiStall(benchmark::State& state)
{
    CBenchLogin login("dvr194");
    if (!Prepare(state, login))
        return;
    Simulator().Command("longop dvr194 time 1000");
    Simulator().Command("longop dvr194 mailtest done");
    auto dialog = OpenNetwork(login.User());
    double testMs = 0;
    qint64 stall = 0;
    for (auto _ : state)
    {
        const auto email = DizidTest::OnDialog<CEmailSettings>(
            [&](CEmailSettings* shown)
            {
                shown->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_SMTP"))->setText("mail.example.org");
                shown->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Port"))->setText("25");
                QElapsedTimer clock;
                stall = DizidBench::LongestUiPause(
                    [&]
                    {
                        clock.start();
                        shown->TestEmail();
                        DizidBench::RunEventsUntil([shown] { return !shown->IsTesting(); }, 10000);
                        testMs = Ms(clock);
                    });
                shown->reject();
            });
        dialog->ShowEmailSettingsDlg();
        state.SetIterationTime(testMs / 1e3);
        if (!email.Answered())
            state.SkipWithError("the e-mail dialog did not open");
    }
    dialog->OnClose();
    Simulator().Command("longop dvr194 time 3000");
    state.counters["mail_test_ms"] = testMs;
    state.counters["ui_longest_stall_ms"] = double(stall);
}
BENCHMARK(BM_MailTestUiStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
