// The backup dialogs and the RAID adapter's firmware upgrade against the simulator's x86
// recorder (nvr199: two backup disks, a RAID adapter).
#include "DialogHelpers.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/encoderconfig/storage/DeviceLogBackup.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/encoderconfig/storage/RemoteBackup.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/DudizavuBackup.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"
#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/UiThreadWatch.h"

#include "ui_RaidConfigDlg.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
using Dizid::Test::CDevSimLoginSuite;
using Dizid::Test::tagCapabilitySite;
using DizidTest::PumpUntil;

constexpr const char* kBackupDevice = "nvr199";
// Where the simulator keeps the last request of a backup kind (tools/devsim/BackupDisks.h).
constexpr uint32_t kBackupRequestSlot = 0x00D00200;

class BackupSimulatorTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    void SetUp() override
    {
        CDevSimLoginSuite<tagCapabilitySite>::SetUp();
        m_login = LoggedIn(kBackupDevice);
        ASSERT_EQ(Sim().Command(std::string("longop ") + kBackupDevice + " time 300"), "ok");
    }

    void TearDown() override
    {
        EXPECT_EQ(Sim().Command(std::string("deny ") + kBackupDevice + " backup off"), "ok");
        EXPECT_EQ(Sim().Command(std::string("longop ") + kBackupDevice + " time 3000"), "ok");
        CDevSimLoginSuite<tagCapabilitySite>::TearDown();
    }

    static std::vector<uint8_t> StoredRequest(uint32_t kind)
    {
        const std::string path = Sim().StateDir() + "/" + kBackupDevice + "/" +
                                 std::to_string(kBackupRequestSlot + kind) + "_0.rec";
        std::ifstream file(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    static void ChooseAndStart(QWidget& dialog, const char* start)
    {
        dialog.findChild<QComboBox*>("m_pcomboBoxDisk")->setCurrentIndex(1);
        QTest::mouseClick(dialog.findChild<QPushButton*>(start), Qt::LeftButton);
    }

    int m_login = -1;
    DizidTest::CNoticeRecorder m_notices;
};

// 20 record files and 50 pictures, each to "Backup is complete."; the device keeps each request
// as sent.
TEST_F(BackupSimulatorTest, RecordsAndPicturesBackUpToTheEnd)
{
    tagDEZ_BACKUP_NAME_PARAM records{};
    records.fileCount = 20;
    CRemoteBackup recordDialog(nullptr);
    recordDialog.SetBackupRecordInfo(m_login, 20, records);
    recordDialog.ShowBackup(true);
    recordDialog.show();
    auto* disks = recordDialog.findChild<QComboBox*>("m_pcomboBoxDisk");
    ASSERT_EQ(disks->count(), 3);
    EXPECT_EQ(disks->itemText(2), "USB1-2");
    ChooseAndStart(recordDialog, "m_pStartBtn");
    ASSERT_TRUE(recordDialog.IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return !recordDialog.IsRunning(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(m_notices.toasts.contains("Backup is complete."));
    const std::vector<uint8_t> storedRecords = StoredRequest(DevWire::kBackupRecords);
    ASSERT_EQ(storedRecords.size(), sizeof records);
    tagDEZ_BACKUP_NAME_PARAM sent{};
    std::memcpy(&sent, storedRecords.data(), sizeof sent);
    EXPECT_EQ(sent.fileCount, 20u);
    EXPECT_STREQ(sent.diskDescription, "USB1-1");

    m_notices.toasts.clear();
    tagDEZ_BACKUP_PICTURE_PARAM pictures{};
    pictures.pictureCount = 50;
    std::strcpy(pictures.pictureList[49].pictureName, "ch01_50");
    CRemoteBackup pictureDialog(nullptr);
    pictureDialog.SetBackupSnapshotInfo(m_login, 50 * 300, pictures);
    pictureDialog.ShowBackup(false);
    pictureDialog.show();
    ChooseAndStart(pictureDialog, "m_pStartBtn");
    ASSERT_TRUE(PumpUntil([&] { return !pictureDialog.IsRunning(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(m_notices.toasts.contains("Backup is complete."));
    const std::vector<uint8_t> storedPictures = StoredRequest(DevWire::kBackupPictures);
    ASSERT_EQ(storedPictures.size(), sizeof pictures);
    EXPECT_STREQ(reinterpret_cast<const char*>(storedPictures.data()) + 8 + 49 * 164, "ch01_50");
}

// The device's refusals (set on the control port) reach the notice texts; an abnormal end is
// reported; Stop ends a backup that would run for ever.
TEST_F(BackupSimulatorTest, RefusalsAbnormalEndsAndStop)
{
    CRemoteBackup dialog(nullptr);
    dialog.SetBackupRecordInfo(m_login, 1, tagDEZ_BACKUP_NAME_PARAM{});
    dialog.ShowBackup(true);
    dialog.show();
    for (unsigned int error : {23u, 59u, 60u, 90u})
    {
        ASSERT_EQ(Sim().Command(std::string("deny ") + kBackupDevice + " backup " + std::to_string(error)),
                  "ok");
        ChooseAndStart(dialog, "m_pStartBtn");
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_TRUE(m_notices.toasts.contains(qDizid::Backup::RecordStartRefusal(error).text)) << error;
    }
    ASSERT_EQ(Sim().Command(std::string("deny ") + kBackupDevice + " backup off"), "ok");

    ASSERT_EQ(Sim().Command(std::string("longop ") + kBackupDevice + " backup failed"), "ok");
    ChooseAndStart(dialog, "m_pStartBtn");
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsRunning(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(m_notices.rows.contains("File backup abnormal!"));

    ASSERT_EQ(Sim().Command(std::string("longop ") + kBackupDevice + " backup never"), "ok");
    ChooseAndStart(dialog, "m_pStartBtn");
    ASSERT_TRUE(dialog.IsRunning());
    auto* bar = dialog.findChild<QProgressBar*>("m_pprogressBar_Backup");
    ASSERT_TRUE(PumpUntil([&] { return bar->value() > 0; }, std::chrono::seconds(10)));
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_pStopBtn"), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(Sim().Command(std::string("longop ") + kBackupDevice + " backup done"), "ok");
}

// The log of disks 1 and 3 reaches the device as those bytes; a refusal shows its box.
TEST_F(BackupSimulatorTest, ALogBackupReachesTheDeviceAsTicked)
{
    CDeviceLogBackup dialog(nullptr);
    const tagDEZ_BACKUP_LOG_PARAM request = *qDizid::Backup::LogRequest({1, 3});
    dialog.SetBackupLogInfo(m_login, request);
    dialog.ShowBackup();
    dialog.show();
    QStringList texts;
    const auto readBox = [&](CWarningDlg* box)
    {
        texts << box->GetTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        box->reject();
    };
    {
        const auto done = DizidTest::OnDialog<CWarningDlg>(readBox);
        ChooseAndStart(dialog, "m_ppushButtonStart");
        ASSERT_TRUE(PumpUntil([&] { return done.Answered(); }, std::chrono::seconds(10)));
    }
    EXPECT_TRUE(texts.contains("Backup is complete.")) << texts.join('|').toStdString();
    tagDEZ_BACKUP_LOG_PARAM expected = request;
    std::strcpy(expected.diskDescription, "USB1-1");
    const std::vector<uint8_t> stored = StoredRequest(DevWire::kBackupLog);
    ASSERT_EQ(stored.size(), sizeof expected);
    EXPECT_EQ(std::memcmp(stored.data(), &expected, sizeof expected), 0);
    EXPECT_EQ(stored[36], 1);
    EXPECT_EQ(stored[37], 3);
    EXPECT_EQ(stored[164], 2);

    ASSERT_EQ(Sim().Command(std::string("deny ") + kBackupDevice + " backup 510"), "ok");
    texts.clear();
    {
        const auto refused = DizidTest::OnDialog<CWarningDlg>(readBox);
        ChooseAndStart(dialog, "m_ppushButtonStart");
        EXPECT_TRUE(refused.Answered());
    }
    EXPECT_TRUE(texts.contains("Device do not have log") && texts.contains("Information"))
        << texts.join('|').toStdString();
}

// The adapter's firmware upgrade through the management dialog ends in state 1 and offers the
// reboot; a device without a RAID adapter refuses the start.
TEST_F(BackupSimulatorTest, TheRaidAdapterUpgradesAndOffersTheReboot)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("adapter.vur");
    {
        std::ofstream out(file.toStdString(), std::ios::binary);
        out << "firmware";
    }
    Dizid::RAID raid;
    raid.supported = true;
    CRaidConfigDlg dialog(m_login, nullptr);
    dialog.SetRaidCapability(&raid, 0);
    dialog.SetDeviceRight([] { return true; });
    dialog.SetDeviceX86NVR(true);
    dialog.show();
    const auto& ui = dialog.Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::AdapterTab);
    ui.m_pUpgradeFileCmb->addItem(file);
    ui.m_pUpgradeFileCmb->setCurrentIndex(0);
    {
        const auto noReboot = DizidTest::AnswerQuestion(false);
        QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
        ASSERT_TRUE(PumpUntil([&] { return noReboot.Answered(); }, std::chrono::seconds(10)));
    }
    EXPECT_EQ(ui.m_pUpgradeProgressBar->value(), 100);
    EXPECT_FALSE(dialog.IsBusy());

    const int camera = LoggedIn("ipc31");
    const QByteArray path = file.toLocal8Bit();
    DizidTest::OffUiThread(
        [&]
        {
            EXPECT_LT(DEZ_AdapterUpgrade(camera, path.constData()), 0);
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_UNSUPPORTED));
        });
}
} // namespace
