// Labels that show device and user texts as the texts they are.  A label left to guess takes a
// text that looks like markup for rich text, and a name such as "<img src=/dev/zero>" then makes
// it read that file without end.  UI thread.
#pragma once

#include <QString>

class QLabel;

namespace qDizid
{
// The label shows every text it is given literally from now on; returns it.
QLabel* MakePlain(QLabel* label);
// Shows text literally on the label.
void SetPlainText(QLabel* label, const QString& text);
} // namespace qDizid
