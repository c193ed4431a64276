// The downloader against the simulator: an hour of a channel that records continuously, fetched
// through the SDK at full speed into a catalogued file that plays and lasts an hour.
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/RemoteFindFile.h"
#include "module/Playback/StreamDownloader.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "support/DevSimProcess.h"
#include "support/LockedList.h"
#include "support/MediaProbe.h"
#include "support/StallProbe.h"
#include "support/TestDatabase.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

using namespace Dizid;

namespace
{
namespace fs = std::filesystem;

class CStateRecorder : public CObserver
{
public:
    explicit CStateRecorder(CStreamDownloader& downloader) : m_downloader(downloader)
    {
        RegisterWith(&downloader);
    }
    ~CStateRecorder() override { UnregisterWithAll(); }
    void Update() override { m_states.Add(m_downloader.GetState()); }
    std::vector<int> States() const { return m_states.Items(); }

private:
    CStreamDownloader& m_downloader;
    DizidTest::CLockedList<int> m_states;
};

class IntegrationDownload : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(DIZID_DOWNLOAD_PROFILE);
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
        fs::create_directories(m_root / "video");
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_root / "video/");
        const auto& endpoint = s_sim->Device("dvr1");
        m_userID = DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", "dvr1-admin", nullptr);
        ASSERT_GE(m_userID, 0);
    }
    void TearDown() override
    {
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        DEZ_Cleanup();
    }

    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
    DizidTest::CTestDatabase m_db;
    DizidTest::CTempDir m_root;
    int m_userID = -1;
};

TEST_F(IntegrationDownload, AnHourAtFullSpeedIsSavedAndPlaysForAnHour)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    // A whole recorded hour a few hours back.
    const long hour = (static_cast<long>(std::time(nullptr)) / 3600 - 3) * 3600;
    CRemoteFindFile search;
    std::vector<CPlaybackFile*> found;
    ASSERT_TRUE(search.FindRocordFiles(found, m_userID, 1, {}, false, hour, hour + 3599, DEZ_RECTYPE_ALL,
                                       LockedType::All, ""));
    ASSERT_FALSE(found.empty());
    std::vector<CPlaybackFile*> files;
    for (CPlaybackFile* file : found)
    {
        if (file->m_tBeginTime <= hour && file->m_tEndTime >= hour + 3599)
            files.push_back(file);
    }
    ASSERT_EQ(files.size(), 1u) << "one recording spans the hour";

    CStreamDownloader downloader;
    CStateRecorder states(downloader);
    ASSERT_TRUE(downloader.SetParams(new CStreamDownloaderParam({{CPlaybackFile::DVRContinuous, m_userID}},
                                                                {{CPlaybackFile::DVRContinuous, 1}}, 9, 7,
                                                                "Lobby", "Cam 1")));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(downloader.Download(files, {}, {})) << downloader.GetLastErrorCode();
    ASSERT_TRUE(DizidTest::WaitFor([&] { return states.States().size() >= 4; }, std::chrono::minutes(5)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(states.States(), (std::vector<int>{5, 1, 6, 3}));
    EXPECT_LT(seconds, 600.0) << "not fetched at the pace of playback";

    const tagClipFileData row = downloader.GetClipFile();
    const std::string path = GetText(row.FilePath);
    EXPECT_EQ(row.FileSize, fs::file_size(path));
    EXPECT_NEAR(DizidTest::ProbeDuration(path), 3600.0, 5.0);
    EXPECT_LE(std::labs(static_cast<long>(row.FileStartTime) - (files[0]->m_tBeginTime)), 5);
    EXPECT_EQ(DizidTest::DecodeErrors(path), "");
    RecordProperty("download_seconds", std::to_string(seconds));
    RecordProperty("download_bytes", std::to_string(row.FileSize));
}

// A flow limit set while the worker's start of the next file waits for the device's answer is
// taken at once, and the job goes on.  The device holds the start's request for 1.5 s after it
// reached it.
TEST_F(IntegrationDownload, AFlowLimitNeverWaitsForTheNextFilesStart)
{
    const long hour = (static_cast<long>(std::time(nullptr)) / 3600 - 3) * 3600;
    CDVRContinuousFile first("first", 0, hour, hour + 2, 0, false);
    CDVRContinuousFile second("second", 0, hour + 30, hour + 32, 0, false);
    CStreamDownloader downloader;
    CStateRecorder states(downloader);
    ASSERT_TRUE(downloader.SetParams(new CStreamDownloaderParam({{CPlaybackFile::DVRContinuous, m_userID}},
                                                                {{CPlaybackFile::DVRContinuous, 1}}, 9, 7,
                                                                "Lobby", "Cam 1")));
    struct tagUnstall
    {
        ~tagUnstall() { s_sim->Stall("dvr1", 0); }
    } unstall;
    ASSERT_TRUE(s_sim->Stall("dvr1", 20000));
    // The first file's start waits out the stall too: released once it reached the device.
    auto started = std::async(std::launch::async,
                              [&] {
                                  return downloader.Download({&first, &second}, {}, {});
                              });
    ASSERT_TRUE(DizidTest::WaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }));
    ASSERT_TRUE(s_sim->Stall("dvr1", 0));
    ASSERT_TRUE(started.get()) << downloader.GetLastErrorCode();
    ASSERT_TRUE(s_sim->Stall("dvr1", 20000));
    ASSERT_TRUE(DizidTest::WaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }))
        << "the next file's start never reached the device";
    auto release = std::async(std::launch::async,
                              []
                              {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                                  return s_sim->Stall("dvr1", 0);
                              });
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(downloader.SetDownloadSpeed(4096));
    const auto limitMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
            .count();
    EXPECT_LT(limitMs, 500) << "the flow limit waited for the device";
    ASSERT_TRUE(release.get());
    EXPECT_TRUE(
        DizidTest::WaitFor([&] { return downloader.GetTotalDownloadPos() == 100; }, std::chrono::seconds(30)))
        << "the job did not go on";
}

} // namespace
