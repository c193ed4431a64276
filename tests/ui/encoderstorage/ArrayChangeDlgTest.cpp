// The migration and rebuild dialogs: only free disks offered, the request each sends (the
// migration's chosen target level, the rebuild's own level), the pause before acceptance, and
// the virtual disk dialog's slots, requests and refetches.
#include "DialogHelpers.h"
#include "FakeRaidSdk.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/ArrayChange.h"
#include "ui/encoderconfig/storage/ArrayQuickConfigDlg.h"
#include "ui/encoderconfig/storage/CreateVirtualDiskDlg.h"
#include "ui/encoderconfig/storage/MigrateArrayDlg.h"
#include "ui/encoderconfig/storage/RebuildArrayDlg.h"
#include "ui/encoderconfig/storage/VirtualDiskSlots.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/PlainLabels.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"

#include "ui_CreateVirtualDiskDlg.h"
#include "ui_MigrateArrayDlg.h"
#include "ui_RebuildArrayDlg.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using DizidTest::PumpUntil;
using DizidTest::tagFakeRaid;

class ArrayChangeDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Disks 1-2 members of the mirror, 3 free, 4 a global spare, 5 general but in an array, 6-7 free.
        const struct
        {
            uint8_t type;
            uint16_t array;
        } disks[] = {{3, 0}, {3, 0}, {0, 0xFFFF}, {1, 0xFFFF}, {0, 2}, {0, 0xFFFF}, {0, 0xFFFF}};
        for (const auto& d : disks)
        {
            PhysicalDiskEntry& entry = m_disks.entries[m_disks.count];
            entry.diskNumber = static_cast<uint16_t>(m_disks.count);
            entry.diskType = d.type;
            entry.arrayNumber = d.array;
            ++m_disks.count;
        }
        m_array.arrayNumber = 0;
        m_array.raidType = 2;
        std::memcpy(m_array.arrayName, "ABCDEFGHIJKLMNOP", 16);
        m_array.diskCount = 2;
        m_array.diskNumbers[1] = 1;
    }

    std::shared_ptr<tagFakeRaid> m_raid = std::make_shared<tagFakeRaid>();
    tagDEZ_PHY_DISK_LIST m_disks{};
    tagDEZ_ARRAY_INFO m_array{};
    // The array list holding only the mirror.
    tagDEZ_ARRAY_LIST OneArray() const
    {
        tagDEZ_ARRAY_LIST arrays{};
        arrays.count = 1;
        arrays.entries[0] = m_array;
        return arrays;
    }
    DizidTest::CNoticeRecorder m_notices;
};

TEST(ArrayChange, MigrateLevelsAreTheAllowedTargetsOrTheOwnLevel)
{
    EXPECT_EQ(CArrayChange::MigrateLevels({5, 6, 5, 0, 12}, 2), (std::vector<int>{5, 6}));
    EXPECT_EQ(CArrayChange::MigrateLevels({}, 2), std::vector<int>{2});
}

// Three disks ticked go in table order with the chosen level; the name's 16 bytes unchanged.
TEST_F(ArrayChangeDlgTest, AMigrationSendsTheChosenLevelAndTheTickedDisks)
{
    CMigrateArrayDlg dialog(4, &m_array, &m_disks, {5, 6}, nullptr, nullptr, m_raid->Sdk(m_raid));
    dialog.SetDeviceRight([] { return true; });
    dialog.show();
    const auto& ui = dialog.Ui();
    EXPECT_EQ(ui.m_pNameLabel->text(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(ui.m_pDiskLabel->text(), "1,2");
    ASSERT_EQ(ui.m_pTypeCombox->count(), 2);
    EXPECT_EQ(ui.m_pTypeCombox->itemText(0), "RAID5");
    CTableView* table = ui.m_pDiskList;
    ASSERT_EQ(table->GetRowCount(), 3);
    EXPECT_EQ(table->GetText(0, 0), "Disk 3");
    EXPECT_EQ(table->GetText(2, 0), "Disk 7");

    DizidTest::ClickConfirm(dialog);
    EXPECT_TRUE(m_notices.toasts.contains("Please select the physical disk."));
    EXPECT_TRUE(CToolTip::isVisible()) << "said over the dialog too";
    EXPECT_EQ(CToolTip::text(), "Please select the physical disk.");
    CToolTip::HideTipImmediately();
    EXPECT_TRUE(m_raid->migrated.empty());

    for (const int row : {2, 0, 1})
        table->model()->setData(table->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    ui.m_pTypeCombox->setCurrentIndex(1);
    QElapsedTimer clock;
    clock.start();
    DizidTest::ClickConfirm(dialog);
    ASSERT_EQ(m_raid->migrated.size(), 1u);
    const tagDEZ_OPER_ARRAY_INFO& request = m_raid->migrated[0];
    EXPECT_EQ(request.level, 6);
    ASSERT_EQ(request.diskCount, 3);
    EXPECT_EQ(request.diskNumbers[0], 2);
    EXPECT_EQ(request.diskNumbers[1], 5);
    EXPECT_EQ(request.diskNumbers[2], 6);
    EXPECT_EQ(std::memcmp(request.arrayName, m_array.arrayName, 16), 0);
    // The pause runs on a timer: the window goes on, and a second Confirm sends nothing.
    EXPECT_TRUE(dialog.isVisible());
    DizidTest::ClickConfirm(dialog);
    EXPECT_EQ(m_raid->migrated.size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return !dialog.isVisible(); }));
    EXPECT_GE(clock.elapsed(), CArrayChangeDlg::s_nPauseMilliseconds - 50);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_notices.toasts.last().startsWith("Array start to migrate"));
}

TEST_F(ArrayChangeDlgTest, ARefusedRebuildKeepsTheDialogOpen)
{
    CRebuildArrayDlg dialog(4, &m_array, &m_disks, nullptr, m_raid->Sdk(m_raid));
    dialog.SetDeviceRight([] { return true; });
    dialog.show();
    const auto& ui = dialog.Ui();
    EXPECT_EQ(ui.m_pTypeLabel->text(), "RAID1");
    ASSERT_EQ(ui.m_pDiskCmb->count(), 3);
    ui.m_pDiskCmb->setCurrentIndex(1);
    m_raid->changeError = 23;
    DizidTest::ClickConfirm(dialog);
    ASSERT_EQ(m_raid->rebuilt.size(), 1u);
    EXPECT_EQ(m_raid->rebuilt[0].level, 2);
    EXPECT_EQ(m_raid->rebuilt[0].diskCount, 1);
    EXPECT_EQ(m_raid->rebuilt[0].diskNumbers[0], 5);
    ASSERT_EQ(m_notices.rows.size(), 1);
    EXPECT_TRUE(m_notices.rows[0].startsWith("Failed to rebuild array! Error code is 23."));
    DizidTest::Pump();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ArrayChangeDlgTest, NoFreeDiskAsksForOne)
{
    m_disks.count = 2;
    CRebuildArrayDlg dialog(4, &m_array, &m_disks, nullptr, m_raid->Sdk(m_raid));
    dialog.SetDeviceRight([] { return true; });
    dialog.show();
    EXPECT_EQ(dialog.Ui().m_pDiskCmb->count(), 0);
    DizidTest::ClickConfirm(dialog);
    EXPECT_TRUE(m_notices.toasts.contains("Please select the physical disk."));
    EXPECT_TRUE(CToolTip::isVisible()) << "said over the dialog too";
    EXPECT_EQ(CToolTip::text(), "Please select the physical disk.");
    CToolTip::HideTipImmediately();
    EXPECT_TRUE(m_raid->rebuilt.empty());
}

void SetSlot(tagDEZ_ARRAY_SPACE_ALLOC_INFO& allocation, int i, uint16_t number, bool allocated, int64_t kb)
{
    AllocationSlot& slot = allocation.spaceSlots[i];
    slot.slotNumber = number;
    slot.allocated = allocated ? 1 : 0;
    slot.capacityHigh = static_cast<int32_t>(kb >> 32);
    slot.capacityLow = static_cast<uint32_t>(kb);
}

// Slots under a gigabyte (or negative) are left out, and the index keeps the slot's position.
TEST(VirtualDiskSlots, RowsSkipSmallSlots)
{
    tagDEZ_ARRAY_SPACE_ALLOC_INFO allocation{};
    auto disks = std::make_unique<tagDEZ_VD_LIST>();
    disks->count = 2;
    disks->entries[0].vdNumber = 9;
    std::memcpy(disks->entries[0].vdName, "old", 3);
    disks->entries[1].vdNumber = 9;
    std::memcpy(disks->entries[1].vdName, "new", 3);
    allocation.slotCount = 4;
    SetSlot(allocation, 0, 9, true, 1048576);
    SetSlot(allocation, 1, 1, false, 1048575);
    SetSlot(allocation, 2, 2, false, 5 * 1048576LL + 7);
    SetSlot(allocation, 3, 3, false, -1048576LL * 4);
    const std::vector<CVirtualDiskSlots::tagRow> rows = CVirtualDiskSlots::Rows(allocation, *disks);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Texts(), (QStringList{"1", "new", "1 GB", "Allocated"}));
    EXPECT_EQ(rows[1].Texts(), (QStringList{"3", "", "5 GB", "Unallocated"}));
    EXPECT_EQ(rows[1].slotNumber, 2);
}

TEST(VirtualDiskSlots, InitTypesAndTheRequest)
{
    EXPECT_TRUE(CVirtualDiskSlots::InitTypes(nullptr).empty());
    Dizid::RAID absent;
    EXPECT_EQ(CVirtualDiskSlots::InitTypes(&absent), (std::vector<int>{0, 1, 2}));
    Dizid::RAID raid;
    raid.supported = true;
    raid.VdInitType.SetValue({2, 0});
    EXPECT_EQ(CVirtualDiskSlots::InitTypes(&raid), (std::vector<int>{0, 2}));
    raid.VdInitType.SetValue({0, 3});
    EXPECT_TRUE(CVirtualDiskSlots::InitTypes(&raid).empty());
    EXPECT_TRUE(CVirtualDiskSlots::HidesInitType(&raid));

    CVirtualDiskSlots::tagChoice choice;
    choice.name = " ABCDEFGHIJKLMNOP "; // trimmed to the field's 16 bytes; longer is refused at the field
    choice.capacity = "99999999";
    choice.slotNumber = 0x1FF;
    choice.initType = 2;
    const tagDEZ_VD_CREATE_REQUEST request = CVirtualDiskSlots::Request(3, choice);
    const uint64_t kb = 99999999ULL * 1048576ULL;
    EXPECT_EQ(request.arrayNumber, 3);
    EXPECT_EQ(request.slotNumber, 0xFF);
    EXPECT_EQ(request.initType, 2);
    EXPECT_EQ(request.capacityHigh, static_cast<uint32_t>(kb >> 32));
    EXPECT_EQ(request.capacityLow, static_cast<uint32_t>(kb));
    EXPECT_EQ(std::memcmp(request.vdName, "ABCDEFGHIJKLMNOP", 16), 0);
}

// The dialog's checks stop at the first refusal, in its order, and name the field.
TEST(VirtualDiskSlots, ChecksInTheDialogsOrder)
{
    using Field = CVirtualDiskSlots::tagRefusal::Field;
    const struct
    {
        const char* name;
        const char* capacity;
        Field field;
        const char* message; // empty: passes
    } cases[] = {
        {" ", "", Field::Name, "Name cannot be empty."},
        {"0123456789abcdefg", " ", Field::Capacity, "Capacity cannot be empty."},
        {"0123456789abcdefg", "8", Field::Name, "The text takes 17 bytes; the device keeps at most 16."},
        {" cams ", "8", Field::Name, ""},
    };
    for (const auto& c : cases)
    {
        const auto refusal = CVirtualDiskSlots::Check(c.name, c.capacity);
        ASSERT_EQ(refusal.has_value(), *c.message != 0) << c.name << " " << c.capacity;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, c.field) << c.message;
        EXPECT_EQ(refusal->message, c.message);
    }
}

// The initialisation type is asked for only with the types the device offers: a device that offers
// none shows no empty drop-down.
TEST_F(ArrayChangeDlgTest, TheVirtualDiskDialogAsksForOfferedInitTypesOnly)
{
    tagDEZ_ARRAY_LIST arrays = OneArray();
    auto disks = std::make_unique<tagDEZ_VD_LIST>();
    tagDEZ_ARRAY_SPACE_ALLOC_INFO allocation{};
    Dizid::RAID offering;
    offering.supported = true;
    offering.VdInitType.SetValue({0, 2});
    Dizid::RAID silent;
    silent.supported = true;
    const struct
    {
        const Dizid::RAID* capability;
        int types;
    } cases[] = {{&offering, 2}, {&silent, 0}, {nullptr, 0}};
    for (const auto& c : cases)
    {
        CCreateVirtualDiskDlg dialog(4, 0, &arrays, disks.get(), &allocation, c.capability, nullptr,
                                     m_raid->Sdk(m_raid));
        dialog.SetDeviceRight([] { return true; });
        dialog.show();
        const auto& ui = dialog.Ui();
        EXPECT_EQ(ui.m_pTypeCmb->count(), c.types);
        EXPECT_EQ(ui.m_pTypeCmb->isVisible(), c.types > 0) << c.types;
        EXPECT_EQ(ui.m_plabelType->isVisible(), c.types > 0) << c.types;
    }
}

// A free slot proposes its whole size; creating sends that slot and refetches both records into
// the opener's; an allocated row deletes its virtual disk after the question.
TEST_F(ArrayChangeDlgTest, TheVirtualDiskDialogCreatesAndDeletes)
{
    tagDEZ_ARRAY_LIST arrays = OneArray();
    auto disks = std::make_unique<tagDEZ_VD_LIST>();
    tagDEZ_ARRAY_SPACE_ALLOC_INFO allocation{};
    allocation.slotCount = 1;
    SetSlot(allocation, 0, 4, false, 20 * 1048576LL);
    m_raid->allocation->slotCount = 2;
    SetSlot(*m_raid->allocation, 0, 4, true, 8 * 1048576LL);
    SetSlot(*m_raid->allocation, 1, 5, false, 12 * 1048576LL);
    m_raid->virtualDisks->count = 1;
    m_raid->virtualDisks->entries[0].vdNumber = 4;
    std::memcpy(m_raid->virtualDisks->entries[0].vdName, "cams", 4);

    CCreateVirtualDiskDlg dialog(4, 0, &arrays, disks.get(), &allocation, nullptr, nullptr,
                                 m_raid->Sdk(m_raid));
    dialog.SetDeviceRight([] { return true; });
    dialog.show();
    const auto& ui = dialog.Ui();
    EXPECT_EQ(ui.m_pCapacityEdit->text(), "20");
    EXPECT_TRUE(ui.m_pCreateBtn->isEnabled());
    EXPECT_FALSE(ui.m_pDeleteBtn->isEnabled());
    ui.m_pNameEdit->setText("cams");
    ui.m_pCapacityEdit->setText("8");
    QTest::mouseClick(ui.m_pCreateBtn, Qt::LeftButton);
    ASSERT_EQ(m_raid->createdVirtualDisks.size(), 1u);
    EXPECT_EQ(m_raid->createdVirtualDisks[0].slotNumber, 4);
    EXPECT_EQ(m_raid->createdVirtualDisks[0].capacityLow, 8u * 1048576u);
    EXPECT_TRUE(m_notices.toasts.contains("Create virtual disk succeed."));
    EXPECT_EQ(allocation.slotCount, 2);
    EXPECT_EQ(disks->count, 1u);
    ASSERT_EQ(ui.m_pVirtualDiskList->GetRowCount(), 2);
    EXPECT_EQ(ui.m_pVirtualDiskList->GetText(0, 1), "cams");
    EXPECT_TRUE(ui.m_pDeleteBtn->isEnabled());

    const auto yes = DizidTest::AnswerQuestion(true);
    QTest::mouseClick(ui.m_pDeleteBtn, Qt::LeftButton);
    EXPECT_EQ(m_raid->deletedVirtualDisks, std::vector<int>{4});

    ui.m_pNameEdit->clear();
    ui.m_pVirtualDiskList->setCurrentIndex(ui.m_pVirtualDiskList->model()->index(1, 0));
    ui.m_pNameEdit->clear();
    QTest::mouseClick(ui.m_pCreateBtn, Qt::LeftButton);
    EXPECT_EQ(m_raid->createdVirtualDisks.size(), 1u) << "an empty name sends nothing";
    EXPECT_EQ(CToolTip::text(), "Name cannot be empty.");
    EXPECT_EQ(dialog.focusWidget(), ui.m_pNameEdit);

    ui.m_pNameEdit->setText(" vault ");
    ui.m_pCapacityEdit->clear();
    QTest::mouseClick(ui.m_pCreateBtn, Qt::LeftButton);
    EXPECT_EQ(m_raid->createdVirtualDisks.size(), 1u) << "an empty capacity sends nothing";
    EXPECT_EQ(CToolTip::text(), "Capacity cannot be empty.");
    EXPECT_EQ(dialog.focusWidget(), ui.m_pCapacityEdit);
    CToolTip::HideTipImmediately();

    ui.m_pCapacityEdit->setText("3");
    QTest::mouseClick(ui.m_pCreateBtn, Qt::LeftButton);
    ASSERT_EQ(m_raid->createdVirtualDisks.size(), 2u);
    const tagDEZ_VD_CREATE_REQUEST& sent = m_raid->createdVirtualDisks[1];
    EXPECT_EQ(std::string(sent.vdName), "vault");
    EXPECT_EQ(sent.capacityLow, 3u * 1048576u);
    EXPECT_EQ(sent.slotNumber, 5);
}
} // namespace

namespace
{
// The array's name as the device sends it, in its 16 bytes: markup and a control character.
TEST_F(ArrayChangeDlgTest, ArrayNamesArePlainText)
{
    const char name[] = "<b>\x01xyz</b><i>yz";
    std::memcpy(m_array.arrayName, name, 16);
    // Shown as written, less the control character a device text never shows.
    const QString text = QString::fromLatin1(name, 16).remove(QChar(1));
    CMigrateArrayDlg migrate(4, &m_array, &m_disks, {5, 6}, nullptr, nullptr, m_raid->Sdk(m_raid));
    migrate.SetDeviceRight([] { return true; });
    tagDEZ_ARRAY_LIST arrays = OneArray();
    auto disks = std::make_unique<tagDEZ_VD_LIST>();
    tagDEZ_ARRAY_SPACE_ALLOC_INFO allocation{};
    CCreateVirtualDiskDlg virtualDisks(4, 0, &arrays, disks.get(), &allocation, nullptr, nullptr,
                                       m_raid->Sdk(m_raid));
    virtualDisks.SetDeviceRight([] { return true; });
    for (QWidget* dialog : {static_cast<QWidget*>(&migrate), static_cast<QWidget*>(&virtualDisks)})
    {
        dialog->show();
        EXPECT_EQ(DizidTest::LabelsShowing(*dialog, text), QStringList{"m_pNameLabel"});
        EXPECT_EQ(DizidTest::LabelsTakingItForMarkup(*dialog, text), QStringList());
    }
}
// The right to configure the device is asked again at each dialog's Confirm: taken away while the
// dialog is open, nothing reaches the device and the user is told.
TEST_F(ArrayChangeDlgTest, ARightTakenAwayWhileADialogIsOpenStopsItsConfirm)
{
    bool mayConfigure = true;
    const auto right = [&mayConfigure] { return mayConfigure; };
    const auto refusedOnce = [this] { return m_notices.rows == QStringList{"No remote config privilege."}; };

    CRebuildArrayDlg rebuild(4, &m_array, &m_disks, nullptr, m_raid->Sdk(m_raid));
    rebuild.SetDeviceRight(right);
    rebuild.show();
    rebuild.Ui().m_pDiskCmb->setCurrentIndex(1);
    mayConfigure = false;
    DizidTest::ClickConfirm(rebuild);
    EXPECT_TRUE(m_raid->rebuilt.empty());
    EXPECT_TRUE(refusedOnce()) << m_notices.rows.join('|').toStdString();
    rebuild.reject();

    tagDEZ_ARRAY_LIST arrays = OneArray();
    auto virtualDisks = std::make_unique<tagDEZ_VD_LIST>();
    virtualDisks->count = 1;
    virtualDisks->entries[0].vdNumber = 4;
    tagDEZ_ARRAY_SPACE_ALLOC_INFO allocation{};
    allocation.slotCount = 2;
    SetSlot(allocation, 0, 4, true, 8 * 1048576LL);
    SetSlot(allocation, 1, 5, false, 12 * 1048576LL);
    mayConfigure = true;
    m_notices.rows.clear();
    CCreateVirtualDiskDlg create(4, 0, &arrays, virtualDisks.get(), &allocation, nullptr, nullptr,
                                 m_raid->Sdk(m_raid));
    create.SetDeviceRight(right);
    create.show();
    const auto& ui = create.Ui();
    ui.m_pVirtualDiskList->setCurrentIndex(ui.m_pVirtualDiskList->model()->index(1, 0));
    ui.m_pNameEdit->setText("cams");
    ui.m_pCapacityEdit->setText("8");
    mayConfigure = false;
    QTest::mouseClick(ui.m_pCreateBtn, Qt::LeftButton);
    EXPECT_TRUE(m_raid->createdVirtualDisks.empty());
    EXPECT_TRUE(refusedOnce()) << m_notices.rows.join('|').toStdString();
    m_notices.rows.clear();
    ui.m_pVirtualDiskList->setCurrentIndex(ui.m_pVirtualDiskList->model()->index(0, 0));
    ASSERT_TRUE(ui.m_pDeleteBtn->isEnabled());
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pDeleteBtn, Qt::LeftButton);
    }
    EXPECT_TRUE(m_raid->deletedVirtualDisks.empty());
    EXPECT_TRUE(refusedOnce()) << m_notices.rows.join('|').toStdString();
    create.reject();

    mayConfigure = true;
    m_notices.rows.clear();
    CArrayQuickConfigDlg quick(3, nullptr, m_raid->Sdk(m_raid));
    quick.SetDeviceRight(right);
    quick.show();
    quick.findChild<QLineEdit*>("m_pNameEdit")->setText("fast");
    mayConfigure = false;
    DizidTest::ClickConfirm(quick);
    EXPECT_FALSE(quick.IsRunning());
    {
        std::lock_guard<std::mutex> lock(m_raid->mutex);
        EXPECT_TRUE(m_raid->quickNames.empty());
    }
    EXPECT_TRUE(refusedOnce()) << m_notices.rows.join('|').toStdString();
}

} // namespace
