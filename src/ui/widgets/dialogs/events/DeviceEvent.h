// Snapshot of a device's notification: the state being notified and the device's handle.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "ui/widgets/dialogs/events/HandleEvent.h"

namespace qDizid
{

class CDeviceEvent : public CHandleEvent<Dizid::CDevice>
{
public:
    CDeviceEvent() { RegisterType<CDeviceEvent>(); }
    explicit CDeviceEvent(const Dizid::CHandle<Dizid::CDevice>& handle) : CHandleEvent(handle)
    {
        RegisterType<CDeviceEvent>();
    }

    Dizid::CHandle<Dizid::CDevice> GetDevice() const { return m_handle; }
    // Replaces the handle and keeps the state.
    void SetDevice(const Dizid::CHandle<Dizid::CDevice>& device) { m_handle = device; }
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CDeviceEvent)
