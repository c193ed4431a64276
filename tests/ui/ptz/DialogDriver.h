// Acts on the next dialog of a type once it shows (a modal dialog runs its own loop, so the
// test's step is queued before the click that opens it).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace DizidTest
{
template <typename Dialog>
void OnDialog(std::function<void(Dialog*)> act)
{
    auto* timer = new QTimer();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, act]
                     {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             auto* dialog = qobject_cast<Dialog*>(widget);
                             if (dialog != nullptr && dialog->isVisible())
                             {
                                 timer->stop();
                                 timer->deleteLater();
                                 act(dialog);
                                 return;
                             }
                         }
                     });
    timer->start();
}
} // namespace DizidTest
