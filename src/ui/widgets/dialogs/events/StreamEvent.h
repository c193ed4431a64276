// Snapshot of a stream's notification: the state being notified and the stream's handle.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace qDizid
{

class CStreamEvent : public CSnapshotEvent
{
public:
    CStreamEvent() { RegisterType<CStreamEvent>(); }
    // Copies the handle; the state is read only while the handle refers to a live stream, else 0
    // (and the copy is then empty too).
    explicit CStreamEvent(const Dizid::CHandle<Dizid::CStream>& handle);
    CStreamEvent(const CStreamEvent& other) = default;
    CStreamEvent& operator=(const CStreamEvent& other) = default;
    ~CStreamEvent() override = default;

    Dizid::CHandle<Dizid::CStream> GetStream() const { return m_handle; }

private:
    Dizid::CHandle<Dizid::CStream> m_handle;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CStreamEvent)
