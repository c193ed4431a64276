#include "CameraConfigTests.h"

#include "ui/cameraconfig/ScheduleLogic.h"

#include <QTest>

#include <cstring>

using namespace qDizid::CameraConfig;
using Type = ScheduleTimeItem::ScheduleItemType;

namespace
{

DEZ_RECORD_V30 EmptyRecord()
{
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    return record;
}

DEZ_RECORD_SEGMENT Segment(int startHour, int startMinute, int stopHour, int stopMinute, int type)
{
    DEZ_RECORD_SEGMENT segment{};
    segment.startHour = uint8_t(startHour);
    segment.startMinute = uint8_t(startMinute);
    segment.stopHour = uint8_t(stopHour);
    segment.stopMinute = uint8_t(stopMinute);
    segment.segmentType = uint8_t(type);
    return segment;
}

ScheduleData Span(QTime start, QTime stop, Type type)
{
    ScheduleData span;
    span.timeStart = start;
    span.timeStop = stop;
    span.type = type;
    return span;
}

} // namespace

void CScheduleLogicTest::SpanCodesReadByDeviceKind_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("pcNvr");
    const int table[][3] = {{0, 1, 1},    {1, 2, 4},    {2, 2, 7},  {3, 2, 2},  {4, 2, 2},    {5, 3, 3},
                            {6, 1, 1},    {7, 1, 1},    {8, 1, 1},  {9, 1, 1},  {10, 10, 10}, {11, 10, 10},
                            {12, 10, 10}, {13, 10, 10}, {14, 1, 1}, {255, 1, 1}};
    for (const auto& row : table)
        QTest::addRow("code %d", row[0]) << row[0] << row[1] << row[2];
}

void CScheduleLogicTest::SpanCodesReadByDeviceKind()
{
    QFETCH(int, code);
    QFETCH(int, standard);
    QFETCH(int, pcNvr);
    QCOMPARE(int(ReadSpanType(code, SpanReading::Standard)), standard);
    QCOMPARE(int(ReadSpanType(code, SpanReading::PcNvr)), pcNvr);
}

void CScheduleLogicTest::SpanTypesWrittenPerSchedule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("snapshot");
    const int table[][3] = {{1, 0, 0}, {2, 3, 3}, {3, 5, 5},   {4, 1, 5},  {5, 5, 5},
                            {6, 5, 5}, {7, 2, 5}, {8, -1, -1}, {10, 13, 5}};
    for (const auto& row : table)
        QTest::addRow("type %d", row[0]) << row[0] << row[1] << row[2];
}

void CScheduleLogicTest::SpanTypesWrittenPerSchedule()
{
    QFETCH(int, type);
    QFETCH(int, record);
    QFETCH(int, snapshot);
    QCOMPARE(RecordSpanCode(type), record);
    QCOMPARE(SnapshotSpanCode(type), snapshot);
}

void CScheduleLogicTest::WholeDaysAndDayEndsRead()
{
    DEZ_RECORD_V30 record = EmptyRecord();
    record.days[0].allDay = 1;
    record.days[0].allDayType = 3;                   // event
    record.segments[0][0] = Segment(9, 0, 10, 0, 5); // overridden by the whole day
    record.segments[0][1] = Segment(8, 0, 24, 30, 0);
    record.segments[1][0] = Segment(6, 15, 7, 45, 13);
    const ScheduleWeek week = RecordToWeek(record, SpanReading::Standard);
    QCOMPARE(week.size(), 7);
    QCOMPARE(int(week[0].size()), 8); // empty segments are spans too
    QVERIFY(week[0][0] == Span(QTime(0, 0), QTime(23, 59, 59), Type::Event));
    QVERIFY(week[0][1] == Span(QTime(8, 0), QTime(23, 59, 59), Type::Continuous));
    QVERIFY(week[1][0] == Span(QTime(6, 15), QTime(7, 45), Type::Other));
    QVERIFY(week[1][1] == Span(QTime(0, 0), QTime(0, 0), Type::Continuous));
}

void CScheduleLogicTest::WeekWrittenBackClearsWhatItReplaces()
{
    DEZ_RECORD_V30 record = EmptyRecord();
    record.days[2].allDay = 1;
    record.days[2].allDayType = 4;
    record.segments[3][7].reserved[0] = 0x11;
    record.expiryDays = 30;
    ScheduleWeek week;
    week[0] = {Span(QTime(0, 0), QTime(23, 59, 59), Type::Continuous),
               Span(QTime(1, 2, 3), QTime(4, 5, 6), Type::Motion)};
    week[2] = {Span(QTime(12, 0), QTime(13, 0), Type::Alarm)};
    QVERIFY(WeekToRecord(week, record));
    DEZ_RECORD_V30 expected = EmptyRecord();
    expected.days[2].allDayType = 4; // the whole-day mark goes, its type stays
    expected.segments[0][0] = Segment(0, 0, 24, 0, 0);
    expected.segments[0][1] = Segment(1, 2, 4, 5, 1);
    expected.segments[2][0] = Segment(12, 0, 13, 0, 2);
    expected.expiryDays = 30;
    QVERIFY(std::memcmp(&expected, &record, sizeof(record)) == 0);
    // And reading it again gives the spans back (seconds dropped).
    const ScheduleWeek again = RecordToWeek(record, SpanReading::Standard);
    QVERIFY(again[0][0] == week[0][0]);
    // Motion is written as code 1, which the standard reading takes for an event.
    QVERIFY(again[0][1] == Span(QTime(1, 2), QTime(4, 5), Type::Event));
}

void CScheduleLogicTest::EventAndCommandIsRefusedNotStored()
{
    DEZ_RECORD_V30 record = EmptyRecord();
    record.segments[0][0] = Segment(1, 0, 2, 0, 3);
    const DEZ_RECORD_V30 before = record;
    ScheduleWeek week;
    week[0] = {Span(QTime(0, 0), QTime(6, 0), Type::EventCommand)};
    QVERIFY(HasUnwritableSpan(week));
    QVERIFY(!WeekToRecord(week, record));
    QVERIFY(std::memcmp(&before, &record, sizeof(record)) == 0);
    tagDEZ_SCHED_CAPTURECFG capture{};
    QVERIFY(!WeekToCapture(week, capture));
}

void CScheduleLogicTest::HolidayRowOnlyWhenTheWeekHasOne()
{
    tagDEZ_HOLIDAY_RECORD holiday{};
    holiday.day.allDay = 1;
    holiday.day.allDayType = 1;
    holiday.reserved[5] = 9;
    DEZ_RECORD_V30 record = EmptyRecord();
    ScheduleWeek week = RecordToWeek(record, SpanReading::Standard, &holiday);
    QVERIFY(week[s_nHolidayRow][0] == Span(QTime(0, 0), QTime(23, 59, 59), Type::Event));

    const tagDEZ_HOLIDAY_RECORD before = holiday;
    ScheduleWeek weekdays;
    weekdays[0] = {Span(QTime(0, 0), QTime(1, 0), Type::Continuous)};
    QVERIFY(!WeekToHoliday(weekdays, holiday));
    QVERIFY(std::memcmp(&before, &holiday, sizeof(holiday)) == 0);

    weekdays[s_nHolidayRow] = {Span(QTime(3, 0), QTime(23, 59, 59), Type::Event)};
    QVERIFY(WeekToHoliday(weekdays, holiday));
    QCOMPARE(int(holiday.day.allDay), 0);
    QCOMPARE(int(holiday.segments[0].stopHour), 24);
    QCOMPARE(int(holiday.segments[0].segmentType), 3);
    QCOMPARE(int(holiday.reserved[5]), 9);
}

void CScheduleLogicTest::SnapshotScheduleKeepsItsOwnHolidayRow()
{
    tagDEZ_SCHED_CAPTURECFG capture{};
    capture.captureEnabled = 1;
    capture.days[1] = {1, 1, {}};
    capture.holidaySegments[0] = Segment(2, 0, 3, 0, 1);
    // Code 1 is an event for every device here, a motion on a PC-NVR's reading.
    QCOMPARE(int(CaptureToWeek(capture, SpanReading::Standard, true)[s_nHolidayRow][0].type),
             int(Type::Event));
    QCOMPARE(int(CaptureToWeek(capture, SpanReading::PcNvr, false)[1][0].type), int(Type::Motion));
    QVERIFY(!CaptureToWeek(capture, SpanReading::Standard, false).contains(s_nHolidayRow));

    ScheduleWeek week;
    week[1] = {Span(QTime(0, 0), QTime(8, 0), Type::Motion)};
    QVERIFY(WeekToCapture(week, capture));
    QCOMPARE(int(capture.days[1].allDay), 0);
    QCOMPARE(int(capture.segments[1][0].segmentType), 5);
    QCOMPARE(int(capture.holidaySegments[0].startHour), 2); // no holiday row: kept
    week[s_nHolidayRow] = {};
    QVERIFY(WeekToCapture(week, capture));
    QCOMPARE(int(capture.holidaySegments[0].startHour), 0);
    QCOMPARE(int(capture.captureEnabled), 1);
}
