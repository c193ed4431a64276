// Alarm records: kinds, levels, captions, copies, pools and their return.
#include "module/Alarm/Core/Records/AlarmInfoKinds.h"
#include "module/Public/StringResource.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

using namespace Dizid;

namespace
{
// Restores the text table slots a test changes.
class AlarmRecordsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetResourceText(g_struStrResource.szMotionDetectionAlarm, "Motion detection alarm");
        AlarmPoolFaults::FailNextAllocations(0);
    }
};

struct tagKindCase
{
    AlarmType::Type kind;
    AlarmInfoPtr (*make)();
    bool channelLevel;
    const char* captionBeforeStartUp;
};

template <typename T>
AlarmInfoPtr Channel()
{
    return MakeAlarm<T>(CAlarmInfo::Device, 7u, 70u, std::string("details"));
}

template <typename T>
AlarmInfoPtr Device()
{
    return MakeAlarm<T>(CAlarmInfo::NVR, 7u, std::string("details"));
}

const tagKindCase kKinds[] = {
    {AlarmType::Semaphore, Channel<CSemaphoreAlarmInfo>, true, "Sensor alarm"},
    {AlarmType::HDDFull, Device<CHDDFullAlarmInfo>, false, "HDD full alarm"},
    {AlarmType::SignalLoss, Channel<CSignalLossAlarmInfo>, true, "Video lost alarm"},
    {AlarmType::MotionDetection, Channel<CMotionDetectionAlarmInfo>, true, "Motion detection alarm"},
    {AlarmType::HDDNotFormatted, Device<CHDDNotFormattedAlarmInfo>, false, "HDD unformatted alarm"},
    {AlarmType::HDDReadAndWriteFailed, Device<CHDDReadAndWriteFailedAlarmInfo>, false,
     "HDD read/write error alarm"},
    {AlarmType::MaskAlarm, Channel<CMaskAlarmAlarmInfo>, true, "Video tampering alarm"},
    {AlarmType::VideoStandardNotMatch, Device<CVideoStandardNotMatchAlarmInfo>, false,
     "Video Standard mismatch alarm"},
    {AlarmType::IllegalAccess, Device<CIllegalAccessAlarmInfo>, false, "Illegal access alarm"},
    {AlarmType::VidoSignalExcepted, Channel<CVidoSignalExceptedAlarmInfo>, true, "Video signal exception"},
    {AlarmType::RecordExcepted, Channel<CRecordExceptedAlarmInfo>, true, "Alarm for record error"},
    {AlarmType::RaidExcepted, Device<CRaidExceptedAlarmInfo>, false, "Array exception"},
    {AlarmType::ResolutionNotMatch, Channel<CResolutionNotMatchAlarmInfo>, true,
     "Input/Recording resolution mismatch alarm"},
    {AlarmType::VcaTraversePlane, Channel<CVcaTraversePlaneAlarmInfo>, true, ""},
    {AlarmType::VcaIntrusion, Channel<CVcaIntrusionAlarmInfo>, true, ""},
    {AlarmType::UploadFaceSnap, Channel<CUploadFaceSnapAlarmInfo>, true, ""},
    {AlarmType::Defocus, Channel<CDefocusAlarmInfo>, true, ""},
    {AlarmType::SceneChange, Channel<CSceneChangeAlarmInfo>, true, ""},
    {AlarmType::AudioException, Channel<CAudioExceptionAlarmInfo>, true, ""},
    {AlarmType::AudioMutation, Channel<CAudioMutationAlarmInfo>, true, ""},
};

// A record reporting a kind that does not exist.
class CStrayAlarmInfo final : public CAlarmInfo
{
public:
    CStrayAlarmInfo() : CAlarmInfo(Device, 1, "stray") {}
    AlarmType::Type GetAlarmType() const override { return static_cast<AlarmType::Type>(11); }
    const char* GetContent() const override { return ""; }
    CAlarmInfo* Duplicate() const override { return nullptr; }
};
} // namespace

// Each kind reports its number, its level and its caption slot's text, and goes back
// to its pool through the base's Destruct.
TEST_F(AlarmRecordsTest, KindsReportNumberLevelAndCaption)
{
    for (const tagKindCase& entry : kKinds)
    {
        SCOPED_TRACE(entry.kind);
        const AlarmInfoPtr info = entry.make();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetAlarmType(), entry.kind);
        EXPECT_EQ(info->GetDeviceLSH(), 7u);
        EXPECT_EQ(info->GetChannelLSH(), entry.channelLevel ? 70u : CAlarmInfo::kNoChannel);
        EXPECT_EQ(info->GetDetails(), "details");
        EXPECT_STREQ(info->GetContent(), entry.captionBeforeStartUp);

        CAlarmInfo* copy = info->Duplicate();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetAlarmType(), entry.kind);
        EXPECT_EQ(copy->GetSource(), info->GetSource());
        EXPECT_EQ(copy->GetChannelLSH(), info->GetChannelLSH());
        EXPECT_TRUE(CAlarmInfo::Destruct(copy));
    }
}

// The caption is read from the table when asked, so the start-up translation shows
// on records made before it.
TEST_F(AlarmRecordsTest, CaptionFollowsTheTextTable)
{
    const AlarmInfoPtr motion = Channel<CMotionDetectionAlarmInfo>();
    SetResourceText(g_struStrResource.szMotionDetectionAlarm, "Motion Detection Alarm");
    EXPECT_STREQ(motion->GetContent(), "Motion Detection Alarm");
}

TEST_F(AlarmRecordsTest, ChannelKindMadeWithoutChannelAnswersNoChannel)
{
    const AlarmInfoPtr info = MakeAlarm<CSemaphoreAlarmInfo>(CAlarmInfo::Device, 1u, CAlarmInfo::kNoChannel,
                                                             std::string("dvr  A1"));
    EXPECT_EQ(info->GetChannelLSH(), 0xFFFFFFFFu);
}

// A copy keeps the first record's time; times are 64-bit seconds of the wall clock.
TEST_F(AlarmRecordsTest, DuplicateKeepsTheAlarmTime)
{
    const time_t before = std::time(nullptr);
    const AlarmInfoPtr info = Channel<CSignalLossAlarmInfo>();
    EXPECT_GE(info->GetAlarmTime(), before);
    EXPECT_LE(info->GetAlarmTime(), std::time(nullptr));
    std::unique_ptr<CAlarmInfo, bool (*)(CAlarmInfo*)> copy(info->Duplicate(), &CAlarmInfo::Destruct);
    EXPECT_EQ(copy->GetAlarmTime(), info->GetAlarmTime());
    EXPECT_EQ(sizeof(copy->GetAlarmTime()), 8u);
}

TEST_F(AlarmRecordsTest, DestructRefusesNullAndUnknownKinds)
{
    EXPECT_FALSE(CAlarmInfo::Destruct(nullptr));
    EXPECT_FALSE(CHDDFullAlarmInfo::Destruct(nullptr));
    CStrayAlarmInfo stray;
    EXPECT_FALSE(CAlarmInfo::Destruct(&stray));
}

// The first block holds 32 records; the 33rd live one brings a block of 64, then the
// next block doubles again.  Other kinds' pools do not move.
TEST_F(AlarmRecordsTest, PoolGrowsByDoublingBlocks)
{
    using Kind = CAudioMutationAlarmInfo;
    const size_t otherBefore = CHDDFullAlarmInfo::NextBlockSize();
    EXPECT_EQ(Kind::NextBlockSize(), 32u);
    std::vector<AlarmInfoPtr> live;
    for (int i = 0; i < 32; ++i)
    {
        live.push_back(MakeAlarm<Kind>(CAlarmInfo::Device, 1u, 2u, std::string("x")));
    }
    EXPECT_EQ(Kind::NextBlockSize(), 64u);
    live.push_back(MakeAlarm<Kind>(CAlarmInfo::Device, 1u, 2u, std::string("x")));
    EXPECT_EQ(Kind::NextBlockSize(), 128u);
    EXPECT_EQ(CHDDFullAlarmInfo::NextBlockSize(), otherBefore);
}

// No memory: Construct and Duplicate throw and leave nothing allocated.
TEST_F(AlarmRecordsTest, ExhaustedPoolThrowsBadAlloc)
{
    const AlarmInfoPtr info = Channel<CMaskAlarmAlarmInfo>();
    AlarmPoolFaults::FailNextAllocations(1);
    EXPECT_THROW(CMaskAlarmAlarmInfo::Construct(CAlarmInfo::Device, 1, 2, "x"), std::bad_alloc);
    AlarmPoolFaults::FailNextAllocations(1);
    EXPECT_THROW(info->Duplicate(), std::bad_alloc);
    EXPECT_TRUE(Channel<CMaskAlarmAlarmInfo>());
}
