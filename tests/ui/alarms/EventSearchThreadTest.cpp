#include "EventSearchThreadTest.h"

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "ui/alarms/search/EventChannelMap.h"
#include "ui/alarms/search/EventSearchThread.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// n events of a minute each, from 08:00 on.
CEventSearchThread::Finder Events(int n)
{
    return [n](bool, std::vector<CEventSearchThread::Span>& found, uint64_t&)
    {
        const long start = QDateTime(QDate(2026, 12, 13), QTime(8, 0)).toSecsSinceEpoch();
        for (int i = 0; i < n; ++i)
            found.emplace_back(start + 120 * i, start + 120 * i + 60);
        return true;
    };
}

struct tagPage
{
    QList<int> batchEnds;
    QList<int> totals;
    QList<int> spanCounts;
    QStringList firstTimes;
    int rows = 0;
};

// Takes every batch as the page does and lets the worker go on (unless told to hold).
void Attach(CEventSearchThread& worker, tagPage& page, bool release = true)
{
    QObject::connect(&worker, &CEventSearchThread::SetTimeToView, &worker,
                     [&page](QList<CDateTimePair> spans) { page.spanCounts << spans.size(); });
    QObject::connect(&worker, &CEventSearchThread::SetInfoToView, &worker,
                     [&page, &worker, release](QList<CTreeViewItem*> rows, int batchEnd, int total)
                     {
                         page.batchEnds << batchEnd;
                         page.totals << total;
                         page.rows += rows.size();
                         page.firstTimes << rows.first()->data(0, Qt::DisplayRole).toString();
                         QCOMPARE(rows.first()->data(1, Qt::DisplayRole).toString(),
                                  QString("Motion Detection"));
                         qDeleteAll(rows);
                         if (release)
                             worker.StartNow();
                     });
}
} // namespace

void EventSearchThreadTest::batchesOfFiveHundred_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QList<int>>("batchEnds");
    QTest::newRow("1234") << 1234 << QList<int>{500, 1000, 1234};
    QTest::newRow("500") << 500 << QList<int>{500};
    QTest::newRow("1") << 1 << QList<int>{1};
    QTest::newRow("none") << 0 << QList<int>{};
}

void EventSearchThreadTest::batchesOfFiveHundred()
{
    QFETCH(int, files);
    QFETCH(QList<int>, batchEnds);
    CEventSearchThread worker;
    worker.SetFinder(Events(files));
    tagPage page;
    Attach(worker, page);
    QSignalSpy over(&worker, &CEventSearchThread::SendWriteOver);
    QSignalSpy failed(&worker, &CEventSearchThread::SignalSearchFail);
    worker.SetEventInfo(Dizid::CHandle<Dizid::CChannel>(), 0, 86399);
    worker.StartThread();
    QTRY_COMPARE(over.count(), 1);
    QVERIFY(worker.wait(5000));
    QCOMPARE(page.batchEnds, batchEnds);
    QCOMPARE(page.rows, files);
    // Each batch carries its own spans only: every span reaches the time bar once.
    int spans = 0;
    for (int count : page.spanCounts)
        spans += count;
    QCOMPARE(spans, files);
    for (int total : page.totals)
        QCOMPARE(total, files);
    if (files > 500)
        QCOMPARE(
            page.firstTimes.at(1),
            QDateTime(QDate(2026, 12, 13), QTime(8, 0)).addSecs(120 * 500).toString("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(failed.count(), 0);
}

void EventSearchThreadTest::stopWhileWaitingEndsTheSearch()
{
    CEventSearchThread worker;
    worker.SetFinder(Events(1234));
    tagPage page;
    Attach(worker, page, false);
    QSignalSpy over(&worker, &CEventSearchThread::SendWriteOver);
    worker.StartThread();
    QTRY_COMPARE(page.batchEnds.size(), 1);
    worker.StartThread(); // running: changes nothing
    worker.StopThread();
    QTRY_COMPARE(over.count(), 1);
    QVERIFY(worker.wait(5000));
    QCOMPARE(page.batchEnds, QList<int>{500});

    // The next search starts afresh.
    QObject::disconnect(&worker, &CEventSearchThread::SetInfoToView, nullptr, nullptr);
    QObject::disconnect(&worker, &CEventSearchThread::SetTimeToView, nullptr, nullptr);
    page = tagPage();
    worker.SetFinder(Events(3));
    Attach(worker, page);
    worker.StartThread();
    QTRY_COMPARE(over.count(), 2);
    QVERIFY(page.batchEnds.contains(3));
}

void EventSearchThreadTest::searchErrorIsReportedWithoutWriteOver()
{
    CEventSearchThread worker;
    worker.SetFinder(
        [](bool, std::vector<CEventSearchThread::Span>&, uint64_t& error)
        {
            error = (uint64_t(3) << 48) | 19; // playback, the channel cannot be searched
            return false;
        });
    QSignalSpy failed(&worker, &CEventSearchThread::SignalSearchFail);
    QSignalSpy text(&worker, &CEventSearchThread::SendSearchError);
    QSignalSpy over(&worker, &CEventSearchThread::SendWriteOver);
    worker.StartThread();
    QTRY_COMPARE(text.count(), 1);
    QVERIFY(worker.wait(5000));
    QCOMPARE(failed.count(), 1);
    QVERIFY(!text.first().at(0).toString().isEmpty());
    QCOMPARE(over.count(), 0);
}

// A cancel while the device still searches makes the engine's search fail (its stop): the
// search ends as over, with neither a failure nor an error text.
void EventSearchThreadTest::cancelDuringTheSearchEndsQuietly()
{
    CEventSearchThread worker;
    QSemaphore searching;
    QSemaphore cancelled;
    worker.SetFinder(
        [&](bool, std::vector<CEventSearchThread::Span>&, uint64_t& error)
        {
            searching.release();
            cancelled.acquire();
            error = (uint64_t(3) << 48) | 19;
            return false;
        });
    QSignalSpy failed(&worker, &CEventSearchThread::SignalSearchFail);
    QSignalSpy text(&worker, &CEventSearchThread::SendSearchError);
    QSignalSpy over(&worker, &CEventSearchThread::SendWriteOver);
    worker.StartThread();
    QVERIFY(searching.tryAcquire(1, 5000));
    worker.StopThread();
    cancelled.release();
    QVERIFY(worker.wait(5000));
    QCOMPARE(over.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(text.count(), 0);
}

void EventSearchThreadTest::oneDaySpan_data()
{
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("error");
    const QDate day(2013, 5, 6);
    QTest::newRow("whole day") << QDateTime(day, QTime(23, 59, 59)) << QString();
    QTest::newRow("equal") << QDateTime(day, QTime(0, 0)) << QString();
    QTest::newRow("a second more")
        << QDateTime(day.addDays(1), QTime(0, 0))
        << QString("Only support the Remote Recording Files query within one day period.");
    QTest::newRow("before start") << QDateTime(day.addDays(-1), QTime(23, 59, 59))
                                  << QString("The start time should be earlier than  end time.");
}

void EventSearchThreadTest::oneDaySpan()
{
    QFETCH(QDateTime, end);
    QFETCH(QString, error);
    QCOMPARE(qDizid::EventSearchSpanError(QDateTime(QDate(2013, 5, 6), QTime(0, 0)), end), error);
}

void EventSearchThreadTest::foundChannelsMapToPermittedCameras()
{
    using qDizid::tagMapCamera;
    constexpr uint32_t device = 5;
    // Cameras of channels 1, 3 and 5 of the device, one of another device on channel 7, a zero channel.
    const std::vector<tagMapCamera> cameras = {{5, device, false, true},
                                               {3, device, false, true},
                                               {7, 9, false, true},
                                               {1, device, false, true},
                                               {7, device, true, true}};
    qDizid::tagChannelMap map = qDizid::MapEventChannels({3, 1, 7}, cameras, device);
    QVERIFY(map.found);
    QCOMPARE(map.playChannels, (std::vector<unsigned int>{1, 3})); // ascending, channel 7 dropped
    QCOMPARE(map.windowCameras, (std::vector<int>{3, 1}));

    // Five permitted channels: four windows, five permitted.
    std::vector<tagMapCamera> five;
    for (unsigned int channel = 1; channel <= 5; ++channel)
        five.push_back({channel, device, false, true});
    map = qDizid::MapEventChannels({1, 2, 3, 4, 5}, five, device);
    QCOMPARE(map.windowCameras.size(), size_t(4));
    QCOMPARE(map.permittedChannels.size(), size_t(5));

    // No right for any: nothing bound, but channels were found.
    for (auto& camera : five)
        camera.permitted = false;
    map = qDizid::MapEventChannels({1, 2}, five, device);
    QVERIFY(map.found);
    QVERIFY(map.windowCameras.empty() && map.permittedChannels.empty());
    QVERIFY(!qDizid::MapEventChannels({9}, five, device).found);
}
