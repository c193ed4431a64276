// The RAID changes a recorder with a RAID adapter makes at once: capacity of a planned
// array, creating and deleting arrays, making and undoing spare disks; and the one-key
// set-up, a long operation that builds an array of every free disk once it is done (RAID5
// of three or more, RAID1 of two, JBOD of one).  A migration or a rebuild runs on as the
// array's background task (a long operation of kind RaidTask): the array list shows its
// progress until it ends, then the array is online again.  A rebuild replaces a failed
// member by a free disk.  The disks and arrays live in the device's store under the records
// the SDK reads (physical disks, arrays), so they survive restarts like every record a
// client set; a task that was running when the device stopped has ended when it is back.
//
// Thread-safe: one lock over every change, so two clients never interleave a change.
#pragma once

#include "SimDevice.h"

#include "platform/DevWire/DevWire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevSim
{
// One RAID change (DevWire::RaidOperationKind) with its request record.  Returns 0 or a
// DEZ_ERR_ number: DEZ_ERR_UNSUPPORTED without a RAID adapter or for another kind,
// DEZ_ERR_BAD_DATA for a request of the wrong size, DEZ_ERR_OPERATION for a change the
// disks or arrays do not allow.
int RaidOperation(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& request,
                  DevWire::CWriter& answer);

// Builds the array of a one-key set-up whose operation id reports done, once; nothing for
// any other id.  The arrays are built at the first progress answer that says done.
void FinishRaidFastConfig(CSimDevice& device, int32_t operation);

// The space of an array (channel: its number) as the record tagDEZ_ARRAY_SPACE_ALLOC_INFO: a
// slot per virtual disk on it (numbered as the disk), then one free slot for the rest, numbered
// as the next virtual disk would be; no slot for an array the device lacks.
void BuildArraySpace(const CSimDevice& device, int32_t arrayNumber, std::vector<uint8_t>& bytes);

// Starts a rescan (target 0xFFFFFFFF) or the unplug of an array (target: its number); an
// unplug of an array the device lacks ends in state 5 (no such target).
int32_t StartRaidScan(CSimDevice& device, uint32_t target);

// Lays the progress of running migrations and rebuilds over the stored array list; a task
// that has ended shows as none and its array online.
void PatchArrayTasks(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes);

// The disk RAID switch: on (RAID mode) on an x86 NVR, type 199.
void BuildDiskRaidInfo(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes);

// Control command "raid <device> fail|heal <disk number>".
std::string RaidDiskCommand(CSimDevice& device, const std::vector<std::string>& args);

// The capacity in KB of an array of a level over members of the given capacities, or -1
// when that many disks cannot form the level (level codes 1 RAID0 to 9 RAID60).
int64_t ArrayCapacityKB(uint8_t level, const std::vector<uint64_t>& memberKB);
} // namespace DevSim
