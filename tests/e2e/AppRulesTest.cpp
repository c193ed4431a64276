// The application object's rules that need no running program: the desktop check,
// splash progress, language fonts, fatal-error texts, "Exception.log" and the
// single-instance guard, and where Qt's own messages go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QSignalSpy>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "support/FileMode.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/DizidApplication/FatalErrorReport.h"
#include "ui/DizidApplication/QtMessageLog.h"
#include "ui/DizidApplication/SingleInstanceGuard.h"
#include "ui/DizidApplication/StartupRules.h"
#include "ui/DizidApplication/TestAgent.h"
#include "ui/video/VideoSurface.h"

#include <memory>

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height may come from different screens; no screen is never enough.
TEST(StartupRules, DesktopReaches1024By768)
{
    const struct
    {
        const char* what;
        QList<QRect> screens;
        bool available;
    } cases[] = {
        {"1280x720", {QRect(0, 0, 1280, 720)}, false},
        {"1024x768", {QRect(0, 0, 1024, 768)}, true},
        {"1023x768", {QRect(0, 0, 1023, 768)}, false},
        {"two 800x800 side by side", {QRect(0, 0, 800, 800), QRect(800, 0, 800, 800)}, true},
        {"two 800x700 stacked", {QRect(0, 0, 800, 700), QRect(0, 700, 800, 700)}, false},
        {"none", {}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsAvailableDesktop(c.screens), c.available) << c.what;
    }
}

TEST(StartupRules, SplashProgress)
{
    EXPECT_EQ(InitProgressText(0, 17), "Init Client...(5%)");
    EXPECT_EQ(InitProgressText(8, 17), "Init Client...(52%)");
    EXPECT_EQ(InitProgressText(16, 17), "Init Client...(100%)");
}

// The sink's texts by code; a code without its own text gets the generic one, never nothing.
TEST(FatalErrorReport, TextsByCode)
{
    const struct
    {
        int level1;
        int level2;
        const char* text;
    } cases[] = {
        {6, 1, "Failed to allocate memory, please restart the program."},
        {3, 5, "Capture a database exception, please restart the program. Error code: 5."},
        {2, 7,
         "Capture to an unknown error, please restart the program. The first level error code: 2. The "
         "second level error code: 7."},
        {6, 2,
         "Capture to an unknown error, please restart the program. The first level error code: 6. The "
         "second level error code: 2."},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FatalErrorText(c.level1, c.level2), c.text) << c.level1 << "," << c.level2;
    }
}

// The record: time, kind and message, then the work state (empty outside the event loop); rewritten each
// time.
TEST(FatalErrorReport, ExceptionLogRecord)
{
    DizidTest::CTempDir dir;
    const std::string folder = dir.Path() + "/Log/";
    {
        const DizidTest::CUmaskGuard desktopUmask;
        ASSERT_TRUE(WriteExceptionLog(folder, 0, "CError", "first", "cameras 3"));
    }
    EXPECT_EQ(DizidTest::PermissionsOf(folder + "Exception.log"), 0600) << "the report is private";
    ASSERT_TRUE(WriteExceptionLog(folder, -5, "bad_alloc", "std::bad_alloc", ""));
    EXPECT_EQ(ReadFile(folder + "Exception.log"), "0000-00-00 00:00:00 bad_alloc: std::bad_alloc\n\n");

    const time_t when = 1700000000;
    char stamp[32];
    struct tm local = {};
    localtime_r(&when, &local);
    strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    ASSERT_TRUE(WriteExceptionLog(folder, when, "CError", "disk I/O error", "group 1: windows 0,1"));
    EXPECT_EQ(ReadFile(folder + "Exception.log"),
              std::string(stamp) + " CError: disk I/O error\ngroup 1: windows 0,1\n");
    EXPECT_FALSE(WriteExceptionLog("/proc/no-such/", when, "CError", "x", ""));
}

// Qt's debug lines go to the log only; its warnings to the log and to standard error.
TEST(QtMessageLog, DebugLinesGoToTheLogWarningsAlsoToStandardError)
{
    DizidTest::CLogCapture log;
    InstallQtMessageLog();
    testing::internal::CaptureStderr();
    qDebug() << "==qb== probe";
    qWarning() << "a warning";
    const std::string console = testing::internal::GetCapturedStderr();
    qInstallMessageHandler(nullptr);
    const std::string lines = log.Text();
    EXPECT_NE(lines.find("==qb== probe"), std::string::npos) << lines;
    EXPECT_NE(lines.find("a warning"), std::string::npos) << lines;
    EXPECT_EQ(console.find("==qb=="), std::string::npos) << console;
    EXPECT_NE(console.find("a warning"), std::string::npos) << console;
}

// One client per program folder: a second guard sees the first, may send it a line,
// and the lock is free again once the first is gone.
TEST(SingleInstanceGuard, SecondInstanceSeesTheFirst)
{
    DizidTest::CTempDir folder;
    DizidTest::CTempDir otherFolder;
    const QString id = "Dizid Application";
    auto first = std::make_unique<CSingleInstanceGuard>(id, QString::fromStdString(folder.Path()));
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(first->SendMessage("x")) << "nobody else to tell";

    CSingleInstanceGuard second(id, QString::fromStdString(folder.Path()));
    EXPECT_TRUE(second.isRunning());
    CSingleInstanceGuard elsewhere(id, QString::fromStdString(otherFolder.Path()));
    EXPECT_FALSE(elsewhere.isRunning()) << "another program folder is another client";

    QSignalSpy received(first.get(), &CSingleInstanceGuard::SignalMessageReceived);
    ASSERT_TRUE(second.SendMessage("activate"));
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toString(), "activate");

    first.reset();
    CSingleInstanceGuard third(id, QString::fromStdString(folder.Path()));
    EXPECT_FALSE(third.isRunning());
}

// The lock and the socket live in the user's private runtime folder: what another local user
// leaves under their names in the shared temporary folder keeps nobody from starting, and a
// runtime folder others may enter is not taken.
TEST(SingleInstanceGuard, LivesInThePrivateRuntimeFolder)
{
    DizidTest::CTempDir folder;
    DizidTest::CTempDir runtime;
    ASSERT_EQ(::chmod(runtime.Path().c_str(), 0700), 0);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path()));
    const QString id = "Dizid Application";
    const QString key = CSingleInstanceGuard(id, QString::fromStdString(folder.Path())).Key();
    // Taken first at the shared, predictable place, as another user could.
    QDir temp = QDir::temp();
    ASSERT_TRUE(temp.mkdir(key + ".lock"));
    ASSERT_TRUE(temp.mkdir(key));
    {
        CSingleInstanceGuard guard(id, QString::fromStdString(folder.Path()));
        EXPECT_FALSE(guard.isRunning());
        EXPECT_EQ(guard.Folder().toStdString(), runtime.Path());
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(runtime / (key.toStdString() + ".lock"))));
        CSingleInstanceGuard second(id, QString::fromStdString(folder.Path()));
        EXPECT_TRUE(second.isRunning());
        EXPECT_TRUE(second.SendMessage("activate"));
    }
    temp.rmdir(key + ".lock");
    temp.rmdir(key);
    ASSERT_EQ(::chmod(runtime.Path().c_str(), 0755), 0);
    CSingleInstanceGuard open(id, QString::fromStdString(folder.Path()));
    EXPECT_NE(open.Folder().toStdString(), runtime.Path()) << "a runtime folder others may enter";
    EXPECT_FALSE(open.Folder().isEmpty());
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

// The test agent of the shipped program never deletes a file the variable names (a path taken
// refuses the agent), removes only the socket it made, and reads no password field out.
TEST(TestAgent, DeletesNoFileAndReadsNoPassword)
{
    DizidTest::CTempDir folder;
    const std::string taken = folder / "agent";
    std::ofstream(taken) << "precious";
    qputenv("DIZID_TEST_AGENT", QByteArray::fromStdString(taken));
    std::unique_ptr<CTestAgent> refused(CTestAgent::StartFromEnvironment(nullptr));
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(ReadFile(taken), "precious");

    const std::string fresh = folder / "fresh";
    qputenv("DIZID_TEST_AGENT", QByteArray::fromStdString(fresh));
    std::unique_ptr<CTestAgent> agent(CTestAgent::StartFromEnvironment(nullptr));
    qunsetenv("DIZID_TEST_AGENT");
    ASSERT_NE(agent, nullptr);
    QWidget window;
    window.setObjectName("loginWindow");
    auto* user = new QLineEdit(&window);
    user->setObjectName("user");
    user->setText("admin");
    auto* password = new QLineEdit(&window);
    password->setObjectName("password");
    password->setEchoMode(QLineEdit::Password);
    password->setText("hunter2-pw");
    window.show();
    EXPECT_EQ(agent->Execute("text loginWindow/user"), "ok admin");
    const QString answer = agent->Execute("text loginWindow/password");
    EXPECT_TRUE(answer.startsWith("error")) << answer.toStdString();
    EXPECT_FALSE(answer.contains("hunter2")) << answer.toStdString();
    // The socket answers at the path; what the agent made beside it is its own user's only.
    QLocalSocket client;
    client.connectToServer(QString::fromStdString(fresh));
    EXPECT_TRUE(client.waitForConnected(5000)) << client.errorString().toStdString();
    client.abort();
    const QStringList made =
        QDir(QString::fromStdString(folder.Path()))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(made.size(), 3) << made.join(' ').toStdString();
    for (const QString& name : made)
    {
        if (name.startsWith('.'))
        {
            EXPECT_EQ(DizidTest::PermissionsOf(folder / name.toStdString()), 0700) << name.toStdString();
        }
    }
    agent.reset();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(fresh))) << "the agent's own socket stays";
    EXPECT_EQ(QDir(QString::fromStdString(folder.Path()))
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"agent"})
        << "the agent leaves something behind";
}

// A bare name is refused: the server would put it in the system's temporary folder, in place of
// whatever file has that name there.
TEST(TestAgent, RefusesAPathThatIsNotAbsolute)
{
    const QString name = QString("dizid-agent-bare-%1").arg(QCoreApplication::applicationPid());
    const std::string inTemp = QDir(QDir::tempPath()).filePath(name).toStdString();
    std::ofstream(inTemp) << "precious";
    for (const QString& given : {name, "./" + name, "sub/../" + name})
    {
        qputenv("DIZID_TEST_AGENT", given.toUtf8());
        std::unique_ptr<CTestAgent> agent(CTestAgent::StartFromEnvironment(nullptr));
        qunsetenv("DIZID_TEST_AGENT");
        EXPECT_EQ(agent, nullptr) << given.toStdString();
        agent.reset();
        EXPECT_EQ(ReadFile(inTemp), "precious") << given.toStdString();
    }
    std::remove(inTemp.c_str());
}

// A press the agent puts on a video window's picture reaches the picture (players steer PTZ from
// presses there), though the picture's widget has no name of its own.
TEST(TestAgent, PointsAtAVideoSurface)
{
    struct CPressed : qDizid::CVideoSurface
    {
        using CVideoSurface::CVideoSurface;
        QList<QPoint> presses;
        void mousePressEvent(QMouseEvent* event) override { presses << event->position().toPoint(); }
    };
    DizidTest::CTempDir folder;
    qputenv("DIZID_TEST_AGENT", QByteArray::fromStdString(folder / "agent"));
    std::unique_ptr<CTestAgent> agent(CTestAgent::StartFromEnvironment(nullptr));
    qunsetenv("DIZID_TEST_AGENT");
    ASSERT_NE(agent, nullptr);
    QWidget window;
    window.setObjectName("player");
    window.resize(200, 150);
    auto* picture = new CPressed(&window, qDizid::CVideoSurface::ERenderer::Painter);
    picture->setGeometry(0, 0, 200, 150);
    window.show();
    EXPECT_EQ(agent->Execute("pointer player/CVideoSurface 30 40").toStdString(), "ok");
    // The gesture is queued behind the answer.
    for (int turn = 0; turn < 100 && picture->presses.isEmpty(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(picture->presses, (QList<QPoint>{QPoint(30, 40)}));
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
