// The HDD page: its code texts and storage modes as tables, and the dialog's disk table over
// stand-in device calls.
#include "EncoderFixture.h"
#include "EncoderShots.h"

#include "ui/encoderconfig/EncoderDiskTexts.h"

#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <set>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

TEST(EncoderDiskTexts, CodesAndUnknownCodes)
{
    EXPECT_EQ(DiskStatusText(0), "Normal Status");
    EXPECT_EQ(DiskStatusText(7), "Normal and Scalable");
    EXPECT_EQ(DiskStatusText(14), "No HDD Found ");
    for (int code : {8, 13, -1})
        EXPECT_EQ(DiskStatusText(code), "") << code;
    EXPECT_EQ(DiskStateText(0), "Active");
    EXPECT_EQ(DiskStateText(6), "Formatting HDD ");
    EXPECT_EQ(DiskStateText(7), "");
    EXPECT_EQ(DiskAttributeText(1), "Redundant Disk");
    EXPECT_EQ(DiskAttributeText(2), "Read-only Disk");
    EXPECT_EQ(DiskAttributeText(3), "");
    EXPECT_EQ(DiskTypeText(4), "Virtual Disk");
    EXPECT_EQ(DiskTypeText(5), "");
}

TEST(EncoderStorageModes, OfferedModesAndButtons)
{
    struct tagCase
    {
        const char* what;
        tagStorageInput input;
        std::vector<int> offered;
        bool frame;
    };
    tagStorageInput unread;
    tagStorageInput unreadQuotaType;
    unreadQuotaType.quotaByType = true;
    tagStorageInput plainSoftware;
    plainSoftware.basicRead = plainSoftware.softwarePresent = true;
    plainSoftware.noDiskQuota = true;
    tagStorageInput everything = plainSoftware;
    everything.noDiskQuota = false;
    everything.groupConfig = everything.drawFrame = true;
    tagStorageInput onlyDrawFrame = plainSoftware;
    onlyDrawFrame.drawFrame = true;
    const tagCase cases[] = {
        {"capability not read", unread, {StorageGroups}, true},
        {"not read, type takes quotas", unreadQuotaType, {StorageGroups, StorageQuota}, true},
        {"read, nothing offered", plainSoftware, {}, false},
        {"read, every mode", everything, {StorageGroups, StorageQuota, StorageDrawFrame}, true},
        {"read, draw frame only", onlyDrawFrame, {StorageDrawFrame}, true},
    };
    for (const tagCase& row : cases)
    {
        const tagStorageModes modes = StorageModes(row.input);
        EXPECT_EQ(modes.offered, row.offered) << row.what;
        EXPECT_EQ(modes.frameShown, row.frame) << row.what;
        EXPECT_EQ(modes.quotaButton, QuotasRead(row.input)) << row.what;
    }
}

namespace
{
constexpr int s_nHddUser = 8;
constexpr int s_nHddRow = 6;

class CDeviceConfigHddTest : public ::testing::Test
{
protected:
    std::unique_ptr<CDeviceConfig> OpenHdd(int type, uint8_t supportBits = 0)
    {
        DEZ_DEVICECFG_V40 device = DeviceRecord(type);
        device.reserved1[4] = 0; // storage mode: disk groups
        DEZ_SupportBits(device) |= supportBits;
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        auto dialog = std::make_unique<CDeviceConfig>(s_nHddUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nHddRow);
        return dialog;
    }
    static QStandardItemModel* Table(CDeviceConfig& dialog)
    {
        return static_cast<QStandardItemModel*>(Find<QTreeView>(dialog, "m_pHDDTreeView")->model());
    }
    static QStringList Row(CDeviceConfig& dialog, int row)
    {
        QStringList texts;
        for (int column = 0; column < Table(dialog)->columnCount(); ++column)
            texts << Table(dialog)->item(row, column)->text();
        return texts;
    }

    tagDeviceStandIns m_sim;
};
} // namespace

TEST_F(CDeviceConfigHddTest, DiskTableFromTheDiskConfiguration)
{
    auto disks = std::make_unique<DEZ_HDCFG>();
    std::memset(disks.get(), 0, sizeof(*disks));
    disks->size = sizeof(*disks);
    disks->diskCount = 2;
    disks->disks[0] = {0, 953869, 1200, 0, 0, 0, 'C', 0, 1, {}};
    disks->disks[1] = {1, 500, 0, 14, 2, 2, 'D', 0, 12, {}};
    m_sim.records.Seed(DEZ_GET_HDCFG, 0, *disks);
    auto dialog = OpenHdd(194);
    ASSERT_EQ(Table(*dialog)->rowCount(), 2);
    EXPECT_EQ(Row(*dialog, 0), (QStringList{"1", "C", "953869 MB", "1200 MB", "Normal Status", "Local",
                                            "Group01", "Read-Write"}));
    EXPECT_EQ(Row(*dialog, 1),
              (QStringList{"2", "D", "500 MB", "0 MB", "No HDD Found ", "NAS", "Group12", "Read-only Disk"}));
    EXPECT_EQ(Table(*dialog)->item(1, 4)->data(Qt::UserRole).toInt(), 14);
    auto* view = Find<QTreeView>(*dialog, "m_pHDDTreeView");
    EXPECT_TRUE(view->isColumnHidden(1)) << "the drive letter only for the PC-NVR and type 200";
    EXPECT_FALSE(view->isColumnHidden(6));
    // A check box over the disk numbers that follows the disks' own boxes.
    QStandardItemModel* table = Table(*dialog);
    EXPECT_EQ(table->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    table->item(0, 0)->setCheckState(Qt::Checked);
    table->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(table->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    // No capability document: the group mode is offered and is the device's.
    auto* modes = Find<QComboBox>(*dialog, "m_pcomboBox_StorageMode");
    EXPECT_EQ(modes->currentData().toInt(), 0);
    EXPECT_TRUE(modes->isEnabled());
    // Offered at once: the group mode's button, the deletion (a disk is not found), the arrays
    // and the device-log backup (the type has it); the network disks only when read, modify and
    // format after a click in the table.
    const std::set<QString> enabled = {"m_pHDDGroupBtn", "m_pHDDDeleteBtn", "m_pRaidConfigBtn",
                                       "m_pLogBackupBtn"};
    for (QPushButton* button : Find(*dialog, "page_HDD")->findChildren<QPushButton*>())
        EXPECT_EQ(button->isEnabled(), enabled.count(button->objectName()) == 1)
            << button->objectName().toStdString();
    for (const auto& call : m_sim.records.Calls())
        EXPECT_FALSE(call.write);
}

// "Delete Invalid Disk" is usable only while a listed disk is invalid, "Device Log Backup"
// wherever the device type has it, from the page's first showing on.
TEST_F(CDeviceConfigHddTest, DiskActionsFollowTheDisksAndTheType)
{
    struct tagCase
    {
        const char* what;
        int type;
        uint8_t status;
        bool deleteEnabled;
        bool backupShown;
    };
    const tagCase cases[] = {
        {"sound disks, backup type", 194, 0, false, true},
        {"a disk not found, backup type", 194, 14, true, true},
        {"sound disks, no backup", 50, 0, false, false},
    };
    for (const tagCase& row : cases)
    {
        auto disks = std::make_unique<DEZ_HDCFG>();
        std::memset(disks.get(), 0, sizeof(*disks));
        disks->size = sizeof(*disks);
        disks->diskCount = 1;
        disks->disks[0] = {0, 953869, 1200, row.status, 0, 0, 'C', 0, 1, {}};
        m_sim.records.Seed(DEZ_GET_HDCFG, 0, *disks);
        auto dialog = OpenHdd(row.type);
        EXPECT_EQ(Find<QPushButton>(*dialog, "m_pHDDDeleteBtn")->isEnabled(), row.deleteEnabled) << row.what;
        auto* backup = Find<QPushButton>(*dialog, "m_pLogBackupBtn");
        EXPECT_EQ(!backup->isHidden(), row.backupShown) << row.what;
        if (row.backupShown)
        {
            EXPECT_TRUE(backup->isEnabled()) << row.what;
        }
    }
}

TEST_F(CDeviceConfigHddTest, WorkStateListsDisksWhenTheConfigurationHasNone)
{
    auto state = std::make_unique<DEZ_WORKSTATE_V30>();
    std::memset(state.get(), 0, sizeof(*state));
    state->disks[0] = {1000, 400, 0};
    state->disks[2] = {2000, 0, 6};
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nWorkStateRecord, 0, *state);
    auto dialog = OpenHdd(194);
    ASSERT_EQ(Table(*dialog)->rowCount(), 2);
    EXPECT_EQ(Table(*dialog)->item(0, 0)->text(), "1");
    EXPECT_EQ(Table(*dialog)->item(1, 0)->text(), "3");
    EXPECT_EQ(Table(*dialog)->item(1, 4)->text(), "Formatting HDD ");
    auto* view = Find<QTreeView>(*dialog, "m_pHDDTreeView");
    for (int column : {1, 5, 6, 7})
        EXPECT_TRUE(view->isColumnHidden(column)) << column;
    // The group button is off while the disks come from the work state, so is the mode box.
    EXPECT_FALSE(Find<QComboBox>(*dialog, "m_pcomboBox_StorageMode")->isEnabled());
}

TEST_F(CDeviceConfigHddTest, CountsBeyondTheRecordAndOddTypes)
{
    auto disks = std::make_unique<DEZ_HDCFG>();
    std::memset(disks.get(), 0, sizeof(*disks));
    disks->diskCount = 1000; // more than the record holds
    m_sim.records.Seed(DEZ_GET_HDCFG, 0, *disks);
    auto dialog = OpenHdd(2301);
    EXPECT_EQ(Table(*dialog)->rowCount(), DEZ_MAX_DISKS);
    EXPECT_FALSE(Find<QTreeView>(*dialog, "m_pHDDTreeView")->isColumnHidden(1));
    for (const char* name :
         {"m_pcomboBox_StorageMode", "m_plabel_StorageMode", "m_pNFSBtn", "m_pcheckBoxRaid",
          "m_pRaidConfigBtn", "m_pHDDModBtn", "m_pSATASASConfigBtn", "m_pLogBackupBtn"})
        EXPECT_TRUE(Find(*dialog, name)->isHidden()) << name;
    disks->diskCount = static_cast<uint32_t>(-3);
    m_sim.records.Seed(DEZ_GET_HDCFG, 0, *disks);
    auto negative = OpenHdd(200);
    EXPECT_EQ(Table(*negative)->rowCount(), 0) << "a negative count lists nothing";
    EXPECT_TRUE(Find<QTreeView>(*negative, "m_pHDDTreeView")->isColumnHidden(6));
}

// The array bit offers "Raid Config" only where the device answers for a RAID adapter; a device
// that refuses the adapter's record has none to configure.
TEST_F(CDeviceConfigHddTest, RaidConfigOnlyWithAnAdapter)
{
    const uint8_t arrays = 0x20;
    tagDEZ_RAID_ADAPTER_INFO adapter{};
    m_sim.records.Seed(DEZ_GET_RAID_ADAPTER_INFO, 0, adapter);
    auto withAdapter = OpenHdd(194, arrays);
    EXPECT_FALSE(Find(*withAdapter, "m_pRaidConfigBtn")->isHidden());
    m_sim.records.Fail(DEZ_GET_RAID_ADAPTER_INFO, DEZ_ERR_UNSUPPORTED);
    auto withoutAdapter = OpenHdd(194, arrays);
    EXPECT_TRUE(Find(*withoutAdapter, "m_pRaidConfigBtn")->isHidden());
    // Another failure (the device did not answer) leaves the key: its own read says why.
    m_sim.records.Fail(DEZ_GET_RAID_ADAPTER_INFO, 10);
    auto silent = OpenHdd(194, arrays);
    EXPECT_FALSE(Find(*silent, "m_pRaidConfigBtn")->isHidden());
}

TEST_F(CDeviceConfigHddTest, StorageModeWritesTheDeviceRecordAndAsksARestart)
{
    m_sim.records.Link(DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40);
    m_sim.records.Fail(DEZ_SET_DEVICECFG_V40, 29);
    auto dialog = OpenHdd(194);
    dialog->show();
    QStringList notices;
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "an unchanged page writes nothing";

    auto* modes = Find<QComboBox>(*dialog, "m_pcomboBox_StorageMode");
    modes->setCurrentIndex(modes->findData(StorageQuota));
    ASSERT_EQ(modes->currentData().toInt(), StorageQuota);
    notices.clear();
    {
        const auto question = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        EXPECT_FALSE(question.Answered()) << "not written: no restart";
    }
    EXPECT_EQ(notices, QStringList{"DVR-7 Save failed! Error item: General, Storage Mode. General Param "
                                   "Configuration: Device operation failed."});

    m_sim.records.Heal(DEZ_SET_DEVICECFG_V40);
    const auto question = DizidTest::AnswerQuestion(false);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(question.Answered()) << "a new storage mode takes effect after a restart";
    ASSERT_EQ(m_sim.records.Writes().size(), 2u);
    EXPECT_EQ(m_sim.records.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, 0).reserved1[4], StorageQuota);
}

// The storage mode is a field of the page: its entry is marked while the mode differs from the
// device's; the General page, which edits other bytes of the same record, is not.
TEST_F(CDeviceConfigHddTest, StorageModeMarksTheEntryWhileItDiffers)
{
    auto dialog = OpenHdd(194);
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    list->setCurrentRow(1);
    const QString general = list->item(1)->text();
    list->setCurrentRow(s_nHddRow);
    QListWidgetItem* entry = list->item(s_nHddRow);
    const QString title = entry->text();
    auto* modes = Find<QComboBox>(*dialog, "m_pcomboBox_StorageMode");
    modes->setCurrentIndex(modes->findData(StorageQuota));
    EXPECT_EQ(entry->text(), title + " *");
    EXPECT_EQ(list->item(1)->text(), general);
    modes->setCurrentIndex(modes->findData(StorageGroups));
    EXPECT_EQ(entry->text(), title);
    EXPECT_FALSE(dialog->IsDirty());
}

// The disk table in the program's look, with the longest texts the rows show: every shown
// column whole, the last reaching the table's edge, and no sideways scroll (which hid
// "Attribute"); a row the page cannot hold widens the dialog, which then keeps that width.
TEST_F(CDeviceConfigHddTest, TheDiskRowShowsWholeWithoutScrollingSideways)
{
    const CAppStyle style;
    const struct
    {
        int type;
        int columns;
        DEZ_SINGLE_HD disk;
    } rows[] = {{194, 7, {0, 1907729, 523004, 0, 0, 0, 'C', 0, 1, {}}},
                {194, 7, {0, 1907729, 1907729, 7, 2, 4, 'C', 0, 12, {}}},
                {2301, 8, {0, 1907729, 1907729, 7, 1, 4, 'D', 0, 12, {}}},
                {200, 6, {0, 1907729, 523004, 14, 0, 2, 'E', 0, 1, {}}}};
    for (const auto& row : rows)
    {
        auto disks = std::make_unique<DEZ_HDCFG>();
        std::memset(disks.get(), 0, sizeof(*disks));
        disks->size = sizeof(*disks);
        disks->diskCount = 2;
        disks->disks[0] = row.disk;
        disks->disks[1] = row.disk;
        disks->disks[1].diskNumber = 1;
        m_sim.records.Seed(DEZ_GET_HDCFG, 0, *disks);
        auto dialog = OpenHdd(row.type);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        auto* view = Find<QTreeView>(*dialog, "m_pHDDTreeView");
        const QHeaderView* header = view->header();
        const auto rowEnd = [header]
        {
            const int last = header->logicalIndexAt(header->length() - 1);
            return header->sectionViewportPosition(last) + header->sectionSize(last);
        };
        const std::string what = std::to_string(row.type) + " " + Row(*dialog, 0).join('|').toStdString();
        EXPECT_TRUE(DizidTest::PumpUntil(
            [&] {
                return view->horizontalScrollBar()->maximum() == 0 &&
                       rowEnd() >= view->viewport()->width() - 1;
            }))
            << what << ": row " << header->length() << ", room " << view->viewport()->width();
        EXPECT_EQ(header->count() - header->hiddenSectionCount(), row.columns) << what;
        for (int section = 0; section < header->count(); ++section)
            EXPECT_TRUE(header->isSectionHidden(section) ||
                        header->sectionSize(section) >= header->sectionSizeHint(section))
                << what << ": caption "
                << header->model()->headerData(section, Qt::Horizontal).toString().toStdString() << " cut";
        EXPECT_EQ(qDizid::CutTexts(dialog.get()), QStringList()) << what;
        EXPECT_EQ(dialog->minimumWidth(), dialog->width()) << what;
        EXPECT_GE(dialog->width(), 900) << what;
    }
}
