// The device-log type vocabulary: the tables' sizes and order, the SMART rule, and the dialog's
// minor-type list following the chosen main type's code.
#include "EncoderFixture.h"

#include "ui/encoderconfig/logic/DeviceLogTypes.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <set>

using namespace qDizid::EncoderLog;

TEST(DeviceLogTypes, TablesInListOrder)
{
    const size_t sizes[] = {1, 17, 15, 100, 13};
    for (int mainType = 0; mainType <= 4; ++mainType)
    {
        const std::vector<tagLogType>& rows = MinorLogTypes(mainType);
        ASSERT_EQ(rows.size(), sizes[mainType]) << mainType;
        EXPECT_EQ(rows.front().code, 0) << mainType;
        EXPECT_STREQ(rows.front().text, "All") << mainType;
        std::set<int> codes;
        for (const tagLogType& row : rows)
            EXPECT_TRUE(codes.insert(row.code).second) << mainType << " repeats " << row.code;
    }
    EXPECT_TRUE(MinorLogTypes(-1).empty());
    EXPECT_TRUE(MinorLogTypes(5).empty());
    // List order is not numerical order.
    const auto position = [](int mainType, int code)
    {
        const std::vector<tagLogType>& rows = MinorLogTypes(mainType);
        for (size_t at = 0; at < rows.size(); ++at)
            if (rows[at].code == code)
                return static_cast<int>(at);
        return -1;
    };
    EXPECT_LT(position(2, 0x2F), position(2, 0x2D));
    EXPECT_EQ(position(2, 0x2C), -1);
    EXPECT_EQ(position(3, 0x101), position(3, 0x6C) + 1);
    EXPECT_EQ(position(3, 0x6D), position(3, 0x10C) + 1);
    EXPECT_EQ(position(3, 0x111), position(3, 0x90) + 1);
    EXPECT_GE(position(4, s_nMinorTypeSmart), 1);
}

TEST(DeviceLogTypes, SmartOnlyRule)
{
    struct tagSmartCase
    {
        int mode, mainType, minorType;
        bool smartOnly;
    };
    const tagSmartCase cases[] = {{1, 4, 162, true},  {3, 4, 162, true}, {0, 4, 162, false},
                                  {2, 4, 162, false}, {1, 4, 0, false},  {1, 4, 161, false},
                                  {1, 2, 162, false}, {3, 0, 162, false}};
    for (const tagSmartCase& c : cases)
        EXPECT_EQ(IsOnlyQuerySMARTLog(c.mode, c.mainType, c.minorType), c.smartOnly)
            << c.mode << " " << c.mainType << " " << c.minorType;
}

TEST(DeviceLogTypes, MinorListFollowsTheMainTypeCode)
{
    EncoderTest::tagDeviceStandIns sim;
    sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, EncoderTest::DeviceRecord(201));
    CDeviceConfig dialog(5, nullptr, sim.Bind());
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    EncoderTest::ShowPages(dialog, {qDizid::EncoderConfig::PageLog});
    auto* mainTypes = EncoderTest::Find<QComboBox>(dialog, "m_pMainTypecomboBox");
    auto* minorTypes = EncoderTest::Find<QComboBox>(dialog, "m_pMinorTypecomboBox");
    ASSERT_EQ(mainTypes->count(), 3) << "All, Exception, Operation";
    EXPECT_EQ(minorTypes->count(), 1);
    mainTypes->setCurrentIndex(1);
    ASSERT_EQ(mainTypes->currentData().toInt(), 2);
    ASSERT_EQ(minorTypes->count(), 15) << "the Exception table, by code not position";
    EXPECT_EQ(minorTypes->currentIndex(), 0);
    for (int item = 0; item < minorTypes->count(); ++item)
        EXPECT_EQ(minorTypes->itemData(item, Qt::ToolTipRole).toString(), minorTypes->itemText(item));
    EXPECT_EQ(minorTypes->itemData(12).toInt(), 0x2F);
    mainTypes->setCurrentIndex(0);
    EXPECT_EQ(minorTypes->count(), 1);
}
