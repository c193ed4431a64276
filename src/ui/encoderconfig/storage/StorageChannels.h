// The channel list of the storage dialogs: analog channels first ("Camera 01"...), then the IP
// channels an IP device feeds ("IP Camera 01"...), each with the index of its slot among the
// 64 per-channel entries.  A fed channel beyond those entries is still listed, so the list names
// every channel the device has; it is shown unticked and empty, and edits to it are stored
// nowhere (HasSlot).  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <vector>

struct tagStorageChannel
{
    QString name;
    int index = 0; // 0-63 when it has a slot

    bool HasSlot() const { return index >= 0 && index < DEZ_MAX_CHANNELS; }
};

namespace qDizid
{
// ipChannels may be null: no IP channel is listed.
std::vector<tagStorageChannel> StorageChannels(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels);
} // namespace qDizid
