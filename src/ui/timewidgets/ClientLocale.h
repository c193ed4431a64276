// The interface language's locale for the calendar, the date badge and the schedule frame, so
// that month and day names follow the interface language.
#pragma once

class QWidget;

namespace qDizid
{
// Gives the widget the current language's locale when a language is known; otherwise leaves it.
void ApplyClientLocale(QWidget* widget);
} // namespace qDizid
