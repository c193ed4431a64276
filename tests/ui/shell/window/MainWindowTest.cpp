// The main window's exit: the close permission checked through the core's user manager,
// the question, then live views saved, the layout written, every page told, the loop ended.
#include <QFile>
#include <QTest>

#include "ShellFixture.h"
#include "WindowTests.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/MainWindow.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/base/Helper.h"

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
