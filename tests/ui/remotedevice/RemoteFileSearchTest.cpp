#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "RemoteDeviceTests.h"
#include "ui/remotedevice/RemoteFileSearchThread.h"

namespace
{
// A device search of count files, answering "busy" before each of the first busy ones, or busy
// for ever; every call and close counted.
struct tagScriptedSearch
{
    int count = 0;
    int busy = 0;
    bool busyForEver = false;
    std::atomic<int> served{0};
    std::atomic<int> busyAnswers{0};
    std::mutex mutex;
    std::vector<int> closed;

    tagFileSearchCalls Calls()
    {
        tagFileSearchCalls calls;
        calls.next = [this](int, DEZ_FINDDATA_V30* record)
        {
            if (busyForEver || busyAnswers < busy)
            {
                ++busyAnswers;
                return DEZ_FIND_BUSY;
            }
            if (served >= count)
                return DEZ_FIND_END;
            std::snprintf(record->fileName, sizeof(record->fileName), "ch01_%04d", served.load());
            ++served;
            return DEZ_FIND_FOUND;
        };
        calls.close = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed.push_back(handle);
        };
        calls.sleep = [](unsigned int milliseconds) { QThread::msleep(milliseconds); };
        return calls;
    }
    std::vector<int> Closed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return closed;
    }
};
} // namespace

void CRemoteFileSearchTest::pagesOf50_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("delivered");
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("50") << 50 << QList<int>{50};
    QTest::newRow("51") << 51 << QList<int>{50, 51};
    QTest::newRow("120") << 120 << QList<int>{50, 100, 120};
}

// Pages of 50 follow one another only when the owner took the last; none found says so once;
// the handle is closed once, before the first page.
void CRemoteFileSearchTest::pagesOf50()
{
    QFETCH(int, count);
    QFETCH(QList<int>, delivered);
    tagScriptedSearch search;
    search.count = count;
    search.busy = 3;
    RemoteFileSearchThread worker(nullptr, search.Calls());
    QSignalSpy pages(&worker, &RemoteFileSearchThread::SetFileInfoToView);
    QSignalSpy none(&worker, &RemoteFileSearchThread::SetFileInfoNullToView);
    worker.SetFileInfo(17);
    QVERIFY(worker.StartThread());
    for (int page = 0; page < delivered.size(); ++page)
    {
        QTRY_COMPARE(pages.size(), page + 1);
        QCOMPARE(search.Closed(), std::vector<int>{17});
        const QList<QVariant> args = pages.at(page);
        const RemoteFileRows rows = args.at(0).value<RemoteFileRows>();
        QCOMPARE(args.at(1).toInt(), delivered[page]);
        QCOMPARE(args.at(2).toInt(), count);
        QCOMPARE(rows.size(), delivered[page] - page * 50);
        QCOMPARE(rows.first().texts.first(), QString::number(page * 50 + 1));
        QCOMPARE(QString(rows.last().record.fileName),
                 QString("ch01_%1").arg(delivered[page] - 1, 4, 10, QChar('0')));
        // The next page waits for the owner.
        if (page + 1 < delivered.size())
            QTRY_VERIFY(worker.IsWaitingForOwner());
        QCOMPARE(pages.size(), page + 1);
        worker.StartNow();
    }
    QVERIFY(worker.wait(5000));
    QCOMPARE(pages.size(), delivered.size());
    QCOMPARE(none.size(), count == 0 ? 1 : 0);
    QCOMPARE(search.Closed(), std::vector<int>{17});
}

// A stop while the device keeps answering "busy" ends the run within a poll, closes the handle
// and reports nothing; a stop before the next start does not carry over to it.
void CRemoteFileSearchTest::stopWhileTheDeviceSearches()
{
    tagScriptedSearch search;
    search.busyForEver = true;
    RemoteFileSearchThread worker(nullptr, search.Calls());
    QSignalSpy none(&worker, &RemoteFileSearchThread::SetFileInfoNullToView);
    worker.SetFileInfo(3);
    QVERIFY(worker.StartThread());
    QTRY_VERIFY(search.busyAnswers > 2);
    worker.stop();
    QVERIFY(worker.wait(1000));
    QCOMPARE(search.Closed(), std::vector<int>{3});
    QCOMPARE(none.size(), 0);

    search.busyForEver = false;
    search.busy = 0;
    worker.SetFileInfo(4);
    QVERIFY(worker.StartThread());
    QVERIFY(worker.wait(5000));
    QCOMPARE(none.size(), 1);
    QCOMPARE(search.Closed(), (std::vector<int>{3, 4}));

    // A page waiting for the owner ends on a stop too.
    search.count = 60;
    search.served = 0;
    QSignalSpy pages(&worker, &RemoteFileSearchThread::SetFileInfoToView);
    worker.SetFileInfo(5);
    QVERIFY(worker.StartThread());
    QTRY_COMPARE(pages.size(), 1);
    worker.stop();
    QVERIFY(worker.wait(1000));
    QCOMPARE(pages.size(), 1);
}

// A start while a run goes on is refused and its handle closed at once.
void CRemoteFileSearchTest::secondStartClosesItsHandle()
{
    tagScriptedSearch search;
    search.busyForEver = true;
    RemoteFileSearchThread worker(nullptr, search.Calls());
    worker.SetFileInfo(1);
    QVERIFY(worker.StartThread());
    worker.SetFileInfo(2);
    QVERIFY(!worker.StartThread());
    QCOMPARE(search.Closed(), std::vector<int>{2});
    worker.stop();
    QVERIFY(worker.wait(1000));
    QCOMPARE(search.Closed(), (std::vector<int>{2, 1}));
}

void CRemoteFileSearchTest::rowTexts()
{
    DEZ_FINDDATA_V30 small;
    std::memset(&small, 0, sizeof(small));
    std::strcpy(small.fileName, "ch02_0001");
    small.start = {2026, 12, 5, 7, 8, 9};
    small.stop = {2026, 12, 5, 23, 59, 59};
    small.fileSize = 1000;
    DEZ_FINDDATA_V30 large = small;
    large.fileSize = 3u << 20;
    large.locked = 1;
    const RemoteFileRows rows = RemoteFileSearchThread::MakeRows({small, large}, 51);
    QCOMPARE(rows[0].texts, (QStringList{"51", "ch02_0001", "1M", "2026-12-05 07:08:09",
                                         "2026-12-05 23:59:59", "Unlocked"}));
    QCOMPARE(rows[1].texts.at(0), QString("52"));
    QCOMPARE(rows[1].texts.at(2), QString("3M"));
    QCOMPARE(rows[1].texts.at(5), QString("Locked"));
}
