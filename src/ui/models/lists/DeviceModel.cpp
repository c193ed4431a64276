#include "ui/models/lists/DeviceModel.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/models/lists/ListRows.h"

#include <QThread>
#include <QTreeView>

using Dizid::CDevice;
using Dizid::CSingleton;

namespace
{
qDizid::tagListRowTexts DeviceRowTexts(const Dizid::tagDeviceData& data)
{
    return qDizid::ListRowTexts(data.Name, data.Address, data.Identifier);
}

bool IsForwardedState(int state)
{
    return state == CDevice::DeviceLoggedIn || state == CDevice::DeviceLoggedOut ||
           state == CDevice::DeviceRefreshed;
}
} // namespace

DeviceModel::DeviceModel(QTreeView* parent) : QStandardItemModel(parent)
{
    connect(this, &DeviceModel::SignalDeviceEvent, this, &DeviceModel::OnDeviceEvent, Qt::AutoConnection);
    qDizid::SetListHeaders(*this, {tr("Nick Name"), tr("IP"), tr("Device Serial")});
    std::vector<DeviceHandle> devices;
    CSingleton<Dizid::CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const DeviceHandle& device : devices)
        ListDevice(device);
}

DeviceModel::~DeviceModel()
{
    // Before any member goes: once this returns no Update() runs on another thread.
    UnregisterWithAll();
    m_devices.Clear();
}

void DeviceModel::ListDevice(const DeviceHandle& device)
{
    Dizid::tagDeviceData data;
    try
    {
        data = device->GetData();
    }
    catch (const Dizid::CHandleException&)
    {
        // A device deleted meanwhile keeps an empty row until it is removed.
    }
    m_devices.Append(device);
    RegisterWith(device.GetLink());
    qDizid::AppendListRow(*this, DeviceRowTexts(data));
}

void DeviceModel::Update()
{
    const auto events = m_devices.Notifying(IsForwardedState, [](const DeviceHandle& device)
                                            { return qDizid::CDeviceEvent(device); });
    for (const qDizid::CDeviceEvent& event : events)
        emit SignalDeviceEvent(event);
}

void DeviceModel::OnDeviceEvent(const qDizid::CDeviceEvent& event)
{
    const DeviceHandle device = event.GetDevice();
    const int row = GetDeviceRowIndex(device);
    if (row < 0)
        return;
    if (event.GetState() == CDevice::DeviceLoggedIn)
    {
        ModifyDevice(device);
        emit DeviceLogin();
    }
    qDizid::FlipChangeMarker(*this, row);
}

bool DeviceModel::AddDevice(const DeviceHandle& device)
{
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(
            this, [this, device] { AddDevice(device); }, Qt::QueuedConnection);
        return true;
    }
    ListDevice(device);
    return true;
}

bool DeviceModel::RemoveDevice(int row)
{
    if (!m_devices.IsRow(row))
        return false;
    const DeviceHandle device = m_devices.At(row);
    UnregisterWith(device.GetLink());
    const bool removed = removeRows(row, 1);
    bool deleted = false;
    try
    {
        const uint32_t lsh = device->GetLSH();
        CSingleton<Dizid::CAlarmMgr>::Instance()->DelGuardDevice(lsh);
        CSingleton<Dizid::CGroupMgr>::Instance()->DelDevice(device);
        Dizid::CChanelPicture::DeleteDir(lsh);
        CSingleton<Dizid::CDeviceMgr>::Instance()->Delete(device);
        deleted = true;
    }
    catch (const Dizid::CHandleException&)
    {
        // Gone from the core before or during the steps: nothing more to delete.
    }
    m_devices.Erase(row);
    return removed && deleted;
}

bool DeviceModel::ModifyDevice(const DeviceHandle& device)
{
    const int row = GetDeviceRowIndex(device);
    if (row < 0)
        return false;
    try
    {
        qDizid::WriteListRow(*this, row, DeviceRowTexts(device->GetData()));
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return true;
}

DeviceModel::DeviceHandle DeviceModel::GetDevice(const QModelIndex& index) const
{
    return index.isValid() ? GetDevice(index.row()) : DeviceHandle();
}

DeviceModel::DeviceHandle DeviceModel::GetDevice(int row) const
{
    return m_devices.At(row);
}

int DeviceModel::GetDeviceRowIndex(const DeviceHandle& device) const
{
    return m_devices.IndexOf(device);
}

bool DeviceModel::GetDeviceInfo(int row, tagDevInfo* info) const
{
    const DeviceHandle device = m_devices.At(row);
    if (info == nullptr || device.Empty())
        return false;
    try
    {
        const Dizid::tagDeviceData data = device->GetData();
        info->name = data.Name;
        info->userName = data.UserName;
        info->address = data.Address;
        info->port = data.Port;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return true;
}

bool DeviceModel::GetDeviceInfo(int row, tagDevInfo* info, QList<tagCamraInfo>& cameras) const
{
    if (!GetDeviceInfo(row, info))
        return false;
    info->device = m_devices.At(row);
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    try
    {
        info->device->GetEnableChannels(channels);
        for (const auto& channel : channels)
        {
            const Dizid::tagChannelData data = channel->GetData();
            cameras.append({static_cast<uint8_t>(data.ChannelNo & 0xFFu), data.PicturePath, channel});
        }
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return true;
}
