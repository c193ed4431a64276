#include "ui/widgets/views/input/Dir.h"

#include <QDir>
#include <QFileInfo>

bool CDir::MkDir(const QString& path)
{
    return QDir().mkdir(path);
}

bool CDir::MkPath(const QString& path)
{
    const QChar separator = QDir::separator();
    QStringList prefixes;
    for (int i = 1; i < path.size(); ++i)
    {
        if (path[i] == separator)
            prefixes << path.left(i);
    }
    prefixes << path;
    for (const QString& prefix : qAsConst(prefixes))
    {
        if (!QFileInfo::exists(prefix) && !MkDir(prefix))
            return false;
    }
    return true;
}
