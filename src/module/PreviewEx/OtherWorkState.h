// The work-state registry as the remote and event playback windows use it:
// their cameras count under module Other.  Any thread.
#pragma once

#include "module/PreviewEx/WorkState.h"

namespace Dizid
{

class COtherWorkState
{
public:
    static bool AddStreamWorkState(const tagWorkCamera& camera);
    static void DelStreamWorkState(unsigned int streamLSH);
    static void AddGroupWorkState(unsigned int groupLSH);
    static void DelGroupWorkState(unsigned int groupLSH);
};

} // namespace Dizid
