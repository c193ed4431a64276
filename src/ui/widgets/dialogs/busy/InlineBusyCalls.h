// Fuzz builds only: from the call on, every busy call runs its work at once on the calling
// thread, with no worker and no busy dialog.  A fuzz target that drives a page against an
// in-process fake then pays no thread start (and the memory sanitizer's work for it) per device
// call.
//
// Defined only where the build is for fuzzing (DIZID_INLINE_BUSY_CALLS): any other program that
// called it would not link, so the shipped program's UI thread never waits on a device.
#pragma once

namespace Dizid::InlineBusyCalls
{
void Enable();
} // namespace Dizid::InlineBusyCalls
