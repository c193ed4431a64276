// Snapshot of an NVR's notification: the state being notified and the NVR's handle.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "ui/widgets/dialogs/events/HandleEvent.h"

namespace qDizid
{

class CNVREvent : public CHandleEvent<Dizid::CNVR>
{
public:
    CNVREvent() { RegisterType<CNVREvent>(); }
    explicit CNVREvent(const Dizid::CHandle<Dizid::CNVR>& handle) : CHandleEvent(handle)
    {
        RegisterType<CNVREvent>();
    }

    Dizid::CHandle<Dizid::CNVR> GetNVR() const { return m_handle; }
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CNVREvent)
