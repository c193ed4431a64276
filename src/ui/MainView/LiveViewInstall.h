// Installs the live view into the application: creates the live-view container (the four
// live-view pages and the 64 video windows) and hands it to the page registry as the main views
// and to the control keyboard.  Call once on the UI thread after the models exist; the container
// lives to the end of the process.
#pragma once

class CMainViewContainer;

namespace qDizid
{
CMainViewContainer* InstallLiveView();
// The container installed, or null.
CMainViewContainer* LiveViewContainer();
} // namespace qDizid
