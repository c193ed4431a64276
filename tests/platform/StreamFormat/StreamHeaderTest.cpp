#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/TimeAnchor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace StreamFormat;

namespace
{
tagStreamDescription SampleDescription()
{
    tagStreamDescription description;
    description.width = 704;
    description.height = 576;
    description.frameRateNum = 30000;
    description.frameRateDen = 1001;
    description.audioCodec = EAudioCodec::G711ALaw;
    description.audioSampleRate = 16000;
    description.audioChannels = 2;
    description.live = true;
    description.baseTimeUs = 1700000000123456LL;
    return description;
}
} // namespace

TEST(StreamHeader, RoundTripKeepsEveryField)
{
    const tagStreamHeader header = MakeStreamHeader(SampleDescription());
    std::uint8_t bytes[kStreamHeaderSize];
    EncodeStreamHeader(header, bytes);
    EXPECT_EQ(0, std::memcmp(bytes, "DZSF", 4));

    tagStreamHeader decoded{};
    ASSERT_TRUE(DecodeStreamHeader(bytes, sizeof(bytes), decoded));
    EXPECT_EQ(0, std::memcmp(&decoded, &header, sizeof(header)));
    EXPECT_EQ(decoded.width, 704);
    EXPECT_EQ(decoded.frameRateNum, 30000);
    EXPECT_EQ(decoded.audioCodec, static_cast<std::uint16_t>(EAudioCodec::G711ALaw));
    EXPECT_EQ(decoded.flags & kStreamFlagLive, kStreamFlagLive);
    EXPECT_EQ(decoded.baseTimeUs, 1700000000123456LL);
}

// Anything this build cannot play is refused rather than half understood.
TEST(StreamHeader, RefusesForeignOrUnknownHeaders)
{
    struct tagCase
    {
        const char* name;
        std::size_t offset;
        std::uint8_t value;
        std::size_t size;
    };
    const tagCase cases[] = {
        {"short", 0, 'D', kStreamHeaderSize - 1},  {"magic", 0, 'X', kStreamHeaderSize},
        {"version", 4, 9, kStreamHeaderSize},      {"header size", 6, 41, kStreamHeaderSize},
        {"container", 8, 7, kStreamHeaderSize},    {"video codec", 10, 3, kStreamHeaderSize},
        {"audio codec", 12, 9, kStreamHeaderSize}, {"no audio rate", 14, 0, kStreamHeaderSize},
    };
    for (const tagCase& item : cases)
    {
        std::uint8_t bytes[kStreamHeaderSize];
        EncodeStreamHeader(MakeStreamHeader(SampleDescription()), bytes);
        bytes[item.offset] = item.value;
        if (item.offset == 14)
            bytes[15] = 0;
        tagStreamHeader decoded{};
        decoded.width = 1;
        EXPECT_FALSE(DecodeStreamHeader(bytes, item.size, decoded)) << item.name;
        EXPECT_EQ(decoded.width, 1) << item.name;
    }
}

// The anchor must survive emulation prevention (times with zero bytes) and the
// length-prefixed form an .mp4 stores.
TEST(TimeAnchor, FoundInAnnexBAndLengthPrefixedUnits)
{
    const std::uint8_t aud[] = {0, 0, 0, 1, 0x09, 0xf0};
    const std::uint8_t slice[] = {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x00, 0x03, 0x11};
    std::vector<std::uint8_t> unit(aud, aud + sizeof(aud));
    unit.insert(unit.end(), slice, slice + sizeof(slice));

    for (const std::int64_t wallUs :
         {std::int64_t(0), std::int64_t(0x0000000300000001), std::int64_t(1700000000000000)})
    {
        std::vector<std::uint8_t> anchored;
        InsertAnchorSei(unit.data(), unit.size(), wallUs, anchored);
        EXPECT_EQ(0, std::memcmp(anchored.data(), aud, sizeof(aud))) << "delimiter stays first";
        std::int64_t found = -1;
        ASSERT_TRUE(FindAnchorSei(anchored.data(), anchored.size(), 0, found));
        EXPECT_EQ(found, wallUs);

        // Same units, each with a 4-byte length instead of a start code.
        std::vector<std::uint8_t> prefixed;
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i + 3 < anchored.size(); ++i)
            if (anchored[i] == 0 && anchored[i + 1] == 0 && anchored[i + 2] == 0 && anchored[i + 3] == 1)
                starts.push_back(i + 4);
        for (std::size_t n = 0; n < starts.size(); ++n)
        {
            const std::size_t end = n + 1 < starts.size() ? starts[n + 1] - 4 : anchored.size();
            const std::size_t length = end - starts[n];
            for (int shift = 24; shift >= 0; shift -= 8)
                prefixed.push_back(static_cast<std::uint8_t>(length >> shift));
            prefixed.insert(prefixed.end(), anchored.begin() + static_cast<long>(starts[n]),
                            anchored.begin() + static_cast<long>(end));
        }
        found = -1;
        ASSERT_TRUE(FindAnchorSei(prefixed.data(), prefixed.size(), 4, found));
        EXPECT_EQ(found, wallUs);
    }
    std::int64_t found = 0;
    EXPECT_FALSE(FindAnchorSei(unit.data(), unit.size(), 0, found));
    EXPECT_FALSE(FindAnchorSei(unit.data(), unit.size(), 3, found));
}
