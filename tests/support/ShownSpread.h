// How far apart windows that should show the same moment are.
#pragma once

#include <algorithm>
#include <climits>

namespace DizidTest
{
// The widest difference between the shown times (calendar seconds) of the windows that show a
// picture (a time above 0); 0 when fewer than two do.
template <class Times>
long ShownSpread(const Times& times)
{
    long lo = LONG_MAX, hi = LONG_MIN;
    for (long t : times)
    {
        if (t <= 0)
            continue;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    return hi < lo ? 0 : hi - lo;
}
} // namespace DizidTest
