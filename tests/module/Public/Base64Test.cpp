#include "module/Public/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Encode(const std::string& bytes)
{
    std::string target(static_cast<std::size_t>(Base64EncodedLength(static_cast<int>(bytes.size()))), '\0');
    const int written = Encrypt_Base64(bytes.data(), static_cast<int>(bytes.size()), &target[0]);
    EXPECT_EQ(written, static_cast<int>(target.size()));
    return target.substr(0, written < 0 ? 0 : static_cast<std::size_t>(written));
}

std::string Decode(const std::string& text)
{
    // One guard byte past the announced capacity catches a write beyond it.
    std::vector<char> target(
        static_cast<std::size_t>(Base64DecodedCapacity(static_cast<int>(text.size()))) + 1, '#');
    const int written = Decrypt_Base64(text.data(), target.data(), static_cast<int>(text.size()));
    EXPECT_GE(written, 0);
    EXPECT_EQ(target.back(), '#');
    if (written < 0)
        return std::string();
    EXPECT_EQ(target[static_cast<std::size_t>(written)], '\0');
    return std::string(target.data(), static_cast<std::size_t>(written));
}
} // namespace

TEST(Base64, EncodesAndDecodesStandardVectors)
{
    const struct
    {
        const char* plain;
        const char* encoded;
    } vectors[] = {{"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                   {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& v : vectors)
    {
        EXPECT_EQ(Encode(v.plain), v.encoded) << v.plain;
        EXPECT_EQ(Decode(v.encoded), v.plain) << v.encoded;
    }
}

// 80 characters from whole groups are followed by CR LF; the "="-filled tail is not.
TEST(Base64, BreaksLineAfterEveryEightyCharactersOfWholeGroups)
{
    const std::string sixty(60, 'a');
    const std::string encoded = Encode(sixty);
    ASSERT_EQ(encoded.size(), 82u);
    EXPECT_EQ(encoded.substr(80), "\r\n");
    EXPECT_EQ(encoded.find('\r'), 80u);

    const std::string encoded61 = Encode(sixty + "b");
    ASSERT_EQ(encoded61.size(), 86u);
    EXPECT_EQ(encoded61.substr(80, 2), "\r\n");
    EXPECT_EQ(encoded61.substr(84), "==");

    const std::string encoded120 = Encode(std::string(120, 'z'));
    ASSERT_EQ(encoded120.size(), 164u);
    EXPECT_EQ(encoded120.substr(162), "\r\n");
}

TEST(Base64, DecodingSkipsLineBreaksAndRoundTripsAllByteValues)
{
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    const std::string encoded = Encode(bytes);
    ASSERT_NE(encoded.find("\r\n"), std::string::npos);
    EXPECT_EQ(Decode(encoded), bytes);
    EXPECT_EQ(Decode("YW\r\nJj"), "abc");
}

TEST(Base64, DecodesFillAndShortLastGroupWithoutReadingPastLength)
{
    EXPECT_EQ(Decode("YQ=="), "a");
    EXPECT_EQ(Decode("YWI="), "ab");
    EXPECT_EQ(Decode("YWJjYQ"), "abca");   // unfilled last group of two characters
    EXPECT_EQ(Decode("YWJjYWI"), "abcab"); // and of three
    // Only length characters count: the rest of the buffer is not read.
    char target[8];
    EXPECT_EQ(Decrypt_Base64("YWJjZZZZ", target, 4), 3);
    EXPECT_STREQ(target, "abc");
    // Characters outside the alphabet count as 0.
    EXPECT_EQ(Decode("A*=="), std::string(1, '\0'));
}

TEST(Base64, RefusesNullPointersAndEmptyLength)
{
    char target[16];
    EXPECT_EQ(Encrypt_Base64(nullptr, 3, target), -1);
    EXPECT_EQ(Encrypt_Base64("abc", 3, nullptr), -1);
    EXPECT_EQ(Encrypt_Base64("abc", 0, target), -1);
    EXPECT_EQ(Encrypt_Base64("abc", -2, target), -1);
    EXPECT_EQ(Decrypt_Base64(nullptr, target, 4), -1);
    EXPECT_EQ(Decrypt_Base64("YWJj", nullptr, 4), -1);
    EXPECT_EQ(Decrypt_Base64("YWJj", target, 0), -1);
}
