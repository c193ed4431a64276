#include "ui/alarms/search/AlarmInputModel.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Singleton.h"
#include "ui/models/GroupModel.h"
#include "ui/models/StreamItem.h"
#include "ui/widgets/base/Helper.h"

#include <QThreadPool>

#include <algorithm>

using Dizid::CDevice;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{
constexpr int s_nCameraKind = 1;
constexpr int s_nKindRole = 132;

uint32_t DeviceLSH(const CHandle<CDevice>& device)
{
    try
    {
        return device.Empty() ? Dizid::INVALID_LSH : device->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return Dizid::INVALID_LSH;
    }
}

std::vector<CHandle<Dizid::CAlarmIn>> InputsOf(const CHandle<CDevice>& device)
{
    std::vector<CHandle<Dizid::CAlarmIn>> inputs;
    try
    {
        if (!device.Empty())
            device->GetAlarmIns(inputs);
    }
    catch (const Dizid::CHandleException&)
    {
        inputs.clear();
    }
    return inputs;
}

// The device's log-in, away from the UI thread; its inputs follow with its log-in notice.
void LoginLater(const CHandle<CDevice>& device)
{
    CHandOver::Start(*QThreadPool::globalInstance(),
                     [device]
                     {
                         try
                         {
                             device->Login();
                         }
                         catch (const Dizid::CHandleException&)
                         {
                         }
                     });
}
} // namespace

CAlarmInputPropty::CAlarmInputPropty(const CHandle<CDevice>& device) : m_device(device) {}

CAlarmInputPropty::~CAlarmInputPropty() = default;

void CAlarmInputPropty::AddStream(const CHandle<CStream>& camera)
{
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end())
        m_cameras.push_back(camera);
}

void CAlarmInputPropty::DeleteStream(const CHandle<CStream>& camera)
{
    m_cameras.erase(std::remove(m_cameras.begin(), m_cameras.end(), camera), m_cameras.end());
}

bool CAlarmInputPropty::IsExitStream() const
{
    return std::any_of(m_cameras.begin(), m_cameras.end(),
                       [](const CHandle<CStream>& camera) { return !camera.Empty(); });
}

CAlarmInputModel::CAlarmInputModel(QObject* parent) : QStandardItemModel(parent)
{
    connect(this, &CAlarmInputModel::SignalDeviceEvent, this, &CAlarmInputModel::OnDeviceEvent,
            Qt::QueuedConnection);
}

CAlarmInputModel::~CAlarmInputModel()
{
    UnregisterWithAll();
    Clear();
}

bool CAlarmInputModel::LoadAlarmInfo(QAbstractItemModel* source, int groupRow)
{
    if (groupRow < 0)
        return false;
    Clear();
    m_iGroupRow = groupRow;
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = qobject_cast<CGroupModel*>(source);
    if (m_pSource == nullptr)
        return true;
    for (const CHandle<CStream>& camera : m_pSource->GetStreams(groupRow))
        AddCamera(camera, true);
    AppendPending();
    connect(m_pSource, &QAbstractItemModel::rowsInserted, this, &CAlarmInputModel::OnRowsInserted);
    connect(m_pSource, &QAbstractItemModel::rowsRemoved, this, &CAlarmInputModel::OnRowsRemoved);
    return true;
}

CAlarmInputPropty* CAlarmInputModel::GetAlarmInputPropty(const CHandle<CDevice>& device) const
{
    for (CAlarmInputPropty* record : m_records)
    {
        if (record->GetDevice() == device)
            return record;
    }
    return nullptr;
}

bool CAlarmInputModel::HasAlarmIn(const CHandle<Dizid::CAlarmIn>& alarmIn) const
{
    for (const CAlarmInputPropty* record : m_records)
    {
        for (const auto& input : InputsOf(record->GetDevice()))
        {
            if (input == alarmIn)
                return true;
        }
    }
    return false;
}

bool CAlarmInputModel::FollowsDevice(const CHandle<CDevice>& device) const
{
    const CAlarmInputPropty* record = device.Empty() ? nullptr : GetAlarmInputPropty(device);
    return record != nullptr && record->m_bListed;
}

void CAlarmInputModel::Clear()
{
    // Leaving a device waits for its notification in progress, whose Update waits for the records
    // lock: the records are taken out under the lock and the devices left after it is released.
    QList<CAlarmInputPropty*> records;
    {
        QMutexLocker lock(&m_recordsLock);
        records.swap(m_records);
    }
    for (CAlarmInputPropty* record : records)
        UnregisterWith(record->GetDevice().GetLink());
    qDeleteAll(records);
    qDeleteAll(m_pending);
    m_pending.clear();
    removeRows(0, rowCount());
}

void CAlarmInputModel::AddCamera(const CHandle<CStream>& camera, bool loading)
{
    if (camera.Empty())
        return;
    CHandle<CDevice> device;
    try
    {
        device = Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(camera->GetChannel());
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    CAlarmInputPropty* record = GetAlarmInputPropty(device);
    if (record == nullptr)
    {
        if (!device.Empty())
            RegisterWith(device.GetLink());
        record = new CAlarmInputPropty(device);
        {
            QMutexLocker lock(&m_recordsLock);
            m_records.append(record);
        }
        if (!device.Empty() && !device->IsOnline())
            LoginLater(device);
        else
            ListInputs(device);
    }
    else if (!record->m_bListed && !loading)
    {
        record->m_bListed = true;
        ListInputs(device);
    }
    record->AddStream(camera);
}

void CAlarmInputModel::ListInputs(const CHandle<CDevice>& device)
{
    const uint32_t lsh = DeviceLSH(device);
    for (const auto& input : InputsOf(device))
    {
        try
        {
            const QString name = qDizid::ConvertToUnicode(input->GetName().c_str(), false);
            auto* item = new QStandardItem(name);
            item->setToolTip(name);
            item->setData(uint(lsh), kDeviceRole);
            item->setData(uint(input->GetNumber()), kInputRole);
            item->setEditable(false);
            m_pending.append(item);
        }
        catch (const Dizid::CHandleException&)
        {
            break;
        }
    }
}

void CAlarmInputModel::AppendPending()
{
    for (QStandardItem* item : m_pending)
        appendRow(item);
    m_pending.clear();
}

void CAlarmInputModel::Update()
{
    QMutexLocker lock(&m_recordsLock);
    for (const CAlarmInputPropty* record : m_records)
    {
        const CHandle<CDevice> device = record->GetDevice();
        try
        {
            const int state = device.Empty() ? 0 : int(device->GetState());
            if (state != 0)
                emit SignalDeviceEvent(device, state);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
}

void CAlarmInputModel::OnDeviceEvent(CHandle<CDevice> device, int state)
{
    CAlarmInputPropty* record = GetAlarmInputPropty(device);
    if (record == nullptr || !record->m_bListed)
        return;
    switch (state)
    {
    case CDevice::DeviceLoggedIn:
        RemoveDeviceRows(DeviceLSH(device)); // a repeated notice lists the inputs once
        ListInputs(device);
        AppendPending();
        break;
    case CDevice::DeviceLoggedOut:
        RemoveDeviceRows(DeviceLSH(device));
        emit SignalAlarmRemoved();
        break;
    case CDevice::DeviceAlarmInRenamed:
        RenameInput(device);
        break;
    default:
        break;
    }
}

void CAlarmInputModel::RemoveDeviceRows(uint32_t deviceLSH)
{
    for (int row = rowCount() - 1; row >= 0; --row)
    {
        if (item(row)->data(kDeviceRole).toUInt() == deviceLSH)
            removeRow(row);
    }
}

void CAlarmInputModel::RenameInput(const CHandle<CDevice>& device)
{
    const uint32_t lsh = DeviceLSH(device);
    for (const auto& input : InputsOf(device))
    {
        for (int row = 0; row < rowCount(); ++row)
        {
            QStandardItem* cell = item(row);
            if (cell->data(kDeviceRole).toUInt() != lsh ||
                cell->data(kInputRole).toUInt() != input->GetNumber())
                continue;
            const QString name = qDizid::ConvertToUnicode(input->GetName().c_str(), false);
            if (cell->text() != name)
            {
                cell->setData(name, Qt::EditRole);
                return;
            }
        }
    }
}

void CAlarmInputModel::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (m_pSource == nullptr || !parent.isValid() || parent.row() != m_iGroupRow)
        return;
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex index = m_pSource->index(row, 0, parent);
        if (!index.isValid() || index.data(s_nKindRole).toInt() != s_nCameraKind)
            continue;
        if (auto* camera = dynamic_cast<CStreamItem*>(m_pSource->itemFromIndex(index)))
            AddCamera(camera->GetStream(), false);
    }
    AppendPending();
}

void CAlarmInputModel::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
    {
        if (first <= m_iGroupRow && m_iGroupRow <= last)
        {
            // The shown group is gone: its devices' later notices list nothing any more.
            Clear();
            m_iGroupRow = -1;
            emit SignalAlarmRemoved();
        }
        else if (last < m_iGroupRow)
        {
            m_iGroupRow -= last - first + 1;
        }
        return;
    }
    if (parent.row() != m_iGroupRow)
        return;
    for (int i = m_records.size() - 1; i >= 0; --i)
    {
        CAlarmInputPropty* record = m_records.at(i);
        if (record->IsExitStream())
            continue;
        if (record->GetDevice().Empty())
        {
            QMutexLocker lock(&m_recordsLock);
            delete m_records.takeAt(i);
            continue;
        }
        RemoveDeviceRows(DeviceLSH(record->GetDevice()));
        record->m_bListed = false;
        emit SignalAlarmRemoved();
    }
}
