// Shared by the live-stream benchmarks: a site of 16 recorders with four
// channels each (64 channels: main 1920x1080 on recorders 0-7 and 1280x720 on
// recorders 8-15, sub 352x288, all 25 frames a second, a key frame every second), the simulator serving it,
// log-ins, streams through the SDK into player ports (LiveViewer.h), and CPU and memory readings.
#pragma once

#include "BenchSimulator.h"
#include "ProcessUsage.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/LiveViewer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace LiveBench
{
constexpr int kDevices = 16;
constexpr int kChannels = 4;
constexpr int kMainWidth = 1920;
constexpr int kSubWidth = 352;
constexpr int kFirst720Stream = 32; // streams 32-63 are 1280x720 main streams (recorders 8-15)

inline std::string WriteProfile()
{
    char folder[] = "/tmp/dizid-livebench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
    {
        return {};
    }
    const std::string path = std::string(folder) + "/live-64.xml";
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < kDevices; ++i)
    {
        file << "  <device name='dvr" << i << "' type='DVR' serial='DZLIVEBENCH" << i << "' analog='"
             << kChannels << "' mainStream='" << (i < kDevices / 2 ? "1920x1080" : "1280x720")
             << "@25' subStream='352x288@25'>\n"
             << "    <user name='admin' password='bench-" << i << "'/>\n  </device>\n";
    }
    file << "</site>\n";
    return path;
}

// The simulator with the site, started once per program.
inline Dizid::Test::CDevSimProcess& Simulator()
{
    return DizidBench::BenchSimulator(&WriteProfile);
}

// Logs every recorder in (once); the log-in ids by recorder.
inline const std::vector<int>& LoginAll()
{
    static std::vector<int> ids;
    if (ids.empty())
    {
        DEZ_Init();
        DEZ_SetConnectTime(5000, 0);
        for (int i = 0; i < kDevices; ++i)
        {
            const auto& device = Simulator().Device("dvr" + std::to_string(i));
            ids.push_back(DEZ_Login_V30(device.address.c_str(), device.port, "admin",
                                        ("bench-" + std::to_string(i)).c_str(), nullptr));
        }
    }
    return ids;
}

// Stream n of a run: recorder n / 4, channel n % 4 + 1.  While capturing, the
// stream data from the next key frame on are kept too.
struct tagStreamSlot
{
    Dizid::Test::CLiveViewer viewer;
    int handle = -1;
    std::atomic<bool> capturing{false};
    bool captureStarted = false; // the SDK's thread only
    std::vector<uint8_t> capture;
    size_t firstFrameBytes = 0;            // the capture's first frame (a key frame with its tables)
    std::atomic<size_t> frames{0};         // stream data packets (one frame each) received
    std::atomic<size_t> capturedFrames{0}; // of them in the capture

    // Room for a capture of about count frames (at the mean frame size so far), its memory
    // touched now: growing it during the measuring would count as the client's CPU.  Before
    // capturing only.
    void ReserveCapture(size_t count)
    {
        const size_t received = frames.load();
        if (received == 0)
        {
            return;
        }
        capture.resize(static_cast<size_t>(viewer.Bytes() / received * count * 5 / 4));
        capture.clear();
    }

    static void OnData(int handle, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
    {
        auto* slot = static_cast<tagStreamSlot*>(user);
        Dizid::Test::CLiveViewer::OnSdkData(handle, type, buffer, size, &slot->viewer);
        if (type != DEZ_STREAM_DATA)
        {
            return;
        }
        ++slot->frames;
        if (!slot->capturing.load())
        {
            return;
        }
        slot->captureStarted = slot->captureStarted || Dizid::Test::CLiveViewer::IsKeyFrame(buffer, size);
        if (slot->captureStarted)
        {
            slot->firstFrameBytes = slot->capture.empty() ? size : slot->firstFrameBytes;
            slot->capture.insert(slot->capture.end(), buffer, buffer + size);
            ++slot->capturedFrames;
        }
    }
};

// Opens count streams (sub or main) from stream first on into fresh viewers; slots with
// handle -1 failed.
inline std::vector<std::unique_ptr<tagStreamSlot>> OpenStreams(int count, bool sub, int first = 0)
{
    std::vector<std::unique_ptr<tagStreamSlot>> slots;
    const auto& ids = LoginAll();
    for (int n = first; n < first + count; ++n)
    {
        auto slot = std::make_unique<tagStreamSlot>();
        DEZ_CLIENTINFO info{};
        info.channel = n % kChannels + 1;
        info.linkMode = sub ? DEZ_SUB_STREAM_FLAG : 0;
        slot->handle = DEZ_RealPlay_V30(ids[static_cast<size_t>(n / kChannels)], &info,
                                        &tagStreamSlot::OnData, slot.get(), 1);
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Stops the streams and their players; the slots (and their captures) stay.
inline void StopStreams(std::vector<std::unique_ptr<tagStreamSlot>>& slots)
{
    for (auto& slot : slots)
    {
        if (slot->handle >= 0)
        {
            DEZ_StopRealPlay(slot->handle);
            slot->handle = -1;
        }
        slot->viewer.Close();
    }
}

// True once every stream of the slots shows pictures (at most a minute).
inline bool AllShowing(const std::vector<std::unique_ptr<tagStreamSlot>>& slots)
{
    for (const auto& slot : slots)
    {
        if (slot->handle < 0)
        {
            return false;
        }
    }
    return Dizid::Test::CLiveViewer::WaitFor(
        [&]
        {
            for (const auto& slot : slots)
            {
                if (slot->viewer.Pictures() == 0)
                {
                    return false;
                }
            }
            return true;
        },
        std::chrono::seconds(60));
}

using DizidBench::OwnCpuSeconds;
using DizidBench::OwnUsage;
using DizidBench::ProcessCpuSeconds;
using DizidBench::tagOwnUsage;

// Resident memory of a process in KiB ("VmRSS" of /proc/<pid>/status), -1 when unknown.
inline long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("VmRSS:", 0) == 0)
        {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Opens count streams and waits until each shows pictures; none (everything
// stopped again) when they do not within a minute.
inline std::vector<std::unique_ptr<tagStreamSlot>> OpenShowing(int count, bool sub, int first = 0)
{
    auto slots = OpenStreams(count, sub, first);
    if (!AllShowing(slots))
    {
        StopStreams(slots);
        slots.clear();
    }
    return slots;
}

// Plays one stream of each channel for a while, so that the simulator has encoded
// its media loops (it does so on first use) before anything is measured.
inline void WarmUp(bool sub, int first = 0)
{
    auto slots = OpenStreams(kChannels, sub, first);
    AllShowing(slots);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    StopStreams(slots);
}
} // namespace LiveBench
