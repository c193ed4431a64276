// A dialog's widget found by its object name; a missing one ends the test program.
#pragma once

#include <QString>
#include <QWidget>

namespace DizidTest
{

template <class Widget>
Widget* Field(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no field %s", name);
    return widget;
}

} // namespace DizidTest
