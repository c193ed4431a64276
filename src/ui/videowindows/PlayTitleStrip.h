// The title strip of a play window: its title on the left and the playback clock at the right
// end.  While the clock shows a time it keeps the room its longest text needs; the title takes
// the rest, never runs under the clock, and is shortened there with its whole text as tip.  A
// window with no time known shows no clock and its title has the whole strip.  UI thread.
#pragma once

#include <QString>

class QLabel;

namespace qDizid
{
// Lays the strip out along a window `width` wide, inset by `border` at each end.
void PlaceTitleStrip(QLabel* title, QLabel* clock, int width, int border, int top, int height);
// Shows a time on the clock, or no clock for an empty text; true when the strip must be laid
// out again (the clock came or went).
bool ShowStripClock(QLabel* clock, const QString& text);
// Shows text on the title as far as it holds it.  A tail given in `keep` (which text ends with)
// stays whole while the text before it is shortened, where the strip holds the tail at all.
void ShowStripTitle(QLabel* title, const QString& text, const QString& keep = QString());
} // namespace qDizid
