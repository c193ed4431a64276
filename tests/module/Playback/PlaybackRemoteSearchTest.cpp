// The remote playback controller's search side against the simulator's devices, with the
// searches' answers scripted: where the recordings are asked for, how the lists merge, the
// refusals and errors, stopping a search, the calendar, and the reset.
#include "AnswerRecords.h"
#include "FakeSearchSdk.h"
#include "PlaybackRemoteSimTest.h"

#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{

class CPlaybackRemoteSearchTest : public CPlaybackRemoteSimTest
{
protected:
    bool Search(CPlaybackRemote& remote)
    {
        return remote.FindRocordFiles(m_files, kDay, kDay + 86399, DEZ_RECTYPE_ALL, LockedType::All, "");
    }
    static tagFakeSearch Recording(long begin, long end, unsigned int size = 3600000)
    {
        return tagFakeSearch().Found(FileAnswer<DEZ_FINDDATA_V30>("rec", begin, end, size));
    }

    const long kDay = LocalMidnight(static_cast<long>(std::time(nullptr))) - 86400;
    CFakeSearchSdk m_fake;
    std::vector<CPlaybackFile*> m_files;
};

// The device's and the NVR's records, merged by begin; the NVR (a PC-NVR: its version flag is
// set) is asked on the IP channel that takes the camera's channel, and then for the device's
// recordings it keeps; the reset forgets them once and says so.
TEST_F(CPlaybackRemoteSearchTest, MergesDeviceAndNvrRecordings)
{
    ASSERT_TRUE(m_nvr->GetVersionFlag());
    m_fake.AddSearch(Recording(kDay + 1800, kDay + 5399)); // the device
    m_fake.AddSearch(Recording(kDay, kDay + 3599));        // the NVR
    m_fake.AddSearch(tagFakeSearch());                     // the PC-NVR: nothing
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    remote.SetStream(m_camera);
    ASSERT_TRUE(remote.IsEnable());
    EXPECT_FALSE(remote.StartPlayback(&m_files, kDay)); // nothing found yet
    EXPECT_EQ(PlaybackError::Own(PlaybackError::NoPlayFiles), remote.GetLastErrorCode());
    EXPECT_FALSE(remote.StartDownloadByTime(kDay, kDay + 60));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Refused), remote.GetLastErrorCode());
    ASSERT_TRUE(Search(remote)) << remote.GetLastErrorCode();
    ASSERT_EQ(2u, m_files.size());
    EXPECT_EQ(CPlaybackFile::NVRContinuous, m_files[0]->GetFileType());
    EXPECT_EQ(kDay, m_files[0]->m_tBeginTime);
    EXPECT_EQ(CPlaybackFile::DVRContinuous, m_files[1]->GetFileType());
    ASSERT_EQ(3u, m_fake.conditions.size());
    EXPECT_EQ(1u, m_fake.ConditionAt<DEZ_FILECOND>(0).channel);
    EXPECT_EQ(FirstNvrChannel(), m_fake.ConditionAt<DEZ_FILECOND>(1).channel);
    EXPECT_EQ(5401000u, remote.CalculateTotalSize(kDay, kDay + 5399));

    long begin = 0, end = 0;
    int type = 0;
    LockedType::Type lock = LockedType::Unlocked;
    std::string card = "x";
    remote.GetFindRecordCondition(begin, end, type, lock, card);
    EXPECT_EQ(kDay, begin);
    EXPECT_EQ(kDay + 86399, end);
    EXPECT_EQ(DEZ_RECTYPE_ALL, type);
    EXPECT_EQ(LockedType::All, lock);

    // The player refuses a start without a window: its error.
    EXPECT_FALSE(remote.StartPlayback(nullptr, kDay));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::InvalidPlayParameters), remote.GetLastErrorCode());
    EXPECT_TRUE(states.States().empty());

    // Nothing on screen: no label, no jump.
    EXPECT_EQ(nullptr, remote.InsertLabelFile("x"));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::InsertLabelFailed), remote.GetLastErrorCode());

    remote.SetStream(m_camera); // the same camera: nothing happens
    EXPECT_TRUE(states.States().empty());
    remote.SetStream(m_camera2);
    EXPECT_EQ(std::vector<int>{CPlaybackRemote::Disabled}, states.States());
    EXPECT_FALSE(states.m_bForeignData);
    EXPECT_EQ(0u, remote.CalculateTotalSize(kDay, kDay + 5399));
    remote.SetStream(m_camera); // nothing left to forget: no notification
    EXPECT_EQ(1u, states.States().size());
}

// Which sources are asked, by the state of the channel and the NVR.
TEST_F(CPlaybackRemoteSearchTest, ChoosesTheSources)
{
    {
        SCOPED_TRACE("channel disabled: only the NVR and PC-NVR, and that is a success");
        m_fake.AddSearch(Recording(kDay + 3600, kDay + 7199)); // NVR
        m_fake.AddSearch(Recording(kDay, kDay + 3599));        // PC-NVR
        Channel(1)->Disable();
        CPlaybackRemote remote;
        remote.SetStream(m_camera);
        EXPECT_FALSE(remote.IsEnable());
        EXPECT_TRUE(Search(remote)) << remote.GetLastErrorCode();
        ASSERT_EQ(2u, m_files.size());
        EXPECT_EQ(CPlaybackFile::NVRContinuous, m_files[0]->GetFileType());
        EXPECT_TRUE(static_cast<CNVRContinuousFile*>(m_files[0])->m_bPCNVR);
        EXPECT_EQ(kDay, m_files[0]->m_tBeginTime);
        EXPECT_FALSE(static_cast<CNVRContinuousFile*>(m_files[1])->m_bPCNVR);
        EXPECT_EQ(2, m_fake.opens);
        Channel(1)->Enable();
    }
    {
        SCOPED_TRACE("PC-NVR search fails: the NVR's records stay, with its error");
        m_fake.opens = 0;
        m_fake.AddSearch(tagFakeSearch());                     // device
        m_fake.AddSearch(Recording(kDay + 3600, kDay + 7199)); // NVR; no script left for the PC-NVR
        CPlaybackRemote remote;
        remote.SetStream(m_camera);
        EXPECT_FALSE(Search(remote));
        EXPECT_EQ(PlaybackError::Sdk(m_fake.failError), remote.GetLastErrorCode());
        ASSERT_EQ(1u, m_files.size());
        EXPECT_EQ(kDay + 3600, m_files[0]->m_tBeginTime);
        EXPECT_EQ(3, m_fake.opens);
    }
    {
        SCOPED_TRACE("the recorder does not offer the PC-NVR search: the NVR's records, a success");
        m_fake.failError = DEZ_ERR_UNSUPPORTED;
        m_fake.AddSearch(tagFakeSearch());
        m_fake.AddSearch(Recording(kDay + 3600, kDay + 7199));
        CPlaybackRemote remote;
        remote.SetStream(m_camera);
        EXPECT_TRUE(Search(remote)) << remote.GetLastErrorCode();
        EXPECT_EQ(1u, m_files.size());
        m_fake.failError = 29;
    }
    {
        SCOPED_TRACE("device search fails: the NVR is not asked");
        m_fake.opens = 0;
        m_fake.RefuseNextOpen(23);
        CPlaybackRemote remote;
        remote.SetStream(m_camera);
        EXPECT_FALSE(Search(remote));
        EXPECT_EQ(PlaybackError::Sdk(23), remote.GetLastErrorCode());
        EXPECT_TRUE(m_files.empty());
        EXPECT_EQ(1, m_fake.opens);
    }
    {
        SCOPED_TRACE("no NVR channel takes the camera: the device's records, a success");
        m_fake.opens = 0;
        m_fake.AddSearch(Recording(kDay, kDay + 3599));
        Channel(2)->SetNVR(m_nvr);
        int nvrUser = -1;
        unsigned int nvrChannel = 0;
        bool pcnvr = true;
        EXPECT_FALSE(CPlaybackRemote::GetNVRInfo(nvrUser, nvrChannel, pcnvr, m_camera2));
        EXPECT_EQ(m_nvr->GetUserID(), nvrUser);
        CPlaybackRemote remote;
        remote.SetStream(m_camera2);
        EXPECT_TRUE(Search(remote)) << remote.GetLastErrorCode();
        ASSERT_EQ(1u, m_files.size());
        EXPECT_EQ(CPlaybackFile::DVRContinuous, m_files[0]->GetFileType());
        EXPECT_EQ(1, m_fake.opens);
        Channel(2)->SetNVR(CHandle<CNVR>());
    }
    {
        SCOPED_TRACE("neither a usable channel nor an NVR");
        m_fake.opens = 0;
        Channel(2)->Disable();
        CPlaybackRemote remote;
        remote.SetStream(m_camera2);
        EXPECT_FALSE(Search(remote));
        EXPECT_EQ(PlaybackError::Own(PlaybackError::CameraNotAvailable), remote.GetLastErrorCode());
        EXPECT_EQ(0, m_fake.opens);
        Channel(2)->Enable();
    }
    {
        SCOPED_TRACE("arguments the searches would refuse without an error");
        m_fake.opens = 0;
        CPlaybackRemote remote;
        remote.SetStream(m_camera);
        const uint64_t invalid = PlaybackError::Own(PlaybackError::InvalidPlayParameters);
        EXPECT_FALSE(remote.FindRocordFiles(m_files, kDay, kDay, DEZ_RECTYPE_ALL, LockedType::All, ""));
        EXPECT_EQ(invalid, remote.GetLastErrorCode());
        EXPECT_FALSE(remote.FindLabelFiles(m_files, -1, kDay, ""));
        EXPECT_EQ(invalid, remote.GetLastErrorCode());
        auto area = std::make_unique<tagMotionArea>();
        EXPECT_FALSE(remote.FindSmartFiles(m_files, kDay, kDay + 60, area->cells, 4));
        EXPECT_EQ(invalid, remote.GetLastErrorCode());
        EXPECT_EQ(0, m_fake.opens);
    }
}

// A busy device is asked until the deadline, but Disable (and so rebinding or destruction)
// ends the search at once.
TEST_F(CPlaybackRemoteSearchTest, DisableStopsASearchOnABusyDevice)
{
    tagFakeSearch busy;
    busy.busyForever = true;
    m_fake.AddSearch(busy);
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    std::atomic<bool> done{false};
    bool result = true;
    std::thread searcher(
        [&]
        {
            result = Search(remote);
            done = true;
        });
    ASSERT_TRUE(DizidTest::WaitFor([&] { return m_fake.nexts > 2; }));
    const auto before = std::chrono::steady_clock::now();
    remote.Disable();
    const auto took = std::chrono::steady_clock::now() - before;
    searcher.join();
    EXPECT_TRUE(done);
    EXPECT_FALSE(result);
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Cancelled), remote.GetLastErrorCode());
    EXPECT_LT(took, std::chrono::seconds(5));
}

// Days with recordings of the device and the NVR together; a recording across midnight marks
// both days.
TEST_F(CPlaybackRemoteSearchTest, CalendarMarksEveryDayARecordingTouches)
{
    const long first = kDay - 3 * 86400;
    m_fake.AddSearch(Recording(first + 82800, first + 86400 + 3600)); // 23:00 to 01:00
    m_fake.AddSearch(Recording(first + 3 * 86400 + 100, first + 3 * 86400 + 200));
    m_fake.AddSearch(Recording(first + 86400 + 7200, first + 86400 + 7300)); // PC-NVR: a day already marked
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    std::vector<long> days;
    remote.FindFileExistedDates(days, first, kDay + 86399, DEZ_RECTYPE_ALL, LockedType::All, "");
    const std::vector<long> expected{first, LocalMidnight(first + 86400 + 3600),
                                     LocalMidnight(first + 3 * 86400 + 100)};
    EXPECT_EQ(expected, days);
}

// A camera deleted while bound: the controller forgets its results and refuses from then on.
TEST_F(CPlaybackRemoteSearchTest, DeletedCameraUnbinds)
{
    m_fake.AddSearch(Recording(kDay, kDay + 3599));
    m_fake.AddSearch(tagFakeSearch());
    m_fake.AddSearch(tagFakeSearch());
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    remote.SetStream(m_camera);
    ASSERT_TRUE(Search(remote));
    DeleteCamera(m_camera);
    EXPECT_EQ(std::vector<int>{CPlaybackRemote::Disabled}, states.States());
    EXPECT_FALSE(remote.IsEnable());
    EXPECT_FALSE(Search(remote));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::CameraNotAvailable), remote.GetLastErrorCode());
    EXPECT_FALSE(remote.StartPlayback(reinterpret_cast<void*>(1), kDay));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::CameraNotAvailable), remote.GetLastErrorCode());
}

} // namespace
