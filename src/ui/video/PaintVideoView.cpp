#include "ui/video/PaintVideoView.h"

#include "ui/video/SurfacePicture.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace qDizid
{

CPaintVideoView::CPaintVideoView(void* window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPaintVideoView::~CPaintVideoView() = default;

void CPaintVideoView::SetEmptyColor(const QColor& color)
{
    m_emptyColor = color;
    update();
}

bool CPaintVideoView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A style sheet's polish clears the opaque paint and asks for a styled background: every
    // picture would then repaint what lies below the view, which it covers whole.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
    {
        setAttribute(Qt::WA_StyledBackground, false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

void CPaintVideoView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!PaintPicture(painter, event->region()))
        painter.fillRect(rect(), m_emptyColor);
    // The playing port's overlay (its draw callback gets this painter).
    RDX_DrawSurfaceOverlay(m_window, &painter);
}

uchar* CPaintVideoView::DirectPixels(QPainter& painter, const QRegion& region, qsizetype* stride) const
{
    // Only the whole view, unscaled, into a raster image whose pixels are this store's own.
    QPaintEngine* engine = painter.paintEngine();
    if (region != QRegion(rect()) || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != qRound(transform.dx()) ||
        transform.dy() != qRound(transform.dy()))
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QRect target = rect().translated(qRound(transform.dx()), qRound(transform.dy()));
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached() || !image->rect().contains(target))
        return nullptr;
    *stride = image->bytesPerLine();
    return image->bits() + target.top() * *stride + target.left() * 4;
}

bool CPaintVideoView::PaintPicture(QPainter& painter, const QRegion& region)
{
    // Held for this paint only: a window keeping its last picture would hold a second frame
    // beside the surface's latest, which is most of a large wall's memory.
    const CSurfacePicture picture(m_window);
    if (!picture)
    {
        m_shownSerial = 0;
        m_scaler.Forget();
        return false;
    }
    const quint64 serial = picture.Serial();
    const bool isNew = serial != m_shownSerial;
    m_shownSerial = serial;
    QElapsedTimer painting;
    painting.start();
    const bool painted = DrawPicture(painter, region, picture, isNew);
    if (isNew && painted)
        m_paintCostNs = painting.nsecsElapsed();
    return painted;
}

bool CPaintVideoView::DrawPicture(QPainter& painter, const QRegion& region, const CSurfacePicture& picture,
                                  bool isNew)
{
    const quint64 serial = picture.Serial();
    qsizetype stride = 0;
    uchar* direct = isNew ? DirectPixels(painter, region, &stride) : nullptr;
    if (direct && m_scaler.ScaleInto(*picture.Get(), size(), direct, stride, serial))
    {
        ++m_nPainted;
        return true;
    }
    // Converted straight to the device pixels covered: drawn without scaling.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    const QImage& image = m_scaler.Scale(*picture.Get(), pixels, serial);
    if (image.isNull())
        return false;
    painter.drawImage(QRectF(rect()), image);
    ++m_nPainted;
    return true;
}

} // namespace qDizid
