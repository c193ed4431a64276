// Installs the remote playback page (view type 5) into the page registry.  Once, at start-up,
// before the main window is built.  UI thread.
#pragma once

namespace qDizid
{
void RegisterPlaybackPage();
} // namespace qDizid
