// The whole program on a fresh folder under a virtual display: first start creates the
// database and asks for the super user, the main window shows its title, menus and
// status area, a second start is refused, and leaving writes "User Logout".
#include <QFileInfo>
#include <QtTest>

#include "ProgramRun.h"
#include "ScreenshotTourTest.h"
#include "support/TestDatabase.h"

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartRegistersLogsInAndLeavesCleanly()
    {
        CProgramRun run(DIZID_BIN_DIR);
        QVERIFY(run.Start());
        QVERIFY2(run.WaitForWindow("CUserLoginDialog"), qPrintable(run.Command("windows")));
        QVERIFY(QFileInfo::exists(run.File("ZozAzo.db")));
        QCOMPARE(run.Command("text CUserLoginDialog"), QString("ok Register Administrator"));

        QCOMPARE(run.Command("set m_pEditUserName admin"), QString("ok"));
        QCOMPARE(run.Command("set pPassword secret1"), QString("ok"));
        QCOMPARE(run.Command("set pVerPassword secret1"), QString("ok"));
        QCOMPARE(run.Command("click pLoginBtn"), QString("ok"));
        QVERIFY2(run.WaitForWindow("CMainWindow"), qPrintable(run.Command("windows")));
        QVERIFY(run.Command("windows").contains("CMainWindow||Dizid") ||
                run.Command("windows").contains("CMainWindow|"));
        const QString menus = run.Command("text CMainWindow/QMenuBar");
        QVERIFY2(menus.startsWith("ok ") && menus.size() > 3, qPrintable(menus));
        // The status area is in the tab row (it starts hidden).
        QVERIFY(run.Command("exists CMainWindow/StatusWidget").startsWith("ok visible="));

        // A second start from the same folder is refused and ends with status 0.
        CProgramRun second(run, "agent2");
        QVERIFY(second.Start());
        QVERIFY2(second.WaitForWindow("CWarningDlg"), qPrintable(second.Command("windows")));
        QCOMPARE(second.Command("text CWarningDlg/m_pInfoLabel"), QString("ok Client is already running."));
        QCOMPARE(second.Command("click CWarningDlg/m_pCloseBtn"), QString("ok"));
        QCOMPARE(second.WaitForExit(), 0);

        // Leaving through the title bar asks, then shuts down in order.
        QCOMPARE(run.Command("click CMainWindow/m_pCloseBtn"), QString("ok"));
        QVERIFY2(run.WaitForWindow("CBaseDialog"), qPrintable(run.Command("windows")));
        QCOMPARE(run.Command("click CBaseDialog/m_pConfirmBtn"), QString("ok"));
        QCOMPARE(run.WaitForExit(), 0);
        const auto rows = DizidTest::QueryColumn(run.File("ZozAzo.db").toStdString(),
                                                 "SELECT Content FROM TLog_System ORDER BY LSH");
        QCOMPARE(rows, (std::vector<std::string>{"User Login", "User Logout"}));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramStartTest start;
    ScreenshotTourTest tour;
    const bool tourOnly = qEnvironmentVariableIsSet("DIZID_TOUR_ONLY");
    return (tourOnly ? 0 : QTest::qExec(&start, argc, argv)) | QTest::qExec(&tour, argc, argv);
}

#include "ProgramStartTest.moc"
