// The whole core started and stopped.  The core starts at most once per process, so every start
// runs in a child process of this program (the same executable, told by its environment which
// scenario to run); a second child on the same database is the next start of the program.
#include "module/InitModule/InitModule.h"
#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/Private/RealStreamMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Error.h"
#include "module/Public/Singleton.h"
#include "module/Public/StringResource.h"
#include "platform/DOD/DOD.h"
#include "platform/DevPanel/DevPanel.h"
#include "support/DevSimProcess.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace DizidTest
{
using namespace Dizid;

namespace
{

const char* const kScenarioVariable = "DIZID_CORE_SCENARIO";
const char* const kDatabaseVariable = "DIZID_CORE_DATABASE";
const char* const kDevicesVariable = "DIZID_CORE_DEVICES";

const std::vector<std::string> kStartOrder{"NVRMgr",   "DeviceMgr",    "SMSMgr",       "GroupMgr",
                                           "EmapMgr",  "SystemCfgMgr", "UserMgr",      "LocalLogMgr",
                                           "AlarmMgr", "ExceptionMgr", "WorkStateMgr", "SyncTimeMgr"};

template <typename T>
T& Manager()
{
    return *CSingleton<T>::Instance();
}

// ---- child side ------------------------------------------------------------------------------------

std::vector<std::pair<std::string, bool>>& Steps()
{
    static std::vector<std::pair<std::string, bool>> steps;
    return steps;
}

void RecordStep(const char* manager, bool starting)
{
    Steps().emplace_back(manager, starting);
}

std::vector<std::pair<std::string, bool>> Expected(bool starting)
{
    std::vector<std::pair<std::string, bool>> steps;
    for (const std::string& name : kStartOrder)
        steps.emplace_back(name, starting);
    if (!starting)
        std::reverse(steps.begin(), steps.end());
    return steps;
}

std::mutex& DebugMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& DebugText()
{
    static std::string text;
    return text;
}

void RecordDebug(const char* line)
{
    std::lock_guard<std::mutex> guard(DebugMutex());
    DebugText() += line;
    DebugText() += "\n";
}

// "name=address:port" entries of the simulated devices, separated by ";".
struct tagDeviceAddress
{
    std::string address;
    uint16_t port = 0;
};

tagDeviceAddress DeviceAddress(const std::string& name)
{
    const std::string all = std::getenv(kDevicesVariable) != nullptr ? std::getenv(kDevicesVariable) : "";
    const std::size_t at = all.find(name + "=");
    if (at == std::string::npos)
        return {};
    const std::size_t colon = all.find(':', at);
    const std::size_t end = all.find(';', at);
    tagDeviceAddress result;
    result.address = all.substr(at + name.size() + 1, colon - at - name.size() - 1);
    result.port = static_cast<uint16_t>(std::stoi(all.substr(colon + 1, end - colon - 1)));
    return result;
}

CHandle<CDevice> LoggedInDevice(const std::string& name)
{
    const tagDeviceAddress place = DeviceAddress(name);
    CHandle<CDevice> device =
        Manager<CDeviceMgr>().CreateDeviceByIP(name, place.address, place.port, "admin", name + "-admin", "");
    EXPECT_FALSE(device.Empty()) << name;
    if (!device.Empty())
    {
        EXPECT_TRUE(device->Login()) << name;
    }
    return device;
}

std::vector<CHandle<CStream>> StreamsOf(const CHandle<CGroup>& group)
{
    std::vector<CHandle<CStream>> streams;
    group->GetAllStreams(streams);
    return streams;
}

std::vector<CHandle<CHotSpot>> HotSpotsOf(const CHandle<CEmap>& map)
{
    std::vector<CHandle<CHotSpot>> spots;
    map->GetAllHotSpots(spots);
    return spots;
}

int Count(const std::string& sql)
{
    return std::stoi(QueryColumn(g_struStrResource.strDBPath + "ZozAzo.db", sql).at(0));
}

// The settings a device dialog was opened with through the panel.
struct tagOpenedDialog
{
    int opened = 0;
    int language = -1;
    std::string folder;
};

tagOpenedDialog& OpenedDialog()
{
    static tagOpenedDialog opened;
    return opened;
}

// Remote setting through the panel, as the device page asks for it.
bool OpenDeviceDialog()
{
    AB_REM_SetDeviceDialog(
        [](int, const AB_REM_DEVICE_INFO*, const AB_REM_DIALOG_SETTINGS* settings, void*) -> AB_REM_BOOL
        {
            ++OpenedDialog().opened;
            OpenedDialog().language = settings->language;
            OpenedDialog().folder = settings->defaultPath;
            return AB_REM_TRUE;
        },
        nullptr);
    return CSingleton<CRemoteConfigMgr>::Instance()->ShowEncodeDeviceRemoteConfig(0, "admin", nullptr);
}

// A fresh database: the core starts every manager in its order, a second start does nothing, and
// the shut-down stops them in the reverse order, once for good.  The remote configuration panel
// runs exactly while the core does, in the program's language.
void StartAndStop()
{
    UninitModule();
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(OpenDeviceDialog());
    InitModule(0, AB_REM_LANGUAGE_CHINESE);
    EXPECT_EQ(Steps(), Expected(true));
    EXPECT_TRUE(OpenDeviceDialog());
    EXPECT_EQ(OpenedDialog().opened, 1);
    EXPECT_EQ(OpenedDialog().language, AB_REM_LANGUAGE_CHINESE);
    {
        std::lock_guard<std::mutex> guard(DebugMutex());
        EXPECT_NE(DebugText().find("SQLITE_THREADSAFE = " + std::to_string(sqlite3_threadsafe())),
                  std::string::npos);
    }
    tagSystemParamData settings;
    EXPECT_TRUE(Manager<CSystemCfgMgr>().GetSystemParam(settings));
    EXPECT_EQ(OpenedDialog().folder, settings.DeviceConfigFile);
    Steps().clear();
    InitModule(0);
    EXPECT_TRUE(Steps().empty());

    UninitModule();
    EXPECT_EQ(Steps(), Expected(false));
    EXPECT_FALSE(Manager<CSystemCfgMgr>().GetSystemParam(settings));
    EXPECT_FALSE(OpenDeviceDialog());
    Steps().clear();
    InitModule(0);
    UninitModule();
    EXPECT_TRUE(Steps().empty());
}

// A manager that cannot load stops the start with its error; the managers after it never start,
// and the core counts as not started.
void StartFails()
{
    try
    {
        InitModule(0);
        ADD_FAILURE() << "the start went through";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorLevel1(), CError::DataInconsistent);
    }
    std::vector<std::pair<std::string, bool>> expected = Expected(true);
    expected.resize(6); // up to the settings
    EXPECT_EQ(Steps(), expected);
    Steps().clear();
    UninitModule();
    EXPECT_TRUE(Steps().empty());
}

// Cameras, maps, hot spots, a server, users with grants and an alarm entry; then a camera with a
// hot spot, a group with a map and a device with grouped cameras are deleted.
void BuildAndDelete()
{
    InitModule(0);
    CHandle<CDevice> kept = LoggedInDevice("dvrA");
    CHandle<CDevice> doomedDevice = LoggedInDevice("dvrB");
    ASSERT_FALSE(kept.Empty() || doomedDevice.Empty());
    std::vector<CHandle<CChannel>> a;
    std::vector<CHandle<CChannel>> b;
    kept->GetAllChannels(a);
    doomedDevice->GetAllChannels(b);
    ASSERT_GE(a.size(), 3u);
    ASSERT_GE(b.size(), 1u);

    CHandle<CGroup> group = Manager<CGroupMgr>().CreateGroup("kept");
    CHandle<CGroup> doomedGroup = Manager<CGroupMgr>().CreateGroup("doomed");
    for (const auto& channel : {a[0], a[1], b[0]})
        ASSERT_FALSE(group->CreateStream(channel, 1000).Empty());
    ASSERT_FALSE(doomedGroup->CreateStream(a[2], 0).Empty());
    CHandle<CEmap> map = Manager<CEmapMgr>().CreateEmap(group, "/maps/kept.png");
    CHandle<CEmap> doomedMap = Manager<CEmapMgr>().CreateEmap(doomedGroup, "/maps/doomed.png");
    for (const auto& camera : StreamsOf(group))
        ASSERT_FALSE(map->CreateHotSpot(camera).Empty());
    ASSERT_FALSE(doomedMap->CreateHotSpot(StreamsOf(doomedGroup)[0]).Empty());
    CHandle<CSMS> server = Manager<CSMSMgr>().CreateSMS("relay", "127.0.0.1", 554);
    StreamsOf(group)[0]->SetSMS(server);
    Manager<CSMSMgr>().Delete(server);
    EXPECT_TRUE(StreamsOf(group)[0]->GetSMS().Empty());

    // Grants reach every camera and device through the targets the core installed.
    CUser* root = Manager<CUserMgr>().RegisterSuperAdmin("root", "root-password");
    ASSERT_NE(root, nullptr);
    CUser* admin = Manager<CUserMgr>().RegisterUser("admin", "admin-password", tagUserData::UserLevel(1));
    ASSERT_NE(admin, nullptr);
    ASSERT_TRUE(admin->SetAllPermises());
    const std::string adminRows =
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = " + std::to_string(admin->GetData().LSH);
    EXPECT_EQ(Count(adminRows + " AND PermissionType = 1"), 4);
    EXPECT_EQ(Count(adminRows + " AND PermissionType = 100"), 2);
    EXPECT_TRUE(Manager<CUserMgr>().UnregisterUser("admin"));
    EXPECT_EQ(Count(adminRows), 0);

    // The alarm search reaches the groups through the scope the core installed.
    const time_t now = time(nullptr);
    const uint32_t rootKey = root->GetData().LSH;
    Manager<CLocalLogMgr>().AddAlarmLog(doomedDevice->GetLSH(), b[0]->GetLSH(), INVALID_LSH, INVALID_LSH, now,
                                        tagALarmLog::IllegalAccessAlarm, "alarm", "", rootKey);
    std::vector<tagALarmLog> found;
    for (int i = 0; i < 300 && found.empty(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Manager<CLocalLogMgr>().FindAlarmLogs(found, tagALarmLog::AnyAlarm, {rootKey}, group->GetLSH(),
                                              INVALID_LSH, now - 10, now + 10, 100);
    }
    EXPECT_EQ(found.size(), 1u);

    group->Delete(StreamsOf(group)[1]);
    Manager<CGroupMgr>().Delete(doomedGroup);
    Manager<CDeviceMgr>().Delete(doomedDevice);
    ASSERT_EQ(StreamsOf(group).size(), 1u);
    EXPECT_EQ(StreamsOf(group)[0]->GetChannelLSH(), a[0]->GetLSH());
    ASSERT_EQ(HotSpotsOf(map).size(), 1u);
    EXPECT_EQ(HotSpotsOf(map)[0]->GetStream(), StreamsOf(group)[0]);
    EXPECT_TRUE(doomedMap.Empty());
    UninitModule();
}

// The next start after those deletions loads what is left.
void StartAfterDeletions()
{
    InitModule(0);
    CHandle<CGroup> group = Manager<CGroupMgr>().FindGroup("kept");
    ASSERT_FALSE(group.Empty());
    EXPECT_TRUE(Manager<CGroupMgr>().FindGroup("doomed").Empty());
    EXPECT_TRUE(Manager<CDeviceMgr>().FindDevice("dvrB").Empty());
    ASSERT_EQ(StreamsOf(group).size(), 1u);
    EXPECT_EQ(StreamsOf(group)[0]->GetName().rfind("dvrA_", 0), 0u);
    CHandle<CEmap> map = Manager<CEmapMgr>().FindEmap(group);
    ASSERT_FALSE(map.Empty());
    ASSERT_EQ(HotSpotsOf(map).size(), 1u);
    EXPECT_EQ(HotSpotsOf(map)[0]->GetStream(), StreamsOf(group)[0]);
    std::vector<CHandle<CEmap>> maps;
    Manager<CEmapMgr>().GetAllEmaps(maps);
    EXPECT_EQ(maps.size(), 1u);
    UninitModule();
}

const char* const kLiveLayout = "0-4_1-0_2-0_3-0";

// The live view records what it shows just before the core stops.
void KeepLiveView()
{
    InitModule(0);
    CPreviewWorkState& work = Manager<CWorkStateMgr>().m_previewWorkState;
    EXPECT_TRUE(work.m_strParam.empty());
    work.SetParam(kLiveLayout);
    work.AddGroupCycling(5, {20, 0});
    UninitModule();
}

// The next start finds it for the live view's restore.
void ResumeLiveView()
{
    InitModule(0);
    const CPreviewWorkState& work = Manager<CWorkStateMgr>().m_previewWorkState;
    EXPECT_EQ(work.m_strParam, kLiveLayout);
    ASSERT_EQ(work.m_lstGroupCycling.size(), 1u);
    EXPECT_EQ(work.m_lstGroupCycling.front().GroupLSH, 5u);
    EXPECT_EQ(work.m_lstGroupCycling.front().Params, (std::vector<int>{20, 0}));
    UninitModule();
}

// The live view's state saved at the last exit is loaded by the start (the page restores its
// windows from it); the in-use answers reach the live connections and the groups; what the page
// leaves at shut-down is saved.
void LiveViewState()
{
    InitModule(0);
    CWorkStateMgr& work = Manager<CWorkStateMgr>();
    CPreviewWorkState& view = work.m_previewWorkState;
    {
        std::lock_guard<DOD_Mutex> guard(view.m_mutex);
        EXPECT_EQ(view.m_strParam, "0-4_1-1_2-1_3-1_");
        ASSERT_EQ(view.m_lstStreamPreview.size(), 1u);
        EXPECT_EQ(view.m_lstStreamPreview.front().StreamLSH, 7u);
        EXPECT_EQ(view.m_lstStreamPreview.front().Position, 5);
        ASSERT_EQ(view.m_lstGroupCycling.size(), 1u);
        EXPECT_EQ(view.m_lstGroupCycling.front().GroupLSH, 3u);
        EXPECT_EQ(view.m_lstGroupCycling.front().Params, (std::vector<int>{20, 0, 1}));
    }

    RealStreamParam throughServer;
    throughServer.iLinkMode = 1;
    throughServer.struSMS.LSH = 42;
    CRealStream* connection = CSingleton<CRealStreamMgr>::Instance()->CreateRealStream(throughServer);
    EXPECT_TRUE(work.IsSMSWork(42));
    EXPECT_FALSE(work.IsSMSWork(43));
    CSingleton<CRealStreamMgr>::Instance()->DestroyRealStream(connection);
    EXPECT_FALSE(work.IsSMSWork(42));

    CHandle<CDevice> device = LoggedInDevice("dvrA");
    ASSERT_FALSE(device.Empty());
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    ASSERT_FALSE(channels.empty());
    CHandle<CGroup> cycled = Manager<CGroupMgr>().CreateGroup("cycled");
    ASSERT_FALSE(cycled->CreateStream(channels[0], 0).Empty());
    EXPECT_FALSE(work.IsDeviceWork(device->GetLSH()));
    view.AddGroupCycling(cycled->GetLSH(), {20, 0});
    EXPECT_TRUE(work.IsDeviceWork(device->GetLSH()));

    view.DelPreviewWorkState();
    view.AddStreamPreview(tagWorkCamera{8, cycled->GetLSH(), device->GetLSH()}, 2);
    view.SetParam("0-9_1-1_2-1_3-1_");
    UninitModule();
}

class CChildScenario : public ::testing::Test
{
public:
    explicit CChildScenario(std::function<void()> body) : m_body(std::move(body)) {}
    void TestBody() override { m_body(); }

private:
    std::function<void()> m_body;
};

// Registers the scenario the environment names; false when it names none.
bool RegisterChildScenario()
{
    const char* scenario = std::getenv(kScenarioVariable);
    if (scenario == nullptr)
        return false;
    const std::pair<const char*, void (*)()> scenarios[] = {
        {"StartAndStop", StartAndStop},     {"StartFails", StartFails},
        {"BuildAndDelete", BuildAndDelete}, {"StartAfterDeletions", StartAfterDeletions},
        {"KeepLiveView", KeepLiveView},     {"ResumeLiveView", ResumeLiveView},
        {"LiveViewState", LiveViewState},
    };
    for (const auto& [name, body] : scenarios)
    {
        if (std::string(name) != scenario)
            continue;
        g_struStrResource.strDBPath = std::getenv(kDatabaseVariable);
        CChanelPicture::SetPictureDir(g_struStrResource.strDBPath + "ChannelPicture/");
        SetCoreStepSink(RecordStep);
        DOD_SetDebugSink(RecordDebug);
        ::testing::RegisterTest("CoreChild", name, nullptr, nullptr, __FILE__, __LINE__,
                                [body = body]() -> ::testing::Test* { return new CChildScenario(body); });
        return true;
    }
    return false;
}

// ---- parent side ------------------------------------------------------------------------------------

class CInitModuleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(DIZID_INFOMODEL_PROFILE);
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite() { s_sim.reset(); }

    // Runs a scenario in a child process on this test's database; true when all its checks
    // passed (its output is shown otherwise).
    bool RunChild(const std::string& scenario)
    {
        std::string devices;
        for (const char* name : {"dvrA", "dvrB"})
        {
            const auto& endpoint = s_sim->Device(name);
            devices += std::string(name) + "=" + endpoint.address + ":" + std::to_string(endpoint.port) + ";";
        }
        std::vector<std::string> variables{std::string(kScenarioVariable) + "=" + scenario,
                                           std::string(kDatabaseVariable) + "=" + m_database.Dir(),
                                           std::string(kDevicesVariable) + "=" + devices};
        std::vector<char*> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
            environment.push_back(*entry);
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        const std::string outputPath = m_database.File(scenario + ".out");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::string self = "/proc/self/exe";
        char* arguments[] = {self.data(), nullptr};
        pid_t child = -1;
        const int spawned =
            posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
        {
            ADD_FAILURE() << "cannot start the child: " << spawned;
            return false;
        }
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (waitpid(child, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > until)
            {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream outputFile(outputPath);
        const std::string output{std::istreambuf_iterator<char>(outputFile),
                                 std::istreambuf_iterator<char>()};
        // The scenario must have run, not merely matched nothing.
        const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                            output.find("[  PASSED  ] 1 test.") != std::string::npos;
        if (!passed)
            ADD_FAILURE() << scenario << " failed:\n" << output;
        return passed;
    }

    int Count(const std::string& sql) { return std::stoi(QueryColumn(m_database.Path(), sql).at(0)); }

    CTestDatabase m_database;

private:
    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
};

// The whole core on a fresh database: managers started in order, stopped in reverse.
TEST_F(CInitModuleTest, StartsAndStopsInReverseOrder)
{
    EXPECT_TRUE(RunChild("StartAndStop"));
}

// Settings rows missing: the start stops at the settings manager with its error.
TEST_F(CInitModuleTest, FailingManagerStopsTheStart)
{
    RunSql(m_database.Path(), "DELETE FROM TCfg_SystemParam;");
    EXPECT_TRUE(RunChild("StartFails"));
}

// After deleting a group with a map, a camera with a hot spot and a device with grouped cameras,
// the core starts again, with no row left behind.
TEST_F(CInitModuleTest, StartsAgainAfterDeletions)
{
    ASSERT_TRUE(RunChild("BuildAndDelete"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Group;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Emap;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream WHERE Sequence = 0;"), 1);
    EXPECT_TRUE(RunChild("StartAfterDeletions"));
}

// What the live view showed at shut-down is written by the core's stop and read by its next start.
TEST_F(CInitModuleTest, LiveViewStateOutlivesARestart)
{
    ASSERT_TRUE(RunChild("KeepLiveView"));
    EXPECT_EQ(QueryColumn(m_database.Path(), "SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
              std::vector<std::string>{kLiveLayout});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TState_Group WHERE ModuleNo = 1;"), 1);
    EXPECT_TRUE(RunChild("ResumeLiveView"));
}

// The live view's restore tables: read by the start, written by the shut-down.
TEST_F(CInitModuleTest, LiveViewStateSurvivesARestart)
{
    RunSql(m_database.Path(),
           "UPDATE TState_Module SET Param2 = '0-4_1-1_2-1_3-1_' WHERE ModuleNo = 1;"
           "INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (7, 5, 1);"
           "INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (3, '20,0,1', 1);");
    ASSERT_TRUE(RunChild("LiveViewState"));
    EXPECT_EQ(QueryColumn(m_database.Path(), "SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;").at(0),
              "0-9_1-1_2-1_3-1_");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TState_Stream WHERE StreamLSH = 8 AND Param1 = 2;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TState_Stream;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TState_Group;"), 0);
}

} // namespace
} // namespace DizidTest

int main(int argc, char** argv)
{
    const bool child = DizidTest::RegisterChildScenario();
    ::testing::InitGoogleTest(&argc, argv);
    if (child)
        ::testing::GTEST_FLAG(filter) = std::string("CoreChild.") + std::getenv(DizidTest::kScenarioVariable);
    return RUN_ALL_TESTS();
}
