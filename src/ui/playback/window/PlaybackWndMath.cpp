#include "ui/playback/window/PlaybackWndMath.h"

#include "module/Playback/PlaybackFile.h"
#include "ui/widgets/base/Helper.h"

#include <algorithm>
#include <cstring>

namespace PlaybackWndMath
{

namespace
{
constexpr int kTitleHeight = 18;
constexpr int kOverlayCell = 30;
} // namespace

QString WindowPrefix(const QString& word, unsigned int id)
{
    return " " + word + QString::number(id + 1).rightJustified(2, '0') + ":";
}

QString TitleText(const QString& prefix, const QString& group, const QString& camera, const QString& state)
{
    QString title = prefix + group + " " + camera;
    if (!state.isEmpty())
        title += "(" + state + ")";
    return title;
}

QString SpeedText(int level)
{
    static const char* const s_texts[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    if (level < -3 || level > 3)
        return QString();
    return QLatin1String(s_texts[level + 3]);
}

tagArea DragArea(double pressX, double pressY, double x, double y, int width, int height)
{
    tagArea area;
    if (width <= 0 || height <= 0)
        return area;
    area.left = pressX / width;
    area.top = pressY / height;
    area.right = std::min(1.0, std::max(0.0, x / width));
    area.bottom = std::min(1.0, std::max(0.0, y / height));
    return area;
}

void FillAnalysisScope(AnalysisScope& scope, const tagArea& area, bool allArea, int width, int height)
{
    std::memset(scope, 0, sizeof(scope));
    if (!allArea && (!area.IsDrawn() || width <= 0 || height <= 0))
        return;
    const int cellW = width / kGridColumns;
    const int cellH = height / kGridRows;
    // Corners in pixels (truncated), ordered so that a drag in any direction covers the same cells.
    const int x1 = int(area.left * width);
    const int y1 = int(area.top * height);
    const int x2 = int(area.right * width);
    const int y2 = int(area.bottom * height);
    const QRect drawn(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    for (int row = 0; row < kGridRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            const QRect cell(QPoint(column * cellW, row * cellH),
                             QPoint(column * cellW + cellW - 1, row * cellH + cellH - 1));
            scope[row][column] = (allArea || drawn.contains(cell, false)) ? 1 : 0;
        }
    }
}

tagZoomLines ZoomLines(const tagArea& area, int width, int height)
{
    tagZoomLines lines;
    const bool noStart = area.left == -1 && area.top == -1;
    const bool noEnd = area.right == -1 && area.bottom == -1;
    if (noStart || noEnd || width <= 0 || height <= 0)
        return lines;
    const double x1 = 2 * area.left - 1;
    const double y1 = 1 - 2 * area.top;
    const double x2 = 2 * std::min(area.right * width, width - 1.0) / width - 1;
    const double y2 = 1 - 2 * std::min(area.bottom * height, height - 1.0) / height;
    lines.thin = {QLineF(x1, y1, x1, y2), QLineF(x2, y1, x1, y1)};
    lines.thick = {QLineF(x2, y2, x2, y1), QLineF(x2, y2, x1, y2)};
    return lines;
}

QVector<QRect> AllAreaCells(int width, int height)
{
    QVector<QRect> cells;
    const int columns = width / kOverlayCell;
    const int rows = height / kOverlayCell;
    if (columns < 1 || rows < 1)
        return cells;
    const double cellW = double(width) / columns;
    const double cellH = double(height) / rows;
    cells.reserve(columns * rows);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            cells.append(QRect(QPoint(int(i * cellW), int(j * cellH)),
                               QPoint(int((i + 1) * cellW), int((j + 1) * cellH))));
    return cells;
}

QRect VideoAreaRect(int scaleType, int width, int height, int hBorder, int vBorder)
{
    const int aspectW = scaleType == 2 ? 16 : scaleType == 1 ? 4 : -1;
    const int aspectH = scaleType == 2 ? 9 : scaleType == 1 ? 3 : -1;
    int shownW = width;
    int shownH = height;
    qDizid::GetShowWindowsSize(aspectW, aspectH, width, height, shownW, shownH);
    return QRect((width - shownW) / 2 + hBorder, (height - shownH) / 2 + vBorder + kTitleHeight, shownW,
                 shownH);
}

bool IsTaggableFile(bool playing, int fileType)
{
    if (!playing)
        return false;
    switch (fileType)
    {
    case Dizid::CPlaybackFile::DVRContinuous:
    case Dizid::CPlaybackFile::DVREvent:
    case Dizid::CPlaybackFile::DVRLabel:
    case Dizid::CPlaybackFile::NASContinuous: // the player always fetches it through the device
        return true;
    default:
        return false;
    }
}

} // namespace PlaybackWndMath
