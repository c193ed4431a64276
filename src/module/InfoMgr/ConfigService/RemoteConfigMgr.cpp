// The panel bridge: the panel's calls in the order and with the records it expects.
#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"

#include "module/InfoMgr/ConfigService/PanelCalls.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int32_t kPanelWidth = 850;
constexpr int32_t kPanelHeight = 650;

int PanelLanguage(int language)
{
    return static_cast<unsigned int>(language) < 2u ? language : AB_REM_LANGUAGE_ENGLISH;
}
} // namespace

bool CRemoteConfigMgr::InitRemoteConfig(int language, const std::string& defaultPath)
{
    const tagPanelCalls& panel = PanelCalls();
    // A cleanup forgets the settings, so they are set once the panel is started for good.
    if (!panel.init() || !panel.cleanup() || !panel.init())
    {
        ShowRemoteConfigLastError(nullptr);
        return false;
    }
    SetLanguageType(language);
    SetDefaultPath(defaultPath);
    AB_REM_WND_PROPERTY window;
    std::memset(&window, 0, sizeof window);
    window.width = kPanelWidth;
    window.height = kPanelHeight;
    if (!panel.setWndProperty(&window))
        ShowRemoteConfigLastError(nullptr);
    return true;
}

void CRemoteConfigMgr::UninitRemoteConfig()
{
    PanelCalls().cleanup();
}

bool CRemoteConfigMgr::SetLanguageType(int language)
{
    if (PanelCalls().setLanguageType(PanelLanguage(language)))
        return true;
    ShowRemoteConfigLastError(nullptr);
    return false;
}

bool CRemoteConfigMgr::SetDefaultPath(const std::string& path)
{
    if (PanelCalls().setDefaultFilePath(path.c_str(), -1))
        return true;
    ShowRemoteConfigLastError(nullptr);
    return false;
}

bool CRemoteConfigMgr::ShowEncodeDeviceRemoteConfig(int userId, const std::string& userName, QWidget* parent)
{
    AB_REM_DEVICE_INFO device;
    std::memset(&device, 0, sizeof device);
    std::memcpy(device.userName, userName.data(), std::min(userName.size(), sizeof device.userName));
    device.parentWidget = parent;
    if (PanelCalls().showDeviceConfig(userId, &device))
        return true;
    ShowRemoteConfigLastError(parent);
    return false;
}

void CRemoteConfigMgr::ShowRemoteConfigLastError(QWidget* parent)
{
    int code = 0;
    const char* text = PanelCalls().getLastErrorInfo(&code);
    if (text == nullptr || text[0] == '\0')
        return;
    RemoteConfigNoticeSink sink;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        sink = m_noticeSink;
    }
    if (sink)
        sink(text, parent);
}

void CRemoteConfigMgr::SetNoticeSink(RemoteConfigNoticeSink sink)
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_noticeSink = std::move(sink);
}
