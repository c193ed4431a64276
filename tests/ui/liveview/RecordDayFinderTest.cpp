// The record-day finder: when it queries, what it answers, and that a failed query is asked again.
#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"

#include "module/InfoMgr/GroupMgr/Group/Stream.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

namespace
{
// The finder with its device query replaced: answers the first day of the span, or fails.
class CFakeFinder : public CCheckRemoteFileExistThread
{
public:
    std::atomic<int> queries{0};
    std::atomic<bool> fail{false};
    std::atomic<bool> hold{false}; // keeps a query running until cleared

protected:
    bool ThreadGetFileExistDate(qint64 begin, qint64, Dizid::CHandle<Dizid::CStream>) override
    {
        ++queries;
        while (hold)
            QThread::msleep(5);
        if (fail)
            return false;
        m_vecExistDates = {begin};
        return true;
    }
};

const QDate s_march1(2026, 3, 1);
const QDate s_march31(2026, 3, 31);
} // namespace

class RecordDayFinderTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_finder = std::make_unique<CFakeFinder>();
        QVERIFY(m_finder->InitThread());
    }
    void cleanup()
    {
        m_finder->hold = false;
        m_finder->UninitThread();
        m_finder.reset();
    }
    void QueriesOnlyWhatItDoesNotKnow();
    void BurstCollapsesIntoTheNewest();
    void SpanStillSearchedAnswersAtOnce();
    void FailedQueryIsAskedAgain();
    void NothingAfterUninit();

private:
    std::vector<QDate> Days()
    {
        std::vector<QDate> days;
        m_finder->GetExistFileDate(days);
        return days;
    }
    std::unique_ptr<CFakeFinder> m_finder;
    const Dizid::CHandle<Dizid::CStream> m_camera; // one camera object, copied into every request
};

void RecordDayFinderTest::QueriesOnlyWhatItDoesNotKnow()
{
    QSignalSpy finished(m_finder.get(), &CCheckRemoteFileExistThread::SignalCheckFinish);
    m_finder->StartCheck(s_march1, s_march31, m_camera, false);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(Days(), std::vector<QDate>{s_march1});
    m_finder->StartCheck(QDate(2026, 3, 10), QDate(2026, 3, 20), m_camera, false); // inside: answered at once
    QCOMPARE(finished.size(), 2);
    QCOMPARE(m_finder->queries.load(), 1);
    QCOMPARE(Days(), std::vector<QDate>{s_march1});
    m_finder->StartCheck(s_march1, s_march31, m_camera, true); // forced
    QTRY_COMPARE(finished.size(), 3);
    QCOMPARE(m_finder->queries.load(), 2);
    m_finder->StartCheck(QDate(2026, 2, 1), QDate(2026, 2, 28), m_camera, false); // earlier month
    QTRY_COMPARE(finished.size(), 4);
    QCOMPARE(Days(), std::vector<QDate>{QDate(2026, 2, 1)});
    QCOMPARE(m_finder->queries.load(), 3);
}

void RecordDayFinderTest::BurstCollapsesIntoTheNewest()
{
    QSignalSpy finished(m_finder.get(), &CCheckRemoteFileExistThread::SignalCheckFinish);
    m_finder->hold = true;
    m_finder->StartCheck(s_march1, s_march31, m_camera, false);
    QTRY_COMPARE(m_finder->queries.load(), 1);
    QVERIFY(Days().empty()); // a search runs
    m_finder->StartCheck(QDate(2026, 4, 1), QDate(2026, 4, 30), m_camera, false);
    m_finder->StartCheck(QDate(2026, 5, 1), QDate(2026, 5, 31), m_camera, false);
    m_finder->hold = false;
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(m_finder->queries.load(), 2); // the superseded search gave no signal; April was never asked
    QCOMPARE(Days(), std::vector<QDate>{QDate(2026, 5, 1)});
}

// A part of a span whose search is queued or runs is not searched again: it is answered at once
// (nothing to read yet), and the running search's own signal follows.
void RecordDayFinderTest::SpanStillSearchedAnswersAtOnce()
{
    QSignalSpy finished(m_finder.get(), &CCheckRemoteFileExistThread::SignalCheckFinish);
    m_finder->hold = true;
    m_finder->StartCheck(s_march1, s_march31, m_camera, false);
    m_finder->StartCheck(QDate(2026, 3, 5), QDate(2026, 3, 6), m_camera, false); // queued or running
    QCOMPARE(finished.size(), 1);
    QTRY_COMPARE(m_finder->queries.load(), 1);
    m_finder->StartCheck(QDate(2026, 3, 7), QDate(2026, 3, 8), m_camera, false); // running
    QCOMPARE(finished.size(), 2);
    QVERIFY(Days().empty());
    m_finder->hold = false;
    QTRY_COMPARE(finished.size(), 3);
    QCOMPARE(m_finder->queries.load(), 1);
    QCOMPARE(Days(), std::vector<QDate>{s_march1});
}

void RecordDayFinderTest::FailedQueryIsAskedAgain()
{
    QSignalSpy finished(m_finder.get(), &CCheckRemoteFileExistThread::SignalCheckFinish);
    m_finder->fail = true;
    m_finder->StartCheck(s_march1, s_march31, m_camera, false);
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(Days().empty());
    m_finder->fail = false;
    m_finder->StartCheck(s_march1, s_march31, m_camera, false); // not "no recordings": asked again
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(m_finder->queries.load(), 2);
    QCOMPARE(Days(), std::vector<QDate>{s_march1});
}

void RecordDayFinderTest::NothingAfterUninit()
{
    m_finder->UninitThread();
    QSignalSpy finished(m_finder.get(), &CCheckRemoteFileExistThread::SignalCheckFinish);
    m_finder->StartCheck(s_march1, s_march31, m_camera, true);
    QTest::qWait(250);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(m_finder->queries.load(), 0);
    // Days past 2038 keep their time.
    QCOMPARE(CCheckRemoteFileExistThread::DayTime(QDate(2040, 1, 2)),
             QDateTime(QDate(2040, 1, 2), QTime()).toSecsSinceEpoch());
    QVERIFY(CCheckRemoteFileExistThread::DayTime(QDate(2040, 1, 2)) > qint64(2147483647));
}

int RunRecordDayFinderTest(int argc, char** argv)
{
    RecordDayFinderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecordDayFinderTest.moc"
