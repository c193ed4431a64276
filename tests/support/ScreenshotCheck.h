// Checks on screenshots the GUI tests save: a picture of one colour shows nothing; a colour the
// page draws its data in shows that the data made it onto the screen.
#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdlib>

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

// Pixels of the colour, each channel within tolerance (smoothing, compression).
inline int PixelsOfColour(const QImage& image, const QColor& colour, int tolerance = 8)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
        {
            const QRgb pixel = rgb.pixel(x, y);
            count += std::abs(qRed(pixel) - colour.red()) <= tolerance &&
                     std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
                     std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
        }
    return count;
}

// Whether any cell of the model (top level) shows the text.
inline bool ModelShows(const QAbstractItemModel& model, const QString& text)
{
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.index(row, column).data().toString().contains(text))
                return true;
    return false;
}
} // namespace DizidTest
