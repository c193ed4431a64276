// A camera's live preview against the simulator, without a window: started
// state and decoded pictures, a snapshot, a short recording catalogued, stop;
// a device that restarts or drops its links: the stop is told at once and the
// picture comes back soon after the device does.
#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/RelinkableHandle.h"
#include "module/Public/Singleton.h"
#include "platform/RecStore/RecStore.h"
#include "support/DevSimTestSuite.h"
#include "support/RepeatingCall.h"
#include "support/ResidentWatch.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

using SteadyClock = std::chrono::steady_clock;

// The preview's states in order, each with the time it was told.
class CTimedStates : public CObserver
{
public:
    explicit CTimedStates(CObservablePreview& preview) : m_preview(preview) { RegisterWith(&preview); }
    ~CTimedStates() override { UnregisterWith(&m_preview); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back({m_preview.GetState(), SteadyClock::now()});
    }
    // The time the state was first told at or after since, or none.
    bool FirstTime(int state, SteadyClock::time_point& when,
                   SteadyClock::time_point since = SteadyClock::time_point::min()) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& told : m_states)
        {
            if (told.first == state && told.second >= since)
            {
                when = told.second;
                return true;
            }
        }
        return false;
    }
    std::vector<int> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> states;
        for (const auto& told : m_states)
            states.push_back(told.first);
        return states;
    }

private:
    CObservablePreview& m_preview;
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, SteadyClock::time_point>> m_states;
};

// Stamps the first packet that arrives after the test arms it.
class CStampingPreview : public CPreviewStream
{
public:
    ~CStampingPreview() override { StopPreview(); }
    void InputData(const unsigned char* data, unsigned int length, int type) override
    {
        ++m_packets;
        if (m_armed.load() && m_firstAfterArm.load() == 0)
            m_firstAfterArm = SteadyClock::now().time_since_epoch().count();
        CPreviewStream::InputData(data, length, type);
    }
    void Arm() { m_armed = true; }
    bool FirstAfterArm(SteadyClock::time_point& when) const
    {
        const auto stamp = m_firstAfterArm.load();
        when = SteadyClock::time_point(SteadyClock::duration(stamp));
        return stamp != 0;
    }
    std::atomic<unsigned> m_packets{0};

private:
    std::atomic<bool> m_armed{false};
    std::atomic<SteadyClock::rep> m_firstAfterArm{0};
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

// A device that restarts, or drops every link, logs out through the exception manager: each
// window's preview tells StreamFailed at once and stays on; the device is logged in again as soon
// as it answers, and the preview rejoins with the new log-in (StreamConnected) and gets packets.
// The targets are 2 s for the failure and 5 s for the picture after the device is back; the
// bounds below are three times those for the sanitizer build, far below the 20 s silence rule and
// the 60 s log-in pass that the windows waited for before.
TEST_F(CPreviewStreamSimTest, IntegrationALostDeviceIsToldAtOnceAndItsPictureReturns)
{
    CExceptionMgr& exceptions = *CSingleton<CExceptionMgr>::Instance();
    ASSERT_TRUE(exceptions.InitExceptionMgr());
    struct tagStopExceptions
    {
        CExceptionMgr& manager;
        ~tagStopExceptions() { manager.UninitExceptionMgr(); }
    } stopExceptions{exceptions};
    const struct
    {
        const char* name;
        unsigned downMs; // 0: the links drop, the device stays up
    } cases[] = {{"restart", 4000}, {"drop", 0}};
    for (const auto& lost : cases)
    {
        SCOPED_TRACE(lost.name);
        ASSERT_TRUE(DizidTest::WaitFor([&] { return m_device->IsOnline(); }, std::chrono::seconds(30)));
        CStampingPreview preview;
        CTimedStates states(preview);
        preview.SetParem(m_camera);
        ASSERT_TRUE(preview.StartPreview(nullptr)) << preview.GetLastErrorCode();
        ASSERT_TRUE(DizidTest::WaitFor([&] { return preview.m_packets.load() > 0; })) << "no packets";
        const int oldLogin = m_device->GetUserID();

        const SteadyClock::time_point cut = SteadyClock::now();
        ASSERT_TRUE(lost.downMs > 0 ? Sim().RestartDevice("dvr1", lost.downMs) : Sim().DropLinks("dvr1"));
        SteadyClock::time_point failed;
        ASSERT_TRUE(DizidTest::WaitFor([&]
                                       { return states.FirstTime(CObservablePreview::StreamFailed, failed); },
                                       std::chrono::seconds(20)));
        preview.Arm();
        const SteadyClock::time_point back = cut + std::chrono::milliseconds(lost.downMs);
        SteadyClock::time_point picture;
        ASSERT_TRUE(
            DizidTest::WaitFor([&] { return preview.FirstAfterArm(picture); }, std::chrono::seconds(70)));
        SteadyClock::time_point reconnected;
        EXPECT_TRUE(states.FirstTime(CObservablePreview::StreamConnected, reconnected, failed));

        // The first link's opening may be told before or after the start: only what follows the
        // cut is in a fixed order.
        const std::vector<int> told = states.States();
        const auto cutAt = std::find(told.begin(), told.end(), CObservablePreview::StreamFailed);
        EXPECT_EQ(std::vector<int>(cutAt, told.end()),
                  (std::vector<int>{CObservablePreview::StreamFailed, CObservablePreview::StreamConnected}));
        EXPECT_EQ(std::count(told.begin(), told.end(), CObservablePreview::PreviewStopped), 0);
        EXPECT_TRUE(preview.IsPreviewing());
        EXPECT_NE(m_device->GetUserID(), oldLogin) << "the picture came back on a new log-in";
        EXPECT_EQ(exceptions.ReloginPendingCount(), 0u);
        using std::chrono::milliseconds;
        const auto failedAfter = std::chrono::duration_cast<milliseconds>(failed - cut);
        const auto pictureAfter = std::chrono::duration_cast<milliseconds>(picture - back);
        std::cout << lost.name << ": StreamFailed " << failedAfter.count()
                  << " ms after the cut, StreamConnected "
                  << std::chrono::duration_cast<milliseconds>(reconnected - back).count()
                  << " ms and first packet " << pictureAfter.count() << " ms after the device was back"
                  << std::endl;
        EXPECT_LT(failedAfter, milliseconds(3 * 2000));
        EXPECT_LT(pictureAfter, milliseconds(3 * 5000));
        preview.StopPreview();
    }
}

} // namespace

// A camera that notifies without pause on another thread while its window switches between it and
// another camera: each switch leaves the camera while its notification may be in progress, and
// must neither wait for it forever nor keep it waiting.
TEST_F(CPreviewStreamSimTest, IntegrationCameraSwitchesWhileTheCameraNotifies)
{
    tagStreamData data;
    data.LSH = 2;
    data.ChannelLSH = m_device->GetChannel(0)->GetLSH();
    SetText(data.Name, "two");
    CRelinkableHandle<CStream> other(new CStream(data, m_device->GetChannel(0), nullptr), true);
    CPreviewStream preview;
    preview.SetParem(m_camera);

    {
        DizidTest::CRepeatingCall notifier([&] { m_camera->NotifyObservers(CStream::StreamChannelEnabled); });
        // A deadlock never returns to the test: the watch ends the program instead.
        DizidTest::CResidentWatch watch("camera switches while the camera notifies", 1LL << 34,
                                        std::chrono::seconds(60));
        for (int change = 0; change < 40; ++change)
        {
            EXPECT_TRUE(notifier.WaitForNext()); // each switch meets the notifier at work
            preview.SetParem(change % 2 == 0 ? CHandle<CStream>(other) : CHandle<CStream>(m_camera));
        }
    }
    preview.SetParem(CHandle<CStream>());
    CStream* stream = other.CurrentLink();
    other.Unlink();
    delete stream;
}
