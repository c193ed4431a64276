// The dynamic channel capability document: the network-card choices of one channel.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>

namespace Dizid
{

// Plain values read in declaration order, each element after the one found last.  Parse
// overwrites what it finds and never clears a flag.  No errors, no threads.

class chanNICConfig
{
public:
    explicit chanNICConfig(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    bool NICSelect = false; // the number is not 0; marks supported whenever present
    OptElement NICType;     // from the "opt" attribute
};

// The whole document, root "DynChannelAbility" (it may be missing).  A holder resets the record
// by assigning DynChannelAbility("") before parsing a new answer into it.
class DynChannelAbility
{
public:
    explicit DynChannelAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    int channelNO = -1; // marks supported whenever present
    Dizid::chanNICConfig chanNICConfig;
};

} // namespace Dizid
