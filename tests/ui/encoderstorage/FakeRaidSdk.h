// The RAID calls without a device: a disk list, calls recorded in order, answers and errors
// chosen by the test.  Calls arrive on worker threads; the test reads after they ended.
#pragma once

#include "ui/encoderconfig/storage/RaidSdk.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace DizidTest
{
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

    // The calls of this fake; the last error is per thread, as the SDK's.
    tagRaidSdk Sdk(const std::shared_ptr<tagFakeRaid>& self)
    {
        static thread_local unsigned int lastError = 0;
        tagRaidSdk sdk;
        sdk.calcArraySize = [self](int, const tagDEZ_OPER_ARRAY_INFO& request, int64_t& size)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->sized.push_back(request);
            lastError = self->sizeError;
            size = self->sizeKB * request.diskCount;
            return lastError == 0;
        };
        sdk.createArray = [self](int, const tagDEZ_OPER_ARRAY_INFO& request)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->created.push_back(request);
            lastError = self->createError;
            if (lastError == 0 && self->membersLeave)
                self->TakeMembers(request);
            return lastError == 0;
        };
        sdk.getDiskList = [self](int, tagDEZ_PHY_DISK_LIST& list)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            lastError = self->listError;
            if (lastError == 0)
                list = self->disks;
            return lastError == 0;
        };
        sdk.setSpareDisk = [self](int, const SpareDiskRequest& request)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->spares.push_back(request);
            lastError = self->spareError;
            return lastError == 0;
        };
        sdk.raidFastConfig = [self](int, const char(&name)[DEZ_FASTCONFIG_NAME_BYTES])
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->quickNames.emplace_back(name, strnlen(name, sizeof name));
            lastError = self->quickStartError;
            return lastError == 0 ? static_cast<int>(self->quickNames.size()) : -1;
        };
        sdk.fastConfigProcess = [self](int, int& state)
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            lastError = self->quickPollError;
            if (lastError != 0)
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
        sdk.lastError = [] { return lastError; };
        return sdk;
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
