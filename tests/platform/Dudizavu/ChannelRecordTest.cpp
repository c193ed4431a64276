// The overlay-text and PTZ decoder records of a channel: their layout and their round trip
// through the simulator's state folder.
#include "platform/Dudizavu/Dudizavu.h"
#include "support/RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace Dizid::Test
{
namespace
{
const tagRecordLayout kChannelLayouts[] = {
    DIZID_RECORD_LAYOUT(DEZ_SHOWSTRINGINFO, 52, DIZID_FIELD(DEZ_SHOWSTRINGINFO, show, 0),
                        DIZID_FIELD(DEZ_SHOWSTRINGINFO, length, 2), DIZID_FIELD(DEZ_SHOWSTRINGINFO, x, 4),
                        DIZID_FIELD(DEZ_SHOWSTRINGINFO, y, 6), DIZID_FIELD(DEZ_SHOWSTRINGINFO, text, 8)),
    DIZID_RECORD_LAYOUT(
        DEZ_SHOWSTRING_V30, 420, DIZID_FIELD(DEZ_SHOWSTRING_V30, size, 0),
        DIZID_FIELD(DEZ_SHOWSTRING_V30, lines, 4), DIZID_FIELD(DEZ_SHOWSTRING_V30, lines[1], 56),
        DIZID_FIELD(DEZ_SHOWSTRING_V30, lines[7], 368), DIZID_FIELD(DEZ_SHOWSTRING_V30, lines[7].text, 376)),
    DIZID_RECORD_LAYOUT(
        DEZ_DECODERCFG_V30, 784, DIZID_FIELD(DEZ_DECODERCFG_V30, size, 0),
        DIZID_FIELD(DEZ_DECODERCFG_V30, baudRate, 4), DIZID_FIELD(DEZ_DECODERCFG_V30, dataBits, 8),
        DIZID_FIELD(DEZ_DECODERCFG_V30, stopBits, 9), DIZID_FIELD(DEZ_DECODERCFG_V30, parity, 10),
        DIZID_FIELD(DEZ_DECODERCFG_V30, flowControl, 11), DIZID_FIELD(DEZ_DECODERCFG_V30, decoderType, 12),
        DIZID_FIELD(DEZ_DECODERCFG_V30, decoderAddress, 14)),
};

const tagRoundTripRow kChannelRecordRows[] = {
    {"DEZ_SHOWSTRING_V30", "dvr194", DEZ_SET_SHOWSTRING_V30, DEZ_GET_SHOWSTRING_V30, 2, 2,
     sizeof(DEZ_SHOWSTRING_V30)},
    {"DEZ_DECODERCFG_V30", "dvrhybrid", DEZ_SET_DECODERCFG_V30, DEZ_GET_DECODERCFG_V30, 33, 33,
     sizeof(DEZ_DECODERCFG_V30)},
};
} // namespace

TEST(CRecordLayoutTest, ChannelTextAndDecoderRecords)
{
    ExpectLayouts(kChannelLayouts);
}

class CChannelRecordRoundTrip : public CRecordRoundTripTest
{
};

TEST_P(CChannelRecordRoundTrip, WrittenBytesReachTheStateFolder)
{
    ExpectRoundTrip(GetParam());
}

TEST_P(CChannelRecordRoundTrip, WrongSizeIsRefused)
{
    ExpectWrongSizeRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Channel, CChannelRecordRoundTrip, ::testing::ValuesIn(kChannelRecordRows),
                         RoundTripRowName);
} // namespace Dizid::Test
