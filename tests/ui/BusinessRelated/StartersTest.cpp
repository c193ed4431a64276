// The preview and playback starters with the core's engines: failures and checks on offline
// cameras, and a live view started against the simulator (no window: the engine decodes only).
#include "BusinessFixture.h"
#include "SimulatorSiteFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/PreviewEx/PreviewStream.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Vudove/Vudove.h"
#include "support/DevSimProcess.h"
#include "support/DevSimTestSuite.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/PlaybackStarters.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <ctime>
#include <filesystem>

using Dizid::CHandle;
using Dizid::CStream;
using DizidTest::tagLogRow;

namespace
{
QString ErrorText(uint64_t code, const QString& text1, const QString& text2)
{
    return CBusinessInterfaceMgr::GetLastErrorInfo(static_cast<unsigned>(code >> 32),
                                                   static_cast<unsigned>(code & 0xFFFFFFFFu), text1, text2);
}
} // namespace

class Starters : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        // op: remote playback on Door only, snapshot on Door only.
        Grant("op", {{Dizid::tagPermissionData::PermissionTypes(3), {m_door->GetLSH()}},
                     {Dizid::tagPermissionData::PermissionTypes(7), {m_door->GetLSH()}}});
        LoginAs("op");
    }
    void SetCaptureFolder(const std::string& folder)
    {
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetCaptureFile(folder);
    }
    void Clear()
    {
        m_rows.clear();
        m_toasts.clear();
    }
    DizidTest::CTempDir m_capture;
};

TEST_F(Starters, PreviewOfAnOfflineCameraNamesItAndWritesNoRow)
{
    Dizid::CPreviewStream preview;
    CHandle<CStream> empty;
    EXPECT_FALSE(g_StartPreview(nullptr, m_door, nullptr, nullptr));
    EXPECT_FALSE(g_StartPreview(&preview, empty, nullptr, nullptr));
    EXPECT_TRUE(m_rows.isEmpty());

    EXPECT_FALSE(g_StartPreview(&preview, m_door, nullptr, nullptr));
    ASSERT_NE(preview.GetLastErrorCode(), 0u);
    const QString expected = ErrorText(preview.GetLastErrorCode(), "Door", "starts preview failed.");
    EXPECT_TRUE(expected.startsWith("Door starts preview failed. Error code is ")) << expected.toStdString();
    EXPECT_EQ(m_rows, QStringList{expected});
    EXPECT_EQ(m_toasts, m_rows);
    EXPECT_TRUE(OperationRows().empty());
}

TEST_F(Starters, RemotePlaybackChecksThePermissionThenReportsTheEngine)
{
    Dizid::CPlaybackRemote playback;
    EXPECT_FALSE(g_StartRemotePlayback(nullptr, nullptr, 0, nullptr));
    EXPECT_FALSE(g_StartRemotePlayback(&playback, nullptr, 0, nullptr)); // unbound: silent
    EXPECT_FALSE(g_StopRemotePlayback(nullptr));
    EXPECT_TRUE(g_StopRemotePlayback(&playback));
    EXPECT_TRUE(m_rows.isEmpty());

    playback.SetStream(m_yard);
    EXPECT_FALSE(g_StartRemotePlayback(&playback, nullptr, 0, nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(&playback, 0, nullptr));
    EXPECT_EQ(m_rows,
              QStringList({"Yard No remote playback privilege.", "Yard No remote playback privilege."}));

    Clear();
    Dizid::CPlaybackRemote doorPlayback;
    doorPlayback.SetStream(m_door);
    EXPECT_FALSE(g_StartRemotePlayback(&doorPlayback, nullptr, 0, nullptr)); // nothing searched
    ASSERT_NE(doorPlayback.GetLastErrorCode() & 0xFFFFFFFFu, 16u);
    EXPECT_EQ(m_rows,
              QStringList{ErrorText(doorPlayback.GetLastErrorCode(), "", "Start remote playback failed!")});
    EXPECT_TRUE(m_rows.value(0).startsWith("Start remote playback failed! Error code is "))
        << m_rows.value(0).toStdString();
}

TEST_F(Starters, SnapshotChecksSpaceBeforePermission)
{
    Dizid::CPlaybackRemote yard;
    yard.SetStream(m_yard);
    QString path = "unchanged";
    SetCaptureFolder("relative/capture"); // its file system cannot be told
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&yard, path, nullptr));
    EXPECT_EQ(m_rows, QStringList{"Get hard device information failed."});

    Clear();
    SetCaptureFolder(m_capture.Path() + "/pictures");
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&yard, path, nullptr));
    EXPECT_EQ(m_rows, QStringList{"Yard No snapshot privilege."});

    Clear();
    Dizid::CPlaybackRemote door;
    door.SetStream(m_door);
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&door, path, nullptr)); // not playing
    EXPECT_EQ(m_rows, QStringList{ErrorText(door.GetLastErrorCode(), "Door", "Snapshot failed.")});
    EXPECT_EQ(path, "unchanged");
    EXPECT_TRUE(OperationRows().empty());
}

TEST_F(Starters, ExceptionNotices)
{
    CHandle<CStream> empty;
    g_EventInfoException(m_gate, UI_Exception_Download, nullptr);
    g_EventInfoException(m_gate, UI_Exception_Playback, nullptr);
    g_EventInfoException(m_gate, UI_Exception_Type(2), nullptr);
    g_EventInfoException(empty, UI_Exception_Download, nullptr);
    EXPECT_EQ(m_rows, QStringList({"Exception occurs while camera Gate download, stop download!",
                                   "Exception occurs while camera Gate playback, stop playback!"}));
}

// The simulator's sample site: dvr1 logged in, its channels shown as the group Site; op may play
// back and capture every camera of it.
class StartersOnSimulator : public DizidTest::CSimulatorSiteTest
{
protected:
    static void SetUpTestSuite() { StartSimulator(Dizid::Test::tagSampleSite::Profile()); }
    static void TearDownTestSuite() { StopSimulator(); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SetUpWithDevice("dvr1", m_live));
        m_site = AddGroup("Site", ChannelsOf(m_live));
        std::vector<uint32_t> keys;
        for (const auto& stream : StreamsOf(m_site))
        {
            keys.push_back(stream->GetLSH());
            if (m_camera.Empty() && !StreamIsZeroChannel(stream))
                m_camera = stream;
        }
        Grant("op", {{Dizid::tagPermissionData::PermissionTypes(3), keys},
                     {Dizid::tagPermissionData::PermissionTypes(7), keys}});
        LoginAs("op");
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetCaptureFile(m_capture.Path() +
                                                                                            "/");
    }
    CHandle<Dizid::CDevice> m_live;
    CHandle<Dizid::CGroup> m_site;
    CHandle<CStream> m_camera; // the first camera that is no zero channel
    DizidTest::CTempDir m_capture;
};

TEST_F(StartersOnSimulator, IntegrationPreviewStartsAndIsLogged)
{
    CHandle<CStream> camera = m_camera;
    ASSERT_FALSE(camera.Empty());
    Dizid::CPreviewStream preview;
    ASSERT_TRUE(g_StartPreview(&preview, camera, nullptr, nullptr)) << preview.GetLastErrorCode();
    EXPECT_TRUE(preview.GetStream() == camera);
    EXPECT_TRUE(m_rows.isEmpty());
    preview.StopPreview();
    EXPECT_EQ(OperationRows(),
              (std::vector<tagLogRow>{{200, "Start Preview", m_site->GetLSH(), camera->GetLSH(),
                                       UserKey("op"), false, 0xFFFFFFFFu}}));
}

TEST_F(StartersOnSimulator, IntegrationZeroChannelIsAskedOnTheDevice)
{
    int zeros = 0;
    for (const auto& stream : StreamsOf(m_site))
    {
        if (!StreamIsZeroChannel(stream))
            continue;
        ++zeros;
        // Asked off the UI thread, as the video window does.
        DizidTest::OffUiThread(
            [&]
            {
                EXPECT_TRUE(ZeroZoom(stream, 0.25f, 0.75f, true));
                EXPECT_TRUE(ZeroIsFullScreen(stream));
                EXPECT_TRUE(ZeroZoom(stream, 0.25f, 0.75f, false));
                EXPECT_FALSE(ZeroIsFullScreen(stream));
            });
    }
    EXPECT_EQ(zeros, 1);
}

TEST_F(StartersOnSimulator, IntegrationPlaybackSnapshotIsLoggedAndAnUncoveredJumpIsSilent)
{
    ASSERT_FALSE(m_camera.Empty());
    int window = 0;
    ASSERT_NE(RDX_RegisterSurface(&window, nullptr, nullptr), 0);
    time_t now = time(nullptr);
    struct tm day;
    localtime_r(&now, &day);
    day.tm_mday -= 1;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    const long yesterday = static_cast<long>(mktime(&day));
    {
        Dizid::CPlaybackRemote playback;
        playback.SetStream(m_camera);
        std::vector<Dizid::CPlaybackFile*> files;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&]
            {
                return playback.FindRocordFiles(files, yesterday, yesterday + 86399, DEZ_RECTYPE_ALL,
                                                Dizid::LockedType::All, "");
            }))
            << playback.GetLastErrorCode();
        ASSERT_FALSE(files.empty());
        ASSERT_TRUE(g_StartRemotePlayback(&playback, &window, files.front()->m_tBeginTime + 10, nullptr))
            << playback.GetLastErrorCode();
        ASSERT_TRUE(DizidTest::WaitFor([&] { return playback.m_player.GetOSDTime() > 0; }));

        QString path;
        ASSERT_TRUE(DizidTest::WaitFor([&] { return g_RemotePlayback_Snapshot(&playback, path, nullptr); }))
            << m_rows.join("\n").toStdString();
        EXPECT_TRUE(std::filesystem::exists(path.toStdString())) << path.toStdString();
        const Dizid::tagSnapshotFileData picture = playback.GetSnapshotFile();
        EXPECT_NE(picture.LSH, 0xFFFFFFFFu);

        m_rows.clear();
        EXPECT_FALSE(g_RemotePlaybackByTime(&playback, static_cast<long>(now) + 3 * 86400,
                                            nullptr)); // after every recording
        EXPECT_EQ(playback.GetLastErrorCode() & 0xFFFFFFFFu, 16u);
        EXPECT_TRUE(m_rows.isEmpty()) << m_rows.join("\n").toStdString();
        EXPECT_TRUE(g_StopRemotePlayback(&playback));

        const std::vector<tagLogRow> rows = OperationRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back(), (tagLogRow{806, "Remote Playback Snapshot", m_site->GetLSH(),
                                          m_camera->GetLSH(), UserKey("op"), true, picture.LSH}));
    }
    RDX_UnregisterSurface(&window);
}
