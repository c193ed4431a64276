// The array creation dialog against the fake RAID calls: what it lists, the capacity it asks
// for, and what a creation sends and shows.
#include "DialogHelpers.h"
#include "FakeRaidSdk.h"

#include "ui/encoderconfig/storage/CreateArrayDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/DeviceTextCases.h"
#include "support/Pump.h"
#include "support/QtPrint.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using DizidTest::PumpUntil;
using DizidTest::tagFakeRaid;

class CreateArrayDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_raid = std::make_shared<tagFakeRaid>();
        tagDEZ_PHY_DISK_LIST& disks = m_raid->disks;
        disks.size = sizeof disks;
        disks.count = 5;
        for (uint16_t i = 0; i < 5; ++i)
        {
            disks.entries[i].diskNumber = i;
            disks.entries[i].arrayNumber = 0xFFFF;
        }
        disks.entries[2].diskType = 1; // a global spare is never offered
    }

    std::unique_ptr<CCreateArrayDlg> Open(int raidTypes = 0x1FF)
    {
        auto dialog = std::make_unique<CCreateArrayDlg>(7, raidTypes, &m_raid->disks, nullptr, nullptr,
                                                        m_raid->Sdk(m_raid));
        dialog->SetDeviceRight([] { return true; });
        dialog->show();
        return dialog;
    }

    template <class Widget>
    static Widget* Find(CCreateArrayDlg& dialog, const char* name)
    {
        auto* widget = dialog.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QStringList DiskTexts(CCreateArrayDlg& dialog)
    {
        QStringList texts;
        CTableView* table = Find<CTableView>(dialog, "m_pDiskList");
        for (int row = 0; row < table->GetRowCount(); ++row)
            texts << table->GetText(row, 0);
        return texts;
    }

    static void Tick(CCreateArrayDlg& dialog, const QStringList& disks)
    {
        CTableView* table = Find<CTableView>(dialog, "m_pDiskList");
        for (int row = 0; row < table->GetRowCount(); ++row)
        {
            if (disks.contains(table->GetText(row, 0)))
                table->model()->setData(table->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        }
    }

    std::shared_ptr<tagFakeRaid> m_raid;
    DizidTest::CNoticeRecorder m_notices;
    QStringList& m_rows = m_notices.rows;
    QStringList& m_toasts = m_notices.toasts;
};

TEST_F(CreateArrayDlgTest, ListsFreeDisksAndLevelsAndAsksNothingOnOpening)
{
    auto dialog = Open(0x13);
    EXPECT_EQ(DiskTexts(*dialog), (QStringList{"Disk 1", "Disk 2", "Disk 4", "Disk 5"}));
    auto* levels = Find<QComboBox>(*dialog, "m_pTypeCmb");
    ASSERT_EQ(levels->count(), 3);
    EXPECT_EQ(levels->itemText(2), "RAID5");
    EXPECT_EQ(levels->itemData(2).toInt(), 5);
    EXPECT_FALSE(Find<QComboBox>(*dialog, "m_pInitTypeCmb")->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->size(), QSize(400, 320));
    DizidTest::Pump();
    // No disk chosen yet: the capacity says so without asking the device.
    EXPECT_EQ(Find<QLabel>(*dialog, "m_pCapacityLabel")->text(), "0");
    EXPECT_TRUE(m_raid->sized.empty());
}

// Ticking a disk asks the device for the capacity of the request the form describes; the
// answer to the latest request is the one shown.
TEST_F(CreateArrayDlgTest, TickingDisksShowsTheComputedCapacity)
{
    m_raid->sizeKB = 1073741824LL;
    auto dialog = Open();
    Find<QComboBox>(*dialog, "m_pTypeCmb")->setCurrentIndex(2);
    Find<QLineEdit>(*dialog, "m_pNameEdit")->setText("vault");
    Tick(*dialog, {"Disk 2", "Disk 4"});
    auto* capacity = Find<QLabel>(*dialog, "m_pCapacityLabel");
    ASSERT_TRUE(PumpUntil([&] { return capacity->text() == "2048"; })) << capacity->text();
    std::lock_guard<std::mutex> lock(m_raid->mutex);
    const auto last =
        std::find_if(m_raid->sized.begin(), m_raid->sized.end(),
                     [](const tagDEZ_OPER_ARRAY_INFO& request) { return request.diskCount == 2; });
    ASSERT_NE(last, m_raid->sized.end());
    EXPECT_EQ(last->level, 5);
    EXPECT_EQ(std::string(last->arrayName), "vault");
    EXPECT_EQ(last->diskNumbers[0], 1);
    EXPECT_EQ(last->diskNumbers[1], 3);
}

TEST_F(CreateArrayDlgTest, AFailedSizeShowsZero)
{
    m_raid->sizeKB = 2147483648LL;
    m_raid->sizeError = 29;
    auto dialog = Open();
    Tick(*dialog, {"Disk 1"});
    auto* capacity = Find<QLabel>(*dialog, "m_pCapacityLabel");
    ASSERT_TRUE(PumpUntil([&] { return capacity->text() == "0"; })) << capacity->text();
    EXPECT_TRUE(m_rows.isEmpty()) << "a failed size is not reported";
}

TEST_F(CreateArrayDlgTest, ABlankNameSendsNothing)
{
    auto dialog = Open();
    Find<QLineEdit>(*dialog, "m_pNameEdit")->setText("   ");
    DizidTest::ClickConfirm(*dialog);
    DizidTest::Pump();
    EXPECT_TRUE(m_raid->created.empty());
    EXPECT_TRUE(dialog->isVisible());
}

// A refused creation names the failure and the SDK's error, and leaves the form as it was.
TEST_F(CreateArrayDlgTest, ARefusedCreationIsReportedAndTheFormKept)
{
    m_raid->createError = 29;
    auto dialog = Open();
    Find<QLineEdit>(*dialog, "m_pNameEdit")->setText("vault");
    Tick(*dialog, {"Disk 1", "Disk 2"});
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return !m_rows.isEmpty(); }));
    EXPECT_TRUE(m_rows.front().startsWith("Failed to quick create array. Error code is 29."))
        << m_rows.front();
    EXPECT_TRUE(m_toasts.filter("succeed").isEmpty());
    EXPECT_EQ(DiskTexts(*dialog).size(), 4);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 0);
}

// A creation leaves the dialog open with the disks read again, so that the next array is built
// from what is left; Return runs it too.  A list that cannot be read again is said and kept.
TEST_F(CreateArrayDlgTest, ACreationKeepsTheDialogOpenForTheNextArray)
{
    auto dialog = Open();
    auto* name = Find<QLineEdit>(*dialog, "m_pNameEdit");
    name->setText("vault");
    Tick(*dialog, {"Disk 1", "Disk 4", "Disk 5"});
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m_toasts.isEmpty(); }));
    EXPECT_EQ(m_toasts.front(), "Create array succeed.");
    ASSERT_EQ(m_raid->created.size(), 1u);
    EXPECT_EQ(m_raid->created[0].diskCount, 3);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(DiskTexts(*dialog), QStringList{"Disk 2"});
    EXPECT_EQ(name->text(), "vault");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pTypeCmb")->count(), 9) << "each level once";

    name->setText("second");
    Tick(*dialog, {"Disk 2"});
    m_raid->listError = 29;
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return !m_rows.isEmpty(); }));
    EXPECT_EQ(m_raid->created.size(), 2u);
    EXPECT_TRUE(
        m_rows.front().startsWith("Failed to get the information of physical disk! Error code is 29."))
        << m_rows.front();
    EXPECT_EQ(DiskTexts(*dialog), QStringList{"Disk 2"}) << "the list read before stays";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 0);
}

// A name the device's field cannot hold is refused at it before anything is sent.
TEST_F(CreateArrayDlgTest, ANameTheFieldCannotHoldIsRefusedAtIt)
{
    auto dialog = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* name = Find<QLineEdit>(*dialog, "m_pNameEdit");
    name->setText(QString::fromUtf8("vault\U0001F600")); // the field's own limit keeps it short
    DizidTest::ClickConfirm(*dialog);
    DizidTest::Pump();
    EXPECT_TRUE(m_raid->created.empty());
    EXPECT_EQ(CToolTip::text(), QString::fromUtf8("The device cannot store the character \"\U0001F600\"."));
    EXPECT_EQ(dialog->focusWidget(), name);
    CToolTip::HideTipImmediately();
}

// The device judges a level's disk count: the dialog sends whatever was ticked (an odd count for
// RAID50, one disk for RAID0) and says the device's refusal.
TEST_F(CreateArrayDlgTest, TheDeviceJudgesTheDiskCount)
{
    const struct
    {
        const char* level;
        QStringList ticked;
    } cases[] = {
        {"RAID50", {"Disk 1", "Disk 2", "Disk 4"}},
        {"RAID0", {"Disk 1"}},
    };
    m_raid->createError = 29; // as a device refuses what it cannot build
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        m_raid->created.clear();
        m_rows.clear();
        auto dialog = Open();
        auto* levels = Find<QComboBox>(*dialog, "m_pTypeCmb");
        levels->setCurrentIndex(levels->findText(c.level));
        Find<QLineEdit>(*dialog, "m_pNameEdit")->setText("vault");
        Tick(*dialog, c.ticked);
        DizidTest::ClickConfirm(*dialog);
        ASSERT_TRUE(PumpUntil([&] { return !m_rows.isEmpty(); }));
        ASSERT_EQ(m_raid->created.size(), 1u);
        EXPECT_EQ(m_raid->created[0].diskCount, c.ticked.size());
        EXPECT_TRUE(m_rows.front().startsWith("Failed to quick create array.")) << m_rows.front();
        EXPECT_TRUE(dialog->isVisible());
    }
}
} // namespace

namespace
{
// The array's name as typed, in the device codec (16 bytes): one that fills the field is sent
// whole; a byte more, a two-byte character past the end or a character the codec lacks is refused
// at the name as typed and nothing is sent.
TEST_F(CreateArrayDlgTest, NamesTheDeviceCannotKeepAreRefusedAtTheName)
{
    for (const DizidTest::tagDeviceTextCase& c :
         DizidTest::DeviceTextCases(16, DizidTest::EFieldCodec::Device))
    {
        SCOPED_TRACE(c.name);
        m_raid->created.clear();
        auto dialog = Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        auto* name = Find<QLineEdit>(*dialog, "m_pNameEdit");
        name->insert(c.typed);
        Tick(*dialog, {"Disk 1", "Disk 4"});
        DizidTest::ClickConfirm(*dialog);
        DizidTest::Pump();
        EXPECT_EQ(name->text(), c.typed);
        const QString refusal = CToolTip::text();
        if (c.stored.isEmpty())
        {
            EXPECT_TRUE(m_raid->created.empty());
            EXPECT_EQ(dialog->focusWidget(), name);
            EXPECT_FALSE(refusal.isEmpty());
            CToolTip::HideTipImmediately();
            continue;
        }
        ASSERT_TRUE(PumpUntil([&] { return !m_raid->created.empty(); })) << refusal.toStdString();
        const char* sent = m_raid->created[0].arrayName;
        EXPECT_EQ(QByteArray(sent, int(strnlen(sent, 16))), c.stored);
    }
}
} // namespace
