#include "ui/widgets/dialogs/events/DeviceEvent.h"

#include "ui/widgets/dialogs/events/HandleState.h"

namespace qDizid
{

CDeviceEvent::CDeviceEvent(const Dizid::CHandle<Dizid::CDevice>& handle) : CSnapshotEvent(0), m_handle(handle)
{
    RegisterType<CDeviceEvent>();
    m_iState = StateThroughHandle(m_handle);
}

} // namespace qDizid
