#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

void CDrawWithOpenGL::SetContext(void* context)
{
    m_pPainter = static_cast<QPainter*>(context);
}

void CDrawWithOpenGL::SetColor(int red, int green, int blue)
{
    if (!m_pPainter)
        return;
    QPen pen = m_pPainter->pen();
    pen.setColor(QColor::fromRgbF(red / 255.f, green / 255.f, blue / 255.f));
    m_pPainter->setPen(pen);
}

void CDrawWithOpenGL::SetLineWidth(int width)
{
    m_bLineWidthSet = true;
    if (!m_pPainter)
        return;
    QPen pen = m_pPainter->pen();
    pen.setWidthF(width);
    m_pPainter->setPen(pen);
}

QPointF CDrawWithOpenGL::PixelToGL(const QPoint& point, int width, int height)
{
    const float x = static_cast<float>(point.x()) / static_cast<float>(width) * 2.f - 1.f;
    const float y = 1.f - static_cast<float>(point.y()) / static_cast<float>(height) * 2.f;
    return {x, y};
}

QPointF CDrawWithOpenGL::PixelToGL(const QPointF& point, double width, double height)
{
    const auto x = static_cast<float>(point.x() / width * 2.0 - 1.0);
    const auto y = static_cast<float>(1.0 - point.y() / height * 2.0);
    return {x, y};
}

QPointF CDrawWithOpenGL::ToDevice(const QPointF& gl) const
{
    const QPaintDevice* device = m_pPainter->device();
    // Snapped to 1/256 pixel: the single-precision mapping must not move a
    // line on a whole pixel to the row above.
    const auto snap = [](double value) { return std::round(value * 256.0) / 256.0; };
    return {snap((gl.x() + 1.0) / 2.0 * device->width()), snap((1.0 - gl.y()) / 2.0 * device->height())};
}

void CDrawWithOpenGL::PrepareLine()
{
    if (m_bLineWidthSet)
        return;
    QPen pen = m_pPainter->pen();
    pen.setWidthF(1.0);
    m_pPainter->setPen(pen);
}

void CDrawWithOpenGL::DrawLine(const QPoint& from, const QPoint& to, int width, int height)
{
    DrawLine(PixelToGL(from, width, height), PixelToGL(to, width, height));
}

void CDrawWithOpenGL::DrawLine(const QPointF& from, const QPointF& to)
{
    if (!m_pPainter)
        return;
    PrepareLine();
    m_pPainter->drawLine(ToDevice(from), ToDevice(to));
}

void CDrawWithOpenGL::DrawLoop(const QPointF& topLeft, const QPointF& bottomRight)
{
    if (!m_pPainter)
        return;
    PrepareLine();
    QPolygonF loop;
    loop << ToDevice(topLeft) << ToDevice({bottomRight.x(), topLeft.y()}) << ToDevice(bottomRight)
         << ToDevice({topLeft.x(), bottomRight.y()});
    m_pPainter->save();
    m_pPainter->setBrush(Qt::NoBrush);
    m_pPainter->drawPolygon(loop);
    m_pPainter->restore();
}

void CDrawWithOpenGL::DrawRect(const QPoint& topLeft, const QPoint& bottomRight, int width, int height)
{
    DrawLoop(PixelToGL(topLeft, width, height), PixelToGL(bottomRight, width, height));
}

void CDrawWithOpenGL::DrawRectF(const QPointF& topLeft, const QPointF& bottomRight, float width, float height)
{
    DrawLoop(PixelToGL(topLeft, width, height), PixelToGL(bottomRight, width, height));
}

void CDrawWithOpenGL::DrawSolidRect(const QPoint& topLeft, const QPoint& bottomRight, int width, int height)
{
    if (!m_pPainter)
        return;
    const QRectF area(ToDevice(PixelToGL(topLeft, width, height)),
                      ToDevice(PixelToGL(bottomRight, width, height)));
    m_pPainter->fillRect(area.normalized(), m_pPainter->pen().color());
}
