#include "ui/widgets/controls/VideoSlider.h"

#include <QMouseEvent>

CVideoSlider::CVideoSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
}

void CVideoSlider::mousePressEvent(QMouseEvent* event)
{
    if (!m_bMouseRespond)
        return event->ignore();
    QSlider::mousePressEvent(event);
}

void CVideoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bMouseRespond)
        return event->ignore();
    QSlider::mouseReleaseEvent(event);
    emit SliderRelease();
}

void CVideoSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bMouseRespond)
        return event->ignore();
    QSlider::mouseDoubleClickEvent(event);
}

void CVideoSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bMouseRespond)
        return event->ignore();
    QSlider::mouseMoveEvent(event);
}
