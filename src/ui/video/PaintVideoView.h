// The video picture of a display surface painted with QPainter: the fallback
// where no GL context can be made (and forced with DIZID_VIDEO_RENDERER=painter).
//
// Thread contract: UI thread only.  Each paint takes the surface's latest picture
// from the player and converts it to RGB at the size shown, once: a repaint
// without a new picture (overlay, expose) converts nothing, unless the picture
// went straight into the window (then its colours are converted again).  It
// lets the picture go once painted (the surface keeps its latest anyway) and
// knows it again by its serial.  A new picture painted whole into a
// window's raster backing store, unscaled and unclipped, is converted straight
// into the store's pixels: no picture-sized copy per frame.  It stays opaque whatever style sheet reaches it
// (one on a video window would otherwise have each picture repaint the window
// below it first).
#pragma once

#include "ui/video/PictureScaler.h"

#include <QColor>
#include <QWidget>

namespace qDizid
{

class CSurfacePicture;

class CPaintVideoView : public QWidget
{
public:
    // window: the display surface handle registered with the player.
    CPaintVideoView(void* window, QWidget* parent);
    ~CPaintVideoView() override;

    // Pictures painted so far.
    quint64 PaintedPictures() const { return m_nPainted; }
    // Pictures converted to RGB so far (at most one per picture and size).
    quint64 ConvertedPictures() const { return m_scaler.Conversions(); }
    // The colour shown while there is no picture.
    void SetEmptyColor(const QColor& color);
    // How long the last new picture took to paint (0 before the first).
    qint64 PaintCostNs() const { return m_paintCostNs; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool PaintPicture(QPainter& painter, const QRegion& region);
    bool DrawPicture(QPainter& painter, const QRegion& region, const CSurfacePicture& picture, bool isNew);
    // The store's pixels where the view lies when a new picture may be written there directly.
    uchar* DirectPixels(QPainter& painter, const QRegion& region, qsizetype* stride) const;

    void* const m_window;
    QColor m_emptyColor = Qt::black;
    quint64 m_nPainted = 0;
    CPictureScaler m_scaler;
    quint64 m_shownSerial = 0; // the picture painted last (0: none)
    qint64 m_paintCostNs = 0;
};

} // namespace qDizid
