// The title bar: its size rules, the menus' data table, the viewers, lock and switch user, the
// configuration transfer, the About dialog and the user manual, with fakes of the dialogs and
// services of other subsystems set through CTitleHooks.
#include "ui/shell/title/ConfigTransfer.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/title/TitleMenuTable.h"
#include "ui/shell/title/TitleSizeState.h"
#include "ui/shell/title/WindowTitle.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using qDizid::CConfigTransfer;
using qDizid::CTitleHooks;
using qDizid::CTitleSizeState;

namespace
{
struct Notice
{
    QString text;
    QWidget* at;
    bool addEvent;
};

// A window with a main title bar, like the main window's frame.
struct MainWindowWithBar
{
    QWidget window;
    CWindowTitle* bar;
    MainWindowWithBar() : bar(new CWindowTitle(&window, true))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        layout->addStretch();
    }
    QAction* Action(int data) const
    {
        for (QAction* menuAction : bar->MenuBar()->actions())
            for (QAction* action : menuAction->menu()->actions())
                if (!action->isSeparator() && action->data().toInt() == data)
                    return action;
        return nullptr;
    }
};

// Counts the events of one type a window receives.
class EventCounter : public QObject
{
public:
    explicit EventCounter(int type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    int m_type;
};
} // namespace

class TitleBarTest : public QObject
{
    Q_OBJECT

private:
    QStringList m_calls;
    QList<Notice> m_notices;
    QList<QPair<int, QString>> m_logs;
    QList<QPair<int, QString>> m_transfers;
    bool m_granted = true;
    bool m_superUser = true;
    bool m_transferOk = true;
    bool m_talking = false;
    int m_loginResult = 1;
    QString m_chosenFile;
    QWidget m_mainWindowPlace;

    void SetAllHooks();

private slots:
    void init();
    void cleanup();

    void sizeRulesOfTheMainBar();
    void sizeRulesOnSmallScreenAndOtherSizes();
    void sizeEntriesOfTheWidget();
    void menuDataDispatch_data();
    void menuDataDispatch();
    void entriesWithoutTheirSubsystemAreDisabled();
    void viewersAreReusedAndRecreated();
    void lockAndSwitchUser_data();
    void lockAndSwitchUser();
    void importAndExport_data();
    void importAndExport();
    void importOfANonDatabaseRunsBehindTheBusyDialog();
    void exportArchiveName_data();
    void exportArchiveName();
    void aboutDialogFollowsTheEdition_data();
    void aboutDialogFollowsTheEdition();
    void missingUserManualGivesANotice();
    void doubleClickMinimisesAfterTellingTheWindow();
    void draggingKeepsThePointerOnTheScreen();
    void sdkLogSwitchNeedsTheSettingsRight();
};

void TitleBarTest::SetAllHooks()
{
    CTitleHooks::RunLoginDialog = [this](int type, QWidget*)
    {
        m_calls << QStringLiteral("login:%1").arg(type);
        return m_loginResult;
    };
    CTitleHooks::RunSystemOption = [this](int page, QWidget*)
    { m_calls << QStringLiteral("option:%1").arg(page); };
    CTitleHooks::RunDeviceSetalarm = [this](QWidget*) { m_calls << QStringLiteral("setalarm"); };
    CTitleHooks::RunGuide = [this](QWidget*)
    {
        m_calls << QStringLiteral("guide");
        return 1;
    };
    CTitleHooks::ShowView = [this](int type) { m_calls << QStringLiteral("view:%1").arg(type); };
    CTitleHooks::IsPageAvailable = [](int) { return true; };
    CTitleHooks::CreateViewer = [this](CTitleHooks::ViewerKind kind, QWidget* parent)
    {
        m_calls << QStringLiteral("create:%1").arg(kind);
        auto* viewer = new QWidget(parent, Qt::Window);
        viewer->setObjectName(QStringLiteral("viewer%1").arg(kind));
        return viewer;
    };
    CTitleHooks::SetSnapshotFolder = [this](QWidget*, const QString&)
    { m_calls << QStringLiteral("folder"); };
    CTitleHooks::RunTransfer = [this](CTitleHooks::TransferKind kind, const QString& path, QString& message)
    {
        m_transfers << qMakePair(static_cast<int>(kind), path);
        message = QStringLiteral("tool failed");
        return m_transferOk;
    };
    CTitleHooks::ChooseFile = [this](bool save, QWidget*, const QString&, const QString&)
    {
        m_calls << (save ? QStringLiteral("choose-save") : QStringLiteral("choose-open"));
        return m_chosenFile;
    };
    CTitleHooks::IsTalkOrBroadcastRunning = [this] { return m_talking; };
    CTitleHooks::VerifyPermission = [this](int) { return m_granted; };
    CTitleHooks::IsSuperUser = [this] { return m_superUser; };
    CTitleHooks::AddOperationLog = [this](int type, const QString& content)
    { m_logs << qMakePair(type, content); };
    CTitleHooks::ShowNotice = [this](const QString& text, QWidget* at, bool addEvent) {
        m_notices << Notice{text, at, addEvent};
    };
    CTitleHooks::MainWindow = [this] { return &m_mainWindowPlace; };
}

void TitleBarTest::init()
{
    m_calls.clear();
    m_notices.clear();
    m_logs.clear();
    m_transfers.clear();
    m_granted = m_superUser = m_transferOk = true;
    m_talking = false;
    m_loginResult = 1;
    m_chosenFile.clear();
    SetAllHooks();
}

void TitleBarTest::cleanup()
{
    CTitleHooks::RunLoginDialog = {};
    CTitleHooks::RunSystemOption = {};
    CTitleHooks::RunDeviceSetalarm = {};
    CTitleHooks::RunGuide = {};
    CTitleHooks::ShowView = {};
    CTitleHooks::IsPageAvailable = {};
    CTitleHooks::CreateViewer = {};
    CTitleHooks::SetSnapshotFolder = {};
    CTitleHooks::RunTransfer = {};
    CTitleHooks::ChooseFile = {};
    CTitleHooks::IsTalkOrBroadcastRunning = {};
    CTitleHooks::VerifyPermission = {};
    CTitleHooks::IsSuperUser = {};
    CTitleHooks::AddOperationLog = {};
    CTitleHooks::ShowNotice = {};
    CTitleHooks::MainWindow = {};
    CTitleHooks::VersionType = {};
}

// A maximised window returns to the fixed size chosen last; maximising keeps that memory.
void TitleBarTest::sizeRulesOfTheMainBar()
{
    const QSize big(1920, 1080);
    CTitleSizeState state;
    QCOMPARE(state.LastNormalSize(), CTitleSizeState::Size1024);

    CTitleSizeState::Step step = state.MaximiseOrRestore(big, false);
    QCOMPARE(step.kind, CTitleSizeState::Step::Maximise);
    QCOMPARE(step.check, CTitleSizeState::SizeFull);
    step = state.MaximiseOrRestore(big, true);
    QCOMPARE(step.kind, CTitleSizeState::Step::Normal);
    QCOMPARE(step.size, QSize(1024, 768));
    QCOMPARE(step.check, CTitleSizeState::Size1024);

    state.Choose1280();
    QCOMPARE(state.ChooseFull(big).kind, CTitleSizeState::Step::Maximise);
    QCOMPARE(state.LastNormalSize(), CTitleSizeState::Size1280);
    step = state.MaximiseOrRestore(big, true);
    QCOMPARE(step.size, QSize(1280, 1024));
    QCOMPARE(step.check, CTitleSizeState::Size1280);
}

void TitleBarTest::sizeRulesOnSmallScreenAndOtherSizes()
{
    CTitleSizeState state;
    for (const QSize& small : {QSize(1023, 768), QSize(1024, 767)})
    {
        QCOMPARE(state.ChooseFull(small).kind, CTitleSizeState::Step::Nothing);
        QCOMPARE(state.MaximiseOrRestore(small, false).kind, CTitleSizeState::Step::Nothing);
        QCOMPARE(state.MaximiseOrRestore(small, true).kind, CTitleSizeState::Step::Nothing);
    }
    state.Choose1280();
    // A size from the saved layout shows "Maximum Screen" and keeps the last normal size.
    CTitleSizeState::Step step = state.ShowSize(900, 700, QSize(1920, 1080));
    QCOMPARE(step.kind, CTitleSizeState::Step::Resize);
    QCOMPARE(step.size, QSize(900, 700));
    QCOMPARE(step.check, CTitleSizeState::SizeFull);
    QCOMPARE(state.LastNormalSize(), CTitleSizeState::Size1280);
    QCOMPARE(state.ShowSize(-1, -1, QSize(1920, 1080)).kind, CTitleSizeState::Step::Maximise);
    QCOMPARE(state.ShowSize(1024, 768, QSize(1920, 1080)).kind, CTitleSizeState::Step::Normal);
    QCOMPARE(state.LastNormalSize(), CTitleSizeState::Size1024);
}

// The View entries size the window and check one entry at a time; maximising is refused on a
// screen below 1024 by 768 (the offscreen screen is smaller when it is).
void TitleBarTest::sizeEntriesOfTheWidget()
{
    MainWindowWithBar main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    for (int data : {513, 514, 515})
        QVERIFY(!main.Action(data)->isChecked());

    main.Action(514)->trigger();
    QCOMPARE(main.window.size(), QSize(1280, 1024));
    QVERIFY(main.Action(514)->isChecked());
    QCOMPARE(main.bar->LastNormalSize(), CTitleSizeState::Size1280);
    main.Action(513)->trigger();
    QCOMPARE(main.window.size(), QSize(1024, 768));
    QVERIFY(main.Action(513)->isChecked() && !main.Action(514)->isChecked());

    main.bar->OnShowSize(900, 700);
    QCOMPARE(main.window.size(), QSize(900, 700));
    QVERIFY(main.Action(515)->isChecked());

    const QSize screen = main.window.screen()->geometry().size();
    const bool bigEnough = screen.width() >= 1024 && screen.height() >= 768;
    main.Action(514)->trigger();
    main.Action(515)->trigger();
    QCOMPARE(main.window.geometry() == main.window.screen()->availableGeometry(), bigEnough);
    QCOMPARE(main.Action(515)->isChecked(), bigEnough);
    // The size button returns a maximised window to the size chosen last (on a screen too small
    // to maximise, the window never left it).
    QTest::mouseClick(main.bar->findChild<QPushButton*>(QStringLiteral("m_pFullSizeBtn")), Qt::LeftButton);
    QCOMPARE(main.window.size(), QSize(1280, 1024));
    QVERIFY(main.Action(514)->isChecked());
}

void TitleBarTest::menuDataDispatch_data()
{
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("page");
    QTest::newRow("snapshot") << 1 << "Open Snapshot File" << QStringList{"create:0", "folder"} << -1;
    QTest::newRow("video") << 2 << "Open Video File" << QStringList{"create:1"} << -1;
    QTest::newRow("log file") << 3 << "Open Log File" << QStringList{"create:2"} << -1;
    QTest::newRow("lock") << 257 << "Lock" << QStringList{"login:2"} << -1;
    QTest::newRow("switch") << 259 << "Switch User" << QStringList{"login:1"} << -1;
    QTest::newRow("options") << 261 << "System Option" << QStringList{"option:0"} << -1;
    QTest::newRow("import") << 262 << "Import Client Config File" << QStringList{"choose-open"} << -1;
    QTest::newRow("export") << 263 << "Export Client Config File" << QStringList{"choose-save"} << -1;
    QTest::newRow("control panel") << 516 << "Control Panel" << QStringList{} << 1;
    QTest::newRow("main view") << 517 << "Main View" << QStringList{} << 2;
    QTest::newRow("emap") << 520 << "Emap View" << QStringList{} << 3;
    QTest::newRow("event search") << 518 << "Event Search" << QStringList{} << 4;
    QTest::newRow("playback") << 519 << "Playback" << QStringList{} << 5;
    QTest::newRow("camera import") << 778 << "Camera Import" << QStringList{} << 6;
    QTest::newRow("camera config") << 774 << "Camera Config" << QStringList{} << 13;
    QTest::newRow("users") << 769 << "User Management" << QStringList{} << 8;
    QTest::newRow("devices") << 770 << "DVR Management" << QStringList{} << 9;
    QTest::newRow("nvrs") << 772 << "NVR Management" << QStringList{} << 10;
    QTest::newRow("servers") << 771 << "Stream Media Server" << QStringList{} << 11;
    QTest::newRow("arming") << 779 << "Device Setalarm" << QStringList{"setalarm"} << -1;
    QTest::newRow("guide") << 1025 << "Open Guide" << QStringList{"guide", "view:1"} << -1;
}

// Each entry of the menus, found by its data number, has its text and does what the table says.
void TitleBarTest::menuDataDispatch()
{
    QFETCH(int, data);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    QFETCH(int, page);
    MainWindowWithBar main;
    QSignalSpy pages(main.bar, &CWindowTitle::ShowPage);
    QAction* action = main.Action(data);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), text);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(m_calls, calls);
    QCOMPARE(pages.count(), page < 0 ? 0 : 1);
    if (page >= 0)
        QCOMPARE(pages.at(0).at(0).toInt(), page);
}

void TitleBarTest::entriesWithoutTheirSubsystemAreDisabled()
{
    cleanup();
    CTitleHooks::IsPageAvailable = [](int viewType) { return viewType == 1; };
    MainWindowWithBar main;
    QSignalSpy pages(main.bar, &CWindowTitle::ShowPage);
    for (const qDizid::TitleMenuEntry& entry : qDizid::TitleMenuEntries())
    {
        if (entry.text == nullptr)
            continue;
        // Exit, the sizes, the page that exists, the configuration transfer, About and the manual.
        const bool always = entry.data == 4 || (entry.data >= 513 && entry.data <= 516) ||
                            entry.data == 262 || entry.data == 263 || entry.data == 1027 ||
                            entry.data == 1028;
        QVERIFY2(main.Action(entry.data)->isEnabled() == always, entry.text);
    }
    // A disabled entry does nothing even when its action is triggered.
    main.Action(517)->trigger();
    QCOMPARE(pages.count(), 0);
    QVERIFY(!main.bar->findChild<QPushButton*>(QStringLiteral("m_pLockBtn"))->isEnabled());
    // Data numbers outside the table do nothing.
    QVERIFY(qDizid::FindTitleMenuEntry(0) == nullptr && qDizid::FindTitleMenuEntry(260) == nullptr);
}

// One viewer of each kind for the run: shown again while it lives, made again once deleted.
void TitleBarTest::viewersAreReusedAndRecreated()
{
    MainWindowWithBar main;
    for (int data : {1, 2, 3})
    {
        m_calls.clear();
        main.Action(data)->trigger();
        QWidget* first = main.bar->findChild<QWidget*>(QStringLiteral("viewer%1").arg(data - 1));
        QVERIFY(first && first->isVisible());
        first->close();
        main.Action(data)->trigger();
        QCOMPARE(main.bar->findChildren<QWidget*>(QStringLiteral("viewer%1").arg(data - 1)).size(), 1);
        QVERIFY(first->isVisible());
        delete first;
        main.Action(data)->trigger();
        QVERIFY(main.bar->findChild<QWidget*>(QStringLiteral("viewer%1").arg(data - 1)) != nullptr);
        QCOMPARE(m_calls.filter(QStringLiteral("create")).size(), 2);
    }
    QCOMPARE(m_calls.size(), 2); // the log viewer: no snapshot folder
}

void TitleBarTest::lockAndSwitchUser_data()
{
    QTest::addColumn<bool>("talking");
    QTest::addColumn<int>("loginResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("viewerOpen");
    QTest::addColumn<int>("notices");
    QTest::newRow("switched") << false << 1 << QStringList{"login:1"} << false << 0;
    QTest::newRow("cancelled") << false << 0 << QStringList{"login:1"} << true << 0;
    QTest::newRow("talk runs") << true << 1 << QStringList{} << true << 1;
}

// Lock opens the lock screen from the bar's button; a user switch is refused while a talk or a
// broadcast runs, and closes this bar's viewers only when it was carried out.
void TitleBarTest::lockAndSwitchUser()
{
    QFETCH(bool, talking);
    QFETCH(int, loginResult);
    QFETCH(QStringList, calls);
    QFETCH(bool, viewerOpen);
    QFETCH(int, notices);
    MainWindowWithBar main;
    main.window.show();
    QTest::mouseClick(main.bar->findChild<QPushButton*>(QStringLiteral("m_pLockBtn")), Qt::LeftButton);
    QCOMPARE(m_calls, QStringList{"login:2"});

    main.Action(3)->trigger();
    QWidget* viewer = main.bar->findChild<QWidget*>(QStringLiteral("viewer2"));
    QVERIFY(viewer && viewer->isVisible());
    m_calls.clear();
    m_talking = talking;
    m_loginResult = loginResult;
    main.Action(259)->trigger();
    QCOMPARE(m_calls, calls);
    QCOMPARE(viewer->isVisible(), viewerOpen);
    QCOMPARE(m_notices.size(), notices);
    if (notices)
        QCOMPARE(m_notices.at(0).text,
                 QStringLiteral(
                     "Some device is proceeding voice talk broadcast or voice talk, please stop first."));
}

void TitleBarTest::importAndExport_data()
{
    const QString live = QCoreApplication::applicationDirPath() + QStringLiteral("/ZozAzo.db");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("granted"); // 0 no right, 1 the right but not the super user, 2 super user
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("transferKind"); // -1: no transfer
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("noticeAtMain");
    QTest::addColumn<int>("logType"); // 0: nothing logged
    QTest::newRow("import refused") << 262 << 0 << "/tmp/a.zip" << true << -1
                                    << "No import Configuration File privilege." << true << 0;
    QTest::newRow("export refused") << 263 << 0 << "/tmp/a.zip" << true << -1
                                    << "No Export Configuration File privilege." << true << 0;
    // Import replaces users and passwords, export hands out every password hash: the super user's alone.
    QTest::newRow("import by an administrator refused")
        << 262 << 1 << "/tmp/a.zip" << true << -1 << "No import Configuration File privilege." << true << 0;
    QTest::newRow("export by an administrator refused")
        << 263 << 1 << "/tmp/a.zip" << true << -1 << "No Export Configuration File privilege." << true << 0;
    QTest::newRow("import cancelled") << 262 << 2 << "" << true << -1 << "" << false << 0;
    QTest::newRow("import archive") << 262 << 2 << "/tmp/a.zip" << true << int(CTitleHooks::ImportArchive)
                                    << "Import databases successful. Please restart the software." << false
                                    << 1103;
    QTest::newRow("upper-case suffix is a database file")
        << 262 << 2 << "/tmp/Backup.ZIP" << true << int(CTitleHooks::ImportDatabase)
        << "Import databases successful. Please restart the software." << false << 1103;
    QTest::newRow("failed import still logged")
        << 262 << 2 << "/tmp/old.db" << false << int(CTitleHooks::ImportDatabase) << "tool failed" << false
        << 1103;
    QTest::newRow("own live database refused")
        << 262 << 2 << live << true << -1
        << "Filed to Import the database, not allowed to import this file. " + live << false << 0;
    QTest::newRow("export") << 263 << 2 << "/tmp/config" << true << int(CTitleHooks::ExportArchive)
                            << "Export databases successful." << false << 1102;
    QTest::newRow("failed export still logged")
        << 263 << 2 << "/tmp/config" << false << int(CTitleHooks::ExportArchive) << "tool failed" << false
        << 1102;
}

void TitleBarTest::importAndExport()
{
    QFETCH(int, data);
    QFETCH(int, granted);
    QFETCH(QString, chosen);
    QFETCH(bool, ok);
    QFETCH(int, transferKind);
    QFETCH(QString, notice);
    QFETCH(bool, noticeAtMain);
    QFETCH(int, logType);
    m_granted = granted > 0;
    m_superUser = granted == 2;
    m_chosenFile = chosen;
    m_transferOk = ok;
    MainWindowWithBar main;
    main.Action(data)->trigger();

    QCOMPARE(m_transfers.size(), transferKind < 0 ? 0 : 1);
    if (transferKind >= 0)
        QCOMPARE(m_transfers.at(0).first, transferKind);
    QCOMPARE(m_notices.size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
    {
        QCOMPARE(m_notices.at(0).text, notice);
        QWidget* expectedAt =
            noticeAtMain ? &m_mainWindowPlace : (ok || transferKind < 0 ? main.bar : nullptr);
        QCOMPARE(m_notices.at(0).at, expectedAt);
        // Only the refusal of the live database goes to the event list as well.
        QCOMPARE(m_notices.at(0).addEvent, notice.startsWith(QStringLiteral("Filed")));
    }
    QCOMPARE(m_logs.size(), logType ? 1 : 0);
    if (logType)
    {
        QCOMPARE(m_logs.at(0).first, logType);
        QCOMPARE(m_logs.at(0).second, (logType == 1103 ? QStringLiteral("Import Client Config File")
                                                       : QStringLiteral("Export Client Config File")));
    }
}

// Without a stand-in for the transfer, the database tool thread runs behind the busy dialog; a
// file that is no database fails with the thread's message, which is read after the thread ended.
void TitleBarTest::importOfANonDatabaseRunsBehindTheBusyDialog()
{
    CTitleHooks::RunTransfer = {};
    QTemporaryDir dir;
    m_chosenFile = dir.filePath(QStringLiteral("notes.db"));
    QFile file(m_chosenFile);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a database") > 0);
    file.close();
    MainWindowWithBar main;
    main.Action(262)->trigger();
    QCOMPARE(m_notices.size(), 1);
    QVERIFY(!m_notices.at(0).text.isEmpty());
    QVERIFY(!m_notices.at(0).text.startsWith(QStringLiteral("Import databases successful")));
    QCOMPARE(m_notices.at(0).at, nullptr);
    QCOMPARE(m_logs.size(), 1);
    QCOMPARE(m_logs.at(0).first, 1103);
    QVERIFY(QFileInfo::exists(m_chosenFile));
}

void TitleBarTest::exportArchiveName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("archive");
    QTest::newRow("no suffix") << "/tmp/config"
                               << "/tmp/config.zip";
    QTest::newRow("suffix") << "/tmp/config.zip"
                            << "/tmp/config.zip";
    QTest::newRow("upper-case suffix") << "/tmp/config.ZIP"
                                       << "/tmp/config.ZIP.zip";
}

void TitleBarTest::exportArchiveName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, archive);
    m_chosenFile = chosen;
    MainWindowWithBar main;
    main.Action(263)->trigger();
    QCOMPARE(m_transfers.size(), 1);
    QCOMPARE(m_transfers.at(0).second, archive);
}

void TitleBarTest::aboutDialogFollowsTheEdition_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("rightsShown");
    QTest::addColumn<int>("height");
    QTest::newRow("standard") << 0 << true << 200;
    QTest::newRow("edition 1") << 1 << false << 180;
}

void TitleBarTest::aboutDialogFollowsTheEdition()
{
    QFETCH(int, versionType);
    QFETCH(bool, rightsShown);
    QFETCH(int, height);
    CTitleHooks::VersionType = [versionType] { return versionType; };
    MainWindowWithBar main;
    QSize size;
    bool rights = false;
    QString cameras, version;
    // Runs inside the About dialog's modal loop; the dialog is closed before anything is compared.
    QTimer::singleShot(0, this,
                       [&]
                       {
                           auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                           if (dialog == nullptr)
                               return;
                           size = dialog->size();
                           rights = dialog->findChild<QLabel*>(QStringLiteral("m_pRightsLabel"))->isVisible();
                           cameras = dialog->findChild<QLabel*>(QStringLiteral("label_10"))->text();
                           version = dialog->findChild<QLabel*>(QStringLiteral("label_8"))->text();
                           QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pOkBtn")),
                                             Qt::LeftButton);
                       });
    main.Action(1027)->trigger();
    QCOMPARE(size, QSize(520, height));
    QCOMPARE(rights, rightsShown);
    QCOMPARE(cameras, QStringLiteral("256"));
    QCOMPARE(version, QStringLiteral("1.0.0"));
}

void TitleBarTest::missingUserManualGivesANotice()
{
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/Dizid User Manual.pdf")));
    MainWindowWithBar main;
    QCOMPARE(main.Action(1028)->shortcut(), QKeySequence(Qt::Key_F1));
    main.Action(1028)->trigger();
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).text, QStringLiteral("Cannot find the user manual."));
    QCOMPARE(m_notices.at(0).at, main.bar);
}

void TitleBarTest::doubleClickMinimisesAfterTellingTheWindow()
{
    MainWindowWithBar main;
    EventCounter minimising(1105);
    main.window.installEventFilter(&minimising);
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QTest::mouseDClick(main.bar, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QCOMPARE(minimising.count, 1);
    QTRY_VERIFY(main.window.isMinimized());
}

void TitleBarTest::draggingKeepsThePointerOnTheScreen()
{
    MainWindowWithBar main;
    main.window.setGeometry(100, 100, 640, 480);
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    const QPoint grip(200, 10);
    const QPoint offset = main.bar->mapTo(&main.window, grip);
    QTest::mousePress(main.bar, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip), QPointF(-5000, -5000), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(main.bar, &move);
    QTest::mouseRelease(main.bar, Qt::LeftButton, Qt::NoModifier, grip);
    const QPoint pointer = main.window.pos() + offset;
    QVERIFY2(main.window.screen()->availableGeometry().contains(pointer),
             qPrintable(QStringLiteral("%1,%2").arg(pointer.x()).arg(pointer.y())));
}

// The hidden double click on the About logo turns the device SDK's file log on and off, only for
// a user with the right to change system settings.
void TitleBarTest::sdkLogSwitchNeedsTheSettingsRight()
{
    QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/log/dudizavu"));
    folder.removeRecursively();
    QList<int> asked;
    CTitleHooks::VerifyPermission = [&](int permission)
    {
        asked << permission;
        return m_granted;
    };
    MainWindowWithBar main;
    for (bool granted : {false, true})
    {
        m_granted = granted;
        QTimer::singleShot(0, this,
                           []
                           {
                               QWidget* dialog = QApplication::activeModalWidget();
                               if (dialog == nullptr)
                                   return;
                               QTest::mouseDClick(dialog->findChild<QLabel*>(QStringLiteral("label")),
                                                  Qt::LeftButton);
                               dialog->close();
                           });
        main.Action(1027)->trigger();
        QCOMPARE(folder.exists(), granted);
    }
    QCOMPARE(asked, (QList<int>{401, 401}));
}

int RunTitleBarTests(int argc, char** argv)
{
    TitleBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TitleBarTest.moc"
