// Checks on screenshots the GUI tests save: a picture of one colour shows nothing.
#pragma once

#include <QImage>

namespace DizidTest
{
inline bool IsSingleColour(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace DizidTest
