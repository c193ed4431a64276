// Reading devices, NVRs and channels for alarm reception.
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"

namespace Dizid
{
namespace
{
// The notification numbers of devices and NVRs agree: 1 logged in, 2 logging out.
static_assert(int(DeviceNotice::DeviceLoggedIn) == int(NVRNotice::NVRLoggedIn), "");
static_assert(int(DeviceNotice::DeviceLoggingOut) == int(NVRNotice::NVRLoggingOut), "");

CAlarmGuardTarget::Event EventOf(int state)
{
    switch (state)
    {
    case DeviceNotice::DeviceLoggedIn:
        return CAlarmGuardTarget::Event::LoggedIn;
    case DeviceNotice::DeviceLoggingOut:
        return CAlarmGuardTarget::Event::LoggingOut;
    default:
        return CAlarmGuardTarget::Event::Other;
    }
}

class CDeviceTarget : public CAlarmGuardTarget
{
public:
    explicit CDeviceTarget(const CHandle<CDevice>& device) : m_Device(device) {}
    bool Exists() const override { return !m_Device.Empty(); }
    uint32_t GetLSH() const override { return m_Device->GetLSH(); }
    std::string GetName() const override { return m_Device->GetName(); }
    bool IsReady() const override { return m_Device->IsOnline(); }
    int GetLoginId() const override { return m_Device->GetUserID(); }
    CObservable* GetObservable() const override { return m_Device.GetLink(); }
    Event ReadEvent() const override
    {
        return m_Device.Empty() ? Event::Other : EventOf(m_Device->GetState());
    }

private:
    const CHandle<CDevice> m_Device;
};

class CNVRTarget : public CAlarmGuardTarget
{
public:
    explicit CNVRTarget(const CHandle<CNVR>& nvr) : m_NVR(nvr) {}
    bool Exists() const override { return !m_NVR.Empty(); }
    uint32_t GetLSH() const override { return m_NVR->GetData().LSH; }
    std::string GetName() const override { return m_NVR->GetName(); }
    bool IsReady() const override { return m_NVR->IsOnline(); }
    int GetLoginId() const override { return m_NVR->GetUserID(); }
    CObservable* GetObservable() const override { return m_NVR.GetLink(); }
    Event ReadEvent() const override { return m_NVR.Empty() ? Event::Other : EventOf(m_NVR->GetState()); }

private:
    const CHandle<CNVR> m_NVR;
};

// What devices and NVRs report alike: the kind, key, name, serial and log-in.
template <typename Sender>
void CopySender(Sender& object, tagAlarmSender::Kind kind, tagAlarmSender& sender)
{
    const auto row = object.GetData();
    sender.kind = kind;
    sender.LSH = row.LSH;
    sender.Name = GetText(row.Name);
    sender.Serial = GetText(row.Identifier);
    sender.LoggedIn = object.IsOnline();
}

void CopyDevice(CDevice& device, tagAlarmSender& sender)
{
    CopySender(device, tagAlarmSender::Device, sender);
    sender.ChannelStartNo = device.GetChannelStartNo();
    std::vector<CHandle<CChannel>> channels;
    device.GetEnableChannels(channels);
    sender.EnabledChannels.clear();
    sender.EnabledChannels.reserve(channels.size());
    for (const CHandle<CChannel>& channel : channels)
    {
        const tagChannelData data = channel->GetData();
        sender.EnabledChannels.push_back({data.LSH, GetText(data.Name), data.ChannelType, data.ChannelNo});
    }
}

void CopyNVR(CNVR& nvr, tagAlarmSender& sender)
{
    CopySender(nvr, tagAlarmSender::NVR, sender);
    sender.EnabledChannels.clear();
}

// One guard target for each listed sender, in list order.
template <typename T>
std::vector<std::shared_ptr<CAlarmGuardTarget>>
TargetsOf(const std::vector<CHandle<T>>& senders,
          std::shared_ptr<CAlarmGuardTarget> (*makeTarget)(const CHandle<T>&))
{
    std::vector<std::shared_ptr<CAlarmGuardTarget>> targets;
    for (const CHandle<T>& sender : senders)
    {
        targets.push_back(makeTarget(sender));
    }
    return targets;
}
} // namespace

bool CInfoModelAlarmSources::FindSenderByLogin(int loginId, tagAlarmSender& sender) const
{
    if (loginId < 0)
    {
        return false;
    }
    // Read under the managers' list locks: the user may delete the sender at this moment.
    if (CSingleton<CDeviceMgr>::Instance()->ReadByUserID(loginId, [&](CDevice& device)
                                                         { CopyDevice(device, sender); }))
    {
        return true;
    }
    return CSingleton<CNVRMgr>::Instance()->ReadByUserID(loginId, [&](CNVR& nvr) { CopyNVR(nvr, sender); });
}

std::vector<std::shared_ptr<CAlarmGuardTarget>> CInfoModelAlarmSources::GetDeviceTargets()
{
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    return TargetsOf(devices, DeviceGuardTarget);
}

std::vector<std::shared_ptr<CAlarmGuardTarget>> CInfoModelAlarmSources::GetNVRTargets()
{
    std::vector<CHandle<CNVR>> nvrs;
    CSingleton<CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    return TargetsOf(nvrs, NVRGuardTarget);
}

CAlarmCameraLookup::Result CInfoModelAlarmSources::FindChannelCamera(uint32_t deviceLSH,
                                                                     uint32_t channelLSH) const
{
    Result result = Result::NoDevice;
    CSingleton<CDeviceMgr>::Instance()->ReadByLSH(
        deviceLSH,
        [&](CDevice& device)
        {
            const CHandle<CChannel> channel = device.FindChannel(channelLSH);
            if (channel.Empty())
                result = Result::NoChannel;
            else
                result = channel->HasStreams() ? Result::Shown : Result::NoCamera;
        });
    return result;
}

CInfoModelAlarmSources& InfoModelAlarmSources()
{
    static CInfoModelAlarmSources sources;
    return sources;
}

std::shared_ptr<CAlarmGuardTarget> DeviceGuardTarget(const CHandle<CDevice>& device)
{
    return std::make_shared<CDeviceTarget>(device);
}

std::shared_ptr<CAlarmGuardTarget> NVRGuardTarget(const CHandle<CNVR>& nvr)
{
    return std::make_shared<CNVRTarget>(nvr);
}

} // namespace Dizid
