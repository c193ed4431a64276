// Snapshot of a map's notification: the state, the map's handle and, for a hot spot added, the
// new hot spot (read while the map notifies, when it is the only time it can be read).
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/Emap.h"
#include "ui/widgets/dialogs/events/HandleEvent.h"

namespace qDizid
{

class CEmapEvent : public CHandleEvent<Dizid::CEmap>
{
public:
    CEmapEvent() { RegisterType<CEmapEvent>(); }
    explicit CEmapEvent(const Dizid::CHandle<Dizid::CEmap>& map) : CHandleEvent(map)
    {
        RegisterType<CEmapEvent>();
        if (m_iState != Dizid::CEmap::EmapHotSpotAdded)
            return;
        try
        {
            if (const Dizid::CHandle<Dizid::CHotSpot>* added = m_handle->GetChangedHotSpot())
                m_hotSpot = *added;
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }

    Dizid::CHandle<Dizid::CEmap> GetEmap() const { return m_handle; }
    Dizid::CHandle<Dizid::CHotSpot> GetHotSpot() const { return m_hotSpot; }

private:
    Dizid::CHandle<Dizid::CHotSpot> m_hotSpot;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CEmapEvent)
