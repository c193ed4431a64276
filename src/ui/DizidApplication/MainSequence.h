// The steps of the process entry between the application object's construction and
// its destruction: the instance guard, the desktop question, the database and core,
// the log-in, the pages behind the splash, the main window and the event loop.
// UI thread.  CError and std::bad_alloc pass through to the entry, which records them.
#pragma once

#include <QPointer>
#include <memory>
#include <string>

namespace Dizid
{
class CError;
}
class CDizidApplication;
class CLoginAllDevice;
class CSplashScreen;
class QWidget;

class CMainSequence
{
public:
    explicit CMainSequence(CDizidApplication& app);
    ~CMainSequence();
    CMainSequence(const CMainSequence&) = delete;
    CMainSequence& operator=(const CMainSequence&) = delete;

    // The exit status: 0 after a normal run or a refused second instance, -1 after a
    // declined desktop, a refused database or a cancelled log-in.
    int Run();
    // The run stopped before the event loop (second instance, declined, refused).
    bool IsEarlyExit() const { return m_bEarlyExit; }
    // Stops the start-up log-in of the devices, then destroys the main window (also the
    // fatal-error path, before recording the error).
    void DestroyWindows();
    // The core's work state when an error came out of the event loop, else empty.
    const std::string& WorkState() const { return m_strWorkState; }
    // A malformed database image is offered for repair; other errors show nothing.
    static void OfferRepair(const Dizid::CError& error);

private:
    int EarlyExit(int status);
    void ShowMainWindow(CSplashScreen* splash);
    void RunEventLoop();

    CDizidApplication& m_app;
    QPointer<QWidget> m_pMainWindow;
    // Logs the stored devices and NVRs in on background threads from the log-in to the exit.
    std::unique_ptr<CLoginAllDevice> m_pLoginAll;
    bool m_bEarlyExit = false;
    std::string m_strWorkState;
};
