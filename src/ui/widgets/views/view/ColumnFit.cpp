#include "ui/widgets/views/view/ColumnFit.h"

#include "ui/widgets/views/view/HeaderView.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

namespace
{
// Room a cell's text needs: the text and the item's margins on both sides.
int CellWidth(const QHeaderView* header, const QString& text)
{
    const QWidget* view = header->parentWidget() != nullptr ? header->parentWidget() : header;
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return QFontMetrics(view->font()).horizontalAdvance(text) + 2 * margin + 4;
}

int CaptionWidth(const QHeaderView* header, int section)
{
    const QString caption = header->model()->headerData(section, header->orientation()).toString();
    if (caption.isEmpty())
        return 0;
    const QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int arrow =
        header->isSortIndicatorShown() ? style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) : 0;
    // A caption beside a check box (the "all rows" box some lists draw in their header): our own
    // header says where it starts the caption.
    const bool boxed =
        header->model()->headerData(section, header->orientation(), Qt::CheckStateRole).isValid();
    int box = boxed ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, header) + 2 * margin : 0;
    if (const auto* own = qobject_cast<const CHeaderView*>(header))
        box = own->LabelOffset(section);
    // To the fraction of a pixel, rounded up: the header shortens a caption wider than its room
    // by any fraction.
    const int text = static_cast<int>(std::ceil(QFontMetricsF(header->font()).horizontalAdvance(caption)));
    return text + 2 * margin + arrow + box + qDizid::HeaderLabelInset(header, section);
}
} // namespace

namespace qDizid
{
int FitColumns(QHeaderView* header, int stretchColumn, const QMap<int, QStringList>& samples)
{
    if (header == nullptr || header->model() == nullptr)
        return 0;
    header->setStretchLastSection(false);
    int row = 0;
    for (int section = 0; section < header->count(); ++section)
    {
        int needed = CaptionWidth(header, section);
        for (const QString& sample : samples.value(section))
            needed = std::max(needed, CellWidth(header, sample));
        header->setSectionResizeMode(section, QHeaderView::Interactive);
        if (header->sectionSize(section) < needed)
            header->resizeSection(section, needed);
        if (!header->isSectionHidden(section))
            row += header->sectionSize(section);
    }
    if (stretchColumn >= 0 && stretchColumn < header->count())
        header->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    return row;
}

void WidenWindowToRow(QAbstractItemView* view, int rowWidth)
{
    // Room for the vertical scroll bar as well where more rows may bring it.
    const QScrollBar* bar = view->verticalScrollBar();
    const bool barToCome = !bar->isVisible() && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int lacking = rowWidth + (barToCome ? bar->sizeHint().width() : 0) - view->viewport()->width();
    QWidget* window = view->window();
    if (lacking <= 0)
        return;
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(window->width() + lacking);
    else
        window->resize(window->width() + lacking, window->height());
}

void FitColumnToText(QHeaderView* header, int section, const QString& text)
{
    if (header == nullptr || section < 0 || section >= header->count())
        return;
    const int needed = CellWidth(header, text);
    if (header->sectionSize(section) < needed)
        header->resizeSection(section, needed);
}

int HeaderLabelInset(const QHeaderView* header, int section)
{
    // Without a style sheet the label's rectangle is the section less the margins themselves,
    // which callers take off already.
    if (!header->style()->inherits("QStyleSheetStyle"))
        return 0;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.orientation = header->orientation();
    option.rect = QRect(0, 0, 1000, std::max(header->height(), 30));
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return std::max(0, option.rect.width() - label.width());
}
} // namespace qDizid
