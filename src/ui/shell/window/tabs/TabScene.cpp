#include "ui/shell/window/tabs/TabScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QtMath>

#include "ui/shell/window/tabs/ArrowItem.h"
#include "ui/shell/window/tabs/TabItem.h"

namespace
{

constexpr qreal s_fTabTop = 2;
constexpr qreal s_fFirstTabX = 5;
constexpr qreal s_fArrowRightGap = 22;
constexpr qreal s_fDraggedZ = 65535;

int Truncated(qreal value)
{
    return static_cast<int>(value);
}

// A tab's entry in the overflow menu, with its unseen count.
QString MenuText(const CTabItem& tab)
{
    return tab.AlertCount() > 0 ? QStringLiteral("%1 (%2)").arg(tab.Text()).arg(tab.AlertCount())
                                : tab.Text();
}

} // namespace

CTabScene::CTabScene(QObject* parent) : QGraphicsScene(parent)
{
    setBackgroundBrush(QPixmap(QStringLiteral(":/images/Tab/tab_bg.png")));
    m_pDropTarget = new CGraphicsItem;
    m_pDropTarget->SetWidth(m_rcScene.width());
    addItem(m_pDropTarget);
    m_pArrow = new CArrowItem;
    m_pArrow->hide();
    addItem(m_pArrow);
    connect(m_pArrow, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);
    connect(this, &CTabScene::SignalMenuHide, m_pArrow, &CArrowItem::OnMenuHide);
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
}

CTabScene::~CTabScene()
{
    delete m_pMenu;
}

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data)
{
    auto* item = new CTabItem(icon, text, this);
    addItem(item);
    connect(item, &CTabItem::SignalItemSelected, this, [this, item] { OnItemSelected(item); });
    // Queued: closing removes and deletes the item, which must not happen inside its own press.
    connect(
        item, &CTabItem::SignalCloseTabItem, this, [this, item] { OnTabItemClosed(item); },
        Qt::QueuedConnection);
    item->setData(CTabItem::s_nDataKey, data);
    if (index < 0 || index >= m_tabs.size())
        index = m_tabs.size();
    m_tabs.insert(index, item);
    LayoutItems();
    return index;
}

void CTabScene::RemoveTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    CTabItem* item = m_tabs.takeAt(index);
    if (item->IsFixed())
        --m_iFixed;
    removeItem(item);
    delete item;

    int current = m_iCurrent >= index ? m_iCurrent - 1 : m_iCurrent;
    m_iCurrent = m_tabs.isEmpty() ? -1 : qMax(current, 0);
    if (!LayoutItems())
        ClickItem(m_iCurrent);
}

void CTabScene::SetCurrentIndex(int index)
{
    if (index == m_iCurrent || index < 0 || index >= m_tabs.size())
        return;
    const bool allShown = m_iShown <= 0 || m_iShown >= m_tabs.size();
    if (index < m_iShown || allShown)
        ClickItem(index);
    else
        MoveHiddenToFront(index);
}

void CTabScene::FixTab(int index, bool fixed)
{
    if (index < 0 || index >= m_tabs.size() || m_tabs[index]->IsFixed() == fixed)
        return;
    m_iFixed += fixed ? 1 : -1;
    m_tabs[index]->SetFixed(fixed);
    if (!fixed || index == m_iFixed - 1)
        return;
    const int to = m_iFixed - 1;
    MoveTab(index, to);
    emit SignalTabMoved(index, to);
    LayoutItems();
}

bool CTabScene::IsFixed(int index) const
{
    return index >= 0 && index < m_tabs.size() && m_tabs[index]->IsFixed();
}

QVariant CTabScene::TabData(int index) const
{
    CTabItem* item = TabItem(index);
    return item ? item->data(CTabItem::s_nDataKey) : QVariant();
}

void CTabScene::SetTabData(int index, const QVariant& data)
{
    if (CTabItem* item = TabItem(index))
        item->setData(CTabItem::s_nDataKey, data);
}

QString CTabScene::TabText(int index) const
{
    CTabItem* item = TabItem(index);
    return item ? item->Text() : QString();
}

QIcon CTabScene::TabIcon(int index) const
{
    CTabItem* item = TabItem(index);
    return item ? item->Icon() : QIcon();
}

CTabItem* CTabScene::TabItem(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs[index] : nullptr;
}

void CTabScene::ClickItem(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_iCurrent = (m_iShown > 0 && index >= m_iShown) ? m_iShown - 1 : index;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->SetSelected(i == m_iCurrent);
    emit SignalCurrentChanged(m_iCurrent);
}

void CTabScene::OnItemSelected(CTabItem* item)
{
    const int index = m_tabs.indexOf(item);
    if (index != m_iCurrent)
        ClickItem(index);
}

void CTabScene::OnTabItemClosed(CTabItem* item)
{
    emit SignalTabAboutToClose(m_tabs.indexOf(item));
}

void CTabScene::OnArrowClicked()
{
    const QList<QGraphicsView*> allViews = views();
    if (allViews.size() != 1 || m_pMenu == nullptr)
        return;
    const QPointF at = m_pArrow->scenePos() + QPointF(2, 41);
    QGraphicsView* view = allViews.first();
    m_pMenu->popup(view->viewport()->mapToGlobal(view->mapFromScene(at)));
}

void CTabScene::OnMenuItemClicked(int index)
{
    m_pArrow->SetMenuHide();
    if (index < 0 || index >= m_tabs.size())
        return;
    if (index < m_iShown)
        ClickItem(index);
    else
        MoveHiddenToFront(index);
}

void CTabScene::OnSceneRectChanged(const QRectF& rect)
{
    m_rcScene = rect;
    m_pDropTarget->SetWidth(rect.width());
    LayoutItems();
}

bool CTabScene::LayoutItems()
{
    int room = Truncated(m_rcScene.width() - CArrowItem::s_fWidth - 15);
    if (room < 0)
        return false;
    if (m_pMenu == nullptr)
    {
        m_pMenu = new QMenu;
        connect(m_pMenu, &QMenu::aboutToHide, this, &CTabScene::SignalMenuHide);
    }
    m_pMenu->clear();
    m_visual.clear();

    int x = Truncated(s_fFirstTabX);
    bool hiding = false;
    for (int i = 0; i < m_tabs.size(); ++i)
    {
        CTabItem* item = m_tabs[i];
        if (!hiding)
        {
            room -= Truncated(item->Width());
            hiding = room < 0;
        }
        if (hiding)
        {
            item->hide();
        }
        else
        {
            item->setPos(x, s_fTabTop);
            item->setZValue(0);
            item->show();
            m_visual.append(i);
            x += Truncated(item->Width());
        }
        AddMenuEntry(i);
    }
    m_iShown = m_visual.size();
    UpdateArrowAlert();
    m_pArrow->setVisible(hiding);
    if (hiding)
        m_pArrow->setPos(m_rcScene.width() - s_fArrowRightGap, s_fTabTop);
    ClickItem(m_iCurrent);
    return true;
}

void CTabScene::SetTabAlert(int index, int count)
{
    CTabItem* item = TabItem(index);
    if (item == nullptr)
        return;
    item->SetAlert(count);
    UpdateArrowAlert();
    if (m_pMenu == nullptr)
        return;
    for (QAction* action : m_pMenu->actions())
    {
        if (action->data().toInt() == index)
            action->setText(MenuText(*item));
    }
}

void CTabScene::UpdateArrowAlert()
{
    bool hiddenAlert = false;
    for (int i = 0; i < m_tabs.size(); ++i)
        hiddenAlert = hiddenAlert || (!m_visual.contains(i) && m_tabs[i]->AlertCount() > 0);
    m_pArrow->SetAlert(hiddenAlert);
}

void CTabScene::AddMenuEntry(int index)
{
    QAction* action = m_pMenu->addAction(m_tabs[index]->Icon(), MenuText(*m_tabs[index]));
    action->setData(index);
    connect(action, &QAction::triggered, this, [this, index] { OnMenuItemClicked(index); });
}

void CTabScene::MoveHiddenToFront(int index)
{
    MoveTab(index, m_iFixed);
    m_iCurrent = m_iFixed;
    emit SignalTabMoved(index, m_iFixed);
    LayoutItems();
}

void CTabScene::MoveTab(int from, int to)
{
    CTabItem* current = TabItem(m_iCurrent);
    m_tabs.move(from, to);
    if (current != nullptr)
        m_iCurrent = m_tabs.indexOf(current);
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* under = itemAt(event->scenePos(), QTransform());
    if (under != m_pDropTarget && under != m_pArrow)
    {
        m_bPressed = event->buttons().testFlag(Qt::LeftButton);
        m_bSettled = false;
    }
    QGraphicsScene::mousePressEvent(event);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton) && m_bPressed && !m_bSettled)
    {
        const bool draggable = m_iCurrent >= m_iFixed && m_iCurrent < m_iShown;
        if (!draggable)
            return;
        if (!DragCurrentTab(event->scenePos().x() - event->lastScenePos().x()))
            return;
    }
    QGraphicsScene::mouseMoveEvent(event);
}

bool CTabScene::DragCurrentTab(qreal pointerDx)
{
    const int dx = Truncated(pointerDx);
    CTabItem* current = m_tabs[m_iCurrent];
    current->setZValue(s_fDraggedZ);
    m_bMoving = true;

    const QPointF moved = current->pos() + QPointF(dx, 0);
    const qreal right = moved.x() + current->Width();
    if (m_rcScene.contains(moved) && right <= m_rcScene.right() - s_fArrowRightGap)
        current->setPos(moved);

    const int position = m_visual.indexOf(m_iCurrent);
    const int neighbourPosition = dx < 0 ? position - 1 : position + 1;
    if (neighbourPosition < m_iFixed || neighbourPosition >= m_visual.size())
        return false;
    CTabItem* neighbour = m_tabs[m_visual[neighbourPosition]];
    if (qAbs(current->x() - neighbour->x()) < neighbour->Width() / 2)
    {
        const int jump = Truncated(current->Width());
        neighbour->setX(neighbour->x() + (dx < 0 ? jump : -jump));
        m_visual.swapItemsAt(position, neighbourPosition);
    }
    return true;
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving)
        SettleDraggedOrder();
    m_bPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::SettleDraggedOrder()
{
    CTabItem* current = TabItem(m_iCurrent);
    QList<CTabItem*> target;
    for (int index : std::as_const(m_visual))
        target.append(m_tabs[index]);
    for (int i = 0; i < target.size(); ++i)
    {
        const int from = m_tabs.indexOf(target[i]);
        if (from == i)
            continue;
        m_tabs.move(from, i);
        emit SignalTabMoved(from, i);
    }
    m_iCurrent = m_tabs.indexOf(current);
    m_bMoving = false;
    LayoutItems();
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->accept();
    int target = event->delta() > 0 ? m_iCurrent - 1 : m_iCurrent + 1;
    target = qMin(target, m_iShown - 1);
    if (target < 0)
        return;
    ClickItem(target);
}
