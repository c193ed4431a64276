// Conversion of a player picture (YUV 4:2:0, BT.601, video or full range) to an
// RGB image, for painting without OpenGL and for pixel checks.
#pragma once

#include "platform/Vudove/Vudove.h"

#include <QImage>
#include <QRect>

namespace qDizid
{

// The whole picture as QImage::Format_RGB32; a null image for an empty picture.
QImage PictureToImage(const RDX_PICTURE& picture);

// The part of the picture to show (its region, or all of it when the region is empty), in pixels.
QRect PictureRegion(const RDX_PICTURE& picture);

} // namespace qDizid
