#include "ui/video/VideoSurface.h"

#include "platform/Vudove/Vudove.h"
#include "ui/video/GLVideoView.h"
#include "ui/video/PaintVideoView.h"
#include "ui/video/RendererChoice.h"
#include "ui/video/RepaintPacer.h"

#include <QVBoxLayout>

namespace qDizid
{

namespace
{
bool UsesOpenGL(CVideoSurface::ERenderer renderer)
{
    if (renderer == CVideoSurface::ERenderer::Painter || PainterRendererForced() || !OpenGLWidgetsAvailable())
        return false;
    return renderer == CVideoSurface::ERenderer::OpenGL || OpenGLRendererForced() || !OpenGLIsSoftware();
}
} // namespace

CVideoSurface::CVideoSurface(QWidget* parent, ERenderer renderer) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (UsesOpenGL(renderer))
    {
        m_pGLView = new CGLVideoView(Handle(), this);
        layout->addWidget(m_pGLView);
    }
    else
    {
        m_pPaintView = new CPaintVideoView(Handle(), this);
        layout->addWidget(m_pPaintView);
    }
    m_pPacer = &CRepaintPacer::Instance(); // made here, on the UI thread
    RDX_RegisterSurface(Handle(), &CVideoSurface::OnFrameReady, this);
}

CVideoSurface::~CVideoSurface()
{
    // First of all: after this no display thread reaches this object.
    RDX_UnregisterSurface(Handle());
    m_pPacer->Forget(this);
}

void CVideoSurface::OnFrameReady(void*, void* user)
{
    static_cast<CVideoSurface*>(user)->RepaintSoon();
}

void CVideoSurface::RepaintSoon()
{
    if (m_bRepaintPending.exchange(true))
        return; // one repaint per run is enough
    m_pPacer->Request(this);
}

void CVideoSurface::Repaint()
{
    m_bRepaintPending = false;
    if (m_pGLView)
        m_pGLView->update();
    else
        m_pPaintView->update();
}

qint64 CVideoSurface::PaintCostNs() const
{
    return m_pGLView ? m_pGLView->PaintCostNs() : m_pPaintView->PaintCostNs();
}

void CVideoSurface::SetEmptyColor(const QColor& color)
{
    if (m_pGLView)
        m_pGLView->SetEmptyColor(color);
    else
        m_pPaintView->SetEmptyColor(color);
}

QImage CVideoSurface::GrabImage()
{
    if (m_pGLView)
        return m_pGLView->grabFramebuffer();
    return m_pPaintView->grab().toImage();
}

quint64 CVideoSurface::PaintedPictures() const
{
    return m_pGLView ? m_pGLView->PaintedPictures() : m_pPaintView->PaintedPictures();
}

qint64 CVideoSurface::PicturePixels() const
{
    void* window = const_cast<CVideoSurface*>(this)->Handle();
    const RDX_PICTURE* picture = RDX_AcquireSurfacePicture(window);
    if (picture == nullptr)
        return 0;
    const qint64 pixels = static_cast<qint64>(picture->width) * picture->height;
    RDX_ReleasePicture(picture);
    return pixels;
}

RDX_SURFACE_STATS CVideoSurface::Stats() const
{
    RDX_SURFACE_STATS stats{};
    RDX_GetSurfaceStats(const_cast<CVideoSurface*>(this)->Handle(), &stats);
    return stats;
}

quint64 CVideoSurface::DroppedPictures() const
{
    return Stats().dropped;
}

int CVideoSurface::HeldPictures() const
{
    return Stats().held;
}

int CVideoSurface::MostHeldPictures() const
{
    return Stats().mostHeld;
}

quint64 CVideoSurface::PreparedPictures() const
{
    return m_pGLView ? m_pGLView->UploadedPictures() : m_pPaintView->ConvertedPictures();
}

} // namespace qDizid
