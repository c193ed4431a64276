// Download throughput against the loopback link's limit: an hour of a continuously recording
// simulated channel fetched by the downloader at full speed (into a catalogued file), the same
// hour taken straight from the SDK's playback into a byte counter, and the same number of bytes
// copied through a plain loopback TCP socket.
#include "BenchDatabase.h"
#include "BenchSimulator.h"
#include "SdkPlayback.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "module/Playback/RemoteFindFile.h"
#include "module/Playback/StreamDownloader.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const std::string& BenchFolder()
{
    static const std::string folder = "/tmp/dizid-bench-download-" + std::to_string(::getpid());
    return folder;
}

std::string WriteProfile()
{
    fs::create_directories(BenchFolder());
    const std::string path = BenchFolder() + "/download-site.xml";
    std::ofstream file(path);
    file << "<site>\n  <device name='dvr1' type='DVR' serial='DZBENCHDOWNLOAD1' analog='1' "
            "mainStream='176x144@25' subStream='128x96@10'>\n"
            "    <user name='admin' password='bench-download'/>\n"
            "    <recording slotSeconds='3600' days='2' continuous='100' motion='0' alarm='0'/>\n"
            "  </device>\n</site>\n";
    return path;
}

// Bytes of the last download, the amount the socket copy moves (0 until measured).
std::atomic<uint64_t> g_hourBytes{0};

// The log-in, the hour's recording and the settings every benchmark here shares.
struct tagHour
{
    int userID = -1;
    long begin = 0;
    long end = 0;
    Dizid::CRemoteFindFile search;
    std::vector<Dizid::CPlaybackFile*> files;
};

tagHour* Hour(benchmark::State& state)
{
    static tagHour* hour = nullptr;
    static std::unique_ptr<DizidBench::CBenchDatabase> database;
    if (hour != nullptr)
        return hour;
    auto& sim = DizidBench::BenchSimulator(&WriteProfile);
    if (!sim.IsRunning())
    {
        state.SkipWithError("the simulator did not start");
        return nullptr;
    }
    database = std::make_unique<DizidBench::CBenchDatabase>(BenchFolder() + "/db", false);
    Dizid::CSystemCfgMgr* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    fs::create_directories(BenchFolder() + "/video");
    settings->GetSystemCfg()->SetVideoFile(BenchFolder() + "/video/");
    DEZ_Init();
    DEZ_SetConnectTime(10000, 0);
    const auto& device = sim.Device("dvr1");
    auto* made = new tagHour;
    made->userID = DEZ_Login_V30(device.address.c_str(), device.port, "admin", "bench-download", nullptr);
    made->begin = (static_cast<long>(std::time(nullptr)) / 3600 - 3) * 3600;
    made->end = made->begin + 3599;
    std::vector<Dizid::CPlaybackFile*> found;
    if (made->userID < 0 ||
        !made->search.FindRocordFiles(found, made->userID, 1, {}, false, made->begin, made->end,
                                      DEZ_RECTYPE_ALL, Dizid::LockedType::All, ""))
    {
        state.SkipWithError("log-in or search failed");
        return nullptr;
    }
    for (Dizid::CPlaybackFile* file : found)
    {
        if (file->m_tBeginTime <= made->begin && file->m_tEndTime >= made->end)
            made->files.push_back(file);
    }
    if (made->files.size() != 1)
    {
        state.SkipWithError("no one recording spans the hour");
        return nullptr;
    }
    hour = made;
    return hour;
}

// Waits for the end of a job: all done (true) or anything else that ends it.
class CJobEnd : public Dizid::CObserver
{
public:
    explicit CJobEnd(Dizid::CStreamDownloader& downloader) : m_downloader(downloader)
    {
        RegisterWith(&downloader);
    }
    ~CJobEnd() override { UnregisterWithAll(); }
    void Update() override
    {
        const int state = m_downloader.GetState();
        if (state != 2 && state != 3 && state != 4)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = state;
        m_wake.notify_all();
    }
    bool WaitAllDone()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::minutes(10), [&] { return m_state != 0; });
        return m_state == 3;
    }

private:
    Dizid::CStreamDownloader& m_downloader;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_state = 0;
};

// Fetches the hour with downloader into a catalogued file; false when the job did not finish
// with all done.
bool DownloadHour(Dizid::CStreamDownloader& downloader, tagHour& hour)
{
    CJobEnd end(downloader);
    downloader.SetParams(
        new Dizid::CStreamDownloaderParam({{Dizid::CPlaybackFile::DVRContinuous, hour.userID}},
                                          {{Dizid::CPlaybackFile::DVRContinuous, 1}}, 9, 7, "Bench", "Cam"));
    return downloader.Download(hour.files, {}, {}) && end.WaitAllDone();
}

void BM_DownloadAnHour(benchmark::State& state)
{
    tagHour* hour = Hour(state);
    if (hour == nullptr)
        return;
    uint64_t bytes = 0;
    for (auto _ : state)
    {
        Dizid::CStreamDownloader downloader;
        if (!DownloadHour(downloader, *hour))
        {
            state.SkipWithError("the download failed");
            return;
        }
        const Dizid::tagClipFileData row = downloader.GetClipFile();
        bytes += row.FileSize;
        g_hourBytes = row.FileSize;
        state.PauseTiming();
        Dizid::CSingleton<Dizid::CFileMgr>::Instance()->DelClipFile(row.LSH, true);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["file_MB"] = static_cast<double>(g_hourBytes.load()) / 1e6;
}
BENCHMARK(BM_DownloadAnHour)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What finishing one downloaded hour costs: opening it in the local file player for its times
// and taking its thumbnail (part of every BM_DownloadAnHour iteration).
void BM_FinishAnHourFile(benchmark::State& state)
{
    tagHour* hour = Hour(state);
    if (hour == nullptr)
        return;
    Dizid::CStreamDownloader downloader;
    if (!DownloadHour(downloader, *hour))
    {
        state.SkipWithError("the download failed");
        return;
    }
    const Dizid::tagClipFileData row = downloader.GetClipFile();
    const std::string jpeg = BenchFolder() + "/finish.jpg";
    for (auto _ : state)
    {
        std::unique_ptr<Dizid::CMediaFileProbe> probe = Dizid::CMediaFileProbe::Create();
        if (!probe->StartPlay(Dizid::GetText(row.FilePath)) || !probe->Snapshot(jpeg))
            state.SkipWithError("the file did not open");
        benchmark::DoNotOptimize(probe->GetFileEndTime());
        probe->StopPlay();
    }
    Dizid::CSingleton<Dizid::CFileMgr>::Instance()->DelClipFile(row.LSH, true);
}
BENCHMARK(BM_FinishAnHourFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The SDK's playback of the same hour at full speed into a byte counter: what the device link
// gives without the downloader's file, catalogue and thumbnail.
struct tagCounted
{
    std::atomic<uint64_t> bytes{0};
};

void CountData(int, unsigned int, unsigned char*, unsigned int size, void* user)
{
    static_cast<tagCounted*>(user)->bytes += size;
}

void BM_SdkPlaybackAnHour(benchmark::State& state)
{
    tagHour* hour = Hour(state);
    if (hour == nullptr)
        return;
    uint64_t bytes = 0;
    for (auto _ : state)
    {
        tagCounted counted;
        if (DizidBench::PlayBackAtFullSpeed(hour->userID, 1, hour->begin, hour->end + 1, &CountData,
                                            &counted) < 0)
        {
            state.SkipWithError("the playback did not start");
            return;
        }
        bytes += counted.bytes;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SdkPlaybackAnHour)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same number of bytes through one loopback TCP connection, 64 KiB writes and reads.
void BM_LoopbackSocketCopy(benchmark::State& state)
{
    const uint64_t total = g_hourBytes.load() != 0 ? g_hourBytes.load() : 256ull << 20;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        state.SkipWithError("no loopback socket");
        return;
    }
    std::vector<char> buffer(64 * 1024, 'x');
    for (auto _ : state)
    {
        std::thread sender(
            [&]
            {
                const int peer = ::accept(listener, nullptr, nullptr);
                for (uint64_t sent = 0; peer >= 0 && sent < total;)
                {
                    const ssize_t n =
                        ::send(peer, buffer.data(), std::min<uint64_t>(buffer.size(), total - sent), 0);
                    if (n <= 0)
                        break;
                    sent += static_cast<uint64_t>(n);
                }
                if (peer >= 0)
                    ::close(peer);
            });
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        std::vector<char> in(64 * 1024);
        uint64_t received = 0;
        if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        {
            ssize_t n;
            while ((n = ::recv(client, in.data(), in.size(), 0)) > 0)
                received += static_cast<uint64_t>(n);
        }
        ::close(client);
        sender.join();
        if (received != total)
            state.SkipWithError("short copy");
    }
    ::close(listener);
    state.SetBytesProcessed(static_cast<int64_t>(total * state.iterations()));
    state.counters["copy_MB"] = static_cast<double>(total) / 1e6;
}
BENCHMARK(BM_LoopbackSocketCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
