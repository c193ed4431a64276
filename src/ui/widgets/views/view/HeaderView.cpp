#include "ui/widgets/views/view/HeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <QTreeView>

#include "ui/widgets/base/PlainToolTips.h"
#include "ui/widgets/views/view/ColumnFit.h"

namespace
{
constexpr int kBoxSize = 16;
constexpr int kBoxLeft = 3; // from the section's edge (after the view's indentation)
constexpr int kBoxGap = 4;  // between the box and its caption
constexpr int kChecked = Qt::Checked;
constexpr int kUnchecked = Qt::Unchecked;

QString BoxPicture(const QVariant& state)
{
    switch (state.toInt())
    {
    case kUnchecked:
        return QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
    case kChecked:
        return QStringLiteral(":/images/public/CheckBox/checkbox.png");
    default:
        return QStringLiteral(":/images/public/CheckBox/PartiallyCheckBox.png");
    }
}
} // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QTreeView* view)
    : QHeaderView(orientation, view), m_pView(view)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
    setTextElideMode(Qt::ElideRight); // a plain header's default cuts captions off
}

QVariant CHeaderView::HeaderCheckState() const
{
    return model() ? model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole) : QVariant();
}

void CHeaderView::setModel(QAbstractItemModel* newModel)
{
    QAbstractItemModel* old = model();
    if (newModel == old)
        return;
    if (old)
    {
        disconnect(old, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
        disconnect(old, &QAbstractItemModel::modelReset, this, &CHeaderView::OnUpdateCheckState);
    }
    if (newModel)
    {
        connect(newModel, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
        // A fast clear announces a reset, not the removal of each row.
        connect(newModel, &QAbstractItemModel::modelReset, this, &CHeaderView::OnUpdateCheckState);
    }
    QHeaderView::setModel(newModel);
}

int CHeaderView::LabelOffset(int logicalIndex) const
{
    if (logicalIndex != 0 || !HeaderCheckState().isValid())
        return 0; // the style's header margin sets a caption off its edge
    const int indentation = m_pView ? m_pView->indentation() : 0;
    return indentation + kBoxLeft + kBoxSize + kBoxGap;
}

int CHeaderView::CaptionRoom(int logicalIndex) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return qMax(sectionSize(logicalIndex) - LabelOffset(logicalIndex) - 2 * margin -
                    qDizid::HeaderLabelInset(this, logicalIndex),
                0);
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (orientation() == Qt::Horizontal)
        size.rwidth() += LabelOffset(logicalIndex);
    return size;
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect labelRect = rect.adjusted(LabelOffset(logicalIndex), 0, 0, 0);
    const QVariant state = logicalIndex == 0 ? HeaderCheckState() : QVariant();
    if (state.isValid())
    {
        const int indentation = m_pView ? m_pView->indentation() : 0;
        const int top = rect.top() + (rect.height() - kBoxSize) / 2;
        m_checkRect = QRect(rect.left() + indentation + kBoxLeft, top, kBoxSize, kBoxSize);
        painter->save();
        painter->setClipRect(m_checkRect);
        painter->drawPixmap(m_checkRect, QPixmap(BoxPicture(state)));
        painter->restore();
    }
    m_nLabelWidth = labelRect.width();
    QHeaderView::paintSection(painter, labelRect, logicalIndex);
    m_nLabelWidth = -1;
}

void CHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (m_nLabelWidth < 0 || textElideMode() == Qt::ElideNone)
        return; // measuring, not painting: the whole caption
    // A caption wider than its section ends in an ellipsis; the style sheet's style would cut it.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    const int room = m_nLabelWidth - 2 * margin - qDizid::HeaderLabelInset(this, logicalIndex);
    const QVariant font =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
    const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : this->font());
    option->text = metrics.elidedText(option->text, textElideMode(), qMax(room, 0));
}

bool CHeaderView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || model() == nullptr)
        return QHeaderView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int section = logicalIndexAt(help->pos());
    const bool ownTip =
        section >= 0 && !model()->headerData(section, orientation(), Qt::ToolTipRole).toString().isEmpty();
    if (section < 0 || ownTip)
        return QHeaderView::viewportEvent(event);
    const QString caption = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    if (fontMetrics().horizontalAdvance(caption) > CaptionRoom(section))
        QToolTip::showText(help->globalPos(), qDizid::LiteralToolTip(caption), this);
    else
        QToolTip::hideText();
    return true;
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const QVariant state = HeaderCheckState();
    if (m_checkRect.contains(event->position().toPoint()) && model() && sectionsClickable() &&
        state.isValid())
    {
        const int requested = state.toInt() == kChecked ? kUnchecked : kChecked;
        emit SignalHeadClicked(requested);
        if (m_bAutoChange)
            SetAllRows(requested);
    }
    QHeaderView::mouseReleaseEvent(event);
}

void CHeaderView::SetAllRows(int state)
{
    QAbstractItemModel* rows = model();
    disconnect(rows, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
    for (int row = 0; row < rows->rowCount(); ++row)
        rows->setData(rows->index(row, 0), state, Qt::CheckStateRole);
    connect(rows, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
    OnUpdateCheckState();
}

void CHeaderView::OnDataChanged(const QModelIndex& index)
{
    if (index.model() && index.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void CHeaderView::OnUpdateCheckState()
{
    QAbstractItemModel* rows = model();
    const QVariant current = HeaderCheckState();
    if (!rows || !current.isValid())
        return;
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows->rowCount(); ++row)
    {
        const uint value = rows->index(row, 0).data(Qt::CheckStateRole).toUInt();
        if (value == uint(kChecked))
            ++checked;
        else if (value <= 1)
            ++unchecked;
    }
    const int computed = rows->rowCount() == 0 ? kUnchecked
                         : unchecked == 0      ? kChecked
                         : checked > 0         ? int(Qt::PartiallyChecked)
                                               : kUnchecked;
    if (computed == current.toInt())
        return;
    {
        const QSignalBlocker blocker(rows);
        rows->setHeaderData(0, Qt::Horizontal, computed, Qt::CheckStateRole);
    }
    viewport()->update();
    emit SignalCheckStateChanged(computed);
}
