// The live preview's own logic, without a device: refused starts, the error
// each refusal leaves, the notifications (none for a refused start) and the
// performance levels.
#include "module/PreviewEx/BasePreview.h"
#include "module/PreviewEx/PreviewChannel.h"
#include "module/PreviewEx/PreviewStream.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Dizid
