// A camera's live preview against the simulator, without a window: started
// state and decoded pictures, a snapshot, a short recording catalogued, stop.
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/RelinkableHandle.h"
#include "module/Public/Singleton.h"
#include "platform/RecStore/RecStore.h"
#include "support/DevSimTestSuite.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

using namespace Dizid;

namespace
{

bool PlentyOfSpace(const char*, unsigned long long* freeBytes, void*)
{
    *freeBytes = 1ull << 40;
    return true;
}

class CStateSet : public CObserver
{
public:
    explicit CStateSet(CObservablePreview& preview) : m_preview(preview) { RegisterWith(&preview); }
    ~CStateSet() override { UnregisterWith(&m_preview); }
    void Update() override
    {
        m_states |= 1u << m_preview.GetState();
        if (m_preview.GetNotifyThreadId() != DOD_Thread_GetSelfId())
            m_bNoPayload = true;
    }
    bool Has(int state) const { return (m_states.load() & (1u << state)) != 0; }
    std::atomic<unsigned> m_states{0};
    std::atomic<bool> m_bNoPayload{false};

private:
    CObservablePreview& m_preview;
};

class CPreviewStreamSimTest : public DizidTest::CSimInfoModelTest
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::tagLiveSite::Profile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }

    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        CRecord::SetStoreTuning([](tagStoreInfo& info) { info.pfnFreeSpace = &PlentyOfSpace; });
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_folder.Path() + "/video/");
        settings->GetSystemCfg()->SetCaptureFile(m_folder.Path() + "/capture/");
        m_device = AddDevice("dvr1");
        ASSERT_TRUE(m_device->Login());
        const CHandle<CChannel> channel = m_device->GetChannel(1);
        tagStreamData data;
        data.LSH = 1;
        data.ChannelLSH = channel->GetLSH();
        SetText(data.Name, "cam/../one");
        m_camera = CRelinkableHandle<CStream>(new CStream(data, channel, nullptr), true);
    }
    void TearDown() override
    {
        if (!m_camera.Empty())
        {
            CStream* stream = m_camera.CurrentLink();
            m_camera.Unlink();
            delete stream;
        }
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        CSimInfoModelTest::TearDown();
    }

    DizidTest::CTempDir m_folder;
    CHandle<CDevice> m_device;
    CRelinkableHandle<CStream> m_camera;
};

TEST_F(CPreviewStreamSimTest, IntegrationPreviewSnapshotRecordAndStop)
{
    CPreviewStream preview;
    CStateSet states(preview);
    preview.SetParem(m_camera);
    ASSERT_TRUE(preview.StartPreview(nullptr)) << preview.GetLastErrorCode();
    EXPECT_TRUE(states.Has(CObservablePreview::PreviewStarted));
    EXPECT_FALSE(states.m_bNoPayload);

    unsigned width = 0, height = 0;
    ASSERT_TRUE(
        DizidTest::WaitFor([&] { return preview.m_playStream.GetPictureSize(width, height) && width > 0; }))
        << "no decoded picture";

    ASSERT_TRUE(DizidTest::WaitFor([&] { return preview.Snapshot(); })) << preview.GetLastErrorCode();
    const std::string picture = GetText(preview.m_lastSnapshot.FilePath);
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    EXPECT_EQ(0u, picture.rfind(m_folder.Path() + "/capture/", 0)) << picture;
    EXPECT_EQ(std::string::npos, picture.find("..")) << "the camera name is reduced to safe characters";

    ASSERT_TRUE(preview.StartRecord()) << preview.GetLastErrorCode();
    EXPECT_TRUE(DizidTest::WaitFor([&] { return states.Has(CObservablePreview::RecordStarted); }));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    preview.StopPreview();
    EXPECT_TRUE(states.Has(CObservablePreview::PreviewStopped));
    EXPECT_TRUE(DizidTest::WaitFor([&] { return states.Has(CObservablePreview::ClipCatalogued); }));
    EXPECT_TRUE(std::filesystem::exists(GetText(preview.m_lastClip.FilePath)))
        << GetText(preview.m_lastClip.FilePath);
    EXPECT_FALSE(preview.IsPreviewing());
}

} // namespace
