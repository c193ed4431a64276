#include "ui/encoderconfig/logic/DiskGroupTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace qDizid
{
namespace EncoderDisks
{

namespace
{
constexpr int s_nGroupEntries = static_cast<int>(std::size(DEZ_HDGROUP_CFG{}.groups));
// Only the first disk entries may bring a group in.
constexpr int s_nGroupingDisks = 16;
constexpr int s_nFreeSortsLast = s_nGroupEntries + 1;

int CountedDisks(const DEZ_HDCFG& disks)
{
    return std::min(static_cast<int>(disks.diskCount), DEZ_MAX_DISKS);
}

bool AnyCountedDiskIn(const DEZ_HDCFG& disks, int group)
{
    for (int entry = 0; entry < CountedDisks(disks); ++entry)
        if (static_cast<int>(disks.disks[entry].group) == group)
            return true;
    return false;
}

bool HasGroupEntry(const DEZ_HDGROUP_CFG& groups, int group)
{
    for (const DEZ_SINGLE_HDGROUP& entry : groups.groups)
        if (static_cast<int>(entry.groupNumber) == group)
            return true;
    return false;
}

void ClearGroupEntry(DEZ_SINGLE_HDGROUP& entry)
{
    entry.groupNumber = 0;
    std::memset(entry.groupChannels, 0, sizeof(entry.groupChannels));
}

void AddMissingGroups(DEZ_HDGROUP_CFG& groups, const DEZ_HDCFG& disks)
{
    for (int disk = 0; disk < s_nGroupingDisks; ++disk)
    {
        const int group = static_cast<int>(disks.disks[disk].group);
        if (group <= 0 || HasGroupEntry(groups, group) ||
            groups.groupCount >= static_cast<uint32_t>(s_nGroupEntries))
            continue;
        for (DEZ_SINGLE_HDGROUP& entry : groups.groups)
            if (entry.groupNumber == 0)
            {
                ClearGroupEntry(entry);
                entry.groupNumber = static_cast<uint32_t>(group);
                ++groups.groupCount;
                break;
            }
    }
}

void DropEmptyGroups(DEZ_HDGROUP_CFG& groups, const DEZ_HDCFG& disks)
{
    uint32_t kept = 0;
    for (DEZ_SINGLE_HDGROUP& entry : groups.groups)
    {
        const int group = static_cast<int>(entry.groupNumber);
        if (group >= 1 && group <= s_nGroupEntries && AnyCountedDiskIn(disks, group))
            ++kept;
        else
            ClearGroupEntry(entry);
    }
    groups.groupCount = kept;
}

int SortKey(const DEZ_SINGLE_HDGROUP& entry)
{
    return entry.groupNumber == 0 ? s_nFreeSortsLast : static_cast<int>(entry.groupNumber);
}

void SortGroups(DEZ_HDGROUP_CFG& groups)
{
    for (int first = 0; first < s_nGroupEntries - 1; ++first)
    {
        int smallest = first;
        for (int other = first + 1; other < s_nGroupEntries; ++other)
            if (SortKey(groups.groups[other]) < SortKey(groups.groups[smallest]))
                smallest = other;
        if (smallest == first)
            continue;
        // The reserved bytes stay with their place.
        DEZ_SINGLE_HDGROUP& a = groups.groups[first];
        DEZ_SINGLE_HDGROUP& b = groups.groups[smallest];
        std::swap(a.groupNumber, b.groupNumber);
        std::swap(a.groupChannels, b.groupChannels);
    }
}
} // namespace

void ResetHDGroupInfo(DEZ_HDGROUP_CFG& groups, const DEZ_HDCFG& disks)
{
    AddMissingGroups(groups, disks);
    DropEmptyGroups(groups, disks);
    SortGroups(groups);
}

int DiskEntryForRow(const DEZ_HDCFG& disks, int number)
{
    int found = -1;
    for (int entry = 0; entry < CountedDisks(disks); ++entry)
        if (static_cast<int>(disks.disks[entry].diskNumber) == number)
            found = entry;
    return found;
}

} // namespace EncoderDisks
} // namespace qDizid
