// A position slider that jumps to where it is clicked and tells the value under the pointer on
// press and on release.  UI thread only.
#pragma once

#include <QSlider>

class CPlaySlider : public QSlider
{
    Q_OBJECT
public:
    explicit CPlaySlider(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent) {}

    // minimum + (maximum - minimum) * x / width, truncated.
    int ValueAt(double x) const;

signals:
    void SliderMousePress(int iPos);
    void SliderMouseRelease(int iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
