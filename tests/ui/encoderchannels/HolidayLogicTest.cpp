// The holiday overlap rule and the holiday editor's checks.
#include <gtest/gtest.h>

#include "ui/encoderconfig/channels/HolidayLogic.h"

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using Dizid::CHolidayLogic;
using Dizid::tagHolidayForm;

namespace
{
tagDEZ_HOLIDAY_PARAM ByDate(int y1, int m1, int d1, int y2, int m2, int d2, bool enabled = true)
{
    tagDEZ_HOLIDAY_PARAM holiday{};
    holiday.holidayEnabled = enabled;
    holiday.holidayMode = 2;
    holiday.holidayDates.byDate.startYear = static_cast<uint16_t>(y1);
    holiday.holidayDates.byDate.startMonth = static_cast<uint8_t>(m1);
    holiday.holidayDates.byDate.startDay = static_cast<uint8_t>(d1);
    holiday.holidayDates.byDate.endYear = static_cast<uint16_t>(y2);
    holiday.holidayDates.byDate.endMonth = static_cast<uint8_t>(m2);
    holiday.holidayDates.byDate.endDay = static_cast<uint8_t>(d2);
    return holiday;
}

tagDEZ_HOLIDAY_PARAM ByMonth(int m1, int d1, int m2, int d2, bool enabled = true)
{
    tagDEZ_HOLIDAY_PARAM holiday{};
    holiday.holidayEnabled = enabled;
    holiday.holidayMode = 0;
    holiday.holidayDates.byMonth = {static_cast<uint8_t>(m1),
                                    static_cast<uint8_t>(d1),
                                    static_cast<uint8_t>(m2),
                                    static_cast<uint8_t>(d2),
                                    {}};
    return holiday;
}

tagDEZ_HOLIDAY_PARAM ByWeek(int m1, int w1, int d1, int m2, int w2, int d2)
{
    tagDEZ_HOLIDAY_PARAM holiday{};
    holiday.holidayEnabled = 1;
    holiday.holidayMode = 1;
    holiday.holidayDates.byWeek = {static_cast<uint8_t>(m1),
                                   static_cast<uint8_t>(w1),
                                   static_cast<uint8_t>(d1),
                                   static_cast<uint8_t>(m2),
                                   static_cast<uint8_t>(w2),
                                   static_cast<uint8_t>(d2),
                                   {}};
    return holiday;
}

tagHolidayForm ValidForm(int mode)
{
    tagHolidayForm form;
    form.enabled = true;
    form.name = "May Day";
    form.mode = mode;
    form.startDate = QDate(2014, 5, 1);
    form.endDate = QDate(2014, 5, 3);
    form.startMonth = 5, form.startDay = 1, form.endMonth = 5, form.endDay = 3;
    form.startWeekMonth = 5, form.startWeek = 2, form.startWeekday = 5;
    form.endWeekMonth = 5, form.endWeek = 2, form.endWeekday = 1;
    return form;
}
} // namespace

TEST(HolidayLogic, OverlapsOfOneModeWithInclusiveBounds)
{
    struct tagCase
    {
        const char* name;
        tagDEZ_HOLIDAY_PARAM stored;
        tagDEZ_HOLIDAY_PARAM added;
        bool crosses;
    };
    const std::vector<tagCase> cases = {
        {"one shared day", ByDate(2014, 5, 1, 2014, 5, 3), ByDate(2014, 5, 3, 2014, 5, 5), true},
        {"the next day", ByDate(2014, 5, 1, 2014, 5, 3), ByDate(2014, 5, 4, 2014, 5, 5), false},
        {"covering", ByDate(2014, 5, 1, 2014, 5, 3), ByDate(2014, 4, 1, 2014, 6, 30), true},
        {"another mode", ByDate(2014, 5, 1, 2014, 5, 3), ByMonth(5, 1, 5, 3), false},
        {"a switched-off entry", ByMonth(5, 1, 5, 3, false), ByMonth(5, 1, 5, 3), false},
        {"a switched-off holiday", ByMonth(5, 1, 5, 3), ByMonth(5, 1, 5, 3, false), false},
        {"29 February inside", ByMonth(2, 29, 3, 1), ByMonth(2, 28, 2, 29), true},
        {"after 29 February", ByMonth(2, 27, 2, 29), ByMonth(3, 1, 3, 2), false},
        {"an invalid stored date sorts first", ByDate(2014, 2, 30, 2014, 2, 31),
         ByDate(2014, 1, 1, 2014, 1, 2), false},
        {"an invalid stored start reaches back", ByDate(2014, 2, 30, 2014, 3, 1),
         ByDate(2014, 1, 1, 2014, 1, 2), true},
        {"weeks sharing one", ByWeek(5, 2, 1, 5, 3, 7), ByWeek(5, 3, 1, 6, 1, 1), true},
        {"weeks apart", ByWeek(5, 2, 1, 5, 3, 7), ByWeek(5, 4, 1, 6, 1, 1), false},
    };
    for (const tagCase& test : cases)
    {
        tagDEZ_HOLIDAY_PARAM_CFG table{};
        table.holidayEntries[4] = test.stored;
        tagDEZ_HOLIDAY_PARAM added = test.added;
        EXPECT_EQ(CHolidayLogic::Crosses(table, 1, added), test.crosses) << test.name;
        EXPECT_FALSE(CHolidayLogic::Crosses(table, 4, added))
            << test.name << ": its own old entry is skipped";
    }
}

TEST(HolidayLogic, EditorChecksInOrder)
{
    struct tagCase
    {
        int mode;
        std::function<void(tagHolidayForm&)> edit;
        std::optional<bool> atName; // none: accepted
        const char* text;
    };
    const char* order = "The start time should be earlier than  end time.";
    const char* dateError = "Holiday date error!";
    const std::vector<tagCase> cases = {
        {0, [](auto&) {}, std::nullopt, ""},
        {0, [](auto& f) { f.name = "  "; }, true, "Holiday name cannot be empty."},
        {0, [](auto& f) { f.name = "50%"; }, true, "Holiday name cannot contain the following symbol (')."},
        {0, [](auto& f) { f.name = "a\"b"; }, true, "Holiday name cannot contain the following symbol (')."},
        {0, [](auto& f) { f.name = QString(32, 'n'); }, std::nullopt, ""},
        {0, [](auto& f) { f.name = QString(33, 'n'); }, true, "Holiday name is too long."},
        {0, [](auto& f) { f.startMonth = 2, f.startDay = 30; }, false, dateError},
        {0, [](auto& f) { f.startMonth = 2, f.startDay = 29; }, std::nullopt, ""},
        {0, [](auto& f) { f.startDay = 3, f.endDay = 1; }, false, order},
        {0, [](auto& f) { f.startMonth = 12, f.endMonth = 1; }, false, order},
        {0, [](auto& f) { f.endDay = 0; }, false, dateError},
        {1, [](auto&) {}, std::nullopt, ""},
        {1, [](auto& f) { f.startWeek = 3; }, false, dateError},
        {1, [](auto& f) { f.startWeekMonth = 12, f.endWeekMonth = 1; }, false, dateError},
        {1, [](auto& f) { f.endWeekday = 0; }, false, dateError},
        {2, [](auto& f) { f.endDate = f.startDate; }, std::nullopt, ""},
        {2, [](auto& f) { f.endDate = QDate(2014, 4, 30); }, false, order},
        {-1, [](auto&) {}, false, dateError},
    };
    for (const tagCase& test : cases)
    {
        tagHolidayForm form = ValidForm(test.mode);
        test.edit(form);
        const auto refusal = CHolidayLogic::Check(form);
        ASSERT_EQ(refusal.has_value(), test.atName.has_value()) << test.text << " mode " << test.mode;
        if (refusal)
        {
            EXPECT_EQ(refusal->atName, *test.atName) << test.text;
            EXPECT_EQ(refusal->text, test.text);
        }
    }
}
