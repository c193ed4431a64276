// Snapshot of a group's notification: the state being notified and the group's handle.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace qDizid
{

class CGroupEvent : public CSnapshotEvent
{
public:
    CGroupEvent() { RegisterType<CGroupEvent>(); }
    // Copies the handle; the state is read only while the handle refers to a live group, else 0
    // (and the copy is then empty too).
    explicit CGroupEvent(const Dizid::CHandle<Dizid::CGroup>& handle);
    CGroupEvent(const CGroupEvent& other) = default;
    CGroupEvent& operator=(const CGroupEvent& other) = default;
    ~CGroupEvent() override = default;

    Dizid::CHandle<Dizid::CGroup> GetGroup() const { return m_handle; }

private:
    Dizid::CHandle<Dizid::CGroup> m_handle;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CGroupEvent)
