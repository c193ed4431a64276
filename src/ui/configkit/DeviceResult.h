// One device's last result, as its dialog's result line and the main window's status line show
// it: shown until that device's next action or an edit in its dialog, and a failure always
// replaces what is shown, while a success never replaces a failure of the same action (a save
// that failed in part and then said "saved" for the rest would read as saved).  A result that
// said only that the device was away goes once it is back and read.  UI thread.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class CPageHost;
class QLabel;

class CDeviceResult
{
public:
    // Where a result goes besides the line: posted (with a row in the event list when withEvent)
    // and taken back, whichever device's it was.
    struct tagSinks
    {
        std::function<void(const QString& text, bool withEvent)> post;
        std::function<void()> withdraw;
    };

    CDeviceResult(QLabel* line, tagSinks sinks);

    // The device's next action starts, or the user edited: its last result goes from the line
    // and from the status line.
    void Begin();
    // post: also to the status line (a line of the dialog alone otherwise).
    void Succeeded(const QString& text, bool post = true);
    void Failed(const QString& text, bool withEvent = true);
    // A dialog's notice: with its event row a failure, else a success.
    void Notice(const QString& text, bool withEvent);
    // The dialog's line alone: empty begins the next action, a text is a success not posted.
    void Line(const QString& text);
    // The device is back and read again: a result that said only that it was away (or did not
    // answer in time) is no longer so and goes, from the line and the status line.
    void DeviceAnswers();
    // Every edit on the host's pages (made now or later) clears the result.
    void FollowEdits(CPageHost& host);

    const QString& Shown() const { return m_shown; }
    bool ShowsFailure() const { return m_failure; }

private:
    void Show(const QString& text);

    QPointer<QLabel> m_pLine;
    tagSinks m_sinks;
    QString m_shown;
    bool m_failure = false;
};
