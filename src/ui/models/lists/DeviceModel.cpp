#include "ui/models/lists/DeviceModel.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/models/lists/ListedObjects.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"

#include <QThread>
#include <QTreeView>

using Dizid::CDevice;
using Dizid::CSingleton;

namespace
{
// The kind of device its type code stands for; a device never logged in has no type yet.
QString DeviceKindText(const Dizid::tagDeviceData& data)
{
    if (data.DVRType < 0)
        return DeviceModel::tr("Not known yet");
    const auto* abilities = CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    const auto code = static_cast<unsigned short>(data.DVRType);
    if (abilities->IsIPDevice(data.DVRType))
        return DeviceModel::tr("IP Camera");
    if (abilities->IsDecoderDevice(code))
        return DeviceModel::tr("Decoder");
    if (abilities->IsAlarmDevice(code))
        return DeviceModel::tr("Alarm Host");
    if (abilities->IsMatrixDev(code))
        return DeviceModel::tr("Matrix");
    const bool onlyIpChannels = data.InputChanNum == 0 && data.InputIpChanNum > 0;
    if (abilities->IsPCNVR(data.DVRType) || abilities->IsDeviceX86NVR(data.DVRType) || onlyIpChannels)
        return DeviceModel::tr("NVR");
    return DeviceModel::tr("DVR");
}

bool IsOnline(const DeviceModel::DeviceHandle& device)
{
    try
    {
        return device->IsOnline();
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool IsNotAnswering(const DeviceModel::DeviceHandle& device)
{
    try
    {
        return device->IsNotAnswering();
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

// However the device logged in (the list, a corrected password, a preview), its older log-in
// failure is old news.
void WithdrawOlderLoginFailure(const DeviceModel::DeviceHandle& device)
{
    auto* notices = CBusinessInterfaceMgr::Instance();
    if (notices == nullptr)
        return;
    try
    {
        notices->WithdrawLoginFailure(device->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

// Whether another device answered the last log-in.
bool OtherDeviceAnswered(const DeviceModel::DeviceHandle& device)
{
    try
    {
        return device->RefusedIdentity().refused;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

QString StateText(bool online, bool notAnswering, bool otherDevice)
{
    // Still connected and logged in: slow, not offline.
    if (online && notAnswering)
        return DeviceModel::tr("Online, not answering in time");
    if (online)
        return DeviceModel::tr("Online");
    if (otherDevice)
        return DeviceModel::tr("Offline: another device answers");
    return DeviceModel::tr("Offline");
}

// Name, address, serial, then whether the device is logged in and its kind, as words.
auto DeviceRowTexts(const DeviceModel::DeviceHandle& device)
{
    return [online = IsOnline(device), notAnswering = IsNotAnswering(device),
            otherDevice = OtherDeviceAnswered(device)](const Dizid::tagDeviceData& data)
    {
        qDizid::tagListRowTexts texts = qDizid::ListRowTexts(data.Name, data.Address, data.Identifier);
        texts.more = QStringList{StateText(online, notAnswering, otherDevice), DeviceKindText(data)};
        return texts;
    };
}

bool IsForwardedState(int state)
{
    return state == CDevice::DeviceLoggedIn || state == CDevice::DeviceLoggedOut ||
           state == CDevice::DeviceRefreshed || state == CDevice::DeviceIdentityRefused ||
           state == CDevice::DeviceAnsweringChanged;
}

// Told as a log-in failure (notice and event row) until the device logs in again.
void TellOtherDeviceAnswers(const DeviceModel::DeviceHandle& device)
{
    try
    {
        const Dizid::tagDeviceData data = device->GetData();
        const Dizid::CDevice::tagAnsweredIdentity answered = device->RefusedIdentity();
        const QString text =
            answered.fingerprint.empty()
                ? DeviceModel::tr(
                      "%1 was not logged in: the device answering has serial No. %2, not the registered "
                      "%3. If it replaced the device, accept it under Modify in Device Management.")
                      .arg(qDizid::ConvertToUnicode(data.Name, false),
                           qDizid::ConvertToUnicode(answered.serial.c_str(), false),
                           qDizid::ConvertToUnicode(data.Identifier, false))
                : DeviceModel::tr(
                      "%1 was not logged in: the device answering shows certificate %2, not the "
                      "registered %3. If it replaced the device, accept it under Modify in Device "
                      "Management.")
                      .arg(qDizid::ConvertToUnicode(data.Name, false),
                           QString::fromLatin1(answered.fingerprint.c_str()),
                           QString::fromLatin1(device->GetFingerprint().c_str()));
        if (auto* notices = CBusinessInterfaceMgr::Instance(); notices != nullptr)
            notices->ShowLoginFailure(data.LSH, text, nullptr);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}
} // namespace

DeviceModel::DeviceModel(QTreeView* parent) : QStandardItemModel(parent)
{
    connect(this, &DeviceModel::SignalDeviceEvent, this, &DeviceModel::OnDeviceEvent, Qt::AutoConnection);
    qDizid::SetListHeaders(*this,
                           {tr("Nick Name"), tr("IP"), tr("Device Serial"), tr("State"), tr("Device Type")});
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
    qDizid::ListObject(*this, m_devices, *this, device, DeviceRowTexts(device));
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
    // The row reads the device as it is now, so a late event cannot show an older state.
    ModifyDevice(device);
    if (event.GetState() == CDevice::DeviceLoggedIn)
    {
        WithdrawOlderLoginFailure(device);
        emit DeviceLogin();
    }
    if (event.GetState() == CDevice::DeviceIdentityRefused)
        TellOtherDeviceAnswers(device);
    qDizid::FlipChangeMarker(*this, row);
}

bool DeviceModel::AddDevice(const DeviceHandle& device)
{
    if (QThread::currentThread() != thread())
    {
        CHandOver::Post(this, [this, device] { AddDevice(device); });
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
    return qDizid::RewriteListRow(*this, m_devices, device, DeviceRowTexts(device));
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
    return qDizid::CopyAccount(m_devices, row, info);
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
