// What the device and server pages reach in subsystems built beside them, as process-wide
// functions those libraries install at start-up.  Empty means the subsystem is not there: nothing
// is imported (the batch reports imports as not available).  Deleting a device needs no hook: its
// cameras leave their groups, and every preview of a leaving camera stops with its recording.
// UI thread, except Import from the batch thread (see there).
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/Handle.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

namespace qDizid
{
struct CDeviceHooks
{
    // Imports the device's enabled channels into the group named after it; appends one reason
    // text per failure to failures (when given); true when everything was imported.  parent is
    // null on the batch thread, which calls it from its own thread: the import must then not
    // block on the UI thread.
    static std::function<bool(const Dizid::CHandle<Dizid::CDevice>& device, QStringList* failures,
                              QWidget* parent)>
        Import;
    // Whether the running voice broadcast takes the device (its address must not change then).
    static std::function<bool(uint32_t deviceLSH)> IsDeviceBroadcast;
};
} // namespace qDizid
