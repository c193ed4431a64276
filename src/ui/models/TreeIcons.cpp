#include "ui/models/TreeIcons.h"

#include <QHash>

namespace qDizid
{

QString TreeIconPath(TreeIconKind kind)
{
    switch (kind)
    {
    case TreeIconGroup:
        return QStringLiteral(":/images/Import/GroupList/group.png");
    case TreeIconCamera:
        return QStringLiteral(":/images/public/TreeView/camera.png");
    case TreeIconCameraDisabled:
        return QStringLiteral(":/images/public/TreeView/camera_dis.png");
    case TreeIconCameraPlaying:
        return QStringLiteral(":/images/public/TreeView/camera_playing.png");
    case TreeIconCameraRecording:
        return QStringLiteral(":/images/public/TreeView/camera_recording.png");
    case TreeIconLocalClips:
        return QStringLiteral(":/images/public/TreeView/localClip.png");
    case TreeIconSnapShots:
        return QStringLiteral(":/images/public/TreeView/clip_snapshot.png");
    case TreeIconHotSpot:
        return QStringLiteral(":/images/eMap/mark.png");
    }
    return QString();
}

QIcon TreeIcon(TreeIconKind kind)
{
    static QHash<int, QIcon> s_icons;
    auto found = s_icons.find(kind);
    if (found == s_icons.end())
        found = s_icons.insert(kind, QIcon(TreeIconPath(kind)));
    return *found;
}

} // namespace qDizid
