// The main window's exit: the close permission checked through the core's user manager,
// the question, then live views saved, the layout written, every page told, the loop ended.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "WindowTests.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/MainWindow.h"
#include "ui/shell/window/frame/BaseDragFrame.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/shell/window/tabs/TabItem.h"
#include "ui/shell/window/tabs/TabScene.h"
#include "ui/shell/window/tabs/TabView.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

using namespace ShellTest;

namespace
{

Dizid::CUserMgr& Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

QString LayoutFile()
{
    return qDizid::GetTargetPathFile(QStringLiteral("ClientRestore.xml"));
}

} // namespace

void CMainWindowTest::init()
{
    ResetShell();
    RegisterFakePages();
    m_pDatabase = std::make_unique<DizidTest::CTestDatabase>();
    Users().InitUserMgr();
    QVERIFY(Users().RegisterSuperAdmin("admin", "adminpw") != nullptr);
    QFile::remove(LayoutFile());
    m_notices.clear();
    qDizid::CTitleHooks::ShowNotice = [this](const QString& text, QWidget*, bool addEvent)
    { m_notices << text + (addEvent ? QStringLiteral(" +event") : QString()); };
    Registry().SetMainViewAccess(&m_mainViews);
    m_pWindow = new CMainWindow(nullptr);
    m_pWindow->SetQuitQuestion(
        [](QWidget*)
        {
            Log() << QStringLiteral("question");
            return Log().contains(QStringLiteral("confirm"));
        });
    m_pWindow->SetQuitAction([] { Log() << QStringLiteral("quit"); });
    Registry().ShowView(3);
    Registry().ShowView(5);
    Log().clear();
}

void CMainWindowTest::cleanup()
{
    qDizid::CTitleHooks::ShowNotice = nullptr;
    ResetShell();
    Users().UninitUserMgr();
    m_pDatabase.reset();
    QFile::remove(LayoutFile());
}

void CMainWindowTest::ConfirmedExitSavesBeforeAnyPageCloses()
{
    Log() << QStringLiteral("confirm");

    QVERIFY(m_pWindow->close());

    QStringList expected{"confirm", "question", "SaveState"};
    for (const QPointer<CBaseFrame>& page : Registry().GetViews())
    {
        if (page && qobject_cast<CFakePage*>(page))
            expected << QStringLiteral("OnClose %1 saved").arg(page->GetType());
    }
    expected << QStringLiteral("quit");
    QCOMPARE(Log(), expected);
    QVERIFY(QFile::exists(LayoutFile()));
    QVERIFY(m_notices.isEmpty());
}

void CMainWindowTest::ExitWithoutClosePermissionOnlyNotifies()
{
    QVERIFY(Users().CreateUser("op", "oppw", Dizid::tagUserData::Operator) != Dizid::CUserMgr::s_nNoPosition);
    QVERIFY(Users().Login("op", "oppw"));
    Users().FindUserByName("op")->DelPermis(400, Dizid::CUser::s_uNoneParam);
    QVERIFY(!Users().VerifyCurUserPermis(400, Dizid::CUser::s_uNoneParam));
    Log() << QStringLiteral("confirm");

    QVERIFY(!m_pWindow->close());

    QCOMPARE(m_notices, QStringList{"No close software privilege. +event"});
    QCOMPARE(Log(), QStringList{"confirm"});
    QVERIFY(!QFile::exists(LayoutFile()));
}

void CMainWindowTest::CancelledExitChangesNothing()
{
    QVERIFY(!m_pWindow->close());

    QCOMPARE(Log(), QStringList{"question"});
    QVERIFY(!QFile::exists(LayoutFile()));
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), (QList<int>{1, 5, 3}));
}

void CMainWindowTest::ForcedExitSkipsQuestionAndLiveViewState()
{
    m_pWindow->OnCloseWindow();

    QVERIFY(!Log().contains(QStringLiteral("question")));
    QVERIFY(!Log().contains(QStringLiteral("SaveState")));
    QVERIFY(QFile::exists(LayoutFile()));
    QCOMPARE(Log().last(), QStringLiteral("quit"));
    QVERIFY(Log().contains(QStringLiteral("OnClose 5 saved")));
}

void CAlarmDockTest::init()
{
    ResetShell();
    RegisterFakePages();
    Registry().RegisterView(15, [] { return new CFakeAlarmPanel; });
    m_pWindow = new CMainWindow(nullptr);
    m_pWindow->SetQuitAction([] {});
    m_pWindow->resize(1024, 700);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pPanel = static_cast<CFakeAlarmPanel*>(m_pWindow->AlarmPanel());
    QVERIFY(m_pPanel != nullptr);
}

void CAlarmDockTest::cleanup()
{
    qDizid::CTitleHooks::RunGuide = nullptr;
    ResetShell();
}

void CAlarmDockTest::DockedPanelSitsOverTheStripAndRisesWithItsList()
{
    QVERIFY(m_pWindow->AlarmStrip()->isVisible());
    QTRY_COMPARE(m_pPanel->geometry(), QRect(1, m_pWindow->height() - 31, m_pWindow->width() - 2, 30));

    m_pPanel->OpenList();
    QTRY_VERIFY(m_pPanel->windowFlags().testFlag(Qt::Tool));
    const QPoint bottom = m_pWindow->mapToGlobal(QPoint(1, m_pWindow->height() - 2));
    QCOMPARE(m_pPanel->height(), 215);
    QCOMPARE(m_pPanel->geometry().bottomLeft(), bottom);

    // The title bar announces a minimise: the floating panel hides with the window.
    qDizid::CCustomEvent minimising(qDizid::EventWindowMinimizing);
    QApplication::sendEvent(m_pWindow, &minimising);
    QVERIFY(!m_pPanel->isVisible());
}

// The hide key lowers the list: the bar with its information line stays docked over the strip,
// whole and visible, and opens again.
void CAlarmDockTest::HiddenListLeavesTheBarDockedAndRisesAgain()
{
    const QRect docked(1, m_pWindow->height() - 31, m_pWindow->width() - 2, 30);
    QTRY_COMPARE(m_pPanel->geometry(), docked);
    for (int round = 0; round < 2; ++round)
    {
        m_pPanel->OpenList();
        QTRY_VERIFY(m_pPanel->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(m_pPanel->height(), 215);

        m_pPanel->CloseList();
        QTRY_VERIFY(!m_pPanel->isWindow());
        QTRY_COMPARE(m_pPanel->geometry(), docked);
        QVERIFY(m_pPanel->isVisible());
        QCOMPARE(m_pPanel->parentWidget(), m_pWindow->centralWidget());
        QVERIFY(m_pWindow->centralWidget()->rect().contains(m_pPanel->geometry()));
    }
}

void CAlarmDockTest::ClosingTheAlarmTabDocksThePanelAgain()
{
    // The panel's maximise: its page goes into a tab of the main window, the strip hides.
    emit m_pPanel->ShowAlarmToTab(15);
    emit m_pPanel->ShowMaxSize();
    CBaseDragFrame* frame = m_pWindow->MainFrame();
    QCOMPARE(TabTypes(frame), (QList<int>{1, 15}));
    QVERIFY(!m_pWindow->AlarmStrip()->isVisible());

    QTest::mouseClick(frame->TabView()->viewport(), Qt::LeftButton, {},
                      TabCloseButton(frame->TabView(), frame->TabScene(), 1));

    QTRY_VERIFY(Log().contains(QStringLiteral("OnCloseTab after the tab is gone")));
    QCOMPARE(TabTypes(frame), QList<int>{1});
    QVERIFY(m_pWindow->AlarmStrip()->isVisible());
    QCOMPARE(m_pPanel->parentWidget(), m_pWindow->centralWidget());
    QVERIFY(m_pPanel->isVisible());
}

// In a tab the panel hides with its page: on another page its tab shows the count of the alarms
// that came meanwhile, in red over its icon, until the panel is shown again.
void CAlarmDockTest::AlarmTabCountsAlarmsWhileAnotherPageShows()
{
    emit m_pPanel->ShowAlarmToTab(15);
    emit m_pPanel->ShowMaxSize();
    CBaseDragFrame* frame = m_pWindow->MainFrame();
    CTabScene* scene = frame->TabScene();
    QTest::mouseClick(frame->TabView()->viewport(), Qt::LeftButton, {},
                      TabPoint(frame->TabView(), scene, frame->FindTab(1), QPointF(60, 20)));
    QTRY_COMPARE(scene->CurrentIndex(), frame->FindTab(1));
    CTabItem* alarmTab = scene->TabItem(frame->FindTab(15));
    const auto badgeRed = [&]
    {
        const QImage shot = frame->TabView()->grab().toImage();
        const QPoint badge = TabPoint(frame->TabView(), scene, frame->FindTab(15), QPointF(31, 9));
        return shot.pixelColor(badge) == QColor(220, 30, 30);
    };
    QVERIFY(!badgeRed());

    emit m_pPanel->SignalUnseenAlarms(3);
    QCOMPARE(alarmTab->AlertCount(), 3);
    QVERIFY(badgeRed());
    emit m_pPanel->SignalUnseenAlarms(0);
    QCOMPARE(alarmTab->AlertCount(), 0);
    QVERIFY(!badgeRed());
}

void CAlarmDockTest::GuideOpensWhenNoGroupHoldsACamera()
{
    ResetShell();
    RegisterFakePages();
    qDizid::CTitleHooks::RunGuide = [](QWidget*)
    {
        Log() << QStringLiteral("guide");
        return 1;
    };
    auto* window = new CMainWindow(nullptr);
    window->SetQuitAction([] {});
    Registry().ShowView(3);
    QVERIFY(!Log().contains(QStringLiteral("guide")));

    // The guide waits for a running event loop (start-up processes events outside one).
    QTest::qWait(300);
    QVERIFY(!Log().contains(QStringLiteral("guide")));
    // Nor does it open inside another dialog's loop, such as an exit question asked before it came.
    QEventLoop mainLoop;
    QDialog question(window);
    QTimer::singleShot(0, &mainLoop,
                       [&]
                       {
                           QTimer::singleShot(400, &question, &QDialog::reject);
                           question.exec();
                           mainLoop.quit();
                       });
    mainLoop.exec();
    QVERIFY(!Log().contains(QStringLiteral("guide")));
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop,
            [&loop]
            {
                if (Log().contains(QStringLiteral("guide")))
                    loop.quit();
            });
    poll.start(10);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(Log().contains(QStringLiteral("guide")));
    // Accepting the guide brings the control panel forward.
    QCOMPARE(
        window->MainFrame()->TabScene()->TabData(window->MainFrame()->TabScene()->CurrentIndex()).toInt(), 1);
}
