#include "ui/cameraconfig/PanelPlacement.h"

#include <algorithm>

namespace qDizid
{
namespace CameraConfig
{
namespace
{
// Room kept between the panel and the fields beside it.
constexpr int kPanelGap = 8;

bool IsFree(const QRect& place, const QRect& screen, const QVector<QRect>& fields)
{
    return screen.contains(place) &&
           std::none_of(fields.begin(), fields.end(),
                        [&](const QRect& field) { return field.intersects(place); });
}

QPoint OnScreen(const QPoint& point, const QSize& panel, const QRect& screen)
{
    return {
        std::clamp(point.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - panel.width())),
        std::clamp(point.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - panel.height()))};
}
} // namespace

QPoint FreePanelPlace(const QRect& screen, const QRect& anchor, const QVector<QRect>& fields,
                      const QSize& panel, const QPoint& preferred)
{
    QRect around;
    for (const QRect& field : fields)
        around |= field;
    const int lowest = screen.bottom() + 1 - panel.height();
    const QPoint candidates[] = {preferred,
                                 {around.right() + 1 + kPanelGap, anchor.top()},
                                 {around.right() + 1 + kPanelGap, lowest},
                                 {around.left(), around.bottom() + 1 + kPanelGap},
                                 {anchor.left(), around.bottom() + 1 + kPanelGap}};
    for (const QPoint& candidate : candidates)
    {
        if (IsFree(QRect(candidate, panel), screen, fields))
            return candidate;
    }
    return OnScreen(preferred, panel, screen);
}

} // namespace CameraConfig
} // namespace qDizid
