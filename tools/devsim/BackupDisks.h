// The backup disks of a recorder and the backups clients start onto them.  Every recorder
// (DVR or NVR) has two backup disks, the second nearly full; other kinds have none.  The last
// request of each backup kind is kept in the device's state folder (slot kBackupRequestSlot
// plus the kind, channel 0), so a test sees exactly the bytes a client sent.
#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
constexpr uint32_t kBackupRequestSlot = 0x00D00200;

// The device's tagDEZ_BACKUP_DISK_LIST.
std::vector<uint8_t> BackupDiskList(const CSimDevice& device);

// Checks a backup request (DevWire::BackupKind) and keeps it.  0 or a DEZ_ERR_ number:
// DEZ_ERR_UNSUPPORTED on a device without backup disks or for another kind, DEZ_ERR_BAD_DATA
// for a request of the wrong size, the "no such disk" error of the kind for a disk the list
// does not name, DEZ_ERR_OPERATION when the request could not be kept.
int TakeBackupRequest(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& request);
} // namespace DevSim
