#include "ui/video/PaintVideoView.h"

#include "ui/video/SurfacePicture.h"

#include <QEvent>
#include <QPainter>

namespace qDizid
{

CPaintVideoView::CPaintVideoView(void* window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPaintVideoView::~CPaintVideoView() = default;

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

void CPaintVideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!PaintPicture(painter))
        painter.fillRect(rect(), Qt::black);
    // The playing port's overlay (its draw callback gets this painter).
    RDX_DrawSurfaceOverlay(m_window, &painter);
}

bool CPaintVideoView::PaintPicture(QPainter& painter)
{
    auto picture = std::make_unique<CSurfacePicture>(m_window);
    if (!*picture)
    {
        m_pShown.reset();
        m_scaler.Forget();
        return false;
    }
    // Converted straight to the device pixels covered: drawn without scaling.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    const QImage& image = m_scaler.Scale(*picture->Get(), pixels);
    // The scaler recognises a picture by its planes: holding it keeps them its own.
    m_pShown = std::move(picture);
    if (image.isNull())
        return false;
    painter.drawImage(QRectF(rect()), image);
    ++m_nPainted;
    return true;
}

} // namespace qDizid
