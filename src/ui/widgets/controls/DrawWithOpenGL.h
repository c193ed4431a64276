// Lines and rectangles over a video window's picture, given in the window's
// pixel coordinates (origin top left, y downwards) and mapped to the renderer's
// normalised coordinates: x_gl = x / W * 2 - 1, y_gl = 1 - y / H * 2.
//
// The drawing context is the one the player hands to a port's draw callback
// (RDX_DRAW_CB): a QPainter active on the video view, whether the view renders
// with OpenGL or paints.  Colour and line width live in that context (its pen),
// as they would in a GL context.  Call SetContext(context) in the callback, then
// draw; the normalised coordinates are mapped onto the context's whole device.
//
// Threads: the UI thread, inside the video view's painting only.
#pragma once

#include <QPointF>

class QPainter;
class QPoint;

class CDrawWithOpenGL
{
public:
    CDrawWithOpenGL() = default;

    // The draw callback's context (a QPainter*); null stops drawing.
    void SetContext(void* context);

    void SetColor(int red, int green, int blue);
    // Fixes the line width for the rest of this object's life.
    void SetLineWidth(int width);
    void DrawLine(const QPoint& from, const QPoint& to, int width, int height);
    void DrawLine(const QPointF& from, const QPointF& to);
    void DrawRect(const QPoint& topLeft, const QPoint& bottomRight, int width, int height);
    void DrawRectF(const QPointF& topLeft, const QPointF& bottomRight, float width, float height);
    void DrawSolidRect(const QPoint& topLeft, const QPoint& bottomRight, int width, int height);

    // A pixel of a width x height window in normalised coordinates (single precision).
    static QPointF PixelToGL(const QPoint& point, int width, int height);
    // The same in double precision, the vertex rounded to single precision.
    static QPointF PixelToGL(const QPointF& point, double width, double height);

private:
    void PrepareLine();
    // A normalised point on the context's device.
    QPointF ToDevice(const QPointF& gl) const;
    void DrawLoop(const QPointF& topLeft, const QPointF& bottomRight);

    QPainter* m_pPainter = nullptr;
    bool m_bLineWidthSet = false;
};
