// Installs the alarm and event pages into the page registry: the alarm and event panel (view
// type AlarmEvent, docked by the main window) and the event search page (view type EventSearch).
// Once, at start-up, before the main window is built.  UI thread.
#pragma once

namespace qDizid
{
void RegisterAlarmPages();
} // namespace qDizid
