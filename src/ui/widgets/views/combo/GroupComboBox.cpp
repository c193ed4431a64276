#include "ui/widgets/views/combo/GroupComboBox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "ui/widgets/views/combo/ComboBoxTreeView.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"

namespace
{
QIcon Tick(bool on)
{
    return QIcon(on ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                    : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}

// The right end of a row, where the tree itself opens or closes the current row.
constexpr int s_nTreeToggleStrip = 25;
} // namespace

CGroupComboBox::CGroupComboBox(QWidget* parent) : CLocationComboBox(parent, false)
{
    setEditable(false);
    m_pTreeView = new CComboBoxTreeView(nullptr);
    m_pTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Groups show their expanders: a mouse user sees what opens and reaches every device's cameras.
    m_pTreeView->setRootIsDecorated(true);
    m_pTreeView->viewport()->installEventFilter(this);
    SetViewContainer(new CFilterViewContainer(m_pTreeView, true, this, Qt::Popup));
    SetViewSize(-1, 500);
    m_pExpandAll = new QAction(tr("All Expand"), this);
    m_pShrinkAll = new QAction(tr("All Shrink"), this);
    connect(m_pExpandAll, &QAction::triggered, m_pTreeView, &QTreeView::expandAll);
    connect(m_pShrinkAll, &QAction::triggered, m_pTreeView, &QTreeView::collapseAll);
    OnExpandStateChanged();
    connect(ViewContainer(), &CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
    connect(m_pTreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos)
            {
                QModelIndex index = m_pTreeView->indexAt(pos);
                if (index.isValid())
                    OnItemRightClicked(index);
            });
    connect(m_pTreeView, &QTreeView::expanded, this, &CGroupComboBox::OnExpandStateChanged);
    connect(m_pTreeView, &QTreeView::collapsed, this, &CGroupComboBox::OnExpandStateChanged);
}

QModelIndex CGroupComboBox::GroupAt(const QPoint& at) const
{
    const QModelIndex index = m_pTreeView->indexAt(at);
    return index.isValid() && !index.parent().isValid() ? index : QModelIndex();
}

bool CGroupComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != m_pTreeView->viewport() ||
        (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
        return CLocationComboBox::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const QModelIndex group = GroupAt(at);
    if (mouse->button() != Qt::LeftButton)
        return CLocationComboBox::eventFilter(watched, event);
    if (type == QEvent::MouseButtonDblClick)
    {
        if (group.isValid())
        {
            m_pTreeView->setExpanded(group, true);
            m_openedByDoubleClick = group;
        }
        return CLocationComboBox::eventFilter(watched, event);
    }
    if (m_openedByDoubleClick.isValid())
    {
        // The release ending a double click toggles nothing here; the tree's own toggle at the
        // row's end runs after this, so the group is opened again once it has.
        const QPersistentModelIndex opened = m_openedByDoubleClick;
        m_openedByDoubleClick = QPersistentModelIndex();
        QTimer::singleShot(0, m_pTreeView,
                           [tree = m_pTreeView, opened]
                           {
                               if (opened.isValid())
                                   tree->setExpanded(opened, true);
                           });
        return CLocationComboBox::eventFilter(watched, event);
    }
    // A click on the group's name opens or closes it; the expander and the row's end are the
    // tree's own.
    const QRect cell = m_pTreeView->visualRect(group);
    if (group.isValid() && at.x() >= cell.left() && at.x() < cell.right() - s_nTreeToggleStrip)
        m_pTreeView->setExpanded(group, !m_pTreeView->isExpanded(group));
    return CLocationComboBox::eventFilter(watched, event);
}

void CGroupComboBox::SetGroupModel(QAbstractItemModel* groups)
{
    if (QAbstractItemModel* old = model())
        disconnect(old, nullptr, this, nullptr);
    m_pTreeView->setModel(groups);
    if (!groups)
        return;
    connect(groups, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
    connect(groups, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
    connect(groups, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
    const QModelIndex firstCamera = Camera(0, 0);
    if (firstCamera.isValid())
        SetCurrentIndex(firstCamera);
}

QModelIndex CGroupComboBox::Camera(int groupRow, int cameraRow) const
{
    const QAbstractItemModel* groups = model();
    if (!groups || groupRow < 0 || cameraRow < 0)
        return QModelIndex();
    return groups->index(cameraRow, 0, groups->index(groupRow, 0));
}

void CGroupComboBox::ShowOnly(const QString& text)
{
    clear();
    addItem(text);
}

void CGroupComboBox::SelectNothing()
{
    clear();
    emit SignalCurrentIndexChanged(QModelIndex());
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.model())
        return;
    const int group = index.parent().row();
    if (group == -1 || (group == m_nGroupRow && index.row() == m_nCameraRow))
        return;
    m_nGroupRow = group;
    m_nCameraRow = index.row();
    ShowOnly(index.data(Qt::DisplayRole).toString());
    m_pTreeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentIndex(int groupRow, int cameraRow)
{
    const QModelIndex camera = Camera(groupRow, cameraRow);
    if (camera.isValid())
        SetCurrentIndex(camera);
}

QModelIndex CGroupComboBox::GetCurrentIndex() const
{
    return Camera(m_nGroupRow, m_nCameraRow);
}

void CGroupComboBox::ShowName(const QString& name)
{
    if (count() != 1 || currentText() != name)
        ShowOnly(name);
}

void CGroupComboBox::OnPressed(const QModelIndex& index)
{
    if (!index.model() || index.parent().row() == -1)
        return;
    hidePopup();
    const QString text = index.data(Qt::DisplayRole).toString();
    if (currentText() != text)
        ShowOnly(text);
    if (index.parent().row() == m_nGroupRow && index.row() == m_nCameraRow)
        return;
    m_nGroupRow = index.parent().row();
    m_nCameraRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    if (!parent.isValid())
    {
        if (m_nGroupRow == -1)
            m_nGroupRow = first;
        else if (m_nGroupRow >= first)
            m_nGroupRow += count;
        return;
    }
    if (parent.parent().isValid() || (m_nGroupRow != -1 && parent.row() != m_nGroupRow))
        return;
    if (m_nCameraRow == -1)
    {
        m_nCameraRow = first;
        const QModelIndex camera = model()->index(first, 0, parent);
        addItem(camera.data(Qt::DisplayRole).toString());
        emit SignalCurrentIndexChanged(camera);
    }
    else if (m_nCameraRow >= first)
        m_nCameraRow += count;
    m_nGroupRow = parent.row();
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    if (!parent.isValid())
    {
        if (m_nGroupRow < first)
            return;
        if (m_nGroupRow > last)
        {
            m_nGroupRow -= count;
            return;
        }
        m_nGroupRow = qMin(first, model()->rowCount() - 1);
        m_nCameraRow = -1;
        clear();
        const QModelIndex firstCamera = Camera(0, 0);
        if (firstCamera.isValid())
            SetCurrentIndex(firstCamera);
        else
            emit SignalCurrentIndexChanged(QModelIndex());
        return;
    }
    if (parent.parent().isValid() || parent.row() != m_nGroupRow || m_nCameraRow < first)
        return;
    if (m_nCameraRow > last)
    {
        m_nCameraRow -= count;
        return;
    }
    m_nGroupRow = -1;
    m_nCameraRow = -1;
    const int replacement = qMin(first, model()->rowCount(parent) - 1);
    if (replacement == -1)
        SelectNothing();
    else
        SetCurrentIndex(model()->index(replacement, 0, parent));
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft != GetCurrentIndex())
        return;
    const QString text = topLeft.data(Qt::DisplayRole).toString();
    if (text != currentText())
        setItemText(0, text);
}

void CGroupComboBox::OnItemRightClicked(QModelIndex& index)
{
    if (index.parent().isValid())
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_pExpandAll);
    menu->addAction(m_pShrinkAll);
    connect(menu, &QMenu::triggered, this, &CGroupComboBox::OnExpandStateChanged);
    menu->exec(QCursor::pos());
}

void CGroupComboBox::OnExpandStateChanged()
{
    const int state = m_pTreeView->GetExpandState();
    m_pExpandAll->setIcon(Tick(state == 2));
    m_pShrinkAll->setIcon(Tick(state == 0));
}
