// Reads the state an object is notifying through a handle that may have been emptied meanwhile.
#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Handle.h"

namespace qDizid
{

// The state of the object behind `handle`, or 0 when the handle is (or just became) empty, in
// which case `handle` is made empty as well so the snapshot holds no stale link.
template <typename T>
int StateThroughHandle(Dizid::CHandle<T>& handle)
{
    try
    {
        return int(handle->GetState());
    }
    catch (const Dizid::CGeneralHandleException<T>&)
    {
        handle = Dizid::CHandle<T>();
        return 0;
    }
}

} // namespace qDizid
