#include "BackupDisks.h"

#include "CommandTable.h"
#include "DeviceTypes.h"
#include "RecordBytes.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuBackup.h"

#include <cstring>
#include <string>

namespace DevSim
{
namespace
{
struct tagBackupDisk
{
    const char* description;
    int32_t freeSpaceMB;
};

constexpr tagBackupDisk kBackupDisks[] = {
    {"USB1-1", 30208},
    {"USB1-2", 12},
};

bool HasBackupDisks(const CSimDevice& device)
{
    return (DeviceKindOf(device.Profile()) & (kKindDvr | kKindNvr)) != 0;
}

// The disk field of a request, cut at its width.
std::string DiskOf(const char (&field)[32])
{
    return std::string(field, strnlen(field, sizeof field));
}

bool Listed(const std::string& disk)
{
    for (const tagBackupDisk& known : kBackupDisks)
        if (disk == known.description)
            return true;
    return false;
}

// The disk a request of the kind names; false for a request of the wrong size or kind.
bool RequestDisk(uint32_t kind, const std::vector<uint8_t>& request, std::string& disk)
{
    switch (kind)
    {
    case DevWire::kBackupRecords:
        if (request.size() != sizeof(tagDEZ_BACKUP_NAME_PARAM))
            return false;
        disk = DiskOf(Take<tagDEZ_BACKUP_NAME_PARAM>(request).diskDescription);
        return true;
    case DevWire::kBackupPictures:
        if (request.size() != sizeof(tagDEZ_BACKUP_PICTURE_PARAM))
            return false;
        disk = DiskOf(Take<tagDEZ_BACKUP_PICTURE_PARAM>(request).diskDescription);
        return true;
    case DevWire::kBackupLog:
        if (request.size() != sizeof(tagDEZ_BACKUP_LOG_PARAM))
            return false;
        disk = DiskOf(Take<tagDEZ_BACKUP_LOG_PARAM>(request).diskDescription);
        return true;
    default:
        return false;
    }
}
} // namespace

std::vector<uint8_t> BackupDiskList(const CSimDevice& device)
{
    auto list = Zeroed<tagDEZ_BACKUP_DISK_LIST>();
    if (HasBackupDisks(device))
    {
        for (const tagBackupDisk& disk : kBackupDisks)
        {
            tagDEZ_BACKUP_DISK_NODE& node = list.nodeList[list.nodeCount];
            node.nodeValue = list.nodeCount + 1;
            std::strncpy(node.nodeDescription, disk.description, sizeof node.nodeDescription);
            node.freeSpaceMB = disk.freeSpaceMB;
            ++list.nodeCount;
        }
    }
    std::vector<uint8_t> bytes;
    Put(list, bytes);
    return bytes;
}

int TakeBackupRequest(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& request)
{
    if (!HasBackupDisks(device))
        return DEZ_ERR_UNSUPPORTED;
    std::string disk;
    if (!RequestDisk(kind, request, disk))
        return kind == DevWire::kBackupRecords || kind == DevWire::kBackupPictures ||
                       kind == DevWire::kBackupLog
                   ? DEZ_ERR_BAD_DATA
                   : DEZ_ERR_UNSUPPORTED;
    if (!Listed(disk))
        return kind == DevWire::kBackupLog ? DEZ_ERR_LOG_NO_DISK : DEZ_ERR_NO_BACKUP_DISK;
    return device.Store().Put(kBackupRequestSlot + kind, 0, request) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}
} // namespace DevSim
