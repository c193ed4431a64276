#include "ui/widgets/dialogs/tooltip/IconSet.h"

#include <QFile>

namespace qDizid
{

QIcon CreateIconSet(const QString& name)
{
    static const char* const folders[] = {
        ":/images/",         ":/images/public/",     ":/images/ControlPanel/",
        ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/"};
    for (const char* folder : folders)
    {
        const QString path = QString::fromLatin1(folder) + name;
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

} // namespace qDizid
