// Installs the alarm and event pages into the page registry: the alarm and event panel (view
// type 15, docked by the main window) and the event search page (view type 4).  Once, at
// start-up, before the main window is built.  UI thread.
#pragma once

namespace qDizid
{
void RegisterAlarmPages();
} // namespace qDizid
