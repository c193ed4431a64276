// The live preview's own logic, without a device: refused starts, the error
// each refusal leaves, the notifications (none for a refused start), the
// performance levels, and a header handed over while the preview joins.
#include "module/PreviewEx/BasePreview.h"
#include "module/PreviewEx/PreviewChannel.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/PreviewEx/Private/RealStreamCalls.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace Dizid
{
namespace
{

uint64_t PreviewError(CErrorMgr::ErrorMgrSubModule sub, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, sub, number);
}

// A target with a link mode no connection knows: the taker is refused.
class CUnknownModePreview : public CBasePreview
{
public:
    void SetTarget(bool set) { m_bParamSet = set; }
    void ClearError() { SetLastErrorCode(0); }
    bool GetRealStreamParam(RealStreamParam& param) const override
    {
        param.iLinkMode = 99;
        return true;
    }
    int GetUserID() const override { return -1; }
    int GetChannelNo() const override { return -1; }
    bool GetSnapshotParam(PreviewSnapshotParam&) const override { return false; }
    bool GetRecordParam(PreviewRecordParam&) const override { return false; }
};

class CStateLog : public CObserver
{
public:
    explicit CStateLog(CObservablePreview& preview) : m_preview(preview) { RegisterWith(&preview); }
    ~CStateLog() override { UnregisterWith(&m_preview); }
    void Update() override { m_states.push_back(m_preview.GetState()); }
    std::vector<int> m_states;

private:
    CObservablePreview& m_preview;
};

TEST(CBasePreviewTest, AStartWithoutTargetOrWithARefusedTakerFailsAndNotifiesNothing)
{
    CUnknownModePreview preview;
    CStateLog log(preview);

    EXPECT_FALSE(preview.StartPreview(nullptr));
    EXPECT_EQ(PreviewError(CErrorMgr::SubOwn, 1), preview.GetLastErrorCode());

    preview.SetTarget(true);
    EXPECT_FALSE(preview.StartPreview(nullptr));
    EXPECT_FALSE(preview.IsPreviewing());
    EXPECT_EQ(
        PreviewError(preview.m_streamWrapper.GetSubModule(), preview.m_streamWrapper.GetLastErrorCode()),
        preview.GetLastErrorCode())
        << "the taker's reason";

    // Nothing runs: the other operations refuse with (4, 0, 1) and stopping says nothing.
    preview.ClearError();
    EXPECT_FALSE(preview.StartRecord());
    EXPECT_EQ(PreviewError(CErrorMgr::SubOwn, 1), preview.GetLastErrorCode());
    EXPECT_FALSE(preview.Display(true));
    EXPECT_FALSE(preview.SwitchWindow(nullptr));
    preview.ClearError();
    EXPECT_FALSE(preview.Snapshot());
    EXPECT_EQ(0u, preview.GetLastErrorCode()) << "a refused snapshot leaves the last error alone";
    preview.StopPreview();
    EXPECT_TRUE(log.m_states.empty());
}

TEST(CBasePreviewTest, AnEmptyCameraIsATargetThatCannotStart)
{
    CPreviewStream preview;
    CStateLog log(preview);
    preview.SetParem(CHandle<CStream>());
    EXPECT_TRUE(preview.IsParamSet());
    EXPECT_FALSE(preview.StartPreview(nullptr));
    EXPECT_EQ(PreviewError(CErrorMgr::SubOwn, 24), preview.GetLastErrorCode());
    EXPECT_EQ(-1, preview.GetUserID());
    EXPECT_EQ(-1, preview.GetChannelNo());
    PreviewRecordParam record;
    EXPECT_FALSE(preview.GetRecordParam(record));
    EXPECT_EQ(-1, record.iCameraId);
    PreviewSnapshotParam snapshot;
    EXPECT_FALSE(preview.GetSnapshotParam(snapshot));
    EXPECT_TRUE(snapshot.strGroupName.empty());
    preview.Disable();
    EXPECT_FALSE(preview.IsParamSet());
    EXPECT_TRUE(log.m_states.empty());
}

TEST(CBasePreviewTest, AChannelTargetNeedsALoginAndNamesItsChannel)
{
    CPreviewChannel preview;
    EXPECT_FALSE(preview.SetParams(-1, 3, false));
    EXPECT_FALSE(preview.IsParamSet());
    ASSERT_TRUE(preview.SetParams(7, 3, true));
    EXPECT_TRUE(preview.IsParamSet());
    RealStreamParam param;
    ASSERT_TRUE(preview.GetRealStreamParam(param));
    EXPECT_EQ(0, param.iLinkMode);
    EXPECT_EQ(7, param.iUserID);
    EXPECT_EQ(3, param.iChannel);
    EXPECT_TRUE(param.bZeroChannel);
    EXPECT_EQ(554, param.struSMS.Port);
    EXPECT_EQ(7, preview.GetUserID());
    EXPECT_EQ(3, preview.GetChannelNo());
    PreviewRecordParam record;
    PreviewSnapshotParam snapshot;
    EXPECT_FALSE(preview.GetRecordParam(record)) << "a channel has no catalogue identity";
    EXPECT_FALSE(preview.GetSnapshotParam(snapshot));
}

TEST(CBasePreviewTest, PerformanceLevelsSetDroppedBFramesAndDisplayBuffers)
{
    struct Case
    {
        int level;
        unsigned bFrames;
        unsigned buffers;
    };
    const Case cases[] = {{0, 0, 3}, {1, 1, 7}, {2, 2, 15}, {3, 9, 9}, {-1, 9, 9}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bFrames, CBasePreview::ThrowBFramesFor(c.level, 9)) << c.level;
        EXPECT_EQ(c.buffers, CBasePreview::DisplayBuffersFor(c.level, 9)) << c.level;
    }
}

// ---- a header handed over during the join ----------------------------------------------------

// A device SDK that keeps the data callback and, when asked for a key frame, answers at once
// with a data packet on the asking thread: the connection then hands its held header to the
// joining taker.
struct tagJoinFake
{
    std::atomic<DEZ_REALDATA_CALLBACK> callback{nullptr};
    std::atomic<void*> user{nullptr};
    std::atomic<bool> answerKeyFrame{false};
};
tagJoinFake* g_join = nullptr;

int JoinRealPlay(int, const DEZ_CLIENTINFO*, DEZ_REALDATA_CALLBACK callback, void* user, DEZ_BOOL)
{
    g_join->user = user;
    g_join->callback = callback;
    return 7;
}
DEZ_BOOL JoinTrue(int)
{
    return 1;
}
DEZ_BOOL JoinKeyFrame(int, int)
{
    if (g_join->answerKeyFrame)
    {
        unsigned char packet[188] = {0x47};
        g_join->callback.load()(7, DEZ_STREAM_DATA, packet, sizeof(packet), g_join->user.load());
    }
    return 1;
}
unsigned int JoinLastError()
{
    return 0;
}
int64_t JoinNow()
{
    return 1000;
}
void JoinSleep(unsigned int)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

tagRealStreamCalls JoinCalls()
{
    tagRealStreamCalls calls = RealStreamCalls().Get();
    calls.realPlay = &JoinRealPlay;
    calls.zeroStartPlay = &JoinRealPlay;
    calls.stopRealPlay = &JoinTrue;
    calls.zeroStopPlay = &JoinTrue;
    calls.makeKeyFrame = &JoinKeyFrame;
    calls.makeKeyFrameSub = &JoinKeyFrame;
    calls.zeroMakeKeyFrame = &JoinKeyFrame;
    calls.getLastError = &JoinLastError;
    calls.now = &JoinNow;
    calls.sleepMs = &JoinSleep;
    return calls;
}

// Puts the fake in place for one test, also when an assertion ends it early.
class CJoinFakeInstalled
{
public:
    explicit CJoinFakeInstalled(tagJoinFake& fake) : m_calls(JoinCalls())
    {
        g_join = &fake;
        m_replaced = RealStreamCalls().Install(&m_calls);
    }
    ~CJoinFakeInstalled()
    {
        RealStreamCalls().Install(m_replaced);
        g_join = nullptr;
    }

private:
    const tagRealStreamCalls m_calls;
    const tagRealStreamCalls* m_replaced = nullptr;
};

TEST(CBasePreviewTest, AHeaderHandedToAJoiningTakerOpensThePort)
{
    tagJoinFake fake;
    const CJoinFakeInstalled installed(fake);
    {
        StreamFormat::tagStreamDescription description;
        description.width = 352;
        description.height = 288;
        description.live = true;
        unsigned char header[StreamFormat::kStreamHeaderSize] = {};
        StreamFormat::EncodeStreamHeader(StreamFormat::MakeStreamHeader(description), header);

        CPreviewChannel first;
        ASSERT_TRUE(first.SetParams(3, 1, false));
        ASSERT_TRUE(first.StartPreview(nullptr));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fake.callback.load() == nullptr && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_NE(nullptr, fake.callback.load()) << "the connection never opened its link";
        fake.callback.load()(7, DEZ_SYSHEAD_DATA, header, sizeof(header), fake.user.load());
        ASSERT_TRUE(first.m_playStream.IsPlaying());

        fake.answerKeyFrame = true;
        CPreviewChannel late;
        ASSERT_TRUE(late.SetParams(3, 1, false));
        ASSERT_TRUE(late.StartPreview(nullptr));
        EXPECT_TRUE(DizidTest::WaitFor([&] { return late.m_playStream.IsPlaying(); }))
            << "the header came once and was refused";
        late.StopPreview();
        first.StopPreview();
    }
}

} // namespace
} // namespace Dizid
