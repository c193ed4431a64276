// Texts a page shows cut: a label, button, read-only field, closed drop-down (its current text beside
// its arrow), header section or item view cell whose text needs more room than the widget gives it and is not
// shortened with an ellipsis.  A text that ends in "…" and carries a tool tip reads as shortened on purpose
// and passes (so does a drop-down whose textElideMode property shortens it, with the whole text as tool tip),
// except in a table or tree whose row leaves unused the room the text lacks (its columns should take it)
// or scrolls sideways, and except a label or push button shortened (with "…" or "...", whole as tip) while
// its own box and the free room beside it would hold the whole text.
// Looks at the visible widgets under a root as they are laid out now, in the font each one paints with.  Also
// a shown widget drawn over a shown sibling (unless it lies wholly on a sibling that paints only a background
// or a picture) where both are placed
// by their parent's layout, or the parent has none (a child floated over a laid-out page is layered
// on purpose), and a group box title that the box's own children cover: a heading over a field.
// A label, button, field, drop-down or list laid out past the edge of a widget it lies in is cut by it.
// A text drawn in a face other than the program's font is reported too (measured in it, a fit
// proves nothing).
// UI thread.
#pragma once

#include <QStringList>

class QWidget;

namespace qDizid
{
// One line per cut text ("<class>|<object name>: <text> needs <n> px, has <m>") or overlap.
QStringList CutTexts(const QWidget* root);
} // namespace qDizid
