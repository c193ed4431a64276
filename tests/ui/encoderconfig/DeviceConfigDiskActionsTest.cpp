// The HDD page's actions over stand-in device calls: formatting the checked disks, a disk's
// attribute and group, the deletion of invalid disks and the RAID switch.
#include "EncoderFixture.h"

#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/ScreenshotCheck.h"
#include "ui/encoderconfig/storage/HDDAttribute.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <optional>

using namespace EncoderTest;

namespace
{
constexpr int s_nDiskActionsUser = 12;
constexpr int s_nDiskActionsPage = 6;

class CDeviceConfigDiskActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sim.basicDocument =
            "<BasicCapability version=\"2.0\"><SoftwareCapability><HDgroupConfig>1</HDgroupConfig>"
            "<DelInvalidDisk>1</DelInvalidDisk></SoftwareCapability></BasicCapability>";
        SeedDisks({1, 2, 2}, {0, 1, 2});
        DEZ_HDGROUP_CFG groups;
        std::memset(&groups, 0, sizeof(groups));
        groups.groupCount = 2;
        groups.groups[0].groupNumber = 1;
        groups.groups[1].groupNumber = 2;
        m_sim.records.Seed(DEZ_GET_HDGROUP_CFG, 0, groups);
        m_sim.records.Link(DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG);
        m_sim.records.Link(DEZ_GET_HDCFG, DEZ_SET_HDCFG);
    }
    // The disk record: disk numbers as given, each in its group.
    void SeedDisks(const std::vector<int>& groups, const std::vector<int>& numbers, int status = 0)
    {
        auto disks = std::make_unique<DEZ_HDCFG>();
        std::memset(disks.get(), 0, sizeof(*disks));
        disks->size = sizeof(*disks);
        disks->diskCount = static_cast<uint32_t>(groups.size());
        for (size_t entry = 0; entry < groups.size(); ++entry)
        {
            disks->disks[entry].diskNumber = static_cast<uint32_t>(numbers[entry]);
            disks->disks[entry].capacity = 1000;
            disks->disks[entry].diskStatus = static_cast<uint32_t>(status);
            disks->disks[entry].group = static_cast<uint32_t>(groups[entry]);
        }
        m_sim.records.Seed(DEZ_GET_HDCFG, 0, *disks);
    }
    std::unique_ptr<CDeviceConfig> OpenDisks(int type)
    {
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(type));
        auto dialog = std::make_unique<CDeviceConfig>(s_nDiskActionsUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->SetFormatPollMilliseconds(1);
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nDiskActionsPage);
        return dialog;
    }
    static QStandardItemModel* Disks(CDeviceConfig& dialog)
    {
        return static_cast<QStandardItemModel*>(Find<QTreeView>(dialog, "m_pHDDTreeView")->model());
    }
    static void Check(CDeviceConfig& dialog, std::initializer_list<int> rows)
    {
        for (int row : rows)
            Disks(dialog)->item(row, 0)->setCheckState(Qt::Checked);
    }
    static void ClickRow(CDeviceConfig& dialog, int row)
    {
        auto* view = Find<QTreeView>(dialog, "m_pHDDTreeView");
        view->setCurrentIndex(view->model()->index(row, 2));
        emit view->clicked(view->currentIndex());
    }
    // Confirms the format question (the run starts disabling the dialog).
    static void ConfirmFormat(CDeviceConfig& dialog)
    {
        ClickRow(dialog, 0); // the format button waits for a click in the table
        const auto question = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(dialog, "m_pHDDFromatBtn")->click();
        ASSERT_TRUE(question.Answered());
    }
    static void WaitForTheRunsEnd(CDeviceConfig& dialog)
    {
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return dialog.isEnabled(); }));
    }
    static void FormatConfirmed(CDeviceConfig& dialog)
    {
        ConfirmFormat(dialog);
        WaitForTheRunsEnd(dialog);
    }
    std::vector<unsigned int> WrittenCommands() const { return WrittenCommandsOf(m_sim.records); }

    tagDeviceStandIns m_sim;
    QStringList m_notices;
};
} // namespace

// The dialog opens at its form's size, widened only as far as the disk row needs (in the
// program's font the captions take more than the form's 900 pixels leave), and grows as the user
// drags its corner; the disk table takes the room.
TEST_F(CDeviceConfigDiskActionsTest, TheDialogGrowsAndTheDiskTableTakesTheRoom)
{
    SeedDisks({1, 1}, {0, 1});
    auto dialog = OpenDisks(194);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->height(), 660);
    EXPECT_GE(dialog->width(), 900);
    EXPECT_EQ(dialog->minimumSize(), dialog->size());
    auto* table = Find<QTreeView>(*dialog, "m_pHDDTreeView");
    const QSize before = table->size();
    dialog->resize(1300, 900);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return dialog->size() == QSize(1300, 900); }));
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return table->width() >= before.width() + 300; }))
        << table->width() << " from " << before.width();
    EXPECT_GE(table->height(), before.height() + 150) << "from " << before.height();
    EXPECT_TRUE(Find<QWidget>(*dialog, "m_pSizeGrip")->isVisible());
}

// The format question names the disks it erases, as their rows show them.
TEST_F(CDeviceConfigDiskActionsTest, TheFormatQuestionNamesTheDisks)
{
    auto dialog = OpenDisks(194);
    dialog->show();
    ClickRow(*dialog, 0);
    Check(*dialog, {0, 2});
    QString asked;
    const auto question = DizidTest::OnDialog<CWarningDlg>(
        [&asked](CWarningDlg* box)
        {
            asked = box->findChild<QLabel*>("m_pInfoLabel")->text();
            box->reject();
        });
    Find<QPushButton>(*dialog, "m_pHDDFromatBtn")->click();
    ASSERT_TRUE(question.Answered());
    EXPECT_EQ(asked, "All data on Hard disk 1, 3 will be erased. Are you sure you want to format them?");
    EXPECT_TRUE(m_sim.formatKeys.empty());
}

// Return or Enter on the format question is the safe answer: no disk is formatted.
TEST_F(CDeviceConfigDiskActionsTest, ReturnOnTheFormatQuestionFormatsNothing)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    {
        auto dialog = OpenDisks(194);
        dialog->show();
        ClickRow(*dialog, 0);
        Check(*dialog, {0, 1});
        const auto asked = DizidTest::OnDialog<CWarningDlg>([key](CWarningDlg* question)
                                                            { QTest::keyClick(question, key); });
        Find<QPushButton>(*dialog, "m_pHDDFromatBtn")->click();
        ASSERT_TRUE(asked.Answered());
        EXPECT_TRUE(m_sim.formatKeys.empty()) << key;
        EXPECT_TRUE(dialog->isEnabled());
    }
}

// Return or Enter on the array settings' question (they reset the disks' parameters) is the safe
// answer too: the dialog that changes arrays does not open.
TEST_F(CDeviceConfigDiskActionsTest, ReturnOnTheArraySettingsQuestionOpensNothing)
{
    tagDEZ_RAID_ADAPTER_INFO adapter;
    std::memset(&adapter, 0, sizeof(adapter));
    m_sim.records.Seed(DEZ_GET_RAID_ADAPTER_INFO, 0, adapter);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    {
        auto dialog = OpenDisks(194);
        dialog->show();
        const auto asked = DizidTest::OnDialog<CWarningDlg>([key](CWarningDlg* question)
                                                            { QTest::keyClick(question, key); });
        const auto opened = DizidTest::OnDialog<CRaidConfigDlg>([](CRaidConfigDlg* raid) { raid->reject(); },
                                                                std::chrono::seconds(2));
        dialog->OnRaidConfigBtnClick();
        ASSERT_TRUE(asked.Answered()) << key;
        EXPECT_FALSE(opened.Answered()) << key;
    }
}

// Three disks: the second refused at its start, the third abnormal; the first formats.  Each
// handle is closed, the summary names the two, and the record read again keeps the page's
// unsaved group of a formatted disk, found by its number though the device lists it elsewhere.
TEST_F(CDeviceConfigDiskActionsTest, FormatRunsEachCheckedDiskAndNamesTheFailed)
{
    auto dialog = OpenDisks(194);
    dialog->show();
    ClickRow(*dialog, 0);
    ASSERT_TRUE(Find<QPushButton>(*dialog, "m_pHDDFromatBtn")->isEnabled());
    m_sim.formatStarts = {{1, 0}, {-1, 29}, {3, 0}};
    m_sim.formatPolls[1] = {{true, 50, DEZ_FORMAT_RUNNING}, {false, 0, 0}, {true, 90, DEZ_FORMAT_DONE}};
    m_sim.formatPolls[3] = {{true, 30, DEZ_FORMAT_ABNORMAL}};
    Check(*dialog, {0, 1, 2});
    // A group edited but not saved, and the device listing its disks in another order afterwards.
    auto* working = static_cast<QStandardItemModel*>(Disks(*dialog));
    ASSERT_EQ(working->rowCount(), 3);
    {
        const auto accept = DizidTest::OnDialog<CHDDAttribute>(
            [](CHDDAttribute* attribute)
            {
                attribute->SetDisk(0, 0, 5, 0);
                attribute->done(1);
            });
        ClickRow(*dialog, 0);
        Find<QPushButton>(*dialog, "m_pHDDModBtn")->click();
        ASSERT_TRUE(accept.Answered());
    }
    Check(*dialog, {0, 1, 2});
    SeedDisks({2, 2, 1}, {2, 1, 0});
    FormatConfirmed(*dialog);
    EXPECT_EQ(m_sim.formatKeys, (std::vector<int>{0, 1, 2})) << "rows are the keys on this device";
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return m_sim.FormatCloses() == std::vector<int>{1, 3}; }));
    EXPECT_EQ(m_sim.endsOnUiThread.load(), 0) << "a format's end waited for the device";
    EXPECT_EQ(m_notices, QStringList{"DVR-7 Hard disk 2 Hard disk 3  HDD formatting failed!"});
    // The page keeps the outcome beside the bar, and no half-full bar reads as a format under way.
    EXPECT_EQ(Find<QLabel>(*dialog, "m_plabelFormatHDDNum")->text(),
              "Hard disk 2 Hard disk 3  HDD formatting failed!");
    EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pHDDProgressBar")->value(), 0);
    EXPECT_EQ(Find<QLabel>(*dialog, "m_pResultLabel")->text(),
              "DVR-7 Hard disk 2 Hard disk 3  HDD formatting failed!");
    EXPECT_EQ(Disks(*dialog)->item(2, 0)->text(), "1");
    EXPECT_EQ(Disks(*dialog)->item(2, 2)->text(), "1000 MB") << "a capacity with its unit";
    EXPECT_EQ(Disks(*dialog)->item(2, 6)->text(), "Group05") << "disk 1's unsaved group kept";
    EXPECT_EQ(Disks(*dialog)->item(0, 6)->text(), "Group02") << "the device's own group";
    // The save writes the kept group.
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_sim.records.Stored<DEZ_HDCFG>(DEZ_GET_HDCFG, 0).disks[2].group, 5u);
}

TEST_F(CDeviceConfigDiskActionsTest, NothingCheckedRefusedOrWithoutPrivilegeFormatsNothing)
{
    auto dialog = OpenDisks(194);
    {
        const auto information = DizidTest::AnswerQuestion(true);
        dialog->FormatHDD();
        ASSERT_TRUE(information.Answered());
    }
    Check(*dialog, {1});
    {
        const auto cancel = DizidTest::AnswerQuestion(false);
        dialog->FormatHDD();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_TRUE(m_sim.formatKeys.empty());
    // A ticked row that names no disk is no disk: the same information, no "Format Completed".
    Disks(*dialog)->item(1, 0)->setText("0");
    {
        const auto information = DizidTest::AnswerQuestion(true);
        dialog->FormatHDD();
        ASSERT_TRUE(information.Answered());
    }
    EXPECT_TRUE(m_sim.formatKeys.empty());
    EXPECT_TRUE(m_notices.isEmpty());
    Disks(*dialog)->item(1, 0)->setText("2");
    m_sim.formatStarts = {{-1, 13}};
    FormatConfirmed(*dialog);
    EXPECT_EQ(m_sim.formatKeys, std::vector<int>{1});
    EXPECT_EQ(m_notices, QStringList{"DVR-7 No privilege to format HDD."});
    EXPECT_TRUE(m_sim.FormatCloses().empty());
    m_sim.mayConfigure = false;
    FormatConfirmed(*dialog);
    EXPECT_EQ(m_sim.formatKeys.size(), 1u) << "the client's right is checked first";
}

// A device that stops answering fails the disk after thirty polls; its handle is closed.
TEST_F(CDeviceConfigDiskActionsTest, ADeviceThatStopsAnsweringFailsTheDisk)
{
    auto dialog = OpenDisks(194);
    m_sim.formatPolls[1] = {{true, 10, DEZ_FORMAT_RUNNING}, {false, 0, 0}};
    Check(*dialog, {0});
    FormatConfirmed(*dialog);
    EXPECT_EQ(m_sim.formatPollCounts[1], 1 + qDizid::EncoderFormat::s_nUnansweredPollLimit);
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return m_sim.FormatCloses() == std::vector<int>{1}; }));
    EXPECT_EQ(m_notices, QStringList{"DVR-7 Hard disk 1  HDD formatting failed!"});
}

// A reflex Return on "reboot now?" after a clean run, or on the RAID switch, runs neither.
TEST_F(CDeviceConfigDiskActionsTest, ReturnOnTheRebootOfferAndTheRaidSwitchRunsNothing)
{
    m_sim.formatPolls[1] = {{true, 100, DEZ_FORMAT_DONE}};
    auto dialog = OpenDisks(200);
    dialog->show();
    Check(*dialog, {0});
    {
        ConfirmFormat(*dialog);
        const DizidTest::CReturnOnQuestions reflex;
        WaitForTheRunsEnd(*dialog);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return reflex.Returned().size() == 1; }));
        EXPECT_TRUE(reflex.LeftOpen().isEmpty());
    }
    EXPECT_EQ(m_sim.reboots.load(), 0);

    tagDEZ_DISK_RAID_INFO mode;
    std::memset(&mode, 0, sizeof(mode));
    mode.size = sizeof(mode);
    m_sim.records.Seed(DEZ_GET_DISK_RAID_INFO, 0, mode);
    m_sim.records.Link(DEZ_GET_DISK_RAID_INFO, DEZ_SET_DISK_RAID_INFO);
    auto raid = OpenDisks(199);
    raid->show();
    auto* box = Find<QCheckBox>(*raid, "m_pcheckBoxRaid");
    ASSERT_FALSE(box->isHidden());
    const size_t writes = m_sim.records.Writes().size();
    {
        const DizidTest::CReturnOnQuestions reflex;
        box->click();
        EXPECT_EQ(reflex.Returned().size(), 1);
    }
    EXPECT_EQ(m_sim.records.Writes().size(), writes);
    EXPECT_TRUE(raid->isVisible()) << "the switch ends the dialog";
}

// Types 200 and 2301 ask to reboot after a clean run and read nothing again; the others read
// the disks again and say so.
TEST_F(CDeviceConfigDiskActionsTest, ACleanRunOffersARebootWhereTheTypeNeedsIt)
{
    m_sim.formatPolls[1] = {{true, 100, DEZ_FORMAT_DONE}};
    for (int type : {200, 194})
    {
        m_notices.clear();
        m_sim.reboots = 0;
        auto dialog = OpenDisks(type);
        Check(*dialog, {0});
        const size_t readsBefore = m_sim.records.Calls().size();
        ConfirmFormat(*dialog);
        QString labelDuringQuestion;
        const auto reboot = DizidTest::OnDialog<CWarningDlg>(
            [&](CWarningDlg* question)
            {
                labelDuringQuestion = Find<QLabel>(*dialog, "m_plabelFormatHDDNum")->text();
                question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
            },
            std::chrono::seconds(type == 200 ? 10 : 1));
        WaitForTheRunsEnd(*dialog);
        if (type == 200)
        {
            ASSERT_TRUE(reboot.Answered());
            EXPECT_EQ(labelDuringQuestion, "Format Completed");
            EXPECT_EQ(m_sim.reboots.load(), 1);
            EXPECT_EQ(m_notices, QStringList{"Reboot successful."});
            // The restarted device's pages are read again; nothing read before is written.
            for (size_t call = readsBefore; call < m_sim.records.Calls().size(); ++call)
                EXPECT_FALSE(m_sim.records.Calls()[call].write) << m_sim.records.Calls()[call].command;
        }
        else
        {
            EXPECT_FALSE(reboot.Answered());
            EXPECT_EQ(m_sim.reboots.load(), 0);
            EXPECT_EQ(m_notices, QStringList{"HDD formatting succeed."});
            EXPECT_GT(m_sim.records.Calls().size(), readsBefore);
        }
        EXPECT_EQ(Find<QLabel>(*dialog, "m_plabelFormatHDDNum")->text(), "Format Completed");
        EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pHDDProgressBar")->value(), 100);
        EXPECT_EQ(Find<QLabel>(*dialog, "m_pResultLabel")->text(), m_notices.last());
    }
}

// The attribute dialog gets the disk's values and the mode's item data; the group table is
// rebuilt, the boxes kept, Modify waits for the next click, and a save writes both records.
TEST_F(CDeviceConfigDiskActionsTest, ModifyDiskRebuildsTheGroupsAndKeepsTheChecks)
{
    auto dialog = OpenDisks(194);
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_pHDDModBtn")->isEnabled()) << "until a click";
    Check(*dialog, {2});
    ClickRow(*dialog, 0);
    ASSERT_TRUE(Find<QPushButton>(*dialog, "m_pHDDModBtn")->isEnabled());
    {
        const auto cancel =
            DizidTest::OnDialog<CHDDAttribute>([](CHDDAttribute* attribute) { attribute->reject(); });
        Find<QPushButton>(*dialog, "m_pHDDModBtn")->click();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_FALSE(dialog->IsDirty());
    {
        const auto accept = DizidTest::OnDialog<CHDDAttribute>(
            [](CHDDAttribute* attribute)
            {
                EXPECT_EQ(attribute->Group(), 1);
                attribute->SetDisk(0, 2, 9, 0);
                attribute->done(1);
            });
        Find<QPushButton>(*dialog, "m_pHDDModBtn")->click();
        ASSERT_TRUE(accept.Answered());
    }
    EXPECT_EQ(Disks(*dialog)->item(0, 6)->text(), "Group09");
    EXPECT_EQ(Disks(*dialog)->item(2, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(Disks(*dialog)->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_pHDDModBtn")->isEnabled());
    dialog->ClickSaveBtn();
    EXPECT_EQ(WrittenCommands(), (std::vector<unsigned int>{DEZ_SET_HDCFG, DEZ_SET_HDGROUP_CFG}));
    const DEZ_HDGROUP_CFG groups = m_sim.records.Stored<DEZ_HDGROUP_CFG>(DEZ_GET_HDGROUP_CFG, 0);
    EXPECT_EQ(groups.groupCount, 2u) << "group 1 lost its only disk, group 9 came";
    EXPECT_EQ(groups.groups[0].groupNumber, 2u);
    EXPECT_EQ(groups.groups[1].groupNumber, 9u);
    EXPECT_EQ(m_sim.records.Stored<DEZ_HDCFG>(DEZ_GET_HDCFG, 0).disks[0].attribute, 2);
}

// Deleting invalid disks sends the all-disks record and reads the disks again, dropping
// unsaved disk edits; a refusal changes nothing.
TEST_F(CDeviceConfigDiskActionsTest, DeleteInvalidDisksSendsAllAndReadsAgain)
{
    SeedDisks({1, 1}, {0, 1}, 14);
    auto dialog = OpenDisks(194);
    ASSERT_TRUE(Find<QPushButton>(*dialog, "m_pHDDDeleteBtn")->isEnabled());
    m_sim.remoteControlAnswer = false;
    Find<QPushButton>(*dialog, "m_pHDDDeleteBtn")->click();
    EXPECT_EQ(m_notices, QStringList{"Delete invalid disks failed."});
    EXPECT_EQ(Disks(*dialog)->rowCount(), 2);

    m_sim.remoteControlAnswer = true;
    SeedDisks({1}, {0});
    Find<QPushButton>(*dialog, "m_pHDDDeleteBtn")->click();
    ASSERT_EQ(m_sim.remoteControls.size(), 2u);
    const std::vector<unsigned char>& sent = m_sim.remoteControls.back().second;
    EXPECT_EQ(m_sim.remoteControls.back().first, unsigned(DEZ_DEL_INVALID_DISK));
    ASSERT_EQ(sent.size(), 40u);
    EXPECT_EQ(sent[0], 40);
    EXPECT_EQ(sent[8], 1) << "every invalid disk";
    EXPECT_EQ(m_notices.last(), "Delete invalid disks successful.");
    EXPECT_EQ(Disks(*dialog)->rowCount(), 1);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "the record read is its own loaded copy";
}

// The x86 NVR's RAID switch, clicked as a user does: every click asks (Cancel again and again
// leaves the box as the device is); a refused write says why in its error box and puts the box
// back; a written switch ends the dialog.
TEST_F(CDeviceConfigDiskActionsTest, RaidSwitchAsksWritesAndCloses)
{
    tagDEZ_DISK_RAID_INFO raid;
    std::memset(&raid, 0, sizeof(raid));
    raid.size = sizeof(raid);
    m_sim.records.Seed(DEZ_GET_DISK_RAID_INFO, 0, raid);
    m_sim.records.Link(DEZ_GET_DISK_RAID_INFO, DEZ_SET_DISK_RAID_INFO);
    auto dialog = OpenDisks(199);
    dialog->show();
    auto* box = Find<QCheckBox>(*dialog, "m_pcheckBoxRaid");
    ASSERT_TRUE(box->isVisible());
    // On its tick mark, as the pointer does (a question under the click's release too).
    const auto tick = [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); };
    for (int click = 0; click < 3; ++click)
    {
        SCOPED_TRACE(click);
        const auto no = DizidTest::AnswerQuestion(false);
        tick();
        EXPECT_TRUE(no.Answered()) << "the switch changed without its question";
        EXPECT_FALSE(box->isChecked()) << "the box shows other than the device";
    }
    EXPECT_TRUE(m_sim.records.Writes().empty());
    m_sim.records.Fail(DEZ_SET_DISK_RAID_INFO, DEZ_ERR_NO_RIGHT);
    {
        // The error box comes once the question was answered.
        std::optional<DizidTest::CDialogAnswer> error;
        QString errorText;
        const auto yes = DizidTest::OnDialog<CWarningDlg>(
            [&](CWarningDlg* question)
            {
                error.emplace(DizidTest::OnDialog<CWarningDlg>(
                    [&](CWarningDlg* shown)
                    {
                        errorText = shown->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
                        shown->reject();
                    }));
                question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
            });
        tick();
        ASSERT_TRUE(yes.Answered());
        ASSERT_TRUE(error && error->Answered());
        EXPECT_TRUE(errorText.startsWith("Failed to save RAID information!")) << errorText.toStdString();
        EXPECT_GT(errorText.size(), QString("Failed to save RAID information!").size() + 1)
            << "no reason: " << errorText.toStdString();
    }
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(dialog->isVisible());
    m_sim.records.Heal(DEZ_SET_DISK_RAID_INFO);
    // The refused switch is not sent by the next save, which asks nothing about a restart.
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_sim.records.Stored<tagDEZ_DISK_RAID_INFO>(DEZ_GET_DISK_RAID_INFO, 0).raidMode, 0);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        tick();
        ASSERT_TRUE(yes.Answered());
    }
    EXPECT_EQ(m_sim.records.Stored<tagDEZ_DISK_RAID_INFO>(DEZ_GET_DISK_RAID_INFO, 0).raidMode, 1);
    EXPECT_FALSE(dialog->isVisible()) << "the switch ends the dialog";
}

// The RAID dialog changes arrays and disks at once: without the right it does not open.
TEST_F(CDeviceConfigDiskActionsTest, TheRaidDialogNeedsTheRightToConfigure)
{
    auto dialog = OpenDisks(199);
    m_sim.mayConfigure = false;
    m_sim.records.Fail(DEZ_GET_RAID_ADAPTER_INFO, 29); // a dialog opened would wait for nobody
    const size_t calls = m_sim.records.Calls().size();
    dialog->OnRaidConfigBtnClick();
    EXPECT_EQ(m_notices, QStringList{"DVR-7 No privilege."});
    EXPECT_EQ(m_sim.records.Calls().size(), calls) << "the device was asked";
}

// The tour's picture of a format under way: the disk named under the table and its progress.
TEST_F(CDeviceConfigDiskActionsTest, FormatUnderWayScreenshot)
{
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(DizidStyleSheet());
    // Every record of the page read, so the picture names no failure.
    auto state = std::make_unique<DEZ_WORKSTATE_V30>();
    std::memset(state.get(), 0, sizeof(*state));
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nWorkStateRecord, 0, *state);
    auto netDisks = std::make_unique<tagDEZ_NET_DISKCFG>();
    std::memset(netDisks.get(), 0, sizeof(*netDisks));
    m_sim.records.Seed(DEZ_GET_NET_DISKCFG, 0, *netDisks);
    tagDEZ_DISK_QUOTA_CFG quota;
    std::memset(&quota, 0, sizeof(quota));
    for (int channel = 1; channel <= 16; ++channel)
        m_sim.records.Seed(DEZ_GET_DISK_QUOTA_CFG, channel, quota);
    auto dialog = OpenDisks(194);
    dialog->SetFormatPollMilliseconds(100);
    std::vector<std::tuple<bool, int, int>> polls(10, {true, 40, DEZ_FORMAT_RUNNING});
    polls.emplace_back(true, 100, DEZ_FORMAT_DONE);
    m_sim.formatPolls[1] = polls;
    dialog->show();
    Check(*dialog, {1});
    ConfirmFormat(*dialog);
    auto* label = Find<QLabel>(*dialog, "m_plabelFormatHDDNum");
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return label->text() == "Formatting HDD 2"; }));
    const QImage shot = dialog->grab().toImage();
    const QString file = QDir(DIZID_ENCODER_SCREENSHOT_DIR).filePath("hdd-format.png");
    EXPECT_TRUE(QDir().mkpath(DIZID_ENCODER_SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
    EXPECT_FALSE(DizidTest::IsSingleColour(shot));
    EXPECT_EQ(qDizid::CutTexts(dialog.get()), QStringList());
    EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pHDDProgressBar")->value(), 40);
    WaitForTheRunsEnd(*dialog);
    EXPECT_EQ(m_notices, QStringList{"HDD formatting succeed."});
    qApp->setStyleSheet(sheet);
}

// Modify edits the chosen row, else the disk whose box alone was ticked.
TEST_F(CDeviceConfigDiskActionsTest, ModifyTakesTheTickedDiskWhenNoRowIsChosen)
{
    auto dialog = OpenDisks(194);
    Check(*dialog, {1});
    const auto accept = DizidTest::OnDialog<CHDDAttribute>(
        [](CHDDAttribute* attribute)
        {
            attribute->SetDisk(0, 0, 5, 0);
            attribute->done(1);
        });
    dialog->ModifyHDD();
    ASSERT_TRUE(accept.Answered()) << "a ticked disk alone opened nothing";
    EXPECT_EQ(Disks(*dialog)->item(1, 6)->text(), "Group05");
    EXPECT_NE(Disks(*dialog)->item(0, 6)->text(), "Group05");
}
