// Time limits of tests that check the program stays quick.  The limits are set for the normal and
// the address sanitizer builds; in the thread sanitizer build a limit stretches tenfold: it still
// catches a call that waits on a device, not the checking's own cost.
#pragma once

#include "platform/DOD/SlowBuild.h"

namespace DizidTest
{
constexpr int kTimeLimitStretch = static_cast<int>(Dizid::kSlowBuildStretch);

template <typename Number>
constexpr Number Stretched(Number limit)
{
    return limit * kTimeLimitStretch;
}
} // namespace DizidTest
