// What the device list and the NVR list have in common, run on both over the real core on a
// fresh database: rows in core order with their headers and address sort keys, notifications
// from worker threads applied on the UI thread, the edges of the lookups, hand-overs from a
// worker that never wait, and the page record's long texts.  Each list's own rules (a device
// listed twice, the order of a removal) sit in DeviceModelTest.cpp and NVRModelTest.cpp.
#include "ListsFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/GroupMgr/GroupModelTest.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/NVRModel.h"

#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

using namespace ListsTest;
using Dizid::CHandle;

namespace
{
// The device list as the shared tests see it.
struct tagDeviceList
{
    using Model = DeviceModel;
    using Entity = Dizid::CDevice;
    using Info = tagDevInfo;
    static QStringList Headers() { return {"Nick Name", "IP", "Device Serial", "State", "Device Type"}; }
    // A device handed over again is listed again, in a row of its own.
    static constexpr bool s_bListsTwice = true;
    // Log-in, log-out and refresh flip the marker; the others change nothing.
    static std::vector<Entity::StateType> States()
    {
        return {Entity::DeviceLoggingOut,     Entity::DeviceChannelsAdded, Entity::DeviceChannelsRemoved,
                Entity::DeviceAlarmInRenamed, Entity::DeviceLoggedIn,      Entity::DeviceLoggedOut,
                Entity::DeviceRefreshed};
    }
    static constexpr int s_nFlips = 3;
    static constexpr Entity::StateType s_eLoggedOut = Entity::DeviceLoggedOut;

    static CHandle<Entity> ByIP(const std::string& name, const std::string& address)
    {
        return DizidTest::Devices().CreateDeviceByIP(name, address, 8000, "admin", "pw", "");
    }
    static CHandle<Entity> ByDomain(const std::string& name, const std::string& host, uint16_t port,
                                    const std::string& user, const std::string& password)
    {
        return DizidTest::Devices().CreateDeviceByCommonDomain(name, host, port, user, password, "");
    }
    static void Delete(const CHandle<Entity>& device) { DizidTest::Devices().Delete(device); }
    static bool Add(Model& model, const CHandle<Entity>& device) { return model.AddDevice(device); }
    static bool Remove(Model& model, int row) { return model.RemoveDevice(row); }
    static bool Modify(Model& model, const CHandle<Entity>& device) { return model.ModifyDevice(device); }
    static CHandle<Entity> Get(const Model& model, int row) { return model.GetDevice(row); }
    static CHandle<Entity> Get(const Model& model, const QModelIndex& index)
    {
        return model.GetDevice(index);
    }
    static bool GetInfo(const Model& model, int row, Info* info) { return model.GetDeviceInfo(row, info); }
    // The list's own signal for a log-in that refreshed its row.
    static std::unique_ptr<QSignalSpy> LogInSignal(Model& model)
    {
        return std::make_unique<QSignalSpy>(&model, &DeviceModel::DeviceLogin);
    }
};

// The NVR list as the shared tests see it.
struct tagNVRList
{
    using Model = NVRModel;
    using Entity = Dizid::CNVR;
    using Info = tagNVRInfo;
    static QStringList Headers() { return {"Nick Name", "IP", "NVR Serial"}; }
    // A listed NVR handed over again is refused.
    static constexpr bool s_bListsTwice = false;
    // Log-in and the end of a log-out flip the marker; the start of a log-out changes nothing.
    static std::vector<Entity::StateType> States()
    {
        return {Entity::NVRLoggingOut, Entity::NVRLoggedIn, Entity::NVRLoggingOut, Entity::NVRLoggedOut};
    }
    static constexpr int s_nFlips = 2;
    static constexpr Entity::StateType s_eLoggedOut = Entity::NVRLoggedOut;

    static CHandle<Entity> ByIP(const std::string& name, const std::string& address)
    {
        return DizidTest::NVRs().CreateNVRByIP(name, address, 8000, "admin", "pw");
    }
    static CHandle<Entity> ByDomain(const std::string& name, const std::string& host, uint16_t port,
                                    const std::string& user, const std::string& password)
    {
        return DizidTest::NVRs().CreateNVRByCommonDomain(name, host, port, user, password);
    }
    static void Delete(const CHandle<Entity>& nvr) { DizidTest::NVRs().Delete(nvr); }
    static bool Add(Model& model, const CHandle<Entity>& nvr) { return model.AddNVR(nvr); }
    static bool Remove(Model& model, int row) { return model.RemoveNVR(row); }
    static bool Modify(Model& model, const CHandle<Entity>& nvr) { return model.ModifyNVR(nvr); }
    static CHandle<Entity> Get(const Model& model, int row) { return model.GetNVR(row); }
    static CHandle<Entity> Get(const Model& model, const QModelIndex& index) { return model.GetNVR(index); }
    static bool GetInfo(const Model& model, int row, Info* info) { return model.GetNVRInfo(row, info); }
    static std::unique_ptr<QSignalSpy> LogInSignal(Model&) { return nullptr; }
};

template <typename List>
class ListModelTest : public DizidTest::CGroupModelTest
{
protected:
    using Model = typename List::Model;
    using Entity = typename List::Entity;

    void TearDown() override
    {
        Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->Clear();
        CGroupModelTest::TearDown();
    }

    // An entry made without a log-in, each at an address of its own.
    CHandle<Entity> Add(const std::string& name)
    {
        const CHandle<Entity> made = List::ByIP(name, "127.0.1." + std::to_string(10 + m_nMade++));
        EXPECT_FALSE(made.Empty()) << name;
        return made;
    }
    static QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
    {
        return model.index(row, column).data(role).toString();
    }
    static bool Marker(const QAbstractItemModel& model, int row)
    {
        return model.index(row, 0).data(qDizid::RoleChangeMarker).toBool();
    }

private:
    int m_nMade = 0;
};

using Lists = ::testing::Types<tagDeviceList, tagNVRList>;
class ListNames
{
public:
    template <typename List>
    static std::string GetName(int)
    {
        return std::is_same<List, tagDeviceList>::value ? "Devices" : "NVRs";
    }
};
TYPED_TEST_SUITE(ListModelTest, Lists, ListNames);
} // namespace

// The rows follow the core's order; each header is left and vertically centred; the address
// column sorts IPv4 addresses by their three-digit form and other addresses by themselves; no
// serial shows before the first log-in and no cell is editable.
TYPED_TEST(ListModelTest, ListsTheCoreEntriesWithAddressSortKeys)
{
    const struct
    {
        const char* name;
        const char* address;
        bool byIP;
        const char* key;
    } entries[] = {{"hq", "10.1.2.30", true, "010.001.002.030"},
                   {"yard", "192.168.100.7", true, "192.168.100.007"},
                   {"gate", "gate-camera.example", false, "gate-camera.example"}};
    for (const auto& e : entries)
    {
        const auto made = e.byIP ? TypeParam::ByIP(e.name, e.address)
                                 : TypeParam::ByDomain(e.name, e.address, 8000, "admin", "pw");
        ASSERT_FALSE(made.Empty()) << e.name;
    }
    typename TypeParam::Model model;
    auto checker = CheckModel(model);
    ASSERT_EQ(model.rowCount(), 3);
    const QStringList headers = TypeParam::Headers();
    ASSERT_EQ(model.columnCount(), headers.size());
    for (int column = 0; column < int(headers.size()); ++column)
    {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(this->Cell(model, row, 0), entries[row].name);
        EXPECT_EQ(this->Cell(model, row, 1), entries[row].address);
        EXPECT_EQ(this->Cell(model, row, 1, qDizid::RoleAddressSortKey), entries[row].key);
        EXPECT_EQ(this->Cell(model, row, 2), "") << "no serial before the first log-in";
        EXPECT_FALSE(model.flags(model.index(row, 0)) & Qt::ItemIsEditable);
    }
}

// The list's states notified on a worker reach the rows on the UI thread only; those that flip
// the marker flip it on the notifying entry's row; an entry deleted from the core behind the
// model's back (its row still listed) does not stop the walk to a later one.
TYPED_TEST(ListModelTest, ForwardsStatesFromAWorkerPastAnEntryGoneFromTheCore)
{
    const auto gone = this->Add("gone");
    const auto kept = this->Add("kept");
    typename TypeParam::Model model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    const auto logins = TypeParam::LogInSignal(model);
    TypeParam::Delete(gone);
    ASSERT_TRUE(TypeParam::Get(model, 0).Empty());

    for (auto state : TypeParam::States())
        NotifyFromWorker(kept, state);
    EXPECT_EQ(watch.m_markerFlips, 0) << "nothing changes before the UI thread takes its events";
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == TypeParam::s_nFlips; })) << watch.m_markerFlips;
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.m_markerFlips, TypeParam::s_nFlips);
    EXPECT_EQ(watch.m_lastFlippedRow, 1);
    EXPECT_EQ(this->Marker(model, 1), TypeParam::s_nFlips % 2 == 1) << "the marker toggles at each flip";
    EXPECT_FALSE(this->Marker(model, 0));
    if (logins)
    {
        EXPECT_EQ(logins->count(), 1);
    }
    typename TypeParam::Info info;
    EXPECT_FALSE(TypeParam::GetInfo(model, 0, &info));
    EXPECT_TRUE(TypeParam::GetInfo(model, 1, &info));
}

// The lookups at and beyond the ends of the list; an unlisted entry is neither found nor
// modified; a listed one handed over again gets a second row only where the list allows it.
TYPED_TEST(ListModelTest, LookupsAtTheEdges)
{
    const auto listed = this->Add("listed");
    typename TypeParam::Model model;
    auto checker = CheckModel(model);
    const auto unlisted = this->Add("unlisted");

    EXPECT_TRUE(TypeParam::Get(model, -1).Empty());
    EXPECT_TRUE(TypeParam::Get(model, 1).Empty());
    EXPECT_TRUE(TypeParam::Get(model, QModelIndex()).Empty());
    EXPECT_TRUE(TypeParam::Get(model, model.index(0, 2)) == listed);
    EXPECT_TRUE(TypeParam::Get(model, model.index(0, 1)) == listed);
    typename TypeParam::Info info;
    EXPECT_FALSE(TypeParam::GetInfo(model, 1, &info));
    EXPECT_FALSE(TypeParam::GetInfo(model, -1, &info));
    EXPECT_FALSE(TypeParam::Modify(model, unlisted));
    EXPECT_FALSE(TypeParam::Remove(model, 1));
    EXPECT_FALSE(TypeParam::Remove(model, -1));
    EXPECT_EQ(model.rowCount(), 1);

    EXPECT_TRUE(TypeParam::Add(model, unlisted));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(this->Cell(model, 1, 0), "unlisted");
    EXPECT_EQ(TypeParam::Add(model, unlisted), TypeParam::s_bListsTwice);
    EXPECT_EQ(model.rowCount(), TypeParam::s_bListsTwice ? 3 : 2);
    EXPECT_TRUE(TypeParam::Get(model, model.rowCount() - 1) == unlisted);
}

// A worker (a batch add, a search) hands an entry over without waiting for the UI thread: the
// row appears when the UI thread takes its events and the entry is observed from then on.  The
// same entry handed over twice before that is accepted twice; it is then listed twice only
// where the list allows it, the duplicate being dropped on the UI thread.
TYPED_TEST(ListModelTest, AddFromAWorkerNeverWaits)
{
    typename TypeParam::Model model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    const auto added = this->Add("added");
    std::atomic<bool> answered{false};
    std::thread worker([&] { answered = TypeParam::Add(model, added); });
    worker.join(); // the UI thread took no event meanwhile
    EXPECT_TRUE(answered);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
    EXPECT_EQ(this->Cell(model, 0, 0), "added");
    NotifyFromWorker(added, TypeParam::s_eLoggedOut);
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 1; })) << watch.m_markerFlips;

    const auto twice = this->Add("twice");
    std::atomic<int> accepted{0};
    std::thread again([&]
                      { accepted = int(TypeParam::Add(model, twice)) + int(TypeParam::Add(model, twice)); });
    again.join();
    EXPECT_EQ(accepted, 2) << "neither was listed yet when handed over";
    EXPECT_EQ(model.rowCount(), 1);
    const int expected = TypeParam::s_bListsTwice ? 3 : 2;
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == expected; })) << model.rowCount();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), expected);
    EXPECT_EQ(watch.m_inserts, expected);
}

// The page record holds long texts whole (and, for an NVR, no serial before a log-in); the
// password stays in the core, whole.
TYPED_TEST(ListModelTest, InfoKeepsLongTexts)
{
    const std::string name = "a nick name that is quite a bit longer than usual";
    const std::string host = "a-thirty-character-host.example";          // 31
    const std::string user = "operator-with-a-name-of-forty-characters"; // 40
    const std::string password = "a-25-character-password!!";
    const auto made = TypeParam::ByDomain(name, host, 8123, user, password);
    ASSERT_FALSE(made.Empty());
    typename TypeParam::Model model;

    typename TypeParam::Info info;
    ASSERT_TRUE(TypeParam::GetInfo(model, 0, &info));
    EXPECT_EQ(info.name, name);
    EXPECT_EQ(info.address, host);
    EXPECT_EQ(info.userName, user);
    EXPECT_EQ(info.port, 8123);
    EXPECT_EQ(made->GetData().UserPwd, password);
    if constexpr (std::is_same<typename TypeParam::Info, tagNVRInfo>::value)
    {
        EXPECT_EQ(info.serial, "");
    }
    EXPECT_EQ(this->Cell(model, 0, 1, qDizid::RoleAddressSortKey), QString::fromStdString(host));
}
