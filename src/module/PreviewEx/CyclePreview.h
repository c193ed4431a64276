// What the preview cycle (CPreviewStreamCycle) needs of the live preview of
// one window; the camera preview (CPreviewStream) implements it.
//
// Threads: called from the cycle's worker thread and from the user interface
// thread (never both at once for one cycle: the cycle serialises them).
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"

namespace Dizid
{

class CCyclePreview
{
public:
    virtual ~CCyclePreview() = default;

    // Points the preview at a camera (nothing when it is the camera already set).
    virtual void SetParem(const CHandle<CStream>& camera) = 0;
    // Starts the live view in the window; false when it cannot (the preview
    // keeps the reason and notifies as usual).
    virtual bool StartPreview(void* window) = 0;
    virtual void StopPreview() = 0;
};

} // namespace Dizid
