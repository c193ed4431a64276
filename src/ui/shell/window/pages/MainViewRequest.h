// The step before a live-view page opens: when a cycle preview runs, the user is asked
// whether to stop all cycle previews.
#pragma once

#include <QString>

class QWidget;

namespace qDizid
{

// False when there is no live view or the user declines; true once the page may open
// (all cycle previews stopped when one was running).
bool MayOpenMainView(int type, QWidget* parent, const QString& title, const QString& question);

} // namespace qDizid
