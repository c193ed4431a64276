#include "ui/widgets/dialogs/events/StreamEvent.h"

#include "ui/widgets/dialogs/events/HandleState.h"

namespace qDizid
{

CStreamEvent::CStreamEvent(const Dizid::CHandle<Dizid::CStream>& handle) : CSnapshotEvent(0), m_handle(handle)
{
    RegisterType<CStreamEvent>();
    m_iState = StateThroughHandle(m_handle);
}

} // namespace qDizid
