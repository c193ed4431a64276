// The NVR list's own rule over the real core on a fresh database: a deletion whose row goes
// last.  What it shares with the device list is tested on both in ListModelTest.cpp.
#include "ListsFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/InfoModelTestSupport.h"
#include "ui/models/lists/NVRModel.h"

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
