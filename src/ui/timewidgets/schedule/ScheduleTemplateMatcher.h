// The stored templates of one schedule kind without the editor: which template a week equals and
// the text of a template's row, as the editor lists them.  Building the editor costs its form and
// pictures; a page that only names a device's schedule needs just this.  UI thread only (reads
// the template store).
#pragma once

#include "ui/timewidgets/schedule/ScheduleData.h"

#include <QString>

class CScheduleTemplateMatcher
{
public:
    // Rows of every kind: eleven stored templates, then "Custom".
    static constexpr int s_nRows = 12;
    static constexpr int s_nAllPeriods = 8;
    // The store index of each kind's first template.
    enum Kind
    {
        RecordTemplates = 0,
        MotionTemplates = 11,
        TamperTemplates = 22,
        VideoLossTemplates = 33,
        AlarmTemplates = 44,
        CaptureTemplates = 55
    };

    // base: the store index of the kind's first template (a Kind).
    explicit CScheduleTemplateMatcher(int base, int maxItems = s_nAllPeriods);

    // The store index of the first template of the kind equal to the week, or -1.  Under a
    // period limit below eight, a template matches on its first maxItems periods of each day.
    int Match(const ScheduleWeek& week) const;
    // The text of the row with the id (0-10 a stored template; any other id "Custom"): the stored
    // name, else the row's default.
    QString Text(int id) const;
    // The same by row (0 ... s_nRows - 1, the last "Custom").
    QString RowText(int row) const;

    void SetMaxItems(int n) { m_maxItems = n; }
    int MaxItems() const { return m_maxItems; }
    int Base() const { return m_base; }
    // Record and capture kinds have an alarm template row; the event kinds do not.
    bool IsRecordLike() const { return m_base == RecordTemplates || m_base == CaptureTemplates; }

private:
    int m_base = 0;
    int m_maxItems = s_nAllPeriods;
};
