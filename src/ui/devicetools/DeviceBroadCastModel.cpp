#include "ui/devicetools/DeviceBroadCastModel.h"

#include "module/Audio/Intercom/BroadcastCtrl.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/devicetools/BroadcastCalls.h"
#include "ui/devicetools/DeviceToolLists.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QPointer>

namespace
{
QPointer<DeviceBroadCastModel> s_shared;

void Notify(const QString& text, bool addEvent)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
    {
        if (addEvent)
            notices->ShowEventInformation(text);
        else
            notices->ShowInformationAtScreenRightBottom(text, nullptr, false);
    }
}
} // namespace

DeviceBroadCastModel::DeviceBroadCastModel(QObject* parent) : QStandardItemModel(parent)
{
    insertColumn(0);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    SyncWithDevices();
    connect(this, &QStandardItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDataChanged);
}

DeviceBroadCastModel::~DeviceBroadCastModel()
{
    // Nothing waits for a window any more: the leaving calls run here.
    const QList<unsigned int> keys = m_participants.keys();
    for (unsigned int key : keys)
    {
        const int index = m_participants.take(key);
        uint64_t error = 0;
        qDizid::LeaveBroadcast(index, m_participants.isEmpty(), error);
        qDizid::LogBroadcast(key, false);
    }
}

DeviceBroadCastModel* DeviceBroadCastModel::Shared()
{
    if (!s_shared)
    {
        s_shared = new DeviceBroadCastModel();
        CModelManager& models = *Dizid::CSingleton<CModelManager>::Instance();
        s_shared->FollowDeviceList(models.GetModelAs<DeviceModel>(CModelManager::DeviceModelId));
    }
    return s_shared;
}

namespace
{
// The device key of a list row, 0 when the row's device is gone.
unsigned int KeyOfRow(const DeviceModel& list, int row)
{
    try
    {
        const DeviceModel::DeviceHandle device = list.GetDevice(row);
        return device.Empty() ? 0 : device->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return 0;
    }
}
} // namespace

void DeviceBroadCastModel::FollowDeviceList(DeviceModel* list)
{
    if (list == nullptr)
        return;
    connect(list, &QAbstractItemModel::rowsInserted, this,
            [this, list](const QModelIndex& parent, int first, int last)
            {
                for (int row = first; !parent.isValid() && row <= last; ++row)
                    if (const unsigned int key = KeyOfRow(*list, row))
                        OnDeviceAdded(key);
            });
    connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, list](const QModelIndex& parent, int first, int last)
            {
                for (int row = first; !parent.isValid() && row <= last; ++row)
                    if (const unsigned int key = KeyOfRow(*list, row))
                        OnDeviceRemoved(key);
            });
    connect(list, &QAbstractItemModel::dataChanged, this,
            [this, list](const QModelIndex& first, const QModelIndex& last)
            {
                for (int row = first.row(); first.isValid() && row <= last.row(); ++row)
                    FollowListedDevice(list->GetDevice(row));
            });
}

void DeviceBroadCastModel::FollowListedDevice(const Dizid::CHandle<Dizid::CDevice>& device)
{
    try
    {
        if (device.Empty() || RowOfDevice(device->GetLSH()) < 0)
            return;
        const unsigned int key = device->GetLSH();
        OnDeviceRenamed(key, qDizid::ConvertToUnicode(device->GetName().c_str(), false));
        if (!device->IsOnline())
            OnDeviceLoggedOut(key);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void DeviceBroadCastModel::ReleaseShared()
{
    delete s_shared.data();
}

void DeviceBroadCastModel::AppendRow(unsigned int key, const QString& name)
{
    auto* item = new QStandardItem(name);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(key, kKeyRole);
    const bool quiet = m_bQuiet;
    m_bQuiet = true;
    appendRow(item);
    m_bQuiet = quiet;
}

int DeviceBroadCastModel::RowOfDevice(unsigned int deviceKey) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (item(row)->data(kKeyRole).toUInt() == deviceKey)
            return row;
    return -1;
}

bool DeviceBroadCastModel::IsDeviceBroadcast(unsigned int deviceKey) const
{
    return Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance()->IsStarted() &&
           m_participants.contains(deviceKey);
}

void DeviceBroadCastModel::SetChecked(int row, bool checked)
{
    const bool quiet = m_bQuiet;
    m_bQuiet = true;
    item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_bQuiet = quiet;
}

void DeviceBroadCastModel::ShowRowState(unsigned int deviceKey, bool checked)
{
    const int row = RowOfDevice(deviceKey);
    if (row >= 0)
        SetChecked(row, checked);
}

void DeviceBroadCastModel::OnSlotDataChanged(const QModelIndex& first, const QModelIndex&,
                                             const QList<int>& roles)
{
    if (m_bQuiet || !first.isValid() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
        return;
    const unsigned int key = first.data(kKeyRole).toUInt();
    const bool checked = first.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (checked && !m_participants.contains(key))
        Join(first.row());
    else if (!checked)
        DelBroadCast(key);
}

void DeviceBroadCastModel::Join(int row)
{
    const unsigned int key = item(row)->data(kKeyRole).toUInt();
    const QString name = item(row)->text();
    const Dizid::CHandle<Dizid::CDevice> device = qDizid::DeviceByKey(key);
    if (device.Empty())
    {
        SetChecked(row, false);
        return;
    }
    if (!qDizid::MayBroadcast(key))
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(name + " " + tr("No broadcast privilege."), nullptr,
                                                        false);
        SetChecked(row, false);
        return;
    }
    uint64_t error = 0;
    const bool noneLeft = m_participants.isEmpty();
    const int index = CBusyCall::Call<int>(nullptr, tr("Processing..."),
                                           [&] { return qDizid::JoinBroadcast(device, noneLeft, error); })
                          .value_or(-1);
    const int at = RowOfDevice(key);
    if (index < 0)
    {
        if (at >= 0)
            SetChecked(at, false);
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(static_cast<unsigned int>(error >> 32),
                                       static_cast<unsigned int>(error & 0xFFFFFFFFu), name,
                                       tr("Start broadcast failed!"), nullptr);
        return;
    }
    m_participants[key] = index;
    qDizid::LogBroadcast(key, true);
}

void DeviceBroadCastModel::DelBroadCast(unsigned int deviceKey)
{
    if (!m_participants.contains(deviceKey))
        return;
    const int index = m_participants.take(deviceKey);
    const bool lastOne = m_participants.isEmpty();
    uint64_t error = 0;
    const bool ok = CBusyCall::Call<bool>(nullptr, tr("Processing..."),
                                          [&] { return qDizid::LeaveBroadcast(index, lastOne, error); })
                        .value_or(false);
    if (!ok)
        Notify(qDizid::BroadcastErrorText(error), true);
    qDizid::LogBroadcast(deviceKey, false);
}

void DeviceBroadCastModel::ApplyBatch(const QMap<unsigned int, int>& before,
                                      const QMap<unsigned int, int>& after)
{
    for (auto left = before.cbegin(); left != before.cend(); ++left)
    {
        if (!after.contains(left.key()))
            m_participants.remove(left.key());
    }
    for (auto joined = after.cbegin(); joined != after.cend(); ++joined)
    {
        if (before.contains(joined.key()))
            continue;
        const int row = RowOfDevice(joined.key());
        if (row >= 0 && item(row)->checkState() == Qt::Checked)
        {
            m_participants[joined.key()] = joined.value();
            continue;
        }
        // Joined, and its device went before the batch ended: it leaves again.
        uint64_t error = 0;
        qDizid::LeaveBroadcast(joined.value(), m_participants.isEmpty(), error);
        qDizid::LogBroadcast(joined.key(), false);
    }
}

void DeviceBroadCastModel::Clear()
{
    for (int row = 0; row < rowCount(); ++row)
        item(row)->setCheckState(Qt::Unchecked);
}

QList<DeviceBroadCastModel::tagPending> DeviceBroadCastModel::PendingFor(int state) const
{
    QList<tagPending> pending;
    for (int row = 0; row < rowCount(); ++row)
    {
        const QStandardItem* row0 = item(row);
        if (row0->data(Qt::CheckStateRole).toInt() != state)
            pending.append({row0->data(kKeyRole).toUInt(), row0->text(), state == Qt::Checked});
    }
    return pending;
}

void DeviceBroadCastModel::SyncWithDevices()
{
    const std::vector<qDizid::tagListedDevice> devices = qDizid::ListedDevices();
    QList<unsigned int> listed;
    Dizid::CDeviceAbilityMgr abilities;
    for (const qDizid::tagListedDevice& device : devices)
    {
        if (abilities.IsMatrixEncDev(device.type))
            continue;
        listed << device.key;
        if (RowOfDevice(device.key) < 0)
            AppendRow(device.key, device.name);
        else
            OnDeviceRenamed(device.key, device.name);
    }
    for (int row = rowCount() - 1; row >= 0; --row)
    {
        const unsigned int key = item(row)->data(kKeyRole).toUInt();
        if (!listed.contains(key))
            OnDeviceRemoved(key);
    }
}

void DeviceBroadCastModel::OnDeviceAdded(unsigned int deviceKey)
{
    const Dizid::CHandle<Dizid::CDevice> device = qDizid::DeviceByKey(deviceKey);
    try
    {
        if (!device.Empty() && RowOfDevice(device->GetLSH()) < 0)
            AppendRow(device->GetLSH(), qDizid::ConvertToUnicode(device->GetName().c_str(), false));
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void DeviceBroadCastModel::OnDeviceRemoved(unsigned int deviceKey)
{
    const int row = RowOfDevice(deviceKey);
    if (row < 0)
        return;
    removeRow(row);
    DelBroadCast(deviceKey);
}

void DeviceBroadCastModel::OnDeviceRenamed(unsigned int deviceKey, const QString& name)
{
    const int row = RowOfDevice(deviceKey);
    if (row >= 0 && item(row)->text() != name)
        item(row)->setText(name);
}

void DeviceBroadCastModel::OnDeviceLoggedOut(unsigned int deviceKey)
{
    const int row = RowOfDevice(deviceKey);
    if (row >= 0)
        item(row)->setCheckState(Qt::Unchecked);
}
