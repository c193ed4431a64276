// CPU of 16 remote playback windows (4 recorders x 4 channels, 704x576 at 25 frames a second)
// played in synchronous mode, beside the same 16 windows each playing on its own and beside ffmpeg
// decoding the same recorded data.
//
// SynPlayback/1: the first window starts, synchronous mode goes on, the other 15 join and all jump
// to one moment; SynPlayback/0: each window starts by itself at that moment.  After the pictures
// settle, this process's CPU (SDK receiving, player decoding, the group's 500 ms pass) and the
// simulator's are read over kWindowSeconds.  BareDecode: the same span of every channel taken
// through the SDK's playback into files, decoded by 16 ffmpeg processes at once, paced (-re) and
// as fast as they go, less what starting ffmpeg costs (one picture decoded).
//
// Counters: client_pct and ffmpeg_pct / ffmpeg_unpaced_pct, % of one core per stream and media
// second; shown_fps, pictures shown per window and second; spread_s, the widest difference
// between the windows' shown times while measured; simulator_pct, % of one core for all streams.
#include "BenchDatabase.h"
#include "BenchSimulator.h"
#include "FfmpegCpu.h"
#include "ProcessUsage.h"
#include "SdkPlayback.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Public/RelinkableHandle.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Vudove/Vudove.h"
#include "support/ShownSpread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr int kDevices = 4;
constexpr int kChannels = 4;
constexpr int kStreams = kDevices * kChannels;
constexpr int kWindowSeconds = 10;
constexpr int kSettleMs = 2500;

const std::string& BenchFolder()
{
    static const std::string folder = "/tmp/dizid-bench-synplay-" + std::to_string(::getpid());
    return folder;
}

std::string DeviceName(int i)
{
    return "dvr" + std::to_string(i);
}

std::string Password(int i)
{
    return "bench-syn-" + std::to_string(i);
}

std::string WriteProfile()
{
    fs::create_directories(BenchFolder());
    const std::string path = BenchFolder() + "/synplay-site.xml";
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < kDevices; ++i)
    {
        file << "  <device name='" << DeviceName(i) << "' type='DVR' serial='DZBENCHSYNPLAY" << i
             << "' analog='" << kChannels << "' mainStream='704x576@25' subStream='352x288@25'>\n"
             << "    <user name='admin' password='" << Password(i) << "'/>\n"
             << "    <recording slotSeconds='3600' days='2' continuous='100' motion='0' alarm='0'/>\n"
             << "  </device>\n";
    }
    file << "</site>\n";
    return path;
}

// A window: a registered display surface that counts its pictures.
struct tagWindow
{
    std::atomic<size_t> pictures{0};
    static void OnPicture(void*, void* user) { ++static_cast<tagWindow*>(user)->pictures; }
};

// The recorders logged in through the device manager, a camera per channel with its controller
// and found recordings, and the moment every run plays from.  Built once.
struct tagSite
{
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    std::vector<Dizid::CRelinkableHandle<Dizid::CStream>> cameras;
    std::vector<std::unique_ptr<Dizid::CPlaybackRemote>> remotes;
    std::array<tagWindow, kStreams> windows;
    std::vector<int> ownLogins; // the benchmark's own log-ins, for the bare capture
    long from = 0;
};

bool BindCamera(tagSite& site, const Dizid::CHandle<Dizid::CDevice>& device, uint32_t channelNo,
                long dayBegin)
{
    const Dizid::CHandle<Dizid::CChannel> channel = device->GetChannelByChanNo(channelNo);
    if (channel.Empty())
        return false;
    Dizid::tagStreamData data;
    data.LSH = static_cast<uint32_t>(site.cameras.size() + 1);
    data.ChannelLSH = channel->GetLSH();
    Dizid::SetText(data.Name, "cam" + std::to_string(data.LSH));
    site.cameras.emplace_back(new Dizid::CStream(data, channel, nullptr), true);
    site.remotes.push_back(std::make_unique<Dizid::CPlaybackRemote>());
    Dizid::CPlaybackRemote& remote = *site.remotes.back();
    remote.SetStream(site.cameras.back());
    std::vector<Dizid::CPlaybackFile*> files;
    return remote.FindRocordFiles(files, dayBegin, dayBegin + 86399, DEZ_RECTYPE_ALL, Dizid::LockedType::All,
                                  "") &&
           !files.empty();
}

tagSite* Site(benchmark::State& state)
{
    static tagSite* site = nullptr;
    if (site != nullptr)
        return site;
    auto& sim = DizidBench::BenchSimulator(&WriteProfile);
    if (!sim.IsRunning())
    {
        state.SkipWithError("the simulator did not start");
        return nullptr;
    }
    new DizidBench::CBenchDatabase(BenchFolder() + "/db", false); // lives as long as the program
    Dizid::CChanelPicture::SetPictureDir(BenchFolder() + "/pictures/");
    Dizid::CSystemCfgMgr* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    settings->GetSystemCfg()->SetVideoFile(BenchFolder() + "/video/");
    settings->GetSystemCfg()->SetCaptureFile(BenchFolder() + "/capture/");
    DEZ_Init();
    DEZ_SetConnectTime(10000, 0);

    auto* made = new tagSite;
    const long now = static_cast<long>(std::time(nullptr));
    const long dayBegin = Dizid::LocalMidnight(Dizid::LocalMidnight(now) - 1);
    made->from = dayBegin + 10 * 3600 + 60;
    for (int i = 0; i < kDevices; ++i)
    {
        const auto& endpoint = sim.Device(DeviceName(i));
        auto device = Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->CreateDeviceByIP(
            DeviceName(i), endpoint.address, endpoint.port, "admin", Password(i), "");
        if (device.Empty() || !device->Login())
        {
            state.SkipWithError("a recorder did not log in");
            return nullptr;
        }
        made->devices.push_back(device);
        made->ownLogins.push_back(
            DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", Password(i).c_str(), nullptr));
        for (uint32_t channel = 1; channel <= kChannels; ++channel)
        {
            if (!BindCamera(*made, device, channel, dayBegin))
            {
                state.SkipWithError("a camera's recordings were not found");
                return nullptr;
            }
        }
    }
    for (tagWindow& window : made->windows)
        RDX_RegisterSurface(&window, &tagWindow::OnPicture, &window);
    site = made;
    return site;
}

std::array<long, kStreams> Shown(const tagSite& site)
{
    std::array<long, kStreams> times{};
    for (int i = 0; i < kStreams; ++i)
        times[i] = site.remotes[i]->m_player.GetOSDTime();
    return times;
}

bool WaitAllShowing(const tagSite& site)
{
    const auto until = steady_clock::now() + seconds(20);
    while (steady_clock::now() < until)
    {
        const auto times = Shown(site);
        if (std::all_of(times.begin(), times.end(), [](long t) { return t > 0; }))
            return true;
        std::this_thread::sleep_for(milliseconds(20));
    }
    return false;
}

// Starts the windows as the page does in synchronous mode: the first plays, the rest join, all jump.
bool StartSynchronous(tagSite& site, Dizid::SynPlaybackRemote& sync)
{
    if (!sync.AddPlaybackRemote(site.remotes[0].get(), &site.windows[0]) || !sync.StartSyncPlayback() ||
        !site.remotes[0]->StartPlayback(&site.windows[0], site.from))
        return false;
    const auto until = steady_clock::now() + seconds(10);
    while (site.remotes[0]->m_player.GetOSDTime() <= 0 && steady_clock::now() < until)
        std::this_thread::sleep_for(milliseconds(20));
    for (int i = 1; i < kStreams; ++i)
    {
        if (!sync.AddPlaybackRemote(site.remotes[i].get(), &site.windows[i]))
            return false;
    }
    return sync.SetSyncPlaybackTime(site.from);
}

bool StartEachAlone(tagSite& site)
{
    for (int i = 0; i < kStreams; ++i)
    {
        if (!site.remotes[i]->StartPlayback(&site.windows[i], site.from))
            return false;
    }
    return true;
}

void SynPlayback(benchmark::State& state)
{
    const bool synchronous = state.range(0) != 0;
    tagSite* site = Site(state);
    if (site == nullptr)
        return;
    auto& sim = DizidBench::BenchSimulator(&WriteProfile);
    for (auto _ : state)
    {
        Dizid::SynPlaybackRemote sync;
        const bool started = synchronous ? StartSynchronous(*site, sync) : StartEachAlone(*site);
        if (!started || !WaitAllShowing(*site))
        {
            state.SkipWithError("the windows did not start");
            break;
        }
        std::this_thread::sleep_for(milliseconds(kSettleMs));

        size_t picturesBefore = 0;
        for (const tagWindow& window : site->windows)
            picturesBefore += window.pictures;
        const double ownBefore = DizidBench::OwnCpuSeconds();
        const double simBefore = DizidBench::ProcessCpuSeconds(sim.Pid());
        const auto start = steady_clock::now();
        long spread = 0;
        while (steady_clock::now() - start < seconds(kWindowSeconds))
        {
            spread = std::max(spread, DizidTest::ShownSpread(Shown(*site)));
            std::this_thread::sleep_for(milliseconds(100));
        }
        const double own = DizidBench::OwnCpuSeconds() - ownBefore;
        const double simulator = DizidBench::ProcessCpuSeconds(sim.Pid()) - simBefore;
        const double elapsed = std::chrono::duration<double>(steady_clock::now() - start).count();
        size_t pictures = 0;
        for (const tagWindow& window : site->windows)
            pictures += window.pictures;
        pictures -= picturesBefore;

        sync.Clear();
        for (auto& remote : site->remotes)
            remote->StopPlayback();
        state.counters["client_pct"] = 100.0 * own / (elapsed * kStreams);
        state.counters["shown_fps"] = static_cast<double>(pictures) / elapsed / kStreams;
        state.counters["spread_s"] = static_cast<double>(spread);
        state.counters["simulator_pct"] = 100.0 * simulator / elapsed;
    }
}

// Keeps the stream data (not the 40-byte header) of one playback.
struct tagCapture
{
    std::ofstream file;
    static void OnData(int, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
    {
        if (type == 2)
            static_cast<tagCapture*>(user)->file.write(reinterpret_cast<const char*>(buffer), size);
    }
};

// The measured span of channel 1-4 of a recorder, taken at full speed into path.
bool CaptureSpan(int userID, int channel, long from, const std::string& path)
{
    tagCapture capture;
    capture.file.open(path, std::ios::binary);
    return DizidBench::PlayBackAtFullSpeed(userID, channel, from, from + kWindowSeconds, &tagCapture::OnData,
                                           &capture) == DEZ_PLAYPOS_DONE;
}

void BareDecode(benchmark::State& state)
{
    tagSite* site = Site(state);
    if (site == nullptr)
        return;
    std::vector<std::string> files;
    for (int i = 0; i < kStreams; ++i)
    {
        files.push_back(BenchFolder() + "/span-" + std::to_string(i) + ".ts");
        if (!CaptureSpan(site->ownLogins[i / kChannels], i % kChannels + 1, site->from, files.back()))
        {
            state.SkipWithError("the span could not be taken");
            return;
        }
    }
    for (auto _ : state)
    {
        const double startup = DizidBench::FfmpegCpuSeconds(files, false, {"-frames:v", "1"});
        const double paced = DizidBench::FfmpegCpuSeconds(files, true) - startup;
        const double unpaced = DizidBench::FfmpegCpuSeconds(files, false) - startup;
        if (startup < 0 || paced < 0 || unpaced < 0)
        {
            state.SkipWithError("ffmpeg failed");
            break;
        }
        state.counters["ffmpeg_pct"] = 100.0 * paced / (kWindowSeconds * kStreams);
        state.counters["ffmpeg_unpaced_pct"] = 100.0 * unpaced / (kWindowSeconds * kStreams);
    }
    for (const auto& file : files)
        std::remove(file.c_str());
}
} // namespace

BENCHMARK(SynPlayback)
    ->ArgName("synchronous")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BareDecode)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
