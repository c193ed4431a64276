// Icons by bare file name, looked up in the program's image resource folders.
#pragma once

#include <QIcon>

namespace qDizid
{
// The icon of the first existing file among ":/images/", ":/images/public/",
// ":/images/ControlPanel/", ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/" + name;
// a null icon when none exists.  One image for every mode and state.
QIcon CreateIconSet(const QString& name);
} // namespace qDizid
