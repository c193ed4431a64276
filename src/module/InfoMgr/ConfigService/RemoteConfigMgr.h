// The bridge to the remote-configuration panel library (libDevPanel), through which encoding
// devices are configured in full.
#pragma once

#include <functional>
#include <mutex>
#include <string>

class QWidget; // the UI's widget; the core only hands the pointer on

// How a panel error reaches the user: the library's error text as it gave it (in the locale's
// codec, never null, never empty) and the widget to show it over (null: none).  The program
// installs a sink that decodes the text with qDizid::ConvertToUnicode(text, false) and hands it
// to CBusinessInterfaceMgr::ShowInfoAtRightBottomANDAddEvent.  It is called on the thread that
// made the failing call (the UI thread in the program) and must not call back into the bridge.
using RemoteConfigNoticeSink = std::function<void(const char* text, QWidget* parent)>;

// Reached through Dizid::CSingleton<CRemoteConfigMgr>::Instance().
//
// Errors: every failing panel call is shown through the notice sink (nothing is shown while no
// sink is installed) and reported as false where the operation returns a result.
// Threads: the operations are meant for the UI thread (core start-up and shut-down, the panel
// actions); the sink may be (re)installed from any thread.
class CRemoteConfigMgr
{
public:
    CRemoteConfigMgr() = default;
    CRemoteConfigMgr(const CRemoteConfigMgr&) = delete;
    CRemoteConfigMgr& operator=(const CRemoteConfigMgr&) = delete;

    // Starts the panel: init, cleanup, init again, then the language (0 English, 1 Chinese, any
    // other number as 0), the default folder and the window size (850 x 650).  False when a start
    // or the cleanup fails; a failed setting is shown and does not change the result.
    bool InitRemoteConfig(int language, const std::string& defaultPath);
    // Stops the panel; a failure is not reported.
    void UninitRemoteConfig();
    bool SetLanguageType(int language);
    bool SetDefaultPath(const std::string& path);
    // Opens the panel for a log-in (the first 32 bytes of the user name go to the panel); on
    // failure the error is shown over parent and the result is false.
    bool ShowEncodeDeviceRemoteConfig(int userId, const std::string& userName, QWidget* parent);
    // Shows the panel's last error text over parent (nothing when it is empty).
    void ShowRemoteConfigLastError(QWidget* parent);

    // Installs the notice sink (empty: none).
    void SetNoticeSink(RemoteConfigNoticeSink sink);

private:
    std::mutex m_sinkMutex;
    RemoteConfigNoticeSink m_noticeSink;
};
