#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Dizid;

namespace
{
struct MinMaxCase
{
    const char* name;
    const char* xml;
    bool supported;
    unsigned int min;
    unsigned int max;
    bool hasDefault;
    unsigned int defaultValue;
};

void PrintTo(const MinMaxCase& c, std::ostream* os)
{
    *os << c.name;
}

class MinMaxParse : public ::testing::TestWithParam<MinMaxCase>
{
};

struct RangeCase
{
    const char* name;
    const char* xml;
    bool supported;
    std::vector<int> range;
    bool hasDefault;
    unsigned int defaultValue;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RangeParse : public ::testing::TestWithParam<RangeCase>
{
};
} // namespace

TEST_P(MinMaxParse, ReadsTheIntervalInOrder)
{
    const MinMaxCase& c = GetParam();
    MinMaxElement element(c.xml);
    EXPECT_EQ(element.supported, c.supported);
    EXPECT_EQ(element.min, c.min);
    EXPECT_EQ(element.max, c.max);
    EXPECT_EQ(element.hasDefault, c.hasDefault);
    EXPECT_EQ(element.defaultValue, c.defaultValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinMaxParse,
    ::testing::Values(
        MinMaxCase{"Empty", "", false, 0, 0, false, 0},
        MinMaxCase{"Interval", "<Min>0</Min><Max>100</Max>", true, 0, 100, false, 0},
        MinMaxCase{"WithDefault", "<Min>1</Min><Max>9</Max><Default>5</Default>", true, 1, 9, true, 5},
        MinMaxCase{"MaxMissing", "<Min>4</Min><Default>5</Default>", false, 4, 0, false, 0},
        MinMaxCase{"MinMissing", "<Max>9</Max><Default>5</Default>", false, 0, 9, false, 0},
        MinMaxCase{"MaxBeforeMin", "<Max>9</Max><Min>4</Min>", false, 4, 0, false, 0},
        MinMaxCase{"DefaultBetween", "<Min>1</Min><Default>5</Default><Max>9</Max>", true, 1, 9, false, 0},
        MinMaxCase{"NoNumbers", "<Min>x</Min><Max></Max><Default>y</Default>", true, 0, 0, true, 0}),
    [](const ::testing::TestParamInfo<MinMaxCase>& info) { return std::string(info.param.name); });

TEST(MinMaxElement, SetValueMarksSupportedOnlyForANonZeroBound)
{
    MinMaxElement element;
    element.SetValue(0, 0);
    EXPECT_FALSE(element.supported);
    element.SetValue(0, 5);
    EXPECT_TRUE(element.supported);
    EXPECT_EQ(element.max, 5u);
    element.SetValue(0, 0); // never unsupported again
    EXPECT_TRUE(element.supported);
    EXPECT_EQ(element.max, 0u);
}

TEST_P(RangeParse, ReadsTheListAndItsDefault)
{
    const RangeCase& c = GetParam();
    RangeElement element(c.xml);
    EXPECT_EQ(element.supported, c.supported);
    EXPECT_EQ(element.range, c.range);
    EXPECT_EQ(element.hasDefault, c.hasDefault);
    EXPECT_EQ(element.defaultValue, c.defaultValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeParse,
    ::testing::Values(
        RangeCase{"Empty", "", false, {}, false, 0},
        RangeCase{"SkipsEmptyItems", "<Range>1,,3,</Range><Default>3</Default>", true, {1, 3}, true, 3},
        RangeCase{"NoItems", "<Range>,</Range><Default>3</Default>", false, {}, false, 0},
        RangeCase{"DefaultBefore", "<Default>3</Default><Range>0,1</Range>", true, {0, 1}, false, 0},
        RangeCase{"Negative", "<Range>-1,2x,y</Range>", true, {-1, 2, 0}, false, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(RangeElement, SetValueReplacesTheList)
{
    RangeElement element;
    element.SetValue({});
    EXPECT_FALSE(element.supported);
    element.SetValue({4, 2});
    EXPECT_TRUE(element.supported);
    EXPECT_EQ(element.range, (std::vector<int>{4, 2}));
}

// The interval wins when it is complete; otherwise the list is read.
TEST(MinMaxOrRangeElement, PrefersACompleteInterval)
{
    MinMaxOrRangeElement both("<Min>1</Min><Max>5</Max><Range>7,8</Range>");
    EXPECT_TRUE(both.supported);
    EXPECT_TRUE(both.minMax.supported);
    EXPECT_TRUE(both.range.range.empty());

    MinMaxOrRangeElement listOnly("<Min>1</Min><Range>7,8</Range>");
    EXPECT_TRUE(listOnly.supported);
    EXPECT_FALSE(listOnly.minMax.supported);
    EXPECT_EQ(listOnly.range.range, (std::vector<int>{7, 8}));

    MinMaxOrRangeElement neither("<Range></Range>");
    EXPECT_FALSE(neither.supported);
}

TEST(OptElement, KeepsTheFirstWordOfEachItem)
{
    OptElement words("first word,second");
    EXPECT_TRUE(words.supported);
    EXPECT_EQ(words.opt, (std::vector<std::string>{"first", "second"}));

    EXPECT_FALSE(OptElement("").supported);
    EXPECT_FALSE(OptElement(",").supported);
    EXPECT_TRUE(OptElement(",").opt.empty());

    words.Parse(""); // a new text replaces the list; the flag stays
    EXPECT_TRUE(words.opt.empty());
    EXPECT_TRUE(words.supported);
}
