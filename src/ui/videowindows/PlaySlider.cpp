#include "PlaySlider.h"

#include <QMouseEvent>

int CPlaySlider::ValueAt(double x) const
{
    if (width() <= 0)
        return minimum();
    return static_cast<int>(minimum() + (maximum() - minimum()) * (x / width()));
}

void CPlaySlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    const int value = ValueAt(event->position().x());
    emit SliderMousePress(value);
    setValue(value);
}

void CPlaySlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit SliderMouseRelease(ValueAt(event->position().x()));
}
