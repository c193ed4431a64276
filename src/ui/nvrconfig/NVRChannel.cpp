#include "ui/nvrconfig/NVRChannel.h"

#include "ui_NVRChannel.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/models/GroupComboModel.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/ModelManager.h"
#include "ui/nvrconfig/NvrChannelAssign.h"

#include <QHeaderView>
#include <QPushButton>

#include <cstring>
#include <vector>

namespace
{
const int s_nMaxIpChannels = 64;

CGroupModel* CameraGroups()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}

// What the assignment needs of a camera; false when the camera or its channel is gone.
bool ReadCamera(const Dizid::CHandle<Dizid::CStream>& stream, qDizid::NvrChannels::tagCameraSource& camera)
{
    try
    {
        if (stream.Empty())
            return false;
        const Dizid::CHandle<Dizid::CChannel>& channel = stream->GetChannel();
        if (channel.Empty())
            return false;
        const Dizid::tagStreamData data = stream->GetData();
        camera.device = channel->GetHostDeviceData();
        camera.channelNo = channel->GetChannelNo();
        camera.zeroChannel = channel->GetChannelType() == 2;
        camera.streamType = int(data.StreamType);
        camera.protocol = int(data.Protocol);
        camera.viaMediaServer = data.SMSLSH != Dizid::INVALID_LSH;
        if (camera.viaMediaServer)
        {
            const Dizid::CHandle<Dizid::CSMS> server =
                Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->FindSMS(data.SMSLSH);
            camera.mediaServerFound = !server.Empty();
            if (camera.mediaServerFound)
                camera.mediaServer = server->GetData();
        }
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}
} // namespace

CNVRChannel::CNVRChannel(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_NVRChannel>()), m_pGroups(new GroupComboModel(false, this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 430);
    SetShowCloseBtn(true);
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &CNVRChannel::SlotSettings);
    m_pGroups->LoadGroupModel(CameraGroups());
    m_pUi->m_pcombGroup->setModel(m_pGroups);
    connect(m_pUi->m_pcombGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRChannel::GroupComboSelected);
    CTableView* table = m_pUi->m_ptableWidgetStream;
    table->SetColumnCount(1);
    table->SetHeaderLabels({tr("All")});
    table->SetHeaderCheckState(0, false);
    // Camera names are long (device, then camera): the one column takes the table's width.
    table->header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

CNVRChannel::~CNVRChannel()
{
    // The copy holds the IP devices' passwords.
    std::memset(&ipChannels, 0, sizeof ipChannels);
}

void CNVRChannel::ShowChannel()
{
    groupRow = m_pUi->m_pcombGroup->currentIndex();
    CGroupModel* groups = CameraGroups();
    if (groups != nullptr)
        AddCamerasToTable(groups, groups->index(groupRow, 0));
}

void CNVRChannel::GroupComboSelected(int /*index*/)
{
    ShowChannel();
}

void CNVRChannel::AddCamerasToTable(QAbstractItemModel* model, const QModelIndex& group)
{
    CTableView* table = m_pUi->m_ptableWidgetStream;
    table->Clear();
    auto* groups = dynamic_cast<CGroupModel*>(model);
    if (groups == nullptr || !group.isValid())
        return;
    for (int row = 0; row < model->rowCount(group); ++row)
    {
        const QModelIndex child = model->index(row, 0, group);
        if (child.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
            continue;
        qDizid::NvrChannels::tagCameraSource camera;
        if (!ReadCamera(groups->GetStream(group.row(), row), camera) || camera.zeroChannel ||
            qDizid::NvrChannels::IsCameraAssigned(ipChannels, camera))
            continue;
        const int line = table->AddBottomLevelItem();
        table->SetText(line, 0, child.data(Qt::DisplayRole).toString());
        table->SetCheckState(line, 0, false);
        table->SetUserDefineData(line, 0, row, Qt::UserRole);
    }
}

QList<unsigned int> CNVRChannel::GetSelectedCameraRows() const
{
    QList<unsigned int> rows;
    const QAbstractItemModel* cells = m_pUi->m_ptableWidgetStream->model();
    for (int line = 0; cells != nullptr && line < cells->rowCount(); ++line)
    {
        const QModelIndex cell = cells->index(line, 0);
        if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.append(cell.data(Qt::UserRole).toUInt());
    }
    return rows;
}

void CNVRChannel::OnBtnSelectAllClick()
{
    CTableView* table = m_pUi->m_ptableWidgetStream;
    for (int line = 0; line < table->GetRowCount(); ++line)
        table->SetCheckState(line, 0, true);
}

void CNVRChannel::SlotSettings()
{
    const QList<unsigned int> rows = GetSelectedCameraRows();
    if (rows.size() > s_nMaxIpChannels - usedChannelCount)
    {
        const QString text = tr("Digital Channels number already achieved maximum.");
        emit SignalNotice(text);
        qDizid::NoticeToast(text, this);
        return;
    }
    CGroupModel* groups = CameraGroups();
    std::vector<qDizid::NvrChannels::tagCameraSource> cameras;
    for (const unsigned int row : rows)
    {
        qDizid::NvrChannels::tagCameraSource camera;
        if (groups != nullptr && ReadCamera(groups->GetStream(groupRow, int(row)), camera))
            cameras.push_back(camera);
    }
    assignedEntries.clear();
    for (const int entry : qDizid::NvrChannels::AssignCameras(ipChannels, cameras, firstEntry))
        assignedEntries.append(entry);
    accept();
}
