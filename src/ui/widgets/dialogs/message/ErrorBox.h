// A failure told in a modal box: the information box of CWarningDlg with an OK key (OK and Return
// give 1, the title bar's close mark 0) and the critical icon, so that an error never reads as a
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
