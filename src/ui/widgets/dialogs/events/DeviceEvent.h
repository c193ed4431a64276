// Snapshot of a device's notification: the state being notified and the device's handle.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace qDizid
{

class CDeviceEvent : public CSnapshotEvent
{
public:
    CDeviceEvent() { RegisterType<CDeviceEvent>(); }
    // Copies the handle; the state is read only while the handle refers to a live device, else 0
    // (and the copy is then empty too).
    explicit CDeviceEvent(const Dizid::CHandle<Dizid::CDevice>& handle);
    CDeviceEvent(const CDeviceEvent& other) = default;
    CDeviceEvent& operator=(const CDeviceEvent& other) = default;
    ~CDeviceEvent() override = default;

    Dizid::CHandle<Dizid::CDevice> GetDevice() const { return m_handle; }
    // Replaces the handle and keeps the state.
    void SetDevice(const Dizid::CHandle<Dizid::CDevice>& device) { m_handle = device; }

private:
    Dizid::CHandle<Dizid::CDevice> m_handle;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CDeviceEvent)
