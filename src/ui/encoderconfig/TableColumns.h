// The page tables' columns: each as wide as its header section needs in the style that draws
// it (padding and borders of the style sheet included) and as its texts need, the stretch column
// taking what the table leaves.  UI thread.
#pragma once

#include <QMap>
#include <QStringList>

class QHeaderView;

namespace qDizid
{
namespace EncoderConfig
{
void FitTableColumns(QHeaderView* header, int stretchColumn, const QMap<int, QStringList>& samples = {});
} // namespace EncoderConfig
} // namespace qDizid
