// The video area of the stand-alone players, with a digital-zoom rectangle dragged over it
// (fractions of the frame's size, -1 when there is none) that the players' draw callbacks draw.
// UI thread only.
#pragma once

#include <QFrame>
#include <QPointF>

class QAction;

class CPlayWndFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CPlayWndFrame(QWidget* parent = nullptr);

    void SetZoomCursor(bool zoom);
    // Draws the rectangle; context is the draw callback's (a QPainter*).
    void DrawRectWithOpenGL(void* context);
    void DrawRect(void*) {}
    QAction* ZoomAction() const { return m_pZoomAction; }
    // start x, start y, end x, end y.
    QRectF ZoomFractions() const { return QRectF(QPointF(m_fStartX, m_fStartY), QPointF(m_fEndX, m_fEndY)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_fStartX = 0.0;
    double m_fStartY = 0.0;
    double m_fEndX = 0.0;
    double m_fEndY = 0.0;
    QPointF m_press;
    bool m_bDragging = false;
    QAction* m_pZoomAction = nullptr;
};
