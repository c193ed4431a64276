// Small rules of the start-up, kept apart from the application object so they can
// be checked without a display.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Whether the screens reach 1024 by 768; width and height may come from different
// screens.  No screen: false.
bool IsAvailableDesktop(const QList<QRect>& screens);
// The splash text before page index of count is made: "Init Client...(5%)".
QString InitProgressText(int index, int count);
