// The work-state facade's links in the running program: the group manager for the groups and
// their cameras, the live connection registry for the stream media servers in use.
#pragma once

#include "module/PreviewEx/WorkStateLinks.h"

namespace Dizid
{

// Installed with CWorkStateMgr::SetLinks by the core initialisation.  Stateless: every call asks
// the managers (CSingleton) afresh, so any thread may call it.
class CModelWorkStateLinks : public CWorkStateLinks
{
public:
    std::vector<unsigned int> FindGroupsByDeviceLSH(unsigned int deviceLSH) const override;
    // A camera deleted while the group is read is left out.
    bool GetGroupStreams(unsigned int groupLSH, std::vector<unsigned int>& streamLSHs) const override;
    bool IsSMSWork(unsigned int smsLSH) const override;
};

} // namespace Dizid
