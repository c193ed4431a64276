#include "module/Public/StringConvert.h"

#include <gtest/gtest.h>

using namespace Dizid;

namespace
{
enum PlainKind
{
    KindA = 0,
    KindB = 7,
};
} // namespace

TEST(StringConvert, StringCastUsesDefaultStreamFormatting)
{
    EXPECT_EQ(StringCast<int>(-42), "-42");
    EXPECT_EQ(StringCast<unsigned int>(4294967295u), "4294967295");
    EXPECT_EQ(StringCast<double>(3.14159265), "3.14159");
    EXPECT_EQ(StringCast<double>(1234567.0), "1.23457e+06");
    EXPECT_EQ(StringCast<std::string>("a b"), "a b");
    EXPECT_EQ(StringCast<PlainKind>(KindB), "7");
}

TEST(StringConvert, ConvertFromStringReadsLeadingValue)
{
    EXPECT_EQ(ConvertFromString<int>("  12ab"), 12);
    EXPECT_EQ(ConvertFromString<int>("-5"), -5);
    EXPECT_EQ(ConvertFromString<unsigned int>("4000000000"), 4000000000u);
    EXPECT_EQ(ConvertFromString<unsigned short>("8000"), 8000);
    EXPECT_EQ(ConvertFromString<std::string>("ab cd"), "ab");
    // No value at the start, or out of range: the zero value.
    EXPECT_EQ(ConvertFromString<int>("abc"), 0);
    EXPECT_EQ(ConvertFromString<int>(""), 0);
    EXPECT_EQ(ConvertFromString<unsigned short>("70000"), 0);
    EXPECT_EQ(ConvertFromString<std::string>("   "), "");
}

TEST(StringConvert, ArraysSkipEmptyPiecesAndJoinWithoutTrailingSeparator)
{
    std::vector<int> numbers{99};
    StringToArray<int>(numbers, ",1,,22,3,", ',');
    EXPECT_EQ(numbers, (std::vector<int>{1, 22, 3}));

    std::vector<std::string> words{"old"};
    StringToArray<std::string>(words, "", ';');
    EXPECT_TRUE(words.empty());
    StringToArray<std::string>(words, "a;b c;;d", ';');
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "d"}));

    std::string text = "old";
    ArrayToString<int>(text, {1, 22, 3}, ',');
    EXPECT_EQ(text, "1,22,3");
    ArrayToString<std::string>(text, {}, ',');
    EXPECT_EQ(text, "");
    ArrayToString<std::string>(text, {"x"}, ',');
    EXPECT_EQ(text, "x");
}
