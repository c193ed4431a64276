// The remote-configuration panel bridge: the panel's calls in order with their records (against
// a recording fake), and with the panel stand-in, the settings the dialog opens with and the
// error text that reaches the notice sink.
#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"

#include "module/InfoMgr/ConfigService/PanelCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
QWidget* const kPage = reinterpret_cast<QWidget*>(0x1234);

struct tagNotice
{
    std::string text;
    QWidget* parent;
};

// Records the calls and answers them; calls named in m_failing fail.
class CRecordingPanel
{
public:
    CRecordingPanel()
    {
        static const tagPanelCalls calls = {
            Init,           Cleanup,          SetLanguageType, SetDefaultFilePath,
            SetWndProperty, ShowDeviceConfig, GetLastErrorInfo};
        s_active = this;
        m_previous = InstallPanelCalls(&calls);
    }
    ~CRecordingPanel()
    {
        InstallPanelCalls(m_previous);
        s_active = nullptr;
    }

    std::vector<std::string> calls;
    std::set<std::string> failing;
    std::string errorText = "panel error";
    AB_REM_WND_PROPERTY window{};
    AB_REM_DEVICE_INFO device{};

private:
    static AB_REM_BOOL Record(const std::string& call)
    {
        s_active->calls.push_back(call);
        return s_active->failing.count(call.substr(0, call.find('('))) != 0 ? AB_REM_FALSE : AB_REM_TRUE;
    }
    static AB_REM_BOOL Init() { return Record("Init"); }
    static AB_REM_BOOL Cleanup() { return Record("Cleanup"); }
    static AB_REM_BOOL SetLanguageType(int language)
    {
        return Record("SetLanguageType(" + std::to_string(language) + ")");
    }
    static AB_REM_BOOL SetDefaultFilePath(const char* path, int length)
    {
        return Record("SetDefaultFilePath(" + std::string(path) + "," + std::to_string(length) + ")");
    }
    static AB_REM_BOOL SetWndProperty(const AB_REM_WND_PROPERTY* property)
    {
        s_active->window = *property;
        return Record("SetWndProperty");
    }
    static AB_REM_BOOL ShowDeviceConfig(int userID, const AB_REM_DEVICE_INFO* device)
    {
        s_active->device = *device;
        return Record("ShowDeviceConfig(" + std::to_string(userID) + ")");
    }
    static const char* GetLastErrorInfo(int* code)
    {
        s_active->calls.push_back("GetLastErrorInfo");
        *code = 0;
        return s_active->errorText.c_str();
    }

    static inline CRecordingPanel* s_active = nullptr;
    const tagPanelCalls* m_previous = nullptr;
};

class CRemoteConfigMgrTest : public ::testing::Test
{
protected:
    CRemoteConfigMgrTest()
    {
        m_bridge.SetNoticeSink(
            [this](const char* text, QWidget* parent) {
                m_notices.push_back({text, parent});
            });
    }

    CRemoteConfigMgr m_bridge;
    std::vector<tagNotice> m_notices;
};
} // namespace

// The language and folder are set after the last start: a cleanup forgets them.
TEST_F(CRemoteConfigMgrTest, StartsThePanelThenSetsLanguageFolderAndWindow)
{
    CRecordingPanel panel;
    EXPECT_TRUE(m_bridge.InitRemoteConfig(1, "/home/op/config"));
    EXPECT_EQ(panel.calls,
              (std::vector<std::string>{"Init", "Cleanup", "Init", "SetLanguageType(1)",
                                        "SetDefaultFilePath(/home/op/config,-1)", "SetWndProperty"}));
    EXPECT_EQ(panel.window.width, 850);
    EXPECT_EQ(panel.window.height, 650);
    const AB_REM_WND_PROPERTY zero{};
    EXPECT_EQ(std::memcmp(panel.window.reserved, zero.reserved, sizeof zero.reserved), 0);
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(CRemoteConfigMgrTest, LanguagesOtherThanZeroAndOneReachThePanelAsZero)
{
    const struct
    {
        int given;
        int sent;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {23, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        CRecordingPanel panel;
        m_bridge.SetLanguageType(c.given);
        EXPECT_EQ(panel.calls.at(0), "SetLanguageType(" + std::to_string(c.sent) + ")") << c.given;
    }
}

// A failed start, cleanup or restart ends the start-up with false; a failed setting is shown
// and the start-up still succeeds.
TEST_F(CRemoteConfigMgrTest, OnlyAFailedStartFailsTheStartUp)
{
    {
        CRecordingPanel panel;
        panel.failing = {"Init"};
        EXPECT_FALSE(m_bridge.InitRemoteConfig(0, "f"));
        EXPECT_EQ(panel.calls, (std::vector<std::string>{"Init", "GetLastErrorInfo"}));
    }
    {
        CRecordingPanel panel;
        panel.failing = {"Cleanup"};
        EXPECT_FALSE(m_bridge.InitRemoteConfig(0, "f"));
    }
    {
        CRecordingPanel panel;
        panel.failing = {"SetLanguageType", "SetWndProperty"};
        EXPECT_TRUE(m_bridge.InitRemoteConfig(1, "f"));
        EXPECT_EQ(panel.calls.back(), "GetLastErrorInfo");
    }
    ASSERT_EQ(m_notices.size(), 4u);
    for (const tagNotice& notice : m_notices)
    {
        EXPECT_EQ(notice.text, "panel error");
        EXPECT_EQ(notice.parent, nullptr);
    }
}

TEST_F(CRemoteConfigMgrTest, TheDeviceRecordHoldsAtMost32BytesOfTheNameAndTheParent)
{
    CRecordingPanel panel;
    const std::string longName(40, 'n');
    ASSERT_TRUE(m_bridge.ShowEncodeDeviceRemoteConfig(3, longName, kPage));
    EXPECT_EQ(std::string(panel.device.userName, sizeof panel.device.userName), longName.substr(0, 32));
    const void* parent = panel.device.parentWidget; // a copy: the record is packed
    EXPECT_EQ(parent, kPage);
    ASSERT_TRUE(m_bridge.ShowEncodeDeviceRemoteConfig(3, "admin", nullptr));
    const char expected[AB_REM_USER_NAME_LEN] = "admin";
    EXPECT_EQ(std::memcmp(panel.device.userName, expected, sizeof expected), 0);
    EXPECT_EQ(panel.calls.back(), "ShowDeviceConfig(3)");
}

TEST_F(CRemoteConfigMgrTest, AFailedOpeningShowsTheErrorOverThePage)
{
    CRecordingPanel panel;
    panel.failing = {"ShowDeviceConfig"};
    EXPECT_FALSE(m_bridge.ShowEncodeDeviceRemoteConfig(3, "admin", kPage));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].parent, kPage);
    panel.errorText.clear();
    EXPECT_FALSE(m_bridge.ShowEncodeDeviceRemoteConfig(3, "admin", kPage));
    EXPECT_EQ(m_notices.size(), 1u) << "an empty error text shows nothing";
}

// With the panel stand-in: until a dialog is registered the panel is not available; a
// registered dialog opens with the settings the start-up gave.
TEST_F(CRemoteConfigMgrTest, ThePanelOpensTheRegisteredDialogWithTheStartUpSettings)
{
    ASSERT_TRUE(m_bridge.InitRemoteConfig(1, "/srv/device-config"));
    EXPECT_FALSE(m_bridge.ShowEncodeDeviceRemoteConfig(5, "admin", kPage));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].text, "The remote configuration panel is not available.");
    EXPECT_EQ(m_notices[0].parent, kPage);

    struct tagOpened
    {
        int user = -1;
        std::string name;
        void* parent = nullptr;
        int language = -1;
        std::string path;
        int width = 0;
    } opened;
    const auto dialog = [](int user, const AB_REM_DEVICE_INFO* device, const AB_REM_DIALOG_SETTINGS* settings,
                           void* context) -> AB_REM_BOOL
    {
        auto& seen = *static_cast<tagOpened*>(context);
        seen = {user,
                device->userName,
                device->parentWidget,
                settings->language,
                settings->defaultPath,
                settings->windowWidth};
        return AB_REM_TRUE;
    };
    ASSERT_TRUE(AB_REM_SetDeviceDialog(dialog, &opened));
    EXPECT_TRUE(m_bridge.ShowEncodeDeviceRemoteConfig(5, "admin", kPage));
    EXPECT_EQ(opened.user, 5);
    EXPECT_EQ(opened.name, "admin");
    EXPECT_EQ(opened.parent, kPage);
    EXPECT_EQ(opened.language, 1);
    EXPECT_EQ(opened.path, "/srv/device-config");
    EXPECT_EQ(opened.width, 850);

    m_bridge.UninitRemoteConfig();
    EXPECT_FALSE(m_bridge.ShowEncodeDeviceRemoteConfig(5, "admin", kPage));
    AB_REM_SetDeviceDialog(nullptr, nullptr);
}
} // namespace Dizid::Test
