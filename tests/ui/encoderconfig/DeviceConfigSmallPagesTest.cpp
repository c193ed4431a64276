// The dialog's Holiday and Zero channel pages: one holiday model per dialog, read once off the
// UI thread; the zero channel's codes as items.
#include "EncoderFixture.h"

#include "support/Pump.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListWidget>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace EncoderTest;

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
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.reserved1[0] = 1; // one zero channel
    sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    tagDEZ_ZEROCHANCFG zero;
    std::memset(&zero, 0, sizeof(zero));
    zero.enabled = 1;
    zero.videoBitrate = 23;
    zero.frameRate = 14;
    sim.records.Seed(DEZ_GET_ZEROCHANCFG, 1, zero);
    DEZ_PREVIEWCFG_V30 preview;
    std::memset(&preview, 0, sizeof(preview));
    preview.splitMode = 2;
    preview.dwellTime = 9; // no such code
    sim.records.Seed(DEZ_GET_ZERO_PREVIEWCFG, 1, preview);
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
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.reserved1[0] = 1; // one zero channel
    sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    tagDEZ_ZEROCHANCFG zero;
    std::memset(&zero, 0, sizeof(zero));
    zero.enabled = 1;
    zero.videoBitrate = 23;
    zero.frameRate = 14;
    sim.records.Seed(DEZ_GET_ZEROCHANCFG, 1, zero);
    sim.records.Link(DEZ_GET_ZEROCHANCFG, DEZ_SET_ZEROCHANCFG);
    DEZ_PREVIEWCFG_V30 preview;
    std::memset(&preview, 0, sizeof(preview));
    preview.dwellTime = 9; // no such code: its box has no selection
    sim.records.Seed(DEZ_GET_ZERO_PREVIEWCFG, 1, preview);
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
