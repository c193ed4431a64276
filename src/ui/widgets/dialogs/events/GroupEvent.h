// Snapshot of a group's notification: the state being notified and the group's handle.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "ui/widgets/dialogs/events/HandleEvent.h"

namespace qDizid
{

class CGroupEvent : public CHandleEvent<Dizid::CGroup>
{
public:
    CGroupEvent() { RegisterType<CGroupEvent>(); }
    explicit CGroupEvent(const Dizid::CHandle<Dizid::CGroup>& handle) : CHandleEvent(handle)
    {
        RegisterType<CGroupEvent>();
    }

    Dizid::CHandle<Dizid::CGroup> GetGroup() const { return m_handle; }
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CGroupEvent)
