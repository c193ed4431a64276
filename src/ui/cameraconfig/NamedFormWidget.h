// The advanced dialogs' forms build their widgets in code under the names tests look them up by.
#pragma once

#include <QString>

namespace DizidUiForMac
{
// Names the widget and, for a width over 0, fixes its width; returns it for chaining.
template <class Widget>
Widget* NamedFormWidget(Widget* widget, const char* name, int width)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        widget->setFixedWidth(width);
    return widget;
}
} // namespace DizidUiForMac
