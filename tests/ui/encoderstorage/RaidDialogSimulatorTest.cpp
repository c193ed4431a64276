// The RAID management dialog and the dialogs it opens, as a user drives them against the
// simulator's x86 recorder (nvr199, eight free disks) with the capability the device answers:
// spares set and undone, a virtual disk made and deleted, an array deleted, the one-key set-up, a
// migration whose progress the array tab shows, the rebuild of a failed
// member, a refused auto-rebuild, a rescan whose report comes after the dialog went, a
// capability the device refuses, and array and virtual disk names carrying markup and control
// characters.
#include "DialogHelpers.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/ArrayQuickConfigDlg.h"
#include "ui/encoderconfig/storage/CreateVirtualDiskDlg.h"
#include "ui/encoderconfig/storage/MigrateArrayDlg.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/encoderconfig/storage/RebuildArrayDlg.h"
#include "ui/encoderconfig/storage/SetSpareDlg.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/PlainLabels.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"

#include "ui_ArrayQuickConfigDlg.h"
#include "ui_CreateVirtualDiskDlg.h"
#include "ui_MigrateArrayDlg.h"
#include "ui_RaidConfigDlg.h"
#include "ui_RebuildArrayDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Dizid::Test::CDevSimLoginSuite;
using Dizid::Test::tagCapabilitySite;
using DizidTest::PumpUntil;

constexpr int kTaskColumn = 7;
constexpr int kStatusColumn = 5;
constexpr int kMembersColumn = 3;

class RaidDialogSimulatorTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    void SetUp() override
    {
        CDevSimLoginSuite<tagCapabilitySite>::SetUp();
        m_login = LoggedIn("nvr199");
        unsigned int error = 0;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&] { return Dizid::CCapabilityApp::GetDeviceRAIDParam(m_capability, error, m_login); }))
            << error;
        ASSERT_EQ(Sim().Command("longop nvr199 time 3000"), "ok");
    }

    // Each test starts from free, sound disks.
    void TearDown() override
    {
        EXPECT_EQ(Sim().Command("longop nvr199 all done"), "ok");
        tagDEZ_ARRAY_LIST arrays = Arrays();
        for (uint32_t i = 0; i < arrays.count; ++i)
        {
            EXPECT_TRUE(
                DizidTest::OffUiThread([&] { return DEZ_DelArray(m_login, arrays.entries[i].arrayNumber); }));
        }
        tagDEZ_PHY_DISK_LIST disks{};
        disks.size = sizeof disks;
        EXPECT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetPDList(m_login, &disks); }));
        for (uint32_t i = 0; i < disks.count; ++i)
        {
            if (disks.entries[i].diskStatus != 0)
            {
                EXPECT_EQ(Sim().Command("raid nvr199 heal " + std::to_string(disks.entries[i].diskNumber)),
                          "ok");
            }
        }
        CDevSimLoginSuite<tagCapabilitySite>::TearDown();
    }

    tagDEZ_ARRAY_LIST Arrays() const
    {
        tagDEZ_ARRAY_LIST list{};
        list.size = sizeof list;
        EXPECT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetArrayList(m_login, &list); }));
        return list;
    }

    void CreateMirror() const
    {
        tagDEZ_OPER_ARRAY_INFO request{};
        request.level = 2;
        request.diskCount = 2;
        request.diskNumbers[0] = 0;
        request.diskNumbers[1] = 1;
        std::strcpy(request.arrayName, "mirror");
        ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_CreateArray(m_login, &request); }));
    }

    std::unique_ptr<CRaidConfigDlg> Open() const
    {
        auto dialog = std::make_unique<CRaidConfigDlg>(m_login, nullptr);
        dialog->SetTitle("Array Settings");
        dialog->SetRaidCapability(&m_capability, 0);
        dialog->SetSupportRaidType(0x1FF);
        dialog->SetDeviceRight([] { return true; });
        dialog->SetDeviceX86NVR(true);
        dialog->show();
        return dialog;
    }

    // The array tab shown afresh, so it fetches the list again.
    static void ShowArraysAgain(CRaidConfigDlg& dialog)
    {
        dialog.Ui().m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::PhysicalDiskTab);
        dialog.Ui().m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    }

    int m_login = -1;
    Dizid::RAID m_capability;
    DizidTest::CNoticeRecorder m_notices;
};

// The one-key set-up runs to its end and the array tab lists the array the device built.
TEST_F(RaidDialogSimulatorTest, OneKeySetUpEndsAndTheArrayIsListed)
{
    ASSERT_EQ(Sim().Command("longop nvr199 time 600"), "ok");
    auto dialog = Open();
    const auto setUp = DizidTest::OnDialog<CArrayQuickConfigDlg>(
        [](CArrayQuickConfigDlg* quick)
        {
            quick->findChild<QLineEdit*>("m_pNameEdit")->setText("quick");
            DizidTest::ClickConfirm(*quick);
            EXPECT_TRUE(quick->IsRunning());
            auto* status = quick->findChild<QLabel*>("m_pStatusLabel");
            EXPECT_TRUE(PumpUntil([&] { return status->text() == "Quick create array successfully."; }))
                << status->text();
            EXPECT_FALSE(quick->IsRunning());
            quick->reject();
        });
    QTest::mouseClick(dialog->Ui().m_pQuickCfgBtn, Qt::LeftButton);
    ASSERT_TRUE(setUp.Answered());
    EXPECT_TRUE(m_notices.toasts.contains("Quick create array successfully."));
    ShowArraysAgain(*dialog);
    ASSERT_EQ(dialog->Ui().m_pArrayList->GetRowCount(), 1);
    EXPECT_EQ(dialog->Ui().m_pArrayList->GetText(0, 1), "quick");
    EXPECT_EQ(dialog->Ui().m_pArrayList->GetText(0, kMembersColumn), "1,2,3,4,5,6,7,8");
}

// RAID1 migrated to RAID5 over a third disk: the task column shows "Migrate(n%)" rising while
// the device migrates, then no task.
TEST_F(RaidDialogSimulatorTest, AMigrationShowsItsProgressInTheArrayTab)
{
    CreateMirror();
    auto dialog = Open();
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    ASSERT_EQ(ui.m_pArrayList->GetRowCount(), 1);
    ASSERT_TRUE(ui.m_pMigrateArrayBtn->isVisible() && ui.m_pMigrateArrayBtn->isEnabled());
    const auto migrate = DizidTest::OnDialog<CMigrateArrayDlg>(
        [](CMigrateArrayDlg* change)
        {
            const auto& form = change->Ui();
            const int raid5 = form.m_pTypeCombox->findText("RAID5");
            ASSERT_GE(raid5, 0) << "the device lets RAID1 become RAID5";
            form.m_pTypeCombox->setCurrentIndex(raid5);
            ASSERT_GE(form.m_pDiskList->GetRowCount(), 1);
            form.m_pDiskList->model()->setData(form.m_pDiskList->model()->index(0, 0), Qt::Checked,
                                               Qt::CheckStateRole);
            DizidTest::ClickConfirm(*change);
        });
    QTest::mouseClick(ui.m_pMigrateArrayBtn, Qt::LeftButton);
    ASSERT_TRUE(migrate.Answered());
    EXPECT_EQ(ui.m_pArrayList->GetText(0, 6), "RAID5");
    EXPECT_EQ(ui.m_pArrayList->GetText(0, kMembersColumn), "1,2,3");

    // Status and Task show without scrolling at the dialog's size.
    for (const int column : {kStatusColumn, kTaskColumn})
        EXPECT_LE(ui.m_pArrayList->columnViewportPosition(column) + ui.m_pArrayList->columnWidth(column),
                  ui.m_pArrayList->viewport()->width())
            << "column " << column;
    // The percent moves while the tab stays shown: no tab change reads the list again.
    QStringList seen;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const QString task = ui.m_pArrayList->GetText(0, kTaskColumn);
            if (seen.isEmpty() || seen.back() != task)
                seen << task;
            return task == "No Task";
        },
        std::chrono::seconds(20)))
        << seen.join(" | ");
    const QStringList running = seen.filter("Migrate(");
    EXPECT_GE(running.size(), 2) << "the percent moved: " << seen.join(" | ");
}

// A member failed on the device: the array shows degraded; the rebuild dialog puts the first
// free disk in its place, and the array is online once the rebuild ended.
TEST_F(RaidDialogSimulatorTest, AFailedMemberIsRebuiltOnAFreeDisk)
{
    ASSERT_EQ(Sim().Command("longop nvr199 time 800"), "ok");
    CreateMirror();
    ASSERT_EQ(Sim().Command("raid nvr199 fail 1"), "ok");
    auto dialog = Open();
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    EXPECT_EQ(ui.m_pArrayList->GetText(0, kStatusColumn), "Degraded");
    const auto rebuild = DizidTest::OnDialog<CRebuildArrayDlg>(
        [](CRebuildArrayDlg* change)
        {
            EXPECT_EQ(change->Ui().m_pDiskCmb->currentText(), "Disk 3");
            DizidTest::ClickConfirm(*change);
        });
    QTest::mouseClick(ui.m_pRebuildArrayBtn, Qt::LeftButton);
    ASSERT_TRUE(rebuild.Answered());
    // Started, not done: the rebuild runs on the device.
    EXPECT_TRUE(m_notices.toasts.contains("The array's rebuild has started."));
    EXPECT_EQ(ui.m_pArrayList->GetText(0, kMembersColumn), "1,3");
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            ShowArraysAgain(*dialog);
            return ui.m_pArrayList->GetText(0, kStatusColumn) == "Online";
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(ui.m_pArrayList->GetText(0, kTaskColumn), "No Task");
}

// The device refuses the adapter record: the box goes back and the refusal is named.
TEST_F(RaidDialogSimulatorTest, ARefusedAutoRebuildRestoresTheBox)
{
    auto dialog = Open();
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::AdapterTab);
    ASSERT_TRUE(ui.m_pAutoRebuildCheckBtn->isEnabled());
    const bool before = ui.m_pAutoRebuildCheckBtn->isChecked();
    ASSERT_EQ(Sim().Command("deny nvr199 " + std::to_string(DEZ_SET_RAID_ADAPTER_INFO) + " 23"), "ok");
    ui.m_pAutoRebuildCheckBtn->click();
    EXPECT_EQ(ui.m_pAutoRebuildCheckBtn->isChecked(), before);
    ASSERT_FALSE(m_notices.rows.isEmpty());
    EXPECT_TRUE(m_notices.rows.back().startsWith("Failed to save RAID adapter information!"))
        << m_notices.rows.back();
    ASSERT_EQ(Sim().Command("deny nvr199 all off"), "ok");

    ui.m_pAutoRebuildCheckBtn->click();
    EXPECT_NE(ui.m_pAutoRebuildCheckBtn->isChecked(), before);
    EXPECT_TRUE(m_notices.toasts.contains("Save RAID adapter information succeed."));
    ui.m_pAutoRebuildCheckBtn->click();
}

// A rescan still running when the dialog is destroyed: the device's final report comes later,
// finds no dialog and is dropped; the program goes on.
TEST_F(RaidDialogSimulatorTest, AReportAfterAForcedCloseHarmsNothing)
{
    ASSERT_EQ(Sim().Command("longop nvr199 time 600"), "ok");
    auto dialog = Open();
    QTest::mouseClick(dialog->Ui().m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return dialog->IsBusy(); }));
    dialog.reset();
    ASSERT_TRUE(DizidTest::WaitFor(
        [&] { return Sim().Command("longop nvr199 open raidrescan").rfind("ok 0 ", 0) == 0; }))
        << "the device reported the end and the SDK closed the rescan";
    // The SDK reports right after it closed the rescan; a second dialog's rescan to its end
    // comes after that report.
    auto again = Open();
    QTest::mouseClick(again->Ui().m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return again->Ui().m_plabelRescanInfo->text() == "Rescan raid succeed."; }));
    EXPECT_EQ(again->Ui().m_pPhysicalDiskList->GetRowCount(), 8);
}

// The device refuses its RAID capability: the opener's fetch fails with the device's code, and
// the dialog names that code and hides what needs the capability.
TEST_F(RaidDialogSimulatorTest, ARefusedCapabilityIsNamedWithItsCode)
{
    ASSERT_EQ(Sim().Command("deny nvr199 ability" + std::to_string(DEZ_ABILITY_DOC_RAID) + " 23"), "ok");
    Dizid::RAID refused;
    unsigned int error = 0;
    EXPECT_FALSE(DizidTest::OffUiThread(
        [&] { return Dizid::CCapabilityApp::GetDeviceRAIDParam(refused, error, m_login); }));
    ASSERT_EQ(Sim().Command("deny nvr199 all off"), "ok");
    EXPECT_EQ(error, 23u);
    CRaidConfigDlg dialog(m_login, nullptr);
    dialog.SetRaidCapability(&refused, error);
    dialog.SetDeviceX86NVR(true);
    dialog.show();
    EXPECT_TRUE(m_notices.toasts.contains("Failure to obtain raid capability set! Error code:23"))
        << m_notices.toasts.join(" | ");
    EXPECT_TRUE(dialog.Ui().m_pBtnRescan->isHidden());
}

// A global and an array spare set through the spare dialog and undone with "Non-Spare"; a
// virtual disk made in the array's free slot and deleted; the array deleted.  The device holds
// each change.
TEST_F(RaidDialogSimulatorTest, SparesVirtualDisksAndArraysChangeOnTheDevice)
{
    CreateMirror();
    auto dialog = Open();
    const auto& ui = dialog->Ui();
    CTableView* disks = ui.m_pPhysicalDiskList;
    const auto diskType = [this](int number)
    {
        tagDEZ_PHY_DISK_LIST list{};
        list.size = sizeof list;
        EXPECT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetPDList(m_login, &list); }));
        return int(list.entries[number].diskType);
    };
    const struct
    {
        int row;
        const char* choice;
        int type;
    } spares[] = {{2, "m_pRadioGlobal", 1}, {3, "m_pArray1Check", 2}};
    for (const auto& spare : spares)
    {
        disks->setCurrentIndex(disks->model()->index(spare.row, 0));
        const auto set = DizidTest::OnDialog<CSetSpareDlg>(
            [&spare](CSetSpareDlg* choice)
            {
                choice->findChild<QRadioButton*>(spare.choice)->setChecked(true);
                DizidTest::ClickConfirm(*choice);
            });
        QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
        ASSERT_TRUE(set.Answered()) << spare.choice;
        EXPECT_EQ(diskType(spare.row), spare.type) << spare.choice;
    }
    for (const auto& spare : spares)
    {
        disks->setCurrentIndex(disks->model()->index(spare.row, 0));
        EXPECT_EQ(ui.m_pSetSpareBtn->text(), "Non-Spare");
        QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
        EXPECT_EQ(diskType(spare.row), 0) << spare.choice;
    }

    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    const auto make = DizidTest::OnDialog<CCreateVirtualDiskDlg>(
        [this](CCreateVirtualDiskDlg* creation)
        {
            creation->Ui().m_pNameEdit->setText("cams");
            creation->Ui().m_pCapacityEdit->setText("100");
            QTest::mouseClick(creation->Ui().m_pCreateBtn, Qt::LeftButton);
            EXPECT_TRUE(m_notices.toasts.contains("Create virtual disk succeed."));
            creation->reject();
        });
    QTest::mouseClick(ui.m_pCreateVDBtn, Qt::LeftButton);
    ASSERT_TRUE(make.Answered());
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::VirtualDiskTab);
    ASSERT_EQ(ui.m_pVirtualDiskList->GetRowCount(), 1);
    EXPECT_EQ(ui.m_pVirtualDiskList->GetText(0, 1), "cams");
    EXPECT_EQ(ui.m_pVirtualDiskList->GetText(0, 2), "100 GB");
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pDeleteVDBtn, Qt::LeftButton);
    }
    EXPECT_TRUE(m_notices.toasts.contains("Delete virtual disk succeed."));
    auto virtualDisks = std::make_unique<tagDEZ_VD_LIST>();
    virtualDisks->size = sizeof *virtualDisks;
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetVDList(m_login, virtualDisks.get()); }));
    EXPECT_EQ(virtualDisks->count, 0u);

    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pDeleteArrayBtn, Qt::LeftButton);
    }
    EXPECT_TRUE(m_notices.toasts.contains("Delete array succeed."));
    EXPECT_EQ(ui.m_pArrayList->GetRowCount(), 0);
    EXPECT_EQ(Arrays().count, 0u);
}

// An array and a virtual disk whose names carry markup and control characters, as any client may
// have named them: the array, virtual disk, spare, virtual disk creation and migration dialogs
// show the names as the texts they are, without the control characters, and no label takes them
// for markup; a name typed in markup is stored as typed; the migration leaves the array's name as
// the device holds it, control characters included; and no configuration record is written.
TEST_F(RaidDialogSimulatorTest, HostileNamesShowAsTextAndSurviveTheChanges)
{
    const char arrayName[16] = "<b>x</b>\x01<i>y\x1b";
    const QString arrayText = QStringLiteral("<b>x</b><i>y");
    const QString typedName = QStringLiteral("<u>vd</u>");
    tagDEZ_OPER_ARRAY_INFO request{};
    request.level = 2;
    request.diskCount = 2;
    request.diskNumbers[0] = 0;
    request.diskNumbers[1] = 1;
    std::memcpy(request.arrayName, arrayName, sizeof request.arrayName);
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_CreateArray(m_login, &request); }));
    ASSERT_EQ(Sim().Command("cfgwrites nvr199 reset"), "ok");
    const auto wrongs = [](const QWidget& root, const QString& text)
    {
        QStringList found = DizidTest::LabelsTakingItForMarkup(root, text);
        found << DizidTest::WidgetsWhere(root, [](const QString& shown)
                                         { return shown.contains(QChar(1)) || shown.contains(QChar(0x1b)); });
        return found;
    };

    auto dialog = Open();
    const auto& ui = dialog->Ui();
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    ASSERT_EQ(ui.m_pArrayList->GetRowCount(), 1);
    EXPECT_EQ(ui.m_pArrayList->GetText(0, 1), arrayText);
    EXPECT_EQ(wrongs(*dialog, arrayText), QStringList());

    QStringList creation;
    const auto make = DizidTest::OnDialog<CCreateVirtualDiskDlg>(
        [&](CCreateVirtualDiskDlg* dialogShown)
        {
            creation << DizidTest::LabelsShowing(*dialogShown, arrayText) << wrongs(*dialogShown, arrayText);
            dialogShown->Ui().m_pNameEdit->setText(typedName);
            dialogShown->Ui().m_pCapacityEdit->setText("100");
            QTest::mouseClick(dialogShown->Ui().m_pCreateBtn, Qt::LeftButton);
            EXPECT_TRUE(m_notices.toasts.contains("Create virtual disk succeed."))
                << m_notices.toasts.join(" | ");
            dialogShown->reject();
        });
    QTest::mouseClick(ui.m_pCreateVDBtn, Qt::LeftButton);
    ASSERT_TRUE(make.Answered());
    EXPECT_EQ(creation, QStringList{"m_pNameLabel"});
    auto virtualDisks = std::make_unique<tagDEZ_VD_LIST>();
    virtualDisks->size = sizeof *virtualDisks;
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetVDList(m_login, virtualDisks.get()); }));
    ASSERT_EQ(virtualDisks->count, 1u);
    const char* stored = virtualDisks->entries[0].vdName;
    EXPECT_EQ(std::string(stored, strnlen(stored, sizeof virtualDisks->entries[0].vdName)),
              typedName.toStdString());
    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::VirtualDiskTab);
    ASSERT_EQ(ui.m_pVirtualDiskList->GetRowCount(), 1);
    EXPECT_EQ(ui.m_pVirtualDiskList->GetText(0, 1), typedName);
    EXPECT_FALSE(DizidTest::WidgetsShowing(*dialog, arrayText).isEmpty()) << "the disk's array";
    EXPECT_EQ(wrongs(*dialog, arrayText) + DizidTest::LabelsTakingItForMarkup(*dialog, typedName),
              QStringList());

    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::PhysicalDiskTab);
    ui.m_pPhysicalDiskList->setCurrentIndex(ui.m_pPhysicalDiskList->model()->index(2, 0));
    QStringList spare;
    const auto choose = DizidTest::OnDialog<CSetSpareDlg>(
        [&](CSetSpareDlg* choice)
        {
            for (const QRadioButton* radio : choice->findChildren<QRadioButton*>())
            {
                if (radio->isVisibleTo(choice) && radio->text() == arrayText)
                    spare << radio->objectName();
            }
            spare << wrongs(*choice, arrayText);
            choice->reject();
        });
    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
    ASSERT_TRUE(choose.Answered());
    EXPECT_EQ(spare, QStringList{"m_pArray1Check"});

    ui.m_pRaidConfigTableWgt->setCurrentIndex(CRaidConfigDlg::ArrayTab);
    QStringList migration;
    const auto migrate = DizidTest::OnDialog<CMigrateArrayDlg>(
        [&](CMigrateArrayDlg* change)
        {
            migration << DizidTest::LabelsShowing(*change, arrayText) << wrongs(*change, arrayText);
            const auto& form = change->Ui();
            form.m_pTypeCombox->setCurrentIndex(form.m_pTypeCombox->findText("RAID5"));
            form.m_pDiskList->model()->setData(form.m_pDiskList->model()->index(0, 0), Qt::Checked,
                                               Qt::CheckStateRole);
            DizidTest::ClickConfirm(*change);
        });
    QTest::mouseClick(ui.m_pMigrateArrayBtn, Qt::LeftButton);
    ASSERT_TRUE(migrate.Answered());
    EXPECT_EQ(migration, QStringList{"m_pNameLabel"});
    const tagDEZ_ARRAY_LIST arrays = Arrays();
    ASSERT_EQ(arrays.count, 1u);
    EXPECT_EQ(int(arrays.entries[0].raidType), 5);
    EXPECT_EQ(std::memcmp(arrays.entries[0].arrayName, arrayName, sizeof arrayName), 0)
        << std::string(arrays.entries[0].arrayName, sizeof arrayName);
    EXPECT_EQ(Sim().Command("cfgwrites nvr199"), "ok 0");
}
} // namespace
