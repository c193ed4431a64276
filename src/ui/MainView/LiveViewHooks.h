// What the live view reaches in subsystems built above it, as process-wide functions the
// application installs at start-up.  Empty means the subsystem is not in this program: the clip
// browser then says that it cannot play.  UI thread only.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qDizid
{
// A local clip of the catalogue, with the keys its player writes into its log rows and snapshots.
struct tagLocalClip
{
    QString path;
    int deviceLSH = -1;
    int groupLSH = -1;
    int streamLSH = -1;
};

struct CLiveViewHooks
{
    // Plays the clip in the local file player, a child of `browser` made on first use and reused
    // for later clips; false when it did not start (the player has told the user why).
    static std::function<bool(const tagLocalClip& clip, QWidget* browser)> PlayClip;
};
} // namespace qDizid
