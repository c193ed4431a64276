// Hands the device-wide tools to the title bar: its "Broadcast" entry, "Device Setalarm" entry
// and snapshot viewer ("Open Snapshot File", opened on the capture folder).  Called once by the
// program at start-up, before the first title bar is built; UI thread.
#pragma once

namespace qDizid
{
void InstallDeviceToolHooks();
}
