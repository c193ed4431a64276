// Base of the snapshot events of objects reached through a handle (devices, groups, streams).
#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Handle.h"
#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace qDizid
{

template <typename T>
class CHandleEvent : public CSnapshotEvent
{
protected:
    CHandleEvent() = default;
    // Copies the handle; the state is read only while the handle refers to a live object, else
    // 0, and then the copy is made empty too so that the snapshot holds no stale link.
    explicit CHandleEvent(const Dizid::CHandle<T>& handle) : m_handle(handle)
    {
        try
        {
            m_iState = int(m_handle->GetState());
        }
        catch (const Dizid::CGeneralHandleException<T>&)
        {
            m_handle = Dizid::CHandle<T>();
        }
    }

    Dizid::CHandle<T> m_handle;
};

} // namespace qDizid
