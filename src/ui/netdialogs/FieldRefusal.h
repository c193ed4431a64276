// What the configuration dialogs and their sub-dialogs share about their fields: the keys that confirm, and
// how a refused field is shown (a tool tip at the field, the focus when asked).  UI thread.
#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

namespace qDizid
{
// Return, Enter and Select.
bool IsConfirmKey(const QKeyEvent* event);
// Shows message at the child of dialog named field; false when there is no such child.
bool ShowFieldRefusal(QWidget* dialog, const QString& field, const QString& message, bool focus);
// Shows message at field, which takes the focus when asked.
void ShowFieldRefusal(QWidget* field, const QString& message, bool focus);
} // namespace qDizid
