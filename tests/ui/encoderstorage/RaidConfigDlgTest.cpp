// The RAID management dialog against a fake SDK: the disk tab and its spare button, rescan and
// safe unplug through callbacks on other threads (also after the dialog went), the array and
// virtual-disk changes, the adapter's auto-rebuild and firmware upgrade, a missing capability.
#include "DialogHelpers.h"
#include "FakeRaidSdk.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/encoderconfig/storage/SetSpareDlg.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"

#include "ui_RaidConfigDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using DizidTest::PumpUntil;
using DizidTest::tagFakeRaid;

void AddDisk(tagDEZ_PHY_DISK_LIST& list, uint16_t number, uint8_t type, uint16_t arrayNumber)
{
    PhysicalDiskEntry& disk = list.entries[list.count++];
    disk.diskNumber = number;
    disk.diskType = type;
    disk.arrayNumber = arrayNumber;
    disk.capacityLow = 1048576u * 1000u;
}

class RaidConfigDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Disk 1 free, disk 2 a global spare, disks 3 and 4 members of array 0, disk 5 a RAID disk.
        AddDisk(m_raid->disks, 0, 0, 0xFFFF);
        AddDisk(m_raid->disks, 1, 1, 0xFFFF);
        AddDisk(m_raid->disks, 2, 0, 0);
        AddDisk(m_raid->disks, 3, 0, 0);
        AddDisk(m_raid->disks, 4, 3, 0);
        m_raid->arrays.count = 1;
        m_raid->arrays.entries[0].arrayNumber = 0;
        m_raid->arrays.entries[0].raidType = 2;
        std::memcpy(m_raid->arrays.entries[0].arrayName, "mirror", 6);
        m_raid->virtualDisks->count = 2;
        m_raid->virtualDisks->entries[0].vdNumber = 0;
        m_raid->virtualDisks->entries[1].vdNumber = 5;
        m_raid->virtualDisks->entries[1].repairable = 1;
        m_raid->adapter.version[0] = 2;
        m_raid->adapter.autoRebuild = 0;
    }

    std::unique_ptr<CRaidConfigDlg> Open(const Dizid::RAID* capability, unsigned int abilityError = 0)
    {
        auto dialog = std::make_unique<CRaidConfigDlg>(3, nullptr, m_raid->Sdk(m_raid));
        dialog->SetTitle("Array Settings");
        dialog->SetRaidCapability(capability, abilityError);
        dialog->SetSupportRaidType(0x1FF);
        dialog->SetDeviceRight([this] { return m_mayConfigure; });
        dialog->SetDeviceX86NVR(false);
        dialog->show();
        return dialog;
    }

    static void SelectRow(CTableView* table, int row)
    {
        table->setCurrentIndex(table->model()->index(row, 0));
    }

    static void ClickFrameButton(CRaidConfigDlg& dialog, const char* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    template <class T>
    T Locked(const T& value)
    {
        std::lock_guard<std::mutex> lock(m_raid->mutex);
        return value;
    }

    bool m_mayConfigure = true;
    std::shared_ptr<tagFakeRaid> m_raid = std::make_shared<tagFakeRaid>();
    Dizid::RAID m_capability = DizidTest::FullRaidCapability();
    DizidTest::CNoticeRecorder m_notices;
};

TEST_F(RaidConfigDlgTest, TheSpareButtonFollowsTheSelectedDisk)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ASSERT_EQ(ui.m_pPhysicalDiskList->GetRowCount(), 5);
    EXPECT_EQ(ui.m_pPhysicalDiskList->GetText(0, 0), "1");
    EXPECT_EQ(ui.m_pPhysicalDiskList->GetText(0, 1), "1000 GB");
    const struct
    {
        int row;
        bool enabled;
        QString text;
    } cases[] = {
        {0, true, "Set Spare"}, {1, true, "Non-Spare"}, {2, false, "Set Spare"}, {4, true, "Non-Spare"}};
    for (const auto& c : cases)
    {
        SelectRow(ui.m_pPhysicalDiskList, c.row);
        EXPECT_EQ(ui.m_pSetSpareBtn->isEnabled(), c.enabled) << c.row;
        EXPECT_EQ(ui.m_pSetSpareBtn->text(), c.text) << c.row;
    }
    EXPECT_TRUE(ui.m_pQuickCfgBtn->isEnabled());
    EXPECT_TRUE(ui.m_pCreateArrayBtn->isEnabled());
    EXPECT_TRUE(ui.m_pBtnRescan->isEnabled());
}

// "Non-Spare" sends the ordinary type for that disk and reloads on success; a refusal names
// the SDK's error and leaves the table as it was.
TEST_F(RaidConfigDlgTest, NonSpareUndoesASpare)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    SelectRow(ui.m_pPhysicalDiskList, 1);
    m_raid->spareError = 41;
    const int readsBefore = Locked(m_raid->diskListReads);
    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
    ASSERT_EQ(m_raid->spares.size(), 1u);
    EXPECT_EQ(m_raid->spares[0].diskNumber, 1);
    EXPECT_EQ(m_raid->spares[0].spareType, 0);
    ASSERT_EQ(m_notices.rows.size(), 1);
    EXPECT_TRUE(m_notices.rows[0].startsWith("Failed to set the disk as Non-spare disk! Error code is 41."))
        << m_notices.rows[0];
    EXPECT_EQ(Locked(m_raid->diskListReads), readsBefore);

    m_raid->spareError = 0;
    m_raid->disks.entries[1].diskType = 0;
    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
    EXPECT_EQ(Locked(m_raid->diskListReads), readsBefore + 1);
    EXPECT_EQ(ui.m_pSetSpareBtn->text(), "Set Spare"); // row 0 is current again after the reload
}

// "Set Spare" on a free disk reads the arrays first, on a worker: a refusal is told once, with the
// worker's own error; a read the user cancelled is told nothing; no spare dialog opens either way.
TEST_F(RaidConfigDlgTest, SetSpareTellsTheArrayReadsOwnErrorOnlyOnce)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    SelectRow(ui.m_pPhysicalDiskList, 0);
    const auto noSpareDialog =
        DizidTest::OnDialog<CSetSpareDlg>([](CSetSpareDlg* spare) { spare->reject(); });
    m_raid->arrayListError = 41;
    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
    ASSERT_EQ(m_notices.rows.size(), 1) << m_notices.rows.join("|");
    EXPECT_TRUE(m_notices.rows[0].startsWith("Failed to get the information of array! Error code is 41."))
        << m_notices.rows[0];

    m_notices.rows.clear();
    std::unique_lock<std::mutex> held(m_raid->mutex); // the next read waits until the user cancelled
    const auto cancel = DizidTest::OnDialog<ChaseDialog>(
        [&held](ChaseDialog* busy)
        {
            busy->reject();
            held.unlock();
        });
    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
    EXPECT_TRUE(cancel.Answered());
    EXPECT_TRUE(m_notices.rows.isEmpty()) << m_notices.rows.join("|");
    EXPECT_FALSE(noSpareDialog.Answered());
}

TEST_F(RaidConfigDlgTest, NoDisksLeaveEveryDiskButtonDisabled)
{
    m_raid->disks.count = 0;
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    EXPECT_EQ(ui.m_pPhysicalDiskList->GetRowCount(), 0);
    for (QPushButton* button : {ui.m_pBtnRescan, ui.m_pQuickCfgBtn, ui.m_pCreateArrayBtn, ui.m_pSetSpareBtn})
        EXPECT_FALSE(button->isEnabled()) << button->objectName();
}

// The states come on another thread; while the device reports a rescan running no way of
// closing works, after the final state the dialog closes again.
TEST_F(RaidConfigDlgTest, ARescanHoldsTheDialogUntilItsFinalState)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    QTest::mouseClick(ui.m_pBtnRescan, Qt::LeftButton);
    ASSERT_EQ(m_raid->scans.size(), 1u);
    EXPECT_EQ(m_raid->scans[0].arrayNumber, -1);

    m_raid->Report(3);
    ASSERT_TRUE(PumpUntil([&] { return dialog->IsBusy(); }));
    EXPECT_EQ(ui.m_plabelRescanInfo->text(), "Rescan raid, please don't close the window...");
    ClickFrameButton(*dialog, "m_pCloseBtn");
    ClickFrameButton(*dialog, "m_pCancelBtn");
    DizidTest::ClickConfirm(*dialog);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());

    m_raid->disks.count = 2;
    m_raid->Report(1);
    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsBusy(); }));
    EXPECT_EQ(ui.m_plabelRescanInfo->text(), "Rescan raid succeed.");
    EXPECT_EQ(ui.m_pPhysicalDiskList->GetRowCount(), 2);
    ClickFrameButton(*dialog, "m_pCloseBtn");
    EXPECT_FALSE(dialog->isVisible());
}

// A rescan whose refetch fails disables the disk tab; the dialog still closes.
TEST_F(RaidConfigDlgTest, ARescanWhoseRefetchFailsDisablesTheTab)
{
    auto dialog = Open(&m_capability);
    QTest::mouseClick(dialog->Ui().m_pBtnRescan, Qt::LeftButton);
    m_raid->listError = 12;
    m_raid->Report(1);
    ASSERT_TRUE(PumpUntil([&] { return !dialog->Ui().m_pRaidConfigTableWgt->isTabEnabled(0); }));
    ASSERT_FALSE(m_notices.rows.isEmpty());
    EXPECT_TRUE(
        m_notices.rows.last().startsWith("Failed to get the information of physical disk! Error code is 12."))
        << m_notices.rows.last();
    ClickFrameButton(*dialog, "m_pCloseBtn");
    EXPECT_FALSE(dialog->isVisible());
}

// Reports that arrive after the dialog closed and went find nothing to call.
TEST_F(RaidConfigDlgTest, ALateReportAfterTheDialogWentIsDropped)
{
    auto dialog = Open(&m_capability);
    QTest::mouseClick(dialog->Ui().m_pBtnRescan, Qt::LeftButton);
    dialog->reject();
    dialog.reset();
    m_raid->Report(3);
    m_raid->Report(1);
    DizidTest::Pump();
    auto second = Open(&m_capability);
    DizidTest::Pump();
    EXPECT_TRUE(second->Ui().m_plabelRescanInfo->text().isEmpty());
    EXPECT_FALSE(second->IsBusy());
}

TEST_F(RaidConfigDlgTest, AnUnplugReportsAndReloadsTheArrays)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    ASSERT_EQ(ui.m_pArrayList->GetRowCount(), 1);
    EXPECT_EQ(ui.m_pArrayList->GetText(0, 1), "mirror");
    QTest::mouseClick(ui.m_pBtnUnplugSavely, Qt::LeftButton);
    ASSERT_EQ(m_raid->scans.size(), 1u);
    EXPECT_EQ(m_raid->scans[0].arrayNumber, 0);
    m_raid->Report(3);
    ASSERT_TRUE(PumpUntil([&] { return dialog->IsBusy(); }));
    m_raid->arrays.count = 0;
    m_raid->Report(1);
    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsBusy(); }));
    EXPECT_EQ(ui.m_plabelUnplugInfo->text(), "Unplug disk succeed.");
    EXPECT_EQ(ui.m_pArrayList->GetRowCount(), 0);
}

// Cancelling the question sends nothing; a refusal keeps the table; a success reloads it.
TEST_F(RaidConfigDlgTest, DeletingAnArrayAsksFirst)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    {
        const auto no = DizidTest::AnswerQuestion(false);
        QTest::mouseClick(ui.m_pDeleteArrayBtn, Qt::LeftButton);
        EXPECT_TRUE(no.Answered());
    }
    EXPECT_TRUE(m_raid->deletedArrays.empty());
    m_raid->changeError = 23;
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pDeleteArrayBtn, Qt::LeftButton);
    }
    EXPECT_EQ(m_raid->deletedArrays, std::vector<int>{0});
    ASSERT_FALSE(m_notices.rows.isEmpty());
    EXPECT_TRUE(m_notices.rows.back().startsWith("Failed to delete array! Error code is 23."))
        << m_notices.rows.back();
    // The dialog says each result itself too, not only the status line behind it.
    const auto* result = dialog->findChild<QLabel*>(QStringLiteral("m_pResultLabel"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(), m_notices.rows.back());
    EXPECT_EQ(ui.m_pArrayList->GetRowCount(), 1);
    m_raid->changeError = 0;
    m_raid->arrays.count = 0;
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pDeleteArrayBtn, Qt::LeftButton);
    }
    EXPECT_TRUE(m_notices.toasts.contains("Delete array succeed."));
    EXPECT_EQ(result->text(), QString("Delete array succeed."));
    EXPECT_TRUE(result->isVisibleTo(dialog.get()));
    EXPECT_EQ(ui.m_pArrayList->GetRowCount(), 0);
    for (QPushButton* button : {ui.m_pDeleteArrayBtn, ui.m_pRebuildArrayBtn, ui.m_pMigrateArrayBtn,
                                ui.m_pCreateVDBtn, ui.m_pBtnUnplugSavely})
        EXPECT_FALSE(button->isEnabled()) << button->objectName();
}

// Without the right to configure the device no change reaches it (nor opens its dialog).
TEST_F(RaidConfigDlgTest, ChangesNeedTheRightToConfigure)
{
    m_raid->adapter.autoRebuild = 1;
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pUpgradeFileCmb->addItem("/tmp/adapter.vur");
    SelectRow(ui.m_pPhysicalDiskList, 0); // the disk tab shows first: a free disk
    m_mayConfigure = false;
    const struct
    {
        const char* name;
        CRaidConfigDlg::Tab tab;
        QAbstractButton* button;
        bool asks;
        CTableView* table; // a row of it selected first, when not null
        int row;
    } actions[] = {
        {"quick configuration", CRaidConfigDlg::PhysicalDiskTab, ui.m_pQuickCfgBtn, false, nullptr, 0},
        {"create array", CRaidConfigDlg::PhysicalDiskTab, ui.m_pCreateArrayBtn, false, nullptr, 0},
        {"set spare", CRaidConfigDlg::PhysicalDiskTab, ui.m_pSetSpareBtn, false, ui.m_pPhysicalDiskList, 0},
        {"non-spare", CRaidConfigDlg::PhysicalDiskTab, ui.m_pSetSpareBtn, false, ui.m_pPhysicalDiskList, 1},
        {"rescan", CRaidConfigDlg::PhysicalDiskTab, ui.m_pBtnRescan, false, nullptr, 0},
        {"delete array", CRaidConfigDlg::ArrayTab, ui.m_pDeleteArrayBtn, true, nullptr, 0},
        {"rebuild array", CRaidConfigDlg::ArrayTab, ui.m_pRebuildArrayBtn, false, nullptr, 0},
        {"migrate array", CRaidConfigDlg::ArrayTab, ui.m_pMigrateArrayBtn, false, nullptr, 0},
        {"create virtual disk", CRaidConfigDlg::ArrayTab, ui.m_pCreateVDBtn, false, nullptr, 0},
        {"safe unplug", CRaidConfigDlg::ArrayTab, ui.m_pBtnUnplugSavely, false, nullptr, 0},
        {"delete virtual disk", CRaidConfigDlg::VirtualDiskTab, ui.m_pDeleteVDBtn, true, nullptr, 0},
        {"fix virtual disk", CRaidConfigDlg::VirtualDiskTab, ui.m_pFixBtn, false, ui.m_pVirtualDiskList, 1},
        {"auto-rebuild", CRaidConfigDlg::AdapterTab, ui.m_pAutoRebuildCheckBtn, false, nullptr, 0},
        {"adapter upgrade", CRaidConfigDlg::AdapterTab, ui.m_pUpgradeBtn, false, nullptr, 0},
    };
    for (const auto& action : actions)
    {
        ui.m_pRaidConfigTableWgt->setCurrentIndex(action.tab);
        if (action.table != nullptr)
            SelectRow(action.table, action.row);
        ASSERT_TRUE(action.button->isEnabled()) << action.name;
        m_notices.rows.clear();
        if (action.asks)
        {
            const auto yes = DizidTest::AnswerQuestion(true);
            action.button->click();
            EXPECT_TRUE(yes.Answered()) << action.name;
        }
        else
        {
            // A dialog the action must not open is closed again, and told.
            const auto opened = DizidTest::OnDialog<QDialog>([](QDialog* shown) { shown->reject(); },
                                                             std::chrono::seconds(1));
            action.button->click();
            EXPECT_FALSE(opened.Answered()) << action.name;
        }
        EXPECT_EQ(m_notices.rows, QStringList{"No remote config privilege."}) << action.name;
    }
    EXPECT_TRUE(ui.m_pAutoRebuildCheckBtn->isChecked());
    std::lock_guard<std::mutex> lock(m_raid->mutex);
    EXPECT_TRUE(m_raid->quickNames.empty());
    EXPECT_TRUE(m_raid->spares.empty());
    EXPECT_TRUE(m_raid->scans.empty());
    EXPECT_TRUE(m_raid->deletedArrays.empty());
    EXPECT_TRUE(m_raid->rebuilt.empty());
    EXPECT_TRUE(m_raid->deletedVirtualDisks.empty());
    EXPECT_TRUE(m_raid->repairedVirtualDisks.empty());
    EXPECT_TRUE(m_raid->adapterWrites.empty());
    EXPECT_TRUE(m_raid->upgradePaths.empty());
}

TEST_F(RaidConfigDlgTest, VirtualDisksAreFixedOnlyWhenRepairable)
{
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::VirtualDiskTab);
    ASSERT_EQ(ui.m_pVirtualDiskList->GetRowCount(), 2);
    EXPECT_FALSE(ui.m_pFixBtn->isEnabled());
    EXPECT_TRUE(ui.m_pDeleteVDBtn->isEnabled());
    SelectRow(ui.m_pVirtualDiskList, 1);
    ASSERT_TRUE(ui.m_pFixBtn->isEnabled());
    QTest::mouseClick(ui.m_pFixBtn, Qt::LeftButton);
    EXPECT_EQ(m_raid->repairedVirtualDisks, std::vector<int>{5});
    EXPECT_TRUE(m_notices.toasts.contains("Fix virtual disk succeed."));

    SelectRow(ui.m_pVirtualDiskList, 1);
    const auto yes = DizidTest::AnswerQuestion(true);
    QTest::mouseClick(ui.m_pDeleteVDBtn, Qt::LeftButton);
    EXPECT_EQ(m_raid->deletedVirtualDisks, std::vector<int>{5});
    EXPECT_TRUE(m_notices.toasts.contains("Delete virtual disk succeed."));
}

// Showing the tab sends nothing; a refused change puts the box and the record back.
TEST_F(RaidConfigDlgTest, ARefusedAutoRebuildRestoresTheBox)
{
    m_raid->adapter.autoRebuild = 1;
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::AdapterTab);
    EXPECT_TRUE(ui.m_pAutoRebuildCheckBtn->isChecked());
    EXPECT_TRUE(m_raid->adapterWrites.empty());
    EXPECT_EQ(ui.m_pVersionLabel->text(), "2.0.0.0000");
    EXPECT_EQ(ui.m_pLabelArrayNum->text(), "8");

    m_raid->adapterWriteError = 17;
    ui.m_pAutoRebuildCheckBtn->click();
    ASSERT_EQ(m_raid->adapterWrites.size(), 1u);
    EXPECT_EQ(m_raid->adapterWrites[0].autoRebuild, 0);
    EXPECT_TRUE(ui.m_pAutoRebuildCheckBtn->isChecked());
    ASSERT_EQ(m_notices.rows.size(), 1);
    EXPECT_TRUE(m_notices.rows[0].startsWith("Failed to save RAID adapter information! Error code is 17."));

    m_raid->adapterWriteError = 0;
    ui.m_pAutoRebuildCheckBtn->click();
    ASSERT_EQ(m_raid->adapterWrites.size(), 2u);
    EXPECT_EQ(m_raid->adapter.autoRebuild, 0);
    EXPECT_TRUE(m_notices.toasts.contains("Save RAID adapter information succeed."));
}

// While it runs: progress shown, the tabs, Confirm, Cancel and the close button held; the end
// releases the handle and offers the reboot.
TEST_F(RaidConfigDlgTest, AnAdapterUpgradeRunsToItsEndAndOffersTheReboot)
{
    m_raid->upgradeStates = {2, 2, 2, 1};
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::AdapterTab);
    ui.m_pUpgradeFileCmb->addItem(" /tmp/adapter.vur ");
    ui.m_pUpgradeFileCmb->setCurrentIndex(0);
    QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
    ASSERT_EQ(m_raid->upgradePaths, std::vector<std::string>{"/tmp/adapter.vur"});
    EXPECT_FALSE(ui.m_pRaidConfigTableWgt->isEnabled());
    ASSERT_TRUE(PumpUntil([&] { return ui.m_pUpgradeProgressBar->value() == 40; }));
    ClickFrameButton(*dialog, "m_pCloseBtn");
    ClickFrameButton(*dialog, "m_pCancelBtn");
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());

    const auto reboot = DizidTest::AnswerQuestion(true);
    ASSERT_TRUE(PumpUntil([&] { return reboot.Answered(); }, std::chrono::seconds(15)));
    EXPECT_EQ(ui.m_pUpgradeProgressBar->value(), 100);
    EXPECT_TRUE(ui.m_pRaidConfigTableWgt->isEnabled());
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_TRUE(PumpUntil([&] { return Locked(m_raid->upgradesClosed) == std::vector<int>{77}; }));
    EXPECT_EQ(Locked(m_raid->reboots), 1);
    EXPECT_TRUE(m_notices.toasts.contains("Reboot successful."));
}

TEST_F(RaidConfigDlgTest, AFailedUpgradeShowsItsStateAndFreesTheDialog)
{
    m_raid->upgradeStates = {5};
    auto dialog = Open(&m_capability);
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::AdapterTab);
    ui.m_pUpgradeFileCmb->addItem(QString(512, 'p'));
    ui.m_pUpgradeFileCmb->setCurrentIndex(0);
    QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
    EXPECT_TRUE(m_raid->upgradePaths.empty()); // too long for the SDK: refused, not cut

    ui.m_pUpgradeFileCmb->setItemText(0, "/tmp/adapter.vur");
    QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsBusy(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(m_notices.rows.contains("Document language upgrade version does not match."));
    EXPECT_EQ(ui.m_pUpgradeProgressBar->value(), 0);
    EXPECT_EQ(Locked(m_raid->reboots), 0);
}

TEST_F(RaidConfigDlgTest, WithoutACapabilityTheNoticeGivesTheCodeAndRescanIsHidden)
{
    Dizid::RAID none;
    auto dialog = Open(&none, 13);
    EXPECT_TRUE(m_notices.toasts.contains("Failure to obtain raid capability set! Error code:13"));
    const auto& ui = dialog->Ui();
    EXPECT_TRUE(ui.m_pBtnRescan->isHidden());
    EXPECT_TRUE(ui.m_pBtnUnplugSavely->isHidden());
    EXPECT_TRUE(ui.m_pLabelArrayNum->isHidden());
    EXPECT_FALSE(ui.m_pUpgradeBtn->isHidden());
}
} // namespace
