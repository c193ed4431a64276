#include "ui/cameraconfig/PreviewMapping.h"

#include <algorithm>

namespace qDizid
{
namespace CameraConfig
{

namespace
{

const int s_nScale = 2;
const int s_nMaxDevice = 0xFFFF;

} // namespace

uint16_t ToDevice(int preview)
{
    return uint16_t(std::clamp(preview * s_nScale, 0, s_nMaxDevice));
}

QPoint ToPreview(uint16_t x, uint16_t y)
{
    return QPoint(x / s_nScale, y / s_nScale);
}

QRect ZoneToPreview(const uint16_t* zone)
{
    QRect rect;
    rect.setCoords(zone[0] / s_nScale, zone[1] / s_nScale, (zone[0] + zone[2]) / s_nScale,
                   (zone[1] + zone[3]) / s_nScale);
    return rect;
}

void PreviewToZone(const QRect& rect, uint16_t* zone)
{
    if (rect == ZoneToPreview(zone))
        return;
    if (rect.left() >= rect.right() || rect.top() >= rect.bottom())
    {
        std::fill(zone, zone + 4, uint16_t(0));
        return;
    }
    zone[0] = ToDevice(rect.left());
    zone[1] = ToDevice(rect.top());
    zone[2] = ToDevice(rect.right() - rect.left());
    zone[3] = ToDevice(rect.bottom() - rect.top());
}

} // namespace CameraConfig
} // namespace qDizid
