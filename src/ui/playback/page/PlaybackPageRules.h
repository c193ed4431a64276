// The playback page's rules that need no widget: the window division a search batch asks for, and
// where a floating side tool goes at the selected window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qDizid
{
// The split type to show for a batch of count cameras from window first on: 2 with step playback
// on, else by the last window reached (1 keeps the current, up to 4 four windows, up to 9 nine,
// else sixteen); a batch of one camera and a smaller division keep the current one.
int PlaybackDivisionFor(int currentSplit, int first, int count, bool syncOn);

// The top-left of a tool of size tool at anchor (screen coordinates of the window's lower right
// corner minus the tool's width); available is where the anchor lies once kept on a screen, area
// the screen's available rectangle, bottomBar the height of the window's shown bottom bar (0 when
// hidden).  A tool that has to move inside the area is lifted above the bottom bar.
QPoint PlaceFloatingTool(const QPoint& anchor, const QPoint& available, const QSize& tool, const QRect& area,
                         int bottomBar);
} // namespace qDizid
