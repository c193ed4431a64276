// Snapshot of a stream's notification: the state being notified and the stream's handle.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "ui/widgets/dialogs/events/HandleEvent.h"

namespace qDizid
{

class CStreamEvent : public CHandleEvent<Dizid::CStream>
{
public:
    CStreamEvent() { RegisterType<CStreamEvent>(); }
    explicit CStreamEvent(const Dizid::CHandle<Dizid::CStream>& handle) : CHandleEvent(handle)
    {
        RegisterType<CStreamEvent>();
    }

    Dizid::CHandle<Dizid::CStream> GetStream() const { return m_handle; }
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CStreamEvent)
