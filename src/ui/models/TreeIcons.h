// The pictures of the group trees' rows, from the program's resources.  UI thread (the icons are
// made once and shared).
#pragma once

#include <QIcon>
#include <QString>

namespace qDizid
{

enum TreeIconKind
{
    TreeIconGroup,
    TreeIconCamera,
    TreeIconCameraDisabled,
    TreeIconCameraPlaying,
    TreeIconCameraRecording,
    TreeIconLocalClips,
    TreeIconSnapShots,
    TreeIconHotSpot,
};

QString TreeIconPath(TreeIconKind kind);
QIcon TreeIcon(TreeIconKind kind);

} // namespace qDizid
