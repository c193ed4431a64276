// Checks on screenshots the GUI tests save: a picture of one colour shows nothing; a colour the
// page draws its data in shows that the data made it onto the screen; a dialog frame whose title
// bar came out light shows its white title unreadable.
#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QDateTimeEdit>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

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

// A window drawn in the program's dialog frame, whose title is painted white on the frame's dark
// top bar.
inline bool IsDialogFrame(const QWidget& window)
{
    return window.isWindow() && window.inherits("CBaseDialog");
}

// Whether the top bar of a dialog frame's picture is light (mostly light pixels along the rows
// of its title): the frame's look was lost, its title cannot be read.
inline bool HasLightTitleBar(const QImage& shot)
{
    const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
    const int lightGrey = 128;
    int light = 0;
    int looked = 0;
    for (int y = 6; y < 24 && y < rgb.height(); y += 2)
        for (int x = 8; x < rgb.width() - 8; x += 2, ++looked)
            light += qGray(rgb.pixel(x, y)) >= lightGrey;
    return looked > 0 && 2 * light > looked;
}

// Pictures the style sheets of a window and its children name that the program does not hold:
// each draws nothing, so the look the sheet asks for (a current item, a frame) is lost.
inline QStringList MissingSheetPictures(const QWidget& window)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    QStringList missing;
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets)
        for (auto match = url.globalMatch(widget->styleSheet()); match.hasNext();)
        {
            QString path = match.next().captured(1);
            path.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
            if (!QFile::exists(path) && !missing.contains(path))
                missing << path;
        }
    return missing;
}

// The shown date keys whose arrow opens a calendar but draws no calendar picture in its box (an
// empty box reads as a broken list), by object name.
inline QStringList DateKeysWithoutCalendar(const QWidget& window)
{
    const int arrowWidth = 12; // inside the box's frame at the right end
    const int inked = 60;      // a drawn picture (greyed too), not the box's edge line
    QStringList bare;
    for (QDateTimeEdit* edit : window.findChildren<QDateTimeEdit*>())
    {
        if (!edit->isVisible() || !edit->calendarPopup())
            continue;
        const QImage box = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int dark = 0;
        for (int y = 3; y < box.height() - 3; ++y)
            for (int x = box.width() - 4 - arrowWidth; x < box.width() - 4; ++x)
                dark += qGray(box.pixel(x, y)) < 200;
        if (dark < inked)
            bare << edit->objectName();
    }
    return bare;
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
