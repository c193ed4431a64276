// The share mapper against fake host calls: which mount folder a share gets, use counts,
// unmapping of unused shares and the clean-up at the end, and the user's account.
#include "module/Playback/Private/NetworkDriveMapper.h"
#include "module/Crypto/SecretCipher.h"

#include "support/FileMode.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Dizid::CNetworkDriveMapper;

// The two log texts around a folder name, GBK as the core's other Chinese texts: "making the
// disk folder [...] failed" and "removing the disk folder [...] failed".
const std::string kMakeFolderFailed[] = {"\xb4\xb4\xbd\xa8\xb4\xc5\xc5\xcc\xc4\xbf\xc2\xbc[",
                                         "]\xca\xa7\xb0\xdc"};
const std::string kRemoveFolderFailed[] = {"\xc9\xbe\xb3\xfd\xb4\xc5\xc5\xcc\xc4\xbf\xc2\xbc[",
                                           "]\xca\xa7\xb0\xdc"};

// The host as the fakes see it; every call is recorded in order.
struct tagFakeHost
{
    std::set<std::string> taken;         // folders that already hold a drive
    std::set<std::string> cannotMake;    // folders that cannot be made
    std::set<std::string> cannotRemove;  // folders whose removal fails
    std::set<std::string> unknownShares; // "host/share" refused by the mapping
    std::vector<std::string> calls;      // "map host share folder user password", "cancel f", "remove f"

    Dizid::tagDriveMapperCalls Calls()
    {
        Dizid::tagDriveMapperCalls calls;
        calls.getLocalDriveSpace = [this](const char* folder, unsigned long long*, unsigned long long*)
        { return taken.count(folder) != 0 ? 0 : -1; };
        calls.mapNetworkDriveToLocal = [this](int kind, const char* host, const char* share,
                                              const char* folder, const char* user, const char* password)
        {
            this->calls.push_back("map " + std::to_string(kind) + " " + host + " " + share + " " + folder +
                                  " [" + user + "] [" + password + "]");
            return unknownShares.count(std::string(host) + "/" + share) != 0 ? 2 : 0;
        };
        calls.mapCancelLocalTarget = [this](const char* folder, int)
        {
            this->calls.push_back(std::string("cancel ") + folder);
            return 0;
        };
        calls.makeDir = [this](const char* folder) { return cannotMake.count(folder) != 0 ? -1 : 0; };
        calls.removeDir = [this](const char* folder)
        {
            this->calls.push_back(std::string("remove ") + folder);
            return cannotRemove.count(folder) != 0 ? -1 : 0;
        };
        return calls;
    }
};

class NetworkDriveMapperTest : public ::testing::Test
{
protected:
    NetworkDriveMapperTest()
    {
        m_setup.strMountBase = m_dir / "Share/";
        m_setup.strAccountFile = m_dir / "config/NasAccount.conf";
        m_setup.strKeyFile = m_dir / "secret.key";
        m_mapper = std::make_unique<CNetworkDriveMapper>(m_setup, m_host.Calls());
    }

    std::string Folder(char letter) const { return m_setup.strMountBase + letter + "/"; }

    DizidTest::CTempDir m_dir;
    tagFakeHost m_host;
    Dizid::tagDriveMapperSetup m_setup;
    std::unique_ptr<CNetworkDriveMapper> m_mapper;
};

// The first free folder from Z down is taken; a share path splits at its first slash; no
// account was set, so none is given.
TEST_F(NetworkDriveMapperTest, TakenFolderIsSkipped)
{
    m_host.taken = {Folder('Z')};
    EXPECT_EQ(Folder('Y'), m_mapper->CreateNetworkDrive("nas1/video/cam1"));
    ASSERT_EQ(1u, m_host.calls.size());
    EXPECT_EQ("map 10 nas1 video/cam1 " + Folder('Y') + " [] []", m_host.calls[0]);
}

// No mapping: a folder that cannot be made (level-3 line naming it), a refused share (its
// folder removed again), every folder taken.
TEST_F(NetworkDriveMapperTest, NoMappingGivesEmptyFolder)
{
    DizidTest::CLogCapture log;
    m_host.cannotMake = {Folder('Z')};
    EXPECT_EQ("", m_mapper->CreateNetworkDrive("nas1/rec"));
    EXPECT_NE(std::string::npos, log.Text().find(DizidTest::AsLogged(
                                     "[INF] [qa][CNetworkDriveMapper::CreateNetworkDrive]" +
                                     kMakeFolderFailed[0] + Folder('Z') + kMakeFolderFailed[1])));
    EXPECT_TRUE(m_host.calls.empty());

    m_host.cannotMake.clear();
    m_host.unknownShares = {"nas2/rec"};
    EXPECT_EQ("", m_mapper->CreateNetworkDrive("nas2/rec"));
    EXPECT_EQ("remove " + Folder('Z'), m_host.calls.back());

    for (char letter = 'B'; letter <= 'Z'; ++letter)
        m_host.taken.insert(Folder(letter));
    m_host.calls.clear();
    EXPECT_EQ("", m_mapper->CreateNetworkDrive("nas1/rec"));
    EXPECT_TRUE(m_host.calls.empty());
    EXPECT_TRUE(m_mapper->GetMappings().empty());
}

// A share is mapped once and counted per user; once unused it is unmapped (folder removed, not
// deleted as a file) after the next new mapping, and only one unused share per mapping.
TEST_F(NetworkDriveMapperTest, UnusedShareIsUnmappedAfterNextNewMapping)
{
    EXPECT_EQ(Folder('Z'), m_mapper->CreateNetworkDrive("nas1/a"));
    m_host.taken.insert(Folder('Z'));
    EXPECT_EQ(Folder('Z'), m_mapper->CreateNetworkDrive("nas1/a"));
    EXPECT_EQ(2, m_mapper->GetMappings().at("nas1/a").m_iRefCount);
    EXPECT_EQ(Folder('Y'), m_mapper->CreateNetworkDrive("nas1/b"));
    m_host.taken.insert(Folder('Y'));

    m_mapper->DeleteNetworkDrive("nas1/a");
    m_mapper->DeleteNetworkDrive("nas1/a");
    m_mapper->DeleteNetworkDrive("nas1/b");
    m_mapper->DeleteNetworkDrive("nas1/unknown");
    EXPECT_EQ(2u, m_mapper->GetMappings().size()); // released, still mapped

    m_host.calls.clear();
    EXPECT_EQ(Folder('X'), m_mapper->CreateNetworkDrive("nas1/c"));
    const std::vector<std::string> expected = {"map 10 nas1 c " + Folder('X') + " [] []",
                                               "cancel " + Folder('Z'), "remove " + Folder('Z')};
    EXPECT_EQ(expected, m_host.calls);
    const CNetworkDriveMapper::DriveMap left = m_mapper->GetMappings();
    EXPECT_EQ(1u, left.count("nas1/b"));
    EXPECT_EQ(1u, left.count("nas1/c"));
}

// Clear unmaps every share even when a folder cannot be removed, and logs each failure.
TEST_F(NetworkDriveMapperTest, ClearUnmapsEveryShareAndLogsFailures)
{
    m_mapper->CreateNetworkDrive("nas1/a");
    m_host.taken.insert(Folder('Z'));
    m_mapper->CreateNetworkDrive("nas1/b");
    m_host.taken.insert(Folder('Y'));
    m_mapper->CreateNetworkDrive("nas1/c");
    m_host.cannotRemove = {Folder('Z'), Folder('Y')};
    m_host.calls.clear();

    DizidTest::CLogCapture log;
    m_mapper->Clear();
    const std::vector<std::string> expected = {"cancel " + Folder('Z'), "remove " + Folder('Z'),
                                               "cancel " + Folder('Y'), "remove " + Folder('Y'),
                                               "cancel " + Folder('X'), "remove " + Folder('X')};
    EXPECT_EQ(expected, m_host.calls);
    EXPECT_TRUE(m_mapper->GetMappings().empty());
    const std::string text = log.Text();
    for (const char letter : {'Z', 'Y', 'X'})
        EXPECT_EQ(letter != 'X', text.find(DizidTest::AsLogged(kRemoveFolderFailed[0] + Folder(letter) +
                                                               kRemoveFolderFailed[1])) != std::string::npos)
            << letter;
}

// The user's account is kept with the password encrypted and given to every new mapping.
TEST_F(NetworkDriveMapperTest, UserAccountIsStoredEncryptedAndGiven)
{
    {
        DizidTest::CUmaskGuard umask;
        ASSERT_TRUE(m_mapper->SetAccount("viewer", "s3cret-pass"));
    }
    EXPECT_EQ(DizidTest::PermissionsOf(m_setup.strAccountFile), 0600);
    EXPECT_EQ(DizidTest::PermissionsOf(m_dir / "config"), 0700);
    const auto entries = std::distance(std::filesystem::directory_iterator(m_dir / "config"),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1) << "no temporary file left beside the account file";
    const std::string stored = DizidTest::ReadWholeFile(m_setup.strAccountFile);
    EXPECT_NE(std::string::npos, stored.find("user=viewer"));
    EXPECT_EQ(std::string::npos, stored.find("s3cret-pass"));

    m_mapper->CreateNetworkDrive("nas1/a");
    ASSERT_EQ(1u, m_host.calls.size());
    EXPECT_EQ("map 10 nas1 a " + Folder('Z') + " [viewer] [s3cret-pass]", m_host.calls[0]);

    ASSERT_TRUE(m_mapper->SetAccount("", ""));
    m_host.taken.insert(Folder('Z'));
    m_mapper->CreateNetworkDrive("nas1/b");
    EXPECT_EQ("map 10 nas1 b " + Folder('Y') + " [] []", m_host.calls.back());
}

} // namespace
