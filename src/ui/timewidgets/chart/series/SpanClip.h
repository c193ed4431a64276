// The horizontal visibility and clipping shared by the span-drawing series.
#pragma once

#include "ui/timewidgets/chart/series/ChartAxis.h"

// A span from `a` to `b` (axis values) touches the visible window when either end lies in it or it
// covers the whole window; `left` and `width` are then its clipped pixels (at least 1 wide).
inline bool ClipSpanToAxis(const CChartAxis& axis, double a, double b, int& left, int& width)
{
    const double minimum = axis.Minimum();
    const double maximum = axis.Maximum();
    const bool visible =
        (b >= minimum && b <= maximum) || (a >= minimum && a <= maximum) || (a <= minimum && b >= maximum);
    if (!visible)
        return false;
    left = axis.CalcPosValue(a > minimum ? a : minimum);
    const int right = axis.CalcPosValue(b < maximum ? b : maximum);
    width = right - left > 1 ? right - left : 1;
    return true;
}
