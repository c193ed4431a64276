// Picture paths for the picture-list tests: files that do not exist show the placeholder.
#pragma once

#include <QList>
#include <QString>

inline QList<QString> PicturePaths(int count)
{
    QList<QString> paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/nowhere/picture-%1.jpg").arg(i);
    return paths;
}
