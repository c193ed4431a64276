// The logic under the log search page, against a seeded database: kind and sub-kind lists,
// row adapters with their name look-ups, and the search worker's chunked hand-over.
#include <QtTest>

#include <memory>

#include "LogSearchTest.h"
#include "LogSite.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/logs/search/LogSearchData.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/users/logs/search/LogSubTypeModel.h"
#include "ui/users/logs/search/LogTypeModel.h"
#include "ui/users/logs/search/OperatorLogSearchData.h"
#include "ui/widgets/views/model/TreeViewItem.h"

using DizidTest::CLogSite;
using DizidTest::kJune1;
using DizidTest::kNone;

namespace
{
// Collects the chunks of one search on the test's thread, acknowledging each unless told not to.
struct CChunks : QObject
{
    struct tagChunk
    {
        int current;
        int total;
        QStringList ids;
        QStringList contents;
    };
    CLogSearchThread& thread;
    bool acknowledge = true;
    QList<tagChunk> chunks;

    explicit CChunks(CLogSearchThread& searchThread) : thread(searchThread)
    {
        connect(&thread, &CLogSearchThread::SetInfoToView, this,
                [this](QList<CTreeViewItem*> rows, int current, int total)
                {
                    tagChunk chunk{current, total, {}, {}};
                    for (CTreeViewItem* row : rows)
                    {
                        chunk.ids << row->data(0, Qt::DisplayRole).toString();
                        chunk.contents << row->data(2, Qt::DisplayRole).toString();
                    }
                    qDeleteAll(rows);
                    chunks << chunk;
                    if (acknowledge)
                        thread.StartNow();
                });
    }
    QStringList AllContents() const
    {
        QStringList all;
        for (const tagChunk& chunk : chunks)
            all << chunk.contents;
        return all;
    }
};

std::vector<unsigned> AllUsers(const CLogSite& site)
{
    return {site.User("root"), site.User("admin"), site.User("op")};
}

// Starts a search of the system logs of every user on June 1st.
bool StartDaySearch(CLogSearchThread& thread, const CLogSite& site)
{
    thread.SetLogInfo(2, kNone, AllUsers(site), kNone, kNone, kJune1, kJune1 + 86400);
    return thread.StartThread();
}
} // namespace

LogSearchTest::LogSearchTest() = default;
LogSearchTest::~LogSearchTest() = default;

void LogSearchTest::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

void LogSearchTest::init()
{
    m_pSite = std::make_unique<CLogSite>();
}

void LogSearchTest::cleanup()
{
    m_pSite.reset();
}

void LogSearchTest::subKindRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("lastCode");
    QTest::newRow("alarm") << 0 << 19 << "Audio Mutation Alarm" << 1202;
    QTest::newRow("operation") << 1 << 19 << "Device Setalarm" << 21;
    QTest::newRow("system") << 2 << 5 << "UnLock" << 3;
    QTest::newRow("no kind 3") << 3 << 0 << QString() << 0;
    QTest::newRow("no kind -1") << -1 << 0 << QString() << 0;
}

// One row per named code in ascending order, "All" (-1) first, the tool tip equal to the text.
void LogSearchTest::subKindRows()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(QString, last);
    QFETCH(int, lastCode);
    CLogSubTypeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.OnLogTypeChanged(kind);
    QCOMPARE(model.rowCount(), rows);
    QList<int> codes;
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex index = model.index(row, 0);
        codes << index.data(Qt::UserRole).toInt();
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), index.data().toString());
    }
    if (rows == 0)
        return;
    QCOMPARE(model.index(0, 0).data().toString(), QString("All"));
    QCOMPARE(codes.first(), -1);
    QCOMPARE(model.index(rows - 1, 0).data().toString(), last);
    QCOMPARE(codes.last(), lastCode);
    QVERIFY(std::is_sorted(codes.begin(), codes.end()));
    for (int unnamed : {4, 7, 17, 20})
        QVERIFY(kind != 1 || !codes.contains(unnamed));
}

void LogSearchTest::kindNames()
{
    CLogTypeModel kinds;
    QCOMPARE(kinds.rowCount(), 3);
    QCOMPARE(kinds.index(1, 0).data().toString(), QString("Operation Log"));
    QCOMPARE(kinds.index(2, 0).data(Qt::UserRole).toInt(), 2);
    QCOMPARE(CLogTypeModel::GetLogName(CLogTypeModel::LogType(3)), QString());
    CLogSubTypeModel subKinds;
    QCOMPARE(subKinds.rowCount(), 19); // the alarm kind at construction
    QCOMPARE(subKinds.GetLogSubName(5, -1), QString());
    QCOMPARE(subKinds.GetAlarmLogSubName(11), QString());
    QCOMPARE(subKinds.GetAlarmLogSubName(905), QString());
}

// Names come from the managers once; what no longer exists leaves an empty name.
void LogSearchTest::adaptersResolveNames()
{
    Dizid::tagOperationLog byCamera;
    byCamera.StreamLSH = m_pSite->m_desk->GetLSH();
    byCamera.CurrentUserLSH = m_pSite->User("op");
    byCamera.IsSnapshot = true;
    byCamera.SnapShotFileLSH = 7;
    Dizid::tagOperationLog lostCamera;
    lostCamera.StreamLSH = 999;
    lostCamera.DeviceLSH = m_pSite->m_device->GetLSH();
    lostCamera.CurrentUserLSH = 4242; // a user deleted since
    lostCamera.IsClip = true;
    lostCamera.IsSnapshot = true;
    Dizid::tagALarmLog ofDevice;
    ofDevice.DeviceLSH = m_pSite->m_device->GetLSH();
    ofDevice.ChannelLSH = kNone;
    Dizid::tagALarmLog ofChannel = ofDevice;
    ofChannel.ChannelLSH = m_pSite->m_gate->GetChannelLSH();
    Dizid::tagALarmLog ofLostDevice;
    ofLostDevice.DeviceLSH = 777;
    std::strcpy(ofLostDevice.Details, "disk 2");
    std::strcpy(ofLostDevice.Comment, "checked");
    Dizid::tagSystemLog login;
    login.CurrentUserLSH = m_pSite->User("admin");

    const std::vector<Dizid::tagALarmLog> alarms = {ofDevice, ofChannel, ofLostDevice};
    const std::vector<Dizid::tagOperationLog> operations = {byCamera, lostCamera};
    const std::vector<Dizid::tagSystemLog> systems = {login};
    std::vector<CLogSearchData*> adapters = TransformLogs(alarms, operations, systems);
    std::vector<std::unique_ptr<CLogSearchData>> owned(adapters.begin(), adapters.end());
    QCOMPARE(int(owned.size()), 6);
    for (int position = 0; position < 6; ++position)
        QCOMPARE(owned[position]->GetMaxNum(), position);
    QCOMPARE(owned[0]->GetID(), 1);
    QCOMPARE(owned[3]->GetID(), 0);

    QCOMPARE(owned[0]->GetServerName(), std::string("dvr-east"));
    QCOMPARE(owned[0]->GetChannelName(), std::string());
    QVERIFY(!owned[1]->GetChannelName().empty());
    QCOMPARE(owned[2]->GetServerName(), std::string());
    QCOMPARE(owned[2]->GetAlarmDetail(), std::string("disk 2"));
    QCOMPARE(owned[2]->GetComment(), std::string("checked"));
    QCOMPARE(owned[2]->GetIconName(), std::string());

    // DeviceLSH -1: the device is the one behind the camera's channel.
    QCOMPARE(owned[3]->GetServerName(), std::string("dvr-east"));
    QVERIFY(!owned[3]->GetChannelName().empty());
    QCOMPARE(owned[3]->GetUserName(), std::string("op"));
    QCOMPARE(owned[3]->GetIconName(), std::string(COperatorLogSearchData::s_szSnapshotIcon));
    QCOMPARE(owned[3]->GetSnapshotLSH(), 7u);
    QCOMPARE(owned[4]->GetChannelName(), std::string());
    QCOMPARE(owned[4]->GetServerName(), std::string("dvr-east"));
    QCOMPARE(owned[4]->GetUserName(), std::string());
    QCOMPARE(owned[4]->GetIconName(), std::string(COperatorLogSearchData::s_szClipIcon));
    QCOMPARE(owned[5]->GetUserName(), std::string("admin"));
    QCOMPARE(owned[5]->GetServerName(), std::string());
    QVERIFY(TransformLogs({}, {}, {}).empty());
}

void LogSearchTest::handsOverInChunks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("currents");
    QTest::addColumn<int>("total");
    QTest::newRow("none") << 0 << QList<int>{1} << 1;
    QTest::newRow("one chunk") << 500 << QList<int>{500} << 500;
    QTest::newRow("three chunks") << 1200 << QList<int>{500, 1000, 1200} << 1200;
}

// Chunks of 500 in time order, numbered over the whole search; no rows: one empty hand-over.
void LogSearchTest::handsOverInChunks()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, currents);
    QFETCH(int, total);
    // Inserted newest first, so the order shown comes from the sort.
    if (rows > 0)
        m_pSite->SeedSystem(rows, kJune1 + rows, -1, 0, m_pSite->User("root"), "login");
    CLogSearchThread thread;
    CChunks chunks(thread);
    QVERIFY(StartDaySearch(thread, *m_pSite));
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
    QCoreApplication::processEvents();
    QCOMPARE(chunks.chunks.size(), currents.size());
    for (int i = 0; i < currents.size(); ++i)
    {
        QCOMPARE(chunks.chunks[i].current, currents[i]);
        QCOMPARE(chunks.chunks[i].total, total);
    }
    const QStringList contents = chunks.AllContents();
    QCOMPARE(contents.size(), rows);
    for (int i = 0; i < rows; ++i)
        QCOMPARE(contents[i], QString("login %1").arg(rows - i));
    if (rows > 0)
        QCOMPARE(chunks.chunks.last().ids.last(), QString::number(rows));
    QVERIFY(!thread.IsCapped());
}

// More rows than the limit: 10000 rows in time order, and the search says it was capped.
void LogSearchTest::capsAtTheLimit()
{
    m_pSite->SeedSystem(12000, kJune1 + 12000, -1, 1, m_pSite->User("op"), "logout");
    CLogSearchThread thread;
    CChunks chunks(thread);
    thread.SetLogInfo(2, 1, {m_pSite->User("op")}, kNone, kNone, kJune1, kJune1 + 86400);
    QVERIFY(thread.StartThread());
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
    QCOMPARE(chunks.chunks.size(), 20);
    QCOMPARE(chunks.chunks.last().current, 10000);
    QCOMPARE(chunks.chunks.last().total, 10000);
    QVERIFY(thread.IsCapped());
    const QStringList contents = chunks.AllContents();
    QCOMPARE(contents.size(), 10000);
    // The oldest 10000, in time order (stored newest first).
    for (int i = 1; i < contents.size(); ++i)
        QVERIFY(contents[i - 1].mid(7).toInt() > contents[i].mid(7).toInt());
    QCOMPARE(contents.first(), QString("logout 12000"));
    QCOMPARE(contents.last(), QString("logout 2001"));
}

// Stopped while it waits after a chunk: nothing more is built and the worker ends.
void LogSearchTest::stopsWhileWaiting()
{
    m_pSite->SeedSystem(1200, kJune1, 1, 0, m_pSite->User("root"), "login");
    CLogSearchThread thread;
    CChunks chunks(thread);
    chunks.acknowledge = false;
    QVERIFY(StartDaySearch(thread, *m_pSite));
    QTRY_COMPARE(chunks.chunks.size(), 1);
    QVERIFY(!thread.isFinished());
    QVERIFY(!thread.StartThread());
    thread.stop();
    QVERIFY(thread.wait(10000));
    QCoreApplication::processEvents();
    QCOMPARE(chunks.chunks.size(), 1);
    // The object serves the next search.
    chunks.acknowledge = true;
    QVERIFY(thread.StartThread());
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
    QCOMPARE(chunks.chunks.size(), 4);
}

// Destroying the worker mid-search stops it and waits; a kind that is no kind emits nothing.
void LogSearchTest::endsCleanly()
{
    m_pSite->SeedSystem(600, kJune1, 1, 0, m_pSite->User("root"), "login");
    {
        CLogSearchThread thread;
        CChunks chunks(thread);
        chunks.acknowledge = false;
        QVERIFY(StartDaySearch(thread, *m_pSite));
        QTRY_COMPARE(chunks.chunks.size(), 1);
    }
    CLogSearchThread other;
    CChunks none(other);
    other.SetLogInfo(5, kNone, AllUsers(*m_pSite), kNone, kNone, kJune1, kJune1 + 86400);
    QVERIFY(other.StartThread());
    QVERIFY(other.wait(10000));
    QCoreApplication::processEvents();
    QVERIFY(none.chunks.isEmpty());
}

// The filters reach the queries: kind, sub-kind, users, group, camera and the inclusive range.
void LogSearchTest::filtersReachTheQueries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("users");
    QTest::addColumn<int>("group");  // 0 none, 1 Lobby
    QTest::addColumn<int>("camera"); // 0 none, 1 Door
    QTest::addColumn<int>("rows");
    QTest::newRow("ptz of op") << 1 << 3 << "op" << 0 << 0 << 3;
    QTest::newRow("ptz of root") << 1 << 3 << "root" << 0 << 0 << 0;
    QTest::newRow("all operations") << 1 << -1 << "op,root" << 0 << 0 << 5;
    QTest::newRow("ptz at the door") << 1 << 3 << "op" << 1 << 1 << 2;
    QTest::newRow("motion alarms") << 0 << 3 << "root" << 0 << 0 << 4;
    QTest::newRow("motion alarms of lobby") << 0 << 3 << "root" << 1 << 0 << 3;
    QTest::newRow("hdd full") << 0 << 1 << "root" << 0 << 0 << 0;
    QTest::newRow("logins") << 2 << 0 << "admin" << 0 << 0 << 2;
}

void LogSearchTest::filtersReachTheQueries()
{
    QFETCH(int, kind);
    QFETCH(int, subType);
    QFETCH(QString, users);
    QFETCH(int, group);
    QFETCH(int, camera);
    QFETCH(int, rows);
    CLogSite& site = *m_pSite;
    const uint32_t lobby = site.m_lobby->GetLSH();
    site.SeedOperation(2, kJune1 + 10, 5, 300, site.User("op"), lobby, site.m_door->GetLSH(), "ptz door");
    site.SeedOperation(1, kJune1 + 20, 5, 300, site.User("op"), site.m_yard->GetLSH(), site.m_gate->GetLSH(),
                       "ptz gate");
    site.SeedOperation(2, kJune1 + 30, 5, 100, site.User("root"), kNone, kNone, "group added");
    site.SeedOperation(1, kJune1 + 86401, 5, 300, site.User("op"), lobby, site.m_door->GetLSH(), "late");
    site.SeedAlarm(3, kJune1 + 40, 5, 3, site.m_device->GetLSH(), site.m_door->GetChannelLSH(),
                   site.User("root"), "motion door");
    site.SeedAlarm(1, kJune1 + 50, 5, 3, site.m_device->GetLSH(), site.m_gate->GetChannelLSH(),
                   site.User("root"), "motion gate");
    site.SeedSystem(2, kJune1, 86400, 0, site.User("admin"), "login"); // at both ends of the range
    std::vector<unsigned> keys;
    for (const QString& name : users.split(','))
        keys.push_back(site.User(name.toStdString()));
    const unsigned groupKey = group == 1 ? lobby : kNone;
    const unsigned cameraKey = camera == 1 ? site.m_door->GetLSH() : kNone;
    CLogSearchThread thread;
    CChunks chunks(thread);
    thread.SetLogInfo(unsigned(kind), unsigned(subType), keys, groupKey, cameraKey, kJune1, kJune1 + 86400);
    QVERIFY(thread.StartThread());
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
    QCOMPARE(chunks.AllContents().size(), rows);
}

// 100000 rows of each kind: a month finds the first 10000 and says so, a narrow range finds
// exactly its rows, and a search stopped during its query hands nothing over.
void LogSearchTest::searchesAHundredThousandRowsPerKind()
{
    CLogSite& site = *m_pSite;
    const uint32_t root = site.User("root");
    site.SeedSystem(100000, kJune1, 10, 0, root, "login");
    site.SeedOperation(100000, kJune1, 10, 300, root, site.m_lobby->GetLSH(), site.m_door->GetLSH(), "ptz");
    site.SeedAlarm(100000, kJune1, 10, 3, site.m_device->GetLSH(), site.m_door->GetChannelLSH(), root,
                   "motion");
    for (unsigned kind : {0u, 1u, 2u})
    {
        CLogSearchThread thread;
        CChunks chunks(thread);
        thread.SetLogInfo(kind, kNone, {root}, kNone, kNone, kJune1, kJune1 + 2591999);
        QVERIFY(thread.StartThread());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        QCOMPARE(chunks.chunks.last().total, 10000);
        QVERIFY(thread.IsCapped());

        chunks.chunks.clear();
        thread.SetLogInfo(kind, kNone, {root}, kNone, kNone, kJune1 + 500000, kJune1 + 500000 + 11999);
        QVERIFY(thread.StartThread());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        QCOMPARE(chunks.chunks.size(), 3);
        QCOMPARE(chunks.chunks.last().total, 1200);
        QVERIFY(!thread.IsCapped());

        chunks.chunks.clear();
        thread.SetLogInfo(kind, kNone, {root}, kNone, kNone, kJune1, kJune1 + 2591999);
        QVERIFY(thread.StartThread());
        thread.stop();
        QVERIFY(thread.wait(30000));
        QCoreApplication::processEvents();
        QVERIFY(chunks.chunks.isEmpty());
    }
}
