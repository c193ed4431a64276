// The owner's handle to an object: a CHandle that can be unlinked.
#pragma once

#include "module/Public/Handle.h"

namespace Dizid
{

// Held by the one owner of each object, in its container.  Copies share the link with every
// CHandle<T> given out.  Deleting an object: copy the stored handle to a local, read the object
// with CurrentLink(), remove the stored handle, Unlink() the local copy, delete the object.
//
// Threads: Unlink() reads this copy's link under its mutex, then relinks and notifies the link's
// observers on the calling thread without it (observer locks are never taken under a handle's
// mutex: a thread notifying the object may be copying this very handle); it waits for
// notifications of the object in progress on other threads.
// Errors: Unlink() throws CError (first-level code 1) when an observer of the link failed; the
// link is empty all the same.
template <typename T>
class CRelinkableHandle : public CHandle<T>
{
public:
    CRelinkableHandle() = default;
    CRelinkableHandle(T* p, bool observe) : CHandle<T>(p, observe) {}

    // Every copy of this handle reads empty from now on, for good.
    void Unlink()
    {
        const auto link = this->SharedLink();
        link->MarkEmpty();
        link->LinkTo(nullptr, true);
    }
};

} // namespace Dizid
