#include "ui/ElectronicMap/EMapMarkerRules.h"

#include <QtGlobal>

namespace qDizid
{
const tagEmapColorEntry& EmapColorEntry(int index)
{
    static const tagEmapColorEntry entries[kEmapColorCount] = {
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "Green"), ":/images/eMap/camera_bg.png", QColor(146, 189, 86)},
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "White"), ":/images/eMap/camera_white.png",
         QColor(240, 240, 240)},
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "Red"), ":/images/eMap/camera_red.png", QColor(240, 60, 60)},
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "Yellow"), ":/images/eMap/camera_yellow.png",
         QColor(250, 250, 70)},
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "Gray"), ":/images/eMap/camera_gray.png", QColor(140, 140, 140)},
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "Blue"), ":/images/eMap/camera_blue.png", QColor(55, 85, 240)},
        {QT_TRANSLATE_NOOP("CEMapAddMarker", "Black"), ":/images/eMap/camera_black.png", QColor(50, 50, 50)},
    };
    return entries[index >= 0 && index < kEmapColorCount ? index : 0];
}

void SelectColor(int& index, QColor& color, bool toColor)
{
    if (toColor)
    {
        color = EmapColorEntry(index).color;
        return;
    }
    index = 0;
    for (int entry = 0; entry < kEmapColorCount; ++entry)
    {
        if (EmapColorEntry(entry).color.rgba() == color.rgba())
        {
            index = entry;
            return;
        }
    }
}

QRegularExpression EmapNameRefusedPattern()
{
    QStringList parts;
    for (const QChar character : QStringLiteral("\\/:*?\"<>|"))
        parts << QRegularExpression::escape(QString(character));
    return QRegularExpression(QLatin1Char('(') + parts.join(QLatin1Char('|')) + QLatin1Char(')'));
}

EmapConfirm CheckEmapConfirm(bool modify, const QString& name, int checkedRows)
{
    if (!modify)
        return EmapConfirm::Accept;
    if (name.trimmed().isEmpty())
        return EmapConfirm::NameEmpty;
    return checkedRows == 1 ? EmapConfirm::Accept : EmapConfirm::NeedOneRow;
}

QString MarkerLabel(const QString& name, const QFontMetrics& metrics, int width)
{
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}
} // namespace qDizid
