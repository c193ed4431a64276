// A device for the backup dialogs: its backup disks, the answer to a start, the states its
// polls report in turn (the last one repeats), and what it was sent.  Thread-safe: the dialogs
// call it from the call runner's workers.
#pragma once

#include "ui/encoderconfig/storage/BackupSdk.h"

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DizidTest
{
struct tagFakeBackup
{
    std::mutex mutex;
    std::vector<std::pair<std::string, int32_t>> disks{{"USB1-1", 2000}, {"USB1-2", 12}};
    bool listFails = false;
    int diskListReads = 0;
    int startHandle = 7; // negative: refused with startError
    unsigned int startError = 0;
    std::deque<unsigned int> states{100};
    bool pollsFail = false;
    int polls = 0;
    std::vector<tagDEZ_BACKUP_NAME_PARAM> recordStarts;
    std::vector<tagDEZ_BACKUP_PICTURE_PARAM> pictureStarts;
    std::vector<tagDEZ_BACKUP_LOG_PARAM> logStarts;
    std::vector<int> stopped;

    int Starts()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(recordStarts.size() + pictureStarts.size() + logStarts.size());
    }
    std::vector<int> Stopped()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return stopped;
    }

    static tagBackupSdk Sdk(const std::shared_ptr<tagFakeBackup>& fake)
    {
        tagBackupSdk sdk;
        sdk.getDiskList = [fake](int, tagDEZ_BACKUP_DISK_LIST& list)
        {
            std::lock_guard<std::mutex> lock(fake->mutex);
            ++fake->diskListReads;
            if (fake->listFails)
                return false;
            list = tagDEZ_BACKUP_DISK_LIST{};
            for (const auto& disk : fake->disks)
            {
                tagDEZ_BACKUP_DISK_NODE& node = list.nodeList[list.nodeCount++];
                std::strncpy(node.nodeDescription, disk.first.c_str(), sizeof node.nodeDescription);
                node.freeSpaceMB = disk.second;
            }
            return true;
        };
        const auto start = [fake](auto& starts, const auto& request)
        {
            std::lock_guard<std::mutex> lock(fake->mutex);
            starts.push_back(request);
            return fake->startHandle;
        };
        sdk.backupRecords = [fake, start](int, const tagDEZ_BACKUP_NAME_PARAM& request)
        { return start(fake->recordStarts, request); };
        sdk.backupPictures = [fake, start](int, const tagDEZ_BACKUP_PICTURE_PARAM& request)
        { return start(fake->pictureStarts, request); };
        sdk.backupLog = [fake, start](int, const tagDEZ_BACKUP_LOG_PARAM& request)
        { return start(fake->logStarts, request); };
        sdk.progress = [fake](int, unsigned int& state)
        {
            std::lock_guard<std::mutex> lock(fake->mutex);
            ++fake->polls;
            if (fake->pollsFail)
                return false;
            state = fake->states.front();
            if (fake->states.size() > 1)
                fake->states.pop_front();
            return true;
        };
        sdk.stop = [fake](int handle)
        {
            std::lock_guard<std::mutex> lock(fake->mutex);
            fake->stopped.push_back(handle);
            return true;
        };
        sdk.lastError = [fake]
        {
            std::lock_guard<std::mutex> lock(fake->mutex);
            return fake->startError;
        };
        return sdk;
    }
};
} // namespace DizidTest
