// Store streams read from a local folder: header then data of the span, position by bytes,
// cutting at packet boundaries, pace, failures, and a folder bound by the host library.
#include "platform/Vdfs/Vdfs.h"
#include "platform/HostKit/HostKit.h"
#include "platform/Vdfs/VdfsStream.h"

#include "support/LocalTime.h"
#include "support/StoreRecording.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

VDFS_TIME ToVdfs(long t)
{
    const std::time_t value = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&value, &local);
    return VDFS_TIME{static_cast<uint32_t>(local.tm_year + 1900), static_cast<uint32_t>(local.tm_mon + 1),
                     static_cast<uint32_t>(local.tm_mday),        static_cast<uint32_t>(local.tm_hour),
                     static_cast<uint32_t>(local.tm_min),         static_cast<uint32_t>(local.tm_sec)};
}

// What a stream delivered: the data types in order and the bytes of each type.
struct tagReceived
{
    std::mutex mutex;
    std::vector<unsigned int> types;
    Bytes header;
    Bytes data;

    static void CallBack(int, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
    {
        tagReceived& received = *static_cast<tagReceived*>(user);
        std::lock_guard<std::mutex> lock(received.mutex);
        received.types.push_back(type);
        Bytes& target = type == VDFS_DATA_HEADER ? received.header : received.data;
        target.insert(target.end(), buffer, buffer + size);
    }
};

class VdfsTest : public ::testing::Test
{
protected:
    int Open(const std::string& folder, int channel, long start, long stop)
    {
        VDFS_SOURCE source{folder.c_str(), {0, 0, 0}};
        const VDFS_TIME from = ToVdfs(start);
        const VDFS_TIME to = ToVdfs(stop);
        return VDFS_GetStreamByTimeEx(&source, &from, &to, channel, 16, &tagReceived::CallBack, &m_received);
    }

    bool WaitDone(int handle)
    {
        return DizidTest::WaitFor([handle] { return VDFS_GetPos(handle) == VDFS_POS_DONE; });
    }

    DizidTest::CTempDir m_dir;
    const long m_t0 = static_cast<long>(DizidTest::LocalTime(2026, 3, 10, 10));
    tagReceived m_received;
};

// The whole recording: its header first (type 1), then exactly its stream data (type 2).
TEST_F(VdfsTest, StreamsHeaderThenTheRecordingsData)
{
    const Bytes file = DizidTest::WriteStoreRecording(m_dir.Path(), 1, m_t0, m_t0 + 20);
    ASSERT_GT(file.size(), 40u);

    const int handle = Open(m_dir.Path(), 1, m_t0, m_t0 + 20);
    ASSERT_NE(-1, handle) << VDFS_GetErrorText(VDFS_GetLastError());
    ASSERT_EQ(0, VDFS_SetStreamSpeed(handle, 0));
    ASSERT_TRUE(WaitDone(handle));
    EXPECT_EQ(0, VDFS_Stop(handle));

    std::lock_guard<std::mutex> lock(m_received.mutex);
    ASSERT_FALSE(m_received.types.empty());
    EXPECT_EQ(VDFS_DATA_HEADER, m_received.types.front());
    EXPECT_EQ(1, std::count(m_received.types.begin(), m_received.types.end(), VDFS_DATA_HEADER));
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 40), m_received.header);
    EXPECT_EQ(Bytes(file.begin() + 40, file.end()), m_received.data);
    EXPECT_EQ(-1, VDFS_Stop(handle));
    EXPECT_EQ(VDFS_ERR_HANDLE, VDFS_GetLastError());
}

// A span across two recordings: the tail of the first and the head of the second, cut at
// packet boundaries; another channel's recording is left out.
TEST_F(VdfsTest, SpanAcrossRecordingsIsCutAtPacketBoundaries)
{
    const Bytes first = DizidTest::WriteStoreRecording(m_dir.Path(), 2, m_t0, m_t0 + 20);
    const Bytes second = DizidTest::WriteStoreRecording(m_dir.Path(), 2, m_t0 + 20, m_t0 + 40);
    DizidTest::WriteStoreRecording(m_dir.Path(), 3, m_t0, m_t0 + 40);

    const int handle = Open(m_dir.Path(), 2, m_t0 + 10, m_t0 + 30);
    ASSERT_NE(-1, handle);
    VDFS_SetStreamSpeed(handle, 0);
    ASSERT_TRUE(WaitDone(handle));
    VDFS_Stop(handle);

    std::lock_guard<std::mutex> lock(m_received.mutex);
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 40), m_received.header);
    const Bytes& data = m_received.data;
    const std::size_t firstData = first.size() - 40;
    const std::size_t secondData = second.size() - 40;
    ASSERT_GT(data.size(), 0u);
    // Find where the first part ends: the data end with a head of the second recording.
    std::size_t tail = 0;
    for (std::size_t take = 188; take <= std::min(firstData, data.size()); take += 188)
    {
        if (std::equal(data.begin(), data.begin() + take, first.end() - take))
            tail = take;
    }
    ASSERT_GT(tail, 0u);
    EXPECT_LT(tail, firstData);
    const std::size_t head = data.size() - tail;
    EXPECT_GT(head, 0u);
    EXPECT_LT(head, secondData);
    EXPECT_EQ(0u, head % 188);
    EXPECT_TRUE(std::equal(data.begin() + tail, data.end(), second.begin() + 40));
}

// Each failure is refused at the open with its reason.
TEST_F(VdfsTest, FailuresAreRefusedWithTheirReason)
{
    DizidTest::WriteStoreRecording(m_dir.Path(), 1, m_t0, m_t0 + 10);
    std::ofstream(m_dir / DizidTest::StoreRecordingName(5, m_t0, m_t0 + 10)) << "not a stream";

    struct Case
    {
        std::string folder;
        int channel;
        long start;
        long stop;
        int error;
    } cases[] = {
        {m_dir.Path(), 4, m_t0, m_t0 + 10, VDFS_ERR_NO_RECORDING},
        {m_dir.Path(), 1, m_t0 + 10, m_t0 + 20, VDFS_ERR_NO_RECORDING}, // the end is not inside
        {m_dir / "missing", 1, m_t0, m_t0 + 10, VDFS_ERR_FOLDER},
        {m_dir.Path(), 1, m_t0 + 10, m_t0, VDFS_ERR_PARAMETER},
        {m_dir.Path(), 5, m_t0, m_t0 + 10, VDFS_ERR_FILE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(-1, Open(c.folder, c.channel, c.start, c.stop)) << c.folder << " ch" << c.channel;
        EXPECT_EQ(c.error, VDFS_GetLastError()) << c.folder << " ch" << c.channel;
    }
    EXPECT_TRUE(m_received.types.empty());
}

// A mount folder bound by the host library is read at its share's folder; by default the data
// go out at the recorded pace (a few seconds ahead), a transfer speed lifts that.
TEST_F(VdfsTest, BoundMountFolderStreamsAtRecordedPaceUntilSpeedIsSet)
{
    std::filesystem::create_directories(m_dir / "store");
    std::filesystem::create_directories(m_dir / "mount");
    DizidTest::WriteStoreRecording(m_dir / "store", 7, m_t0, m_t0 + 60);
    ASSERT_EQ(HOSTKIT_OK, HostKit_SetShareFolder("nas9/rec", (m_dir / "store").c_str()));
    ASSERT_EQ(HOSTKIT_OK, MapNetworkDriveToLocal(10, "nas9", "rec", (m_dir / "mount/").c_str(), "", ""));

    const int handle = Open(m_dir / "mount/", 7, m_t0, m_t0 + 60);
    ASSERT_NE(-1, handle) << VDFS_GetErrorText(VDFS_GetLastError());
    ASSERT_TRUE(DizidTest::WaitFor([handle] { return VDFS_GetPos(handle) > 0; }));
    // Held by the pace after its lead went: an unpaced stream never waits and ends at once.
    const std::uint64_t waits = VdfsPrivate::StreamCounts().creditWaits;
    ASSERT_TRUE(DizidTest::WaitFor([&] { return VdfsPrivate::StreamCounts().creditWaits >= waits + 2; }));
    EXPECT_LT(VDFS_GetPos(handle), 50);

    VDFS_SetStreamSpeed(handle, 0);
    EXPECT_TRUE(WaitDone(handle));
    EXPECT_EQ(0, VDFS_Stop(handle));
    MapCancelLocalTarget((m_dir / "mount").c_str(), 1);
    HostKit_SetShareFolder("nas9/rec", nullptr);
}

// A paused stream sends nothing, whatever its speed, until it is resumed.
TEST_F(VdfsTest, PausedStreamSendsNothingUntilResumed)
{
    DizidTest::WriteStoreRecording(m_dir.Path(), 1, m_t0, m_t0 + 60);
    const int handle = Open(m_dir.Path(), 1, m_t0, m_t0 + 60);
    ASSERT_NE(-1, handle);
    const std::uint64_t waits = VdfsPrivate::StreamCounts().pausedWaits;
    ASSERT_EQ(0, VDFS_GetStreamPause(handle, 1));
    ASSERT_EQ(0, VDFS_SetStreamSpeed(handle, 0));
    // Once the thread found the stream paused, the chunk under way has been delivered.
    ASSERT_TRUE(DizidTest::WaitFor([&] { return VdfsPrivate::StreamCounts().pausedWaits > waits; }));
    const auto sent = [this]
    {
        std::lock_guard<std::mutex> lock(m_received.mutex);
        return m_received.data.size();
    };
    const std::size_t held = sent();
    ASSERT_TRUE(DizidTest::WaitFor([&] { return VdfsPrivate::StreamCounts().pausedWaits >= waits + 3; }));
    EXPECT_EQ(held, sent()) << "unlimited speed, yet paused";
    EXPECT_LT(VDFS_GetPos(handle), 50);

    ASSERT_EQ(0, VDFS_GetStreamPause(handle, 0));
    EXPECT_TRUE(WaitDone(handle));
    EXPECT_EQ(0, VDFS_Stop(handle));
    EXPECT_EQ(-1, VDFS_GetStreamPause(handle, 0));
}

// A callback may stop its own stream; nothing arrives after that.
TEST_F(VdfsTest, CallbackMayStopItsOwnStream)
{
    DizidTest::WriteStoreRecording(m_dir.Path(), 1, m_t0, m_t0 + 10);
    struct Stopper
    {
        std::mutex mutex;
        int calls = 0;
        static void CallBack(int handle, unsigned int, unsigned char*, unsigned int, void* user)
        {
            Stopper& self = *static_cast<Stopper*>(user);
            std::lock_guard<std::mutex> lock(self.mutex);
            if (++self.calls == 2)
                VDFS_Stop(handle);
        }
    } stopper;
    VDFS_SOURCE source{m_dir.Path().c_str(), {0, 0, 0}};
    const VDFS_TIME from = ToVdfs(m_t0);
    const VDFS_TIME to = ToVdfs(m_t0 + 10);
    const int handle = VDFS_GetStreamByTimeEx(&source, &from, &to, 1, 16, &Stopper::CallBack, &stopper);
    ASSERT_NE(-1, handle);
    ASSERT_TRUE(DizidTest::WaitFor([handle] { return VDFS_GetPos(handle) == -1; }));
    // The thread let go by its own callback was the one that could deliver more.
    ASSERT_TRUE(DizidTest::WaitFor([] { return VdfsPrivate::StreamCounts().running == 0; }));
    std::lock_guard<std::mutex> lock(stopper.mutex);
    EXPECT_EQ(2, stopper.calls);
}

} // namespace
