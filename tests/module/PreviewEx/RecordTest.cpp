// Local recording through the process's recording store, and the recording
// side of a live preview (start, header first, catalogue of finished files).
#include "module/PreviewEx/Record.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "module/PreviewEx/Private/PreviewRecording.h"
#include "module/PreviewEx/RecordSource.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"
#include "platform/RecStore/RecStore.h"

#include "support/GeneratedStream.h"
#include "support/LockedList.h"
#include "support/MediaProbe.h"
#include "support/TestDatabase.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::WaitFor;

namespace
{
namespace fs = std::filesystem;

constexpr std::int64_t kStartWallUs = 1700000039500000LL;
constexpr time_t kStart = static_cast<time_t>(kStartWallUs / 1000000);
constexpr std::size_t kHeader = 40;
constexpr int kDataType = 2;

// Ten seconds at 25 frames a second, with the wall time of every frame in it.
const DizidTest::tagGeneratedStream& TenSeconds()
{
    static const auto stream = DizidTest::MakeGeneratedStream(25, 250, kStartWallUs);
    return stream;
}

// The recording folder and the volume the store sees, for the whole program:
// the store is made once per process.
struct tagStoreVolume
{
    static constexpr unsigned long long kPlenty = 1ull << 40;
    static constexpr unsigned long long kLimit = 1ull << 30;
    std::atomic<unsigned long long> freeBytes{kPlenty};
    CTempDir folder;

    static tagStoreVolume& Get()
    {
        static tagStoreVolume volume;
        return volume;
    }
    static bool Query(const char*, unsigned long long* freeBytes, void*)
    {
        *freeBytes = Get().freeBytes.load();
        return true;
    }
};

// What a preview gives its recording side.
class CFakeSource : public CRecordSource
{
public:
    CFakeSource()
    {
        m_param.strDeviceAddress = "fe80::1";
        m_param.wDevicePort = 8000;
        m_param.iChannelNo = 3;
        m_param.iCameraId = 21;
        m_param.iSMSId = -1;
        m_param.iChannelLSH = 12;
    }
    bool GetRecordParam(PreviewRecordParam& param) const override
    {
        param = m_param;
        return m_bHasParam;
    }
    void GetStreamHeader(unsigned char (&header)[s_nHeaderSize]) const override
    {
        std::memcpy(header, m_header, sizeof(header));
    }
    void MakeKeyFrame() override { ++m_nKeyFrames; }

    PreviewRecordParam m_param;
    bool m_bHasParam = true;
    unsigned char m_header[s_nHeaderSize] = {};
    int m_nKeyFrames = 0;
};

// A recorder's notifications; finished files are catalogued as a preview does.
class CRecordWatcher : public CObserver
{
public:
    CRecordWatcher(CRecord& record, CPreviewRecording* recording) : m_record(record), m_pRecording(recording)
    {
        RegisterWith(&record);
    }
    ~CRecordWatcher() override { UnregisterWithAll(); }

    void Update() override
    {
        m_states.Add(m_record.GetState());
        if (m_record.GetState() != CRecord::FileFinished)
            return;
        m_files.Add(m_record.GetFinishFile());
        tagClipFileData row;
        if (m_pRecording != nullptr && m_pRecording->CatalogueFinishedFile(row))
            m_rows.Add(row);
    }
    std::vector<int> States() const { return m_states.Items(); }
    std::vector<std::string> Files() const { return m_files.Items(); }
    std::vector<tagClipFileData> Rows() const { return m_rows.Items(); }

private:
    CRecord& m_record;
    CPreviewRecording* m_pRecording;
    DizidTest::CLockedList<int> m_states;
    DizidTest::CLockedList<std::string> m_files;
    DizidTest::CLockedList<tagClipFileData> m_rows;
};

class CNoPictureProbe : public CMediaFileProbe
{
public:
    bool StartPlay(const std::string&) override { return true; }
    time_t GetFileBeginTime() const override { return kStart; }
    time_t GetFileEndTime() const override { return kStart + 9; }
    bool Snapshot(const std::string&) override { return false; }
    void StopPlay() override {}
};

class Record : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tagStoreVolume& volume = tagStoreVolume::Get();
        volume.freeBytes = tagStoreVolume::kPlenty;
        CRecord::SetStoreTuning(
            [](tagStoreInfo& info)
            {
                info.ullFreeSpaceBytes = tagStoreVolume::kLimit;
                info.nCheckIntervalMs = 20;
                info.pfnFreeSpace = &tagStoreVolume::Query;
            });
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(volume.folder.Path() + "/");
        m_record = std::make_unique<CRecord>();
        m_recording = std::make_unique<CPreviewRecording>(*m_record, m_source);
    }
    void TearDown() override
    {
        m_record->StopRecord();
        m_recording.reset();
        m_record.reset();
        CMediaFileProbe::SetFactory(nullptr);
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
    }

    bool Start()
    {
        CErrorMgr::ErrorMgrSubModule sub = CErrorMgr::SubOwn;
        uint32_t number = 0;
        return m_recording->Start(sub, number);
    }
    void UseHeader() { std::memcpy(m_source.m_header, TenSeconds().stream.data(), kHeader); }
    void Feed(std::size_t from = 0, std::size_t to = std::string::npos, std::size_t piece = 2000)
    {
        const std::vector<uint8_t>& stream = TenSeconds().stream;
        to = std::min(to, stream.size() - kHeader);
        for (std::size_t offset = from; offset < to; offset += piece)
            m_recording->Input(stream.data() + kHeader + offset,
                               static_cast<unsigned>(std::min(piece, to - offset)), kDataType);
    }

    // Records the stream up to byte `to` of its data; the one catalogue row
    // the watcher got for it.
    tagClipFileData RecordOnce(CRecordWatcher& watcher, std::size_t to)
    {
        UseHeader();
        const std::size_t before = watcher.Rows().size();
        EXPECT_TRUE(Start());
        Feed(0, to);
        m_record->StopRecord();
        const std::vector<tagClipFileData> rows = watcher.Rows();
        EXPECT_EQ(rows.size(), before + 1);
        return rows.size() == before + 1 ? rows.back() : tagClipFileData();
    }

    DizidTest::CTestDatabase m_db;
    CFakeSource m_source;
    std::unique_ptr<CRecord> m_record;
    std::unique_ptr<CPreviewRecording> m_recording;
};
} // namespace

TEST_F(Record, StoreKeysNameTheDeviceChannelCameraAndServer)
{
    RecordParam param;
    param.strDeviceAddress = "fe80::1:2";
    param.wDevicePort = 8000;
    param.iChannelNo = 33;
    param.iCameraId = 7;
    param.iSMSId = -1;
    EXPECT_EQ(CRecord::MakeStoreKey(param), "fe80##1#2_8000_33_7_-1");
    param.strDeviceAddress = "10.0.0.5";
    param.iSMSId = 4;
    EXPECT_EQ(CRecord::MakeStoreKey(param), "10.0.0.5_8000_33_7_4");
}

// Started without a header, the recording gets the preview's header before its
// first data; a second start closes the first recording before opening.
TEST_F(Record, HeaderComesFirstAndARestartStopsBeforeItStarts)
{
    CRecordWatcher watcher(*m_record, nullptr);
    ASSERT_TRUE(Start()); // the connection has no header yet
    EXPECT_EQ(m_source.m_nKeyFrames, 1);
    EXPECT_TRUE(m_record->IsRecording());
    EXPECT_FALSE(m_record->IsHeaderWritten());
    EXPECT_EQ(m_record->GetRecordName(), "fe80##1_8000_3_21_-1");
    UseHeader();
    Feed(0, 4000);
    EXPECT_TRUE(m_record->IsHeaderWritten());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_record->IsHeaderWritten()); // this time the header came with the start
    m_record->StopRecord();
    m_record->StopRecord(); // idle: nothing more
    std::vector<int> startsAndStops = watcher.States();
    startsAndStops.erase(std::remove(startsAndStops.begin(), startsAndStops.end(), CRecord::FileFinished),
                         startsAndStops.end());
    EXPECT_EQ(startsAndStops, (std::vector<int>{CRecord::RecordStarted, CRecord::RecordStopped,
                                                CRecord::RecordStarted, CRecord::RecordStopped}));
}

// A header packet shorter than a header is never read past its end: the recording takes the
// connection's header and goes on.
TEST_F(Record, ShortHeaderPacketIsNotTakenAsAHeader)
{
    ASSERT_TRUE(Start()); // the connection has no header yet
    UseHeader();
    const std::vector<uint8_t> cut(TenSeconds().stream.begin(), TenSeconds().stream.begin() + 12);
    m_recording->Input(cut.data(), static_cast<unsigned>(cut.size()), 1);
    EXPECT_TRUE(m_record->IsHeaderWritten());
    Feed(0, 40000);
    EXPECT_TRUE(m_record->IsRecording());
    m_record->StopRecord();
}

TEST_F(Record, StartFailuresCarryTheirSource)
{
    m_source.m_bHasParam = false;
    CErrorMgr::ErrorMgrSubModule sub = CErrorMgr::SubPlayer;
    uint32_t number = 99;
    EXPECT_FALSE(m_recording->Start(sub, number));
    EXPECT_EQ(sub, CErrorMgr::SubOwn);
    EXPECT_EQ(number, 1u);

    // Two recorders of one camera: the store opens the key once.
    m_source.m_bHasParam = true;
    ASSERT_TRUE(Start());
    CRecord second;
    PreviewRecordParam param;
    m_source.GetRecordParam(param);
    EXPECT_FALSE(second.StartRecord(param, nullptr, 0));
    EXPECT_EQ(second.GetSubModule(), CErrorMgr::SubRecordStore);
    EXPECT_EQ(static_cast<int>(second.GetErrorNo()), RECSTORE_ERR_KEY_RECORDING);
    EXPECT_EQ(m_source.m_nKeyFrames, 1);
}

// A recording whose thumbnail cannot be made is still catalogued, without one.
TEST_F(Record, RecordingWithoutThumbnailIsKeptAndCatalogued)
{
    CMediaFileProbe::SetFactory([] { return std::make_unique<CNoPictureProbe>(); });
    CRecordWatcher watcher(*m_record, m_recording.get());
    const tagClipFileData row = RecordOnce(watcher, 60000);
    EXPECT_NE(row.LSH, INVALID_LSH);
    EXPECT_TRUE(DizidTest::PathExists(GetText(row.FilePath)));
    EXPECT_EQ(GetText(row.Picture), "");
    EXPECT_EQ(row.FileStartTime, kStart);
    EXPECT_EQ(row.FileSize, fs::file_size(GetText(row.FilePath)));
}

// Ten seconds of stream through the store become one catalogued .mp4 of ten
// seconds with its thumbnail.
TEST_F(Record, IntegrationTenSecondsAreCataloguedAndLastTenSeconds)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    CRecordWatcher watcher(*m_record, m_recording.get());
    const tagClipFileData row = RecordOnce(watcher, std::string::npos);
    tagClipFileData stored;
    ASSERT_TRUE(CSingleton<CFileMgr>::Instance()->FindClipFileByLSH(stored, row.LSH));
    const std::string path = GetText(stored.FilePath);
    EXPECT_EQ(path, watcher.Files().at(0));
    EXPECT_EQ(path.rfind(tagStoreVolume::Get().folder.Path() + "/", 0), 0u);
    EXPECT_EQ(stored.FileType, tagClipFileData::FileTypes(0));
    EXPECT_EQ(stored.ChannelLSH, 12u);
    EXPECT_EQ(stored.StreamLSH, 21u);
    EXPECT_EQ(stored.FileStartTime, kStart);
    EXPECT_EQ(stored.CreateTime, kStart);
    EXPECT_NEAR(static_cast<double>(stored.FileStopTime - stored.FileStartTime), 10.0, 1.0);
    EXPECT_NEAR(DizidTest::ProbeDuration(path), 10.0, 1.0);
    EXPECT_EQ(DizidTest::DecodeErrors(path), "");
    EXPECT_EQ(stored.FileSize, fs::file_size(path));
    const std::string thumbnail = (fs::path(path).parent_path() / GetText(stored.Picture)).string();
    EXPECT_EQ(thumbnail, path.substr(0, path.size() - 4) + ".jpg");
    EXPECT_EQ(DizidTest::DecodeErrors(thumbnail), "");
}

// Below the free-space limit the store deletes its oldest file (and its
// catalogue row goes), then reports the disk full to the recorder's observers.
TEST_F(Record, IntegrationFullDiskReachesTheObservers)
{
    CRecordWatcher watcher(*m_record, m_recording.get());
    const tagClipFileData old = RecordOnce(watcher, 60000);
    ASSERT_NE(old.LSH, INVALID_LSH);

    ASSERT_TRUE(Start());
    Feed(60000, 120000);
    tagStoreVolume::Get().freeBytes = 0;
    std::size_t offset = 120000;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            const std::vector<int> states = watcher.States();
            if (std::find(states.begin(), states.end(), CRecord::DiskFull) != states.end())
                return true;
            Feed(offset, offset + 2000); // the full mark is noticed on the next data
            offset = (offset + 2000) % (TenSeconds().stream.size() - kHeader);
            return false;
        },
        // the store's thread may first wait for a picture of the short file to write
        DizidTest::Stretched(std::chrono::milliseconds(10000))));
    tagStoreVolume::Get().freeBytes = tagStoreVolume::kPlenty;
    EXPECT_TRUE(m_record->IsRecording()); // the recorder goes on; the store drops data until space comes back
    EXPECT_TRUE(WaitFor([&] { return !DizidTest::PathExists(GetText(old.FilePath)); }));
    tagClipFileData gone;
    EXPECT_FALSE(CSingleton<CFileMgr>::Instance()->FindClipFileByLSH(gone, old.LSH));
}
