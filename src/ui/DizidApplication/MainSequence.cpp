#include "ui/DizidApplication/MainSequence.h"

#include <QCursor>
#include <QWidget>
#include <new>

#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Error.h"
#include "module/Public/Singleton.h"
#include "ui/DizidApplication/DizidApplication.h"
#include "ui/Public/DBProcess/ZozAzoProcess.h"
#include "ui/shell/startup/LoginAllDevice.h"
#include "ui/shell/startup/SerialKB.h"
#include "ui/MainView/LiveViewInstall.h"
#include "ui/shell/window/MainWindow.h"
#include "ui/widgets/base/SplashScreen.h"

CMainSequence::CMainSequence(CDizidApplication& app)
    : m_app(app), m_pLoginAll(std::make_unique<CLoginAllDevice>())
{
}

CMainSequence::~CMainSequence()
{
    DestroyWindows();
}

int CMainSequence::EarlyExit(int status)
{
    m_bEarlyExit = true;
    return status;
}

int CMainSequence::Run()
{
    if (m_app.isRunning())
    {
        CDizidApplication::ShowMessage(CDizidApplication::tr("Client is already running."));
        return EarlyExit(0);
    }
    if (!CDizidApplication::IsAvailableDesktop() &&
        !CDizidApplication::AskQuestion(CDizidApplication::tr(
            "Display resolution less than 1024*768,are you sure to start the program?")))
    {
        return EarlyExit(-1);
    }
    if (!m_app.LoadDataBase() || !CDizidApplication::ShowLogin())
    {
        return EarlyExit(-1);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CSplashScreen* splash = m_app.ShowSplash();
    QApplication::restoreOverrideCursor();
    m_pLoginAll->LoginAll();
    ShowMainWindow(splash);
    RunEventLoop();
    DestroyWindows();
    return 0;
}

void CMainSequence::ShowMainWindow(CSplashScreen* splash)
{
    // The live view first: the main window opens its pages and restores them at construction.
    qDizid::InstallLiveView();
    auto* window = new CMainWindow(nullptr);
    m_pMainWindow = window;
    QObject::connect(&m_app, &CDizidApplication::SignalCloseWindow, window, &CMainWindow::OnCloseWindow);
    Dizid::CSingleton<CSerialKB>::Instance()->SetParentWnd(window);
    window->setVisible(true);
    if (splash != nullptr)
    {
        splash->finish(window);
    }
}

void CMainSequence::RunEventLoop()
{
    // The splash lets events run while it waits for the main window; a close made then has
    // already asked to quit, and that request found no loop to end.
    if (m_pMainWindow == nullptr || !m_pMainWindow->isVisible())
    {
        return;
    }
    try
    {
        QApplication::exec();
    }
    catch (const Dizid::CError& error)
    {
        m_strWorkState = Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->Log();
        throw Dizid::CError(error.GetErrorLevel1(), error.GetErrorMsg(), error.GetErrorLevel2());
    }
    catch (const std::bad_alloc&)
    {
        m_strWorkState = Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->Log();
        throw std::bad_alloc();
    }
}

void CMainSequence::DestroyWindows()
{
    m_pLoginAll->StopAll();
    delete m_pMainWindow.data();
}

void CMainSequence::OfferRepair(const Dizid::CError& error)
{
    if (error.GetErrorLevel1() != Dizid::CError::DatabaseFailed || error.GetErrorLevel2() != 11)
    {
        return;
    }
    CDizidApplication::ShowMessage(CDizidApplication::tr("Database disk image is malformed, try to repair."));
    QString message;
    if (ZozAzoProcess::RepairDBDiskImage(message))
    {
        CDizidApplication::ShowMessage(CDizidApplication::tr("Take effect after reboot."));
        return;
    }
    CDizidApplication::ShowMessage(message);
    DIZID_LOG_ERR("[qa][main]CError[%s]", message.toUtf8().constData());
}
