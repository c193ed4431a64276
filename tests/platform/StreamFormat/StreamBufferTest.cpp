#include "platform/StreamFormat/StreamBuffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <numeric>
#include <vector>

using StreamFormat::CStreamBuffer;

TEST(StreamBuffer, WriteIsAllOrNothingAndDataWrapAround)
{
    CStreamBuffer buffer(10);
    std::vector<std::uint8_t> bytes(8);
    std::iota(bytes.begin(), bytes.end(), 1);
    EXPECT_TRUE(buffer.Write(bytes.data(), 6));
    EXPECT_FALSE(buffer.Write(bytes.data(), 5)) << "only 4 bytes free";
    EXPECT_EQ(buffer.Size(), 6u);

    std::uint8_t out[16] = {};
    EXPECT_EQ(buffer.Read(out, 4), 4);
    EXPECT_TRUE(buffer.Write(bytes.data(), 8)) << "wraps around the end";
    EXPECT_EQ(buffer.Read(out, 16), 10);
    const std::uint8_t expected[] = {5, 6, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(0, std::memcmp(out, expected, sizeof(expected)));
}

TEST(StreamBuffer, ReaderWaitsForDataAndWakesOnEndAndAbort)
{
    CStreamBuffer buffer(64);
    std::uint8_t out[8];
    auto reader = std::async(std::launch::async, [&] { return buffer.Read(out, 8); });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    const std::uint8_t byte = 7;
    buffer.Write(&byte, 1);
    EXPECT_EQ(reader.get(), 1);

    reader = std::async(std::launch::async, [&] { return buffer.Read(out, 8); });
    buffer.Abort();
    EXPECT_EQ(reader.get(), -1);
    buffer.ClearAbort();

    buffer.Write(&byte, 1);
    buffer.MarkEnd();
    EXPECT_EQ(buffer.Read(out, 8), 1);
    EXPECT_EQ(buffer.Read(out, 8), 0);
    buffer.Reset();
    EXPECT_EQ(buffer.Size(), 0u);
}
