// The RAID changes a recorder with a RAID adapter makes at once: capacity of a planned
// array, creating and deleting arrays, making and undoing spare disks; and the one-key
// set-up, a long operation that builds an array of every free disk once it is done (RAID5
// of three or more, RAID1 of two, JBOD of one).  The disks and
// arrays live in the device's store under the records the SDK reads (physical disks,
// arrays), so they survive restarts like every record a client set.
//
// Thread-safe: one lock over every change, so two clients never interleave a change.
#pragma once

#include "SimDevice.h"

#include "platform/DevWire/DevWire.h"

#include <cstdint>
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

// The capacity in KB of an array of a level over members of the given capacities, or -1
// when that many disks cannot form the level (level codes 1 RAID0 to 9 RAID60).
int64_t ArrayCapacityKB(uint8_t level, const std::vector<uint64_t>& memberKB);
} // namespace DevSim
