// Icons of image files decoded once per program run.  A QIcon made from a file name decodes
// the file at once, every time; windows made by the dozen (the live view's 64 windows, each
// with its bar and menu) would decode the same pictures over and over while the program starts.
//
// Threads: UI thread only.
#pragma once

#include <QIcon>
#include <QString>

namespace qDizid
{
QIcon SharedIcon(const QString& path);
} // namespace qDizid
