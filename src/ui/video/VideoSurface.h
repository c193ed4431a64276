// A video window's picture area: the display surface that a player port plays
// into.  Handle() is the window handle to give to the port (CPlayStream::Play);
// the surface is registered with the player for its whole life.
//
// Rendering: an OpenGL view (YUV planes uploaded as textures, converted on the
// GPU) where GL widgets work on a GPU, else a QPainter view (a software GL, as on
// a virtual X server, costs many times the painter's CPU).
// DIZID_VIDEO_RENDERER=painter or ERenderer::Painter forces the painter;
// DIZID_VIDEO_RENDERER=opengl or ERenderer::OpenGL takes GL even in software.  A port's draw callback
// (CPlayStream::RegisterDrawFun) is called after each paint with a QPainter*
// active on the view as its context.  When the port stops, the surface shows
// black: a stale picture is never left on screen.
//
// Threads: create, use and delete on the UI thread.  The player's display
// threads only announce a new picture; the surface then schedules one repaint on
// the UI thread (announcements in between are merged), run together with those
// of the other surfaces at most once per display refresh (CRepaintPacer).  Painting takes the
// latest picture from the player and takes no lock of an engine.
// Lifetime: the destructor first unregisters from the player, which waits for an
// announcement in progress, so no picture is in flight once it goes on; a repaint
// still queued is dropped with the object.  A port may go on playing into a
// deleted surface's handle: its pictures are then simply not shown.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <atomic>

struct tagRDX_SURFACE_STATS;

namespace qDizid
{

class CGLVideoView;
class CPaintVideoView;
class CRepaintPacer;

class CVideoSurface : public QWidget
{
public:
    enum class ERenderer
    {
        Auto,    // OpenGL when available and drawn by a GPU (the environment may force either)
        Painter, // QPainter always
        OpenGL,  // OpenGL when available, also drawn by the CPU
    };

    explicit CVideoSurface(QWidget* parent = nullptr, ERenderer renderer = ERenderer::Auto);
    ~CVideoSurface() override;

    // The window handle registered with the player.
    void* Handle() { return this; }
    // True when the picture is drawn with OpenGL.
    bool IsAccelerated() const { return m_pGLView != nullptr; }
    // What the surface shows now (renders the view).
    QImage GrabImage();
    // The colour shown while no picture is (black until set): an owner's background, so that an
    // empty window looks like the frame around it.
    void SetEmptyColor(const QColor& color);
    // Pictures drawn so far.
    quint64 PaintedPictures() const;
    // The pixels of the latest picture delivered (0 when none is).
    qint64 PicturePixels() const;
    // Pictures made ready for drawing so far (converted to RGB at the size shown, or uploaded to
    // the GPU): once per picture, however often it is repainted.
    quint64 PreparedPictures() const;
    // Pictures the player delivered that were replaced by a newer one before this surface drew
    // them (a window behind shows the newest picture when it comes to it).
    quint64 DroppedPictures() const;
    // Frames of this surface's pictures that exist now (the latest, the one drawn, those given
    // back but not freed yet), and the most there ever were: bounded however far behind it is.
    int HeldPictures() const;
    int MostHeldPictures() const;

private:
    friend class CRepaintPacer;

    // On a player display thread (or any thread): a new picture, or none (the port stopped).
    static void OnFrameReady(void* window, void* user);
    void RepaintSoon();
    tagRDX_SURFACE_STATS Stats() const;
    // On the UI thread, when the pacer's turn comes.
    void Repaint();
    // How long its last new picture took to paint (0 before the first).
    qint64 PaintCostNs() const;

    CGLVideoView* m_pGLView = nullptr;
    CPaintVideoView* m_pPaintView = nullptr;
    CRepaintPacer* m_pPacer = nullptr;
    std::atomic<bool> m_bRepaintPending{false};
};

} // namespace qDizid
