// The maintenance actions on simulated devices: a firmware upgrade from the Other page with its
// progress and each end the device can report, the configuration file exported and imported
// through the dialog's buttons, and the remote control's dialog; screenshots of the running
// upgrade and of the remote control (screenshots/encoderconfig/ in the build folder).
#include "EncoderFixture.h"
#include "EncoderShots.h"

#include "platform/DevWire/DeviceFiles.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/StallProbe.h"
#include "support/TempDir.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"
#include "ui/encoderconfig/EncoderPageLists.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace EncoderTest;

namespace
{
using Bytes = std::vector<uint8_t>;

constexpr uint32_t s_nNewFirmware = 5u << 24 | 3u << 16 | 1u;

void PutDeviceFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class CDeviceConfigMaintenanceSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(const std::string& device)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.deviceName = [device](int) { return QString::fromStdString(device); };
        calls.mayConfigure = [](int) { return true; };
        calls.mayTransferConfig = [] { return true; };
        calls.configFileFolder = [this] { return QString::fromStdString(m_dir / "config"); };
        calls.chooseFile = [this](QWidget*, bool, const QString&, const QString&, const QString&)
        { return m_chosen; };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(device), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        return dialog;
    }

    static std::string Command(const std::string& line) { return Sim().Command(line); }

    static uint16_t NtpInterval(int user)
    {
        DEZ_NTPPARA ntp{};
        unsigned int returned = 0;
        EXPECT_TRUE(DizidTest::OffUiThread(
            [&] { return DEZ_GetDVRConfig(user, DEZ_GET_NTPCFG, 0, &ntp, sizeof ntp, &returned); }));
        return ntp.intervalMinutes;
    }

    static void SetNtpInterval(int user, uint16_t minutes)
    {
        DEZ_NTPPARA ntp{};
        unsigned int returned = 0;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&]
            {
                if (!DEZ_GetDVRConfig(user, DEZ_GET_NTPCFG, 0, &ntp, sizeof ntp, &returned))
                    return false;
                ntp.intervalMinutes = minutes;
                return DEZ_SetDVRConfig(user, DEZ_SET_NTPCFG, 0, &ntp, sizeof ntp) != 0;
            }));
    }

    const DizidTest::CTempDir m_dir;
    QString m_chosen;
    QStringList m_notices;
};

// Each way an upgrade ends is shown, and the controls come back; a sound file's upgrade asks for
// the restart that brings the new firmware.
TEST_F(CDeviceConfigMaintenanceSimTest, UpgradeFromTheOtherPageShowsItsProgressAndEnd)
{
    const CAppStyle style;
    // The event list, whose latest row the main window's event line shows.
    CBusinessInterfaceMgr notices;
    QStringList events;
    notices.SetEventSink([&events](const QString& text, const QDateTime&) { events << text; });
    const Bytes sound = DevWire::MakeFirmwareFile({s_nNewFirmware, DevWire::kFirmwareLanguageEnglish}, 4096);
    Bytes damaged = sound;
    damaged[100] ^= 0xFF;
    const struct
    {
        const char* what;
        Bytes file;
        const char* end;
        const char* notice;
    } cases[] = {
        {"damaged", damaged, "done",
         "dvr2301 Upgrade failed! The device refused the file: it is damaged or not made for this device."},
        {"language", DevWire::MakeFirmwareFile({s_nNewFirmware, DevWire::kFirmwareLanguageChinese}, 64),
         "done", "dvr2301 Document language upgrade version does not match."},
        {"link broken", sound, "neterror",
         "dvr2301 Upgrade failed! The link to the device broke during the upgrade."},
    };
    ASSERT_EQ(Command("longop dvr2301 time 800"), "ok");
    auto dialog = Open("dvr2301");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageOther);
    // The user starts an upgrade from its tab, and watches it there.
    auto* tabs = Find<QTabWidget>(*dialog, "m_pTabWidgetOther");
    tabs->setCurrentWidget(Find(*dialog, "tab_9"));
    auto* path = Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile");
    auto* update = Find<QPushButton>(*dialog, "m_ppushButton_Update");
    auto* bar = Find<QProgressBar>(*dialog, "m_pprogressBar_Update");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_notices.clear();
        const std::string file = m_dir / (std::string(c.what) + ".dav");
        PutDeviceFile(file, c.file);
        ASSERT_EQ(Command(std::string("longop dvr2301 upgrade ") + c.end), "ok");
        path->clear();
        path->addItem(QString::fromStdString(file));
        {
            const auto confirm = DizidTest::AnswerQuestion(true);
            update->click();
            ASSERT_TRUE(confirm.Answered());
        }
        EXPECT_FALSE(update->isEnabled());
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return update->isEnabled(); }));
        EXPECT_EQ(m_notices, QStringList{c.notice});
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.last(), c.notice);
        EXPECT_EQ(bar->value(), 0) << "a failed upgrade leaves no half-full bar";
        EXPECT_TRUE(Find<QPushButton>(*dialog, "m_pExportCfgBtn")->isEnabled());
        EXPECT_TRUE(DizidTest::WaitFor(
            [] {
                return Dizid::Test::CDevSimProcess::AnswerNumbers(
                           Command("longop dvr2301 open upgrade"))[0] == 0;
            }))
            << "the upgrade operation is left open";
    }

    // A sound file: the bar rises while the device takes it, then the restart question.
    ASSERT_EQ(Command("longop dvr2301 upgrade done"), "ok");
    ASSERT_EQ(Command("longop dvr2301 time 2500"), "ok");
    m_notices.clear();
    const std::string file = m_dir / "sound.dav";
    PutDeviceFile(file, sound);
    path->clear();
    path->addItem(QString::fromStdString(file));
    {
        const auto confirm = DizidTest::AnswerQuestion(true);
        update->click();
        ASSERT_TRUE(confirm.Answered());
    }
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return bar->value() > 0; }));
    EXPECT_LT(bar->value(), 100);
    ASSERT_TRUE(bar->isVisibleTo(dialog.get())) << "the picture shows the upgrade's progress";
    Shoot(*dialog, "dvr2301-upgrade-running");
    {
        // The page is read again once the device restarted: while it is away the page shows its
        // failed read, its controls back as they were.
        const auto reboot = DizidTest::AnswerQuestion(true);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return update->isEnabledTo(tabs); }, std::chrono::seconds(6)));
        EXPECT_TRUE(reboot.Answered());
    }
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(m_notices, QStringList{"Reboot successful."});
    EXPECT_EQ(events.last(), "dvr2301 Upgrade is successful.") << "the earlier failure is not the last word";
    dialog->OnClose();
    dialog.reset();
    const int again = LoggedInAfterRestart("dvr2301");
    DEZ_DEVICECFG_V40 device{};
    unsigned int returned = 0;
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&]
        { return DEZ_GetDVRConfig(again, DEZ_GET_DEVICECFG_V40, 0, &device, sizeof device, &returned); }));
    EXPECT_EQ(device.devSoftwareVersion[0], s_nNewFirmware) << "the new firmware runs after the restart";
    ASSERT_EQ(Command("longop dvr2301 time 3000"), "ok");
}

// The upgrade's end is told while a slow device still takes the closing of its operation: the
// window never waits for that answer.
TEST_F(CDeviceConfigMaintenanceSimTest, AnUpgradeEndsWithoutWaitingForTheDeviceToCloseIt)
{
    ASSERT_EQ(Command("longop dvr2301 time 800"), "ok");
    ASSERT_EQ(Command("longop dvr2301 upgrade done"), "ok");
    Bytes damaged = DevWire::MakeFirmwareFile({s_nNewFirmware, DevWire::kFirmwareLanguageEnglish}, 4096);
    damaged[100] ^= 0xFF;
    const std::string file = m_dir / "damaged.dav";
    PutDeviceFile(file, damaged);
    auto dialog = Open("dvr2301");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageOther);
    auto* path = Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile");
    path->clear();
    path->addItem(QString::fromStdString(file));
    {
        const auto confirm = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_ppushButton_Update")->click();
        ASSERT_TRUE(confirm.Answered());
    }
    // Looked at the moment the end is told: the close has not been answered yet, so either the
    // device still holds its answer or the operation is still open.
    bool closeUnansweredAtTheEnd = false;
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&closeUnansweredAtTheEnd]
                     {
                         const bool open = Dizid::Test::CDevSimProcess::AnswerNumbers(
                                               Command("longop dvr2301 open upgrade"))[0] != 0;
                         closeUnansweredAtTheEnd = open || DizidTest::HoldsStalledAnswer(Sim(), "dvr2301");
                     });
    ASSERT_EQ(Command("stall dvr2301 1500"), "ok"); // each answer held back 1.5 s
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return !m_notices.isEmpty(); }, std::chrono::seconds(60)));
    ASSERT_EQ(Command("stall dvr2301 0"), "ok");
    EXPECT_EQ(m_notices, QStringList{"dvr2301 Upgrade failed! The device refused the file: it is damaged or "
                                     "not made for this device."});
    EXPECT_TRUE(closeUnansweredAtTheEnd) << "the end was told only after the device answered the close";
    EXPECT_TRUE(DizidTest::WaitFor(
        [] {
            return Dizid::Test::CDevSimProcess::AnswerNumbers(Command("longop dvr2301 open upgrade"))[0] == 0;
        }))
        << "the operation is closed all the same";
    ASSERT_EQ(Command("longop dvr2301 time 3000"), "ok");
}

// The exported file brings back a record changed since; a damaged one is refused.
TEST_F(CDeviceConfigMaintenanceSimTest, ConfigFileExportedThenImported)
{
    const int user = LoggedIn("nvr200");
    SetNtpInterval(user, 7);
    auto dialog = Open("nvr200");
    m_chosen = QString::fromStdString(m_dir / "nvr200");
    Find<QPushButton>(*dialog, "m_pExportCfgBtn")->click();
    EXPECT_EQ(m_notices, QStringList{"Export Remote config file successful!"});
    std::ifstream exported(m_dir / "nvr200.bin", std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(exported), std::istreambuf_iterator<char>()};
    uint32_t type = 0;
    std::vector<DevWire::tagConfigFileRecord> records;
    ASSERT_TRUE(DevWire::ReadConfigFile(file.data(), file.size(), 1 << 20, type, records));
    EXPECT_EQ(type, 200u);

    SetNtpInterval(user, 30);
    Bytes damaged = file;
    damaged[8] ^= 0x01;
    PutDeviceFile(m_dir / "damaged.bin", damaged);
    m_notices.clear();
    m_chosen = QString::fromStdString(m_dir / "damaged.bin");
    {
        const auto confirm = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
    }
    EXPECT_EQ(m_notices, QStringList{"Import Remote config file failed!"});
    EXPECT_EQ(NtpInterval(user), 30);

    m_notices.clear();
    m_chosen = QString::fromStdString(m_dir / "nvr200.bin");
    {
        // The file takes the place of every setting: Return is not the answer that sends it.
        const auto returned = DizidTest::OnDialog<CWarningDlg>(
            [](CWarningDlg* question) { QTest::keyClick(question, Qt::Key_Return); });
        Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
        ASSERT_TRUE(returned.Answered());
    }
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join('|').toStdString();
    EXPECT_EQ(NtpInterval(user), 30) << "Return on the import question imported the file";
    {
        const auto declined = DizidTest::AnswerQuestion(false);
        Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
        ASSERT_TRUE(declined.Answered()) << "an import asks first";
    }
    EXPECT_TRUE(m_notices.isEmpty());
    EXPECT_EQ(NtpInterval(user), 30) << "a declined import sends nothing";
    {
        const auto confirm = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
    }
    EXPECT_EQ(m_notices, QStringList{"Import Remote config file successful!Take effect after reboot"});
    EXPECT_EQ(NtpInterval(user), 7);
    dialog->OnClose();
}

TEST_F(CDeviceConfigMaintenanceSimTest, RemoteControlOpensFromTheOtherPage)
{
    const CAppStyle style;
    auto dialog = Open("ipc31");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageOther);
    auto* opener = Find<QPushButton>(*dialog, "m_pBtnSet");
    ASSERT_TRUE(opener->isVisibleTo(dialog.get()));
    QString title;
    {
        const auto remote = DizidTest::OnDialog<CRemoteControlSet>(
            [&](CRemoteControlSet* set)
            {
                title = set->GetTitle();
                ShootWindow(*set, "ipc31-remote-control");
                set->reject();
            });
        opener->click();
        EXPECT_TRUE(remote.Answered());
    }
    EXPECT_EQ(title, "Remote Control Config");
    dialog->OnClose();
}
} // namespace
