// The video picture of a display surface painted with QPainter: the fallback
// where no GL context can be made (and forced with DIZID_VIDEO_RENDERER=painter).
//
// Thread contract: UI thread only.  Each paint takes the surface's latest picture
// from the player, converts it to RGB and scales it to the widget.
#pragma once

#include <QWidget>

namespace qDizid
{

class CPaintVideoView : public QWidget
{
public:
    // window: the display surface handle registered with the player.
    CPaintVideoView(void* window, QWidget* parent);

    // Pictures painted so far.
    quint64 PaintedPictures() const { return m_nPainted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void* const m_window;
    quint64 m_nPainted = 0;
};

} // namespace qDizid
