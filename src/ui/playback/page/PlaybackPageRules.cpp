#include "ui/playback/page/PlaybackPageRules.h"

namespace qDizid
{
int PlaybackDivisionFor(int currentSplit, int first, int count, bool syncOn)
{
    constexpr int kFour = 2;
    constexpr int kNine = 4;
    constexpr int kSixteen = 8;
    int target = currentSplit;
    const int reach = first + count;
    if (syncOn)
        target = kFour;
    else if (reach >= 10)
        target = kSixteen;
    else if (reach >= 5)
        target = kNine;
    else if (reach >= 2)
        target = kFour;
    return count != 1 && currentSplit < target ? target : currentSplit;
}

QPoint PlaceFloatingTool(const QPoint& anchor, const QPoint& available, const QSize& tool, const QRect& area,
                         int bottomBar)
{
    int x = available.x();
    int y = available.y();
    if (x + tool.width() > area.right())
        x = area.right() - tool.width();
    if (y + tool.height() > area.bottom())
        y = area.bottom() - tool.height();
    const QPoint place(x, y);
    return place == anchor ? anchor : QPoint(x, y - bottomBar);
}
} // namespace qDizid
