// The waits of a start-up log-in worker on its stop semaphore.  The runtime's timed
// wait by default; tests put a clock of their own in its place.
#pragma once

#include "platform/DOD/DOD.h"

class CLoginPace
{
public:
    virtual ~CLoginPace() = default;
    // True when a stop was posted within the time, false when the time ran out.
    virtual bool WaitForStop(DOD_SEM* stop, unsigned int milliseconds)
    {
        return DOD_SemTimedWait(stop, milliseconds) == 0;
    }
};
