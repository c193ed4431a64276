// Groups and their cameras against the database: uniqueness, the display order kept in memory and
// written at shut-down, following devices and channels, notifications, and loading what a
// database left behind.
#include "GroupModelTest.h"

#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace DizidTest
{
using namespace Dizid;

using CGroupTest = CGroupModelTest;

// A group shows a channel once; another group may show it too.  A refused camera writes nothing
// and notifies nothing.
TEST_F(CGroupTest, ChannelShownOncePerGroup)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 3));
    CHandle<CGroup> hall = Groups().CreateGroup("hall");
    CStateRecorder<CGroup> states(hall);
    CHandle<CStream> first = hall->CreateStream(channels[0], 0);
    ASSERT_FALSE(first.Empty());
    EXPECT_EQ(first->GetName(), "dvr_Camera01");
    EXPECT_TRUE(hall->CreateStream(channels[0], 0).Empty());
    EXPECT_TRUE(hall->CreateStream(CHandle<CChannel>(), 0).Empty());
    EXPECT_EQ(states.States(), (std::vector<int>{CGroup::GroupStreamAdded}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream;"), 1);

    CHandle<CGroup> yard = Groups().CreateGroup("yard");
    EXPECT_FALSE(yard->CreateStream(channels[0], 0).Empty());
    EXPECT_FALSE(yard->CreateStream(channels[1]->GetLSH(), 0).Empty());
    EXPECT_TRUE(yard->CreateStream(987654u, 0).Empty());
    EXPECT_TRUE(Groups().IsChannelShown(channels[0]->GetLSH()));
    std::vector<CHandle<CStream>> showing;
    Groups().FindStreamsByChannelLSH(channels[0]->GetLSH(), showing);
    EXPECT_EQ(showing, (std::vector<CHandle<CStream>>{first, StreamsOf(yard)[1]}));
    EXPECT_FALSE(Groups().IsChannelShown(channels[2]->GetLSH()));
}

// Group names are unique on their first 64 characters; empty names are refused.
TEST_F(CGroupTest, GroupNamesAreUnique)
{
    const std::string name(64, 'g');
    ASSERT_FALSE(Groups().CreateGroup(name + "a").Empty());
    EXPECT_TRUE(Groups().CreateGroup(name + "b").Empty());
    EXPECT_TRUE(Groups().CreateGroup("").Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Group;"), 1);
    EXPECT_FALSE(Groups().FindGroup(name).Empty());
}

// The order of groups and cameras changes in memory; only a clean shut-down writes it, and the
// next start restores it.  After a crash the previous order loads, new cameras after the others.
TEST_F(CGroupTest, OrderIsWrittenAtShutDownAndRestored)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 4));
    const auto keys = KeysOf(channels);
    CHandle<CGroup> a = AddGroup("a", {channels[0], channels[1], channels[2]});
    CHandle<CGroup> b = Groups().CreateGroup("b");
    CHandle<CGroup> c = Groups().CreateGroup("c");
    ASSERT_FALSE(a->CreateStream(channels[3], 0).Empty());
    EXPECT_EQ(ChannelKeysOf(a), (std::vector<uint32_t>{keys[3], keys[0], keys[1], keys[2]}));

    CStateRecorder<CGroup> groupStates(a);
    EXPECT_TRUE(a->ChangeOrder(StreamsOf(a)[0], 0));
    EXPECT_TRUE(groupStates.States().empty());
    EXPECT_TRUE(a->ChangeOrder(StreamsOf(a)[0], 9));
    EXPECT_EQ(groupStates.States(), (std::vector<int>{CGroup::GroupOrderChanged}));
    EXPECT_EQ(ChannelKeysOf(a), (std::vector<uint32_t>{keys[0], keys[1], keys[2], keys[3]}));
    EXPECT_TRUE(a->ChangeOrder(StreamsOf(a)[2], 0));
    EXPECT_FALSE(a->ChangeOrder(CHandle<CStream>(), 0));
    EXPECT_TRUE(Groups().ChangeOrder(a, 5));
    EXPECT_FALSE(Groups().ChangeOrder(CHandle<CGroup>(), 0));
    const std::vector<uint32_t> streamOrder{keys[2], keys[0], keys[1], keys[3]};
    EXPECT_EQ(ChannelKeysOf(a), streamOrder);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream WHERE Sequence <> -1;"), 0);

    RestartModel(false);
    EXPECT_EQ(Groups().GetGroup(0)->GetName(), "a");
    EXPECT_EQ(ChannelKeysOf(Groups().FindGroup("a")),
              (std::vector<uint32_t>{keys[0], keys[1], keys[2], keys[3]}));

    a = Groups().FindGroup("a");
    ASSERT_TRUE(a->ChangeOrder(StreamsOf(a)[2], 0));
    ASSERT_TRUE(Groups().ChangeOrder(a, 5));
    RestartModel(true);
    std::vector<CHandle<CGroup>> groups;
    Groups().GetAllGroups(groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->GetName(), "b");
    EXPECT_EQ(groups[1]->GetName(), "c");
    EXPECT_EQ(groups[2]->GetName(), "a");
    EXPECT_EQ(ChannelKeysOf(groups[2]), streamOrder);
}

// Channels a device removes take their cameras with them (announced, then gone), the others
// stay; a deleted device's cameras leave every group at once.
TEST_F(CGroupTest, GroupsFollowTheirDevices)
{
    CHandle<CDevice> shrinking = AddDevice("shrinking", 2, 2);
    CHandle<CDevice> deleted = AddDevice("deleted", 2);
    const auto shrinkingChannels = ChannelsOf(shrinking);
    const auto deletedChannels = ChannelsOf(deleted);
    CHandle<CGroup> group = AddGroup("g", {shrinkingChannels[0], shrinkingChannels[2], deletedChannels[0],
                                           shrinkingChannels[3], deletedChannels[1]});
    CHandle<CGroup> other = AddGroup("other", {deletedChannels[1]});
    CHandle<CStream> removedCamera = StreamsOf(group)[1];
    CStateRecorder<CStream> cameraStates(removedCamera);
    CStateRecorder<CGroup> groupStates(group);

    ASSERT_TRUE(shrinking->SetOfflineChannels(2, 0));
    EXPECT_TRUE(removedCamera.Empty());
    EXPECT_EQ(cameraStates.States(),
              (std::vector<int>{CStream::StreamRemoving, CStream::StreamRemoving, -1}));
    EXPECT_EQ(groupStates.States(), (std::vector<int>{CGroup::GroupStreamsRemoved}));
    EXPECT_EQ(ChannelKeysOf(group), KeysOf({shrinkingChannels[0], deletedChannels[0], deletedChannels[1]}));
    EXPECT_TRUE(group->IsDeviceIn(shrinking->GetLSH()));

    groupStates.Clear();
    const uint32_t deletedKey = deleted->GetLSH();
    Devices().Delete(deleted);
    EXPECT_EQ(ChannelKeysOf(group), KeysOf({shrinkingChannels[0]}));
    EXPECT_TRUE(StreamsOf(other).empty());
    EXPECT_FALSE(group->IsDeviceIn(deletedKey));
    EXPECT_EQ(groupStates.States(), (std::vector<int>{CGroup::GroupStreamsRemoved}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream;"), 1);

    Groups().DelDevice(shrinking);
    EXPECT_TRUE(StreamsOf(group).empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream;"), 0);
    RestartModel(true);
    EXPECT_TRUE(StreamsOf(Groups().FindGroup("g")).empty());
}

// Deleting cameras and groups: rows go, handles empty, positions past the end do nothing.
TEST_F(CGroupTest, DeletingCamerasAndGroups)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 3));
    CHandle<CGroup> group = AddGroup("g", channels);
    CHandle<CStream> middle = StreamsOf(group)[1];
    group->Delete(7);
    EXPECT_EQ(StreamsOf(group).size(), 3u);
    group->Delete(middle);
    EXPECT_TRUE(middle.Empty());
    group->Delete(0);
    EXPECT_EQ(ChannelKeysOf(group), KeysOf({channels[2]}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream;"), 1);

    CHandle<CStream> last = StreamsOf(group)[0];
    Groups().Delete(group);
    EXPECT_TRUE(group.Empty());
    EXPECT_TRUE(last.Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Group;"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream;"), 0);
    Groups().Delete(3);
}

// A group notifies with none of its locks held: an observer may wait in Update() for another
// thread that changes the group.
TEST_F(CGroupTest, ObserversMayWaitForWritersInUpdate)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 3));

    // Starts a writer from Update() and waits up to 3 s for it; a group lock held during the
    // notification would keep the writer waiting until Update() gave up.
    class CWaitingObserver : public CObserver
    {
    public:
        CWaitingObserver(const CHandle<CGroup>& group, const CHandle<CChannel>& channel)
            : m_group(group), m_channel(channel)
        {
            RegisterWith(group.GetLink());
        }
        ~CWaitingObserver() override
        {
            UnregisterWithAll();
            if (m_writer.joinable())
                m_writer.join();
        }
        void Update() override
        {
            if (m_bDone.exchange(true))
                return;
            std::promise<bool> written;
            std::future<bool> result = written.get_future();
            m_writer = std::thread([this, written = std::move(written)]() mutable
                                   { written.set_value(!m_group->CreateStream(m_channel, 0).Empty()); });
            m_bWriterFinished =
                result.wait_for(std::chrono::seconds(3)) == std::future_status::ready && result.get();
        }
        std::atomic<bool> m_bDone{false};
        bool m_bWriterFinished = false;

    private:
        CHandle<CGroup> m_group;
        CHandle<CChannel> m_channel;
        std::thread m_writer;
    };

    const std::pair<const char*, std::function<void(const CHandle<CGroup>&)>> changes[] = {
        {"removed", [](const CHandle<CGroup>& group) { group->Delete(0); }},
        {"reordered", [](const CHandle<CGroup>& group) { group->ChangeOrder(StreamsOf(group)[0], 5); }},
        {"renamed", [](const CHandle<CGroup>& group) { group->SetGroupName("new name"); }},
    };
    for (const auto& [what, change] : changes)
    {
        SCOPED_TRACE(what);
        CHandle<CGroup> group = AddGroup(what, {channels[0], channels[1]});
        CWaitingObserver observer(group, channels[2]);
        change(group);
        EXPECT_TRUE(observer.m_bDone);
        EXPECT_TRUE(observer.m_bWriterFinished);
        EXPECT_FALSE(group->FindStreamByChannelLSH(channels[2]->GetLSH()).Empty());
    }
}

// The alarm-log search covers the devices and channels of every group, of one group, or of one
// camera; unknown groups and cameras cover nothing.
TEST_F(CGroupTest, AlarmSearchScope)
{
    CHandle<CDevice> d1 = AddDevice("d1", 2);
    CHandle<CDevice> d2 = AddDevice("d2", 2);
    const auto c1 = ChannelsOf(d1);
    const auto c2 = ChannelsOf(d2);
    CHandle<CGroup> g1 = AddGroup("g1", {c1[1], c2[0]});
    AddGroup("g2", {c1[1], c1[0]});
    auto sorted = [](std::vector<uint32_t> keys)
    {
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    std::vector<uint32_t> devices;
    std::vector<uint32_t> channels;
    ASSERT_TRUE(Groups().GetAlarmSearchScope(INVALID_LSH, INVALID_LSH, devices, channels));
    EXPECT_EQ(devices, sorted({d1->GetLSH(), d2->GetLSH()}));
    EXPECT_EQ(channels, sorted({c1[0]->GetLSH(), c1[1]->GetLSH(), c2[0]->GetLSH()}));
    ASSERT_TRUE(Groups().GetAlarmSearchScope(g1->GetLSH(), INVALID_LSH, devices, channels));
    EXPECT_EQ(channels, sorted({c1[1]->GetLSH(), c2[0]->GetLSH()}));
    ASSERT_TRUE(Groups().GetAlarmSearchScope(g1->GetLSH(), StreamsOf(g1)[1]->GetLSH(), devices, channels));
    EXPECT_EQ(devices, (std::vector<uint32_t>{d2->GetLSH()}));
    EXPECT_EQ(channels, (std::vector<uint32_t>{c2[0]->GetLSH()}));
    EXPECT_FALSE(Groups().GetAlarmSearchScope(4242, INVALID_LSH, devices, channels));
    EXPECT_FALSE(Groups().GetAlarmSearchScope(g1->GetLSH(), 4242, devices, channels));
    EXPECT_EQ(Groups().FindGroupsByDeviceLSH(d1->GetLSH()).size(), 2u);
}

// Rows that point to missing rows are skipped with a log line (or, for a missing server, the
// camera loads without it and its row is rewritten): ordinary use can never stop the next start.
TEST_F(CGroupTest, LoadersSkipRowsThatPointToMissingRows)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 3));
    const auto keys = KeysOf(channels);
    CHandle<CSMS> server = Servers().CreateSMS("relay", "127.0.0.1", 554);
    CHandle<CGroup> kept = AddGroup("kept", {channels[0], channels[1]});
    StreamsOf(kept)[1]->SetSMS(server);
    CHandle<CGroup> other = AddGroup("other", {channels[2]});
    CHandle<CEmap> map = Emaps().CreateEmap(kept, "/maps/kept.png");
    ASSERT_FALSE(map->CreateHotSpot(StreamsOf(kept)[0]).Empty());
    const std::string keptKey = std::to_string(kept->GetLSH());
    const std::string mapKey = std::to_string(map->GetLSH());
    const std::string serverKey = std::to_string(server->GetLSH());
    const std::string otherCamera = std::to_string(StreamsOf(other)[0]->GetLSH());
    Emaps().UninitEmapMgr();
    Groups().UninitGroupMgr();
    Servers().UninitSMSMgr();
    // Rows a database without the deleting triggers (an import, an older file) could hold.
    RunSql(Database().Path(),
           "DROP TRIGGER TR_SMS_Delete;"
           "DELETE FROM TInfo_SMS;"
           "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, StreamIndex, "
           "IsInAlarm) VALUES ('ghost', " +
               keptKey +
               ", 9999, 0, 0, -1, '', 0);"
               "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, "
               "StreamIndex, "
               "IsInAlarm) VALUES ('twice', " +
               keptKey + ", " + std::to_string(channels[0]->GetLSH()) +
               ", 0, 0, -1, '', 0);"
               "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, Scale) "
               "VALUES ('lost', 9999, '', 0, 0, 0, 1.0);"
               "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, Scale) "
               "VALUES ('second', " +
               keptKey +
               ", '', 0, 0, 0, 1.0);"
               "INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex) VALUES "
               "('foreign', " +
               mapKey + ", " + otherCamera + ", 0, 0, 0, 0);");

    CLogCapture log;
    RestartModel(true);
    kept = Groups().FindGroup("kept");
    EXPECT_EQ(ChannelKeysOf(kept), (std::vector<uint32_t>{keys[0], keys[1]}));
    EXPECT_TRUE(StreamsOf(kept)[1]->GetSMS().Empty());
    EXPECT_EQ(StreamsOf(kept)[1]->GetData().SMSLSH, INVALID_LSH);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream WHERE SMSLSH = " + serverKey), 0);
    std::vector<CHandle<CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(std::to_string(maps[0]->GetLSH()), mapKey);
    std::vector<CHandle<CHotSpot>> spots;
    maps[0]->GetAllHotSpots(spots);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0]->GetStream(), StreamsOf(kept)[0]);
    const std::string text = log.Text();
    for (const char* skipped : {"shows channel LSH 9999, which does not exist; skipped",
                                "a second time; skipped", "names stream media server LSH",
                                "or has a map already; skipped", "is not a camera of the map's group"})
        EXPECT_NE(text.find(skipped), std::string::npos) << skipped;
}

// The catalogue's group searches cover the group's cameras; a deleted group finds nothing.
TEST_F(CGroupTest, MediaCatalogueSearchesByGroup)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 3));
    CHandle<CGroup> group = AddGroup("g", {channels[0], channels[1]});
    CHandle<CGroup> other = AddGroup("other", {channels[2]});
    CFileMgr catalogue;
    for (const auto& g : {group, other})
    {
        for (const auto& stream : StreamsOf(g))
        {
            catalogue.AddClipFile(stream->GetChannelLSH(), stream->GetLSH(), tagClipFileData::FileTypes(0),
                                  1000, "clip", "clip.jpg", "/media/clip.mp4", 900, 950, 10);
            catalogue.AddSnapshotFile(stream->GetChannelLSH(), stream->GetLSH(), 1000, "shot",
                                      "/media/shot.jpg", 5);
        }
    }
    std::vector<tagClipFileData> clips;
    std::vector<tagSnapshotFileData> shots;
    catalogue.FindClipFilesByGroup(clips, 0, 2000, group);
    catalogue.FindSnapshotFilesByGroup(shots, 0, 2000, group);
    EXPECT_EQ(clips.size(), 2u);
    EXPECT_EQ(shots.size(), 2u);
    catalogue.FindClipFilesByGroup(clips, 1001, 2000, group);
    EXPECT_TRUE(clips.empty());
    CHandle<CGroup> deleted = other;
    Groups().Delete(other);
    catalogue.FindClipFilesByGroup(clips, 0, 2000, deleted);
    catalogue.FindSnapshotFilesByGroup(shots, 0, 2000, deleted);
    EXPECT_TRUE(clips.empty());
    EXPECT_TRUE(shots.empty());
}

} // namespace DizidTest
