// The picture of a shown page for the screenshot tour, saved as <DIZID_SCREENSHOT_DIR>/<name>.png
// and checked for what an operator would notice first: a blank (one-colour) picture, a text
// cut off without an ellipsis, or a dialog frame's title bar that came out light.
#pragma once

#include "support/OneLook.h"
#include "support/ScreenshotCheck.h"
#include "ui/widgets/base/CutTexts.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace DizidTest
{
inline QImage SavePageShot(QWidget& widget, const QString& name)
{
    const QImage shot = widget.grab().toImage();
    [&]
    {
        const QString file = QDir(DIZID_SCREENSHOT_DIR).filePath(name + ".png");
        QVERIFY2(shot.save(file), qPrintable(file));
        QVERIFY2(!IsSingleColour(shot), qPrintable(name + " is blank"));
        const QStringList cuts = qDizid::CutTexts(&widget);
        QVERIFY2(cuts.isEmpty(), qPrintable(name + " cuts: " + cuts.join(" ; ")));
        QVERIFY2(!IsDialogFrame(widget) || !HasLightTitleBar(shot),
                 qPrintable(name + ": the title bar is not the dialog frame's dark bar"));
    }();
    return shot;
}

// The same for a configuration page or one of its dialogs, which also keeps the wings' one look.
inline QImage SaveConfigShot(QWidget& widget, const QString& name)
{
    const QImage shot = SavePageShot(widget, name);
    const QStringList faults = LookFaults(&widget);
    [&] { QVERIFY2(faults.isEmpty(), qPrintable(name + ": " + faults.join(" ; "))); }();
    return shot;
}
} // namespace DizidTest
