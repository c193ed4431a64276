#include "LoginTargets.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <vector>

namespace
{
Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

Dizid::CNVRMgr& NVRs()
{
    return *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
}

Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

// A device not logged in is logged in (its guard arms itself on that), unless it refused the
// account (trying again would only count towards locking it) or another device answered in its
// place: it waits for the user to edit it or log it in by hand.  A logged-in one reads its channel
// configuration again and has its arming renewed.
class CDeviceLoginTargets : public CLoginTargets
{
public:
    int Count() override
    {
        std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
        Devices().GetAllDevices(devices);
        return static_cast<int>(devices.size());
    }
    bool IsEmpty(int position) override
    {
        return Devices().GetDevice(static_cast<unsigned>(position)).Empty();
    }
    void Login(int position) override
    {
        const Dizid::CHandle<Dizid::CDevice> device = Devices().GetDevice(static_cast<unsigned>(position));
        if (device.Empty())
            return;
        if (!device->IsOnline())
        {
            if (!device->AccountRefused() && !device->RefusedIdentity().refused)
                device->Login();
            return;
        }
        device->RefreshDevice();
        const Dizid::CHandle<Dizid::CDeviceGuard> guard = Alarms().FindDeviceGuard(device->GetLSH());
        if (!guard.Empty())
            guard->OnGuard();
    }
};

// An NVR not logged in is logged in, unless it refused the account or another NVR answered
// the last time, as a device; a logged-in one only has its arming renewed.
class CNVRLoginTargets : public CLoginTargets
{
public:
    int Count() override
    {
        std::vector<Dizid::CHandle<Dizid::CNVR>> nvrs;
        NVRs().GetAllNVRs(nvrs);
        return static_cast<int>(nvrs.size());
    }
    bool IsEmpty(int position) override { return NVRs().GetNVR(static_cast<unsigned>(position)).Empty(); }
    void Login(int position) override
    {
        const Dizid::CHandle<Dizid::CNVR> nvr = NVRs().GetNVR(static_cast<unsigned>(position));
        if (nvr.Empty())
            return;
        if (nvr->GetUserID() < 0)
        {
            if (!nvr->AccountRefused() && !nvr->RefusedIdentity().refused)
                nvr->Login();
            return;
        }
        const Dizid::CHandle<Dizid::CNVRGuard> guard = Alarms().FindNVRGuard(nvr->GetData().LSH);
        if (!guard.Empty())
            guard->OnGuard();
    }
};

// Deleting an object while its job runs leaves its handle empty: the job simply ends.
template <typename Targets>
class CGuardedTargets : public Targets
{
public:
    void Login(int position) override
    {
        try
        {
            Targets::Login(position);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
};
} // namespace

std::unique_ptr<CLoginTargets> CLoginTargets::ForKind(int kind)
{
    switch (kind)
    {
    case 0:
        return std::make_unique<CGuardedTargets<CDeviceLoginTargets>>();
    case 1:
        return std::make_unique<CGuardedTargets<CNVRLoginTargets>>();
    default:
        return nullptr;
    }
}
