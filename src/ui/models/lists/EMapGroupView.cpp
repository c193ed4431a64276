#include "ui/models/lists/EMapGroupView.h"

#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/DragPayload.h"
#include "ui/models/DragFormats.h"
#include "ui/models/StreamItem.h"
#include "ui/models/TreeIcons.h"
#include "ui/models/lists/EmapModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace
{
// The camera's group has a map and the map is not locked.
bool MapTakesCamera(const Dizid::CHandle<Dizid::CStream>& camera)
{
    try
    {
        const auto group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(camera);
        if (group.Empty())
            return false;
        const auto map = Dizid::CSingleton<Dizid::CEmapMgr>::Instance()->FindEmap(group);
        return !map.Empty() && !map->GetData().IsLockScale;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}
} // namespace

CEMapGroupView::CEMapGroupView(QWidget* parent) : CMainTreeView(parent) {}

QMimeData* CEMapGroupView::DragDataFor(const QModelIndex& index) const
{
    auto* maps = qobject_cast<EmapModel*>(model());
    if (maps == nullptr || !index.isValid() || !index.parent().isValid())
        return nullptr;
    const auto* camera = dynamic_cast<const CStreamItem*>(maps->itemFromIndex(index));
    if (camera == nullptr || index.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera ||
        !camera->GetHotSpot().Empty() || !MapTakesCamera(camera->GetStream()))
        return nullptr;
    QByteArray payload;
    ConvertIntToArray(index.parent().row(), index.row(), payload);
    auto* data = new QMimeData;
    data->setData(qDizid::GroupStreamMapFormat(), payload);
    return data;
}

void CEMapGroupView::mousePressEvent(QMouseEvent* event)
{
    CMainTreeView::mousePressEvent(event);
    const QModelIndex row = TakePress(event, m_pressPoint);
    if (row.isValid())
        emit PressedSig(row);
}

bool CEMapGroupView::IsDragGesture(const QMouseEvent* event) const
{
    return (event->buttons() & Qt::LeftButton) && qobject_cast<EmapModel*>(model()) != nullptr &&
           (event->position().toPoint() - m_pressPoint).manhattanLength() >=
               QApplication::startDragDistance();
}

void CEMapGroupView::mouseMoveEvent(QMouseEvent* event)
{
    if (!IsDragGesture(event))
    {
        CMainTreeView::mouseMoveEvent(event);
        return;
    }
    QMimeData* data = DragDataFor(indexAt(m_pressPoint));
    if (data == nullptr)
        return;
    RunDrag(data);
    CMainTreeView::mouseMoveEvent(event);
}

void CEMapGroupView::RunDrag(QMimeData* data)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(qDizid::TreeIcon(qDizid::TreeIconCamera).pixmap(16, 16));
    drag->exec(Qt::MoveAction);
}

void CEMapGroupView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex row = indexAt(event->pos());
    if (row.isValid())
        emit ItemRightClicked(row);
}
