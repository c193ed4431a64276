#include "ui/video/PaintVideoView.h"

#include "ui/video/PictureImage.h"
#include "ui/video/SurfacePicture.h"

#include <QPainter>

namespace qDizid
{

CPaintVideoView::CPaintVideoView(void* window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPaintVideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    {
        const CSurfacePicture picture(m_window);
        if (picture)
        {
            const QImage image = PictureToImage(*picture.Get());
            if (!image.isNull())
            {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(rect(), image, PictureRegion(*picture.Get()));
                ++m_nPainted;
            }
        }
    }
    // The playing port's overlay (its draw callback gets this painter).
    RDX_DrawSurfaceOverlay(m_window, &painter);
}

} // namespace qDizid
