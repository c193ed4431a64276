#include "ui/models/views/MainviewGroupView.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/DragPayload.h"
#include "ui/models/DragFormats.h"
#include "ui/models/GroupItem.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/StreamItem.h"
#include "ui/models/TreeIcons.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

namespace
{

const int kZeroChannel = 2;

QIcon Tick(bool on)
{
    return QIcon(on ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                    : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}

// The type of the camera's channel; -1 when the channel is gone.
int ChannelType(const Dizid::CHandle<Dizid::CStream>& stream)
{
    try
    {
        return stream->GetChannel()->GetChannelType();
    }
    catch (const Dizid::CHandleException&)
    {
        return -1;
    }
}

std::vector<Dizid::CHandle<Dizid::CGroup>> AllGroups()
{
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetAllGroups(groups);
    return groups;
}

std::vector<Dizid::CHandle<Dizid::CStream>> StreamsOf(const Dizid::CHandle<Dizid::CGroup>& group)
{
    std::vector<Dizid::CHandle<Dizid::CStream>> streams;
    try
    {
        group->GetAllStreams(streams);
    }
    catch (const Dizid::CHandleException&)
    {
        streams.clear();
    }
    return streams;
}

void Notify(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
}

} // namespace

CMainviewGroupView::CMainviewGroupView(QWidget* parent) : CMainTreeView(parent)
{
    setAcceptDrops(true);
    CreateMenu();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CMainviewGroupView::OnShowMenu);
}

void CMainviewGroupView::SetParentView(QWidget* page)
{
    m_pParentView = page;
}

void CMainviewGroupView::SetTalkState(bool, unsigned int) {}

CMainviewGroupModel* CMainviewGroupView::GroupModel() const
{
    return qobject_cast<CMainviewGroupModel*>(model());
}

QAction* CMainviewGroupView::AddEntry(QMenu* menu, const QString& text, const QString& icon, bool enabled)
{
    QAction* action = menu->addAction(QIcon(icon), text);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, &CMainviewGroupView::OnMenuTriggered);
    return action;
}

void CMainviewGroupView::CreateMenu()
{
    const QString unchecked = QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
    if (m_pStreamMenu == nullptr)
    {
        m_pStreamMenu = new QMenu(this);
        m_pStreamState = AddEntry(m_pStreamMenu, tr("Camera State"),
                                  QStringLiteral(":/images/MainView/Preview/StreamState.png"), false);
        m_pStreamConfigure =
            AddEntry(m_pStreamMenu, tr("Camera Configure"),
                     QStringLiteral(":/images/MainView/Preview/stream_configure.png"), false);
        m_pCheckTime = AddEntry(m_pStreamMenu, tr("Synchronize Time"),
                                QStringLiteral(":/images/MainView/Preview/Synchronization.png"), false);
        m_pStreamMenu->addSeparator();
        m_pMainStream = AddEntry(m_pStreamMenu, tr("Main Stream"), unchecked, true);
        m_pSubStream = AddEntry(m_pStreamMenu, tr("Sub Stream"), unchecked, true);
    }
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new QMenu(this);
        m_pAllExpand = AddEntry(m_pGroupMenu, tr("All Expand"), unchecked, true);
        m_pAllShrink = AddEntry(m_pGroupMenu, tr("All Shrink"), unchecked, true);
        m_pGroupMenu->addSeparator();
        m_pAllMainStream = AddEntry(m_pGroupMenu, tr("All Main Stream"), unchecked, true);
        m_pAllSubStream = AddEntry(m_pGroupMenu, tr("All Sub Stream"), unchecked, true);
    }
}

QModelIndex CMainviewGroupView::SingleSelected() const
{
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.size() == 1 ? selected.first() : QModelIndex();
}

bool CMainviewGroupView::IsMainStream(QModelIndex index)
{
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return false;
    try
    {
        return groups->GetHStreamByIndex(index)->GetData().StreamType == 0;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool CMainviewGroupView::SetStreamType(QModelIndex index, bool mainStream)
{
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return false;
    const Dizid::CHandle<Dizid::CStream> stream = groups->GetHStreamByIndex(index);
    if (stream.Empty() || ChannelType(stream) == kZeroChannel)
        return false;
    try
    {
        stream->SetStreamType(Dizid::tagStreamData::StreamTypes(mainStream ? 0 : 1));
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

void CMainviewGroupView::GetGroupExpandState(bool& allExpanded, bool& allCollapsed)
{
    allExpanded = true;
    allCollapsed = true;
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return;
    for (const auto& group : AllGroups())
    {
        const QModelIndex row = groups->GetGroupIndex(group);
        if (!row.isValid())
            continue;
        if (isExpanded(row))
            allCollapsed = false;
        else
            allExpanded = false;
    }
}

void CMainviewGroupView::GetGroupStreamType(QModelIndex index, bool& allMain, bool& allSub)
{
    allMain = false;
    allSub = false;
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return;
    const auto streams = StreamsOf(groups->GetHGroupByIndex(index));
    if (streams.empty())
        return;
    allMain = true;
    allSub = true;
    for (const auto& stream : streams)
    {
        if (ChannelType(stream) == kZeroChannel)
            continue;
        try
        {
            if (stream->GetData().StreamType == 0)
                allSub = false;
            else
                allMain = false;
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
}

void CMainviewGroupView::SetAllExpand(bool expand)
{
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return;
    for (const auto& group : AllGroups())
    {
        const QModelIndex row = groups->GetGroupIndex(group);
        if (row.isValid())
            setExpanded(row, expand);
    }
}

bool CMainviewGroupView::SetAllStreamType(QModelIndex index, bool mainStream)
{
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return false;
    bool set = false;
    for (const auto& stream : StreamsOf(groups->GetHGroupByIndex(index)))
    {
        if (stream.Empty() || ChannelType(stream) == kZeroChannel)
            continue;
        try
        {
            stream->SetStreamType(Dizid::tagStreamData::StreamTypes(mainStream ? 0 : 1));
            set = true;
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    return set;
}

bool CMainviewGroupView::IsAcceptableDragInfo(QWidget* source) const
{
    return source != nullptr &&
           (source->inherits("CPreviewPlayWnd") || qobject_cast<CMainviewGroupView*>(source) != nullptr);
}

QMenu* CMainviewGroupView::PrepareMenu()
{
    const QModelIndex index = SingleSelected();
    if (!index.isValid() || GroupModel() == nullptr)
        return nullptr;
    return index.parent().isValid() ? PrepareStreamMenu(index) : PrepareGroupMenu(index);
}

QMenu* CMainviewGroupView::PrepareStreamMenu(const QModelIndex& index)
{
    const Dizid::CHandle<Dizid::CStream> stream = GroupModel()->GetHStreamByIndex(index);
    try
    {
        m_uMenuStream = stream->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return nullptr; // also the "Local Clips" and "SnapShots" rows
    }
    const bool usable = ChannelType(stream) != kZeroChannel;
    m_pStreamState->setEnabled(usable);
    m_pMainStream->setEnabled(usable);
    m_pSubStream->setEnabled(usable);
    m_pStreamConfigure->setEnabled(true);
    m_pCheckTime->setEnabled(true);
    const bool main = IsMainStream(index);
    m_pMainStream->setIcon(Tick(main));
    m_pSubStream->setIcon(Tick(!main));
    return m_pStreamMenu;
}

QMenu* CMainviewGroupView::PrepareGroupMenu(const QModelIndex& index)
{
    bool allExpanded = false;
    bool allCollapsed = false;
    GetGroupExpandState(allExpanded, allCollapsed);
    m_pAllExpand->setIcon(Tick(allExpanded));
    m_pAllShrink->setIcon(Tick(!allExpanded && allCollapsed));
    bool allMain = false;
    bool allSub = false;
    GetGroupStreamType(index, allMain, allSub);
    m_pAllMainStream->setIcon(Tick(allMain));
    m_pAllSubStream->setIcon(Tick(!allMain && allSub));
    return m_pGroupMenu;
}

void CMainviewGroupView::OnShowMenu(QPoint)
{
    if (QMenu* menu = PrepareMenu())
        menu->exec(QCursor::pos());
}

void CMainviewGroupView::OnMenuTriggered()
{
    const QObject* action = sender();
    if (action == m_pStreamState)
        emit SignalMenuShowState(m_uMenuStream);
    else if (action == m_pStreamConfigure)
        emit SignalMenuShowConfig(m_uMenuStream);
    else if (action == m_pCheckTime)
        emit SignalMenuCheckTime(m_uMenuStream);
    else if (action == m_pMainStream || action == m_pSubStream)
        OnStreamChoice(action == m_pMainStream);
    else if (action == m_pAllExpand || action == m_pAllShrink)
        SetAllExpand(action == m_pAllExpand);
    else if (action == m_pAllMainStream || action == m_pAllSubStream)
        OnGroupStreamChoice(action == m_pAllMainStream);
}

void CMainviewGroupView::OnStreamChoice(bool mainStream)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() > 1 || selected.isEmpty() || !selected.first().parent().isValid())
        return;
    const QModelIndex index = selected.first();
    if (IsMainStream(index) == mainStream || !SetStreamType(index, mainStream))
        return;
    Notify(tr("Save successful. It will take effect after reconnecting."), this);
}

void CMainviewGroupView::OnGroupStreamChoice(bool mainStream)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() > 1 || selected.isEmpty() || selected.first().parent().isValid())
        return;
    const QModelIndex index = selected.first();
    bool allMain = false;
    bool allSub = false;
    GetGroupStreamType(index, allMain, allSub);
    const bool mixed = !allMain && !allSub;
    if (!mixed && allMain == mainStream)
        return;
    if (SetAllStreamType(index, mainStream))
        Notify(tr("Setting succeed, it will take effect after reconnecting."), this);
}

void CMainviewGroupView::mousePressEvent(QMouseEvent* event)
{
    CMainTreeView::mousePressEvent(event);
    const QModelIndex row = TakePress(event, m_pressPoint);
    if (row.isValid())
        emit PressedSig(row);
}

void CMainviewGroupView::mouseMoveEvent(QMouseEvent* event)
{
    // The standard machinery starts the drag (startDrag) once the pointer has moved far enough.
    if (!m_pressPoint.isNull())
        setState(QAbstractItemView::DraggingState);
    CMainTreeView::mouseMoveEvent(event);
}

void CMainviewGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint = QPoint();
    CMainTreeView::mouseReleaseEvent(event);
}

QMimeData* CMainviewGroupView::DragDataFor(const QModelIndex& index) const
{
    const CMainviewGroupModel* groups = GroupModel();
    if (groups == nullptr || !index.isValid())
        return nullptr;
    const QStandardItem* item = groups->itemFromIndex(index);
    if (dynamic_cast<const CGroupItem*>(item) == nullptr && dynamic_cast<const CStreamItem*>(item) == nullptr)
        return nullptr;
    const bool camera = index.parent().isValid();
    QByteArray payload;
    ConvertIntToArray(camera ? index.parent().row() : index.row(), camera ? index.row() : -1, payload);
    auto* data = new QMimeData;
    data->setData(qDizid::GroupStreamFormat(), payload);
    return data;
}

void CMainviewGroupView::startDrag(Qt::DropActions)
{
    const QModelIndex pressed = indexAt(m_pressPoint);
    m_pressPoint = QPoint();
    QMimeData* data = DragDataFor(pressed);
    if (data == nullptr)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const bool camera = pressed.parent().isValid();
    drag->setPixmap(qDizid::TreeIcon(camera ? qDizid::TreeIconCamera : qDizid::TreeIconGroup).pixmap(16, 16));
    drag->exec(Qt::MoveAction);
}

void CMainviewGroupView::dragEnterEvent(QDragEnterEvent* event)
{
    auto* source = qobject_cast<QWidget*>(event->source());
    if (source == this || !IsAcceptableDragInfo(source))
    {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CMainviewGroupView::dragMoveEvent(QDragMoveEvent* event)
{
    auto* source = qobject_cast<QWidget*>(event->source());
    if (source == nullptr || source == this)
    {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CMainviewGroupView::dropEvent(QDropEvent* event)
{
    if (!HandleDrop(qobject_cast<QWidget*>(event->source()), event->mimeData(), event->position().toPoint()))
    {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

bool CMainviewGroupView::HandleDrop(QWidget* source, const QMimeData* data, const QPoint& position)
{
    if (source == nullptr || source == this)
        return false;
    if (data != nullptr && data->hasFormat(qDizid::GroupStreamFormat()))
    {
        const QModelIndex row = indexAt(position);
        const int group = model() != nullptr ? row.parent().row() : -1;
        emit DropSig(group, row.row(), source);
    }
    return true;
}
