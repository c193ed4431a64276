// Hides a tool-bar pop-up when it loses activation while the pointer is outside its opener, and
// tells the live-view page that holds the opener.  Shared by the division and cycle pop-ups.
#pragma once

class QWidget;

namespace qDizid
{
// Handles QEvent::ActivationChange for the pop-up (always "handled").
void HidePopupOnDeactivation(QWidget* popup);
} // namespace qDizid
