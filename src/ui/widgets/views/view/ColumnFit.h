// Columns that take the room their row has: each column at least as wide as its caption (and as
// the widest sample text given for it), the stretch column taking what the row leaves, so a
// caption or a cell is never shortened while the row stands half empty.  Call after the model is
// set and the captions are known; the fit holds while the view is resized.  UI thread.
#pragma once

#include <QMap>
#include <QStringList>

class QAbstractItemView;
class QHeaderView;

namespace qDizid
{
// samples: per column, texts of the widest kinds its cells show (a time stamp, the statuses).
// Returns the width of the fitted row.
int FitColumns(QHeaderView* header, int stretchColumn, const QMap<int, QStringList>& samples = {});

// Widens the view's window by what its viewport lacks of a row `rowWidth` wide (a window of fixed
// width keeps its new width fixed), so a row that fits no narrower never scrolls sideways. Call
// once the window shows and its layout has placed the view.
void WidenWindowToRow(QAbstractItemView* view, int rowWidth);

// Widens a column (never narrows it) so that a cell showing `text` is whole; for cells whose text
// grows after the fit (a count added to it).
void FitColumnToText(QHeaderView* header, int section, const QString& text);

// Width the style takes off a header section before its caption's margins (a style sheet's
// border): the caption is drawn in the section less this and the margins.
int HeaderLabelInset(const QHeaderView* header, int section);
} // namespace qDizid
