// A failure told in a modal box: the information box of CWarningDlg (closed by its title-bar
// button, Return gives 1, closing 0) with the critical icon, so that an error never reads as a
// plain piece of information.  UI thread only.
#pragma once

class QPixmap;
class QString;
class QWidget;

namespace qDizid
{
int ShowErrorBox(const QString& title, const QString& text, QWidget* parent);
// The icon the box shows.
QPixmap ErrorBoxIcon();
} // namespace qDizid
