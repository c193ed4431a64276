// Between the device's picture positions (a 704 x 576 space) and the preview's pixels (half of
// it).  Only what the user moved is converted back, so an odd device value is never rounded
// away.  Pure functions; any thread.
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

namespace qDizid
{
namespace CameraConfig
{

QPoint ToPreview(uint16_t x, uint16_t y);
// The device position of a preview position the user moved.
uint16_t ToDevice(int preview);
// A privacy zone {x, y, width, height} as a preview rectangle (left, top, right, bottom).
QRect ZoneToPreview(const uint16_t* zone);
// The zone for a preview rectangle; unchanged when the rectangle shows it unmoved, zeros for a
// rectangle not in use.
void PreviewToZone(const QRect& rect, uint16_t* zone);

} // namespace CameraConfig
} // namespace qDizid
