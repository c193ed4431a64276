// What the one-key array set-up shows for a state the device reports, without widgets: 0-99
// (read unsigned) is progress, 100 success, 400 an abnormal end, anything else a failure.
// Pure.
#pragma once

#include <QString>

struct tagQuickConfigOutcome
{
    enum class Notice
    {
        None,           // still running
        Toast,          // success: a notice without an event-list row
        Event,          // failure: a notice with an event-list row
        EventWithError, // the same, followed by the SDK's error text
    };

    bool running = false;
    int progress = 0; // the bar's value; 0 once it ended
    QString status;
    Notice notice = Notice::None;

    static tagQuickConfigOutcome Of(int state);
};
