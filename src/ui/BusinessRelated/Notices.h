// Shortcuts to the notice service for the global user-interface services: each does nothing
// while no notice service exists (start-up, shut-down, tools without a main window).
#pragma once

#include <QString>

class QWidget;

namespace qDizid
{

// A toast with a row in the event list.
void NoticeWithEvent(const QString& text, QWidget* parent);
// A toast only.
void NoticeToast(const QString& text, QWidget* parent);
// The error notice: caller texts and the catalogue sentence, toast and event row.
void NoticeError(unsigned int module, unsigned int number, const QString& text1, const QString& text2,
                 QWidget* parent);

} // namespace qDizid
