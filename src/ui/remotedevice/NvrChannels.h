// Which IP channels of an NVR are in use and which channel number each channel-source entry
// stands for.  One rule serves the channel list, the schedule list and saving, so the pages
// never disagree: source entry i is channel `ipChanStart` + i, as the core numbers it, and
// an entry whose channel falls outside 1-64 is unused.  Pure functions.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <vector>

namespace qDizid
{
namespace NvrChannels
{

const int s_nSourceEntries = 64;
const int s_nLastChannel = 64;

// Kinds 1, 2 and 5 are always in use; kind 0 when it names an IP device; other kinds never.
bool IsSourceInUse(const DEZ_STREAM_MODE& source);

// The channel number (1-64) of source entry index; -1 when it has none.
int ChannelOfSource(const tagDEZ_IPPARACFG_V40& table, int index);

// One listed IP channel: its source entry, its place among the digital channels (1-based) and
// its channel number.
struct tagIpChannel
{
    int sourceIndex = 0;
    int position = 0;
    int channel = 0;
};

// The IP channels in use, in entry order.
std::vector<tagIpChannel> ChannelsInUse(const tagDEZ_IPPARACFG_V40& table);

// Deletes the channel of source entry index: a direct channel clears its description and, when no
// other channel uses its IP device, that device's entry; kinds 1, 2 and 5 become unused direct
// entries.  False (the table unchanged) for an index outside the entries or another kind.
bool DeleteSource(tagDEZ_IPPARACFG_V40& table, int index);

} // namespace NvrChannels
} // namespace qDizid
