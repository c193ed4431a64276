#include "ui/import/ImportGroupWidget.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/UserMgr/User/User.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/import/GroupImport.h"
#include "ui/import/GroupInfoWnd.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/views/GroupTreeView.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui_ImportGroupWidget.h"

#include <QCursor>
#include <QDebug>
#include <QMenu>

#include <algorithm>

namespace
{
using GroupHandle = Dizid::CHandle<Dizid::CGroup>;
using StreamHandle = Dizid::CHandle<Dizid::CStream>;

const char kCheckedIcon[] = ":/images/public/CheckBox/checkbox.png";
const char kUncheckedIcon[] = ":/images/public/CheckBox/uncheckbox.png";

Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

QString Name(const GroupHandle& group)
{
    return group.Empty() ? QString() : qDizid::ConvertToUnicode(group->GetName().c_str(), false);
}

QString Name(const StreamHandle& stream)
{
    return stream.Empty() ? QString() : qDizid::ConvertToUnicode(stream->GetName().c_str(), false);
}

// Its questions are about deletions: only a click on Confirm confirms one.
bool Confirm(const QString& text, QWidget* parent)
{
    return CWarningDlg::AskDestructive(QCoreApplication::translate("CImportGroupWidget", "Information"), text,
                                       parent) == 1;
}

// The position p that puts the moved item right before target in a list (target -1: at the end).
template <typename T>
unsigned long PositionBefore(const std::vector<T>& order, const T& moved, const T& target, bool& found)
{
    const auto movedAt = std::find(order.begin(), order.end(), moved);
    found = movedAt != order.end();
    const auto targetAt = target.Empty() ? order.end() : std::find(order.begin(), order.end(), target);
    unsigned long position = static_cast<unsigned long>(targetAt - order.begin());
    if (found && movedAt < targetAt)
        --position;
    return position;
}
} // namespace

CImportGroupWidget::CImportGroupWidget(QWidget* parent)
    : QWidget(parent), m_pForm(std::make_unique<DizidUiForMac::Ui_CImportGroupWidgetClass>())
{
    m_pForm->setupUi(this);
    CGroupTreeView* view = m_pForm->m_pGroupView;
    view->setModel(Model());
    view->SetMultiSelectEnabled(true);
    view->SetDragRootItemEnable(true);
    if (view->selectionModel() != nullptr)
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CImportGroupWidget::OnSlotSelectionChanged);
    view->setAcceptDrops(true);
    view->SetMimeType(QStringLiteral("application/x-qstandarditemmodeldatalist"));
    view->setDragDropMode(QAbstractItemView::DragDrop);
    if (Model() != nullptr)
        view->setCurrentIndex(Model()->index(0, 0));
    connect(m_pForm->m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    connect(m_pForm->m_pModifyGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnSlotModifyGroup);
    connect(m_pForm->m_pRemoveGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnDelSelectedRows);
    connect(view, &CGroupTreeView::ItemDoubleClicked, this, &CImportGroupWidget::GroupDoubleClicked);
    connect(view, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    CreateMenu();
    connect(view, &CGroupTreeView::ItemRightClicked, this, &CImportGroupWidget::ItemRightClicked);
    m_pForm->m_pLocationViewWidget->SetView(view);
}

CImportGroupWidget::~CImportGroupWidget() = default;

CGroupModel* CImportGroupWidget::Model() const
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}

CGroupTreeView* CImportGroupWidget::GroupView() const
{
    return m_pForm->m_pGroupView;
}

bool CImportGroupWidget::HasRight() const
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(Dizid::Right::GroupManagement,
                                                                               Dizid::CUser::s_uNoneParam);
}

void CImportGroupWidget::SetViewDragEnable(bool enable)
{
    m_pForm->m_pGroupView->SetViewDragEnable(enable);
}

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pForm->m_pGroupView->setExpanded(index, expanded);
}

QModelIndex CImportGroupWidget::CurrentGroupViewIndex() const
{
    return m_pForm->m_pGroupView->currentIndex();
}

QModelIndexList CImportGroupWidget::SelectedIndexes() const
{
    auto* selection = m_pForm->m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
}

void CImportGroupWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    m_pForm->m_pGroupView->setCurrentIndex(index);
}

void CImportGroupWidget::OnUpdate(bool allowed)
{
    m_pForm->m_pAddGroupBtn->setEnabled(allowed);
    m_pForm->m_pModifyGroupBtn->setEnabled(allowed);
    m_pForm->m_pRemoveGroupBtn->setEnabled(allowed);
    OnSlotSelectionChanged(QItemSelection(), QItemSelection());
}

void CImportGroupWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    if (!HasRight())
        return;
    const int rows = SelectedRowCount();
    m_pForm->m_pModifyGroupBtn->setEnabled(rows == 1);
    m_pForm->m_pRemoveGroupBtn->setEnabled(rows >= 1);
}

QString CImportGroupWidget::AskName(int type, const QString& title, const QString& name)
{
    CGroupInfoWnd dialog(this, CGroupInfoWnd::ItemType(type));
    dialog.SetTitle(title);
    if (!name.isNull())
        dialog.SetName(name);
    return dialog.exec() == QDialog::Accepted ? dialog.GetName() : QString();
}

void CImportGroupWidget::OnAddGroupBtnClicked()
{
    if (!HasRight())
        return qDizid::NoticeToast(tr("No add group privilege."), this);
    if (Model() != nullptr && Model()->rowCount() >= qDizid::kMaxGroups)
        return qDizid::NoticeToast(tr("Group number already achieved maximum."), this);
    const QString name = AskName(CGroupInfoWnd::Group, tr("Add Group"), QString());
    if (!name.isEmpty())
        CreatDeviceGroup(name);
}

Dizid::CHandle<Dizid::CGroup> CImportGroupWidget::CreatDeviceGroup(const QString& name)
{
    QString reason;
    GroupHandle group = qDizid::CreateGroupInCore(name, reason);
    if (group.Empty())
    {
        ReportGroupRefusal(reason);
        return group;
    }
    qDizid::AddGroupToModels(group);
    ShowNewGroup(group);
    return group;
}

void CImportGroupWidget::ReportGroupRefusal(const QString& reason)
{
    if (qDizid::GroupCount() >= qDizid::kMaxGroups)
        qDizid::NoticeToast(reason, this);
    else
        qDizid::NoticeWithEvent(reason, this);
}

void CImportGroupWidget::ShowNewGroup(const Dizid::CHandle<Dizid::CGroup>& group)
{
    CGroupModel* model = Model();
    if (model == nullptr)
        return;
    // A group made on a worker reaches the model queued.
    if (!model->GetGroupIndex(group).isValid())
        QCoreApplication::sendPostedEvents(model);
    const QModelIndex last = model->index(model->rowCount() - 1, 0);
    SetCurrentGroupViewIndex(last);
    SetExpanded(last, true);
}

void CImportGroupWidget::OnSlotModifyGroup()
{
    const QModelIndex index = CurrentGroupViewIndex();
    if (!index.isValid())
        return;
    ModifyItem(index);
}

void CImportGroupWidget::GroupDoubleClicked(QModelIndex& index)
{
    if (SelectedRowCount() != 1)
        return;
    ModifyItem(index);
}

void CImportGroupWidget::ModifyItem(const QModelIndex& index)
{
    if (index.parent().isValid())
        ModifyStream(index);
    else
        ModifyGroup(index);
}

CGroupModel* CImportGroupWidget::ModelWithRight(const QString& refusal)
{
    if (!HasRight())
    {
        qDizid::NoticeToast(refusal, this);
        return nullptr;
    }
    return Model();
}

void CImportGroupWidget::ModifyGroup(const QModelIndex& index)
{
    CGroupModel* model = ModelWithRight(tr("No modify group privilege."));
    if (model == nullptr)
        return;
    const int row = index.row();
    try
    {
        GroupHandle group = model->GetGroup(row);
        if (group.Empty())
            return;
        const QString name = AskName(CGroupInfoWnd::Group, tr("Modify Group"), Name(group));
        if (name.isEmpty())
            return;
        group = model->GetGroup(row);
        if (!group.Empty() && group->SetGroupName(qDizid::ConvertFromUnicodeQString(name, false)))
            qDizid::WriteGroupLog(Dizid::OpLog::ModifyGroup, tr("Modify Group"), qDizid::LshOf(group),
                                  Dizid::INVALID_LSH);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void CImportGroupWidget::ModifyStream(const QModelIndex& index)
{
    CGroupModel* model = ModelWithRight(tr("No modify stream privilege."));
    if (model == nullptr)
        return;
    const int groupRow = index.parent().row();
    const int row = index.row();
    try
    {
        StreamHandle stream = model->GetHStreamByIndex(index);
        if (stream.Empty())
            return;
        const QString name = AskName(CGroupInfoWnd::Camera, tr("Modify Camera"), Name(stream));
        if (name.isEmpty())
            return;
        stream = model->GetStream(groupRow, row);
        if (!stream.Empty() && stream->SetName(qDizid::ConvertFromUnicodeQString(name, false)))
            qDizid::WriteGroupLog(Dizid::OpLog::ModifyCamera, tr("Modify Camera"),
                                  qDizid::LshOf(model->GetGroup(groupRow)), qDizid::LshOf(stream));
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

int CImportGroupWidget::SelectedRowCount() const
{
    auto* selection = m_pForm->m_pGroupView->selectionModel();
    return selection != nullptr ? int(selection->selectedRows(0).size()) : 0;
}

QModelIndexList CImportGroupWidget::SortedSelection() const
{
    QModelIndexList indexes;
    if (auto* selection = m_pForm->m_pGroupView->selectionModel())
        indexes = selection->selectedRows(0);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

void CImportGroupWidget::OnDelSelectedRows()
{
    const QModelIndexList indexes = SortedSelection();
    if (indexes.isEmpty() || Model() == nullptr)
        return;
    if (indexes.first().parent().isValid())
        DeleteStreams(indexes);
    else
        DeleteGroups(indexes);
}

void CImportGroupWidget::DeleteStreams(const QModelIndexList& indexes)
{
    CGroupModel* model = ModelWithRight(tr("No remove stream privilege."));
    if (model == nullptr)
        return;
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it)
    {
        if (model->IsStreamWorking(model->GetHStreamByIndex(*it)))
        {
            if (!Confirm(tr("This camera is at preview or playback. Are you sure want to delete?"), this))
                return;
            break;
        }
    }
    SetCurrentSelItem(indexes);
    // Handles first: the rows move while cameras go.
    std::vector<std::pair<GroupHandle, StreamHandle>> doomed;
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it)
        doomed.emplace_back(model->GetGroup(it->parent().row()), model->GetHStreamByIndex(*it));
    for (const auto& [group, stream] : doomed)
    {
        try
        {
            if (group.Empty() || stream.Empty())
            {
                qDebug("[qf] failure to delete stream.");
                continue;
            }
            qDizid::WriteGroupLog(Dizid::OpLog::RemoveCamera, tr("Remove Camera"), qDizid::LshOf(group),
                                  qDizid::LshOf(stream));
            group->Delete(stream);
        }
        catch (const Dizid::CHandleException&)
        {
            qDebug("[qf] failure to delete stream.");
        }
    }
}

void CImportGroupWidget::DeleteGroups(const QModelIndexList& indexes)
{
    CGroupModel* model = ModelWithRight(tr("No remove group privilege."));
    if (model == nullptr)
        return;
    if (model->GetGroup(indexes.last().row()).Empty())
        return;
    // Any group of the selection in use asks the in-use question.
    const bool inUse = std::any_of(indexes.begin(), indexes.end(),
                                   [model](const QModelIndex& index)
                                   { return model->IsGroupWorking(model->GetGroup(index.row())); });
    if (!Confirm(inUse ? tr("There is some camera at preview or playback in this group. Are you sure want to "
                            "delete?")
                       : tr("Are you sure want to delete?"),
                 this))
        return;
    SetCurrentSelItem(indexes);
    std::vector<GroupHandle> doomed;
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it)
        doomed.push_back(model->GetGroup(it->row()));
    auto* mainview = Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<CGroupModel>(
        CModelManager::MainviewGroupModelId);
    for (const GroupHandle& group : doomed)
    {
        try
        {
            if (group.Empty())
            {
                qDebug("[qf] failure to delete group.");
                continue;
            }
            const uint32_t lsh = group->GetLSH();
            qDizid::WriteGroupLog(Dizid::OpLog::RemoveGroup, tr("Remove Group"), lsh, Dizid::INVALID_LSH);
            Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->ClearSpecifiedGroup(lsh);
            if (mainview != nullptr)
                mainview->DeleteGroup(group);
            Groups().Delete(group);
        }
        catch (const Dizid::CHandleException&)
        {
            qDebug("[qf] failure to delete group.");
        }
    }
}

void CImportGroupWidget::SetCurrentSelItem(const QModelIndexList& sorted)
{
    CGroupModel* model = Model();
    if (sorted.isEmpty() || model == nullptr)
        return;
    const QModelIndex first = sorted.first();
    const QModelIndex last = sorted.last();
    const QModelIndex candidates[] = {model->index(last.row() + 1, 0, last.parent()),
                                      model->index(first.row() - 1, 0, first.parent()), first.parent(),
                                      model->index(1, 0)};
    for (const QModelIndex& candidate : candidates)
        if (candidate.isValid())
            return SetCurrentGroupViewIndex(candidate);
    SetCurrentGroupViewIndex(QModelIndex());
}

void CImportGroupWidget::CreateMenu()
{
    if (m_pStreamMenu == nullptr)
    {
        m_pStreamMenu = new QMenu(this);
        m_pStreamModify = m_pStreamMenu->addAction(QIcon(":/images/button/Modify.png"), tr("Modify"));
        m_pStreamDelete = m_pStreamMenu->addAction(QIcon(":/images/button/Remove.png"), tr("Delete"));
        m_pStreamUpdateName = m_pStreamMenu->addAction(tr("Update Camera Name"));
        connect(m_pStreamModify, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
        connect(m_pStreamDelete, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
        connect(m_pStreamUpdateName, &QAction::triggered, this, &CImportGroupWidget::OnMenuTriggered);
    }
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new QMenu(this);
        m_pAllExpand = m_pGroupMenu->addAction(QIcon(kUncheckedIcon), tr("All Expand"));
        m_pAllShrink = m_pGroupMenu->addAction(QIcon(kUncheckedIcon), tr("All Shrink"));
        m_pGroupMenu->addSeparator();
        m_pGroupModify = m_pGroupMenu->addAction(QIcon(":/images/button/Modify.png"), tr("Modify"));
        m_pGroupDelete = m_pGroupMenu->addAction(QIcon(":/images/button/Remove.png"), tr("Delete"));
        m_pGroupUpdateName = m_pGroupMenu->addAction(tr("Update Camera Name"));
        for (QAction* action : {m_pAllExpand, m_pAllShrink, m_pGroupUpdateName})
            connect(action, &QAction::triggered, this, &CImportGroupWidget::OnMenuTriggered);
        connect(m_pGroupModify, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
        connect(m_pGroupDelete, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
    }
}

void CImportGroupWidget::EnableItemActions(int selectedRows)
{
    const bool allowed = HasRight();
    m_pStreamModify->setEnabled(allowed && selectedRows == 1);
    m_pGroupModify->setEnabled(allowed && selectedRows == 1);
    for (QAction* action : {m_pStreamDelete, m_pStreamUpdateName, m_pGroupDelete, m_pGroupUpdateName})
        action->setEnabled(allowed);
}

void CImportGroupWidget::ItemRightClicked(QModelIndex& index)
{
    if (!index.isValid())
        return;
    EnableItemActions(SelectedRowCount());
    if (index.parent().isValid())
        return (void)m_pStreamMenu->popup(QCursor::pos());
    bool allExpanded = true;
    bool allCollapsed = true;
    GetGroupExpandState(allExpanded, allCollapsed);
    m_pAllExpand->setIcon(QIcon(allExpanded ? kCheckedIcon : kUncheckedIcon));
    m_pAllShrink->setIcon(QIcon(!allExpanded && allCollapsed ? kCheckedIcon : kUncheckedIcon));
    m_pAllExpand->setEnabled(true);
    m_pAllShrink->setEnabled(true);
    m_pGroupMenu->popup(QCursor::pos());
}

void CImportGroupWidget::GetGroupExpandState(bool& allExpanded, bool& allCollapsed) const
{
    allExpanded = allCollapsed = true;
    CGroupModel* model = Model();
    if (model == nullptr)
        return;
    std::vector<GroupHandle> groups;
    Groups().GetAllGroups(groups);
    for (const GroupHandle& group : groups)
    {
        const QModelIndex index = model->GetGroupIndex(group);
        if (!index.isValid())
            continue;
        if (m_pForm->m_pGroupView->isExpanded(index))
            allCollapsed = false;
        else
            allExpanded = false;
    }
}

void CImportGroupWidget::SetAllExpand(bool expand)
{
    CGroupModel* model = Model();
    if (model == nullptr)
        return;
    std::vector<GroupHandle> groups;
    Groups().GetAllGroups(groups);
    for (const GroupHandle& group : groups)
    {
        const QModelIndex index = model->GetGroupIndex(group);
        if (index.isValid())
            m_pForm->m_pGroupView->setExpanded(index, expand);
    }
}

void CImportGroupWidget::OnMenuTriggered()
{
    QObject* action = sender();
    if (action == m_pAllExpand)
        SetAllExpand(true);
    else if (action == m_pAllShrink)
        SetAllExpand(false);
    else if (action == m_pStreamUpdateName || action == m_pGroupUpdateName)
        UpdateCameraNames(action == m_pGroupUpdateName);
}

void CImportGroupWidget::UpdateCameraNames(bool fromGroupMenu)
{
    if (!HasRight())
        return qDizid::NoticeToast(tr("No modify stream privilege."), this);
    const QModelIndexList indexes = SortedSelection();
    CGroupModel* model = Model();
    if (indexes.isEmpty() || model == nullptr)
        return;
    std::vector<tagNameUpdate> updates;
    if (fromGroupMenu)
    {
        for (const QModelIndex& index : indexes)
        {
            const GroupHandle group = model->GetGroup(index.row());
            try
            {
                std::vector<StreamHandle> streams;
                if (!group.Empty())
                    group->GetAllStreams(streams);
                for (const StreamHandle& stream : streams)
                    updates.push_back({group, stream});
            }
            catch (const Dizid::CHandleException&)
            {
            }
        }
    }
    else
    {
        if (!indexes.first().parent().isValid())
            return;
        const GroupHandle group = model->GetGroup(indexes.first().parent().row());
        for (const QModelIndex& index : indexes)
            updates.push_back({group, model->GetHStreamByIndex(index)});
    }
    // Each name is read from its device: all on a worker, then taken over in the same order.
    CBusyCall::Run(this, tr("Please wait..."),
                   [&updates](const CBusyToken&)
                   {
                       for (tagNameUpdate& update : updates)
                           ReadCameraName(update);
                   });
    // The operator learns what changed: the group menu renames every camera of the group.
    QStringList renamed;
    bool failed = false;
    for (const tagNameUpdate& update : updates)
    {
        failed = failed || update.read == NameRead::Failed;
        const QString line = UpdateCameraName(update);
        if (!line.isEmpty())
            renamed << line;
    }
    if (!renamed.isEmpty())
        qDizid::NoticeWithEvent(tr("Camera names taken from the devices (%n renamed):", nullptr,
                                   static_cast<int>(renamed.size())) +
                                    QLatin1Char('\n') + renamed.join(QLatin1Char('\n')),
                                this);
    else if (!failed)
        qDizid::NoticeToast(tr("The camera names already match their devices."), this);
}

void CImportGroupWidget::ReadCameraName(tagNameUpdate& update)
{
    try
    {
        if (update.stream.Empty())
            return;
        Dizid::CHandle<Dizid::CChannel> channel = update.stream->GetChannel();
        if (channel.Empty())
            return;
        update.read = channel->RefreshChannelName() ? NameRead::Read : NameRead::Failed;
        // The refresh keeps its failure on the channel; the device's error is of another call.
        if (update.read == NameRead::Failed)
            update.errorCode = channel->GetLastErrorCode();
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

QString CImportGroupWidget::UpdateCameraName(const tagNameUpdate& update)
{
    try
    {
        if (update.read == NameRead::Failed)
        {
            qDizid::NoticeError(unsigned(update.errorCode >> 32), unsigned(update.errorCode & 0xFFFFFFFFu),
                                Name(update.stream), tr("Update camera name failed!"), this);
            return QString();
        }
        if (update.read != NameRead::Read)
            return QString();
        Dizid::CHandle<Dizid::CChannel> channel = update.stream->GetChannel();
        const std::string name = std::string(channel->GetHostDeviceData().Name) + "_" + channel->GetName();
        const QString before = Name(update.stream);
        if (!update.stream->SetName(name))
            return QString();
        qDizid::WriteGroupLog(Dizid::OpLog::ModifyCamera, tr("Modify Camera"), qDizid::LshOf(update.group),
                              qDizid::LshOf(update.stream));
        const QString after = Name(update.stream);
        return before == after ? QString() : before + QStringLiteral(" \u2192 ") + after;
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return QString();
}

void CImportGroupWidget::OnDrop(int iChild, int iParent)
{
    if (!HasRight())
        return qDizid::NoticeToast(tr("No operate stream privilege."), this);
    CGroupModel* model = Model();
    if (model == nullptr)
        return;
    const GroupHandle target =
        model->GetGroup(iParent == -1 ? std::min(iChild, model->GroupCount() - 1) : iParent);
    if (target.Empty())
        return;
    const QString busy = tr("There is some camera at preview or playback in this group.");
    if (model->IsGroupWorking(target))
        return qDizid::NoticeToast(busy, this);
    const QModelIndexList dragged = SortedSelection();
    if (dragged.isEmpty())
        return;
    if (iParent == -1)
        return ReorderGroups(iChild, dragged);
    const GroupHandle source = model->GetGroup(dragged.first().parent().row());
    if (source.Empty())
        return;
    if (model->IsGroupWorking(source))
        return qDizid::NoticeToast(busy, this);
    if (source == target)
        ReorderStreams(target, iChild, iParent, dragged);
    else
        MoveStreams(target, iChild, iParent, dragged);
}

void CImportGroupWidget::ReorderGroups(int iChild, const QModelIndexList& dragged)
{
    CGroupModel* model = Model();
    std::vector<GroupHandle> moved;
    for (const QModelIndex& index : dragged)
    {
        if (index.parent().isValid())
            continue;
        const GroupHandle group = model->GetGroup(index.row());
        if (model->IsGroupWorking(group))
            return qDizid::NoticeToast(tr("There is some camera at preview or playback in this group."),
                                       this);
        moved.push_back(group);
    }
    const GroupHandle target = model->GetGroup(iChild);
    try
    {
        for (const GroupHandle& group : moved)
        {
            std::vector<GroupHandle> order;
            Groups().GetAllGroups(order);
            bool found = false;
            const unsigned long position = PositionBefore(order, group, target, found);
            if (!found)
                break;
            Groups().ChangeOrder(group, position);
        }
    }
    catch (const Dizid::CHandleException&)
    {
    }
    // Stored at once: a crash must not lose the order.
    Groups().GroupOrderIntoDB();
    if (!moved.empty())
        SetCurrentGroupViewIndex(model->GetGroupIndex(moved.front()));
}

void CImportGroupWidget::ReorderStreams(const GroupHandle& group, int iChild, int iParent,
                                        const QModelIndexList& dragged)
{
    CGroupModel* model = Model();
    std::vector<StreamHandle> moved;
    for (const QModelIndex& index : dragged)
        moved.push_back(model->GetHStreamByIndex(index));
    try
    {
        const StreamHandle target = group->GetStream(static_cast<unsigned long>(iChild));
        for (const StreamHandle& stream : moved)
        {
            std::vector<StreamHandle> order;
            group->GetAllStreams(order);
            bool found = false;
            const unsigned long position = PositionBefore(order, stream, target, found);
            if (!found)
                break;
            group->ChangeOrder(stream, position);
        }
        group->OrderIntoDB();
    }
    catch (const Dizid::CHandleException&)
    {
    }
    const QModelIndex groupIndex = model->index(iParent, 0);
    SetCurrentGroupViewIndex(model->index(std::max(0, iChild - 1), 0, groupIndex));
}

void CImportGroupWidget::MoveStreams(const GroupHandle& target, int iChild, int iParent,
                                     const QModelIndexList& dragged)
{
    CGroupModel* model = Model();
    const GroupHandle source = model->GetGroup(dragged.first().parent().row());
    std::vector<StreamHandle> moved;
    for (const QModelIndex& index : dragged)
        moved.push_back(model->GetHStreamByIndex(index));
    QStringList failed;
    int placed = 0;
    try
    {
        for (const StreamHandle& stream : moved)
        {
            if (stream.Empty())
                break;
            if (int(target->GetAllStreamLSHs().size()) >= qDizid::kMaxCamerasInGroup)
            {
                failed << Name(stream);
                continue;
            }
            const Dizid::CHandle<Dizid::CChannel> channel = stream->GetChannel();
            if (IsContainChannel(target, channel))
            {
                source->Delete(stream);
                continue;
            }
            const int count = int(target->GetAllStreamLSHs().size());
            const unsigned long position =
                iChild < count ? static_cast<unsigned long>(iChild + placed) : 0xFFFFFFFFul;
            const StreamHandle copy = target->CreateStream(channel, position);
            if (copy.Empty())
                continue;
            // The camera keeps what the user set on it: name, stream, transport and server.
            const Dizid::tagStreamData data = stream->GetData();
            copy->SetName(data.Name);
            copy->SetStreamType(data.StreamType);
            copy->SetProtocolType(data.Protocol);
            copy->SetSMS(stream->GetSMS());
            source->Delete(stream);
            ++placed;
        }
        // Cameras placed between others: the order is stored at once.
        target->OrderIntoDB();
    }
    catch (const Dizid::CHandleException&)
    {
    }
    const QModelIndex groupIndex = model->index(iParent, 0);
    SetCurrentGroupViewIndex(model->index(iChild, 0, groupIndex));
    if (failed.isEmpty())
        return;
    QString text = tr("Move cameras failed!") + " " + tr("This group has maximum cameras.") + " " +
                   tr("The failed cameras(s) are:");
    for (const QString& name : failed)
        text += "\n" + name;
    qDizid::NoticeWithEvent(text, this);
}
