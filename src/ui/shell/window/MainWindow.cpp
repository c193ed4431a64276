#include "ui/shell/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <ctime>

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/frame/BaseDragFrame.h"
#include "ui/shell/window/pages/AlarmPanelBase.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/MainViewAccess.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/base/ClientReaderProperty.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui_Quit.h"

using qDizid::struFrameTypeData;

namespace
{

constexpr int s_nAlarmStripHeight = 30;

CViewStoregeManager& Registry()
{
    return *Dizid::CSingleton<CViewStoregeManager>::Instance();
}

void SendShowView(QWidget* frame, int type)
{
    qDizid::CCustomEvent request(qDizid::EventShowView);
    request.SetData(type, qDizid::KeyFirst);
    QApplication::sendEvent(frame, &request);
}

void PostCurrentView(QWidget* frame, int type)
{
    auto* request = new qDizid::CCustomEvent(qDizid::EventCurrentTab);
    request->SetData(type, qDizid::KeyFirst);
    QApplication::postEvent(frame, request);
}

bool AskWithQuitForm(QWidget* parent)
{
    CBaseDialog question(parent, true, true, true, false, true);
    question.SetTitle(CMainWindow::tr("Dizid"));
    DizidUiForMac::Ui_CQuitClass form;
    if (QWidget* content = question.GetSetUpUiWidget())
        form.setupUi(content);
    question.setFixedSize(270, 183);
    return question.exec() == 1;
}

} // namespace

CMainWindow::CMainWindow(QWidget* parent)
    : QMainWindow(parent), m_quitQuestion(AskWithQuitForm),
      m_quit([] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); })
{
    Registry().SetMainWindow(this);
    InstallTitleHooks();
    setWindowTitle(tr("Dizid"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setStyleSheet(QStringLiteral("CMainWindow{border:1px solid black;}"));
    BuildCentralWidget();
    if (qDizid::LayoutStore().IsLoaded())
        RestoreLayout();
    else
        ShowDefaultLayout();
    if (CMainViewAccess* mainViews = Registry().GetMainViewAccess())
        mainViews->RestoreState();
    QTimer::singleShot(100, this, &CMainWindow::OnOpenGuide);
}

CMainWindow::~CMainWindow()
{
    qDizid::DetachPages(this);
}

CAlarmPanelBase* CMainWindow::AlarmPanel() const
{
    return m_pAlarmPanel;
}

void CMainWindow::InstallTitleHooks()
{
    // The title bar asks the page registry through these; the application may have set its own.
    if (!qDizid::CTitleHooks::IsPageAvailable)
        qDizid::CTitleHooks::IsPageAvailable = [](int type) { return Registry().IsViewAvailable(type); };
    if (!qDizid::CTitleHooks::ShowView)
        qDizid::CTitleHooks::ShowView = [](int type) { Registry().ShowView(type); };
    if (!qDizid::CTitleHooks::MainWindow)
        qDizid::CTitleHooks::MainWindow = [] { return Registry().GetMainWindow(); };
}

void CMainWindow::BuildCentralWidget()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(1, 0, 1, 0);
    column->setSpacing(0);
    m_pAlarmPanel = qobject_cast<CAlarmPanelBase*>(Registry().CreatViewByType(struFrameTypeData::AlarmEvent));
    if (m_pAlarmPanel)
        m_pAlarmPanel->setParent(central);
    m_pMainFrame = new CBaseDragFrame(this);
    m_pAlarmStrip = new QFrame(this);
    m_pAlarmStrip->setFixedHeight(s_nAlarmStripHeight);
    column->addWidget(m_pMainFrame);
    column->addWidget(m_pAlarmStrip);
    if (m_pAlarmPanel)
    {
        m_pAlarmPanel->setFixedHeight(s_nAlarmStripHeight);
        connect(m_pAlarmPanel, &CAlarmPanelBase::Raise, this, &CMainWindow::OnRaiseAlarm,
                Qt::QueuedConnection);
        connect(m_pAlarmPanel, &CAlarmPanelBase::ShowMaxSize, this, &CMainWindow::OnHideAlarmErea);
        connect(m_pAlarmPanel, &CAlarmPanelBase::ShowAlarmToTab, m_pMainFrame, &CBaseDragFrame::OnShowPage);
    }
    else
    {
        m_pAlarmStrip->hide(); // no alarm panel to reserve room for
    }
    ConnectFrame(m_pMainFrame);
    setCentralWidget(central);
}

void CMainWindow::ConnectFrame(CBaseDragFrame* frame)
{
    connect(frame, &CBaseDragFrame::SignalCloseAlarmFromTab, this, &CMainWindow::OnCloseAlarmFromTab);
    if (!m_pAlarmPanel)
        return;
    connect(frame, &CBaseDragFrame::SignalShowMaxAlarm, m_pAlarmPanel, &CAlarmPanelBase::OnMaxsizeState);
    // In a tab the panel hides with its page: whatever page shows, its tab counts the new alarms.
    connect(m_pAlarmPanel, &CAlarmPanelBase::SignalUnseenAlarms, frame,
            [frame](int count) { frame->MarkTab(struFrameTypeData::AlarmEvent, count); });
}

void CMainWindow::RestoreLayout()
{
    const int records = qDizid::LayoutStore().GetReaderCount();
    for (int record = 0; record < records; ++record)
        RestoreWindow(record);
}

void CMainWindow::RestoreWindow(int record)
{
    CClientReaderProperty* saved = qDizid::LayoutStore().GetAvailableReaderProperty(record);
    if (saved == nullptr)
        return;
    QWidget* window = this;
    CBaseDragFrame* frame = m_pMainFrame;
    if (record > 0)
    {
        frame = new CBaseDragFrame(this);
        frame->setParent(nullptr, Qt::FramelessWindowHint);
        ConnectFrame(frame);
        window = frame;
    }
    const auto& views = saved->m_vecValues;
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        SendShowView(frame, *view);
    PostCurrentView(frame, saved->m_eCurrentValue);
    if (saved->m_bWindowFullScreen || saved->m_bWindowMaximized)
    {
        window->move(saved->m_nXPos, saved->m_nYPos);
        window->resize(1024, 768);
        frame->ShowSize(-1, -1);
    }
    else
    {
        frame->ShowSize(saved->m_nWidth, saved->m_nHeight);
        window->move(saved->m_nXPos, saved->m_nYPos);
        window->setVisible(true);
    }
}

void CMainWindow::ShowDefaultLayout()
{
    m_pMainFrame->ShowSize(1024, 768);
    SendShowView(m_pMainFrame, struFrameTypeData::ControlPanel);
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    move((area.width() - 1024) / 2, (area.height() - 768) / 2);
}

void CMainWindow::OnRaiseAlarm(bool raised)
{
    if (!m_pAlarmPanel)
        return;
    const int stripHeight = m_pAlarmStrip->height();
    if (raised)
    {
        m_pAlarmPanel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        const QPoint topLeft = mapToGlobal(QPoint(1, height() - m_pAlarmPanel->height() - 1));
        m_pAlarmPanel->move(topLeft);
        m_pAlarmPanel->setGeometry(QRect(topLeft, QSize(width() - 2, stripHeight)));
    }
    else
    {
        m_pAlarmPanel->setWindowFlags(Qt::FramelessWindowHint);
        // The panel lowers its list and leaves its height here: docked it is the bar alone.
        m_pAlarmPanel->setFixedHeight(stripHeight);
        m_pAlarmPanel->setGeometry(1, height() - stripHeight - 1, width() - 2, stripHeight);
        m_pAlarmPanel->raise();
    }
    m_pAlarmPanel->setVisible(true);
}

void CMainWindow::OnHideAlarmErea()
{
    m_pAlarmStrip->hide();
}

void CMainWindow::OnCloseAlarmFromTab()
{
    if (!m_pAlarmPanel)
        return;
    m_pAlarmPanel->setParent(centralWidget());
    m_pAlarmStrip->show();
    m_pAlarmPanel->show();
    m_pAlarmPanel->raise();
    m_pAlarmPanel->OnCloseTab();
}

void CMainWindow::OnOpenGuide()
{
    // The wizard is modal: it waits for the main loop itself, so that start-up (still processing
    // events outside it) has finished, and never opens inside another dialog's loop: an exit
    // question asked meanwhile would wait under the wizard and the program would not end.
    if (QThread::currentThread()->loopLevel() != 1 || QApplication::activeModalWidget() != nullptr)
    {
        QTimer::singleShot(100, this, &CMainWindow::OnOpenGuide);
        return;
    }
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const Dizid::CHandle<Dizid::CGroup>& group : groups)
    {
        if (!group.Empty() && !group->GetStream(0).Empty())
            return;
    }
    if (qDizid::CTitleHooks::RunGuide && qDizid::CTitleHooks::RunGuide(this) == 1)
        Registry().ShowView(struFrameTypeData::ControlPanel);
}

bool CMainWindow::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(qDizid::EventWindowMinimizing) && m_pAlarmPanel &&
        m_pAlarmPanel->IsRaise())
        m_pAlarmPanel->hide();
    return QMainWindow::event(event);
}

void CMainWindow::showEvent(QShowEvent* event)
{
    if (m_pAlarmPanel && m_pAlarmPanel->IsRaise())
        m_pAlarmPanel->show();
    QMainWindow::showEvent(event);
}

void CMainWindow::moveEvent(QMoveEvent* event)
{
    if (m_pAlarmPanel && m_pAlarmPanel->IsRaise())
        OnRaiseAlarm(true);
    QMainWindow::moveEvent(event);
}

void CMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_pAlarmPanel && qDizid::LayoutStore().FindValue(struFrameTypeData::AlarmEvent) == -1)
        OnRaiseAlarm(m_pAlarmPanel->IsRaise());
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    const bool mayClose = Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
        Dizid::Right::CloseSoftware, Dizid::CUser::s_uNoneParam);
    if (!mayClose)
    {
        qDizid::CTitleHooks::Notice(tr("No close software privilege."), this, true);
        event->ignore();
        return;
    }
    if (!m_quitQuestion(this))
    {
        event->ignore();
        return;
    }
    SaveAndCloseAll(true);
    event->accept();
    m_quit();
}

void CMainWindow::OnCloseWindow()
{
    SaveAndCloseAll(false);
    m_quit();
}

void CMainWindow::SaveAndCloseAll(bool userExit)
{
    CMainViewAccess* mainViews = Registry().GetMainViewAccess();
    if (userExit && mainViews != nullptr)
        mainViews->SaveState();
    qDizid::LayoutStore().SaveXml(qDizid::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
    const QList<QPointer<CBaseFrame>> pages = Registry().GetViews();
    for (const QPointer<CBaseFrame>& page : pages)
    {
        if (page)
            page->OnClose();
    }
    if (userExit)
        StopVoiceTalk();
    m_pMainFrame->CloseDragFrame();
}

void CMainWindow::StopVoiceTalk()
{
    auto* intercom = Dizid::CSingleton<Dizid::CStreamVoiceIntercom>::Instance();
    Dizid::CHandle<Dizid::CStream> stream = intercom->GetStream();
    if (stream.Empty() || !intercom->IsVoice(stream))
        return;
    intercom->StopVoice(stream, false);
    Dizid::tagUserData user;
    const bool known = Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user);
    const Dizid::tagGroupData group = stream->GetHostGroupData();
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, group.LSH, stream->GetLSH(), std::time(nullptr), Dizid::OpLog::StopVoiceTalk,
        stream->GetName(), known ? user.LSH : Dizid::INVALID_LSH, false, Dizid::INVALID_LSH, false,
        Dizid::INVALID_LSH);
}
