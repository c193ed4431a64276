// Installs the remote playback page (view type Playback) into the page registry.  Once, at start-up,
// before the main window is built.  UI thread.
#pragma once

namespace qDizid
{
void RegisterPlaybackPage();
} // namespace qDizid
