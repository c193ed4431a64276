#include "ui/encoderconfig/channels/HolidayLogic.h"

#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <climits>
#include <cstring>

namespace Dizid
{
namespace
{
constexpr long long s_nInvalid = LLONG_MIN; // before every valid bound

struct tagRange
{
    long long start;
    long long end;
};

long long MonthDayKey(int month, int day)
{
    const bool valid =
        month >= 1 && month <= 12 && day >= 1 && day <= 31 && qDizid::ParseMonthValid(month, day);
    return valid ? month * 100 + day : s_nInvalid;
}

long long WeekKey(int month, int week)
{
    return month >= 1 && month <= 12 && week >= 1 && week <= 5 ? month * 10 + week : s_nInvalid;
}

long long DateKey(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? date.toJulianDay() : s_nInvalid;
}

tagRange RangeOf(const tagDEZ_HOLIDAY_PARAM& holiday)
{
    const DEZ_HOLIDAY_DATES& dates = holiday.holidayDates;
    switch (holiday.holidayMode)
    {
    case HolidayByMonth:
        return {MonthDayKey(dates.byMonth.startMonth, dates.byMonth.startDay),
                MonthDayKey(dates.byMonth.endMonth, dates.byMonth.endDay)};
    case HolidayByWeek:
        return {WeekKey(dates.byWeek.startMonth, dates.byWeek.startWeekOfMonth),
                WeekKey(dates.byWeek.endMonth, dates.byWeek.endWeekOfMonth)};
    default:
    {
        const uint16_t startYear = dates.byDate.startYear; // packed fields: read by value
        const uint16_t endYear = dates.byDate.endYear;
        return {DateKey(startYear, dates.byDate.startMonth, dates.byDate.startDay),
                DateKey(endYear, dates.byDate.endMonth, dates.byDate.endDay)};
    }
    }
}

bool Overlap(const tagRange& added, const tagRange& stored)
{
    return (stored.start <= added.start && added.start <= stored.end) ||
           (stored.start <= added.end && added.end <= stored.end) ||
           (added.start <= stored.start && added.end >= stored.end);
}

std::optional<tagHolidayRefusal> Notice(const QString& text)
{
    return tagHolidayRefusal{false, text};
}

QString OrderText()
{
    return QCoreApplication::translate("QObject", "The start time should be earlier than  end time.");
}

QString DateErrorText()
{
    return QCoreApplication::translate("QObject", "Holiday date error!");
}

std::optional<tagHolidayRefusal> CheckName(const QString& text)
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return tagHolidayRefusal{true, CHolidayLogic::tr("Holiday name cannot be empty.")};
    if (name.contains('%') || !qDizid::IsInputValid(name))
        return tagHolidayRefusal{true,
                                 CHolidayLogic::tr("Holiday name cannot contain the following symbol (').")};
    // A character the device codec lacks is named; a name past the field's 32 bytes is too long.
    const qDizid::DeviceText::tagEncoded encoded = qDizid::DeviceText::Encode(name, size_t(-1));
    if (!encoded.Ok())
        return tagHolidayRefusal{true, encoded.refusal};
    if (encoded.bytes.size() > 32)
        return tagHolidayRefusal{true, CHolidayLogic::tr("Holiday name is too long.")};
    return std::nullopt;
}

std::optional<tagHolidayRefusal> CheckByMonth(const tagHolidayForm& form)
{
    // A combo without a current item names no day: refused rather than stored as 0.
    if (form.startMonth == 0 || form.startDay == 0 || form.endMonth == 0 || form.endDay == 0 ||
        !qDizid::ParseMonthValid(form.startMonth, form.startDay) ||
        !qDizid::ParseMonthValid(form.endMonth, form.endDay))
        return Notice(DateErrorText());
    if (form.startMonth > form.endMonth || (form.startMonth == form.endMonth && form.startDay > form.endDay))
        return Notice(OrderText());
    return std::nullopt;
}

std::optional<tagHolidayRefusal> CheckByWeek(const tagHolidayForm& form)
{
    const bool unset = form.startWeekMonth == 0 || form.startWeek == 0 || form.startWeekday == 0 ||
                       form.endWeekMonth == 0 || form.endWeek == 0 || form.endWeekday == 0;
    if (unset || form.startWeekMonth > form.endWeekMonth ||
        (form.startWeekMonth == form.endWeekMonth && form.startWeek > form.endWeek))
        return Notice(DateErrorText());
    return std::nullopt;
}
} // namespace

bool CHolidayLogic::Crosses(const tagDEZ_HOLIDAY_PARAM_CFG& table, int index,
                            const tagDEZ_HOLIDAY_PARAM& holiday)
{
    if (holiday.holidayEnabled == 0)
        return false;
    const tagRange added = RangeOf(holiday);
    for (int entry = 0; entry < DEZ_MAX_HOLIDAYS; ++entry)
    {
        const tagDEZ_HOLIDAY_PARAM& stored = table.holidayEntries[entry];
        if (entry == index || stored.holidayEnabled == 0 || stored.holidayMode != holiday.holidayMode)
            continue;
        if (holiday.holidayMode > HolidayByDate)
            continue; // no dates to compare
        if (Overlap(added, RangeOf(stored)))
            return true;
    }
    return false;
}

std::optional<tagHolidayRefusal> CHolidayLogic::Check(const tagHolidayForm& form)
{
    if (auto refusal = CheckName(form.name))
        return refusal;
    switch (form.mode)
    {
    case HolidayByDate:
        if (form.startDate > form.endDate)
            return Notice(OrderText());
        return std::nullopt;
    case HolidayByWeek:
        return CheckByWeek(form);
    case HolidayByMonth:
        return CheckByMonth(form);
    }
    // No mode chosen: nothing valid to store.
    return Notice(DateErrorText());
}

} // namespace Dizid
