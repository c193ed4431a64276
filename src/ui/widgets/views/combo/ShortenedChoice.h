// Painting of a closed combo box whose current text may be longer than its field: the text is
// shortened with an ellipsis where the elide mode puts it, so it never reads as a whole choice
// while cut.  The box keeps its whole text as tool tip.  UI thread.
#pragma once

#include <Qt>

class QComboBox;

namespace qDizid
{
// Paints the box as QComboBox does, with its text shortened to the field (a box the operator
// types into is painted unchanged).  Call from the box's paintEvent.
void PaintShortenedChoice(QComboBox& combo, Qt::TextElideMode mode);
} // namespace qDizid
