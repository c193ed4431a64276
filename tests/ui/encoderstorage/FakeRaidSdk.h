// The RAID calls without a device: a disk list, calls recorded in order, answers and errors
// chosen by the test.  Calls arrive on worker threads; the test reads after they ended.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/RaidSdk.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DizidTest
{
// A RAID capability offering every operation: RAID0, 1 and 5, both spare kinds, 8 arrays, 128
// virtual disks, 16 disks.
inline Dizid::RAID FullRaidCapability()
{
    Dizid::RAID raid;
    raid.supported = true;
    raid.RaidMode.SetValue({1, 2, 5});
    raid.SpareType.SetValue({1, 2});
    raid.RaidAutoRebuild.SetValue({1});
    raid.AdapterUpgrade.SetValue({1});
    raid.RebuildArray.SetValue({1});
    raid.MigrateArray.SetValue({1});
    raid.ScanArray.SetValue({1});
    raid.StopArray.SetValue({1});
    raid.MaxArrayCount = 8;
    raid.MaxCreateVdCount = 128;
    raid.MaxPdCount = 16;
    return raid;
}

struct tagFakeRaid
{
    std::mutex mutex;
    tagDEZ_PHY_DISK_LIST disks{};
    std::vector<tagDEZ_OPER_ARRAY_INFO> sized;
    std::vector<tagDEZ_OPER_ARRAY_INFO> created;
    std::vector<SpareDiskRequest> spares;
    int64_t sizeKB = 0;           // per disk of the request
    unsigned int sizeError = 0;   // nonzero: the size is not computed
    unsigned int createError = 0; // nonzero: the creation is refused
    unsigned int listError = 0;   // nonzero: the disk list is not read
    unsigned int spareError = 0;  // nonzero: the spare is refused
    // The one-key set-up: names started, the states its polls answer in turn (the last one
    // repeats), polls made, handles released; a start error refuses the start, a poll error
    // leaves every poll unanswered.
    std::vector<std::string> quickNames;
    std::vector<int> quickStates{100};
    unsigned int quickStartError = 0;
    unsigned int quickPollError = 0;
    int quickPolls = 0;
    std::vector<int> quickClosed;
    // The members of a created array leave the free disks, as on a device.
    bool membersLeave = true;
    // The RAID management dialog's lists, changes and long operations.
    tagDEZ_ARRAY_LIST arrays{};
    std::shared_ptr<tagDEZ_VD_LIST> virtualDisks = std::make_shared<tagDEZ_VD_LIST>();
    tagDEZ_RAID_ADAPTER_INFO adapter{};
    unsigned int arrayListError = 0;
    unsigned int vdListError = 0;
    unsigned int adapterError = 0;
    unsigned int adapterWriteError = 0;
    unsigned int changeError = 0; // deletions and repairs
    std::vector<tagDEZ_RAID_ADAPTER_INFO> adapterWrites;
    std::vector<int> deletedArrays;
    std::vector<tagDEZ_OPER_ARRAY_INFO> migrated;
    std::vector<tagDEZ_OPER_ARRAY_INFO> rebuilt;
    std::vector<tagDEZ_VD_CREATE_REQUEST> createdVirtualDisks;
    std::shared_ptr<tagDEZ_ARRAY_SPACE_ALLOC_INFO> allocation =
        std::make_shared<tagDEZ_ARRAY_SPACE_ALLOC_INFO>();
    unsigned int allocError = 0;
    std::vector<int> deletedVirtualDisks;
    std::vector<int> repairedVirtualDisks;
    int diskListReads = 0;
    int reboots = 0;
    // Rescans and unplugs started: the callback and its user data, as the SDK keeps them.
    struct tagScan
    {
        int arrayNumber = -1; // -1 a rescan
        DEZ_RAID_CALLBACK callback = nullptr;
        void* user = nullptr;
    };
    std::vector<tagScan> scans;
    // The adapter upgrade: paths started, states its polls answer in turn (the last repeats),
    // the progress while upgrading, handles released.
    std::vector<std::string> upgradePaths;
    std::vector<int> upgradeStates{1};
    int upgradeProgress = 40;
    int upgradePolls = 0;
    unsigned int upgradeStartError = 0;
    std::vector<int> upgradesClosed;

    static unsigned int& ThreadError()
    {
        static thread_local unsigned int error = 0;
        return error;
    }

    // The calls of this fake; the last error is per thread, as the SDK's.
    tagRaidSdk Sdk(const std::shared_ptr<tagFakeRaid>& self)
    {
        tagRaidSdk sdk;
        sdk.calcArraySize = [self](int, const tagDEZ_OPER_ARRAY_INFO& request, int64_t& size)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->sized.push_back(request);
            ThreadError() = self->sizeError;
            size = self->sizeKB * request.diskCount;
            return ThreadError() == 0;
        };
        sdk.createArray = [self](int, const tagDEZ_OPER_ARRAY_INFO& request)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->created.push_back(request);
            ThreadError() = self->createError;
            if (ThreadError() == 0 && self->membersLeave)
                self->TakeMembers(request);
            return ThreadError() == 0;
        };
        sdk.getDiskList = [self](int, tagDEZ_PHY_DISK_LIST& list)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            ThreadError() = self->listError;
            if (ThreadError() == 0)
                list = self->disks;
            return ThreadError() == 0;
        };
        sdk.setSpareDisk = [self](int, const SpareDiskRequest& request)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->spares.push_back(request);
            ThreadError() = self->spareError;
            return ThreadError() == 0;
        };
        sdk.raidFastConfig = [self](int, const char(&name)[DEZ_FASTCONFIG_NAME_BYTES])
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->quickNames.emplace_back(name, strnlen(name, sizeof name));
            ThreadError() = self->quickStartError;
            return ThreadError() == 0 ? static_cast<int>(self->quickNames.size()) : -1;
        };
        sdk.fastConfigProcess = [self](int, int& state)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            ThreadError() = self->quickPollError;
            if (ThreadError() != 0)
                return false;
            const size_t at = std::min<size_t>(self->quickPolls++, self->quickStates.size() - 1);
            state = self->quickStates[at];
            return true;
        };
        sdk.closeFastConfig = [self](int handle)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->quickClosed.push_back(handle);
            return true;
        };
        AddManagementCalls(sdk, self);
        sdk.lastError = [] { return ThreadError(); };
        return sdk;
    }

    static void AddManagementCalls(tagRaidSdk& sdk, const std::shared_ptr<tagFakeRaid>& self)
    {
        auto answer = [](unsigned int error)
        {
            ThreadError() = error;
            return error == 0;
        };
        auto locked = [self](auto call)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            return call();
        };
        auto baseDiskList = sdk.getDiskList;
        sdk.getDiskList = [self, baseDiskList](int login, tagDEZ_PHY_DISK_LIST& list)
        {
            {
                std::lock_guard<std::mutex> lock(self->mutex);
                ++self->diskListReads;
            }
            return baseDiskList(login, list);
        };
        sdk.getArrayList = [=](int, tagDEZ_ARRAY_LIST& list)
        { return locked([&] { return answer(self->arrayListError) && (list = self->arrays, true); }); };
        sdk.getVirtualDiskList = [=](int, tagDEZ_VD_LIST& list)
        { return locked([&] { return answer(self->vdListError) && (list = *self->virtualDisks, true); }); };
        sdk.getArrayAlloc = [=](int, int, tagDEZ_ARRAY_SPACE_ALLOC_INFO& info)
        { return locked([&] { return answer(self->allocError) && (info = *self->allocation, true); }); };
        sdk.migrateArray = [=](int, const tagDEZ_OPER_ARRAY_INFO& request)
        { return locked([&] { return self->migrated.push_back(request), answer(self->changeError); }); };
        sdk.rebuildArray = [=](int, const tagDEZ_OPER_ARRAY_INFO& request)
        { return locked([&] { return self->rebuilt.push_back(request), answer(self->changeError); }); };
        sdk.createVirtualDisk = [=](int, const tagDEZ_VD_CREATE_REQUEST& request) {
            return locked(
                [&] { return self->createdVirtualDisks.push_back(request), answer(self->changeError); });
        };
        sdk.getAdapter = [=](int, tagDEZ_RAID_ADAPTER_INFO& adapter)
        { return locked([&] { return answer(self->adapterError) && (adapter = self->adapter, true); }); };
        sdk.setAdapter = [=](int, const tagDEZ_RAID_ADAPTER_INFO& adapter)
        {
            return locked(
                [&]
                {
                    self->adapterWrites.push_back(adapter);
                    return answer(self->adapterWriteError) && (self->adapter = adapter, true);
                });
        };
        sdk.reboot = [=](int) { return locked([&] { return ++self->reboots > 0; }); };
        sdk.deleteArray = [=](int, int number)
        { return locked([&] { return self->deletedArrays.push_back(number), answer(self->changeError); }); };
        sdk.deleteVirtualDisk = [=](int, int number) {
            return locked([&]
                          { return self->deletedVirtualDisks.push_back(number), answer(self->changeError); });
        };
        sdk.repairVirtualDisk = [=](int, int number) {
            return locked(
                [&] { return self->repairedVirtualDisks.push_back(number), answer(self->changeError); });
        };
        sdk.scanRaidStart = [=](int, DEZ_RAID_CALLBACK callback, void* user) {
            return locked([&] { return self->scans.push_back({-1, callback, user}), answer(0); });
        };
        sdk.pullDiskStart = [=](int, int arrayNumber, DEZ_RAID_CALLBACK callback, void* user) {
            return locked([&] { return self->scans.push_back({arrayNumber, callback, user}), answer(0); });
        };
        sdk.adapterUpgrade = [=](int, const char(&path)[DEZ_UPGRADE_PATH_BYTES])
        {
            return locked(
                [&]
                {
                    self->upgradePaths.emplace_back(path, strnlen(path, sizeof path));
                    return answer(self->upgradeStartError) ? 77 : -1;
                });
        };
        sdk.upgradeState = [=](int)
        {
            return locked(
                [&]
                {
                    const size_t at = std::min<size_t>(self->upgradePolls++, self->upgradeStates.size() - 1);
                    return self->upgradeStates[at];
                });
        };
        sdk.upgradeProgress = [=](int) { return locked([&] { return self->upgradeProgress; }); };
        sdk.closeUpgrade = [=](int handle)
        { return locked([&] { return self->upgradesClosed.push_back(handle), true; }); };
    }

    // The last rescan or unplug reports a state from a thread of its own, as the SDK does.
    void Report(unsigned int state)
    {
        tagScan scan;
        {
            std::lock_guard<std::mutex> lock(mutex);
            scan = scans.back();
        }
        std::thread([scan, state] { scan.callback(0, state, scan.user); }).join();
    }

    void TakeMembers(const tagDEZ_OPER_ARRAY_INFO& request)
    {
        for (int i = 0; i < request.diskCount; ++i)
        {
            for (uint32_t d = 0; d < disks.count; ++d)
            {
                if (disks.entries[d].diskNumber == request.diskNumbers[i])
                {
                    disks.entries[d].diskType = 3;
                    disks.entries[d].arrayNumber = 0;
                }
            }
        }
    }
};
} // namespace DizidTest
