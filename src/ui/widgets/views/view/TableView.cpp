#include "ui/widgets/views/view/TableView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/widgets/base/PlainToolTips.h"
#include "ui/widgets/views/model/TreeViewModel.h"
#include "ui/widgets/views/view/HeaderView.h"
#include "ui/widgets/views/view/TableDelegate.h"

CTableView::CTableView(QWidget* parent) : QTreeView(parent)
{
    auto* header = new CHeaderView(Qt::Horizontal, this);
    setHeader(header);
    setItemDelegate(new CTableDelegate(this));
    setAllColumnsShowFocus(true);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    // One height for every row: rows measured before the style sheet applied would otherwise
    // keep a smaller height than later ones (and clip their text).
    setUniformRowHeights(true);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    m_pOwnModel = new CTreeViewModel(this);
    QTreeView::setModel(m_pOwnModel);
    connect(header, &CHeaderView::SignalCheckStateChanged, this, &CTableView::SignalHeaderCheckStateChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CTableView::currentItemChanged);
}

CTableView::~CTableView()
{
    delete m_pOwnModel;
}

void CTableView::setModel(QAbstractItemModel* newModel)
{
    CTreeViewModel* own = m_pOwnModel;
    if (own == newModel)
        return;
    m_pOwnModel = nullptr;
    QTreeView::setModel(newModel);
    delete own;
    expandAll();
}

CTreeViewModel* CTableView::TreeModel() const
{
    return qobject_cast<CTreeViewModel*>(model());
}

int CTableView::GetRowCount() const
{
    return model() ? model()->rowCount() : 0;
}

int CTableView::AddBottomLevelItem()
{
    const int row = GetRowCount();
    return model() && model()->insertRows(row, 1) ? row : -1;
}

int CTableView::AddTopLevelItem()
{
    return model() && model()->insertRows(0, 1) ? 0 : -1;
}

int CTableView::InsertItem(int row)
{
    if (row < 0 || row >= GetRowCount())
        return -1;
    return model()->insertRows(row, 1) ? row : -1;
}

bool CTableView::RemoveBottomRow()
{
    const int rows = GetRowCount();
    return rows > 0 && model()->removeRows(rows - 1, 1);
}

bool CTableView::RemoveItem(int row)
{
    return model() && model()->removeRows(row, 1);
}

void CTableView::AddTopLevelItems(const QList<CTreeViewItem*>& items) const
{
    CTreeViewModel* tree = TreeModel();
    if (tree && !items.isEmpty())
        tree->insertRows(tree->rowCount(), items);
}

void CTableView::AddTopLevelItemsInOneReset(const QList<CTreeViewItem*>& items) const
{
    if (CTreeViewModel* tree = TreeModel())
        tree->AppendInOneReset(items);
}

void CTableView::Clear()
{
    if (CTreeViewModel* tree = TreeModel())
        tree->Clear();
}

void CTableView::SetColumnCount(int count)
{
    for (int column = 0; column < count; ++column)
        SetHeaderLabel(column, QString());
}

void CTableView::SetHeaderLabel(int column, const QString& text)
{
    EnsureColumn(column);
    if (model())
        model()->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void CTableView::SetHeaderLabels(const QStringList& labels)
{
    if (!model())
        return;
    // Names the first columns, adding only those the table lacks: a table given its column count
    // first, or named again, keeps its count.
    for (int i = 0; i < labels.size(); ++i)
        SetHeaderLabel(i, labels[i]);
}

void CTableView::SetHeaderCheckState(int column, bool checked)
{
    QAbstractItemModel* cells = model();
    if (!cells || column >= cells->columnCount())
        return;
    cells->setHeaderData(column, Qt::Horizontal, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    const QString label = cells->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (label.startsWith(QLatin1String("  ")))
        cells->setHeaderData(column, Qt::Horizontal, label.mid(2), Qt::DisplayRole);
}

void CTableView::EnsureColumn(int column)
{
    if (model() && column >= model()->columnCount())
        model()->insertColumns(column, 1);
}

QModelIndex CTableView::CellIndex(int row, int column) const
{
    if (!model() || !model()->hasIndex(row, column))
        return QModelIndex();
    return model()->index(row, column);
}

void CTableView::SetText(int row, int column, const QString& text)
{
    EnsureColumn(column);
    const QModelIndex cell = CellIndex(row, column);
    if (!cell.isValid())
        return;
    model()->setData(cell, text, Qt::EditRole);
    model()->setData(cell, text, Qt::ToolTipRole);
}

QString CTableView::GetText(int row, int column) const
{
    return CellIndex(row, column).data(Qt::DisplayRole).toString();
}

void CTableView::SetCheckState(int row, int column, bool checked)
{
    const QModelIndex cell = CellIndex(row, column);
    if (cell.isValid())
        model()->setData(cell, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

void CTableView::SetMaxLength(int row, int column, int length)
{
    const QModelIndex cell = CellIndex(row, column);
    if (cell.isValid())
        model()->setData(cell, length, qDizid::RoleInputMaxBytes);
}

void CTableView::SetButtonState(int row, int column, const QString& text, const QIcon& icon)
{
    EnsureColumn(column);
    const QModelIndex cell = CellIndex(row, column);
    if (!cell.isValid())
        return;
    model()->setData(cell, true, qDizid::RoleButtonEnabled);
    model()->setData(cell, icon, Qt::DecorationRole);
    model()->setData(cell, text, Qt::DisplayRole);
}

void CTableView::SetButtonState(int row, int column, bool enabled)
{
    EnsureColumn(column);
    const QModelIndex cell = CellIndex(row, column);
    if (!cell.isValid())
        return;
    model()->setData(cell, enabled, qDizid::RoleButtonEnabled);
    model()->setData(cell, 0, Qt::DecorationRole);
}

void CTableView::SetItemWidget(int row, int column, QWidget* widget)
{
    EnsureColumn(column);
    const QModelIndex cell = CellIndex(row, column);
    if (cell.isValid())
        setIndexWidget(cell, widget);
}

Qt::ItemFlags CTableView::GetFlags(int row, int column) const
{
    const QModelIndex cell = CellIndex(row, column);
    CTreeViewModel* tree = TreeModel();
    return cell.isValid() && tree ? tree->GetItem(cell)->GetFlags(column) : Qt::ItemFlags();
}

void CTableView::SetFlags(int row, int column, Qt::ItemFlags flags)
{
    const QModelIndex cell = CellIndex(row, column);
    if (CTreeViewModel* tree = TreeModel(); tree && cell.isValid())
        tree->GetItem(cell)->SetFlags(column, flags);
}

bool CTableView::SetUserDefineData(int row, int column, const QVariant& value, int role)
{
    return model() && model()->setData(model()->index(row, column), value, role);
}

QVariant CTableView::GetUserDefineData(int row, int column, int role) const
{
    return model() ? model()->data(model()->index(row, column), role) : QVariant();
}

CTreeViewItem* CTableView::GetItemFromIndex(const QModelIndex& index) const
{
    CTreeViewModel* tree = TreeModel();
    return index.isValid() && tree ? tree->GetItem(index) : nullptr;
}

QModelIndex CTableView::SetIndex(int row, int column, const QModelIndex& parent) const
{
    return model() ? model()->index(row, column, parent) : QModelIndex();
}

void CTableView::SetOpenMouseState(bool on)
{
    setAttribute(Qt::WA_MouseTracking, on);
    viewport()->setMouseTracking(on);
    m_bOpenMouse = on;
}

bool CTableView::IsEnabledButton(const QModelIndex& index)
{
    const QVariant enabled = index.data(qDizid::RoleButtonEnabled);
    return enabled.isValid() && enabled.toBool();
}

bool CTableView::CheckMouseValid(const QModelIndex& index)
{
    const int flags = index.data(qDizid::RoleFlags).toInt();
    return (flags & Qt::ItemIsEditable) || IsEnabledButton(index);
}

void CTableView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && IsEnabledButton(m_pressed))
        emit PressedBtn(m_pressed);
    QTreeView::mousePressEvent(event);
}

void CTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex released = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && released.isValid() && released == m_pressed &&
        IsEnabledButton(released))
    {
        emit ClickedBtn(released);
    }
    QTreeView::mouseReleaseEvent(event);
    emit SignalClickRelease(released);
}

void CTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bOpenMouse)
    {
        const QModelIndex hovered = indexAt(event->position().toPoint());
        const bool reacts = hovered.isValid() && CheckMouseValid(hovered);
        setCursor(reacts ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTreeView::mouseMoveEvent(event);
}

void CTableView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        scheduleDelayedItemsLayout(); // rows measured under the former style would keep their height
}

bool CTableView::event(QEvent* event)
{
    const bool handled = QTreeView::event(event);
    if (event->type() == QEvent::Polish)
        scheduleDelayedItemsLayout();
    return handled;
}

bool CTableView::viewportEvent(QEvent* event)
{
    if (m_bOpenMouse && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        setCursor(Qt::ArrowCursor);
    if (event->type() == QEvent::ToolTip && ShowElidedCellTip(*static_cast<QHelpEvent*>(event)))
        return true;
    return QTreeView::viewportEvent(event);
}

bool CTableView::ShowElidedCellTip(const QHelpEvent& help)
{
    const QModelIndex index = indexAt(help.pos());
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return false; // the model's own tip, if any
    const QString text = index.data(Qt::DisplayRole).toString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    if (text.isEmpty() || delegate == nullptr ||
        delegate->sizeHint(option, index).width() <= option.rect.width())
    {
        QToolTip::hideText();
        return true;
    }
    // Cell texts are device and user names: shown as they are, never as markup.
    QToolTip::showText(help.globalPos(), qDizid::LiteralToolTip(text), viewport(), option.rect);
    return true;
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (m_bOpenMouse && trigger == QAbstractItemView::NoEditTriggers && event &&
        event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && CheckMouseValid(index))
    {
        trigger = QAbstractItemView::DoubleClicked;
    }
    return QTreeView::edit(index, trigger, event);
}

void CTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_bShowGridLine)
        return;
    painter->save();
    painter->setPen(QColor(229, 229, 229));
    const QRect& rect = option.rect;
    painter->drawLine(rect.left() + 2, rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
