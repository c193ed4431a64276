// Pictures written from the display callback, as the snapshot code does.
#include "PlayerTestSupport.h"

#include "support/HostileTargets.h"
#include "support/TempDir.h"

#include <turbojpeg.h>

using namespace VudoveTest;

namespace
{
struct tagCaptured
{
    std::atomic<int> jpeg{-1};
    std::atomic<int> bmp{-1};
    std::atomic<int> wrongType{-1};
};
} // namespace

TEST(VudoveCapture, DisplayedPictureBecomesJpegAndBmp)
{
    DizidTest::CTempDir dir;
    std::string jpegPath = dir / "snap.jpg", bmpPath = dir / "snap.bmp";
    CPort port;
    const tagTestStream stream = MakeStream(3);
    CDisplayRecorder::Attach(port);
    tagCaptured captured;
    CDisplayRecorder::Of(port).OnPicture(
        [&](int, char* buffer, int size, int width, int height, int type)
        {
            if (captured.jpeg >= 0)
                return;
            captured.wrongType = RDX_ConvertToJpegFile(buffer, size, width, height, 99, &jpegPath[0]);
            captured.bmp = RDX_ConvertToBmpFile(buffer, size, width, height, type, &bmpPath[0]);
            captured.jpeg = RDX_ConvertToJpegFile(buffer, size, width, height, type, &jpegPath[0]);
        });
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_FILE);
    Feed(port, stream.data);
    ASSERT_TRUE(WaitFor([&] { return captured.jpeg >= 0; }));
    EXPECT_EQ(captured.wrongType, 0);
    EXPECT_EQ(captured.bmp, 1);
    EXPECT_EQ(captured.jpeg, 1);
    // A failed conversion inside the callback is the port's error.
    RDX_Stop(port);
    EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_PARAMETER));

    const std::string jpeg = DizidTest::ReadWholeFile(jpegPath);
    tjhandle decompressor = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    ASSERT_EQ(tjDecompressHeader3(decompressor, reinterpret_cast<const unsigned char*>(jpeg.data()),
                                  static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling,
                                  &colorspace),
              0);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width * height * 3));
    EXPECT_EQ(tjDecompress2(decompressor, reinterpret_cast<const unsigned char*>(jpeg.data()),
                            static_cast<unsigned long>(jpeg.size()), rgb.data(), width, 0, height, TJPF_RGB,
                            0),
              0);
    tjDestroy(decompressor);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 120);

    const std::string bmp = DizidTest::ReadWholeFile(bmpPath);
    ASSERT_EQ(bmp.size(), 54u + 160 * 3 * 120);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bmp[18]), 160);
    EXPECT_EQ(static_cast<unsigned char>(bmp[22]), 120);
}

TEST(VudoveCapture, RefusesInconsistentBuffersAndUnwritablePaths)
{
    std::vector<char> i420(160 * 120 * 3 / 2, 64);
    char path[] = "/nonexistent-folder/snap.jpg";
    EXPECT_EQ(RDX_ConvertToJpegFile(i420.data(), static_cast<int>(i420.size()), 160, 120, RDX_PIC_I420, path),
              0);
    EXPECT_EQ(RDX_GetLastError(-1), static_cast<unsigned>(RDX_ERR_WRITE_FILE));
    DizidTest::CTempDir dir;
    std::string good = dir / "plain.jpg";
    EXPECT_EQ(RDX_ConvertToJpegFile(i420.data(), static_cast<int>(i420.size()) - 1, 160, 120, RDX_PIC_I420,
                                    &good[0]),
              0);
    EXPECT_EQ(RDX_GetLastError(-1), static_cast<unsigned>(RDX_ERR_PARAMETER));
    EXPECT_FALSE(DizidTest::PathExists(good));
    EXPECT_EQ(
        RDX_ConvertToJpegFile(i420.data(), static_cast<int>(i420.size()), 160, 120, RDX_PIC_I420, &good[0]),
        1);
    EXPECT_TRUE(DizidTest::PathExists(good));
}

// A snapshot is written only as a regular file: a FIFO, a device or a link at its name is refused
// at once, both formats, with the error that names such a refusal.
TEST(VudoveCapture, WritesOnlyRegularFiles)
{
    std::vector<char> i420(160 * 120 * 3 / 2, 64);
    DizidTest::CTempDir dir;
    const DizidTest::CHostileTargets targets(dir.Path());
    ASSERT_TRUE(targets.Ready());
    for (const DizidTest::tagHostileTarget& target : targets.All())
    {
        std::string path = target.path;
        EXPECT_EQ(RDX_ConvertToJpegFile(i420.data(), static_cast<int>(i420.size()), 160, 120, RDX_PIC_I420,
                                        &path[0]),
                  0)
            << target.kind;
        EXPECT_EQ(RDX_GetLastError(-1), static_cast<unsigned>(RDX_ERR_NOT_REGULAR_FILE)) << target.kind;
        EXPECT_EQ(RDX_ConvertToBmpFile(i420.data(), static_cast<int>(i420.size()), 160, 120, RDX_PIC_I420,
                                       &path[0]),
                  0)
            << target.kind;
        EXPECT_EQ(RDX_GetLastError(-1), static_cast<unsigned>(RDX_ERR_NOT_REGULAR_FILE)) << target.kind;
    }
    EXPECT_TRUE(targets.Untouched());
}
