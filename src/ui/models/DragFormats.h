// The MIME types under which the trees offer their drags; the payload is the group's row, then
// the camera's row, 4 bytes little-endian each (ConvertIntToArray / ConvertArrayToInt), a group
// drag carrying the group's row only.
#pragma once

#include <QString>

namespace qDizid
{

// Live-view tree and the default of the group tree; decoded by the live-view video windows.
inline QString GroupStreamFormat()
{
    return QStringLiteral("Group/Stream");
}

// The playback page's camera tree.
inline QString PlaybackStreamFormat()
{
    return QStringLiteral("Playback/Stream");
}

// The e-map tree (the camera row counts the map row); decoded by the e-map page.
inline QString GroupStreamMapFormat()
{
    return QStringLiteral("Group/StreamMap");
}

} // namespace qDizid
