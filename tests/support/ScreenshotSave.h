// Shows a widget, waits until it is on screen and saves its picture as <folder>/<name>.png, for
// the screenshot tours.  Header-only; needs Qt Test.
#pragma once

#include "support/ScreenshotCheck.h"

#include <QDir>
#include <QTest>
#include <QWidget>

namespace DizidTest
{
// Empty when saved and not blank; else what went wrong.
inline QString SaveScreenshot(QWidget& widget, const QString& folder, const QString& name)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return name + " was never shown";
    const QImage shot = widget.grab().toImage();
    const QString file = QDir(folder).filePath(name + ".png");
    if (!shot.save(file))
        return "cannot write " + file;
    return IsSingleColour(shot) ? name + " is blank" : QString();
}
} // namespace DizidTest
