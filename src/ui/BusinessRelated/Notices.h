// Shortcuts to the notice service for the global user-interface services: each does nothing
// while no notice service exists (start-up, shut-down, tools without a main window).
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qDizid
{

// A toast with a row in the event list.
void NoticeWithEvent(const QString& text, QWidget* parent);
// A toast only.
void NoticeToast(const QString& text, QWidget* parent);
// The outcome of a configuration dialog's action (the encoder and NVR dialogs, the camera page and
// their sub-dialogs): a toast, with an event row when withEvent, that the status line shows only
// until a configuration action starts again, on any device, and withdraws it; so one device's
// result never stands beside another device's dialog at work.  UI thread.
void NoticeConfigResult(const QString& text, bool withEvent, QWidget* parent);
// Takes the last configuration result back from the toast and the status line, where they still
// show it (its event row stays).  UI thread.
void WithdrawConfigResult();
// NoticeConfigResult bound to a dialog, for the dialog's result rule (CDeviceResult's sinks).
std::function<void(const QString& text, bool withEvent)> ConfigResultPoster(QWidget* parent);
// The error notice: caller texts and the catalogue sentence, toast and event row.
void NoticeError(unsigned int module, unsigned int number, const QString& text1, const QString& text2,
                 QWidget* parent);

} // namespace qDizid
