// Shares reached as local folders: the share table, binding a mount folder, and how the
// bound folder looks to the free-space query.
#include "platform/HostKit/HostKit.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

class HostKitShareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir / "store");
        std::filesystem::create_directories(m_dir / "mount");
        ASSERT_EQ(HOSTKIT_OK, HostKit_SetShareFolder("nas1/rec", (m_dir / "store").c_str()));
    }
    void TearDown() override
    {
        MapCancelLocalTarget((m_dir / "mount").c_str(), 1);
        HostKit_SetShareFolder("nas1/rec", nullptr);
    }

    int Map(const char* host, const char* share, const std::string& folder)
    {
        return MapNetworkDriveToLocal(10, host, share, folder.c_str(), nullptr, nullptr);
    }

    DizidTest::CTempDir m_dir;
};

// A known share binds the mount folder to its folder: the target is readable and the free-space
// query answers for it; unbinding leaves the mount folder in place.
TEST_F(HostKitShareTest, KnownShareBindsMountFolderUntilCancelled)
{
    const std::string mount = m_dir / "mount/";
    ASSERT_EQ(HOSTKIT_OK, Map("nas1", "rec", mount));

    char target[512] = {};
    ASSERT_EQ(HOSTKIT_OK, HostKit_GetLocalTarget(mount.c_str(), target, sizeof(target)));
    EXPECT_EQ(m_dir / "store", std::string(target));
    unsigned long long total = 0;
    EXPECT_EQ(0, GetLocalDriveSpace(mount.c_str(), &total, nullptr));
    EXPECT_GT(total, 0u);
    EXPECT_EQ(HOSTKIT_ERR_MOUNT_BUSY, Map("nas1", "rec", mount));

    EXPECT_EQ(HOSTKIT_OK, MapCancelLocalTarget(mount.c_str(), 1));
    EXPECT_EQ(HOSTKIT_ERR_NOT_MAPPED, HostKit_GetLocalTarget(mount.c_str(), target, sizeof(target)));
    EXPECT_EQ(HOSTKIT_ERR_NOT_MAPPED, MapCancelLocalTarget(mount.c_str(), 1));
    EXPECT_TRUE(std::filesystem::is_directory(mount));
}

// Each refusal names its reason and binds nothing.
TEST_F(HostKitShareTest, RefusalsNameTheirReason)
{
    std::filesystem::create_directories(m_dir / "gone");
    ASSERT_EQ(HOSTKIT_OK, HostKit_SetShareFolder("nas1/gone", (m_dir / "gone").c_str()));
    std::filesystem::remove(m_dir / "gone");

    struct Case
    {
        const char* host;
        const char* share;
        std::string folder;
        int expected;
    } cases[] = {
        {"nas2", "rec", m_dir / "mount", HOSTKIT_ERR_UNKNOWN_SHARE},
        {"nas1", "gone", m_dir / "mount", HOSTKIT_ERR_SHARE_FOLDER},
        {"nas1", "rec", m_dir / "missing", HOSTKIT_ERR_MOUNT_FOLDER},
        {"nas1", "rec", "relative/folder", HOSTKIT_ERR_PARAMETER},
        {"", "rec", m_dir / "mount", HOSTKIT_ERR_PARAMETER},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, Map(c.host, c.share, c.folder))
            << c.host << "/" << c.share << " -> " << c.folder;
        EXPECT_STRNE("unknown error", HostKit_ErrorText(c.expected));
    }
    char target[512] = {};
    EXPECT_EQ(HOSTKIT_ERR_NOT_MAPPED,
              HostKit_GetLocalTarget((m_dir / "mount").c_str(), target, sizeof(target)));
    HostKit_SetShareFolder("nas1/gone", nullptr);
}

// The settings file replaces the table; a bad line leaves the table as it was and is named.
TEST_F(HostKitShareTest, ShareTableFileReplacesTableOrNamesBadLine)
{
    const std::string file = m_dir / "NasShares.conf";
    std::ofstream(file) << "# shares\n\nnas3/video/cam = " << (m_dir / "store") << "/\n";
    int line = -1;
    ASSERT_EQ(HOSTKIT_OK, HostKit_LoadShareTable(file.c_str(), &line));
    EXPECT_EQ(HOSTKIT_OK, Map("nas3", "video/cam", m_dir / "mount"));
    EXPECT_EQ(HOSTKIT_OK, MapCancelLocalTarget((m_dir / "mount").c_str(), 0));
    EXPECT_EQ(HOSTKIT_ERR_UNKNOWN_SHARE, Map("nas1", "rec", m_dir / "mount"));

    std::ofstream(file) << "nas4/a = " << (m_dir / "store") << "\nno equals sign here\n";
    EXPECT_EQ(HOSTKIT_ERR_TABLE_FILE, HostKit_LoadShareTable(file.c_str(), &line));
    EXPECT_EQ(2, line);
    EXPECT_EQ(HOSTKIT_ERR_TABLE_FILE, HostKit_LoadShareTable((m_dir / "none.conf").c_str(), &line));
    EXPECT_EQ(0, line);
    EXPECT_EQ(HOSTKIT_OK, Map("nas3", "video/cam", m_dir / "mount"));
}

} // namespace
