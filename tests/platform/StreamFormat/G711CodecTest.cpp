// G.711 mu-law coding of voice: one byte per sample, a round trip keeps the sound
// within the law's step size, silence and the extremes code to their known bytes.
#include "platform/StreamFormat/G711Codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using StreamFormat::CG711Decoder;
using StreamFormat::CG711Encoder;

TEST(G711Codec, RoundTripKeepsTheSound)
{
    CG711Encoder encoder;
    CG711Decoder decoder;
    ASSERT_TRUE(encoder.IsOpen());
    ASSERT_TRUE(decoder.IsOpen());
    std::vector<std::int16_t> tone(333); // not a block size of any kind
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<std::int16_t>(20000 * std::sin(i * 0.3));
    std::vector<std::uint8_t> coded;
    ASSERT_TRUE(encoder.Encode(tone.data(), tone.size(), coded));
    ASSERT_EQ(coded.size(), tone.size());
    std::vector<std::int16_t> decoded;
    ASSERT_TRUE(decoder.Decode(coded.data(), coded.size(), decoded));
    ASSERT_EQ(decoded.size(), tone.size());
    for (size_t i = 0; i < tone.size(); ++i)
    {
        // The law's steps grow with the level: about 1/16 of it at most.
        EXPECT_LE(std::abs(decoded[i] - tone[i]), std::abs(tone[i]) / 16 + 8) << i;
    }
}

TEST(G711Codec, KnownBytesAndEmptyInput)
{
    CG711Encoder encoder;
    const std::int16_t samples[] = {0, 32767, -32768};
    std::vector<std::uint8_t> coded;
    ASSERT_TRUE(encoder.Encode(samples, 3, coded));
    EXPECT_EQ(coded, (std::vector<std::uint8_t>{0xFF, 0x80, 0x00}));
    EXPECT_TRUE(encoder.Encode(samples, 0, coded));
    EXPECT_TRUE(coded.empty());
    EXPECT_FALSE(encoder.Encode(nullptr, 4, coded));
    CG711Decoder decoder;
    std::vector<std::int16_t> decoded;
    EXPECT_FALSE(decoder.Decode(nullptr, 4, decoded));
}
