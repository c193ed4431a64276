// What the work-state facade asks of the engines and managers built beside
// it: the group manager (groups holding a device's cameras, a group's
// cameras) and the live connection registry (connections through a stream
// media server).  Whoever owns those installs an implementation at start-up
// (CWorkStateMgr::SetLinks); without one no group holds a camera and no
// connection runs.
//
// Threads: called from the user interface thread, without a work-state lock
// held; implementations guard their own data.
#pragma once

#include <vector>

namespace Dizid
{

class CWorkStateLinks
{
public:
    virtual ~CWorkStateLinks() = default;

    // Keys of the groups that hold a camera of the device.
    virtual std::vector<unsigned int> FindGroupsByDeviceLSH(unsigned int deviceLSH) const = 0;
    // Keys of the group's cameras; false when there is no such group.
    virtual bool GetGroupStreams(unsigned int groupLSH, std::vector<unsigned int>& streamLSHs) const = 0;
    // A live connection runs through the stream media server.
    virtual bool IsSMSWork(unsigned int smsLSH) const = 0;
};

} // namespace Dizid
