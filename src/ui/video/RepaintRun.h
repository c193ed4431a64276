// How many of the surfaces waiting for a repaint one run of the pacer takes (CRepaintPacer):
// from the front, in the order they asked, while the paint time they are reckoned to cost
// (each its last picture's, unknownNs before its first) stays within budgetNs.  The first
// always goes however long it takes, so the front moves on every run and no surface waits
// behind the others for good.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qDizid
{

template <class Iterator, class CostOf>
std::size_t RepaintRunLength(Iterator first, Iterator last, CostOf costOf, std::int64_t budgetNs,
                             std::int64_t unknownNs)
{
    std::size_t taken = 0;
    std::int64_t cost = 0;
    for (; first != last; ++first)
    {
        const std::int64_t known = costOf(*first);
        const std::int64_t surfaceCost = known > 0 ? known : unknownNs;
        if (taken > 0 && cost + surfaceCost > budgetNs)
            break;
        cost += surfaceCost;
        ++taken;
    }
    return taken;
}

} // namespace qDizid
