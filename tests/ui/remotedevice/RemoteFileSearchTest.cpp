#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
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
    int distinct = 0; // above 0: the names repeat after this many
    int echoAt = -1;  // that answer gives the file before it again, the next ones go on with new files
    int ending = DEZ_FIND_END;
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
                return ending;
            const int answer = served.load();
            const int file =
                distinct > 0 ? answer % distinct : answer - (echoAt >= 0 && answer >= echoAt ? 1 : 0);
            std::snprintf(record->fileName, sizeof(record->fileName), "ch01_%04d", file);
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

// A file the device gives again is listed once; the distinct files found are said while the
// device answers; the end says how many were listed and whether the list is whole: the SDK ends
// a search at the device's most answers, and a failed search ends it early.  A device that only
// went over its files again until its most answers gave every file it had: that list is not cut.
void CRemoteFileSearchTest::eachFileOnceAndTheEndSaid_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("distinct"); // below 0: the answer of that number repeats the one before
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("end"); // "complete", "at limit", "repeated" or "broken"
    QTest::newRow("whole") << 120 << 0 << DEZ_FIND_END << 120 << "complete";
    QTest::newRow("repeats within a whole list") << 130 << 120 << DEZ_FIND_END << 120 << "complete";
    QTest::newRow("endless repeats up to the limit")
        << DEZ_MAX_RESULTS_PER_SEARCH << 120 << DEZ_FIND_END << 120 << "repeated";
    QTest::newRow("seven files repeated up to the limit")
        << DEZ_MAX_RESULTS_PER_SEARCH << 7 << DEZ_FIND_END << 7 << "repeated";
    QTest::newRow("new files after a repeat cut at the limit")
        << DEZ_MAX_RESULTS_PER_SEARCH << -10 << DEZ_FIND_END << DEZ_MAX_RESULTS_PER_SEARCH - 1 << "at limit";
    QTest::newRow("distinct files cut at the limit")
        << DEZ_MAX_RESULTS_PER_SEARCH << 0 << DEZ_FIND_END << DEZ_MAX_RESULTS_PER_SEARCH << "at limit";
    QTest::newRow("failed on the way") << 70 << 0 << DEZ_FIND_FAILED << 70 << "broken";
    QTest::newRow("failed before any file") << 0 << 0 << DEZ_FIND_FAILED << 0 << "broken";
}

void CRemoteFileSearchTest::eachFileOnceAndTheEndSaid()
{
    QFETCH(int, answers);
    QFETCH(int, distinct);
    QFETCH(int, ending);
    QFETCH(int, listed);
    QFETCH(QString, end);
    tagScriptedSearch search;
    search.count = answers;
    search.distinct = std::max(distinct, 0);
    search.echoAt = distinct < 0 ? -distinct : -1;
    search.ending = ending;
    RemoteFileSearchThread worker(nullptr, search.Calls());
    QSignalSpy found(&worker, &RemoteFileSearchThread::SignalFound);
    QSignalSpy pages(&worker, &RemoteFileSearchThread::SetFileInfoToView);
    QSignalSpy complete(&worker, &RemoteFileSearchThread::SearchComplete);
    QSignalSpy cut(&worker, &RemoteFileSearchThread::SearchCut);
    QSignalSpy repeated(&worker, &RemoteFileSearchThread::SearchRepeated);
    QSignalSpy none(&worker, &RemoteFileSearchThread::SetFileInfoNullToView);
    // The owner takes every page as it comes.
    connect(&worker, &RemoteFileSearchThread::SetFileInfoToView, &worker, [&worker] { worker.StartNow(); });
    worker.SetFileInfo(9);
    QVERIFY(worker.StartThread());
    QTRY_VERIFY_WITH_TIMEOUT(complete.size() + cut.size() + repeated.size() > 0, 20000);
    QVERIFY(worker.wait(5000));
    QCOMPARE(none.size(), 0);
    QSet<QByteArray> names;
    int rows = 0;
    for (const QList<QVariant>& page : pages)
    {
        for (const tagRemoteFileRow& row : page.at(0).value<RemoteFileRows>())
        {
            names.insert(QByteArray(row.record.fileName));
            QCOMPARE(row.texts.first(), QString::number(++rows));
        }
    }
    QCOMPARE(rows, listed);
    QCOMPARE(int(names.size()), listed);
    QCOMPARE(found.size(), listed / RemoteFileSearchThread::s_nFoundStep);
    if (!found.isEmpty())
        QCOMPARE(found.last().at(0).toInt(), listed - listed % RemoteFileSearchThread::s_nFoundStep);
    const bool isCut = end == "at limit" || end == "broken";
    QCOMPARE(complete.size(), end == "complete" ? 1 : 0);
    QCOMPARE(repeated.size(), end == "repeated" ? 1 : 0);
    QCOMPARE(cut.size(), isCut ? 1 : 0);
    const QList<QVariant> said = isCut               ? cut.first()
                                 : end == "complete" ? complete.first()
                                                     : repeated.first();
    QCOMPARE(said.at(0).toInt(), listed);
    if (isCut)
        QCOMPARE(said.at(1).toBool(), end == "at limit");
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
