#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "ui/widgets/views/input/AddressCheck.h"

using namespace qDizid;

namespace
{

struct CheckCase
{
    const char* name;
    std::function<bool(const QString&)> check;
    const char* text;
    bool expected;
};

class AddressCheck : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(AddressCheck, AcceptsExactlyItsRule)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(c.check(QString::fromUtf8(c.text)), c.expected) << c.name << "(\"" << c.text << "\")";
}

const CheckCase kCases[] = {
    {"ParseIp4", ParseIp4, "192.168.1.1", true},
    {"ParseIp4", ParseIp4, "192.168.1.0", false},
    {"ParseIp4", ParseIp4, "192.168.1", false},
    {"ParseIp4", ParseIp4, "192.168.1.256", false},
    {"ParseIp4", ParseIp4, "1.2.3.4.", false},
    {"ParseIp4", ParseIp4, "1..3.4", false},
    {"ParseIp4", ParseIp4, "01.02.03.04", true},
    {"IsAvailableIpv4", IsAvailableIpv4, "0.1.2.3", false},
    {"IsAvailableIpv4", IsAvailableIpv4, "223.1.1.1", true},
    {"IsAvailableIpv4", IsAvailableIpv4, "224.0.0.1", false},
    {"IsAvailableIpv4", IsAvailableIpv4, "1.0.0.1", true},
    {"IsNetMask", IsNetMask, "255.255.255.0", true},
    {"IsNetMask", IsNetMask, "255.255.255.252", true},
    {"IsNetMask", IsNetMask, "255.255.255.254", false},
    {"IsNetMask", IsNetMask, "255.255.255.255", false},
    {"IsNetMask", IsNetMask, "255.0.255.0", false},
    {"IsNetMask", IsNetMask, "0.0.0.0", true},
    {"IsNetMask", IsNetMask, "255.255.128.0", true},
    {"IsNetMask", IsNetMask, "255.255.255.0 ", false},
    {"ParseIpv6", ParseIpv6, "::1", true},
    {"ParseIpv6", ParseIpv6, "::", true},
    {"ParseIpv6", ParseIpv6, "fe80::1%en0", true},
    {"ParseIpv6", ParseIpv6, "fe80::1%", true},
    {"ParseIpv6", ParseIpv6, "1:2:3:4:5:6:7:8", true},
    {"ParseIpv6", ParseIpv6, "1:2:3:4:5:6:7", false},
    {"ParseIpv6", ParseIpv6, "1:2:3:4:5:6:7:8:9", false},
    {"ParseIpv6", ParseIpv6, "::ffff:1.2.3.4", true},
    {"ParseIpv6", ParseIpv6, "1.2.3.4::1", false},
    {"ParseIpv6", ParseIpv6, "1::2::3", false},
    {"ParseIpv6", ParseIpv6, "1:2:3:4:5:6:1.2.3.4", true},
    {"ParseIpv6", ParseIpv6, "10000::1", false},
    {"ParseIpv6", ParseIpv6, ":1::2", false},
    {"ParseIpv6", ParseIpv6, "1::2:", false},
    {"ParseIpv6", ParseIpv6, "1::g", false},
    {"ParseIpv6Multicast", ParseIpv6Multicast, "ff02::1", true},
    {"IsMulticast", IsMulticast, "239.255.255.250", true},
    {"IsMulticast", IsMulticast, "224.0.0.0", true},
    {"IsMulticast", IsMulticast, "223.0.0.1", false},
    {"IsMulticast", IsMulticast, "240.0.0.1", false},
    {"IsMulticast", IsMulticast, "224.1.1.1abc", true},
    {"IsMulticast", IsMulticast, "224.1.1.256", false},
    {"IsMulticast", IsMulticast, "x224.1.1.1", false},
    {"IsMulticast", IsMulticast, "::1", true},
    {"ParseMacAddress", ParseMacAddress, "00:1A:2b:3C:4d:5E", true},
    {"ParseMacAddress", ParseMacAddress, "00-1A-2B-3C-4D-5E", false},
    {"ParseMacAddress", ParseMacAddress, "00:1A:2B:3C:4D", false},
    {"ParseMacAddress", ParseMacAddress, "00:1A:2B:3C:4D:5G", false},
    {"ParseMacAddress", ParseMacAddress, "00:1A:2B:3C:4D:5E:", false},
    {"IsInputValid", IsInputValid, "a'b", false},
    {"IsInputValid", IsInputValid, "a|b", false},
    {"IsInputValid", IsInputValid, "a\\b", false},
    {"IsInputValid", IsInputValid, "Lobby camera 1", true},
    {"IsInputValid", IsInputValid, "", true},
    {"IsInputValidV2", IsInputValidV2, "a'b", true},
    {"IsInputValidV2", IsInputValidV2, "a|b", false},
    {"IsInputValidV2", IsInputValidV2, "a\"b", false},
};

INSTANTIATE_TEST_SUITE_P(Table, AddressCheck, ::testing::ValuesIn(kCases));

TEST(MonthCheck, RefusesOnlyDaysThatNeverExist)
{
    const struct
    {
        int month, day;
        bool valid;
    } cases[] = {{2, 29, true},  {2, 30, false}, {2, 31, false},  {4, 30, true}, {4, 31, false},
                 {6, 31, false}, {9, 31, false}, {11, 31, false}, {1, 31, true}, {13, 31, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseMonthValid(c.month, c.day), c.valid) << c.month << "/" << c.day;
}

TEST(FullAddressText, PadsForSortingAndStripsBack)
{
    EXPECT_EQ(IPToFullString("10.0.0.1"), "010.000.000.001");
    EXPECT_EQ(IPToFullString("192.168.1.10"), "192.168.001.010");
    EXPECT_EQ(IPToFullString("abc"), "");
    EXPECT_EQ(IPToFullString("1.2.3.0"), "");
    EXPECT_EQ(FullStringToIP("010.000.000.001"), "10.0.0.1");
    EXPECT_EQ(FullStringToIP("abc"), "abc");
    EXPECT_EQ(FullStringToIP("1.2.3"), "1.2.3");
    // A hand-typed address with leading zeros comes back in its plain form.
    EXPECT_EQ(IPToFullString("01.02.03.04"), "001.002.003.004");
    EXPECT_EQ(FullStringToIP(IPToFullString("01.02.03.04")), "1.2.3.4");
    EXPECT_EQ(FullStringToIP("01.02.03.04"), "1.2.3.4");
}

} // namespace
