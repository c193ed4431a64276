#include "module/Playback/Private/StorageStream.h"
#include "module/Playback/Private/StorageException.h"
#include "module/Playback/Private/StorageStreamEx.h"
#include "module/Public/ErrorMgr.h"
#include "platform/StreamParse/StreamParse.h"

#include "support/GeneratedStream.h"
#include "support/MediaProbe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::ReadWholeFile;
using DizidTest::WriteWholeFile;

namespace
{
constexpr std::int64_t kStartWallUs = 1700000000000000LL;
constexpr std::size_t kHeader = 40;
const std::uint64_t kOpenFailed =
    CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubOwn, CStorageStream::s_nOpenFileFailed);

const DizidTest::tagGeneratedStream& SmallStream()
{
    static const auto stream = DizidTest::MakeGeneratedStream(10, 40, kStartWallUs);
    return stream;
}

// Over 1 MiB, so a resume looks at its end only.
const DizidTest::tagGeneratedStream& LargeStream()
{
    static const auto stream = DizidTest::MakeGeneratedStream(25, 300, kStartWallUs, 640, 480);
    return stream;
}

std::string Text(const std::vector<std::uint8_t>& bytes, std::size_t from = 0,
                 std::size_t to = std::string::npos)
{
    to = std::min(to, bytes.size());
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// Offsets (in the whole stream, header included) of the video packets and whether each is a key frame.
struct tagVideoPacket
{
    std::size_t offset;
    bool key;
};

std::vector<tagVideoPacket> VideoPackets(const std::vector<std::uint8_t>& stream)
{
    std::vector<tagVideoPacket> packets;
    const int handle = StreamParseGetSafeHandle();
    StreamParseOpenStreamEx(handle, stream.data());
    StreamParseInputData(handle, stream.data() + kHeader, static_cast<unsigned int>(stream.size() - kHeader));
    tagStreamParsePacket packet;
    while (StreamParseGetPacketEx(handle, &packet) == 0)
    {
        if (packet.nType == STREAMPARSE_PACKET_KEY || packet.nType == STREAMPARSE_PACKET_VIDEO)
            packets.push_back({kHeader + static_cast<std::size_t>(packet.llOffset),
                               packet.nType == STREAMPARSE_PACKET_KEY});
    }
    StreamParseClose(handle);
    return packets;
}

struct tagResumeCase
{
    const char* name;
    std::size_t keep;       // bytes the interrupted download left in the file
    std::size_t resendFrom; // where the source sends data again (after its header)
};

// A download interrupted after keep bytes and resumed: the source sends its
// header again and then its data from resendFrom.  Returns the file, and what
// each InputData call returned.
std::string Resume(const std::string& path, const std::vector<std::uint8_t>& stream,
                   const tagResumeCase& resume, std::vector<unsigned int>& results)
{
    EXPECT_TRUE(WriteWholeFile(path, Text(stream, 0, resume.keep)));
    CStorageStreamEx writer;
    EXPECT_TRUE(writer.StartStorage(path, true)) << resume.name;
    results.push_back(writer.InputData(stream.data(), kHeader));
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = resume.resendFrom; at < stream.size(); at += kChunk)
        results.push_back(writer.InputData(stream.data() + at,
                                           static_cast<unsigned int>(std::min(kChunk, stream.size() - at))));
    EXPECT_EQ(writer.GetWritten(), stream.size()) << resume.name;
    writer.StopStorage(std::string());
    return ReadWholeFile(path);
}

std::vector<tagResumeCase> ResumeCases(const std::vector<std::uint8_t>& stream)
{
    const auto video = VideoPackets(stream);
    std::size_t keyBefore = 0; // the last key frame before packet 17
    for (std::size_t i = 0; i < 17; ++i)
    {
        if (video[i].key)
            keyBefore = video[i].offset;
    }
    return {
        {"only the header was written", kHeader, kHeader},
        {"cut inside the first frame", video[0].offset + 300, kHeader},
        {"cut inside a TS packet of a later frame", video[17].offset + 188 * 2 + 50, kHeader},
        {"cut right at a packet boundary", video[23].offset, kHeader},
        {"source resends from an earlier key frame", video[17].offset + 188 * 2 + 50, keyBefore},
        {"nothing was lost", stream.size(), kHeader},
    };
}
} // namespace

TEST(StorageStream, WritesRenamesAndReplaces)
{
    CTempDir dir;
    CStorageStream writer;
    const unsigned char bytes[] = "stream";
    EXPECT_EQ(writer.InputData(bytes, 6), -1) << "no file open";

    ASSERT_TRUE(writer.StartStorage(dir / "temp"));
    EXPECT_EQ(writer.InputData(bytes, 6), 0);
    EXPECT_EQ(writer.GetWritten(), 6u);
    writer.StopStorage(dir / "temp");
    EXPECT_EQ(ReadWholeFile(dir / "temp"), "stream") << "its own name: only closed";
    writer.StopStorage(dir / "final");
    EXPECT_FALSE(DizidTest::PathExists(dir / "final")) << "nothing open any more";

    ASSERT_TRUE(WriteWholeFile(dir / "final", "older file"));
    ASSERT_TRUE(writer.StartStorage(dir / "temp"));
    writer.InputData(bytes, 6);
    writer.StopStorage(dir / "final");
    EXPECT_EQ(ReadWholeFile(dir / "final"), "stream");
    EXPECT_FALSE(DizidTest::PathExists(dir / "temp"));

    ASSERT_TRUE(writer.StartStorage(dir / "temp"));
    EXPECT_THROW(writer.StopStorage(dir / "missing-folder/final"), CStorageException);
    EXPECT_FALSE(writer.StartStorage(dir / "missing-folder/file"));
    EXPECT_EQ(writer.GetLastErrorCode(), kOpenFailed);
}

// The file keeps everything up to its last complete frame; the source's data
// are skipped up to that frame and taken from there: the result is the
// source's stream exactly, with no frame twice and nothing left of a cut one.
TEST(StorageStreamEx, ResumeContinuesAfterTheLastCompletePacketWithNoPacketTwice)
{
    CTempDir dir;
    const std::vector<std::uint8_t>& stream = SmallStream().stream;
    for (const tagResumeCase& resume : ResumeCases(stream))
    {
        std::vector<unsigned int> results;
        const std::string file = Resume(dir / "download", stream, resume, results);
        EXPECT_EQ(file.size(), stream.size()) << resume.name;
        EXPECT_TRUE(file == Text(stream)) << resume.name;
        EXPECT_EQ(results.front(), 0u) << resume.name << ": the header is not written again";
    }
}

// Only the file's last 1 MiB is looked at; chunks wholly before the resume
// point are dropped and count 0.
TEST(StorageStreamEx, ResumeOfALargeFileAnalysesItsEnd)
{
    CTempDir dir;
    const std::vector<std::uint8_t>& stream = LargeStream().stream;
    ASSERT_GT(stream.size(), 5u * 1024 * 1024 / 4);
    const auto video = VideoPackets(stream);
    const tagResumeCase resume{"large", video[video.size() - 20].offset + 1000, kHeader};
    std::vector<unsigned int> results;
    const std::string file = Resume(dir / "download", stream, resume, results);
    EXPECT_TRUE(file == Text(stream));
    std::size_t dropped = 0;
    while (dropped < results.size() && results[dropped] == 0)
        ++dropped;
    EXPECT_GT(dropped, 100u) << "the chunks before the resume point count 0";
    EXPECT_GT(results[dropped], 0u);
}

TEST(StorageStreamEx, EmptyFileIsWrittenFromTheStartAndBadPathsFail)
{
    CTempDir dir;
    const std::vector<std::uint8_t>& stream = SmallStream().stream;
    ASSERT_TRUE(WriteWholeFile(dir / "empty", ""));
    CStorageStreamEx writer;
    ASSERT_TRUE(writer.StartStorage(dir / "empty", true));
    EXPECT_FALSE(writer.IsSeekingResumePoint());
    EXPECT_EQ(writer.InputData(stream.data(), static_cast<unsigned int>(stream.size())), stream.size());
    writer.StopStorage(std::string());
    EXPECT_TRUE(ReadWholeFile(dir / "empty") == Text(stream));

    EXPECT_FALSE(writer.StartStorage(dir / "missing-folder/file", true));
    EXPECT_EQ(writer.GetLastErrorCode(), kOpenFailed);
}

// A resumed download plays as a whole in the FFmpeg tools, with the source's duration.
TEST(StorageStreamEx, IntegrationResumedFilePlaysInFFmpegTools)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    CTempDir dir;
    const std::vector<std::uint8_t>& stream = SmallStream().stream;
    const tagResumeCase resume = ResumeCases(stream)[2];
    std::vector<unsigned int> results;
    Resume(dir / "download.ts", stream, resume, results);
    EXPECT_NEAR(DizidTest::ProbeDuration(dir / "download.ts"), 40 / 25.0, 0.1);
    EXPECT_EQ(DizidTest::DecodeErrors(dir / "download.ts"), "");
}
