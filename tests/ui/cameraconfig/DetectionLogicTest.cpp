#include "CameraConfigTests.h"

#include "ui/cameraconfig/DetectionLogic.h"
#include "ui/cameraconfig/ScheduleLogic.h"

#include <QTest>

#include <cstring>

using namespace qDizid::CameraConfig;

namespace
{

DEZ_SCHEDTIME Segment(int startHour, int startMinute, int stopHour, int stopMinute)
{
    return DEZ_SCHEDTIME{uint8_t(startHour), uint8_t(startMinute), uint8_t(stopHour), uint8_t(stopMinute)};
}

} // namespace

void CDetectionLogicTest::ArmScheduleRoundTripsThroughTheWeek()
{
    DEZ_MOTION_V30 motion;
    std::memset(&motion, 0, sizeof(motion));
    motion.armSchedule[0][0] = Segment(0, 0, 24, 0);
    motion.armSchedule[1][0] = Segment(8, 30, 23, 59);
    motion.armSchedule[1][1] = Segment(6, 0, 6, 0); // empty
    DEZ_SCHEDTIME holiday[8] = {Segment(1, 0, 2, 0)};

    const ScheduleWeek withoutHoliday = ArmToWeek(motion.armSchedule, nullptr, ScheduleTimeItem::Motion);
    QVERIFY(!withoutHoliday.contains(s_nHolidayRow));
    const ScheduleWeek week = ArmToWeek(motion.armSchedule, holiday, ScheduleTimeItem::Motion);
    QCOMPARE(int(week.size()), 8);
    QCOMPARE(int(week.value(0).size()), 8); // empty segments included
    QCOMPARE(week.value(0)[0].timeStop, QTime(23, 59, 59));
    QCOMPARE(week.value(0)[0].type, ScheduleTimeItem::Motion);
    QCOMPARE(week.value(1)[0].timeStop, QTime(23, 59));
    QCOMPARE(week.value(s_nHolidayRow)[0].timeStart, QTime(1, 0));

    DEZ_MOTION_V30 back;
    std::memset(&back, 0xAB, sizeof(back));
    for (int day = 0; day < 7; ++day)
        SpansToArm(week.value(day), back.armSchedule[day]);
    QVERIFY(std::memcmp(back.armSchedule, motion.armSchedule, sizeof(motion.armSchedule)) == 0);

    DEZ_SCHEDTIME defaults[7][8];
    std::memset(defaults, 0x11, sizeof(defaults));
    DefaultArm(defaults);
    for (int day = 0; day < 7; ++day)
    {
        QCOMPARE(int(defaults[day][0].stopHour), 24);
        QCOMPARE(int(defaults[day][0].startHour), 0);
        QCOMPARE(int(defaults[day][7].stopHour), 0);
    }
}

void CDetectionLogicTest::LinkageWordChangesOnlyThePagesBits_data()
{
    QTest::addColumn<uint32_t>("stored");
    QTest::addColumn<bool>("pictureFtp");
    QTest::addColumn<uint32_t>("checks"); // the word the page's checks show
    QTest::addColumn<uint32_t>("gathered");
    QTest::newRow("as shown, other bits kept") << 0xFFFFFFFFu << true << 0xFFFFFFFFu << 0xFFFFFFFFu;
    QTest::newRow("all unticked, motion") << 0x0000FFFFu << true << 0x0u << 0x0000FDE0u;
    QTest::newRow("all unticked, tampering") << 0x0000FFFFu << false << 0x0u << 0x0000FFE0u;
    QTest::newRow("audio and e-mail ticked") << 0x100u << true << 0x12u << 0x112u;
    QTest::newRow("ftp not offered keeps its bit") << 0x200u << false << 0x0u << 0x200u;
}

void CDetectionLogicTest::LinkageWordChangesOnlyThePagesBits()
{
    QFETCH(uint32_t, stored);
    QFETCH(bool, pictureFtp);
    QFETCH(uint32_t, checks);
    QFETCH(uint32_t, gathered);
    QCOMPARE(LinkageWord(LinkageChecks(checks), pictureFtp, stored), gathered);
}

void CDetectionLogicTest::AlarmOutputRowsCarryTheirFlags()
{
    std::vector<QString> ipNames(64);
    ipNames[0] = QStringLiteral("D1->1");
    ipNames[5] = QStringLiteral("D2->1"); // not numbered without gaps
    const std::vector<tagAlarmOutRow> rows = AlarmOutRows(std::vector<bool>(4, true), ipNames);
    QCOMPARE(int(rows.size()), 6);
    QCOMPARE(rows[0].text, QStringLiteral("A->1"));
    QCOMPARE(rows[3].text, QStringLiteral("A->4"));
    QCOMPARE(rows[4].flag, 32);
    QCOMPARE(rows[5].flag, 37);

    // Motion clears every flag first; Tampering and Video Loss keep the flags no row stands for.
    // Either way a row reaches its own flag, also after a gap in the IP outputs.
    uint8_t flags[DEZ_DETECTION_ALARMOUTS];
    for (const bool clear : {true, false})
    {
        std::memset(flags, 1, sizeof(flags));
        GatherByFlag(rows, {false, true, false, false, false, true}, flags, clear);
        QCOMPARE(int(flags[1]), 1);
        QCOMPARE(int(flags[37]), 1);
        QCOMPARE(int(flags[32]), 0);
        QCOMPARE(int(flags[10]), clear ? 0 : 1);
    }
}

void CDetectionLogicTest::RecordChannelRowsStayWithinTheFlags()
{
    std::vector<bool> sourced(64, false);
    sourced[0] = true;
    sourced[2] = true;
    const auto rows =
        RecordChannelRows(2, sourced, 33, QStringLiteral("Camera"), QStringLiteral("IP Camera"));
    QCOMPARE(int(rows.size()), 4);
    QCOMPARE(rows[1].text, QStringLiteral("Camera02"));
    QCOMPARE(rows[1].flag, 1);
    QCOMPARE(rows[2].text, QStringLiteral("IP Camera01"));
    QCOMPARE(rows[2].flag, 32);
    QCOMPARE(rows[3].text, QStringLiteral("IP Camera03"));
    QCOMPARE(rows[3].flag, 34);
    // IP channels numbered from 64 have no flag, hence no row.
    QCOMPARE(int(RecordChannelRows(0, sourced, 65, {}, {}).size()), 0);
}

void CDetectionLogicTest::EachPageHasItsOwnBlockAndTexts()
{
    QCOMPARE(int(Traits(Detection::Motion).blockOffset), 768);
    QCOMPARE(int(Traits(Detection::Tampering).blockOffset), 7304);
    QCOMPARE(int(Traits(Detection::VideoLoss).blockOffset), 112);
    QCOMPARE(Traits(Detection::Tampering).holidayGet, 1246u);
    QCOMPARE(Traits(Detection::VideoLoss).holidaySet, 1245u);
    QCOMPARE(Traits(Detection::VideoLoss).opLogCode, 607);
    QCOMPARE(TraitsOfBlockSize(336)->kind, Detection::Tampering);
    QVERIFY(TraitsOfBlockSize(sizeof(DEZ_PICCFG_V30)) == nullptr);
    DEZ_HIDEALARM_V30 cover{};
    cover.sensitivity = 2;
    QVERIFY(StoredEnable(Detection::Tampering, &cover));
    DEZ_VILOST_V30 loss{};
    QVERIFY(!StoredEnable(Detection::VideoLoss, &loss));
}
