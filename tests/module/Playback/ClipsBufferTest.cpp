// The recent-data ring of a file-mode port.
#include "module/Playback/Private/ClipsBuffer.h"

#include <gtest/gtest.h>

#include <numeric>

using Dizid::CClipsBuffer;

namespace
{
std::vector<uint8_t> Bytes(int from, int count)
{
    std::vector<uint8_t> bytes(static_cast<std::size_t>(count));
    std::iota(bytes.begin(), bytes.end(), static_cast<uint8_t>(from));
    return bytes;
}

std::vector<uint8_t> Held(const CClipsBuffer& buffer)
{
    std::vector<uint8_t> out;
    buffer.CopyOut(out);
    return out;
}
} // namespace

// The newest bytes are kept, oldest first, across wrap-around and oversized chunks.
TEST(ClipsBuffer, KeepsTheNewestBytesInOrder)
{
    CClipsBuffer buffer(8);
    EXPECT_TRUE(Held(buffer).empty());
    buffer.Append(Bytes(0, 5).data(), 5);
    EXPECT_EQ(Held(buffer), Bytes(0, 5));
    buffer.Append(Bytes(5, 6).data(), 6); // wraps
    EXPECT_EQ(buffer.Size(), 8u);
    EXPECT_EQ(Held(buffer), Bytes(3, 8));
    buffer.Append(Bytes(11, 3).data(), 3);
    EXPECT_EQ(Held(buffer), Bytes(6, 8));
    buffer.Append(Bytes(20, 13).data(), 13); // more than it holds: the tail
    EXPECT_EQ(Held(buffer), Bytes(25, 8));
    buffer.Clear();
    EXPECT_EQ(buffer.Size(), 0u);
    buffer.Append(Bytes(1, 2).data(), 2);
    EXPECT_EQ(Held(buffer), Bytes(1, 2));
}
