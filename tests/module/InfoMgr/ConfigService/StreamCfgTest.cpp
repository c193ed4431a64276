// The channel service's operations beyond one record per request: the
// picture-parameter subsets (read, replace the part, write back), the holiday check,
// the colour values and the default video effect.
#include "RecordingSdk.h"

#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Dizid::Test
{
namespace
{
constexpr int kUser = 4;
constexpr int kChannel = 2;
constexpr uint8_t kNew = 0xEE;
constexpr size_t kPicture = sizeof(DEZ_PICCFG_V30);

using Ranges = std::vector<std::pair<size_t, size_t>>; // offset, length

// The picture record the device holds: the pattern.
std::vector<uint8_t> DevicePicture()
{
    return CRecordingSdk::Pattern(kPicture);
}

// The device's record with the ranges replaced by kNew.
std::vector<uint8_t> Expected(const Ranges& ranges)
{
    std::vector<uint8_t> bytes = DevicePicture();
    for (const auto& [offset, length] : ranges)
    {
        std::memset(bytes.data() + offset, kNew, length);
    }
    return bytes;
}

template <class T>
T Filled()
{
    T record;
    std::memset(&record, kNew, sizeof record);
    return record;
}

struct tagSubsetCase
{
    const char* name;
    std::function<int(int user, int channel)> set;
    Ranges ranges;
};

const Ranges kOsdWithoutName = {{104, 4}, {108, 2}, {110, 2}, {7676, 4}, {7680, 2}, {7682, 2}, {7684, 5}};

std::vector<tagSubsetCase> SubsetCases()
{
    const CStreamCfgBusiness service;
    Ranges osdWithName = kOsdWithoutName;
    osdWithName.push_back({4, 32});
    return {
        {"motion",
         [=](int u, int c)
         {
             auto r = Filled<DEZ_MOTION_V30>();
             return service.SetMotionParameters(u, c, &r);
         },
         {{768, 6536}}},
        {"video loss",
         [=](int u, int c)
         {
             auto r = Filled<DEZ_VILOST_V30>();
             return service.SetVideoLossParameters(u, c, &r);
         },
         {{112, 328}}},
        {"tampering",
         [=](int u, int c)
         {
             auto r = Filled<DEZ_HIDEALARM_V30>();
             return service.SetCoverParameters(u, c, &r);
         },
         {{7304, 336}}},
        {"privacy masks",
         [=](int u, int c)
         {
             auto r = Filled<_tagPrivacyParameters>();
             return service.SetPrivacyParameters(u, c, &r);
         },
         {{7640, 4}, {7644, 32}}},
        {"display with the name",
         [=](int u, int c)
         {
             auto r = Filled<_tagOSDParameters>();
             return service.SetOSDParameters(u, c, &r, false);
         },
         osdWithName},
        {"display keeping the name",
         [=](int u, int c)
         {
             auto r = Filled<_tagOSDParameters>();
             return service.SetOSDParameters(u, c, &r, true);
         },
         kOsdWithoutName},
    };
}

class CStreamCfgTest : public ::testing::Test
{
protected:
    // The device answers the picture read with DevicePicture().
    void AnswerPicture()
    {
        m_sdk.SetScript(
            [](const tagSdkCall& call)
            {
                tagSdkAnswer answer;
                if (call.function == "GetDVRConfig" && call.command == DEZ_GET_PICCFG_V30)
                {
                    answer.bytes = DevicePicture();
                }
                return answer;
            });
    }

    CRecordingSdk m_sdk;
    CStreamCfgBusiness m_service;
};
} // namespace

// Each subset setter reads the channel's whole picture record, replaces exactly its
// part and writes all 7752 bytes back: every other byte goes back as it was read.
TEST_F(CStreamCfgTest, SubsetWriteKeepsEveryByteOutsideItsPart)
{
    AnswerPicture();
    for (const tagSubsetCase& c : SubsetCases())
    {
        SCOPED_TRACE(c.name);
        m_sdk.ClearCalls();
        ASSERT_EQ(c.set(kUser, kChannel), 0);
        const auto& calls = m_sdk.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].function, "GetDVRConfig");
        EXPECT_EQ(calls[0].command, DEZ_GET_PICCFG_V30);
        EXPECT_EQ(calls[0].channel, kChannel);
        EXPECT_EQ(calls[0].SizeWord(), 0u) << "no size word in the picture record";
        EXPECT_EQ(calls[1].function, "SetDVRConfig");
        EXPECT_EQ(calls[1].command, DEZ_SET_PICCFG_V30);
        EXPECT_EQ(calls[1].channel, kChannel);
        EXPECT_EQ(calls[1].size, kPicture);
        EXPECT_TRUE(calls[1].sent == Expected(c.ranges)) << "the written record differs outside the subset";
    }
}

// A read that fails ends the setter: nothing is written.  Bad arguments send nothing.
TEST_F(CStreamCfgTest, SubsetWriteAfterAFailedReadSendsNothing)
{
    m_sdk.FailAll(DEZ_ERR_TIMEOUT);
    for (const tagSubsetCase& c : SubsetCases())
    {
        SCOPED_TRACE(c.name);
        m_sdk.ClearCalls();
        EXPECT_EQ(c.set(kUser, kChannel), -1);
        ASSERT_EQ(m_sdk.Calls().size(), 1u);
        EXPECT_EQ(m_sdk.Calls()[0].command, DEZ_GET_PICCFG_V30);
        m_sdk.ClearCalls();
        EXPECT_EQ(c.set(-1, kChannel), -1);
        EXPECT_EQ(c.set(kUser, -1), -1);
        EXPECT_TRUE(m_sdk.Calls().empty());
    }
    EXPECT_EQ(m_service.SetMotionParameters(kUser, kChannel, nullptr), -1);
    EXPECT_TRUE(m_sdk.Calls().empty());
}

// The subset getters copy their part from the offsets of the picture record; the
// display name's 32 bytes arrive terminated, the field's last byte untouched.
TEST_F(CStreamCfgTest, SubsetReadsTakeTheirPartOfThePicture)
{
    AnswerPicture();
    const std::vector<uint8_t> device = DevicePicture();
    const auto at = [&](size_t offset, size_t length)
    { return std::vector<uint8_t>(device.begin() + offset, device.begin() + offset + length); };
    const auto bytes = [](const void* data, size_t length)
    {
        return std::vector<uint8_t>(static_cast<const uint8_t*>(data),
                                    static_cast<const uint8_t*>(data) + length);
    };

    DEZ_MOTION_V30 motion;
    ASSERT_EQ(m_service.GetMotionParameters(kUser, kChannel, &motion), 0);
    EXPECT_EQ(bytes(&motion, sizeof motion), at(768, sizeof motion));
    DEZ_VILOST_V30 loss;
    ASSERT_EQ(m_service.GetVideoLossParameters(kUser, kChannel, &loss), 0);
    EXPECT_EQ(bytes(&loss, sizeof loss), at(112, sizeof loss));
    DEZ_HIDEALARM_V30 cover;
    ASSERT_EQ(m_service.GetCoverParameters(kUser, kChannel, &cover), 0);
    EXPECT_EQ(bytes(&cover, sizeof cover), at(7304, sizeof cover));
    _tagPrivacyParameters privacy;
    ASSERT_EQ(m_service.GetPrivacyParameters(kUser, kChannel, &privacy), 0);
    EXPECT_EQ(bytes(&privacy.enabled, 4), at(7640, 4));
    EXPECT_EQ(bytes(privacy.areas, 32), at(7644, 32));

    _tagOSDParameters osd = Filled<_tagOSDParameters>();
    ASSERT_EQ(m_service.GetOSDParameters(kUser, kChannel, &osd), 0);
    EXPECT_EQ(bytes(&osd.showName, 4), at(104, 4));
    EXPECT_EQ(bytes(&osd.nameX, 2), at(108, 2));
    EXPECT_EQ(bytes(&osd.nameY, 2), at(110, 2));
    EXPECT_EQ(bytes(osd.name, 32), at(4, 32));
    EXPECT_EQ(osd.name[32], '\0');
    EXPECT_EQ(static_cast<uint8_t>(osd.name[33]), kNew);
    EXPECT_EQ(bytes(&osd.showOSD, 4), at(7676, 4));
    EXPECT_EQ(bytes(&osd.osdX, 2), at(7680, 2));
    EXPECT_EQ(bytes(&osd.osdY, 2), at(7682, 2));
    const uint8_t five[] = {osd.dateFormat, osd.showWeek, osd.osdAttribute, osd.timeFormat, osd.fontSize};
    EXPECT_EQ(bytes(five, 5), at(7684, 5));

    m_sdk.FailAll(DEZ_ERR_TIMEOUT);
    const DEZ_MOTION_V30 before = motion;
    EXPECT_EQ(m_service.GetMotionParameters(kUser, kChannel, &motion), -1);
    EXPECT_EQ(std::memcmp(&before, &motion, sizeof motion), 0);
}

// Holidays are offered when any of the 32 is enabled (the last one alone will do);
// an unreadable table or a negative user id offers none.
TEST_F(CStreamCfgTest, HolidayCheckLooksAtAllThirtyTwo)
{
    const auto table = [](int enabled)
    {
        tagDEZ_HOLIDAY_PARAM_CFG holidays;
        std::memset(&holidays, 0, sizeof holidays);
        std::memset(holidays.holidayCfgTail, 0xFF,
                    sizeof holidays.holidayCfgTail); // bytes past the table count for nothing
        if (enabled >= 0)
        {
            holidays.holidayEntries[enabled].holidayEnabled = 1;
        }
        const auto* raw = reinterpret_cast<const uint8_t*>(&holidays);
        return std::vector<uint8_t>(raw, raw + sizeof holidays);
    };
    for (const auto& [enabled, expected] :
         std::vector<std::pair<int, bool>>{{31, true}, {0, true}, {-1, false}})
    {
        SCOPED_TRACE(enabled);
        m_sdk.SetScript(
            [&, enabled = enabled](const tagSdkCall&) {
                return tagSdkAnswer{true, 0, table(enabled)};
            });
        m_sdk.ClearCalls();
        EXPECT_EQ(m_service.ParaseAllHolidayEnable(kUser), expected);
        ASSERT_EQ(m_sdk.Calls().size(), 1u);
        EXPECT_EQ(m_sdk.Calls()[0].command, DEZ_GET_HOLIDAY_PARAM_CFG);
        EXPECT_EQ(m_sdk.Calls()[0].channel, -1);
        EXPECT_EQ(m_sdk.Calls()[0].size, sizeof(tagDEZ_HOLIDAY_PARAM_CFG));
    }
    m_sdk.FailAll(DEZ_ERR_TIMEOUT);
    EXPECT_FALSE(m_service.ParaseAllHolidayEnable(kUser));
    m_sdk.ClearCalls();
    EXPECT_FALSE(m_service.ParaseAllHolidayEnable(-1));
    EXPECT_TRUE(m_sdk.Calls().empty());
}

// Colour values: live-view colours through the client calls, encoded colours by
// channel; a failure is never reported as success, and the encoded-colour setter
// reports the SDK's error number.
TEST_F(CStreamCfgTest, ColourValuesReportTheSdksResult)
{
    _tagPictureColor colors{1, 2, 3, 4};
    ASSERT_EQ(m_service.GetPictureColors(9, &colors), 0);
    EXPECT_EQ(colors.brightness, 11);
    EXPECT_EQ(colors.hue, 44);
    ASSERT_EQ(m_service.SetVideoPictureParameters(kUser, kChannel, &colors), 0);
    const tagSdkCall& set = m_sdk.Calls().back();
    EXPECT_EQ(set.function, "SetVideoEffect");
    EXPECT_EQ(set.channel, kChannel);
    EXPECT_EQ(set.sent, (std::vector<uint8_t>{11, 0, 0, 0, 22, 0, 0, 0, 33, 0, 0, 0, 44, 0, 0, 0}));
    ASSERT_EQ(m_service.GetVideoPictureParameters(kUser, kChannel, &colors), 0);
    EXPECT_EQ(m_sdk.Calls().back().function, "GetVideoEffect");

    m_sdk.FailAll(DEZ_ERR_UNSUPPORTED);
    colors = {1, 2, 3, 4};
    EXPECT_EQ(m_service.GetPictureColors(9, &colors), -1);
    EXPECT_EQ(colors.brightness, 1);
    EXPECT_EQ(m_service.SetPictureColors(9, &colors), -1);
    EXPECT_EQ(m_service.GetVideoPictureParameters(kUser, kChannel, &colors), -1);
    EXPECT_EQ(m_service.SetVideoPictureParameters(kUser, kChannel, &colors), DEZ_ERR_UNSUPPORTED);
    m_sdk.FailAll(0);
    EXPECT_EQ(m_service.SetVideoPictureParameters(kUser, kChannel, &colors), -1);

    m_sdk.ClearCalls();
    EXPECT_EQ(m_service.GetPictureColors(-1, &colors), -1);
    EXPECT_EQ(m_service.SetPictureColors(-1, &colors), -1);
    EXPECT_EQ(m_service.SetPictureColors(9, nullptr), -1);
    EXPECT_EQ(m_service.GetVideoPictureParameters(kUser, -1, &colors), -1);
    EXPECT_EQ(m_service.SetVideoPictureParameters(-1, kChannel, &colors), -1);
    EXPECT_TRUE(m_sdk.Calls().empty());
}

// The default video effect is one query of one condition; any other count is
// refused, since the answer and the status word have room for one entry.
TEST_F(CStreamCfgTest, DefaultVideoEffectIsOneQuery)
{
    tagDEZ_DEFAULT_VIDEO_COND condition;
    std::memset(&condition, 0x21, sizeof condition);
    tagDEZ_VIDEO_EFFECT effect;
    unsigned int status = 99;
    ASSERT_EQ(m_service.GetDefaultVideoEffect(kUser, 1, &condition, &effect, status), 0);
    ASSERT_EQ(m_sdk.Calls().size(), 1u);
    const tagSdkCall& call = m_sdk.Calls()[0];
    EXPECT_EQ(call.function, "GetDeviceConfig");
    EXPECT_EQ(call.command, DEZ_GET_DEFAULT_VIDEO_EFFECT);
    EXPECT_EQ(call.channel, 1); // the entry count
    EXPECT_EQ(call.sent, std::vector<uint8_t>(sizeof condition, 0x21));
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(std::memcmp(&effect, CRecordingSdk::Pattern(sizeof effect).data(), sizeof effect), 0);

    m_sdk.ClearCalls();
    for (int count : {0, 2, -1})
    {
        EXPECT_EQ(m_service.GetDefaultVideoEffect(kUser, count, &condition, &effect, status), -1);
    }
    EXPECT_EQ(m_service.GetDefaultVideoEffect(-1, 1, &condition, &effect, status), -1);
    EXPECT_TRUE(m_sdk.Calls().empty());
}
} // namespace Dizid::Test
