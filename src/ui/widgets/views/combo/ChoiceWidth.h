// The width a closed combo box needs to show each of its choices whole: measured in the font it
// paints with and in its style's own field beside the frame and the arrow.  Qt's own size hint
// for a box sized to its contents measures the texts' ink, which is narrower than the room their
// drawing takes, and so leaves the last letters cut in some fonts.  UI thread.
#pragma once

#include <QStyleOptionComboBox>

class QComboBox;

namespace qDizid
{
// The least width at which the box's text field holds the widest of its choices.
int WholeChoiceWidth(const QComboBox& combo);
// The room the box's text is drawn in at its present width (beside an icon less the icon's room).
int ChoiceTextRoom(const QComboBox& combo);
// The closed box's look as QComboBox builds it for painting.
QStyleOptionComboBox ClosedChoiceOption(const QComboBox& combo);
} // namespace qDizid
