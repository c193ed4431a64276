// What the alarm-log search needs to know of the groups: which devices and
// channels a search of one group, one camera or all groups covers.  The group
// manager provides it; the local log holds no link to groups.
#pragma once

#include <cstdint>
#include <vector>

namespace Dizid
{

class CAlarmLogScope
{
public:
    virtual ~CAlarmLogScope() = default;

    // groupLSH -1: the devices and channels of the cameras of every group; a group
    // with streamLSH -1: those of that group; both set: the camera's host device and
    // its channel.  Both lists sorted without duplicates.  False when the group or
    // the camera does not exist.  May throw CHandleException when one is deleted
    // meanwhile; the search catches it.
    virtual bool GetAlarmSearchScope(uint32_t groupLSH, uint32_t streamLSH, std::vector<uint32_t>& devices,
                                     std::vector<uint32_t>& channels) const = 0;
};

} // namespace Dizid
