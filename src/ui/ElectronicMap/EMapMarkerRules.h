// What the hot spot and hot region dialogs share without widgets: the seven e-map colours, the
// characters a name cell refuses, the Confirm rule, and the name shown under a marker.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>

namespace qDizid
{
struct tagEmapColorEntry
{
    const char* name;  // untranslated; shown as two blanks and the translated name
    const char* image; // the entry's icon
    QColor color;
};

constexpr int kEmapColorCount = 7;

// Green, White, Red, Yellow, Gray, Blue, Black: an entry's position is its index everywhere.
const tagEmapColorEntry& EmapColorEntry(int index);

// toColor: color = the colour of entry index (Green outside 0-6); else index = the entry whose
// colour equals color exactly, alpha included (0 when none does).
void SelectColor(int& index, QColor& color, bool toColor);

// One of \ / : * ? " < > | anywhere in a name cell refuses the input.
QRegularExpression EmapNameRefusedPattern();

enum class EmapConfirm
{
    Accept,
    NameEmpty,
    NeedOneRow,
};

// Adding takes any number of checked rows (none too); modifying needs a name that is not blank
// and exactly one checked row, since the page changes exactly one hot spot or region.
EmapConfirm CheckEmapConfirm(bool modify, const QString& name, int checkedRows);

// The name under a hot spot or hot region, within width pixels.  The cameras of one device share
// the start of their names ("<device>_<camera>"): a name too long gives up its middle, so that the
// end that tells them apart stays.  The whole name is the marker's tip.
QString MarkerLabel(const QString& name, const QFontMetrics& metrics, int width);
} // namespace qDizid
