// Certificate uploads through the SDK against the simulator: the file reaches the device and each
// upload ends the way the control port says.
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuUpload.h"
#include "support/DevSimTestSuite.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
std::vector<char> ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

tagDEZ_CERT_UPLOAD_PARAM CertParam(uint16_t kind)
{
    tagDEZ_CERT_UPLOAD_PARAM param{};
    param.certUploadSize = sizeof param;
    param.certKind = kind;
    return param;
}
} // namespace

class CUploadControlTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    static std::string Command(const std::string& line) { return Sim().Command(line); }
    // The file the device keeps for a certificate kind.
    static std::string Kept(int kind)
    {
        return Sim().StateDir() + "/ipc31/" + std::to_string(0x00E00001) + "_" + std::to_string(kind) +
               ".rec";
    }
};

// Each upload's progress rises while it runs, it ends as the control port says, the device keeps
// the file by kind, and a closed handle is gone; one never ending is stopped by closing it.
TEST_F(CUploadControlTest, ACertificateReachesTheDeviceAndEndsAsTold)
{
    const int user = LoggedIn("ipc31");
    ASSERT_EQ(Command("longop ipc31 time 400"), "ok");
    const DizidTest::CTempDir dir;
    const struct
    {
        const char* end;
        uint16_t kind;
        int state;
    } cases[] = {
        {"done", DEZ_CERT_CA, DEZ_UPLOAD_FINISHED},
        {"failed", DEZ_CERT_USER, DEZ_UPLOAD_FAILED},
        {"odd", DEZ_CERT_PRIVATE_KEY, DEZ_UPLOAD_FAILED},
        {"neterror", DEZ_CERT_CA, DEZ_UPLOAD_NETWORK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.end);
        const std::string path = dir / (std::string(c.end) + ".pem");
        std::ofstream(path, std::ios::binary) << "-----BEGIN CERTIFICATE-----\n"
                                              << c.end << std::string(3000, 'x');
        ASSERT_EQ(Command(std::string("longop ipc31 certificate ") + c.end), "ok");
        const tagDEZ_CERT_UPLOAD_PARAM param = CertParam(c.kind);
        const int handle = DEZ_UploadFile(user, DEZ_UPLOAD_CERTIFICATE, &param, sizeof param, path.c_str());
        ASSERT_GE(handle, 0) << DEZ_GetLastError();
        EXPECT_EQ(ReadWhole(Kept(c.kind)), ReadWhole(path)) << "the device keeps the file by kind";
        int state = DEZ_UPLOAD_RUNNING;
        unsigned progress = 0;
        unsigned last = 0;
        EXPECT_TRUE(DizidTest::WaitFor(
            [&]
            {
                state = DEZ_GetUploadState(handle, &progress);
                EXPECT_GE(progress, last) << "progress never goes back";
                last = progress;
                return state != DEZ_UPLOAD_RUNNING;
            }));
        EXPECT_EQ(state, c.state);
        if (state == DEZ_UPLOAD_FINISHED)
        {
            EXPECT_EQ(progress, 100u);
        }
        EXPECT_TRUE(DEZ_UploadClose(handle)) << "an ended upload's handle is released";
        EXPECT_EQ(DEZ_GetUploadState(handle, &progress), DEZ_UPLOAD_UNKNOWN);
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    }
    ASSERT_EQ(Command("longop ipc31 certificate never"), "ok");
    const std::string path = dir / "never.pem";
    std::ofstream(path, std::ios::binary) << "never";
    const tagDEZ_CERT_UPLOAD_PARAM param = CertParam(DEZ_CERT_USER);
    const int handle = DEZ_UploadFile(user, DEZ_UPLOAD_CERTIFICATE, &param, sizeof param, path.c_str());
    ASSERT_GE(handle, 0);
    EXPECT_EQ(DEZ_GetUploadState(handle, nullptr), DEZ_UPLOAD_RUNNING);
    EXPECT_EQ(Command("longop ipc31 open certificate"), "ok 1 5");
    EXPECT_TRUE(DEZ_UploadClose(handle));
    EXPECT_EQ(Command("longop ipc31 open certificate"), "ok 0 5") << "every upload started was closed";
    ASSERT_EQ(Command("longop ipc31 certificate done"), "ok");
}

// What is refused before anything reaches the device, and what the device refuses.
TEST_F(CUploadControlTest, RefusalsNameTheirCause)
{
    const int user = LoggedIn("ipc31");
    const std::string countsBefore = Command("longop ipc31 open certificate");
    const DizidTest::CTempDir dir;
    const std::string path = dir / "ca.pem";
    std::ofstream(path, std::ios::binary) << "certificate";
    const std::string empty = dir / "empty.pem";
    std::ofstream(empty, std::ios::binary).flush();
    const tagDEZ_CERT_UPLOAD_PARAM good = CertParam(DEZ_CERT_CA);
    const tagDEZ_CERT_UPLOAD_PARAM badKind = CertParam(3);
    const std::string longPath(DEZ_UPLOAD_PATH_LEN, 'p');
    const struct
    {
        const char* what;
        unsigned type;
        const tagDEZ_CERT_UPLOAD_PARAM* param;
        unsigned size;
        std::string path;
        unsigned error;
    } cases[] = {
        {"empty path", DEZ_UPLOAD_CERTIFICATE, &good, sizeof good, "", DEZ_ERR_PATH},
        {"path too long", DEZ_UPLOAD_CERTIFICATE, &good, sizeof good, longPath, DEZ_ERR_PATH},
        {"no such file", DEZ_UPLOAD_CERTIFICATE, &good, sizeof good, dir / "missing.pem", DEZ_ERR_PARAMETER},
        {"empty file", DEZ_UPLOAD_CERTIFICATE, &good, sizeof good, empty, DEZ_ERR_PARAMETER},
        {"other upload kind", 2, &good, sizeof good, path, DEZ_ERR_PARAMETER},
        {"no record", DEZ_UPLOAD_CERTIFICATE, nullptr, sizeof good, path, DEZ_ERR_PARAMETER},
        {"record one byte short", DEZ_UPLOAD_CERTIFICATE, &good, sizeof good - 1, path, DEZ_ERR_PARAMETER},
        {"unknown certificate kind", DEZ_UPLOAD_CERTIFICATE, &badKind, sizeof badKind, path,
         DEZ_ERR_PARAMETER},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DEZ_UploadFile(user, c.type, c.param, c.size, c.path.c_str()), -1) << c.what;
        EXPECT_EQ(DEZ_GetLastError(), c.error) << c.what;
    }
    ASSERT_EQ(Command("deny ipc31 certificate 90"), "ok");
    EXPECT_EQ(DEZ_UploadFile(user, DEZ_UPLOAD_CERTIFICATE, &good, sizeof good, path.c_str()), -1);
    EXPECT_EQ(DEZ_GetLastError(), 90u);
    ASSERT_EQ(Command("deny ipc31 certificate off"), "ok");
    EXPECT_EQ(Command("longop ipc31 open certificate"), countsBefore) << "no refused upload started";
    EXPECT_FALSE(DEZ_UploadClose(12345));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
}
} // namespace Dizid::Test
