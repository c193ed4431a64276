// The panel stand-in: start and stop, settings and their checks, the registered dialog, and the
// last error per thread.
#include "platform/DevPanel/DevPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{
std::string LastError(int* code = nullptr)
{
    return AB_REM_GetLastErrorInfo(code);
}

struct tagSeen
{
    int calls = 0;
    int language = -1;
    std::string path;
    int32_t width = 0;
    int32_t height = 0;
    AB_REM_BOOL result = AB_REM_TRUE;
    const char* failure = nullptr; // the reason a failing dialog gives
};

AB_REM_BOOL Dialog(int, const AB_REM_DEVICE_INFO*, const AB_REM_DIALOG_SETTINGS* settings, void* user)
{
    auto& seen = *static_cast<tagSeen*>(user);
    ++seen.calls;
    seen.language = settings->language;
    seen.path = settings->defaultPath;
    seen.width = settings->windowWidth;
    seen.height = settings->windowHeight;
    // The dialog runs without the panel's lock: it may call the panel.
    if (seen.failure != nullptr)
        AB_REM_SetDialogFailure(seen.failure);
    AB_REM_SetLanguageType(AB_REM_LANGUAGE_ENGLISH);
    return seen.result;
}

class CDevPanelTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(AB_REM_Init()); }
    void TearDown() override
    {
        AB_REM_Cleanup();
        AB_REM_SetDeviceDialog(nullptr, nullptr);
    }

    AB_REM_DEVICE_INFO m_device{};
    tagSeen m_seen;
};
} // namespace

TEST_F(CDevPanelTest, TheDialogOpensWithTheSettingsInForce)
{
    AB_REM_WND_PROPERTY window{};
    window.width = 1024;
    window.height = 700;
    ASSERT_TRUE(AB_REM_SetLanguageType(AB_REM_LANGUAGE_CHINESE));
    ASSERT_TRUE(AB_REM_SetDefaultFilePath("/data/cfg/extra", 9));
    ASSERT_TRUE(AB_REM_SetWndProperty(&window));
    ASSERT_TRUE(AB_REM_SetDeviceDialog(Dialog, &m_seen));
    ASSERT_TRUE(AB_REM_ShowDeviceConfig(0, &m_device));
    EXPECT_EQ(m_seen.language, AB_REM_LANGUAGE_CHINESE);
    EXPECT_EQ(m_seen.path, "/data/cfg");
    EXPECT_EQ(m_seen.width, 1024);
    EXPECT_EQ(m_seen.height, 700);
    EXPECT_EQ(LastError(), "");
}

TEST_F(CDevPanelTest, CleanupForgetsTheSettings)
{
    ASSERT_TRUE(AB_REM_SetLanguageType(AB_REM_LANGUAGE_CHINESE));
    ASSERT_TRUE(AB_REM_SetDefaultFilePath("/data/cfg", -1));
    ASSERT_TRUE(AB_REM_Cleanup());
    ASSERT_TRUE(AB_REM_Init());
    ASSERT_TRUE(AB_REM_SetDeviceDialog(Dialog, &m_seen));
    ASSERT_TRUE(AB_REM_ShowDeviceConfig(1, &m_device));
    EXPECT_EQ(m_seen.language, AB_REM_LANGUAGE_ENGLISH);
    EXPECT_EQ(m_seen.path, "");
    EXPECT_EQ(m_seen.width, 850);
    EXPECT_EQ(m_seen.height, 650);
}

TEST_F(CDevPanelTest, RefusedCallsSayWhy)
{
    const std::string longPath(AB_REM_MAX_PATH, 'p');
    AB_REM_WND_PROPERTY flat{};
    flat.width = 800;
    const struct
    {
        const char* what;
        AB_REM_BOOL result;
        int error;
    } cases[] = {
        {"language 2", AB_REM_SetLanguageType(2), AB_REM_ERR_LANGUAGE},
        {"null path", AB_REM_SetDefaultFilePath(nullptr, -1), AB_REM_ERR_PARAMETER},
        {"long path", AB_REM_SetDefaultFilePath(longPath.c_str(), -1), AB_REM_ERR_PATH},
        {"height 0", AB_REM_SetWndProperty(&flat), AB_REM_ERR_PARAMETER},
        {"null device", AB_REM_ShowDeviceConfig(1, nullptr), AB_REM_ERR_PARAMETER},
        {"negative log-in", AB_REM_ShowDeviceConfig(-1, &m_device), AB_REM_ERR_PARAMETER},
        {"no dialog", AB_REM_ShowDeviceConfig(1, &m_device), AB_REM_ERR_NOT_AVAILABLE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, AB_REM_FALSE) << c.what;
    // Each call left its own error; the last one is the unavailable panel.
    int code = 0;
    EXPECT_EQ(LastError(&code), "The remote configuration panel is not available.");
    EXPECT_EQ(code, AB_REM_ERR_NOT_AVAILABLE);
    ASSERT_TRUE(AB_REM_SetDeviceDialog(Dialog, &m_seen));
    m_seen.result = AB_REM_FALSE;
    EXPECT_FALSE(AB_REM_ShowDeviceConfig(1, &m_device));
    EXPECT_EQ(LastError(&code), "The device configuration dialog could not be opened.");
    // A dialog that says why it did not open: the error carries the reason, once.
    m_seen.failure = "The device did not answer.";
    EXPECT_FALSE(AB_REM_ShowDeviceConfig(1, &m_device));
    EXPECT_EQ(LastError(&code),
              "The device configuration dialog could not be opened. The device did not answer.");
    EXPECT_EQ(code, AB_REM_ERR_DIALOG);
    m_seen.failure = nullptr;
    EXPECT_FALSE(AB_REM_ShowDeviceConfig(1, &m_device));
    EXPECT_EQ(LastError(&code), "The device configuration dialog could not be opened.");
    ASSERT_TRUE(AB_REM_Cleanup());
    EXPECT_FALSE(AB_REM_SetLanguageType(AB_REM_LANGUAGE_ENGLISH));
    EXPECT_FALSE(AB_REM_ShowDeviceConfig(1, &m_device));
    EXPECT_FALSE(AB_REM_Cleanup());
    EXPECT_EQ(LastError(&code), "The remote configuration panel is not started.");
}

TEST_F(CDevPanelTest, TheLastErrorBelongsToTheCallingThread)
{
    EXPECT_FALSE(AB_REM_SetLanguageType(9));
    std::string other = "unset";
    std::thread([&other] { other = LastError(); }).join();
    EXPECT_EQ(other, "");
    EXPECT_EQ(LastError(), "The remote configuration panel does not offer that language.");
}
