// The whole program on a fresh folder under a virtual display: first start creates the
// database and asks for the super user, the main window shows its title, menus and
// status area, a second start is refused, and leaving writes "User Logout".
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include "AppObjectTest.h"
#include "DeviceTextsTest.h"
#include "ProgramRun.h"
#include "ScreenshotTourTest.h"
#include "SiteSeed.h"
#include "support/FileMode.h"
#include "support/OutsidePrograms.h"
#include "support/TestDatabase.h"
#include "support/WaitFor.h"
#include "ui/DizidApplication/DizidApplication.h"

namespace
{
// The file-creation mask of a running process, as the kernel reports it ("0077").
QString ProcessUmask(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("Umask:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    }
    return QString();
}
} // namespace

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartRegistersLogsInAndLeavesCleanly()
    {
        CProgramRun run(DIZID_BIN_DIR);
        {
            // Started from a shell's usual mask, the program makes its files its own alone: the
            // device configuration export relies on that mask.
            const DizidTest::CUmaskGuard usual(022);
            QVERIFY(run.Start());
        }
        QVERIFY2(run.WaitForWindow("CUserLoginDialog"), qPrintable(run.Command("windows")));
        QCOMPARE(ProcessUmask(run.Process().processId()), QString("0077"));
        QVERIFY(QFileInfo::exists(run.File("ZozAzo.db")));
        QCOMPARE(run.Command("text CUserLoginDialog"), QString("ok Register Administrator"));

        QCOMPARE(run.Command("set m_pEditUserName admin"), QString("ok"));
        QCOMPARE(run.Command("set pPassword secret1"), QString("ok"));
        QCOMPARE(run.Command("set pVerPassword secret1"), QString("ok"));
        QCOMPARE(run.Command("click pLoginBtn"), QString("ok"));
        QVERIFY2(run.WaitForWindow("CMainWindow", 120000), qPrintable(run.Command("windows")));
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
        // The ordered shutdown under the address checker on a loaded machine has taken over 30 s.
        QCOMPARE(run.WaitForExit(120000), 0);
        const auto rows = DizidTest::QueryColumn(run.File("ZozAzo.db").toStdString(),
                                                 "SELECT Content FROM TLog_System ORDER BY LSH");
        QCOMPARE(rows, (std::vector<std::string>{"User Login", "User Logout"}));
    }

    // "Automatic Login" brings the same user back at the next start, with no password kept anywhere.
    void automaticLoginAtNextStart()
    {
        CProgramRun run(DIZID_BIN_DIR);
        std::string error;
        QVERIFY2(
            DizidTest::SeedProgramFolder(run.Folder().toStdString(), {"admin", "auto-secret", {}, {}}, error),
            error.c_str());
        QVERIFY(run.Start());
        QVERIFY2(run.WaitForWindow("CUserLoginDialog"), qPrintable(run.Command("windows")));
        // The only user is offered already; choosing a user would reset the box.
        QCOMPARE(run.Command("text pUserComboBox"), QString("ok admin"));
        QCOMPARE(run.Command("set pPassword auto-secret"), QString("ok"));
        QCOMPARE(run.Command("click m_pChkAutoLogin"), QString("ok"));
        QVERIFY(DizidTest::WaitFor([&] { return run.Command("checked m_pChkAutoLogin") == "ok 1"; }));
        QCOMPARE(run.Command("click pLoginBtn"), QString("ok"));
        QVERIFY2(run.WaitForWindow("CMainWindow", 120000), qPrintable(run.Command("windows")));
        QCOMPARE(run.Command("quit"), QString("ok"));
        QCOMPARE(run.WaitForExit(), 0);
        QFile remembered(run.File("AutoLogin.dat"));
        QVERIFY(remembered.open(QIODevice::ReadOnly));
        QVERIFY(!remembered.readAll().contains("auto-secret"));

        CProgramRun again(run, "agent-again");
        QVERIFY(again.Start());
        QVERIFY2(again.WaitForWindow("CMainWindow", 120000), qPrintable(again.Command("windows")));
        QVERIFY(!again.Command("windows").contains("CUserLoginDialog"));
        QCOMPARE(again.Command("quit"), QString("ok"));
        QCOMPARE(again.WaitForExit(), 0);
        const auto rows = DizidTest::QueryColumn(run.File("ZozAzo.db").toStdString(),
                                                 "SELECT Content FROM TLog_System ORDER BY LSH");
        QCOMPARE(rows, (std::vector<std::string>{"User Login", "User Logout", "User Login", "User Logout"}));
    }

    // The run command's headless form: simulator up, client at its main window, a screenshot with content.
    void runCommandHeadless()
    {
        const std::string missing =
            DizidTest::MissingPrograms({{"python3", "python3"}, {"xvfb-run", "xvfb"}});
        QVERIFY2(missing.empty(), missing.c_str());
        const QString shot =
            QDir::temp().filePath(QString("dizid-run-check-%1.png").arg(QCoreApplication::applicationPid()));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.insert("DIZID_SCREENSHOT", shot);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(DIZID_SOURCE_DIR "/scripts/run"), {"--build-dir", DIZID_BUILD_DIR});
        QVERIFY(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAll());
        QVERIFY2(run.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("device dvr1 "), qPrintable(output));
        QVERIFY2(output.contains("Screenshot of the main window: " + shot), qPrintable(output));
        const QImage image(shot);
        QFile::remove(shot);
        QVERIFY(image.width() >= 1024 && image.height() >= 700);
        QVERIFY(image.pixel(10, 10) != image.pixel(image.width() / 2, image.height() / 2) ||
                image.pixel(10, 10) != image.pixel(image.width() - 5, image.height() - 5));
    }
};

int main(int argc, char** argv)
{
    CDizidApplication app(QStringLiteral("Dizid e2e tests"), argc, argv);
    AppObjectTest object;
    ProgramStartTest start;
    ScreenshotTourTest tour;
    DeviceTextsTest texts;
    const bool tourOnly = qEnvironmentVariableIsSet("DIZID_TOUR_ONLY");
    return (tourOnly ? 0
                     : QTest::qExec(&object, argc, argv) | QTest::qExec(&start, argc, argv) |
                           QTest::qExec(&texts, argc, argv)) |
           QTest::qExec(&tour, argc, argv);
}

#include "ProgramStartTest.moc"
