// Configuration records, work state, abilities, JPEG capture and the IP server,
// against the simulator.
#include "DudizavuTestBase.h"
#include "support/FileMode.h"
#include "support/HostileTargets.h"
#include "support/TempDir.h"

#include <turbojpeg.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace Dizid::Test
{
namespace
{
std::string NameOf(const DEZ_PICCFG_V30& picture)
{
    return std::string(picture.channelName, strnlen(picture.channelName, sizeof picture.channelName));
}

// Width and height of a JPEG file; false when it does not decode.
bool DecodeJpeg(const std::string& path, int& width, int& height)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    if (bytes.empty())
    {
        return false;
    }
    tjhandle decoder = tjInitDecompress();
    int subsampling = 0;
    int colourspace = 0;
    bool ok = tjDecompressHeader3(decoder, bytes.data(), bytes.size(), &width, &height, &subsampling,
                                  &colourspace) == 0;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    ok = ok && tjDecompress2(decoder, bytes.data(), bytes.size(), pixels.data(), width, 0, height, TJPF_RGB,
                             0) == 0;
    tjDestroy(decoder);
    return ok;
}
} // namespace

class CConfigTest : public CDudizavuTest
{
protected:
    void TearDown() override
    {
        for (int id : m_logins)
        {
            DEZ_Logout_V30(id);
        }
        CDudizavuTest::TearDown();
    }

    int LoggedIn(const std::string& device)
    {
        const int id = Login(device);
        EXPECT_GE(id, 0) << device << ": " << DEZ_GetErrorMsg(nullptr);
        m_logins.push_back(id);
        return id;
    }

    // Logs in once the device takes log-ins again (the simulator opens a restarted device on its
    // next round, which may lag under load).
    int LoggedInAgain(const std::string& device)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int id = Login(device);
        while (id < 0 && std::chrono::steady_clock::now() < until)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            id = Login(device);
        }
        EXPECT_GE(id, 0) << device << ": " << DEZ_GetErrorMsg(nullptr);
        m_logins.push_back(id);
        return id;
    }

    std::vector<int> m_logins;
};

// A record set by a client reads back the same, on a new log-in, after the device
// restarts and after the whole simulator restarts.
TEST_F(CConfigTest, RecordSetThenReadBackSurvivesRestarts)
{
    int id = LoggedIn("dvr1");
    DEZ_PICCFG_V30 picture;
    unsigned int returned = 0;
    ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_PICCFG_V30, 2, &picture, sizeof picture, &returned));
    EXPECT_EQ(returned, sizeof picture);
    EXPECT_EQ(NameOf(picture), "Camera 02");
    std::memset(picture.channelName, 0, sizeof picture.channelName);
    std::memcpy(picture.channelName, "Loading bay", 11);
    picture.osdFontSize = 3;
    ASSERT_TRUE(DEZ_SetDVRConfig(id, DEZ_SET_PICCFG_V30, 2, &picture, sizeof picture));

    const auto readBack = [&](const char* when)
    {
        SCOPED_TRACE(when);
        DEZ_PICCFG_V30 again;
        ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_PICCFG_V30, 2, &again, sizeof again, nullptr))
            << DEZ_GetErrorMsg(nullptr);
        EXPECT_EQ(NameOf(again), "Loading bay");
        EXPECT_EQ(again.osdFontSize, 3);
        EXPECT_EQ(std::memcmp(&again, &picture, sizeof picture), 0);
        // Other channels keep their own records.
        ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_PICCFG_V30, 1, &again, sizeof again, nullptr));
        EXPECT_EQ(NameOf(again), "Camera 01");
    };
    readBack("same log-in");

    ASSERT_TRUE(Sim().RestartDevice("dvr1", 100));
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // past its down time
    id = LoggedInAgain("dvr1");
    readBack("device restarted");

    std::string error;
    ASSERT_TRUE(Sim().Restart(&error)) << error;
    id = LoggedIn("dvr1");
    readBack("simulator restarted");
}

// The device clock is set with command 119 and read with 118; channel 0 as the
// callers pass it.
TEST_F(CConfigTest, DeviceClockFollowsTheTimeSet)
{
    const int id = LoggedIn("nvr1");
    DEZ_TIME set{2021, 6, 15, 10, 30, 0};
    ASSERT_TRUE(DEZ_SetDVRConfig(id, DEZ_SET_TIMECFG, 0, &set, sizeof set));
    DEZ_TIME now;
    ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_TIMECFG, 0, &now, sizeof now, nullptr));
    EXPECT_EQ(now.year, 2021u);
    EXPECT_EQ(now.month, 6u);
    EXPECT_EQ(now.day, 15u);
    EXPECT_EQ(now.hour, 10u);
    EXPECT_LE(now.minute * 60 + now.second, 30u * 60 + 5);
    DEZ_TIME bad{2021, 13, 1, 0, 0, 0};
    EXPECT_FALSE(DEZ_SetDVRConfig(id, DEZ_SET_TIMECFG, 0, &bad, sizeof bad));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
}

// Each record the information model reads has its size and the fields it relies on.
TEST_F(CConfigTest, DefaultRecordsCarryTheDevicesValues)
{
    const int nvr = LoggedIn("nvr1");
    DEZ_DEVICECFG device;
    device.devCfgSize = sizeof device;
    ASSERT_TRUE(DEZ_GetDVRConfig(nvr, DEZ_GET_DEVICECFG, 0, &device, sizeof device, nullptr));
    EXPECT_EQ(device.devCfgSize, sizeof device);
    EXPECT_EQ(device.devSoftwareVersion[0], (2u << 24) | 3u);
    EXPECT_NE(device.devSoftwareVersion[0] & 0xFFFF, 0u); // the version flag callers read as 16 bits
    EXPECT_EQ(device.devCounts[DEZ_DEVCOUNT_ALARM_IN], 4);
    EXPECT_EQ(device.devCounts[DEZ_DEVCOUNT_IP], 8);

    auto channels = std::make_unique<tagDEZ_IPPARACFG_V40>();
    ASSERT_TRUE(DEZ_GetDVRConfig(nvr, DEZ_GET_IPPARACFG_V40, 0, channels.get(), sizeof *channels, nullptr));
    EXPECT_EQ(channels->ipChannelCount, 8u);
    EXPECT_EQ(channels->ipChanStart, 33u);
    EXPECT_EQ(channels->ipChanSources[7].direct.online, 1);
    EXPECT_EQ(channels->ipChanSources[8].direct.online, 0);

    DEZ_IPALARMINCFG ipInputs;
    ASSERT_TRUE(DEZ_GetDVRConfig(nvr, DEZ_GET_IPALARMINCFG, 0, &ipInputs, sizeof ipInputs, nullptr));
    EXPECT_EQ(ipInputs.inputs[0].ipDeviceId, 1);
    EXPECT_EQ(ipInputs.inputs[7].ipDeviceId, 8);
    EXPECT_EQ(ipInputs.inputs[8].ipDeviceId, 0);
    DEZ_ALARMINCFG_V30 input;
    ASSERT_TRUE(DEZ_GetDVRConfig(nvr, DEZ_GET_ALARMINCFG_V30, 32 + 7, &input, sizeof input, nullptr));
    EXPECT_EQ(input.recordChannelLinks[32 + 7], 1);

    const int dvr = LoggedIn("dvr1");
    tagDEZ_ZEROCHANCFG zero;
    ASSERT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_ZEROCHANCFG, 1, &zero, sizeof zero, nullptr));
    EXPECT_EQ(zero.enabled, 1);
    DEZ_ZERO_ZOOMCFG zoom;
    ASSERT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_ZERO_ZOOM, 1, &zoom, sizeof zoom, nullptr));
    zoom.x = 0.25f;
    zoom.fullScreen = 0;
    ASSERT_TRUE(DEZ_SetDVRConfig(dvr, DEZ_SET_ZERO_ZOOM, 1, &zoom, sizeof zoom));
    DEZ_ZERO_ZOOMCFG zoomAgain;
    ASSERT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_ZERO_ZOOM, 1, &zoomAgain, sizeof zoomAgain, nullptr));
    EXPECT_EQ(zoomAgain.x, 0.25f);
    EXPECT_EQ(zoomAgain.fullScreen, 0);
    tagDEZ_NET_DISKCFG disks;
    ASSERT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_NET_DISKCFG, 0, &disks, sizeof disks, nullptr));
    EXPECT_EQ(disks.disks[0].serverAddress[0], '\0');
    DEZ_COMPRESSIONCFG_V30 compression;
    ASSERT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_COMPRESSCFG_V30, 1, &compression, sizeof compression, nullptr));
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&compression)[5], 27);

    DEZ_WORKSTATE_V30* state = new DEZ_WORKSTATE_V30;
    ASSERT_TRUE(DEZ_GetDVRWorkState_V30(nvr, state));
    EXPECT_EQ(state->disks[0].capacityMB, 3815447u);
    EXPECT_EQ(state->channels[32].recording, 1); // IP channel 33 of first channel 1
    EXPECT_EQ(state->channels[0].recording, 0);
    delete state;
}

// Wrong sizes, buffers, commands and channels fail with their error, never overrun.
TEST_F(CConfigTest, BadRequestsFailWithTheirError)
{
    const int id = LoggedIn("dvr1");
    std::vector<uint8_t> small(sizeof(DEZ_PICCFG_V30) - 1, 0xEE);
    unsigned int returned = 0;
    EXPECT_FALSE(DEZ_GetDVRConfig(id, DEZ_GET_PICCFG_V30, 1, small.data(), small.size(), &returned));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(returned, sizeof(DEZ_PICCFG_V30));
    EXPECT_EQ(small.back(), 0xEE);

    DEZ_TIME time{};
    struct
    {
        const char* what;
        bool set;
        unsigned int command;
        int channel;
        const void* buffer;
        unsigned int size;
        unsigned int error;
    } cases[] = {
        {"null buffer", false, DEZ_GET_TIMECFG, 0, nullptr, 24, DEZ_ERR_PARAMETER},
        {"set with a short record", true, DEZ_SET_TIMECFG, 0, &time, 20, DEZ_ERR_PARAMETER},
        {"set with a long record", true, DEZ_SET_PICCFG_V30, 1, small.data(), 7000, DEZ_ERR_PARAMETER},
        {"unknown command", false, 4321, 0, &time, 24, DEZ_ERR_UNSUPPORTED},
        {"no such channel", false, DEZ_GET_COMPRESSCFG_V30, 5, &time, 24, DEZ_ERR_CHANNEL},
        {"no such zero channel", false, DEZ_GET_ZEROCHANCFG, 2, &time, 24, DEZ_ERR_CHANNEL},
        {"no such alarm input", false, DEZ_GET_ALARMINCFG_V30, 4, &time, 24, DEZ_ERR_ALARM_PORT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const DEZ_BOOL ok =
            c.set ? DEZ_SetDVRConfig(id, c.command, c.channel, c.buffer, c.size)
                  : DEZ_GetDVRConfig(id, c.command, c.channel, const_cast<void*>(c.buffer), c.size, nullptr);
        EXPECT_FALSE(ok);
        EXPECT_EQ(DEZ_GetLastError(), c.error);
    }
    EXPECT_FALSE(DEZ_GetDVRConfig(12345, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    // The log-in still works after all of that.
    EXPECT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr));
}

// A JPEG capture writes a decodable file of the size asked; a size the device does
// not offer fails with "unsupported", and the capture ability names the sizes it does.
TEST_F(CConfigTest, JpegCaptureAndItsSizes)
{
    const int dvr = LoggedIn("dvr1");
    const std::string path = Sim().StateDir() + "/capture.jpg";
    DEZ_JPEGPARA para{0, 0};
    {
        DizidTest::CUmaskGuard umask;
        ASSERT_TRUE(DEZ_CaptureJPEGPicture(dvr, 1, &para, path.c_str())) << DEZ_GetErrorMsg(nullptr);
    }
    EXPECT_EQ(DizidTest::PermissionsOf(path), 0600); // the operator's picture
    int width = 0;
    int height = 0;
    ASSERT_TRUE(DecodeJpeg(path, width, height));
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);

    const int ipc = LoggedIn("ipc1");
    EXPECT_FALSE(DEZ_CaptureJPEGPicture(ipc, 1, &para, path.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    int channel = 1;
    ASSERT_TRUE(DEZ_GetDeviceAbility(ipc, DEZ_PIC_CAPTURE_ABILITY, reinterpret_cast<const char*>(&channel),
                                     sizeof channel, reinterpret_cast<char*>(ability.get()),
                                     sizeof *ability));
    ASSERT_GE(ability->listCount, 1u);
    EXPECT_EQ(ability->lists[0].type, static_cast<uint32_t>(DEZ_ABILITY_JPEG_SIZES));
    ASSERT_EQ(ability->lists[0].itemCount, 2u);
    para.sizeCode = static_cast<uint16_t>(ability->lists[0].items[0].value);
    EXPECT_EQ(para.sizeCode, 9);
    ASSERT_TRUE(DEZ_CaptureJPEGPicture(ipc, 1, &para, path.c_str()));
    ASSERT_TRUE(DecodeJpeg(path, width, height));
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);

    EXPECT_FALSE(DEZ_CaptureJPEGPicture(dvr, 1, &para, (Sim().StateDir() + "/missing/dir/x.jpg").c_str()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CREATE_FILE));
    // Only a regular file: a FIFO, a device or a link at the name is refused at once.
    DizidTest::CTempDir hostile;
    const DizidTest::CHostileTargets targets(hostile.Path());
    ASSERT_TRUE(targets.Ready());
    for (const DizidTest::tagHostileTarget& target : targets.All())
    {
        EXPECT_FALSE(DEZ_CaptureJPEGPicture(dvr, 1, &para, target.path.c_str())) << target.kind;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CREATE_FILE)) << target.kind;
    }
    EXPECT_TRUE(targets.Untouched());
    EXPECT_FALSE(DEZ_CaptureJPEGPicture(dvr, 9, &para, path.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
    EXPECT_FALSE(DEZ_GetDeviceAbility(ipc, DEZ_PIC_CAPTURE_ABILITY, reinterpret_cast<const char*>(&channel),
                                      sizeof channel, reinterpret_cast<char*>(ability.get()), 1000));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_BUFFER_TOO_SMALL));
    EXPECT_FALSE(
        DEZ_GetDeviceAbility(ipc, 8, nullptr, 0, reinterpret_cast<char*>(ability.get()), sizeof *ability));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
}

// The IP server answers by serial and by the registered name; an unknown device
// is not registered.
TEST_F(CConfigTest, IpServerResolvesBySerialThenByName)
{
    const tagSimEndpoint& server = Sim().IpServer();
    const tagSimEndpoint& dvr = Sim().Device("dvr2");
    char address[DEZ_ADDRESS_BUFFER];
    unsigned int port = 0;
    const char* serial = dvr.serial.c_str();
    ASSERT_TRUE(DEZ_GetDVRIPByResolveSvr_EX(server.address.c_str(), server.port, nullptr, 0, serial,
                                            static_cast<uint16_t>(dvr.serial.size()), address, &port))
        << DEZ_GetErrorMsg(nullptr);
    EXPECT_EQ(std::string(address), dvr.address);
    EXPECT_EQ(port, dvr.port);

    const std::string name = "recorder"; // nvr1's name at the IP server
    const char* unknown = "no-such-device";
    EXPECT_FALSE(
        DEZ_GetDVRIPByResolveSvr(server.address.c_str(), server.port, nullptr, 0, unknown, 14, address));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_NOT_REGISTERED));
    ASSERT_TRUE(DEZ_GetDVRIPByResolveSvr(server.address.c_str(), server.port, name.c_str(),
                                         static_cast<uint16_t>(name.size()), nullptr, 0, address));
    EXPECT_EQ(std::string(address), Sim().Device("nvr1").address);

    EXPECT_FALSE(
        DEZ_GetDVRIPByResolveSvr(server.address.c_str(), server.port, nullptr, 0, nullptr, 0, address));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_FALSE(DEZ_GetDVRIPByResolveSvr("127.0.0.1", UnusedPort(), nullptr, 0, unknown, 14, address));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CONNECT));
}
} // namespace Dizid::Test

namespace Dizid::Test
{
// An IP alarm input exists while its table entry is in use: a table written with a gap leaves
// that input unreadable and the one after the gap readable.
TEST_F(CConfigTest, IpAlarmInputsFollowTheirTable)
{
    const int dvr = LoggedIn("dvr2"); // 2 IP channels, one alarm input each
    DEZ_ALARMINCFG_V30 input;
    EXPECT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_ALARMINCFG_V30, 33, &input, sizeof input, nullptr));
    EXPECT_FALSE(DEZ_GetDVRConfig(dvr, DEZ_GET_ALARMINCFG_V30, 34, &input, sizeof input, nullptr));

    DEZ_IPALARMINCFG table;
    ASSERT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_IPALARMINCFG, 0, &table, sizeof table, nullptr));
    const DEZ_IPALARMINCFG original = table;
    table.inputs[2] = table.inputs[1];
    std::memset(&table.inputs[1], 0, sizeof table.inputs[1]);
    ASSERT_TRUE(DEZ_SetDVRConfig(dvr, DEZ_SET_IPALARMINCFG, 0, &table, sizeof table));
    EXPECT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_ALARMINCFG_V30, 32, &input, sizeof input, nullptr));
    EXPECT_FALSE(DEZ_GetDVRConfig(dvr, DEZ_GET_ALARMINCFG_V30, 33, &input, sizeof input, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_ALARM_PORT));
    EXPECT_TRUE(DEZ_GetDVRConfig(dvr, DEZ_GET_ALARMINCFG_V30, 34, &input, sizeof input, nullptr));
    ASSERT_TRUE(DEZ_SetDVRConfig(dvr, DEZ_SET_IPALARMINCFG, 0, &original, sizeof original));
}

// The control port changes the sizes the capture ability names, not those the device captures.
TEST_F(CConfigTest, AbilitySizesFollowTheControlPort)
{
    const int ipc = LoggedIn("ipc2"); // captures sizes 6 and 5
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    int channel = 1;
    auto namedSizes = [&]
    {
        std::vector<int> sizes;
        EXPECT_TRUE(DEZ_GetDeviceAbility(ipc, DEZ_PIC_CAPTURE_ABILITY,
                                         reinterpret_cast<const char*>(&channel), sizeof channel,
                                         reinterpret_cast<char*>(ability.get()), sizeof *ability));
        for (uint32_t i = 0; i < ability->lists[0].itemCount; ++i)
            sizes.push_back(ability->lists[0].items[i].value);
        return sizes;
    };
    EXPECT_EQ(namedSizes(), (std::vector<int>{6, 5}));
    ASSERT_EQ(Sim().Command("ability ipc2 none"), "ok");
    EXPECT_TRUE(namedSizes().empty());
    ASSERT_EQ(Sim().Command("ability ipc2 9 2"), "ok");
    EXPECT_EQ(namedSizes(), (std::vector<int>{9, 2}));
    const std::string path = Sim().StateDir() + "/ability.jpg";
    DEZ_JPEGPARA para{9, 0};
    EXPECT_FALSE(DEZ_CaptureJPEGPicture(ipc, 1, &para, path.c_str()));
    EXPECT_EQ(Sim().Command("ability ipc2 20").rfind("error", 0), 0u);
    ASSERT_EQ(Sim().Command("ability ipc2 profile"), "ok");
    EXPECT_EQ(namedSizes(), (std::vector<int>{6, 5}));
}
} // namespace Dizid::Test
