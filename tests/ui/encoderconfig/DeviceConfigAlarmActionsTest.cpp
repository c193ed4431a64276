// The Alarm page's actions: schedules between records and the editor (a table), and over
// stand-in device calls the whole-day schedule of an input switched on, the schedule editor and
// the input's linkage dialog, each reaching the device only through the save.
#include "EncoderFixture.h"

#include "support/DialogDriver.h"
#include "support/QtPrint.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/encoderconfig/channels/HolidayTempModel.h"
#include "ui/encoderconfig/logic/AlarmScheduleRecords.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

using namespace EncoderTest;
using namespace qDizid::EncoderAlarm;

namespace
{
ScheduleData AlarmSpan(QTime start, QTime stop)
{
    ScheduleData span;
    span.timeStart = start;
    span.timeStop = stop;
    span.type = ScheduleTimeItem::Alarm;
    return span;
}

std::vector<int> SegmentBytes(const DEZ_SCHEDTIME& segment)
{
    return {segment.startHour, segment.startMinute, segment.stopHour, segment.stopMinute};
}
} // namespace

TEST(AlarmScheduleRecords, RecordToEditorAndBack)
{
    WeekSegments days{};
    days[0][0] = {8, 0, 24, 0};
    DaySegments holiday{};
    holiday[1] = {1, 30, 2, 0};
    const ScheduleWeek withHoliday = WeekOfRecord(days, holiday, true);
    ASSERT_EQ(withHoliday.size(), 8);
    ASSERT_EQ(withHoliday[0].size(), 8u) << "empty segments are handed over too";
    EXPECT_EQ(withHoliday[0][0], AlarmSpan(QTime(8, 0), QTime(23, 59, 59)));
    EXPECT_EQ(withHoliday[0][1], AlarmSpan(QTime(0, 0), QTime(0, 0)));
    EXPECT_EQ(withHoliday[s_nHolidayRow][1], AlarmSpan(QTime(1, 30), QTime(2, 0)));
    EXPECT_FALSE(WeekOfRecord(days, holiday, false).contains(s_nHolidayRow));

    struct tagCase
    {
        const char* what;
        std::vector<ScheduleData> spans;
        std::vector<std::vector<int>> segments; // the first ones; the rest must be zero
    };
    const tagCase cases[] = {
        {"end of day", {AlarmSpan(QTime(8, 0), QTime(23, 59, 59))}, {{8, 0, 24, 0}}},
        {"a minute before", {AlarmSpan(QTime(3, 0), QTime(23, 59))}, {{3, 0, 23, 59}}},
        {"packed in the editor's order, seconds dropped",
         {AlarmSpan(QTime(12, 0), QTime(13, 0, 30)), AlarmSpan(QTime(1, 0), QTime(2, 0))},
         {{12, 0, 13, 0}, {1, 0, 2, 0}}},
        {"nothing", {}, {}},
    };
    for (const tagCase& each : cases)
    {
        DaySegments stored;
        std::memset(stored, 0xAB, sizeof(stored));
        StoreDay(each.spans, stored);
        for (int segment = 0; segment < s_nDaySegments; ++segment)
        {
            const std::vector<int> expected = segment < static_cast<int>(each.segments.size())
                                                  ? each.segments[static_cast<size_t>(segment)]
                                                  : std::vector<int>{0, 0, 0, 0};
            EXPECT_EQ(SegmentBytes(stored[segment]), expected) << each.what << " segment " << segment;
        }
    }
    WeekSegments whole;
    std::memset(whole, 0xAB, sizeof(whole));
    SetWholeDays(whole);
    for (int day = 0; day < s_nWeekDays; ++day)
    {
        EXPECT_EQ(SegmentBytes(whole[day][0]), (std::vector<int>{0, 0, 24, 0})) << day;
        EXPECT_EQ(SegmentBytes(whole[day][1]), (std::vector<int>{0, 0, 0, 0})) << day;
    }
}

namespace
{
constexpr int s_nAlarmActionsUser = 15;
constexpr int s_nAlarmActionsPage = 4;
constexpr int s_nAlarmHolidayPage = 10;

class CDeviceConfigAlarmActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DEZ_DEVICECFG_V40 device = DeviceRecord(194);
        device.devCounts[DEZ_DEVCOUNT_ALARM_IN] = 2;
        device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 1;
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        for (int input = 0; input < 2; ++input)
        {
            DEZ_ALARMINCFG_V30 record;
            std::memset(&record, 0, sizeof(record));
            record.size = sizeof(record);
            record.armed = input == 0 ? 1 : 0;
            record.schedule[0][0][0] = 9; // 09:00-10:00 on day 0
            record.schedule[0][0][2] = 10;
            m_sim.records.Seed(DEZ_GET_ALARMINCFG_V30, input, record);
        }
        DEZ_ALARMOUTCFG_V30 output;
        std::memset(&output, 0, sizeof(output));
        output.size = sizeof(output);
        m_sim.records.Seed(DEZ_GET_ALARMOUTCFG_V30, 0, output);
        m_sim.records.Link(DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30);
        m_sim.records.Link(DEZ_GET_ALARMOUTCFG_V30, DEZ_SET_ALARMOUTCFG_V30);
    }
    std::unique_ptr<CDeviceConfig> OpenAlarmPage()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nAlarmActionsUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nAlarmActionsPage);
        return dialog;
    }
    static void ShowInput(CDeviceConfig& dialog, int slot)
    {
        auto* inputs = Find<QComboBox>(dialog, "m_pcomboBox_AlarmIn");
        inputs->setCurrentIndex(inputs->findData(slot));
    }
    // Input 0 armed all week; the holiday rows of both inputs without hours.
    void SeedWholeWeekOnInputZero()
    {
        DEZ_ALARMINCFG_V30 wholeWeek = StoredInput(0);
        WeekSegments days;
        SetWholeDays(days);
        std::memcpy(wholeWeek.schedule, days, sizeof(days));
        m_sim.records.Seed(DEZ_GET_ALARMINCFG_V30, 0, wholeWeek);
        tagDEZ_HOLIDAY_HANDLE disarmed{};
        disarmed.size = sizeof(disarmed);
        for (int input = 0; input < 2; ++input)
            m_sim.records.Seed(DEZ_GET_ALARMIN_HOLIDAY, input, disarmed);
    }
    DEZ_ALARMINCFG_V30 StoredInput(int slot) const
    {
        return m_sim.records.Stored<DEZ_ALARMINCFG_V30>(DEZ_GET_ALARMINCFG_V30, slot);
    }
    std::vector<int> StoredInputSegment(int slot, int day, int segment) const
    {
        const DEZ_ALARMINCFG_V30 input = StoredInput(slot);
        const uint8_t* bytes = input.schedule[day][segment];
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    // The name the schedule editor gives the whole-day alarm template.
    static std::string NewEditorName(CDeviceConfig& dialog)
    {
        ScheduleWidget editor(ScheduleWidget::Options(ScheduleWidget::AlarmKind | ScheduleWidget::Apply),
                              false, &dialog, false);
        return editor.GetTempTextByIndex(0).toStdString();
    }

    tagDeviceStandIns m_sim;
};
} // namespace

// Switching on an input that is off gives it 00:00-24:00 on all seven days and the first
// template's name; an input already on keeps its schedule; the save writes the switched input.
TEST_F(CDeviceConfigAlarmActionsTest, SwitchingAnInputOnGivesItTheWholeDay)
{
    auto dialog = OpenAlarmPage();
    auto* enable = Find<QCheckBox>(*dialog, "m_pcheckBox_AlarmInEnable");
    EXPECT_TRUE(enable->isChecked());
    EXPECT_TRUE(Find<QPushButton>(*dialog, "m_ppushButton_AlarmInActionSet")->isEnabled());
    enable->setChecked(false);
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_ppushButton_AlarmInActionSet")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule")->isEnabled());
    enable->setChecked(true);
    ShowInput(*dialog, 1);
    EXPECT_FALSE(enable->isChecked());
    enable->setChecked(true);
    EXPECT_FALSE(Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule")->currentText().isEmpty());
    dialog->ClickSaveBtn();
    ASSERT_EQ(m_sim.records.Writes().size(), 1u) << "input 0 unchanged";
    EXPECT_EQ(m_sim.records.Writes()[0].channel, 1);
    for (int day = 0; day < 7; ++day)
    {
        EXPECT_EQ(StoredInputSegment(1, day, 0), (std::vector<int>{0, 0, 24, 0})) << day;
        EXPECT_EQ(StoredInputSegment(1, day, 1), (std::vector<int>{0, 0, 0, 0})) << day;
    }
    EXPECT_EQ(StoredInput(1).armed, 1);
}

// The page names a schedule as the schedule editor lists the template (the client's names), and
// an input switched on is armed all day on holidays too: once a holiday is added it still reads
// as the whole-day template, not "Custom".
TEST_F(CDeviceConfigAlarmActionsTest, AnInputNamesTheEditorsTemplateAndStaysAllDayOnHolidays)
{
    SeedWholeWeekOnInputZero();
    m_sim.records.Link(DEZ_GET_ALARMIN_HOLIDAY, DEZ_SET_ALARMIN_HOLIDAY);
    std::string allDay;
    {
        auto dialog = OpenAlarmPage();
        allDay = NewEditorName(*dialog);
        EXPECT_EQ(Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule")->currentText().toStdString(),
                  allDay);
        ShowInput(*dialog, 1);
        Find<QCheckBox>(*dialog, "m_pcheckBox_AlarmInEnable")->setChecked(true);
        dialog->ClickSaveBtn();
    }
    const auto holiday = m_sim.records.Stored<tagDEZ_HOLIDAY_HANDLE>(DEZ_GET_ALARMIN_HOLIDAY, 1);
    const DEZ_SCHEDTIME& first = holiday.holidaySegments[0];
    EXPECT_EQ(SegmentBytes(first), (std::vector<int>{0, 0, 24, 0})) << "the holiday row disarmed";

    tagDEZ_HOLIDAY_PARAM_CFG holidays{};
    holidays.holidayEntries[0].holidayEnabled = 1;
    m_sim.records.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, 0, holidays);
    auto dialog = OpenAlarmPage();
    ShowInput(*dialog, 1);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule")->currentText().toStdString(), allDay);
}

// A holiday switched on and saved while the dialog is open: the page names an input's schedule
// with its holiday row, as the schedule editor then does.  A whole week with an empty holiday row
// is no longer the whole-day template.
TEST_F(CDeviceConfigAlarmActionsTest, AHolidaySavedInTheDialogNamesTheScheduleAsTheEditorDoes)
{
    SeedWholeWeekOnInputZero();
    // The alarm page reads the table as channel 0, the Holiday page as -1.
    for (const int channel : {0, -1})
        m_sim.records.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, channel, tagDEZ_HOLIDAY_PARAM_CFG{});
    m_sim.records.Link(DEZ_GET_HOLIDAY_PARAM_CFG, DEZ_SET_HOLIDAY_PARAM_CFG);
    auto dialog = OpenAlarmPage();
    auto* box = Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule");
    const std::string allDay = NewEditorName(*dialog);
    ASSERT_EQ(box->currentText().toStdString(), allDay);

    auto* pages = Find<QListWidget>(*dialog, "m_pListWidget");
    pages->setCurrentRow(s_nAlarmHolidayPage);
    auto* holidays = dialog->findChild<CHolidayTempModel*>(QStringLiteral("m_pHolidayModel"));
    ASSERT_NE(holidays, nullptr);
    ASSERT_TRUE(DizidTest::PumpUntil([holidays] { return holidays->IsLoaded(); }));
    tagDEZ_HOLIDAY_PARAM newYear = *holidays->GetHolidayParm(0);
    newYear.holidayEnabled = 1;
    ASSERT_TRUE(holidays->SetHolidayParm(0, newYear));
    dialog->ClickSaveBtn();
    const auto saved = m_sim.records.Stored<tagDEZ_HOLIDAY_PARAM_CFG>(DEZ_GET_HOLIDAY_PARAM_CFG, -1);
    ASSERT_EQ(saved.holidayEntries[0].holidayEnabled, 1);
    // The device holds one table, whichever channel asks for it.
    m_sim.records.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, 0, saved);

    pages->setCurrentRow(s_nAlarmActionsPage);
    QString editorName;
    {
        const auto read = DizidTest::OnDialog<ScheduleWidget>(
            [&editorName](ScheduleWidget* editor)
            {
                editorName = editor->GetTempText();
                editor->reject();
            });
        box->showPopup();
        ASSERT_TRUE(read.Answered());
    }
    EXPECT_EQ(editorName, "Custom") << "the holiday row is empty";
    EXPECT_EQ(box->currentText(), editorName);
}

// The schedule box opens the editor with the record's week; an accepted week is stored, a
// cancelled one changes nothing.
TEST_F(CDeviceConfigAlarmActionsTest, ScheduleEditorEditsTheShownInput)
{
    auto dialog = OpenAlarmPage();
    auto* box = Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule");
    {
        const auto cancel =
            DizidTest::OnDialog<ScheduleWidget>([](ScheduleWidget* editor) { editor->reject(); });
        box->showPopup();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_FALSE(dialog->IsDirty());
    ScheduleWeek given;
    {
        const auto accept = DizidTest::OnDialog<ScheduleWidget>(
            [&given](ScheduleWidget* editor)
            {
                given = editor->GetRecordParameters();
                ScheduleWeek week;
                week[0] = {AlarmSpan(QTime(6, 0), QTime(23, 59, 59))};
                week[3] = {AlarmSpan(QTime(1, 0), QTime(2, 0))};
                editor->SetRecordParameters(week);
                editor->done(QDialog::Accepted);
            });
        box->showPopup();
        ASSERT_TRUE(accept.Answered());
    }
    ASSERT_FALSE(given[0].empty());
    EXPECT_EQ(given[0][0], AlarmSpan(QTime(9, 0), QTime(10, 0))) << "the record's own week";
    dialog->ClickSaveBtn();
    ASSERT_EQ(m_sim.records.Writes().size(), 1u);
    EXPECT_EQ(StoredInputSegment(0, 0, 0), (std::vector<int>{6, 0, 24, 0}));
    EXPECT_EQ(StoredInputSegment(0, 3, 0), (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(StoredInputSegment(0, 1, 0), (std::vector<int>{0, 0, 0, 0}));
}

// The linkage dialog edits a copy of the shown input; without the newer channel record the
// older one is read for it.  Accepted, the copy replaces the input's record.
TEST_F(CDeviceConfigAlarmActionsTest, LinkageDialogEditsACopyOfTheInput)
{
    tagDEZ_IPPARACFG_V31 older;
    std::memset(&older, 0, sizeof(older));
    m_sim.records.Seed(DEZ_GET_IPPARACFG_V31, 0, older);
    auto dialog = OpenAlarmPage();
    bool olderGiven = false;
    {
        const auto cancel = DizidTest::OnDialog<CAlarmAction>(
            [&olderGiven](CAlarmAction* linkage)
            {
                olderGiven = linkage->m_bIPParaCfgV31 && !linkage->m_bIPParaCfgV40;
                linkage->m_struAlarmInCfg.armed = 0;
                linkage->reject();
            });
        Find<QPushButton>(*dialog, "m_ppushButton_AlarmInActionSet")->click();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_TRUE(olderGiven);
    EXPECT_FALSE(dialog->IsDirty());
    {
        const auto accept = DizidTest::OnDialog<CAlarmAction>(
            [](CAlarmAction* linkage)
            {
                EXPECT_EQ(linkage->GetTitle(), "Alarm In Action Settings");
                linkage->m_struAlarmInCfg.schedule[2][0][0] = 5;
                linkage->done(QDialog::Accepted);
            });
        Find<QPushButton>(*dialog, "m_ppushButton_AlarmInActionSet")->click();
        ASSERT_TRUE(accept.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(StoredInputSegment(0, 2, 0)[0], 5);
}
