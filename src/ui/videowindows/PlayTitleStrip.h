// The title strip of a play window: its title on the left and the playback clock at the right
// end.  The clock keeps the room its longest text needs; the title takes the rest, never runs
// under the clock, and is shortened there with its whole text as tip.  UI thread.
#pragma once

#include <QString>

class QLabel;

namespace qDizid
{
// Lays the strip out along a window `width` wide, inset by `border` at each end.
void PlaceTitleStrip(QLabel* title, QLabel* clock, int width, int border, int top, int height);
// Shows text on the title as far as it holds it.
void ShowStripTitle(QLabel* title, const QString& text);
} // namespace qDizid
