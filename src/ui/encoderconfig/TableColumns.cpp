#include "ui/encoderconfig/TableColumns.h"

#include "ui/widgets/views/view/ColumnFit.h"

#include <QHeaderView>

#include <algorithm>

namespace qDizid
{
namespace EncoderConfig
{
void FitTableColumns(QHeaderView* header, int stretchColumn, const QMap<int, QStringList>& samples)
{
    if (header == nullptr || header->model() == nullptr)
        return;
    // The header's own measure knows the style sheet's padding, which the font alone does not.
    for (int section = 0; section < header->count(); ++section)
        if (!header->isSectionHidden(section) &&
            header->sectionSize(section) < header->sectionSizeHint(section))
            header->resizeSection(section, header->sectionSizeHint(section));
    qDizid::FitColumns(header, stretchColumn, samples);
    // Where the other columns leave the stretch column too little, the table scrolls sideways
    // rather than cut its caption.
    if (stretchColumn >= 0 && stretchColumn < header->count() && !header->isSectionHidden(stretchColumn))
        header->setMinimumSectionSize(
            std::max(header->minimumSectionSize(), std::min(header->sectionSizeHint(stretchColumn), 120)));
}
} // namespace EncoderConfig
} // namespace qDizid
