// The zero channel's window order: listed cameras, loading, choosing, defaults and storing.
#include <gtest/gtest.h>

#include "IpChannelRecords.h"
#include "ui/encoderconfig/channels/ZeroOrderLogic.h"

#include <cstring>
#include <vector>

using Dizid::CZeroOrderLogic;
using Dizid::tagZeroItem;

namespace
{
std::vector<int> Channels(const std::vector<tagZeroItem>& items)
{
    std::vector<int> channels;
    for (const tagZeroItem& item : items)
        channels.push_back(item.channel);
    return channels;
}
} // namespace

TEST(ZeroOrderLogic, ListedCamerasByTheIpConfiguration)
{
    auto ip = DizidTest::EmptyIpChannels();
    ip->ipChanStart = 33;
    ip->analogEnabled[1] = 1;
    ip->ipChanSources[2].direct.srcDevIndex = 1;
    EXPECT_EQ(Channels(CZeroOrderLogic::Items(3, ip.get())), (std::vector<int>{0, 2, 35}));
    EXPECT_EQ(Channels(CZeroOrderLogic::Items(3, nullptr)), (std::vector<int>{0, 1, 2, 3}))
        << "unread IP configuration: every analog camera";
    const auto items = CZeroOrderLogic::Items(3, ip.get());
    EXPECT_EQ(items[0].text, "X");
    EXPECT_EQ(items[1].text, "Camera 02");
    EXPECT_EQ(items[2].text, "IP Camera 03");
}

TEST(ZeroOrderLogic, LoadChooseDefaultAndStore)
{
    const auto items = CZeroOrderLogic::Items(4, nullptr);
    DEZ_PREVIEWCFG_V30 record;
    std::memset(&record, 0, sizeof record);
    record.windowChannel[0] = 2;
    record.windowChannel[5] = 2; // named twice: the later window keeps it
    record.windowChannel[6] = 9; // not listed
    record.windowChannel[7] = 4;
    record.reserved[0] = 0x5E;
    std::vector<int> order = CZeroOrderLogic::Order(record, items);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[5], 2);
    EXPECT_EQ(order[6], 0);
    EXPECT_EQ(order[7], 4);

    order = CZeroOrderLogic::Choose(order, 2, 4); // window 3 takes window 8's camera
    EXPECT_EQ(order[2], 4);
    EXPECT_EQ(order[7], 0);
    order = CZeroOrderLogic::Choose(order, 9, 0);
    EXPECT_EQ(order[2], 4) << "choosing no camera leaves the others";

    CZeroOrderLogic::Store(record, order, items);
    EXPECT_EQ(record.windowChannel[2], 4);
    EXPECT_EQ(record.windowChannel[5], 2);
    EXPECT_EQ(record.windowChannel[7], 255);
    EXPECT_EQ(record.windowChannel[31], 255);
    EXPECT_EQ(record.reserved[0], 0x5E);

    const std::vector<int> defaults = CZeroOrderLogic::Defaults(items);
    EXPECT_EQ(defaults[3], 4);
    EXPECT_EQ(defaults[4], 0);
    EXPECT_EQ(CZeroOrderLogic::Defaults(CZeroOrderLogic::Items(40, nullptr))[31], 32);
}

TEST(ZeroOrderLogic, PagesOfEachSplitMode)
{
    struct tagCase
    {
        int mode, perPage, columns, lastPage;
    };
    for (const tagCase& test : {tagCase{0, 1, 1, 31}, tagCase{1, 4, 2, 7}, tagCase{2, 9, 3, 3},
                                tagCase{3, 16, 4, 1}, tagCase{4, 0, 0, 0}})
    {
        const auto split = CZeroOrderLogic::Split(test.mode);
        EXPECT_EQ(split.perPage, test.perPage);
        EXPECT_EQ(split.columns, test.columns);
        EXPECT_EQ(split.lastPage, test.lastPage);
    }
}
