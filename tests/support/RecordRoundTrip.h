// Device records checked as laid out and as carried: a layout row (the record's size
// and the offsets of its named fields) and a round-trip row (a record written through
// the SDK to a device of the simulator, read back from the device's state folder and
// compared byte for byte).  Header-only, like DevSimTestSuite.h.
//
// Layout rows:
//   const tagRecordLayout kLayouts[] = {
//       DIZID_RECORD_LAYOUT(DEZ_RECORD_V30, 508, DIZID_FIELD(DEZ_RECORD_V30, recordType, 240)),
//   };
//   TEST(CRecordLayoutTest, ...) { ExpectLayouts(kLayouts); }
//
// Round-trip rows (each test file its own fixture class, so that each gets its own
// simulator and runs only its own rows):
//   class CMyRecordRoundTrip : public CRecordRoundTripTest {};
//   TEST_P(CMyRecordRoundTrip, WrittenBytesReachTheStateFolder) { ExpectRoundTrip(GetParam()); }
//   TEST_P(CMyRecordRoundTrip, WrongSizeIsRefused) { ExpectWrongSizeRefused(GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(My, CMyRecordRoundTrip, ::testing::ValuesIn(kRows), RoundTripRowName);
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Dizid::Test
{
// ---- layouts -----------------------------------------------------------------------------------
struct tagFieldOffset
{
    const char* field;
    size_t offset;   // where the compiler put it
    size_t expected; // where the layout puts it
};

struct tagRecordLayout
{
    const char* record;
    size_t size;
    size_t expectedSize;
    std::vector<tagFieldOffset> fields;
};

// field may name a member of a member ("cards[1].address").
#define DIZID_FIELD(Record, field, at)                                                                       \
    ::Dizid::Test::tagFieldOffset                                                                            \
    {                                                                                                        \
#field, offsetof(Record, field), at                                                                  \
    }
#define DIZID_RECORD_LAYOUT(Record, size, ...)                                                               \
    ::Dizid::Test::tagRecordLayout                                                                           \
    {                                                                                                        \
#Record, sizeof(Record), size,                                                                       \
        {                                                                                                    \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

inline void ExpectLayout(const tagRecordLayout& layout)
{
    SCOPED_TRACE(layout.record);
    EXPECT_EQ(layout.size, layout.expectedSize) << "size";
    for (const auto& field : layout.fields)
    {
        EXPECT_EQ(field.offset, field.expected) << field.field;
    }
}

template <size_t N>
void ExpectLayouts(const tagRecordLayout (&layouts)[N])
{
    for (const auto& layout : layouts)
    {
        ExpectLayout(layout);
    }
}

// ---- round trips ---------------------------------------------------------------------------------
// Bytes the device keeps otherwise than as written: a password it never keeps in clear
// reaches the state folder zeroed.
struct tagByteRange
{
    size_t offset;
    size_t length;
};

// The same field in count entries stride bytes apart, the first at first.
inline std::vector<tagByteRange> RepeatedField(size_t first, size_t stride, size_t count, size_t length)
{
    std::vector<tagByteRange> ranges;
    for (size_t i = 0; i < count; ++i)
    {
        ranges.push_back({first + i * stride, length});
    }
    return ranges;
}

struct tagRoundTripRow
{
    const char* record;   // the test's name for the row: letters, digits and '_' only
    const char* device;   // a device of the capability site
    uint32_t setCommand;  // written with DEZ_SetDVRConfig
    uint32_t slot;        // the store's slot: the record's get command
    int32_t channel;      // as passed to the set
    int32_t storeChannel; // the channel of its state file (0 for a device-wide record)
    size_t size;          // the record's size
    bool sizeWord = true; // the record begins with its size as a 32-bit word
    std::vector<tagByteRange> zeroed = {};
    // Makes the record to write; none: patterned bytes (with the size word when it has one).
    std::function<void(std::vector<uint8_t>& bytes)> fill = nullptr;
    // The zeroed ranges are secrets the device keeps as written (it needs them to reach a
    // server) and only ever answers zeroed.
    bool secretsKept = false;
};

// A record of the given size whose every byte differs from its neighbours, so that a
// field moved or cut shows.
inline std::vector<uint8_t> PatternedRecord(size_t size, bool sizeWord, uint8_t seed = 0x5A)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    }
    if (sizeWord && size >= sizeof(uint32_t))
    {
        const auto word = static_cast<uint32_t>(size);
        std::memcpy(bytes.data(), &word, sizeof word);
    }
    return bytes;
}

// How GoogleTest shows a row (the test's parameter).
inline void PrintTo(const tagRoundTripRow& row, std::ostream* out)
{
    *out << row.record << " on " << row.device;
}

inline std::string RoundTripRowName(const ::testing::TestParamInfo<tagRoundTripRow>& info)
{
    return std::string(info.param.record) + "_" + info.param.device;
}

// The capability site, logged in as admin once per device for each test.
class CRecordRoundTripTest : public CDevSimLoginSuite<tagCapabilitySite>,
                             public ::testing::WithParamInterface<tagRoundTripRow>
{
protected:
    // The bytes of a record's file in a device's state folder; empty when there is none.
    static std::vector<uint8_t> StateFile(const std::string& device, uint32_t slot, int32_t channel)
    {
        const std::string path = Sim().StateDir() + "/" + device + "/" + std::to_string(slot) + "_" +
                                 std::to_string(channel) + ".rec";
        std::ifstream file(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    int LoginOf(const std::string& device)
    {
        const auto known = m_loginOf.find(device);
        if (known != m_loginOf.end())
        {
            return known->second;
        }
        return m_loginOf[device] = LoggedIn(device);
    }

    // Writes the row's record and checks the state folder holds exactly those bytes
    // (its zeroed ranges zero).  written, when given, gets the bytes sent.
    void ExpectRoundTrip(const tagRoundTripRow& row, std::vector<uint8_t>* written = nullptr)
    {
        SCOPED_TRACE(std::string(row.record) + " on " + row.device);
        std::vector<uint8_t> bytes = PatternedRecord(row.size, row.sizeWord);
        if (row.fill)
        {
            row.fill(bytes);
        }
        ASSERT_EQ(bytes.size(), row.size) << "the row's fill changed the record's size";
        const int id = LoginOf(row.device);
        ASSERT_GE(id, 0);
        ASSERT_TRUE(DEZ_SetDVRConfig(id, row.setCommand, row.channel, bytes.data(),
                                     static_cast<unsigned int>(bytes.size())))
            << DEZ_GetErrorMsg(nullptr);
        std::vector<uint8_t> expected = bytes;
        for (const auto& range : row.zeroed)
        {
            ASSERT_LE(range.offset + range.length, expected.size());
            if (!row.secretsKept)
            {
                std::memset(expected.data() + range.offset, 0, range.length);
            }
        }
        const std::vector<uint8_t> stored = StateFile(row.device, row.slot, row.storeChannel);
        ASSERT_EQ(stored.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            ASSERT_EQ(stored[i], expected[i]) << "first differing byte at offset " << i;
        }
        ExpectZeroedOnRead(row, id);
        if (written != nullptr)
        {
            *written = bytes;
        }
    }

    // A record one byte short or one byte long is refused with DEZ_ERR_PARAMETER and
    // leaves the state folder as it was.
    void ExpectWrongSizeRefused(const tagRoundTripRow& row)
    {
        SCOPED_TRACE(std::string(row.record) + " on " + row.device);
        const int id = LoginOf(row.device);
        ASSERT_GE(id, 0);
        const std::vector<uint8_t> before = StateFile(row.device, row.slot, row.storeChannel);
        for (const size_t size : {row.size - 1, row.size + 1})
        {
            const std::vector<uint8_t> bytes = PatternedRecord(size, row.sizeWord, 0x33);
            EXPECT_FALSE(DEZ_SetDVRConfig(id, row.setCommand, row.channel, bytes.data(),
                                          static_cast<unsigned int>(bytes.size())))
                << size << " bytes";
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_PARAMETER)) << size << " bytes";
        }
        EXPECT_EQ(StateFile(row.device, row.slot, row.storeChannel), before);
    }

    // A password the row names never comes back on a read either.
    static void ExpectZeroedOnRead(const tagRoundTripRow& row, int id)
    {
        if (row.zeroed.empty())
        {
            return;
        }
        std::vector<uint8_t> read(row.size);
        ASSERT_TRUE(DEZ_GetDVRConfig(id, row.slot, row.channel, read.data(),
                                     static_cast<unsigned int>(read.size()), nullptr))
            << DEZ_GetErrorMsg(nullptr);
        for (const auto& range : row.zeroed)
        {
            const std::vector<uint8_t> field(read.begin() + static_cast<std::ptrdiff_t>(range.offset),
                                             read.begin() +
                                                 static_cast<std::ptrdiff_t>(range.offset + range.length));
            EXPECT_EQ(field, std::vector<uint8_t>(range.length, 0)) << "read back at offset " << range.offset;
        }
    }

private:
    std::map<std::string, int> m_loginOf;
};
} // namespace Dizid::Test
