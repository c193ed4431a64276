#include "ui/widgets/dialogs/events/GroupEvent.h"

#include "ui/widgets/dialogs/events/HandleState.h"

namespace qDizid
{

CGroupEvent::CGroupEvent(const Dizid::CHandle<Dizid::CGroup>& handle) : CSnapshotEvent(0), m_handle(handle)
{
    RegisterType<CGroupEvent>();
    m_iState = StateThroughHandle(m_handle);
}

} // namespace qDizid
