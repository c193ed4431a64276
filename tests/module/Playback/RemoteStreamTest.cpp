// The remote stream against a scripted device SDK: what is asked of the device for each kind
// of record, position, speed steps, pause, and the fall-back of a store record whose share
// cannot be mapped.
#include "module/Playback/Private/RemoteStream.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/DVREventFile.h"
#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/DVRSmartFile.h"
#include "module/Playback/NASContinuousFile.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/NetworkDriveMapper.h"
#include "module/Playback/Private/PlaySdk.h"
#include "module/Public/Error.h"

#include "platform/HostKit/HostKit.h"

#include "support/LogCapture.h"
#include "support/StoreRecording.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace
{

using namespace Dizid;

// What the fake device saw and how it answers.
struct tagFakeDevice
{
    std::vector<std::string> calls;
    int nextHandle = 7;
    bool refuseOpen = false;
    unsigned int openError = DEZ_ERR_CHANNEL; // what a refused open sets
    bool refuseControl = false;
    unsigned int lastError = 0;
    uint32_t position = 42;
    DEZ_TIME start{};
    DEZ_TIME stop{};
    tagDEZ_PLAYCOND_PCNVR condition{};
};
tagFakeDevice g_device;

std::string Call(const char* name, long a, long b = -1)
{
    return std::string(name) + " " + std::to_string(a) + (b == -1 ? "" : " " + std::to_string(b));
}

int FakeOpen(int user, int channel, const DEZ_TIME* start, const DEZ_TIME* stop, void*)
{
    g_device.calls.push_back(Call("byTime", user, channel));
    g_device.start = *start;
    g_device.stop = *stop;
    g_device.lastError = g_device.refuseOpen ? g_device.openError : 0;
    return g_device.refuseOpen ? -1 : g_device.nextHandle++;
}
int FakeOpenPcNvr(int user, const tagDEZ_PLAYCOND_PCNVR* condition)
{
    g_device.calls.push_back(Call("pcnvr", user));
    g_device.condition = *condition;
    g_device.lastError = g_device.refuseOpen ? g_device.openError : 0;
    return g_device.refuseOpen ? -1 : g_device.nextHandle++;
}
int FakeOpenByName(int user, const char* name, void*)
{
    g_device.calls.push_back(std::string("byName ") + std::to_string(user) + " " + name);
    g_device.lastError = g_device.refuseOpen ? g_device.openError : 0;
    return g_device.refuseOpen ? -1 : g_device.nextHandle++;
}
DEZ_BOOL FakeSetCallBack(int handle, DEZ_PLAYDATA_CALLBACK, void*)
{
    g_device.calls.push_back(Call("callback", handle));
    return DEZ_TRUE;
}
DEZ_BOOL FakeControl(int handle, unsigned int command, unsigned int, unsigned int*)
{
    g_device.calls.push_back(Call("control", handle, command));
    g_device.lastError = g_device.refuseControl ? DEZ_ERR_OPERATION : 0;
    return g_device.refuseControl ? DEZ_FALSE : DEZ_TRUE;
}
DEZ_BOOL FakeControlV40(int handle, unsigned int command, const void* in, unsigned int, void* out,
                        unsigned int*)
{
    g_device.calls.push_back(
        Call("v40", handle, command) +
        (in != nullptr ? " in " + std::to_string(*static_cast<const uint32_t*>(in)) : ""));
    if (g_device.refuseControl)
    {
        g_device.lastError = DEZ_ERR_OPERATION;
        return DEZ_FALSE;
    }
    if (out != nullptr)
        *static_cast<uint32_t*>(out) = g_device.position;
    return DEZ_TRUE;
}
DEZ_BOOL FakeStop(int handle)
{
    g_device.calls.push_back(Call("stop", handle));
    return DEZ_TRUE;
}
unsigned int FakeLastError()
{
    return g_device.lastError;
}
const char* FakeErrorMsg(unsigned int* number)
{
    if (number != nullptr)
        *number = g_device.lastError;
    return "refused";
}

const tagPlaySdk kFakeSdk = {FakeOpen,       FakeOpenPcNvr, FakeOpenByName, FakeSetCallBack, FakeControl,
                             FakeControlV40, FakeStop,      FakeLastError,  FakeErrorMsg};

void NoData(int, unsigned int, unsigned char*, unsigned int, void*) {}

class RemoteStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_device = tagFakeDevice();
        m_previous = InstallPlaySdk(&kFakeSdk);
        m_stream.SetCallBack(&NoData, this);
    }
    void TearDown() override
    {
        m_stream.Stop();
        InstallPlaySdk(m_previous);
    }

    static std::string Text(const DEZ_TIME& time)
    {
        return std::to_string(time.year) + "-" + std::to_string(time.month) + "-" + std::to_string(time.day) +
               " " + std::to_string(time.hour) + ":" + std::to_string(time.minute) + ":" +
               std::to_string(time.second);
    }

    const long m_t = 1773136800; // a March morning of 2026
    const tagPlaySdk* m_previous = nullptr;
    CRemoteStream m_stream;
};

// Each device kind asks the device for its stream span: an event from 30 s before to 30 s
// after, a label from 30 s before its instant to 31 s after; then the data are routed and
// sending starts.
TEST_F(RemoteStreamTest, DeviceRecordsAskForTheirStreamSpan)
{
    struct Case
    {
        std::shared_ptr<CPlaybackFile> file;
        long start;
        long stop;
    } cases[] = {
        {std::make_shared<CDVRContinuousFile>("ch01_x", 100, m_t, m_t + 600, 0, false), m_t, m_t + 600},
        {std::make_shared<CDVREventFile>(m_t, m_t + 10), m_t - 30, m_t + 40},
        {std::make_shared<CDVRLabelFile>("label", "id-1", m_t), m_t - 30, m_t + 31},
    };
    for (const Case& c : cases)
    {
        m_stream.Stop();
        g_device.calls.clear();
        ASSERT_TRUE(m_stream.StartByTime(c.file, 3, 2));
        const int handle = m_stream.GetPlayHandle();
        const std::vector<std::string> expected = {"byTime 3 2", Call("callback", handle),
                                                   Call("control", handle, DEZ_PLAYSTART)};
        EXPECT_EQ(expected, g_device.calls);
        EXPECT_EQ(Text(ToDezTime(c.start)), Text(g_device.start));
        EXPECT_EQ(Text(ToDezTime(c.stop)), Text(g_device.stop));
        EXPECT_EQ(c.file, m_stream.GetPlayFile());
    }
}

// A start while a stream runs stops that stream first; a refused open reports the SDK error and
// leaves the stream stopped.
TEST_F(RemoteStreamTest, StartStopsRunningStreamAndReportsRefusal)
{
    auto file = std::make_shared<CDVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false);
    ASSERT_TRUE(m_stream.StartByTime(file, 1, 1));
    const int first = m_stream.GetPlayHandle();
    g_device.calls.clear();
    g_device.refuseOpen = true;
    EXPECT_FALSE(m_stream.StartByTime(file, 1, 1));
    EXPECT_EQ(Call("stop", first), g_device.calls.front());
    EXPECT_EQ(PlaybackError::Sdk(DEZ_ERR_CHANNEL), m_stream.GetLastErrorCode());
    EXPECT_EQ(-1, m_stream.GetPlayHandle());
    EXPECT_EQ(nullptr, m_stream.GetPlayFile());
}

// A log-in the SDK no longer knows (the link dropped and the device is logged out until it
// reconnects) reads as the recorder being offline, not as a user that does not exist; a time-out
// stays one.
TEST_F(RemoteStreamTest, AForgottenLogInIsTheRecorderOffline)
{
    g_device.refuseOpen = true;
    const struct
    {
        unsigned int sdk;
        uint64_t dvr;
        uint64_t nvr;
    } cases[] = {
        {DEZ_ERR_USER_ID, PlaybackError::Own(PlaybackError::DVROffline),
         PlaybackError::Own(PlaybackError::NVROffline)},
        {DEZ_ERR_TIMEOUT, PlaybackError::Sdk(DEZ_ERR_TIMEOUT), PlaybackError::Sdk(DEZ_ERR_TIMEOUT)},
    };
    for (const auto& c : cases)
    {
        g_device.openError = c.sdk;
        EXPECT_FALSE(m_stream.StartByTime(
            std::make_shared<CDVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false), 1, 1));
        EXPECT_EQ(c.dvr, m_stream.GetLastErrorCode()) << c.sdk;
        EXPECT_FALSE(m_stream.StartByTime(
            std::make_shared<CNVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false, false), 1, 1));
        EXPECT_EQ(c.nvr, m_stream.GetLastErrorCode()) << c.sdk;
        EXPECT_FALSE(m_stream.StartByTime(
            std::make_shared<CDVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false), 1, 1, NVRParamEx()));
        EXPECT_EQ(c.nvr, m_stream.GetLastErrorCode()) << c.sdk << " through a PC-NVR";
    }
}

// A motion hit cannot be streamed: refused, nothing asked, the error code untouched.
TEST_F(RemoteStreamTest, SmartHitIsRefusedWithoutErrorCode)
{
    EXPECT_FALSE(m_stream.SetStreamSpeed(0)); // leaves a known code
    const uint64_t before = m_stream.GetLastErrorCode();
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Refused), before);
    g_device.calls.clear();
    EXPECT_FALSE(m_stream.StartByTime(std::make_shared<CDVRSmartFile>(m_t, m_t + 5), 1, 1));
    EXPECT_TRUE(g_device.calls.empty());
    EXPECT_EQ(before, m_stream.GetLastErrorCode());
    EXPECT_EQ(-1, m_stream.GetPlayHandle());
}

// A record whose kind names no source: position and stop refuse it with the core's GBK text.
TEST_F(RemoteStreamTest, AStreamOfNoKnownSourceIsRefusedWithTheCoresText)
{
    // A device record that turns into a motion hit while its stream runs.
    class CTurningFile : public CPlaybackFile
    {
    public:
        CTurningFile(long begin, long end) : CPlaybackFile("turning", 0, begin, end) {}
        Type GetFileType() const override { return m_kind; }
        std::unique_ptr<CPlaybackFile> Duplicate(long, long) const override { return nullptr; }
        Type m_kind = DVRContinuous;
    };
    const auto file = std::make_shared<CTurningFile>(m_t, m_t + 60);
    ASSERT_TRUE(m_stream.StartByTime(file, 1, 1));
    file->m_kind = CPlaybackFile::DVRSmart;
    const std::string unknownSource =
        "\xce\xb4\xd6\xaa\xb5\xc4\xc1\xf7\xca\xfd\xbe\xdd\xc0\xb4\xd4\xb4\xc0\xe0\xd0\xcd";
    for (const auto& call : {std::function<void()>([&] { m_stream.GetStreamPos(); }),
                             std::function<void()>([&] { m_stream.Stop(); })})
    {
        try
        {
            call();
            ADD_FAILURE() << "no error";
        }
        catch (const CError& error)
        {
            EXPECT_EQ(error.GetErrorLevel1(), CError::UnknownEnumValue);
            EXPECT_EQ(error.GetErrorMsg(), unknownSource);
        }
    }
    file->m_kind = CPlaybackFile::DVRContinuous;
}

// Position: 0 when stopped (nothing asked), the device's answer, 200 with a log line on failure.
TEST_F(RemoteStreamTest, PositionIsZeroWhenStoppedAndBrokenOnFailedQuery)
{
    EXPECT_EQ(0, m_stream.GetStreamPos());
    EXPECT_TRUE(g_device.calls.empty());

    ASSERT_TRUE(m_stream.StartByTime(std::make_shared<CDVREventFile>(m_t, m_t + 10), 1, 1));
    EXPECT_EQ(42, m_stream.GetStreamPos());
    EXPECT_EQ(Call("v40", m_stream.GetPlayHandle(), DEZ_PLAYGETPOS), g_device.calls.back());

    DizidTest::CLogCapture log;
    g_device.refuseControl = true;
    EXPECT_EQ(CRemoteStream::StreamPosBroken, m_stream.GetStreamPos());
    EXPECT_NE(std::string::npos,
              log.Text().find("[qa]DEZ_PlayBackControl_V40 error, return 200, error code: [" +
                              std::to_string(DEZ_ERR_OPERATION) + "]"));
}

// Speed steps reach the device as single steps from the current one; pause and resume use their
// own commands; a step set while stopped is applied by the next start.
TEST_F(RemoteStreamTest, SpeedStepsAndPauseReachTheDevice)
{
    EXPECT_FALSE(m_stream.Pause(true));
    EXPECT_TRUE(m_stream.SetPlaySpeedStep(-1));
    EXPECT_FALSE(m_stream.SetPlaySpeedStep(5));
    EXPECT_TRUE(g_device.calls.empty());

    ASSERT_TRUE(
        m_stream.StartByTime(std::make_shared<CDVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false), 1, 1));
    const int h = m_stream.GetPlayHandle();
    std::vector<std::string> expected = {"byTime 1 1", Call("callback", h), Call("control", h, DEZ_PLAYSTART),
                                         Call("control", h, DEZ_PLAYSLOW)};
    EXPECT_EQ(expected, g_device.calls);

    g_device.calls.clear();
    EXPECT_TRUE(m_stream.SetPlaySpeedStep(2));
    EXPECT_TRUE(m_stream.SetPlaySpeedStep(3));
    EXPECT_TRUE(m_stream.SetPlaySpeedStep(0));
    EXPECT_TRUE(m_stream.Pause(true));
    EXPECT_TRUE(m_stream.Pause(false));
    expected = {Call("control", h, DEZ_PLAYNORMAL), Call("control", h, DEZ_PLAYFAST),
                Call("control", h, DEZ_PLAYFAST),   Call("control", h, DEZ_PLAYFAST),
                Call("control", h, DEZ_PLAYNORMAL), Call("v40", h, DEZ_PLAYPAUSE),
                Call("v40", h, DEZ_PLAYRESTART)};
    EXPECT_EQ(expected, g_device.calls);
}

// The transfer speed goes to the device; with no stream or on refusal it fails with its code.
TEST_F(RemoteStreamTest, TransferSpeed)
{
    ASSERT_TRUE(
        m_stream.StartByTime(std::make_shared<CDVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false), 1, 1));
    EXPECT_TRUE(m_stream.SetStreamSpeed(2048));
    EXPECT_EQ(Call("v40", m_stream.GetPlayHandle(), DEZ_PLAYSETSPEED) + " in 2048", g_device.calls.back());
    g_device.refuseControl = true;
    DizidTest::CLogCapture log;
    EXPECT_FALSE(m_stream.SetStreamSpeed(0));
    EXPECT_EQ(PlaybackError::Sdk(DEZ_ERR_OPERATION), m_stream.GetLastErrorCode());
    // "setting the download speed failed, error code ..., reason: ..." (GBK)
    const std::string line =
        "[qa]CRemoteStream::SetDownloadSpeed\xc9\xe8\xd6\xc3\xcf\xc2\xd4\xd8\xcb\xd9\xb6\xc8"
        "\xca\xa7\xb0\xdc\xa3\xac\xb4\xed\xce\xf3\xc2\xeb" +
        std::to_string(DEZ_ERR_OPERATION) + "\xa3\xba\xa3\xac\xd4\xad\xd2\xf2\xa3\xba" + "refused";
    EXPECT_NE(std::string::npos, log.Text().find(DizidTest::AsLogged(line)));
}

// A refused start command closes the handle: the stream reports failure instead of idling.
TEST_F(RemoteStreamTest, RefusedStartCommandClosesTheHandle)
{
    g_device.refuseControl = true;
    EXPECT_FALSE(m_stream.StartByTime(std::make_shared<CDVREventFile>(m_t, m_t + 10), 1, 1));
    EXPECT_EQ(-1, m_stream.GetPlayHandle());
    EXPECT_EQ("stop 7", g_device.calls.back());
    EXPECT_EQ(PlaybackError::Sdk(DEZ_ERR_OPERATION), m_stream.GetLastErrorCode());
}

// Through a PC-NVR: the condition names the recorded device, its channel and the span.
TEST_F(RemoteStreamTest, PcNvrConditionNamesTheDevice)
{
    NVRParamEx param;
    param.m_wPort = 8000;
    param.m_strAddress = "127.0.0.5";
    param.m_strIdentifier = std::string(60, 'i'); // cut to the field
    ASSERT_TRUE(m_stream.StartByTime(std::make_shared<CDVRContinuousFile>("f", 1, m_t, m_t + 60, 0, false), 9,
                                     4, param));
    const tagDEZ_PLAYCOND_PCNVR& c = g_device.condition;
    EXPECT_EQ(320u, c.size);
    EXPECT_EQ("127.0.0.5", std::string(c.deviceAddress));
    EXPECT_EQ(8000, c.devicePort);
    EXPECT_EQ(std::string(48, 'i'), std::string(c.deviceIdentifier, 48));
    EXPECT_EQ(4u, c.channel);
    EXPECT_EQ(Text(ToDezTime(m_t)), Text(c.start));
    EXPECT_EQ(Text(ToDezTime(m_t + 60)), Text(c.stop));
    EXPECT_EQ(Call("control", m_stream.GetPlayHandle(), DEZ_PLAYSTART), g_device.calls.back());
}

// A store record whose share cannot be mapped is played from the device of the caller's log-in
// and channel, with a level-3 line naming both and no error code.
TEST_F(RemoteStreamTest, UnmappableStoreRecordFallsBackToTheDevice)
{
    DizidTest::CTempDir dir;
    std::ofstream(dir / "file") << "a file where the mount base would be";
    tagDriveMapperSetup setup = CNetworkDriveMapper::DefaultSetup();
    setup.strMountBase = dir / "file/Share/";
    ASSERT_TRUE(CNetworkDriveMapper::Instance().SetSetup(setup));

    DizidTest::CLogCapture log;
    auto file = std::make_shared<CNASContinuousFile>("ch03_rec", 1, "nas1/rec", m_t, m_t + 60, 0, false);
    ASSERT_TRUE(m_stream.StartByTime(file, 5, 6));
    EXPECT_EQ("byTime 5 6", g_device.calls.front());
    EXPECT_EQ(0u, m_stream.GetLastErrorCode());
    EXPECT_NE(std::string::npos,
              log.Text().find("[INF] [qd][CRemoteStream::StartByTime]NAS mapping failed, call "
                              "DEZ_PlayBackByTime to get stream from device! Device iUserID = 5, "
                              "uChannelNo = 6!"));
    m_stream.Stop();
    EXPECT_EQ(Call("stop", 7), g_device.calls.back());
    ASSERT_TRUE(CNetworkDriveMapper::Instance().SetSetup(CNetworkDriveMapper::DefaultSetup()));
}

// Bytes a stream delivered, by data type.
struct tagCollected
{
    std::mutex mutex;
    std::vector<uint8_t> header;
    std::vector<uint8_t> data;

    static void CallBack(int, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
    {
        tagCollected& self = *static_cast<tagCollected*>(user);
        std::lock_guard<std::mutex> lock(self.mutex);
        std::vector<uint8_t>& target = type == 1 ? self.header : self.data;
        target.insert(target.end(), buffer, buffer + size);
    }
};

// A store record is read from its share's local folder through the store library: mapped to
// the first mount folder, header and data of the recording, position up to 100; stopping
// releases the share, which stays mapped until the mapper is cleared.
TEST_F(RemoteStreamTest, StoreRecordIsReadFromItsMappedFolder)
{
    DizidTest::CTempDir dir;
    std::filesystem::create_directories(dir / "store");
    const std::vector<uint8_t> recording = DizidTest::WriteStoreRecording(dir / "store", 3, m_t, m_t + 20);
    ASSERT_EQ(HOSTKIT_OK, HostKit_SetShareFolder("nas1/rec", (dir / "store").c_str()));
    tagDriveMapperSetup setup = CNetworkDriveMapper::DefaultSetup();
    setup.strMountBase = dir / "Share/";
    CNetworkDriveMapper& mapper = CNetworkDriveMapper::Instance();
    ASSERT_TRUE(mapper.SetSetup(setup));

    tagCollected collected;
    m_stream.SetCallBack(&tagCollected::CallBack, &collected);
    auto file = std::make_shared<CNASContinuousFile>(DizidTest::StoreRecordingName(3, m_t, m_t + 20), 1,
                                                     "nas1/rec", m_t, m_t + 20, 0, false);
    ASSERT_TRUE(m_stream.StartByTime(file, 5, 6));
    EXPECT_TRUE(g_device.calls.empty());
    EXPECT_EQ(dir / "Share/Z/", mapper.GetMappings().at("nas1/rec").m_strLocalPath);
    ASSERT_TRUE(m_stream.SetStreamSpeed(0));
    EXPECT_TRUE(
        DizidTest::WaitFor([this] { return m_stream.GetStreamPos() == CRemoteStream::StreamPosDone; }));
    m_stream.Stop();
    EXPECT_EQ(0, m_stream.GetStreamPos());
    EXPECT_EQ(0, mapper.GetMappings().at("nas1/rec").m_iRefCount);
    {
        std::lock_guard<std::mutex> lock(collected.mutex);
        EXPECT_EQ(std::vector<uint8_t>(recording.begin(), recording.begin() + 40), collected.header);
        EXPECT_EQ(std::vector<uint8_t>(recording.begin() + 40, recording.end()), collected.data);
    }

    mapper.Clear();
    EXPECT_FALSE(std::filesystem::exists(dir / "Share/Z"));
    HostKit_SetShareFolder("nas1/rec", nullptr);
    ASSERT_TRUE(mapper.SetSetup(CNetworkDriveMapper::DefaultSetup()));
}

} // namespace
