#include "ui/nvrconfig/NVRChannel.h"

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
#include "ui/widgets/views/view/TableView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStringList>

#include <cstring>
#include <vector>

namespace
{
const int s_nMaxIpChannels = 64;

QString LogInPartName(qDizid::NvrChannels::LogInPart part)
{
    switch (part)
    {
    case qDizid::NvrChannels::LogInPart::UserName:
        return CNVRChannel::tr("user name");
    case qDizid::NvrChannels::LogInPart::Password:
        return CNVRChannel::tr("password");
    case qDizid::NvrChannels::LogInPart::DeviceName:
        return CNVRChannel::tr("device name");
    case qDizid::NvrChannels::LogInPart::None:
        break;
    }
    return QString();
}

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
    : CStreamCfgCopy(parent), m_pGroups(new GroupComboModel(false, this)), m_pGroupCombo(new QComboBox(this))
{
    setObjectName(QStringLiteral("NVRChannel"));
    m_pGroupCombo->setObjectName(QStringLiteral("m_pcombGroup"));
    m_pGroupCombo->setFixedWidth(180);
    m_pGroups->LoadGroupModel(CameraGroups());
    m_pGroupCombo->setModel(m_pGroups);
    AddFieldAbove(tr("Group:"), m_pGroupCombo);
    SetCaption(tr("Camera:"));
    // The group row takes its height on top of the picker's own.
    setFixedSize(402, 446);
    connect(m_pGroupCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRChannel::GroupComboSelected);
    // Camera names are long (device, then camera): the one column takes the table's width.
    Table()->header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

CNVRChannel::~CNVRChannel()
{
    // The copy holds the IP devices' passwords.
    std::memset(&ipChannels, 0, sizeof ipChannels);
}

void CNVRChannel::ShowChannel()
{
    groupRow = m_pGroupCombo->currentIndex();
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
    ClearRows();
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
        AddRow(child.data(Qt::DisplayRole).toString(), row);
    }
}

QList<unsigned int> CNVRChannel::GetSelectedCameraRows() const
{
    QList<unsigned int> rows;
    for (const int row : Chosen())
        rows.append(unsigned(row));
    return rows;
}

void CNVRChannel::OnBtnSelectAllClick()
{
    for (int line = 0; line < RowCount(); ++line)
        SetRowChecked(line, true);
}

void CNVRChannel::SlotSettings()
{
    const QList<unsigned int> rows = GetSelectedCameraRows();
    const int free = s_nMaxIpChannels - usedChannelCount;
    if (rows.size() > free)
    {
        // The installer needs the count to know how many to untick.
        const QString text = tr("Too many cameras: digital channels free: %1; cameras selected: %2.")
                                 .arg(free)
                                 .arg(rows.size());
        emit SignalNotice(text);
        qDizid::NoticeToast(text, this);
        return;
    }
    CGroupModel* groups = CameraGroups();
    std::vector<qDizid::NvrChannels::tagCameraSource> cameras;
    QStringList refused;
    int line = 0;
    for (const unsigned int row : rows)
    {
        while (line < RowCount() && !IsRowChecked(line))
            ++line;
        const QString shown = RowText(line++);
        qDizid::NvrChannels::tagCameraSource camera;
        if (groups == nullptr || !ReadCamera(groups->GetStream(groupRow, int(row)), camera))
            continue;
        const qDizid::NvrChannels::tagLogInRefusal refusal = qDizid::NvrChannels::LogInRefusal(camera);
        if (refusal.part != qDizid::NvrChannels::LogInPart::None)
            refused << tr("%1: its %2 does not fit the NVR. %3")
                           .arg(shown, LogInPartName(refusal.part), refusal.reason);
        cameras.push_back(camera);
    }
    if (!refused.isEmpty())
    {
        // Named, so that the installer can correct the camera's log-in or untick it.
        const QString text = tr("Not added: the NVR cannot take the log-in of:") + QLatin1Char('\n') +
                             refused.join(QLatin1Char('\n'));
        emit SignalNotice(text);
        qDizid::NoticeToast(text, this);
        return;
    }
    assignedEntries.clear();
    for (const int entry : qDizid::NvrChannels::AssignCameras(ipChannels, cameras, firstEntry))
        assignedEntries.append(entry);
    accept();
}
