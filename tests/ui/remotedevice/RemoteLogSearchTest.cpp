#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <mutex>
#include <tuple>

#include "RemoteDeviceFixture.h"
#include "RemoteDeviceTests.h"
#include "platform/Dudizavu/DudizavuSearch.h"
#include "ui/remotedevice/RemoteLogSearchThread.h"
#include "ui/remotedevice/RemoteLogTrans.h"

using NvrTest::LogEntry;

namespace
{
const int s_nNormal = NvrTest::s_nNormalLogHandle;
const int s_nSmart = NvrTest::s_nSmartLogHandle;

// The pages a worker hands over, each taken at once.
struct tagLogReceiver
{
    explicit tagLogReceiver(RemoteLogSearchThread& thread) : worker(thread)
    {
        QObject::connect(&thread, &RemoteLogSearchThread::SetLogInfoToView, &context,
                         [this](RemoteLogRows page, int delivered, int total)
                         {
                             rows += page;
                             pages.push_back({int(page.size()), delivered, total});
                             worker.StartNow();
                         });
        QObject::connect(&thread, &RemoteLogSearchThread::SetLogInfoNullToView, &context,
                         [this] { ++empty; });
        QObject::connect(&thread, &RemoteLogSearchThread::SearchCut, &context,
                         [this](int listed) { cuts.push_back(listed); });
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (const QStringList& row : rows)
            texts << row.value(column);
        return texts;
    }
    RemoteLogSearchThread& worker;
    QObject context;
    RemoteLogRows rows;
    std::vector<std::array<int, 3>> pages;
    int empty = 0;
    std::vector<int> cuts;
};

bool RunToEnd(RemoteLogSearchThread& thread)
{
    return QTest::qWaitFor([&thread] { return thread.isFinished(); }, 5000);
}
} // namespace

// The texts of log types: gaps, ends of the tables, unknown majors, and the search lists.
void CRemoteLogSearchTest::logTexts_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("majorText");
    QTest::addColumn<QString>("minorText");
    QTest::newRow("major 0") << 0 << 3 << ""
                             << "";
    QTest::newRow("major 5") << 5 << 1 << ""
                             << "";
    QTest::newRow("alarm gap") << 1 << 11 << "Alarm"
                               << "";
    QTest::newRow("alarm last") << 1 << 21 << "Alarm"
                                << "IP Channel Alarm Stops";
    QTest::newRow("alarm past") << 1 << 22 << "Alarm"
                                << "";
    QTest::newRow("exception gap") << 2 << 44 << "Exception"
                                   << "";
    QTest::newRow("exception 48") << 2 << 48 << "Exception"
                                  << "";
    QTest::newRow("exception last") << 2 << 55 << "Exception"
                                    << "shipin zonghe pingtai";
    QTest::newRow("operation before") << 3 << 64 << "Operation"
                                      << "";
    QTest::newRow("operation gap") << 3 << 69 << "Operation"
                                   << "";
    QTest::newRow("operation past") << 3 << 311 << "Operation"
                                    << "";
    QTest::newRow("operation spelled") << 3 << 66 << "Operation"
                                       << "Trun Off";
    QTest::newRow("operation shared") << 3 << 147 << "Operation"
                                      << "kelvo zhuan yong";
    QTest::newRow("operation last") << 3 << 310 << "Operation"
                                    << "Remote Operation: Operate Tag";
    QTest::newRow("smart") << 4 << 162 << "Information"
                           << "SMART Information";
    QTest::newRow("information gap") << 4 << 170 << "Information"
                                     << "";
    QTest::newRow("other table") << 4 << 3 << "Information"
                                 << "";
}

void CRemoteLogSearchTest::logTexts()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, majorText);
    QFETCH(QString, minorText);
    const Dizid::CRemoteLogTrans texts;
    QCOMPARE(texts.GetLogMajorType(major), majorText);
    QCOMPARE(texts.GetLogMinorType(major, minor), minorText);
}

// The search lists: per major type its codes in order with the list's own texts.
void CRemoteLogSearchTest::searchTypeLists()
{
    const auto operations = Dizid::CRemoteLogTrans::SearchMinorTypes(3);
    QCOMPARE(int(operations.size()), 66);
    QCOMPARE(operations.back().second, 144);
    QCOMPARE(operations.back().first, QString("Configure Net Disk Remotely"));
    QCOMPARE(operations[1].first, QString("Turn Off"));
    QCOMPARE(operations[4].second, 80);
    const auto exceptions = Dizid::CRemoteLogTrans::SearchMinorTypes(2);
    QCOMPARE(int(exceptions.size()), 11);
    QCOMPARE(exceptions.front().first, QString("Signal Lost"));
    QCOMPARE(exceptions.back().first, QString("IP camera has duplicated IP address"));
    QCOMPARE(int(Dizid::CRemoteLogTrans::SearchMinorTypes(1).size()), 6);
    QCOMPARE(int(Dizid::CRemoteLogTrans::SearchMinorTypes(4).size()), 9);
    QVERIFY(Dizid::CRemoteLogTrans::SearchMinorTypes(0).empty());
    QCOMPARE(Dizid::CRemoteLogTrans().GetLogTime(DEZ_TIME{2013, 5, 7, 8, 9, 10}),
             QString("2013-05-07 08:09:10"));
}

// Which searches a query reads; both handles are closed once whether read or not.
void CRemoteLogSearchTest::searchesTheQueryNeeds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("normalRead");
    QTest::addColumn<bool>("smartRead");
    QTest::newRow("all") << 0 << 1 << 3 << true << true;
    QTest::newRow("by time") << 2 << 3 << 0 << true << true;
    QTest::newRow("smart only") << 1 << 4 << 162 << false << true;
    QTest::newRow("information") << 3 << 4 << 0 << true << true;
    QTest::newRow("any type") << 1 << 0 << 0 << true << true;
    QTest::newRow("any major, smart minor") << 1 << 0 << 162 << true << true;
    QTest::newRow("alarm") << 1 << 1 << 0 << true << false;
    QTest::newRow("start recording") << 3 << 4 << 163 << true << false;
}

void CRemoteLogSearchTest::searchesTheQueryNeeds()
{
    QFETCH(int, mode);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, normalRead);
    QFETCH(bool, smartRead);
    NvrTest::tagLogScript script;
    script.entries[s_nNormal] = {LogEntry(10, 0, 5, 3, 112)};
    script.entries[s_nSmart] = {LogEntry(10, 0, 3, 4, 162)};
    RemoteLogSearchThread thread(nullptr, script.Calls());
    tagLogReceiver receiver(thread);
    thread.SetQueryInfo(1, s_nNormal, s_nSmart, mode, major, minor, nullptr, nullptr);
    QCOMPARE(thread.IsOnlySmartInfo(), !normalRead);
    QCOMPARE(thread.IsNeedSmartInfo(), smartRead);
    QVERIFY(thread.StartThread());
    QVERIFY(RunToEnd(thread));
    QCoreApplication::processEvents();
    QCOMPARE(script.Reads(s_nNormal) > 0, normalRead);
    QCOMPARE(script.Reads(s_nSmart) > 0, smartRead);
    std::vector<int> closed = script.Closed();
    std::sort(closed.begin(), closed.end());
    QCOMPARE(closed, (std::vector<int>{s_nNormal, s_nSmart}));
    QCOMPARE(int(receiver.rows.size()), int(normalRead) + int(smartRead));
}

// Entries of both searches come merged oldest first, numbered over all pages, 50 to a page;
// the row texts follow the entry.
void CRemoteLogSearchTest::mergedPagesInTimeOrder()
{
    NvrTest::tagLogScript script;
    script.busy = 3;
    DEZ_LOG_V30 described = LogEntry(10, 0, 5, 3, 119);
    described.logChannel = 7;
    std::strcpy(described.remoteOperator, "admin");
    std::strcpy(described.remoteHostAddress, "127.0.0.1");
    std::strcpy(described.description, "first line\nsecond line");
    script.entries[s_nNormal] = {described, LogEntry(10, 0, 1, 2, 39)};
    for (int second = 0; second < 117; ++second)
        script.entries[s_nNormal].push_back(LogEntry(11, second / 60, second % 60, 1, 3));
    script.entries[s_nSmart] = {LogEntry(10, 0, 3, 4, 162)};
    RemoteLogSearchThread thread(nullptr, script.Calls());
    tagLogReceiver receiver(thread);
    thread.SetQueryInfo(1, s_nNormal, s_nSmart, 0, 0, 0, nullptr, nullptr);
    QVERIFY(thread.StartThread());
    QVERIFY(QTest::qWaitFor([&receiver] { return receiver.rows.size() == 120; }, 5000));
    QVERIFY(RunToEnd(thread));
    QCOMPARE(receiver.pages,
             (std::vector<std::array<int, 3>>{{50, 50, 120}, {50, 100, 120}, {20, 120, 120}}));
    QCOMPARE(receiver.Column(0).last(), QString("120"));
    QCOMPARE(receiver.Column(1).mid(0, 3),
             (QStringList{"2024-05-07 10:00:01", "2024-05-07 10:00:03", "2024-05-07 10:00:05"}));
    const QStringList row = receiver.rows[2];
    QCOMPARE(row, (QStringList{"3", "2024-05-07 10:00:05", "Operation", "Set Parameters Remotely", "admin",
                               "", "127.0.0.1", "Camera 07", "first line second line"}));
    QCOMPARE(receiver.rows[0][7], QString());
    QCOMPARE(receiver.rows[1][3], QString("SMART Information"));
}

// A search that fails part-way (the device's time limit on an endless search) says that the
// list was cut after what it lists; one that fails at once is no "nothing found".
void CRemoteLogSearchTest::aFailedSearchSaysTheListIsCut()
{
    const struct
    {
        const char* name;
        int normalEntries;
        int normalLast;
        std::vector<int> cuts;
        int empty;
    } cases[] = {{"ended", 3, DEZ_FIND_END, {}, 0},
                 {"failed part-way", 3, DEZ_FIND_FAILED, {4}, 0},
                 {"failed at once", 0, DEZ_FIND_FAILED, {1}, 0}};
    for (const auto& run : cases)
    {
        NvrTest::tagLogScript script;
        for (int second = 0; second < run.normalEntries; ++second)
            script.entries[s_nNormal].push_back(LogEntry(11, 0, second, 1, 3));
        script.lastAnswer[s_nNormal] = run.normalLast;
        script.entries[s_nSmart] = {LogEntry(10, 0, 3, 4, 162)};
        RemoteLogSearchThread thread(nullptr, script.Calls());
        tagLogReceiver receiver(thread);
        thread.SetQueryInfo(1, s_nNormal, s_nSmart, 0, 0, 0, nullptr, nullptr);
        QVERIFY(thread.StartThread());
        QVERIFY2(RunToEnd(thread), run.name);
        QCoreApplication::processEvents();
        QCOMPARE(receiver.rows.size(), run.normalEntries + 1);
        QVERIFY2(receiver.cuts == run.cuts, run.name);
        QCOMPARE(receiver.empty, run.empty);
    }
}

// A device answers a search of its whole log with its oldest 4000 entries: the search reads on by
// time from the last second it got (two entries a second, so that second comes twice) and lists
// the newest 4000, each once.
void CRemoteLogSearchTest::wholeLogListsItsNewestEntries()
{
    const int total = 5500;
    std::vector<DEZ_LOG_V30> device;
    for (int index = 0; index < total; ++index)
    {
        const int second = index / 2;
        device.push_back(LogEntry(second / 3600, second / 60 % 60, second % 60, 3, 112));
    }
    NvrTest::tagLogScript script;
    script.entries[s_nNormal].assign(device.begin(), device.begin() + DEZ_MAX_RESULTS_PER_SEARCH);
    std::vector<int> opened;
    tagLogSearchCalls calls = script.Calls();
    calls.open = [&](int, int mode, int, int, const DEZ_TIME* start, const DEZ_TIME*, int)
    {
        std::lock_guard<std::mutex> lock(script.mutex);
        const int handle = 40 + int(opened.size());
        opened.push_back(mode);
        auto from = std::find_if(device.begin(), device.end(),
                                 [start](const DEZ_LOG_V30& entry)
                                 {
                                     return std::tie(entry.logTime.hour, entry.logTime.minute,
                                                     entry.logTime.second) >=
                                            std::tie(start->hour, start->minute, start->second);
                                 });
        const auto to = device.end() - from > DEZ_MAX_RESULTS_PER_SEARCH ? from + DEZ_MAX_RESULTS_PER_SEARCH
                                                                         : device.end();
        script.entries[handle].assign(from, to);
        return handle;
    };
    RemoteLogSearchThread thread(nullptr, calls);
    tagLogReceiver receiver(thread);
    thread.SetQueryInfo(1, s_nNormal, s_nSmart, DEZ_LOG_QUERY_ALL, 0, 0, nullptr, nullptr);
    QVERIFY(thread.StartThread());
    QVERIFY(QTest::qWaitFor([&] { return receiver.rows.size() == DEZ_MAX_RESULTS_PER_SEARCH; }, 20000));
    QVERIFY(RunToEnd(thread));
    QCOMPARE(opened, std::vector<int>{DEZ_LOG_QUERY_BY_TIME});
    const QStringList times = receiver.Column(1);
    QCOMPARE(times.first(), QString("2024-05-07 00:12:30")); // entry 1500, second 750
    QCOMPARE(times.last(), QString("2024-05-07 00:45:49"));  // entry 5499, second 2749
    QCOMPARE(times.count(times.last()), 2);
    QCOMPARE(times.count(QString("2024-05-07 00:33:19")), 2); // the second read twice, listed once
}

// A stop while the device is still searching ends the run without a page; both handles closed;
// a start while running closes the handles it was given.
void CRemoteLogSearchTest::stopWhileTheDeviceSearches()
{
    NvrTest::tagLogScript script;
    script.busy = -1;
    RemoteLogSearchThread thread(nullptr, script.Calls());
    tagLogReceiver receiver(thread);
    thread.SetQueryInfo(1, s_nNormal, s_nSmart, 0, 0, 0, nullptr, nullptr);
    QVERIFY(thread.StartThread());
    QVERIFY(QTest::qWaitFor([&script] { return script.Reads(s_nNormal) > 2; }, 5000));
    thread.SetQueryInfo(1, 31, 32, 0, 0, 0, nullptr, nullptr);
    QVERIFY(!thread.StartThread());
    thread.stop();
    QVERIFY(RunToEnd(thread));
    QCoreApplication::processEvents();
    std::vector<int> closed = script.Closed();
    std::sort(closed.begin(), closed.end());
    QCOMPARE(closed, (std::vector<int>{s_nNormal, s_nSmart, 31, 32}));
    QVERIFY(receiver.rows.isEmpty());
    QCOMPARE(receiver.empty, 0);
}

void CRemoteLogSearchTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
}

void CRemoteLogSearchTest::cleanupTestCase()
{
    m_pDb.reset();
}
