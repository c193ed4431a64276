#include "ui/import/ImportStream.h"

#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/User.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/DragPayload.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/ImportRelated/ImportComboBoxModel.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/import/ImportGroupWidget.h"
#include "ui/import/ImportPages.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/pictures/BorderImage.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui_ImportStream.h"

#include <QShowEvent>

namespace
{
using GroupHandle = Dizid::CHandle<Dizid::CGroup>;
using DeviceHandle = Dizid::CHandle<Dizid::CDevice>;
using ChannelHandle = Dizid::CHandle<Dizid::CChannel>;

bool HasRight(int code, uint32_t target = Dizid::CUser::s_uNoneParam)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(code, target);
}

Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

CGroupModel* GroupModel()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}

DeviceModel* Devicelist()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<DeviceModel>(
        CModelManager::DeviceModelId);
}

int DeviceCount()
{
    std::vector<DeviceHandle> devices;
    Devices().GetAllDevices(devices);
    return int(devices.size());
}
} // namespace

CImportStream::CImportStream(QWidget* parent)
    : CBaseFrame(parent), m_pForm(std::make_unique<DizidUiForMac::Ui_CImportStreamClass>()),
      m_pFilterModel(std::make_unique<CImportComboBoxModel>())
{
    m_pForm->setupUi(this);
    DeviceModel* devices = Devicelist();
    m_pForm->m_pDeviceTree->SetModel(devices);
    m_pFilterModel->LoadDeviceModel(devices);
    m_pForm->m_pComboBoxDevice->setModel(m_pFilterModel.get());
    m_pForm->m_pImportGroupWidget->SetViewDragEnable(true);
    setAutoFillBackground(true);

    connect(m_pForm->m_pComboBoxDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImportStream::comboxChangeDev);
    StyleFoldButton(m_pForm->m_pBtnExpand, "Expand");
    StyleFoldButton(m_pForm->m_pBtnFold, "Fold");
    connect(m_pForm->m_pBtnExpand, &QPushButton::clicked, this, &CImportStream::OnExpandAll);
    connect(m_pForm->m_pBtnFold, &QPushButton::clicked, this, &CImportStream::OnFoldAll);
    CImportDevTree* tree = m_pForm->m_pDeviceTree;
    connect(tree, &CImportDevTree::SignalDeviceTreeModify, this, &CImportStream::OnDeviceTreeModify);
    connect(tree, &CImportDevTree::SignalDeviceTreeRemove, this, &CImportStream::OnDeviceTreeRemove);
    connect(tree, &CImportDevTree::SignalDeviceTreeFresh, this, &CImportStream::OnDeviceTreeFresh);
    connect(tree, &CImportDevTree::SignalDeviceTreeImport, this, &CImportStream::OnDeviceTreeImportToGroup);
    connect(tree, &CImportDevTree::SignalDeviceTreeConfig, this, &CImportStream::OnDeviceTreeRemoteConfig);
    connect(this, &CImportStream::SignalImportOneSucceed, tree, &CImportDevTree::SignalMoveToNextChannel);
    connect(m_pForm->m_pAddDeviceBtn, &QPushButton::clicked, this, &CImportStream::OnAddDeviceBtnClicked);
    connect(m_pForm->m_pImportSelectBtn, &QPushButton::clicked, this,
            &CImportStream::OnImportSelectBtnClicked);
    connect(m_pForm->m_pImportAllBtn, &QPushButton::clicked, this, &CImportStream::OnImportAllBtnClicked);

    setStyleSheet("CImportStream{border-image:url(:/images/public/background_gray.png);}");
    new CBorderImage(this, QStringLiteral(":/images/public/background_gray.png"));
    m_pForm->m_pComboBoxDevice->setFocus();
    setFocusPolicy(Qt::StrongFocus);
    OnUpdate();
}

CImportStream::~CImportStream()
{
    m_pForm->m_pDeviceTree->StopAll();
}

CImportDevTree* CImportStream::DeviceTree() const
{
    return m_pForm->m_pDeviceTree;
}

CImportGroupWidget* CImportStream::GroupWidget() const
{
    return m_pForm->m_pImportGroupWidget;
}

void CImportStream::StyleFoldButton(QWidget* button, const QString& image)
{
    button->setStyleSheet(
        QStringLiteral(
            "QPushButton{border-image:url(:/images/Import/%1.png) 4 4 4 4; border-width:4px;}"
            "QPushButton:hover,QPushButton:focus{border-image:url(:/images/Import/%1_hover.png) 4 4 4 4;}"
            "QPushButton:pressed{border-image:url(:/images/Import/%1_down.png) 4 4 4 4;}"
            "QPushButton:disabled{color: rgb(128, 128, 128);}")
            .arg(image));
}

void CImportStream::showEvent(QShowEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    CBaseFrame::showEvent(event);
}

void CImportStream::OnUpdate()
{
    const bool groups = HasRight(Dizid::Right::GroupManagement);
    m_pForm->m_pImportGroupWidget->OnUpdate(groups);
    m_pForm->m_pImportSelectBtn->setEnabled(groups);
    m_pForm->m_pImportAllBtn->setEnabled(groups);
    m_pForm->m_pAddDeviceBtn->setEnabled(HasRight(Dizid::Right::DeviceManagement));
    m_pForm->m_pDeviceTree->UpdateStatus();
}

void CImportStream::OnClose()
{
    m_pForm->m_pDeviceTree->StopAll();
}

bool CImportStream::Ask(const QString& text)
{
    return CWarningDlg::CheckMessageInfo(tr("Information"), text, this) == 1;
}

void CImportStream::Report(const QString& text, bool withEvent)
{
    if (withEvent)
        qDizid::NoticeWithEvent(text, this);
    else
        qDizid::NoticeToast(text, this);
}

void CImportStream::WriteDeviceLog(Dizid::OpLog::Code type, const QString& content, uint32_t deviceLSH)
{
    qDizid::WriteGroupLog(type, content, Dizid::INVALID_LSH, Dizid::INVALID_LSH, deviceLSH);
}

bool CImportStream::CheckMaxStreamNum(Dizid::CHandle<Dizid::CGroup> group)
{
    return qDizid::CheckLimit(group) != qDizid::ImportLimit::None;
}

// ---- the target group -----------------------------------------------------------------------

GroupHandle CImportStream::TargetGroup(bool& currentIsGroup)
{
    const QModelIndex current = GroupWidget()->CurrentGroupViewIndex();
    CGroupModel* model = GroupModel();
    if (!current.isValid() || model == nullptr)
    {
        Report(tr("Please select a group."), false);
        return {};
    }
    const QModelIndexList selected = GroupWidget()->SelectedIndexes();
    if (selected.size() >= 2 && !selected.first().parent().isValid())
    {
        Report(tr("Please select a single group."), false);
        return {};
    }
    currentIsGroup = !current.parent().isValid();
    return model->GetGroup(currentIsGroup ? current.row() : current.parent().row());
}

// ---- imports ------------------------------------------------------------------------------------

void CImportStream::OnImportSelectBtnClicked()
{
    bool currentIsGroup = true;
    const GroupHandle group = TargetGroup(currentIsGroup);
    if (group.Empty())
        return;
    m_run = qDizid::tagImportRun();
    QList<ChannelHandle> channels;
    if (!DeviceTree()->GetSelPicHChannel(&channels))
        return;
    if (channels.isEmpty())
        return Report(tr("Please select camera."), false);
    const QModelIndex current = GroupWidget()->CurrentGroupViewIndex();
    const int after = currentIsGroup ? -1 : current.row() + 1;
    try
    {
        for (int i = 0; i < channels.size(); ++i)
        {
            if (CheckMaxStreamNum(group))
            {
                for (int rest = i; rest < channels.size(); ++rest)
                {
                    if (IsContainChannel(group, channels[rest]))
                        ++m_run.existing;
                    else
                        m_run.failed << qDizid::FailedEntry(channels[rest]);
                }
                m_run.stopped = true;
                break;
            }
            const ChannelHandle& channel = channels[i];
            if (channel.Empty())
                continue;
            GroupWidget()->SetExpanded(GroupWidget()->CurrentGroupViewIndex(), true);
            if (IsContainChannel(group, channel))
            {
                ++m_run.existing;
                continue;
            }
            GroupHandle cycling = group;
            if (g_IsGroupCyclePreview(cycling) &&
                !Ask(tr("Some camera under this group is being previewed. Are you sure to stop?")))
                return;
            const unsigned long position =
                after < 0 ? 0xFFFFFFFFul : static_cast<unsigned long>(after + m_run.created);
            const auto stream = group->CreateStream(channel, position);
            if (stream.Empty())
            {
                m_run.failed << qDizid::FailedEntry(channel);
                continue;
            }
            ++m_run.created;
            if (CGroupModel* model = GroupModel())
                GroupWidget()->SetCurrentGroupViewIndex(model->GetStreamIndex(stream));
            qDizid::WriteGroupLog(Dizid::OpLog::ImportCamera, tr("Import Camera"), qDizid::LshOf(group),
                                  qDizid::LshOf(stream));
        }
        if (after >= 0 && m_run.created > 0)
            group->OrderIntoDB(); // placed between cameras: stored at once
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    if (m_run.failed.isEmpty() && channels.size() == 1)
        emit SignalImportOneSucceed();
    Report(qDizid::ImportReport(m_run, int(channels.size()), group,
                                tr("The selected channel(s) are already existed in the group.")),
           !m_run.failed.isEmpty());
}

void CImportStream::OnImportAllBtnClicked()
{
    bool currentIsGroup = true;
    GroupHandle group = TargetGroup(currentIsGroup);
    if (group.Empty())
        return;
    if (g_IsGroupCyclePreview(group) && !Ask(tr("This Group is cycle previewing. Are you sure to stop?")))
        return;
    m_run = qDizid::tagImportRun();
    const int filterRow = m_pForm->m_pComboBoxDevice->currentIndex();
    std::vector<DeviceHandle> devices;
    if (filterRow <= 0)
        Devices().GetAllDevices(devices);
    else if (const DeviceHandle device = Devices().GetDevice(static_cast<unsigned long>(filterRow - 1));
             !device.Empty())
        devices.push_back(device);
    int total = 0;
    try
    {
        for (std::size_t i = 0; i < devices.size(); ++i)
        {
            const auto channels = qDizid::EnabledChannels(devices[i]);
            total += int(channels.size());
            if (m_run.stopped)
            {
                for (const auto& channel : channels)
                {
                    if (IsContainChannel(group, channel))
                        ++m_run.existing;
                    else
                        m_run.failed << qDizid::FailedEntry(channel);
                }
                continue;
            }
            qDizid::ImportChannels(group, channels, -1, m_run);
        }
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    if (CGroupModel* model = GroupModel())
        GroupWidget()->SetExpanded(model->GetGroupIndex(group), true);
    Report(qDizid::ImportReport(m_run, total, group,
                                tr("The selected channel(s) are already existed in the group.")),
           !m_run.failed.isEmpty());
}

bool CImportStream::ImportOneDeviceToGroup(Dizid::CHandle<Dizid::CGroup> group,
                                           Dizid::CHandle<Dizid::CDevice> device)
{
    return qDizid::ImportChannels(group, qDizid::EnabledChannels(device), -1, m_run);
}

void CImportStream::ImportDeviceToGroup(Dizid::CHandle<Dizid::CDevice> device)
{
    if (device.Empty())
        return;
    try
    {
        if (!qDizid::LoginDevice(this, device))
            return Report(tr("Import failed!") + " " + tr("Failed to connect to the device."), true);
        const std::string name = device->GetName();
        GroupHandle group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(name);
        if (!group.Empty() && g_IsGroupCyclePreview(group) &&
            !Ask(tr("This Group is cycle previewing. Are you sure to stop?")))
            return;
        const bool madeGroup = group.Empty();
        const auto channels = qDizid::EnabledChannels(device);
        m_run = qDizid::tagImportRun();
        QString refusal;
        // The rows of a new group and of the cameras are written on a worker, so the window keeps
        // painting; the group models take both queued.  The modal busy dialog alone keeps input
        // off the page: greying it would repaint the whole page twice per device imported.
        CBusyCall::Run(
            this, tr("Importing..."),
            [&](const CBusyToken&)
            {
                try
                {
                    if (madeGroup)
                    {
                        group =
                            qDizid::CreateGroupInCore(qDizid::ConvertToUnicode(name.c_str(), false), refusal);
                        if (group.Empty())
                            return;
                        qDizid::AddGroupToModels(group);
                    }
                    ImportOneDeviceToGroup(group, device);
                }
                catch (const Dizid::CHandleException&)
                {
                }
            },
            false, CBusyCall::PageLock::ModalOnly);
        if (group.Empty())
            return GroupWidget()->ReportGroupRefusal(refusal);
        if (madeGroup)
            GroupWidget()->ShowNewGroup(group);
        if (channels.empty())
            return;
        Report(qDizid::ImportReport(m_run, int(channels.size()), group,
                                    tr("All channel(s) of this device are already existed in the group.")),
               !m_run.failed.isEmpty());
        if (m_run.failed.isEmpty())
            if (CGroupModel* model = GroupModel())
                GroupWidget()->SetCurrentGroupViewIndex(model->GetGroupIndex(group));
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

// ---- devices ------------------------------------------------------------------------------------

void CImportStream::OnAddDeviceBtnClicked()
{
    if (!HasRight(Dizid::Right::DeviceManagement))
        return Report(tr("No add device privilege."), false);
    if (DeviceCount() >= 256)
        return Report(tr("Devices number already achieved maximum."), false);
    if (!qDizid::CImportHooks::DeviceDialog)
        return Report(tr("Device management is not available."), false);
    const qDizid::tagDeviceDialogResult result =
        qDizid::CImportHooks::DeviceDialog(DeviceHandle(), tr("Add DVR"), tr("Add"), this);
    if (!result.accepted || result.batch || result.device.Empty())
        return;
    try
    {
        WriteDeviceLog(Dizid::OpLog::AddDevice, tr("Add Device"), result.device->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    if (result.importToGroup)
        ImportDeviceToGroup(result.device);
}

void CImportStream::comboxChangeDev(int index)
{
    DeviceTree()->ShowDeviceAllOrOnlyOne(index - 1);
}

void CImportStream::OnExpandAll()
{
    DeviceTree()->SetPicListFolded(false);
}

void CImportStream::OnFoldAll()
{
    DeviceTree()->SetPicListFolded(true);
}

void CImportStream::OnDeviceTreeModify(uint uLsh)
{
    if (!HasRight(Dizid::Right::DeviceManagement))
        return Report(tr("No modify device privilege."), false);
    const DeviceHandle device = Devices().FindDevice(uLsh);
    if (device.Empty())
        return;
    if (!qDizid::CImportHooks::DeviceDialog)
        return Report(tr("Device management is not available."), false);
    if (qDizid::CImportHooks::DeviceDialog(device, tr("Connection Settings"), tr("Modify"), this).accepted)
        WriteDeviceLog(Dizid::OpLog::ModifyDevice, tr("Modify Device"), uLsh);
}

void CImportStream::OnDeviceTreeRemove(uint uLsh)
{
    if (!HasRight(Dizid::Right::DeviceManagement))
        return Report(tr("No remove device privilege."), false);
    const bool working = Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsDeviceWork(uLsh);
    if (CWarningDlg::AskDestructive(
            tr("Information"),
            working
                ? tr("There is some channel at preview or playback in this device. Are you sure to delete?")
                : tr("Are you sure you want to delete selected device?"),
            this) != 1)
        return;
    DeviceModel* list = Devicelist();
    const DeviceHandle device = Devices().FindDevice(uLsh);
    if (list == nullptr || device.Empty())
        return;
    if (list->RemoveDevice(list->GetDeviceRowIndex(device)))
        WriteDeviceLog(Dizid::OpLog::RemoveDevice, tr("Remove Device"), uLsh);
}

void CImportStream::OnDeviceTreeFresh(uint uLsh)
{
    const DeviceHandle device = Devices().FindDevice(uLsh);
    if (device.Empty())
        return ClearAllChannelsPics();
    // The refresh asks the device for its channels: on a worker while the page stays painted.
    CBusyCall::Run(this, tr("Please wait..."),
                   [device](const CBusyToken&) { ClearDeviceChannelPics(device); });
    DeviceTree()->UpdateOneDevice(device);
}

void CImportStream::OnDeviceTreeImportToGroup(uint uLsh)
{
    if (!HasRight(Dizid::Right::GroupManagement))
        return Report(tr("No add group privilege."), false);
    const DeviceHandle device = Devices().FindDevice(uLsh);
    if (!device.Empty())
        ImportDeviceToGroup(device);
}

void CImportStream::OnDeviceTreeRemoteConfig(uint uLsh)
{
    if (!HasRight(Dizid::Right::DeviceParameters, uLsh))
        return Report(tr("No remote config privilege."), false);
    const DeviceHandle device = Devices().FindDevice(uLsh);
    if (device.Empty())
        return;
    try
    {
        qDizid::LoginDevice(this, device);
        const int userID = device->GetUserID();
        if (userID < 0)
            return Report(tr("Login failed!"), true);
        CRemoteConfigMgr& panel = *Dizid::CSingleton<CRemoteConfigMgr>::Instance();
        const auto* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
        if (settings != nullptr)
            panel.SetDefaultPath(settings->GetData().DeviceConfigFile);
        if (panel.ShowEncodeDeviceRemoteConfig(userID, device->GetData().UserName, this))
            WriteDeviceLog(Dizid::OpLog::RemoteSetting, tr("Remote setting"), uLsh);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}
