// The shared models over a large site (256 devices with 4 channels each, 64 NVRs, 64 groups of
// 16 cameras, a map on every group): the time to build every model, and a storm of 1000 device
// state notifications a second for 10 s from four worker threads while the device list is shown
// in a sorted view: the UI thread's longest stall and whether each device's last notification
// reached the model.
#include "BenchDatabase.h"
#include "BenchMain.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/models/GroupModel.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/EmapModel.h"
#include "ui/models/lists/EventModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/shell/startup/EventLoopStall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using Dizid::CDevice;
using Dizid::CHandle;
using Dizid::CSingleton;

namespace
{
constexpr int kDevices = 256;
constexpr int kChannelsPerDevice = 4;
constexpr int kNVRs = 64;
constexpr int kGroups = 64;
constexpr int kCamerasPerGroup = 16;

// The site, made once per process in a database of its own.
class CSite
{
public:
    CSite() : m_db("/tmp/dizid-bench-models-" + std::to_string(::getpid()), false)
    {
        auto& devices = *CSingleton<Dizid::CDeviceMgr>::Instance();
        auto& nvrs = *CSingleton<Dizid::CNVRMgr>::Instance();
        auto& groups = *CSingleton<Dizid::CGroupMgr>::Instance();
        auto& maps = *CSingleton<Dizid::CEmapMgr>::Instance();
        std::vector<CHandle<Dizid::CChannel>> channels;
        for (int i = 0; i < kDevices; ++i)
        {
            const std::string address = "10.8." + std::to_string(i / 200) + "." + std::to_string(1 + i % 200);
            CHandle<CDevice> device =
                devices.CreateDeviceByIP("dvr" + std::to_string(i), address, 8000, "admin", "pw", "");
            device->SetOfflineChannels(kChannelsPerDevice, 0);
            std::vector<CHandle<Dizid::CChannel>> own;
            device->GetAllChannels(own);
            channels.insert(channels.end(), own.begin(), own.end());
            m_devices.push_back(device);
        }
        for (int i = 0; i < kNVRs; ++i)
            nvrs.CreateNVRByIP("nvr" + std::to_string(i), "10.9.0." + std::to_string(1 + i), 8000, "admin",
                               "pw");
        for (int g = 0; g < kGroups; ++g)
        {
            CHandle<Dizid::CGroup> group = groups.CreateGroup("group" + std::to_string(g));
            for (int c = 0; c < kCamerasPerGroup; ++c)
                group->CreateStream(channels[std::size_t(g * kCamerasPerGroup + c)], 1000);
            CHandle<Dizid::CEmap> map = maps.CreateEmap(group, "/maps/floor" + std::to_string(g) + ".png");
            std::vector<CHandle<Dizid::CStream>> cameras;
            group->GetAllStreams(cameras);
            for (std::size_t c = 0; c < cameras.size(); c += 2)
                map->CreateHotSpot(cameras[c]);
        }
    }

    const std::vector<CHandle<CDevice>>& Devices() const { return m_devices; }

private:
    DizidBench::CBenchDatabase m_db;
    std::vector<CHandle<CDevice>> m_devices;
};

CSite& Site()
{
    static CSite site;
    return site;
}

// Every model the registry builds over the core, built one after the other.
void BM_BuildModels(benchmark::State& state)
{
    Site();
    double device = 0, nvr = 0, group = 0, emap = 0;
    for (auto _ : state)
    {
        QElapsedTimer clock;
        clock.start();
        auto devices = std::make_unique<DeviceModel>();
        device = double(clock.nsecsElapsed()) / 1e6;
        auto nvrs = std::make_unique<NVRModel>();
        nvr = double(clock.nsecsElapsed()) / 1e6 - device;
        auto groups = std::make_unique<CGroupModel>(nullptr);
        group = double(clock.nsecsElapsed()) / 1e6 - device - nvr;
        auto maps = std::make_unique<EmapModel>(nullptr);
        emap = double(clock.nsecsElapsed()) / 1e6 - device - nvr - group;
        auto events = std::make_unique<CEventModel>();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (devices->rowCount() != kDevices || nvrs->rowCount() != kNVRs || groups->rowCount() != kGroups ||
            maps->rowCount() != kGroups)
            state.SkipWithError("a model does not show the whole site");
    }
    state.counters["device_ms"] = device;
    state.counters["nvr_ms"] = nvr;
    state.counters["group_ms"] = group;
    state.counters["emap_ms"] = emap;
}
BENCHMARK(BM_BuildModels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The device list that counts, per device, the events that reached it and keeps the last state.
class CCountingDeviceModel : public DeviceModel
{
public:
    void OnDeviceEvent(const qDizid::CDeviceEvent& event) override
    {
        QElapsedTimer clock;
        clock.start();
        const int row = GetDeviceRowIndex(event.GetDevice());
        if (row >= 0)
        {
            m_lastState[std::size_t(row)] = event.GetState();
            ++m_perDevice[std::size_t(row)];
            ++m_received;
        }
        DeviceModel::OnDeviceEvent(event);
        m_longestEventNs = std::max(m_longestEventNs, clock.nsecsElapsed());
    }
    qint64 m_longestEventNs = 0;
    std::vector<int> m_lastState = std::vector<int>(kDevices, 0);
    std::vector<long> m_perDevice = std::vector<long>(kDevices, 0);
    long m_received = 0;
};

// 1000 notifications a second for 10 s from four threads, each thread notifying its own quarter
// of the devices (a device notifies from one thread at a time, as a log-in worker does).
void BM_DeviceNotificationStorm(benchmark::State& state)
{
    const auto& devices = Site().Devices();
    constexpr int kThreads = 4;
    constexpr int kPerSecond = 1000;
    constexpr int kSeconds = 10;
    for (auto _ : state)
    {
        CCountingDeviceModel model;
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&model);
        sorted.setSortRole(qDizid::RoleAddressSortKey);
        sorted.sort(1);
        QTreeView view;
        view.setModel(&sorted);
        view.resize(800, 600);
        view.show();

        std::vector<int> lastSent(kDevices, 0);
        std::vector<long> sentPerDevice(kDevices, 0);
        std::atomic<long> sent{0};
        std::atomic<int> running{kThreads};
        std::vector<std::thread> senders;
        const auto start = std::chrono::steady_clock::now();
        auto send = [&](int first)
        {
            std::mt19937 random(unsigned(first + 1));
            const CDevice::StateType states[] = {CDevice::DeviceLoggedIn, CDevice::DeviceLoggedOut,
                                                 CDevice::DeviceRefreshed};
            const int count = kPerSecond / kThreads * kSeconds;
            for (int n = 0; n < count; ++n)
            {
                std::this_thread::sleep_until(
                    start + std::chrono::microseconds(n * 1000000LL * kThreads / kPerSecond));
                const int index = first + int(random() % (kDevices / kThreads)) * kThreads;
                const auto notified = states[random() % 3];
                devices[std::size_t(index)]->NotifyObservers(notified);
                lastSent[std::size_t(index)] = notified;
                ++sentPerDevice[std::size_t(index)];
                ++sent;
            }
            --running;
        };
        // Once the senders are done, a call queued behind everything they posted marks the end.
        bool fencePosted = false;
        bool fenceReached = false;
        auto drained = [&]
        {
            if (running == 0 && !fencePosted)
            {
                fencePosted = true;
                QMetaObject::invokeMethod(
                    &model, [&] { fenceReached = true; }, Qt::QueuedConnection);
            }
            return fenceReached;
        };
        const StartupTest::tagLoopResult loop =
            StartupTest::RunLoopUntil(drained, std::chrono::seconds(kSeconds + 20),
                                      [&]
                                      {
                                          for (int t = 0; t < kThreads; ++t)
                                              senders.emplace_back(send, t);
                                      });
        for (auto& sender : senders)
            sender.join();
        QCoreApplication::processEvents();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        // Lost: a device that got fewer events than it sent.  A device whose last event carried an
        // older state got a late copy made by another device's walk (the rows re-read the device,
        // so they still end right); counted apart.
        int lost = 0;
        int staleLast = 0;
        for (std::size_t i = 0; i < std::size_t(kDevices); ++i)
        {
            lost += model.m_perDevice[i] < sentPerDevice[i] ? 1 : 0;
            staleLast += model.m_lastState[i] != lastSent[i] ? 1 : 0;
        }
        state.counters["sent"] = double(sent);
        state.counters["received"] = double(model.m_received);
        state.counters["devices_lost"] = lost;
        state.counters["devices_stale_last"] = staleLast;
        state.counters["ui_longest_stall_ms"] = double(loop.longestGapMs);
        state.counters["longest_event_ms"] = double(model.m_longestEventNs) / 1e6;
        std::fprintf(stderr,
                     "storm: sent %ld, received %ld, devices short of events %d, with a stale last event %d, "
                     "longest stall %lld ms, longest event (row change under the sorted view) %.3f ms\n",
                     long(sent), model.m_received, lost, staleLast, static_cast<long long>(loop.longestGapMs),
                     double(model.m_longestEventNs) / 1e6);
        if (!loop.done || lost != 0)
            state.SkipWithError("a notification was lost");
    }
}
BENCHMARK(BM_DeviceNotificationStorm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
