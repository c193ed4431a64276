// The dialog's Holiday and Zero channel pages: one holiday model per dialog, read once off the
// UI thread; the zero channel's codes as items and its list entry marked while its records differ.
#include "EncoderFixture.h"

#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "ui/encoderconfig/channels/ZeroOrder.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace EncoderTest;

namespace
{
tagDEZ_ZEROCHANCFG ZeroRecord()
{
    tagDEZ_ZEROCHANCFG zero;
    std::memset(&zero, 0, sizeof(zero));
    zero.enabled = 1;
    zero.videoBitrate = 23;
    zero.frameRate = 14;
    return zero;
}

DEZ_PREVIEWCFG_V30 PreviewRecord(uint8_t splitMode, uint8_t dwellTime)
{
    DEZ_PREVIEWCFG_V30 preview;
    std::memset(&preview, 0, sizeof(preview));
    preview.splitMode = splitMode;
    preview.dwellTime = dwellTime;
    return preview;
}

// A device with one zero channel and its two records, each written back where the device keeps it.
void SeedZeroChannel(tagDeviceStandIns& sim, const tagDEZ_ZEROCHANCFG& zero,
                     const DEZ_PREVIEWCFG_V30& preview)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.reserved1[0] = 1; // one zero channel
    sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    sim.records.Seed(DEZ_GET_ZEROCHANCFG, 1, zero);
    sim.records.Link(DEZ_GET_ZEROCHANCFG, DEZ_SET_ZEROCHANCFG);
    sim.records.Seed(DEZ_GET_ZERO_PREVIEWCFG, 1, preview);
    sim.records.Link(DEZ_GET_ZERO_PREVIEWCFG, DEZ_SET_ZERO_PREVIEWCFG);
}

// Opens the dialog and shows its Zero channel page; the dialog's page list.
QListWidget* OpenOnZeroPage(CDeviceConfig& dialog)
{
    EXPECT_TRUE(dialog.ShowDeviceInfo());
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    list->setCurrentRow(12);
    return list;
}
} // namespace

TEST(EncoderHolidayPage, OneModelReadOnce)
{
    tagDeviceStandIns sim;
    sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(194));
    auto table = std::make_unique<tagDEZ_HOLIDAY_PARAM_CFG>();
    std::memset(table.get(), 0, sizeof(*table));
    table->holidayEntries[0].holidayEnabled = 1;
    SetText(table->holidayEntries[0].holidayName, sizeof(table->holidayEntries[0].holidayName), "New Year");
    sim.records.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, *table); // the model reads the whole device
    CDeviceConfig dialog(9, nullptr, sim.Bind());
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    ASSERT_FALSE(list->item(10)->isHidden()) << "type 194 keeps holidays";
    list->setCurrentRow(10);
    auto* view = Find<QTreeView>(dialog, "m_pHolidayTreeView");
    ASSERT_NE(view->model(), nullptr);
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return view->model()->rowCount() == DEZ_MAX_HOLIDAYS; }));
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), "New Year");
    EXPECT_EQ(view->columnWidth(1), 180);
    QAbstractItemModel* first = view->model();
    list->setCurrentRow(0);
    list->setCurrentRow(10);
    EXPECT_EQ(view->model(), first) << "one model per dialog";
    int reads = 0;
    for (const auto& call : sim.records.Calls())
        reads += call.command == DEZ_GET_HOLIDAY_PARAM_CFG ? 1 : 0;
    EXPECT_EQ(reads, 1);
}

TEST(EncoderZeroChannelPage, CodesSelectTheirItems)
{
    tagDeviceStandIns sim;
    SeedZeroChannel(sim, ZeroRecord(), PreviewRecord(2, 9)); // dwell code 9: no such code
    CDeviceConfig dialog(9, nullptr, sim.Bind());
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    ASSERT_FALSE(list->item(12)->isHidden());
    list->setCurrentRow(12);
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_zero_coding")->currentText(), "Enable");
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_zero_bitrate")->currentText(), "2048Kbps");
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_zero_rate")->currentText(), "15")
        << "code 14 is 15 frames";
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_zero_mode")->currentText(), "3*3");
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_zero_dwelltime")->currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_zero_bitrate")->itemData(0).toInt(), 2);
    EXPECT_FALSE(dialog.IsDirty());
}

TEST(EncoderZeroChannelPage, SaveWritesTheChangedRecordAlone)
{
    tagDeviceStandIns sim;
    const tagDEZ_ZEROCHANCFG zero = ZeroRecord();
    SeedZeroChannel(sim, zero, PreviewRecord(0, 9)); // dwell code 9: its box has no selection
    CDeviceConfig dialog(9, nullptr, sim.Bind());
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(12);
    dialog.ClickSaveBtn();
    EXPECT_TRUE(sim.records.Writes().empty()) << "an unchanged page writes nothing";

    auto* bitrate = Find<QComboBox>(dialog, "m_pcomboBox_zero_bitrate");
    bitrate->setCurrentIndex(0);
    dialog.ClickSaveBtn();
    const auto writes = sim.records.Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].command, static_cast<unsigned int>(DEZ_SET_ZEROCHANCFG));
    tagDEZ_ZEROCHANCFG expected = zero;
    expected.videoBitrate = bitrate->itemData(0).toUInt();
    const auto stored = sim.records.Stored<tagDEZ_ZEROCHANCFG>(DEZ_GET_ZEROCHANCFG, 1);
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0);
    ASSERT_EQ(sim.operationLogs.size(), 1u);
    EXPECT_EQ(sim.operationLogs[0], std::make_pair(1214, QString("Zero Channel Param Configuration")));
}

// The entry is marked while the page's records differ from the device's: an edit marks it, an
// edit taken back or a save clears it, a refused write keeps it.
TEST(EncoderZeroChannelPage, ListEntryMarkedWhileTheRecordsDiffer)
{
    tagDeviceStandIns sim;
    SeedZeroChannel(sim, ZeroRecord(), PreviewRecord(1, 2));
    CDeviceConfig dialog(9, nullptr, sim.Bind());
    QListWidgetItem* entry = OpenOnZeroPage(dialog)->item(12);
    const QString title = "ZeroChannel";
    ASSERT_EQ(entry->text(), title);

    const struct
    {
        const char* box;
        int index;
        unsigned int written;
    } edits[] = {{"m_pcomboBox_zero_bitrate", 0, DEZ_SET_ZEROCHANCFG},
                 {"m_pcomboBox_zero_dwelltime", 4, DEZ_SET_ZERO_PREVIEWCFG}};
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.box);
        auto* box = Find<QComboBox>(dialog, edit.box);
        const int before = box->currentIndex();
        box->setCurrentIndex(edit.index);
        EXPECT_EQ(entry->text(), title + " *");
        box->setCurrentIndex(before);
        EXPECT_EQ(entry->text(), title) << "the same value again: nothing differs";

        box->setCurrentIndex(edit.index);
        sim.records.Fail(edit.written, 23);
        dialog.ClickSaveBtn();
        EXPECT_EQ(entry->text(), title + " *") << "a refused write leaves the edit to save";
        sim.records.Heal(edit.written);
        const size_t writes = sim.records.Writes().size();
        dialog.ClickSaveBtn();
        ASSERT_EQ(sim.records.Writes().size(), writes + 1);
        EXPECT_EQ(sim.records.Writes().back().command, edit.written);
        EXPECT_EQ(entry->text(), title);
        EXPECT_EQ(box->currentIndex(), edit.index) << "the saved value stays shown";
    }
    EXPECT_EQ(sim.records.Stored<tagDEZ_ZEROCHANCFG>(DEZ_GET_ZEROCHANCFG, 1).videoBitrate, 2u);
    EXPECT_EQ(sim.records.Stored<DEZ_PREVIEWCFG_V30>(DEZ_GET_ZERO_PREVIEWCFG, 1).dwellTime, 4u);
}

// The camera order is no field of the page: an order the dialog changes marks the entry, an
// order accepted as it was does not.
TEST(EncoderZeroChannelPage, AnOrderChangedInItsDialogMarksTheEntry)
{
    const struct
    {
        const char* name;
        bool changed;
    } cases[] = {{"changed", true}, {"as it was", false}};
    for (const auto& order : cases)
    {
        SCOPED_TRACE(order.name);
        tagDeviceStandIns sim;
        SeedZeroChannel(sim, ZeroRecord(), PreviewRecord(1, 2));
        CDeviceConfig dialog(9, nullptr, sim.Bind());
        QListWidget* list = OpenOnZeroPage(dialog);
        {
            const bool changed = order.changed;
            const auto answer = DizidTest::OnDialog<CZeroOrder>(
                [changed](CZeroOrder* orderDialog)
                {
                    if (changed)
                    {
                        DEZ_PREVIEWCFG_V30 moved = orderDialog->PreviewCfg();
                        moved.windowChannel[0] = 7;
                        orderDialog->SetPreviewCfg(moved);
                    }
                    orderDialog->accept();
                });
            Find<QPushButton>(dialog, "m_ppushButton_zero_settings")->click();
            ASSERT_TRUE(answer.Answered());
        }
        EXPECT_EQ(list->item(12)->text(), order.changed ? "ZeroChannel *" : "ZeroChannel");
    }
}
