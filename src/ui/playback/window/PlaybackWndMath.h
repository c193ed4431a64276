// The arithmetic of a playback window without widgets: its title texts, the speed label's text,
// the drawn rectangle as fractions of the video area, the rectangle's conversion to the device's
// motion grid, the overlay's lines and cells, and where the video area sits in the frame.
// Pure functions; any thread.
#pragma once

#include <QLineF>
#include <QRect>
#include <QString>
#include <QVector>

namespace PlaybackWndMath
{

// The device's motion grid inside the 64 x 96 byte area of a smart search.
constexpr int kScopeRows = 64;
constexpr int kScopeColumns = 96;
constexpr int kGridRows = 18;
constexpr int kGridColumns = 22;
using AnalysisScope = unsigned char[kScopeRows][kScopeColumns];

// A rectangle drawn on the video area, as fractions 0..1 (left, top where the drag began); all
// -1 when there is none.
struct tagArea
{
    double left = -1;
    double top = -1;
    double right = -1;
    double bottom = -1;

    // Every value is set (none negative).
    bool IsDrawn() const { return left >= 0 && top >= 0 && right >= 0 && bottom >= 0; }
    void Clear() { left = top = right = bottom = -1; }
    bool operator==(const tagArea& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

// " " + word + the window number (id + 1) in two digits + ":".
QString WindowPrefix(const QString& word, unsigned int id);
// prefix + group + " " + camera, then "(" + state + ")" when state is not empty.
QString TitleText(const QString& prefix, const QString& group, const QString& camera, const QString& state);
// "1/8x" .. "8x" for the speed levels -3..3; empty for any other level.
QString SpeedText(int level);

// The rectangle of a drag from press to current over a width x height area: the press point as it
// is, the current point clamped to the area.  Nothing (all -1) for an empty area.
tagArea DragArea(double pressX, double pressY, double x, double y, int width, int height);

// Fills scope: zero everywhere, then 1 in every cell of the 22 x 18 grid that the drawn rectangle
// (in either direction) covers, edges included, over a width x height video area; every cell
// when allArea.
void FillAnalysisScope(AnalysisScope& scope, const tagArea& area, bool allArea, int width, int height);

// The zoom overlay in the renderer's coordinates (x and y from -1 to 1, y upwards): two thin lines
// from the start corner and two thick lines from the end corner.  Empty when the rectangle lacks
// its start or its end.
struct tagZoomLines
{
    QVector<QLineF> thin;
    QVector<QLineF> thick;
};
tagZoomLines ZoomLines(const tagArea& area, int width, int height);
// The red cells of the "All Area" overlay: about 30 x 30 pixels each over width x height, as
// pixel corner pairs (top left, bottom right); none when a side is under 30 pixels.
QVector<QRect> AllAreaCells(int width, int height);

// The video area of a frame whose inner box is width x height below the 18-pixel title strip,
// with border widths hBorder and vBorder: 16:9 for scale type 2, 4:3 for 1, the whole box
// otherwise; centred.
QRect VideoAreaRect(int scaleType, int width, int height, int hBorder, int vBorder);

// Whether a tag may be added: the controller plays a file of one of the kinds that carry tags
// on the device (device, event or tag recordings, or a network-store recording played through
// the device).
bool IsTaggableFile(bool playing, int fileType);

} // namespace PlaybackWndMath
