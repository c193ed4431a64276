#include "ui/widgets/base/SharedIcon.h"

#include <QCoreApplication>
#include <QHash>

namespace qDizid
{
namespace
{
QHash<QString, QIcon>& Icons()
{
    static QHash<QString, QIcon> s_icons;
    return s_icons;
}

// Pictures go with the application object, not with the program's static data after it.
void ForgetIcons()
{
    Icons().clear();
}
} // namespace

QIcon SharedIcon(const QString& path)
{
    QHash<QString, QIcon>& icons = Icons();
    const auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    if (icons.isEmpty())
        qAddPostRoutine(ForgetIcons);
    return *icons.insert(path, QIcon(path));
}
} // namespace qDizid
