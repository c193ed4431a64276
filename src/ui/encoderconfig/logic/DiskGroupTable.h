// The disk-group table of the HDD page rebuilt from the disks' group numbers: every group a
// counted disk names (1-16) has an entry, the others are cleared, and the used entries come
// first in ascending group number.  Groups keep their numbers and their channels.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace qDizid
{
namespace EncoderDisks
{

void ResetHDGroupInfo(DEZ_HDGROUP_CFG& groups, const DEZ_HDCFG& disks);

// The entry of the disk table row's disk: the last of the counted entries with that number;
// -1 when none has it (such a row edits no disk).
int DiskEntryForRow(const DEZ_HDCFG& disks, int number);

} // namespace EncoderDisks
} // namespace qDizid
