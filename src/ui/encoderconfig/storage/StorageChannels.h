// The channel list of the storage dialogs: analog channels first ("Camera 01"...), then the IP
// channels an IP device feeds ("IP Camera 01"...), each with the index of its slot among the
// 64 per-channel entries; a channel without a slot is not listed, since edits to it would be
// stored nowhere.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <vector>

struct tagStorageChannel
{
    QString name;
    int index = 0; // 0-63
};

namespace qDizid
{
// ipChannels may be null: no IP channel is listed.
std::vector<tagStorageChannel> StorageChannels(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels);
} // namespace qDizid
