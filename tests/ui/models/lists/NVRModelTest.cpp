// The NVR list over the real core on a fresh database: log-in and log-out from a worker, the
// refusal of a second copy, the edges of the lookups, the record for pages, and a deletion whose
// row goes last.
#include "ListsFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/InfoModelTestSupport.h"
#include "ui/models/lists/NVRModel.h"

#include <QTest>

#include <atomic>

using namespace ListsTest;
using Dizid::CHandle;
using Dizid::CNVR;

namespace
{
Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

class NVRModelTest : public DizidTest::CInfoModelTest
{
protected:
    void TearDown() override
    {
        Alarms().Clear();
        CInfoModelTest::TearDown();
    }

    CHandle<CNVR> AddNVR(const std::string& name)
    {
        const std::string address = "127.0.1." + std::to_string(10 + m_count++);
        CHandle<CNVR> nvr = DizidTest::NVRs().CreateNVRByIP(name, address, 8000, "admin", "pw");
        EXPECT_FALSE(nvr.Empty());
        return nvr;
    }

private:
    int m_count = 0;
};
} // namespace

// Log-in and end of log-out flip the row's marker on the UI thread; the start of a log-out
// changes nothing; an NVR gone from the core does not hide a later one's notifications.
TEST_F(NVRModelTest, ForwardsLogInAndLogOutFromAWorker)
{
    const CHandle<CNVR> gone = AddNVR("gone");
    const CHandle<CNVR> nvr = AddNVR("store");
    NVRModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    ASSERT_EQ(model.headerData(2, Qt::Horizontal).toString(), "NVR Serial");
    EXPECT_EQ(model.index(1, 1).data(qDizid::RoleAddressSortKey).toString(), "127.000.001.011");
    DizidTest::NVRs().Delete(gone);

    for (auto state : {CNVR::NVRLoggingOut, CNVR::NVRLoggedIn, CNVR::NVRLoggingOut, CNVR::NVRLoggedOut})
        NotifyFromWorker(nvr, state);
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 2; })) << watch.m_markerFlips;
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.m_markerFlips, 2);
    EXPECT_EQ(watch.m_lastFlippedRow, 1);
    EXPECT_FALSE(model.index(1, 0).data(qDizid::RoleChangeMarker).toBool());
}

// A second copy of a listed NVR is refused; rows outside the list answer false or empty.
TEST_F(NVRModelTest, RefusesDuplicatesAndRowsOutsideTheList)
{
    const CHandle<CNVR> nvr = AddNVR("store");
    NVRModel model;
    auto checker = CheckModel(model);
    EXPECT_FALSE(model.AddNVR(nvr));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.RemoveNVR(-1));
    EXPECT_FALSE(model.RemoveNVR(1));
    EXPECT_TRUE(model.GetNVR(1).Empty());
    EXPECT_TRUE(model.GetNVR(-1).Empty());
    EXPECT_TRUE(model.GetNVR(model.index(0, 1)) == nvr);
    tagNVRInfo info;
    EXPECT_FALSE(model.GetNVRInfo(1, &info));
    EXPECT_EQ(model.rowCount(), 1);

    const CHandle<CNVR> later = AddNVR("later");
    EXPECT_TRUE(model.AddNVR(later));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "later");
}

// Handed over twice from a worker without waiting: one row, on the UI thread.
TEST_F(NVRModelTest, AddNVRFromAWorkerNeverWaitsAndDropsTheDuplicate)
{
    NVRModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    const CHandle<CNVR> nvr = AddNVR("store");
    std::atomic<int> accepted{0};
    std::thread worker([&] { accepted = int(model.AddNVR(nvr)) + int(model.AddNVR(nvr)); });
    worker.join();
    EXPECT_EQ(accepted, 2) << "neither was listed yet when handed over";
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(watch.m_inserts, 1);
}

// Long texts survive whole; the serial comes along; the record has no password.
TEST_F(NVRModelTest, NVRInfoKeepsLongTexts)
{
    const std::string host = "a-thirty-character-host.example";
    const std::string user = "operator-with-a-name-of-forty-characters";
    const CHandle<CNVR> nvr =
        DizidTest::NVRs().CreateNVRByCommonDomain("recorder", host, 8100, user, "a-25-character-password!!");
    ASSERT_FALSE(nvr.Empty());
    NVRModel model;
    tagNVRInfo info;
    ASSERT_TRUE(model.GetNVRInfo(0, &info));
    EXPECT_EQ(info.name, "recorder");
    EXPECT_EQ(info.address, host);
    EXPECT_EQ(info.userName, user);
    EXPECT_EQ(info.port, 8100);
    EXPECT_EQ(info.serial, "");
    EXPECT_EQ(model.index(0, 1).data(qDizid::RoleAddressSortKey).toString(), QString::fromStdString(host));
}

// RemoveNVR disarms and deletes the NVR before the row goes: views see an NVR already deleted
// and no longer listed.
TEST_F(NVRModelTest, RemoveNVRDeletesBeforeTheRowGoes)
{
    AddNVR("kept");
    const CHandle<CNVR> nvr = AddNVR("removed");
    ASSERT_FALSE(Alarms().OnGuardNVR(Dizid::NVRGuardTarget(nvr)).Empty());
    const uint32_t lsh = nvr->GetData().LSH;
    NVRModel model;
    auto checker = CheckModel(model);
    bool goneWhenTold = false;
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                     [&](const QModelIndex&, int first, int) {
                         goneWhenTold = first == 1 && nvr.Empty() && model.GetNVR(1).Empty() &&
                                        !Alarms().IsOnGuardNVR(lsh);
                     });
    EXPECT_TRUE(model.RemoveNVR(1));
    EXPECT_TRUE(goneWhenTold);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(std::stoi(DizidTest::Column(Database(), "SELECT COUNT(*) FROM TInfo_NVR").at(0)), 1);
    EXPECT_EQ(std::stoi(DizidTest::Column(Database(), "SELECT COUNT(*) FROM TInfo_AlarmGuard").at(0)), 0);
}
