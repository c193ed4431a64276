// The event list: posted notices become red rows on the UI thread, newest first, at most 1000;
// foreign events are ignored; arming failures arrive through the alarm manager's callback, which
// goes with the model; the daily time synchronisation adds a row per device and a log row per
// success while somebody is logged in.
#include "ListsFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/DeviceMgr/InfoModelTestSupport.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"
#include "ui/models/lists/EventModel.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include <QTest>

#include <ctime>

using namespace ListsTest;
using Dizid::CSingleton;

namespace
{
QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role).toString();
}

Dizid::CAlarmMgr& Alarms()
{
    return *CSingleton<Dizid::CAlarmMgr>::Instance();
}
} // namespace

// A notice with a line break and doubled spaces shows on one line, in red, with the text as
// posted in the tool tip; it appears only once the UI thread takes its events.
TEST(EventModel, ShowsANoticeOnOneRedLine)
{
    CEventModel model;
    auto checker = CheckModel(model);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Time");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
    model.OnAddEvent("Camera  lost\nits signal ", at);
    EXPECT_EQ(model.rowCount(), 0) << "posted, not added";
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
    EXPECT_EQ(Cell(model, 0, 0), "2026-03-04 05:06:07");
    EXPECT_EQ(Cell(model, 0, 1), "Camera lost its signal");
    EXPECT_EQ(Cell(model, 0, 1, Qt::ToolTipRole), "Camera  lost\nits signal ");
    EXPECT_FALSE(model.index(0, 0).data(Qt::ToolTipRole).isValid());
    for (int column = 0; column < 2; ++column)
    {
        EXPECT_EQ(model.index(0, column).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable);
    }
}

// The 1001st notice pushes the oldest out: 1000 rows, the new one on top, the former row 998
// last.  Notices from a worker keep their posting order.
TEST(EventModel, KeepsTheNewestThousandInPostingOrder)
{
    CEventModel model;
    const QDateTime at = QDateTime::currentDateTime();
    std::thread worker(
        [&]
        {
            for (int i = 0; i < 1000; ++i)
                model.OnAddEvent(QString::number(i), at);
        });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1000; })) << model.rowCount();
    EXPECT_EQ(Cell(model, 0, 1), "999");
    EXPECT_EQ(Cell(model, 998, 1), "1");
    auto checker = CheckModel(model);
    model.OnAddEvent("1000", at);
    ASSERT_TRUE(PumpUntil([&] { return Cell(model, 0, 1) == QString("1000"); })) << Cell(model, 0, 1);
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(Cell(model, 999, 1), "1");
}

// Custom events that are not notices are passed over; an empty notice is a row.
TEST(EventModel, IgnoresForeignCustomEvents)
{
    CEventModel model;
    QCoreApplication::postEvent(&model, new QEvent(QEvent::Type(1000)));
    QCoreApplication::postEvent(&model, new qDizid::CCustomEvent(qDizid::EventSendFlow));
    model.OnAddEvent(QString(), QDateTime::currentDateTime());
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(Cell(model, 0, 1), "");
}

// An arming failure reported on an arming thread becomes a row; after the model is gone the
// alarm manager no longer calls into it.
TEST(EventModel, ArmingFailuresArriveUntilTheModelGoes)
{
    const std::string failure = "Failed to setup alarm, device name: dvr1, error code: 7.";
    {
        CEventModel model;
        std::thread arming([&] { Alarms().SendErrorMsg(failure); });
        arming.join();
        ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
        EXPECT_EQ(Cell(model, 0, 1), QString::fromStdString(failure));
    }
    Alarms().SendErrorMsg(failure); // would reach a deleted model if the callback stayed
    QCoreApplication::processEvents();
}

namespace
{
// A settings store and a user manager on a fresh database, the synchronisation due at noon on
// the test's clock, and devices that are not logged in (so their clocks cannot be set).
class EventModelSyncTest : public DizidTest::CInfoModelTest
{
protected:
    void SetUp() override
    {
        CInfoModelTest::SetUp();
        Settings().InitSystemMgr();
        ASSERT_TRUE(Settings().GetSystemCfg()->SetSyncTime("12:00:00"));
        Users().InitUserMgr();
        ASSERT_NE(Users().RegisterSuperAdmin("root", "rootpw"), nullptr); // and logged in
        SyncTime().SetClock([this] { return m_now; });
    }
    void TearDown() override
    {
        SyncTime().SetClock(nullptr);
        CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
        Users().UninitUserMgr();
        Settings().UninitSystemMgr();
        CInfoModelTest::TearDown();
    }
    static Dizid::CSystemCfgMgr& Settings() { return *CSingleton<Dizid::CSystemCfgMgr>::Instance(); }
    static Dizid::CUserMgr& Users() { return *CSingleton<Dizid::CUserMgr>::Instance(); }
    static Dizid::CSyncTimeMgr& SyncTime() { return *CSingleton<Dizid::CSyncTimeMgr>::Instance(); }

    // Brings the trigger to just before the next test day's noon; a noon missed since the last
    // check fires here, before the test's model exists.
    void BeforeNoon()
    {
        std::tm fields{};
        fields.tm_year = 2025 - 1900;
        fields.tm_mon = 5;
        fields.tm_mday = 10 + s_day++;
        fields.tm_hour = 12;
        fields.tm_isdst = -1;
        m_now = std::mktime(&fields) - 1;
        SyncTime().CheckOnce();
    }
    // One daily pass, just after noon.
    void RunPass()
    {
        m_now += 2;
        ASSERT_TRUE(SyncTime().CheckOnce());
    }
    int SyncLogRows()
    {
        CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
        return std::stoi(
            DizidTest::Column(Database(), "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 500").at(0));
    }
    // Waits for a fence notice posted after everything before it.
    static void Drain(CEventModel& model)
    {
        model.OnAddEvent("fence", QDateTime::currentDateTime());
        ASSERT_TRUE(PumpUntil([&] { return Cell(model, 0, 1) == QString("fence"); })) << Cell(model, 0, 1);
    }

    std::time_t m_now = 0;
    static inline int s_day = 0;
};
} // namespace

// Devices whose clocks could not be set get a "failed" row each, in list order, and no log row.
TEST_F(EventModelSyncTest, FailedDevicesGetARowEach)
{
    ASSERT_FALSE(
        DizidTest::Devices().CreateDeviceByIP("first", "127.0.2.1", 8000, "admin", "pw", "").Empty());
    ASSERT_FALSE(
        DizidTest::Devices().CreateDeviceByIP("second", "127.0.2.2", 8000, "admin", "pw", "").Empty());
    BeforeNoon();
    CEventModel model;
    RunPass();
    Drain(model);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Cell(model, 1, 1), "Device second synchronize time failed.");
    EXPECT_EQ(Cell(model, 2, 1), "Device first synchronize time failed.");
    EXPECT_EQ(SyncLogRows(), 0);
}

// Nobody logged in: the pass adds nothing.
TEST_F(EventModelSyncTest, NothingWhileNobodyIsLoggedIn)
{
    ASSERT_FALSE(
        DizidTest::Devices().CreateDeviceByIP("first", "127.0.2.1", 8000, "admin", "pw", "").Empty());
    Users().UninitUserMgr(); // registering the super user logged it in
    Users().InitUserMgr();
    BeforeNoon();
    CEventModel model;
    RunPass();
    Drain(model);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(SyncLogRows(), 0);
}
