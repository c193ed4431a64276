#include <QTest>

#include "OptionsTests.h"
#include "ui/users/options/SystemOptionValues.h"

namespace Values = qDizid::SystemOption;

void CSystemOptionValuesTest::nearestEntryOfATable_data()
{
    QTest::addColumn<int>("table"); // 0 TV wall, 1 instant playback, 2 log days
    QTest::addColumn<uint>("stored");
    QTest::addColumn<uint>("shown");
    QTest::newRow("tv wall exact") << 0 << 60u << 60u;
    QTest::newRow("tv wall between") << 0 << 61u << 120u;
    QTest::newRow("tv wall below") << 0 << 0u << 5u;
    QTest::newRow("tv wall above") << 0 << 301u << 300u;
    QTest::newRow("playback above") << 1 << 1000u << 600u;
    QTest::newRow("log days 8") << 2 << 8u << 15u;
    QTest::newRow("log days above") << 2 << 45u << 30u;
    QTest::newRow("log days unset") << 2 << 0xFFFFFFFFu << 30u;
}

void CSystemOptionValuesTest::nearestEntryOfATable()
{
    QFETCH(int, table);
    QFETCH(uint, stored);
    QFETCH(uint, shown);
    const std::vector<uint32_t>* tables[] = {&Values::TVWallTimes(), &Values::InstantPlaybackTimes(),
                                             &Values::LogRemainDays()};
    const std::vector<uint32_t>& values = *tables[table];
    QCOMPARE(Values::ValueAt(values, Values::NearestIndex(values, stored)), shown);
}

void CSystemOptionValuesTest::performanceLevelsAndTimeouts()
{
    QCOMPARE(Values::RankFromPerformance(0), 3u);
    QCOMPARE(Values::RankFromPerformance(2), 1u);
    QCOMPARE(Values::RankFromPerformance(3), 0u);
    QCOMPARE(Values::RankFromPerformance(-1), 0u);
    QCOMPARE(Values::PerformanceFromRank(3), 0);
    QCOMPARE(Values::PerformanceFromRank(1), 2);
    QCOMPARE(Values::PerformanceFromRank(0), -1);
    QCOMPARE(Values::ConnectTimeoutMs(0), 3000u);
    QCOMPARE(Values::ConnectTimeoutMs(1), 15000u);
    QCOMPARE(Values::ConnectTimeoutMs(2), 30000u);
    QCOMPARE(Values::ValueAt(Values::LogRemainDays(), -1), 7u);
}
