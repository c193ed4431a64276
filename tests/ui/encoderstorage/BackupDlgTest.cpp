// The backup dialogs against a fake device: the rules (polled states, space texts, refusals,
// the log request), then the record/picture dialog's notices and the log dialog's boxes.
#include "DialogHelpers.h"
#include "FakeBackupSdk.h"

#include "ui/widgets/base/DeviceText.h"
#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/encoderconfig/storage/DeviceLogBackup.h"
#include "ui/encoderconfig/storage/RemoteBackup.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include "platform/Dudizavu/DudizavuBackup.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using DizidTest::PumpUntil;
using DizidTest::tagFakeBackup;
using qDizid::Backup::Poll;

TEST(BackupRules, PolledStates)
{
    const struct
    {
        unsigned int state;
        Poll poll;
    } cases[] = {
        {0, Poll::Progress},
        {99, Poll::Progress},
        {100, Poll::Complete},
        {101, Poll::Abnormal},
        {102, Poll::Wait},
        {399, Poll::Wait},
        {400, Poll::Abnormal},
        {401, Poll::Wait},
        {499, Poll::Wait},
        {500, Poll::Abnormal},
        {static_cast<unsigned int>(-1), Poll::Abnormal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qDizid::Backup::PollOf(c.state), c.poll) << c.state;
}

// Record mode counts whole megabytes; picture mode shows kilobytes as megabytes, never under
// 0.01, and needs only the whole megabytes.
TEST(BackupRules, SpaceTextsAndNeeds)
{
    const struct
    {
        bool records;
        int64_t required;
        const char* text;
        int64_t neededMB;
    } cases[] = {
        {true, 0, "Space required for backup:0MB", 0},
        {true, 1500, "Space required for backup:1500MB", 1500},
        {false, 5, "Space required for backup:0.01MB", 0},
        {false, 2048, "Space required for backup:2.00MB", 2},
        {false, 3583, "Space required for backup:3.50MB", 3},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(qDizid::Backup::RequiredSpaceText(c.records, c.required), c.text);
        EXPECT_EQ(qDizid::Backup::NeededMB(c.records, c.required), c.neededMB);
    }
    EXPECT_EQ(qDizid::Backup::FreeSpaceText(30208), "Free Space(MB):30208MB");
}

TEST(BackupRules, RefusedStarts)
{
    const struct
    {
        unsigned int error;
        const char* text;
        bool eventRow;
    } records[] = {
        {23, "Device doesn't support this function.", false},
        {59, "No enough space, operation cannot continue.", true},
        {60, "Cannot find the disk.", true},
        {90, "File backup in progress.", false},
        {17, "Failed to backup files!", true},
    };
    for (const auto& c : records)
    {
        const auto refusal = qDizid::Backup::RecordStartRefusal(c.error);
        EXPECT_EQ(refusal.text, c.text) << c.error;
        EXPECT_EQ(refusal.eventRow, c.eventRow) << c.error;
    }
    const struct
    {
        unsigned int error;
        const char* title;
        const char* text;
    } logs[] = {
        {503, "Warning", "No enough space, operation cannot continue."},
        {506, "Warning", "Backup device not exist"},
        {510, "Information", "Device do not have log"},
        {59, "Error", "Failed to backup files!"},
    };
    for (const auto& c : logs)
    {
        const auto refusal = qDizid::Backup::LogStartRefusal(c.error);
        EXPECT_EQ(refusal.title, c.title) << c.error;
        EXPECT_EQ(refusal.text, c.text) << c.error;
    }
}

TEST(BackupRules, LogRequestOfTheTickedDisks)
{
    const auto two = qDizid::Backup::LogRequest({1, 3});
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->diskCount, 2);
    EXPECT_EQ(two->diskNumbers[0], 1);
    EXPECT_EQ(two->diskNumbers[1], 3);
    EXPECT_EQ(two->diskNumbers[2], 0);
    EXPECT_EQ(two->diskDescription[0], '\0');

    const auto full = qDizid::Backup::LogRequest(std::vector<int>(128, 2));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->diskCount, 128);
    EXPECT_FALSE(qDizid::Backup::LogRequest(std::vector<int>(129, 2)).has_value());
    EXPECT_FALSE(qDizid::Backup::LogRequest({}).has_value());
    EXPECT_FALSE(qDizid::Backup::LogRequest({1, 256}).has_value());
}

class BackupDlgTest : public ::testing::Test
{
protected:
    std::unique_ptr<CRemoteBackup> OpenRecords(int32_t requiredMB, int login = 3)
    {
        auto dialog = std::make_unique<CRemoteBackup>(nullptr, tagFakeBackup::Sdk(m_fake));
        tagDEZ_BACKUP_NAME_PARAM record{};
        record.fileCount = 2;
        dialog->SetBackupRecordInfo(login, requiredMB, record);
        dialog->ShowBackup(true);
        dialog->show();
        return dialog;
    }

    static QComboBox* Disks(QWidget& dialog) { return dialog.findChild<QComboBox*>("m_pcomboBoxDisk"); }
    static QPushButton* Button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(name);
    }

    bool Running(CDeviceBackupDlg& dialog)
    {
        return PumpUntil([&] { return dialog.IsRunning(); });
    }

    std::shared_ptr<tagFakeBackup> m_fake = std::make_shared<tagFakeBackup>();
    DizidTest::CNoticeRecorder m_notices;
};

// The disk box, the free space of the chosen disk, and a backup from start to "Backup is
// complete.": progress shown, controls locked meanwhile, the free space read again, the handle
// released, the bar back at 0.
TEST_F(BackupDlgTest, ARecordBackupRunsToItsEnd)
{
    m_fake->states = {35, 100};
    auto dialog = OpenRecords(150);
    QComboBox* disks = Disks(*dialog);
    ASSERT_EQ(disks->count(), 3);
    EXPECT_EQ(disks->itemText(0), "Select backup device");
    EXPECT_EQ(disks->itemText(1), "USB1-1");
    EXPECT_EQ(disks->itemData(1, Qt::ToolTipRole).toString(), "USB1-1");
    auto* freeSpace = dialog->findChild<QLabel*>("m_plabelFreeSpace");
    EXPECT_FALSE(freeSpace->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>("m_plabelRequireSpace")->text(), "Space required for backup:150MB");

    disks->setCurrentIndex(1);
    EXPECT_TRUE(freeSpace->isVisible());
    EXPECT_EQ(freeSpace->text(), "Free Space(MB):2000MB");
    dialog->findChild<QCheckBox*>("m_pcheckBoxPlayer")->setChecked(true);
    const int readsBefore = m_fake->diskListReads;
    QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Running(*dialog));
    EXPECT_FALSE(disks->isEnabled());
    EXPECT_FALSE(Button(*dialog, "m_pGetInfoBtn")->isEnabled());
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        ASSERT_EQ(m_fake->recordStarts.size(), 1u);
        EXPECT_STREQ(m_fake->recordStarts[0].diskDescription, "USB1-1");
        EXPECT_EQ(m_fake->recordStarts[0].backupPlayer, 1);
        EXPECT_EQ(m_fake->recordStarts[0].fileCount, 2u);
    }
    // Start while it runs is ignored (Return runs Confirm, which asks instead: not used here).
    dialog->OnStartBackup();
    EXPECT_EQ(m_fake->Starts(), 1);
    auto* bar = dialog->findChild<QProgressBar*>("m_pprogressBar_Backup");
    EXPECT_TRUE(PumpUntil([&] { return bar->value() == 35; }, std::chrono::seconds(5)));
    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsRunning(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(m_notices.toasts.contains("Backup is complete."));
    EXPECT_TRUE(m_notices.rows.isEmpty());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(disks->isEnabled());
    EXPECT_EQ(disks->currentIndex(), 1);
    EXPECT_GT(m_fake->diskListReads, readsBefore + 1); // before the start and after the end
    EXPECT_TRUE(PumpUntil([&] { return m_fake->Stopped() == std::vector<int>{7}; }));
}

// A disk's name is device text: read in the device codec, within its field, control characters
// dropped for the box; the start still names the disk with the device's own bytes.
TEST_F(BackupDlgTest, DiskNamesAreShownAsDeviceText)
{
    const QByteArray wide = qDizid::DeviceText::Encode(QString::fromUtf8("U\u76d8-2"), 32).bytes;
    m_fake->disks = {{"USB\a1-1\r\n", 2000}, {wide.toStdString(), 12}, {std::string(32, 'D'), 5}};
    auto dialog = OpenRecords(1);
    QComboBox* disks = Disks(*dialog);
    ASSERT_EQ(disks->count(), 4);
    EXPECT_EQ(disks->itemText(1), "USB1-1");
    EXPECT_EQ(disks->itemData(1, Qt::ToolTipRole).toString(), "USB1-1");
    EXPECT_EQ(disks->itemText(2), QString::fromUtf8("U\u76d8-2"));
    EXPECT_EQ(disks->itemText(3), QString(32, 'D')) << "a full field has no terminator";

    disks->setCurrentIndex(1);
    QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Running(*dialog));
    dialog->OnStopBackup();
    std::lock_guard<std::mutex> lock(m_fake->mutex);
    ASSERT_EQ(m_fake->recordStarts.size(), 1u);
    EXPECT_STREQ(m_fake->recordStarts[0].diskDescription, "USB\a1-1\r\n");
}

// Required space equal to the free space asks first; a refusal of the question starts nothing.
// Pictures of 5 KB need 0 MB, so only a disk with no space asks.
TEST_F(BackupDlgTest, TooLittleSpaceAsksBeforeStarting)
{
    auto dialog = OpenRecords(2000);
    Disks(*dialog)->setCurrentIndex(1);
    {
        const auto no = DizidTest::AnswerQuestion(false);
        QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
        EXPECT_TRUE(no.Answered());
    }
    EXPECT_EQ(m_fake->Starts(), 0);

    m_fake->disks = {{"USB1-1", 0}, {"USB1-2", 1}};
    auto pictures = std::make_unique<CRemoteBackup>(nullptr, tagFakeBackup::Sdk(m_fake));
    pictures->SetBackupSnapshotInfo(3, 5, tagDEZ_BACKUP_PICTURE_PARAM{});
    pictures->ShowBackup(false);
    pictures->show();
    EXPECT_FALSE(pictures->findChild<QCheckBox*>("m_pcheckBoxPlayer")->isVisible());
    EXPECT_EQ(pictures->findChild<QLabel*>("m_plabelRequireSpace")->text(),
              "Space required for backup:0.01MB");
    Disks(*pictures)->setCurrentIndex(2);
    QTest::mouseClick(Button(*pictures, "m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Running(*pictures));
    pictures->OnStopBackup();
    Disks(*pictures)->setCurrentIndex(1);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(Button(*pictures, "m_pStartBtn"), Qt::LeftButton);
        EXPECT_TRUE(yes.Answered());
    }
    std::lock_guard<std::mutex> lock(m_fake->mutex);
    ASSERT_EQ(m_fake->pictureStarts.size(), 2u);
    EXPECT_STREQ(m_fake->pictureStarts[0].diskDescription, "USB1-2");
    EXPECT_STREQ(m_fake->pictureStarts[1].diskDescription, "USB1-1");
}

// No disk chosen, no disk list, a disk gone before the start, and the device's refusals.
TEST_F(BackupDlgTest, WhatStartsNothing)
{
    auto dialog = OpenRecords(1);
    QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
    EXPECT_TRUE(m_notices.toasts.contains("Please select backup device."));

    Disks(*dialog)->setCurrentIndex(2);
    m_fake->disks.resize(1);
    QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
    EXPECT_EQ(Disks(*dialog)->count(), 2);
    EXPECT_EQ(Disks(*dialog)->currentIndex(), 0);

    m_fake->startHandle = -1;
    for (unsigned int error : {23u, 59u, 60u, 90u, 41u})
    {
        m_fake->startError = error;
        Disks(*dialog)->setCurrentIndex(1);
        QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
        EXPECT_FALSE(dialog->IsRunning());
        const QString text = qDizid::Backup::RecordStartRefusal(error).text;
        EXPECT_TRUE(m_notices.toasts.contains(text)) << text;
        EXPECT_EQ(m_notices.rows.contains(text), qDizid::Backup::RecordStartRefusal(error).eventRow) << text;
    }

    m_fake->listFails = true;
    QTest::mouseClick(Button(*dialog, "m_pGetInfoBtn"), Qt::LeftButton);
    EXPECT_EQ(Disks(*dialog)->count(), 1);
    EXPECT_TRUE(m_notices.rows.contains("Failed to get available backup disk information!"));
    auto noLogin = OpenRecords(1, -1);
    EXPECT_EQ(Disks(*noLogin)->count(), 1);
}

// While a backup runs the close button does nothing; Stop ends it; Cancel asks, stops, closes;
// polls that go unanswered ten times end it as abnormal.
TEST_F(BackupDlgTest, ARunningBackupEndsOnlyByStopOrAnAnsweredQuestion)
{
    m_fake->states = {20};
    auto dialog = OpenRecords(1);
    Disks(*dialog)->setCurrentIndex(1);
    QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Running(*dialog));
    dialog->OnClose();
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(Button(*dialog, "m_pStopBtn"), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_TRUE(Button(*dialog, "m_pStartBtn")->isEnabled());
    EXPECT_TRUE(PumpUntil([&] { return m_fake->Stopped().size() == 1; }));
    dialog->OnStopBackup();
    EXPECT_EQ(m_fake->Stopped().size(), 1u);

    QTest::mouseClick(Button(*dialog, "m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Running(*dialog));
    {
        const auto no = DizidTest::AnswerQuestion(false);
        dialog->OnCancel();
        EXPECT_TRUE(no.Answered());
    }
    EXPECT_TRUE(dialog->isVisible());
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        dialog->OnCancel();
        EXPECT_TRUE(yes.Answered());
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(PumpUntil([&] { return m_fake->Stopped().size() == 2; }));

    m_fake->pollsFail = true;
    auto silent = OpenRecords(1);
    Disks(*silent)->setCurrentIndex(1);
    QTest::mouseClick(Button(*silent, "m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Running(*silent));
    ASSERT_TRUE(PumpUntil([&] { return !silent->IsRunning(); }, std::chrono::seconds(20)));
    EXPECT_EQ(m_fake->polls, 10);
    EXPECT_TRUE(m_notices.rows.contains("File backup abnormal!"));
}

// The texts of the boxes the log dialog shows, each read and closed.
QStringList BoxTexts(CWarningDlg* box)
{
    QStringList texts{box->GetTitle()};
    for (const QLabel* label : box->findChildren<QLabel*>())
        texts << label->text();
    box->reject();
    return texts;
}

// The log dialog: its request goes out with the chosen disk, its ends and refusals are boxes
// with titles, and the bar returns to 0 after the completion box.
TEST_F(BackupDlgTest, ALogBackupAndItsBoxes)
{
    m_fake->states = {50, 100};
    CDeviceLogBackup dialog(nullptr, tagFakeBackup::Sdk(m_fake));
    dialog.SetBackupLogInfo(3, *qDizid::Backup::LogRequest({1, 3}));
    dialog.ShowBackup();
    dialog.show();
    QStringList texts;
    const auto box = [&]
    { return DizidTest::OnDialog<CWarningDlg>([&](CWarningDlg* b) { texts = BoxTexts(b); }); };
    {
        const auto answer = box();
        QTest::mouseClick(Button(dialog, "m_ppushButtonStart"), Qt::LeftButton);
        EXPECT_TRUE(answer.Answered());
        EXPECT_TRUE(texts.contains("Please select backup device.")) << texts.join('|');
    }
    Disks(dialog)->setCurrentIndex(2);
    EXPECT_EQ(dialog.findChild<QLabel*>("m_plabelFreeSpace")->text(), "Free Space(MB):12MB");
    {
        const auto answer = box();
        QTest::mouseClick(Button(dialog, "m_ppushButtonStart"), Qt::LeftButton);
        ASSERT_TRUE(Running(dialog));
        auto* bar = dialog.findChild<QProgressBar*>("m_pprogressBarBackup");
        ASSERT_TRUE(PumpUntil([&] { return answer.Answered(); }, std::chrono::seconds(5)));
        EXPECT_TRUE(texts.contains("Backup is complete.")) << texts.join('|');
        EXPECT_TRUE(PumpUntil([&] { return bar->value() == 0 && !dialog.IsRunning(); }));
    }
    EXPECT_EQ(m_fake->polls, 2);
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        ASSERT_EQ(m_fake->logStarts.size(), 1u);
        EXPECT_STREQ(m_fake->logStarts[0].diskDescription, "USB1-2");
        EXPECT_EQ(m_fake->logStarts[0].diskCount, 2);
        EXPECT_EQ(m_fake->logStarts[0].diskNumbers[1], 3);
    }
    EXPECT_TRUE(Button(dialog, "m_ppushButtonStart")->isEnabled());

    m_fake->startHandle = -1;
    for (unsigned int error : {503u, 506u, 510u, 9u})
    {
        m_fake->startError = error;
        const auto answer = box();
        QTest::mouseClick(Button(dialog, "m_ppushButtonStart"), Qt::LeftButton);
        EXPECT_TRUE(answer.Answered());
        const auto refusal = qDizid::Backup::LogStartRefusal(error);
        EXPECT_TRUE(texts.contains(refusal.text) && texts.contains(refusal.title)) << texts.join('|');
    }
    EXPECT_TRUE(m_notices.toasts.isEmpty());
}
} // namespace
