#include "ui/DizidApplication/StartupRules.h"

#include <QCoreApplication>

bool IsAvailableDesktop(const QList<QRect>& screens)
{
    bool wide = false;
    bool high = false;
    for (const QRect& screen : screens)
    {
        wide = wide || screen.x() + screen.width() >= 1024;
        high = high || screen.y() + screen.height() >= 768;
    }
    return wide && high;
}

QString InitProgressText(int index, int count)
{
    return QCoreApplication::translate("CDizidApplication", "Init Client...") +
           QStringLiteral("(%1%)").arg(100 * (index + 1) / count);
}
