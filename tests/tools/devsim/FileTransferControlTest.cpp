// Firmware upgrades and configuration files through the SDK against the simulator: the device
// judges a firmware file as it takes it (its language, a damaged file) and runs a sound one as
// the control port says, the new version showing after a restart; its configuration file comes
// out whole and goes back in, a damaged or foreign one changing nothing.
#include "platform/DevWire/DeviceFiles.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfigFile.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"
#include "support/DevSimTestSuite.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Dizid::Test
{
namespace
{
using Bytes = std::vector<uint8_t>;

Bytes FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutFileBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

constexpr uint32_t Version(uint32_t major, uint32_t minor, uint32_t patch)
{
    return major << 24 | minor << 16 | patch;
}

DEZ_NTPPARA Ntp(int user)
{
    DEZ_NTPPARA ntp{};
    unsigned int returned = 0;
    EXPECT_TRUE(DEZ_GetDVRConfig(user, DEZ_GET_NTPCFG, 0, &ntp, sizeof ntp, &returned)) << DEZ_GetLastError();
    return ntp;
}
} // namespace

class CFileTransferControlTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    static std::string Command(const std::string& line) { return Sim().Command(line); }

    static uint32_t Firmware(int user)
    {
        DEZ_DEVICECFG_V40 device{};
        unsigned int returned = 0;
        EXPECT_TRUE(DEZ_GetDVRConfig(user, DEZ_GET_DEVICECFG_V40, 0, &device, sizeof device, &returned));
        return device.devSoftwareVersion[0];
    }

    // Starts the upgrade and polls it to its end: the last state and the progress values seen.
    static int UpgradeToTheEnd(int user, const std::string& path, std::vector<int>& progress)
    {
        const int handle = DEZ_Upgrade(user, path.c_str());
        EXPECT_GE(handle, 0) << DEZ_GetLastError();
        int state = DEZ_UPGRADE_RUNNING;
        EXPECT_TRUE(DizidTest::WaitFor(
            [&]
            {
                state = DEZ_GetUpgradeState(handle);
                const int percent = DEZ_GetUpgradeProgress(handle);
                if (percent > 0 && (progress.empty() || progress.back() != percent))
                    progress.push_back(percent);
                return state != DEZ_UPGRADE_RUNNING;
            }));
        EXPECT_TRUE(DEZ_CloseUpgradeHandle(handle));
        return state;
    }
};

// A sound file ends as the control port sets and takes effect at the next restart only when it
// ended done; a damaged file fails, one of another language ends in the language state.
TEST_F(CFileTransferControlTest, FirmwareFilesEndAsTheDeviceJudgesThem)
{
    const DizidTest::CTempDir dir;
    ASSERT_EQ(Command("longop dvr2301 time 300"), "ok");
    const Bytes sound =
        DevWire::MakeFirmwareFile({Version(4, 1, 7), DevWire::kFirmwareLanguageEnglish}, 5000);
    Bytes damaged = sound;
    damaged[2500] ^= 0x5A;
    const struct
    {
        const char* name;
        Bytes file;
        const char* end; // the control port's setting
        int state;
        bool newVersion;
    } cases[] = {
        {"failed", sound, "failed", DEZ_UPGRADE_FAILED, false},
        {"damaged", damaged, "done", DEZ_UPGRADE_FAILED, false},
        {"chinese", DevWire::MakeFirmwareFile({Version(4, 1, 8), DevWire::kFirmwareLanguageChinese}, 100),
         "done", DEZ_UPGRADE_LANGUAGE, false},
        {"cut", Bytes(sound.begin(), sound.end() - 9), "done", DEZ_UPGRADE_FAILED, false},
        {"neterror", sound, "neterror", DEZ_UPGRADE_NETWORK, false},
        {"sound", sound, "done", DEZ_UPGRADE_SUCCEEDED, true},
    };
    int user = LoggedIn("dvr2301");
    const uint32_t before = Firmware(user);
    ASSERT_NE(before, Version(4, 1, 7));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir / (std::string(c.name) + ".dav");
        PutFileBytes(path, c.file);
        ASSERT_EQ(Command(std::string("longop dvr2301 upgrade ") + c.end), "ok");
        std::vector<int> progress;
        EXPECT_EQ(UpgradeToTheEnd(user, path, progress), c.state);
        if (c.state == DEZ_UPGRADE_SUCCEEDED)
        {
            EXPECT_EQ(progress.back(), 100);
            EXPECT_GT(progress.size(), 1u) << "the progress rises while it runs";
        }
        EXPECT_EQ(Firmware(user), before) << "the running firmware stays until a restart";
        ASSERT_TRUE(DEZ_RebootDVR(user)) << DEZ_GetLastError();
        user = LoggedInAfterRestart("dvr2301");
        EXPECT_EQ(Firmware(user), c.newVersion ? Version(4, 1, 7) : before);
    }
    ASSERT_EQ(Command("longop dvr2301 upgrade done"), "ok");
}

TEST_F(CFileTransferControlTest, UpgradeRefusesWhatItCannotSend)
{
    const int user = LoggedIn("dvr2301");
    const DizidTest::CTempDir dir;
    const std::string empty = dir / "empty.dav";
    PutFileBytes(empty, {});
    const std::string longPath = dir / std::string(DEZ_UPGRADE_PATH_LEN, 'a');
    const std::string firmware = dir / "sound.dav";
    PutFileBytes(firmware,
                 DevWire::MakeFirmwareFile({Version(4, 2, 0), DevWire::kFirmwareLanguageEnglish}, 64));
    // A FIFO no one writes to would block an ordinary open for good; a link is not followed.
    const std::string fifo = dir / "fifo.dav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir / "link.dav";
    ASSERT_EQ(::symlink(firmware.c_str(), link.c_str()), 0);
    const struct
    {
        std::string path;
        unsigned error;
    } cases[] = {{"", DEZ_ERR_PATH},
                 {longPath, DEZ_ERR_PATH},
                 {empty, DEZ_ERR_PARAMETER},
                 {fifo, DEZ_ERR_PARAMETER},
                 {link, DEZ_ERR_PARAMETER},
                 {dir.Path(), DEZ_ERR_PARAMETER},
                 {dir / "missing.dav", DEZ_ERR_PARAMETER}};
    for (const auto& c : cases)
    {
        EXPECT_LT(DEZ_Upgrade(user, c.path.c_str()), 0) << c.path;
        EXPECT_EQ(DEZ_GetLastError(), c.error) << c.path;
    }
    EXPECT_FALSE(DEZ_SetConfigFile(user, fifo.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    ASSERT_EQ(Command("deny dvr2301 upgrade 13"), "ok");
    EXPECT_LT(DEZ_Upgrade(user, firmware.c_str()), 0);
    EXPECT_EQ(DEZ_GetLastError(), 13u);
    ASSERT_EQ(Command("deny dvr2301 all off"), "ok");
}

// The exported file holds the device's records; importing it puts back a record changed since,
// while a damaged file, one of another device type or a refused import changes nothing.
TEST_F(CFileTransferControlTest, ConfigurationFileGoesOutAndBackIn)
{
    const int user = LoggedIn("dvr2301");
    const DizidTest::CTempDir dir;
    DEZ_NTPPARA ntp = Ntp(user);
    ntp.intervalMinutes = 7;
    ASSERT_TRUE(DEZ_SetDVRConfig(user, DEZ_SET_NTPCFG, 0, &ntp, sizeof ntp));
    const std::string exported = dir / "dvr2301.bin";
    PutFileBytes(exported, Bytes(10, 0xEE)); // an older file of that name is replaced
    ASSERT_TRUE(DEZ_GetConfigFile(user, exported.c_str())) << DEZ_GetLastError();
    const Bytes file = FileBytes(exported);
    uint32_t type = 0;
    std::vector<DevWire::tagConfigFileRecord> records;
    ASSERT_TRUE(DevWire::ReadConfigFile(file.data(), file.size(), 1 << 20, type, records));
    EXPECT_EQ(type, 2301u);
    EXPECT_GT(records.size(), 5u);

    ntp.intervalMinutes = 9;
    ASSERT_TRUE(DEZ_SetDVRConfig(user, DEZ_SET_NTPCFG, 0, &ntp, sizeof ntp));
    Bytes damaged = file;
    damaged[damaged.size() / 2] ^= 0x01;
    const std::string damagedPath = dir / "damaged.bin";
    PutFileBytes(damagedPath, damaged);
    const int other = LoggedIn("nvr200");
    const std::string foreign = dir / "nvr200.bin";
    ASSERT_TRUE(DEZ_GetConfigFile(other, foreign.c_str()));
    for (const std::string& refused : {damagedPath, foreign})
    {
        EXPECT_FALSE(DEZ_SetConfigFile(user, refused.c_str())) << refused;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER)) << refused;
    }
    ASSERT_EQ(Command("deny dvr2301 cfgimport 2"), "ok");
    EXPECT_FALSE(DEZ_SetConfigFile(user, exported.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), 2u);
    ASSERT_EQ(Command("deny dvr2301 all off"), "ok");
    EXPECT_EQ(Ntp(user).intervalMinutes, 9) << "no refused file changed anything";

    ASSERT_TRUE(DEZ_SetConfigFile(user, exported.c_str())) << DEZ_GetLastError();
    EXPECT_EQ(Ntp(user).intervalMinutes, 7);
}

TEST_F(CFileTransferControlTest, ConfigurationFileWritesOnlyWhereItMay)
{
    const int user = LoggedIn("dvr2301");
    const DizidTest::CTempDir dir;
    const std::string longPath = dir / std::string(DEZ_CONFIG_FILE_PATH_LEN, 'c');
    EXPECT_FALSE(DEZ_GetConfigFile(user, longPath.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PATH)) << "a path is refused, not cut";
    const std::string noFolder = dir / "missing/device.bin";
    EXPECT_FALSE(DEZ_GetConfigFile(user, noFolder.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CREATE_FILE));
    ASSERT_EQ(Command("deny dvr2301 cfgexport 23"), "ok");
    const std::string refused = dir / "refused.bin";
    EXPECT_FALSE(DEZ_GetConfigFile(user, refused.c_str()));
    EXPECT_EQ(DEZ_GetLastError(), 23u);
    EXPECT_FALSE(std::ifstream(refused).good()) << "a refused export leaves no file";
    ASSERT_EQ(Command("deny dvr2301 all off"), "ok");
}

// Neither the RAID adapter's upgrade nor the configuration export goes through a link or into a
// FIFO.  The FIFO has a reader and bytes waiting, so that an ordinary open would not block but
// take it.
TEST_F(CFileTransferControlTest, AdapterUpgradeAndExportTakeRegularFilesOnly)
{
    const DizidTest::CTempDir dir;
    const std::string firmware = dir / "adapter.bin";
    PutFileBytes(firmware, Bytes(64, 0x5A));
    const std::string fifo = dir / "fifo.bin";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::write(held, "firmware", 8), 8);
    const std::string link = dir / "link.bin";
    ASSERT_EQ(::symlink(firmware.c_str(), link.c_str()), 0);

    const int nvr = LoggedIn("nvr199");
    const int dvr = LoggedIn("dvr2301");
    for (const std::string& path : {fifo, link})
    {
        EXPECT_LT(DEZ_AdapterUpgrade(nvr, path.c_str()), 0) << path;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER)) << path;
        EXPECT_FALSE(DEZ_GetConfigFile(dvr, path.c_str())) << path;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CREATE_FILE)) << path;
    }
    EXPECT_EQ(FileBytes(firmware), Bytes(64, 0x5A)) << "the link's target is untouched";
    char waiting[64];
    EXPECT_EQ(::read(held, waiting, sizeof waiting), 8) << "the FIFO was neither read nor written";
    ::close(held);
}

// A device type that restarts after an import does so once it answered.
TEST_F(CFileTransferControlTest, SomeTypesRestartAfterAnImport)
{
    const int user = LoggedIn("dvr194");
    const DizidTest::CTempDir dir;
    const std::string path = dir / "dvr194.bin";
    DEZ_NTPPARA ntp = Ntp(user);
    ntp.intervalMinutes = 11;
    ASSERT_TRUE(DEZ_SetDVRConfig(user, DEZ_SET_NTPCFG, 0, &ntp, sizeof ntp));
    ASSERT_TRUE(DEZ_GetConfigFile(user, path.c_str()));
    ASSERT_TRUE(DEZ_SetConfigFile(user, path.c_str())) << DEZ_GetLastError();
    DEZ_NTPPARA after{};
    unsigned int returned = 0;
    EXPECT_FALSE(DEZ_GetDVRConfig(user, DEZ_GET_NTPCFG, 0, &after, sizeof after, &returned))
        << "the link went with the restart";
    const int again = LoggedInAfterRestart("dvr194");
    EXPECT_EQ(Ntp(again).intervalMinutes, 11) << "the imported records outlive the restart";
}
} // namespace Dizid::Test
