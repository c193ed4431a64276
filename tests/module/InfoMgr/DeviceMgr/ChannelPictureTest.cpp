// Channel pictures against the simulator: the snapshot's fallback through the sizes a device
// offers, the remembered size, and the zero channel's shared picture.
#include "SimInfoModelTest.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "support/TempDir.h"

#include <cstring>
#include <filesystem>

namespace DizidTest
{
using namespace Dizid;

class CChannelPictureTest : public CSimInfoModelTest
{
protected:
    void TearDown() override
    {
        Sim().Command("ability ipc1 profile");
        SetResolution(19);
        if (!m_camera.Empty())
            CChanelPicture::DeleteDir(m_camera->GetLSH());
        m_camera = CHandle<CDevice>();
        CSimInfoModelTest::TearDown();
    }

    // ipc1 refuses size 0 and captures sizes 9 and 5; its resolution (19) maps to size 5.
    CHandle<CChannel> CameraChannel()
    {
        m_camera = AddDevice("ipc1");
        EXPECT_TRUE(m_camera->Login());
        return m_camera->GetChannel(0);
    }

    static void SetResolution(uint8_t resolution)
    {
        const int own = OwnLogin("ipc1");
        DEZ_COMPRESSIONCFG_V30 compression;
        ASSERT_TRUE(
            DEZ_GetDVRConfig(own, DEZ_GET_COMPRESSCFG_V30, 1, &compression, sizeof compression, nullptr));
        compression.main.resolution = resolution;
        ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_COMPRESSCFG_V30, 1, &compression, sizeof compression));
        DEZ_Logout_V30(own);
    }

    CHandle<CDevice> m_camera;
};

// Refused at size 0, the snapshot takes the size the capture ability names and remembers it; a
// remembered size that fails is asked again, and when the device names none the resolution decides.
TEST_F(CChannelPictureTest, SizeFallbackAndCache)
{
    CHandle<CChannel> channel = CameraChannel();
    const uint32_t key = channel->GetLSH();
    const int userID = m_camera->GetUserID();
    const std::string device = std::to_string(m_camera->GetLSH());
    int size = -1;
    int error = 0;
    const DEZ_JPEGPARA para{0, 0};

    // A named size the device cannot capture: remembered, and the resolution's size (5) is taken.
    ASSERT_EQ(Sim().Command("ability ipc1 2"), "ok");
    const std::string path = CChanelPicture::GetPicturePath(channel, false);
    EXPECT_EQ(path,
              CChanelPicture::GetPictureDir() + device + "/" + device + "_1_" + std::to_string(key) + ".jpg");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(GetText(channel->GetData().PicturePath), path);
    ASSERT_TRUE(CChanelPicture::GetCachedSize(key, size));
    EXPECT_EQ(size, 2);
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, false), path);

    // The device names no size any more: the remembered one is dropped.
    ASSERT_EQ(Sim().Command("ability ipc1 none"), "ok");
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, true), path);
    EXPECT_FALSE(CChanelPicture::GetCachedSize(key, size));

    // A resolution without a size: no snapshot, and the line that says why.
    CLogCapture log;
    SetResolution(22);
    const std::string other = CChanelPicture::GetPictureDir() + device + "/other.jpg";
    ASSERT_EQ(Sim().Command("ability ipc1 2"), "ok");
    EXPECT_FALSE(CChanelPicture::SnapshotFromDevice(error, userID, 1, key, para, other));
    EXPECT_EQ(error, DEZ_ERR_UNSUPPORTED);
    ASSERT_EQ(Sim().Command("ability ipc1 none"), "ok");
    EXPECT_FALSE(CChanelPicture::SnapshotFromDevice(error, userID, 1, key, para, other));
    EXPECT_FALSE(CChanelPicture::GetCachedSize(key, size));
    EXPECT_NE(log.Text().find("[qa][GetPicturePath]"), std::string::npos);
    SetResolution(19);

    // The sizes the device names again: the first is taken, remembered and used straight away.
    ASSERT_EQ(Sim().Command("ability ipc1 profile"), "ok");
    EXPECT_TRUE(CChanelPicture::SnapshotFromDevice(error, userID, 1, key, para, other));
    ASSERT_TRUE(CChanelPicture::GetCachedSize(key, size));
    EXPECT_EQ(size, 9);
    ASSERT_EQ(Sim().Command("ability ipc1 none"), "ok");
    EXPECT_TRUE(CChanelPicture::SnapshotFromDevice(error, userID, 1, key, para, other)) << error;
    EXPECT_FALSE(CChanelPicture::SnapshotFromDeviceByAbility(error, userID, 1, key, other));
    EXPECT_EQ(error, 0);
    ASSERT_EQ(Sim().Command("ability ipc1 5 9"), "ok");
    EXPECT_TRUE(CChanelPicture::SnapshotFromDeviceByAbility(error, userID, 1, key, other));
}

// A zero channel shows the shared example picture without asking its device (here logged out); a
// disabled channel whose picture is gone gets none and its stored path is cleared.
TEST_F(CChannelPictureTest, ZeroAndDisabledChannels)
{
    CHandle<CDevice> dvr = AddDevice("dvrB");
    ASSERT_TRUE(dvr->Login());
    CHandle<CChannel> analog = dvr->GetChannel(0);
    CHandle<CChannel> zero = dvr->GetChannel(2);
    const std::string picture = CChanelPicture::GetPicturePath(analog, false);
    ASSERT_FALSE(picture.empty());
    dvr->Logout();
    EXPECT_EQ(CChanelPicture::GetPicturePath(analog, false), picture);
    EXPECT_EQ(CChanelPicture::GetPicturePath(zero, false),
              CChanelPicture::GetPictureDir() + "example_pic.png");
    EXPECT_EQ(GetText(zero->GetData().PicturePath), CChanelPicture::GetPictureDir() + "example_pic.png");
    EXPECT_TRUE(CChanelPicture::GetPicturePath(analog, true).empty());
    EXPECT_EQ(GetText(analog->GetData().PicturePath), "");
    EXPECT_TRUE(CChanelPicture::GetPicturePath(CHandle<CChannel>(), false).empty());
    CChanelPicture::DeleteDir(dvr->GetLSH());
    EXPECT_FALSE(std::filesystem::exists(picture));
}

// A stored picture path outside the thumbnail folder (an imported database may name any file) is
// never shown; without a snapshot to replace it, the stored path is cleared and the file left alone.
TEST_F(CChannelPictureTest, StoredPathOutsideTheFolderIsNotShown)
{
    CTempDir elsewhere;
    const std::string outside = elsewhere / "secret.jpg";
    ASSERT_TRUE(WriteWholeFile(outside, "not a thumbnail"));
    std::filesystem::create_directories(CChanelPicture::GetPictureDir());
    const std::string climbing = CChanelPicture::GetPictureDir() + "../climbed.jpg";
    ASSERT_TRUE(WriteWholeFile(climbing, "beside the folder"));
    CHandle<CDevice> dvr = AddDevice("dvrB");
    ASSERT_TRUE(dvr->Login()); // the first log-in makes the channels
    dvr->Logout();             // logged out, no snapshot replaces the path
    CHandle<CChannel> analog = dvr->GetChannel(0);
    ASSERT_FALSE(analog.Empty());
    for (const std::string& stored : {outside, climbing})
    {
        SCOPED_TRACE(stored);
        analog->SetPicturePath(stored);
        ASSERT_EQ(GetText(analog->GetData().PicturePath), stored);
        EXPECT_EQ(CChanelPicture::GetPicturePath(analog, false), "");
        EXPECT_EQ(GetText(analog->GetData().PicturePath), "");
        EXPECT_TRUE(std::filesystem::exists(stored));
    }
    std::filesystem::remove(climbing);
}

} // namespace DizidTest
