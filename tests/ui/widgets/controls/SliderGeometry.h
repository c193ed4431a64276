// Where a slider's style puts its groove and handle, for tests that click them.
#pragma once

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

struct tagSliderGeometry
{
    QRect groove;
    QRect handle;
};

inline tagSliderGeometry SliderGeometry(QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.tickPosition = slider.tickPosition();
    QStyle* style = slider.style();
    return {style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider),
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)};
}
