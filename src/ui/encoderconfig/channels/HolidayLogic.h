// The holiday table's rules without widgets: the overlap of two holidays of one mode and the
// editor's checks.  Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace Dizid
{

enum HolidayMode
{
    HolidayByMonth = 0,
    HolidayByWeek = 1,
    HolidayByDate = 2,
};

// What the editor shows.  Combo values are 1-based, 0 when the combo has no current item;
// mode is -1 then.
struct tagHolidayForm
{
    bool enabled = false;
    QString name;
    int mode = HolidayByMonth;
    QDate startDate;
    QDate endDate;
    int startMonth = 0; // by month
    int startDay = 0;
    int endMonth = 0;
    int endDay = 0;
    int startWeekMonth = 0; // by week
    int startWeek = 0;
    int startWeekday = 0;
    int endWeekMonth = 0;
    int endWeek = 0;
    int endWeekday = 0;
};

// A refusal of the editor: a tool tip at the name field, or a notice.
struct tagHolidayRefusal
{
    bool atName = false;
    QString text;
};

class CHolidayLogic
{
    Q_DECLARE_TR_FUNCTIONS(CHolidayLogic)
public:
    // Whether `holiday`, put at `index`, overlaps another enabled holiday of its mode.  A
    // switched-off holiday never does.  By week, a range runs from its start to its end week of
    // the month (the weekdays do not narrow it), as the editor orders them.
    static bool Crosses(const tagDEZ_HOLIDAY_PARAM_CFG& table, int index,
                        const tagDEZ_HOLIDAY_PARAM& holiday);

    // The editor's checks in order: the name, then the dates of the chosen mode.
    static std::optional<tagHolidayRefusal> Check(const tagHolidayForm& form);
};

} // namespace Dizid
