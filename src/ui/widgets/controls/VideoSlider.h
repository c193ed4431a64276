// A horizontal position slider that can be told to ignore the mouse and that
// reports every mouse release it handles.  UI thread only.
#pragma once

#include <QSlider>

class CVideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CVideoSlider(QWidget* parent = nullptr);

    // false: presses, releases, double clicks and moves are left unhandled.
    void setMouseRespond(bool respond) { m_bMouseRespond = respond; }

signals:
    void SliderRelease();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bMouseRespond = true;
};
