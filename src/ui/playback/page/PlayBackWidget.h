// The remote playback page (view type 5): camera tree, search conditions, sixteen playback
// windows with their time bars, and the floating smart-search frame and tag tool bar.
#pragma once
