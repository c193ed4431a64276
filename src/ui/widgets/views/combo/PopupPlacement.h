// Where a pop-up list opens under a combo box: below it when there is room, else on the side
// with more room, clamped to the combo box's screen.
#pragma once

#include <QRect>

class QAbstractItemView;
class QComboBox;

namespace qDizid
{
// The geometry for `list` (the pop-up's item view, whose rows set the height), anchored under
// `anchorRect` of the combo box, or under the combo box itself for an invalid rect.  A null
// rectangle when the list has no rows under its root (the pop-up then stays where it is).
QRect PopupGeometry(const QComboBox* combo, const QAbstractItemView* list, int minimumHeight,
                    const QRect& anchorRect);
} // namespace qDizid
