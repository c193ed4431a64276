// The local log search page driven as a user would against a seeded database, its back-up file,
// and the log file viewer reading back-up files, device-log exports and hostile files.
#include <QtTest>

#include <QApplication>
#include <QDateTimeEdit>
#include <QDomDocument>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>

#include "LocalLogPageTest.h"
#include "LogSite.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Singleton.h"
#include "support/DialogDriver.h"
#include "support/FileMode.h"
#include "support/FileSizeLimit.h"
#include "support/HostileTargets.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/logs/LoadLogFile.h"
#include "ui/users/logs/LocalLogWidget.h"
#include "ui/users/logs/LogMediaHooks.h"
#include "ui/users/logs/LogPages.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/users/logs/search/LogWriteThread.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/view/TableView.h"

using DizidTest::CLogSite;
using DizidTest::kJune1;
using DizidTest::kNone;

namespace
{
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(name);
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

void Choose(QWidget* page, const char* combo, const QString& text)
{
    auto* box = Child<QComboBox>(page, combo);
    const int row = box->findText(text);
    if (row < 0)
        qFatal("no %s in %s", qPrintable(text), combo);
    box->setCurrentIndex(row);
}

void SetRange(QWidget* page, long start, long stop)
{
    Child<QDateTimeEdit>(page, "pStartTime")->setDateTime(QDateTime::fromSecsSinceEpoch(start));
    Child<QDateTimeEdit>(page, "pEndTime")->setDateTime(QDateTime::fromSecsSinceEpoch(stop));
}

CTableView* Table(QWidget* widget, const char* name = "pLocalLogTreeView")
{
    return Child<CTableView>(widget, name);
}

QStringList Column(CTableView* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->GetRowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

// Clicks Search; returns when the progress dialog has closed itself.
void Search(QWidget* page)
{
    QTest::mouseClick(Child<QPushButton>(page, "pSearchBtn"), Qt::LeftButton);
}

QString WriteFile(const CLogSite& site, const char* name, const QByteArray& text)
{
    const QString path = QString::fromStdString(site.File(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
    return path;
}

// Chooses the file and waits until the viewer has read and shown it (or refused it).
bool Load(LoadLogFile& viewer, const QString& path)
{
    QSignalSpy handled(&viewer, &LoadLogFile::SignalFileHandled);
    auto* box = Child<CPathComboBox>(&viewer, "pCBox");
    box->clear();
    box->addItem(path);
    return handled.wait(10000);
}

// Closes the next modal message box and keeps the texts of its labels (and its icon).
[[nodiscard]] DizidTest::CDialogAnswer CloseNextMessageBox(QStringList& texts, QImage* icon = nullptr)
{
    return DizidTest::OnDialog<QWidget>(
        [&texts, icon](QWidget* box)
        {
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            if (icon != nullptr)
                *icon = box->findChild<QLabel*>(QStringLiteral("m_pIconLabel"))->pixmap().toImage();
            box->close();
        });
}

QImage StyleIcon(QStyle::StandardPixmap kind)
{
    return QApplication::style()->standardIcon(kind).pixmap(40, 40).toImage();
}
} // namespace

LocalLogPageTest::LocalLogPageTest() = default;
LocalLogPageTest::~LocalLogPageTest() = default;

void LocalLogPageTest::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

void LocalLogPageTest::init()
{
    m_pSite = std::make_unique<CLogSite>();
    m_pPage = std::make_unique<CLocalLogWidget>();
    m_pPage->resize(1100, 700);
    m_pPage->show();
}

void LocalLogPageTest::cleanup()
{
    m_pPage.reset();
    CLogMediaHooks::PlayClip = nullptr;
    CLogMediaHooks::ShowSnapshot = nullptr;
    m_pSite.reset();
}

void LocalLogPageTest::rangeLimits_data()
{
    QTest::addColumn<long>("start");
    QTest::addColumn<long>("stop");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("rows");
    QTest::newRow("one month") << kJune1 << kJune1 + 2591999 << QString() << 2;
    QTest::newRow("one second more") << kJune1 << kJune1 + 2592000
                                     << "Only support the log query within one month period." << 0;
    QTest::newRow("equal times") << kJune1 << kJune1 << QString() << 1;
    QTest::newRow("stop before start")
        << kJune1 << kJune1 - 1 << "The start time should be earlier than  end time." << 0;
}

// At most 2591999 seconds; equal start and stop find the rows of that second.
void LocalLogPageTest::rangeLimits()
{
    QFETCH(long, start);
    QFETCH(long, stop);
    QFETCH(QString, refusal);
    QFETCH(int, rows);
    m_pSite->SeedSystem(2, kJune1, 2591999, 0, m_pSite->User("root"), "login");
    Choose(m_pPage.get(), "pLogTypeCbox", "System Log");
    SetRange(m_pPage.get(), start, stop);
    Search(m_pPage.get());
    QCOMPARE(Table(m_pPage.get())->GetRowCount(), rows);
    QCOMPARE(m_pSite->m_toasts, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    if (refusal.isEmpty())
    {
        // The search is logged (code 1300) by the user logged in.
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->ExecuteCmd();
        QCOMPARE(DizidTest::QueryColumn(m_pSite->Path(), "SELECT Content || '/' || CurrentUserLSH FROM "
                                                         "TLog_Operation WHERE LogType = 1300"),
                 std::vector<std::string>{"Local Log Search/" + std::to_string(m_pSite->User("root"))});
    }
}

// The columns and the group and camera lists follow the chosen kind and sub-kind.
void LocalLogPageTest::filtersFollowTheKind()
{
    QWidget* page = m_pPage.get();
    CTableView* table = Table(page);
    auto* group = Child<QComboBox>(page, "pGroupCbox");
    auto* camera = Child<QComboBox>(page, "pStreamCBox");
    QCOMPARE(Child<QComboBox>(page, "pMinorTypeCbox")->count(), 19);
    QCOMPARE(table->model()->headerData(5, Qt::Horizontal).toString(), QString("Alarm Detail"));
    QVERIFY(table->isColumnHidden(4) && !table->isColumnHidden(7));
    Choose(page, "pMinorTypeCbox", "HDD Full Alarm");
    QVERIFY(!group->isEnabled() && !camera->isEnabled());
    Choose(page, "pLogTypeCbox", "Operation Log");
    QCOMPARE(Child<QComboBox>(page, "pMinorTypeCbox")->currentText(), QString("All"));
    Choose(page, "pMinorTypeCbox", "PTZ");
    QVERIFY(group->isEnabled() && camera->isEnabled());
    QCOMPARE(group->count(), 3);
    QCOMPARE(camera->count(), 1);
    Choose(page, "pGroupCbox", "Lobby");
    QStringList cameras;
    for (int row = 0; row < camera->count(); ++row)
        cameras << camera->itemText(row);
    QCOMPARE(cameras, (QStringList{"All Camera", "Door", "Desk"}));
    Choose(page, "pMinorTypeCbox", "Device Manage");
    QVERIFY(!group->isEnabled());
    Choose(page, "pLogTypeCbox", "System Log");
    QCOMPARE(table->model()->headerData(5, Qt::Horizontal).toString(), QString("Channel Name"));
    QVERIFY(!table->isColumnHidden(4) && table->isColumnHidden(7));
    QVERIFY(!group->isEnabled() && !camera->isEnabled());
    QVERIFY(!m_pPage->IsRelatedWithStream());
}

// Kind, sub-kind, user ("All User" means every listed user), group and camera as chosen.
void LocalLogPageTest::searchesByKindSubKindAndUser()
{
    CLogSite& site = *m_pSite;
    QWidget* page = m_pPage.get();
    site.SeedOperation(2, kJune1 + 10, 5, 300, site.User("op"), site.m_lobby->GetLSH(), site.m_door->GetLSH(),
                       "ptz door");
    site.SeedOperation(1, kJune1 + 20, 5, 300, site.User("admin"), site.m_yard->GetLSH(),
                       site.m_gate->GetLSH(), "ptz gate");
    site.SeedOperation(1, kJune1 + 30, 5, 200, site.User("op"), site.m_lobby->GetLSH(), site.m_door->GetLSH(),
                       "preview");
    site.SeedSystem(1, kJune1 + 1, 1, 0, site.User("root"), "root in");
    site.SeedSystem(1, kJune1 + 2, 1, 0, site.User("admin"), "admin in");
    site.SeedSystem(1, kJune1 + 3, 1, 2, site.User("op"), "op lock");
    SetRange(page, kJune1, kJune1 + 3600);
    Choose(page, "pLogTypeCbox", "System Log");
    QCOMPARE(Child<QComboBox>(page, "pUserCbox")->currentText(), QString("All User"));
    Search(page);
    QCOMPARE(Column(Table(page), 2), (QStringList{"root in 1", "admin in 1", "op lock 1"}));
    QCOMPARE(Column(Table(page), 0), (QStringList{"1", "2", "3"}));
    Choose(page, "pMinorTypeCbox", "User Login");
    Choose(page, "pUserCbox", "admin");
    Search(page);
    QCOMPARE(Column(Table(page), 2), QStringList{"admin in 1"});
    QCOMPARE(Column(Table(page), 3), QStringList{"admin"});

    Choose(page, "pLogTypeCbox", "Operation Log");
    Choose(page, "pMinorTypeCbox", "PTZ");
    Choose(page, "pUserCbox", "All User");
    Search(page);
    QCOMPARE(Column(Table(page), 2), (QStringList{"ptz door 1", "ptz door 2", "ptz gate 1"}));
    QCOMPARE(Column(Table(page), 4), (QStringList{"dvr-east", "dvr-east", "dvr-east"}));
    Choose(page, "pGroupCbox", "Lobby");
    Choose(page, "pStreamCBox", "Door");
    Search(page);
    QCOMPARE(Column(Table(page), 2), (QStringList{"ptz door 1", "ptz door 2"}));
    QVERIFY(Child<QLabel>(page, "pResultLabel")->text().isEmpty());
}

// Long contents and names take the room the row leaves them: none is shortened beside free room.
void LocalLogPageTest::longTextsShowWholeBesideFreeRoom()
{
    CLogSite& site = *m_pSite;
    site.SeedOperation(2, kJune1 + 10, 5, 300, site.User("op"), site.m_lobby->GetLSH(), site.m_door->GetLSH(),
                       "Remote Recording Files Query of the east door");
    QWidget* page = m_pPage.get();
    page->resize(1900, 700); // a full HD screen's page
    Choose(page, "pLogTypeCbox", "Operation Log");
    SetRange(page, kJune1, kJune1 + 3600);
    Search(page);
    QCOMPARE(Table(page)->GetRowCount(), 2);
    QCOMPARE(qDizid::CutTexts(page), QStringList());
}

// 10000 rows arrive in chunks while the UI thread keeps turning and reach the table in one
// model reset (never row by row: the view would lay itself out per insertion); the cap is stated.
void LocalLogPageTest::showsManyRowsWithoutStalling()
{
    m_pSite->SeedSystem(10500, kJune1, 1, 0, m_pSite->User("op"), "login");
    QWidget* page = m_pPage.get();
    Choose(page, "pLogTypeCbox", "System Log");
    SetRange(page, kJune1, kJune1 + 86400);
    QAbstractItemModel* model = Table(page)->model();
    int insertions = 0;
    QList<int> rowsAfterReset;
    connect(model, &QAbstractItemModel::rowsInserted, this, [&insertions] { ++insertions; });
    connect(model, &QAbstractItemModel::modelReset, this, [&] { rowsAfterReset.append(model->rowCount()); });
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticker.start(5);
    QElapsedTimer search;
    search.start();
    sinceTick.start();
    Search(page);
    ticker.stop();
    CTableView* table = Table(page);
    QCOMPARE(table->GetRowCount(), 10000);
    QCOMPARE(insertions, 0);
    QCOMPARE(rowsAfterReset.count(10000), 1);
    QVERIFY(std::all_of(rowsAfterReset.begin(), rowsAfterReset.end(),
                        [](int rows) { return rows == 0 || rows == 10000; }));
    QCOMPARE(table->model()->index(9999, 0).data().toString(), QString("10000"));
    QVERIFY(table->viewport()->rect().intersects(table->visualRect(table->model()->index(9999, 0))));
    auto* note = Child<QLabel>(page, "pResultLabel");
    QVERIFY(note->isVisible() && note->text().contains("10000"));
    qInfo("10000 rows shown in %lld ms, longest UI pause %lld ms (sanitizer build)", search.elapsed(),
          longestGap);
    // A sanity bound only; the figures belong to the benchmark.
    QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));
}

// Cancel keeps what was handed over so far; a new search starts afresh.
void LocalLogPageTest::cancelKeepsTheRowsShown()
{
    m_pSite->SeedSystem(1200, kJune1, 1, 0, m_pSite->User("op"), "login");
    QWidget* page = m_pPage.get();
    Choose(page, "pLogTypeCbox", "System Log");
    SetRange(page, kJune1, kJune1 + 86400);
    bool cancelled = false;
    QMetaObject::Connection cancel =
        connect(m_pPage.get(), &CLocalLogWidget::SetProgressChanged, this,
                [&cancelled]
                {
                    auto* progress = qobject_cast<CProgress*>(QApplication::activeModalWidget());
                    if (progress && !cancelled)
                    {
                        cancelled = true;
                        progress->reject();
                    }
                });
    Search(page);
    disconnect(cancel);
    QVERIFY(cancelled);
    QTest::qWait(50);
    const int kept = Table(page)->GetRowCount();
    QVERIFY2(kept == 500 || kept == 1000, qPrintable(QString::number(kept)));
    Search(page);
    QCOMPARE(Table(page)->GetRowCount(), 1200);
}

// A back-up of operation rows (with "&" and "<", a clip and a snapshot) read back by the viewer.
void LocalLogPageTest::backupIsReadBackByTheViewer()
{
    CLogSite& site = *m_pSite;
    const uint32_t clip = site.AddClip(site.File("clip.mp4"));
    const uint32_t shot = site.AddSnapshot(site.File("shot.jpg"));
    const uint32_t door = site.m_door->GetLSH();
    site.AddOperation(kJune1 + 1, 204, site.User("op"), "Record <Door> & more", door, clip, shot);
    site.AddOperation(kJune1 + 2, 202, site.User("op"), "Snapshot at the door", door, -1, shot);
    site.AddOperation(kJune1 + 3, 100, site.User("root"), "Add group", kNone, -1, -1);
    QWidget* page = m_pPage.get();
    Choose(page, "pLogTypeCbox", "Operation Log");
    SetRange(page, kJune1, kJune1 + 60);
    Search(page);
    QCOMPARE(Table(page)->GetRowCount(), 3);
    // Backup, the file name typed without its extension, confirmed.
    const QString path = QString::fromStdString(site.File("backup"));
    QString chosenIn;
    const auto chosen = DizidTest::OnDialog<QWidget>(
        [&](QWidget* dialog)
        {
            chosenIn = dialog->metaObject()->className();
            Child<CPathComboBox>(dialog, "pBackcBox")->addItem(path);
            QTest::mouseClick(Child<QPushButton>(dialog, "m_pConfirmBtn"), Qt::LeftButton);
        });
    QTest::mouseClick(Child<QPushButton>(page, "pBackupBtn"), Qt::LeftButton);
    QVERIFY(chosen.Answered());
    QCOMPARE(chosenIn, QString("CLogBackup"));
    QCOMPARE(site.m_toasts, QStringList{"Backup successful."});
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->ExecuteCmd();
    QCOMPARE(DizidTest::QueryColumn(site.Path(), "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 1400"),
             std::vector<std::string>{"1"});

    QFile file(path + ".xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(text.contains("Record &lt;Door&gt; &amp; more"));
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QString("LogTypes"));
    QVERIFY(root.firstChildElement("AlarmLog").firstChild().isNull());
    QVERIFY(root.firstChildElement("SystemLog").firstChild().isNull());
    const QDomNodeList logs =
        root.firstChildElement("OperationLog").firstChildElement("Logs").elementsByTagName("Log");
    QCOMPARE(logs.size(), 3);
    QStringList children;
    for (QDomElement child = logs.at(0).firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children << child.tagName();
    QCOMPARE(children, (QStringList{"ID", "OperationTime", "Contents", "UserName", "ServerName",
                                    "ChannelName", "Action", "Notation"}));
    const QDomElement first = logs.at(0).firstChildElement("Action");
    QCOMPARE(first.attribute("ClipFileLsh"), QString::number(clip));
    QCOMPARE(first.attribute("CaptureLsh"), QString::number(shot));
    QCOMPARE(first.attribute("Pixmap"), QString(":/images/MenuBar/Video.png"));
    const QDomElement second = logs.at(1).firstChildElement("Action");
    QCOMPARE(second.attribute("ClipFileLsh"), QString("4294967295"));
    QCOMPARE(second.attribute("Pixmap"), QString(":images/MainView/Preview/snapshot.png"));
    const QDomElement third = logs.at(2).firstChildElement("Action");
    QVERIFY(third.hasAttribute("Pixmap") && third.attribute("Pixmap").isEmpty());

    auto* viewer = new LoadLogFile;
    QPointer<LoadLogFile> guard(viewer);
    viewer->show();
    QVERIFY(Load(*viewer, path + ".xml"));
    CTableView* shown = Table(viewer, "pViewLog");
    QVERIFY(shown->isVisible() && !Table(viewer, "m_pViewRemoteLog")->isVisible());
    QCOMPARE(Child<QLabel>(viewer, "m_plabelLogType")->text(), QString("Local Log"));
    for (int column : {0, 1, 2, 3, 4, 5})
        QCOMPARE(Column(shown, column), Column(Table(page), column));
    QCOMPARE(Column(shown, 2).first(), QString("Record <Door> & more"));
    QCOMPARE(shown->model()->headerData(5, Qt::Horizontal).toString(), QString("Channel Name"));
    QVERIFY(shown->isColumnHidden(7) && !shown->isColumnHidden(4) && !shown->isHeaderHidden());
    const QModelIndex action = shown->model()->index(0, CLogSearchThread::s_nActionColumn);
    QVERIFY(action.data(134).toBool());
    QCOMPARE(action.data(CLogSearchThread::RoleClipLSH).toUInt(), clip);
    QVERIFY(!shown->model()->index(2, CLogSearchThread::s_nActionColumn).data(134).toBool());
    viewer->close();
    QTRY_VERIFY(guard.isNull());
}

void LocalLogPageTest::backupFileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "plain"
                                  << "plain.xml";
    QTest::newRow("upper-case extension") << "upper.XML"
                                          << "upper.XML.xml";
    QTest::newRow(".xml inside") << "mid.xml.bak"
                                 << "mid.xml.bak";
}

void LocalLogPageTest::backupFileNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    const DizidTest::CUmaskGuard desktopUmask; // the file is private whatever the umask
    m_pSite->SeedSystem(1, kJune1 + 5, 1, 0, m_pSite->User("root"), "login");
    QWidget* page = m_pPage.get();
    Choose(page, "pLogTypeCbox", "System Log");
    SetRange(page, kJune1, kJune1 + 60);
    Search(page);
    const QString folder = QString::fromStdString(m_pSite->File(""));
    m_pPage->OnBackUp(folder + chosen);
    QVERIFY(QFileInfo::exists(folder + written));
    QTRY_COMPARE(DizidTest::PermissionsOf((folder + written).toStdString()), 0600);
}

void LocalLogPageTest::backupFailures()
{
    QTest::mouseClick(Child<QPushButton>(m_pPage.get(), "pBackupBtn"), Qt::LeftButton);
    QCOMPARE(m_pSite->m_toasts, QStringList{"No log to backup."});
    m_pSite->SeedSystem(1, kJune1 + 5, 1, 0, m_pSite->User("root"), "login");
    Choose(m_pPage.get(), "pLogTypeCbox", "System Log");
    SetRange(m_pPage.get(), kJune1, kJune1 + 60);
    Search(m_pPage.get());
    const QString path = QString::fromStdString(m_pSite->File("missing/folder/backup.xml"));
    m_pPage->OnBackUp(path);
    // The page's own sentence first, then why the file could not be opened.
    QVERIFY2(m_pSite->m_toasts.last().startsWith("Open file failed! ") &&
                 m_pSite->m_toasts.last().endsWith("No such file or directory."),
             qPrintable(m_pSite->m_toasts.last()));
    QCOMPARE(m_pSite->m_rows.size(), 1);
    QVERIFY2(m_pSite->m_rows.first().startsWith("Open file failed!"), qPrintable(m_pSite->m_rows.first()));
    QVERIFY(!QFileInfo::exists(path));

    // A file that opens but cannot be written (a full disk) is not reported as written.
    const auto write = [this](const std::string& target)
    {
        CLogWriteThread writer;
        writer.m_strFileName = QString::fromStdString(target);
        writer.m_iLogType = 2;
        writer.m_pModel = Table(m_pPage.get())->model();
        QSignalSpy result(&writer, &CLogWriteThread::SendWriteOver);
        writer.start();
        writer.wait();
        return result.size() == 1 ? result.at(0) : QList<QVariant>{-1, QString()};
    };
    {
        const DizidTest::CFileSizeLimit full(64);
        QCOMPARE(write(m_pSite->File("full.xml")).at(0).toInt(), int(CLogWriteThread::WriteFailed));
    }
    m_pPage->OnWriteOver(CLogWriteThread::WriteFailed);
    QCOMPARE(m_pSite->m_rows.last(), QString("Unknown error."));

    // Only a regular file is written: a FIFO (which held the "Writing..." dialog for good), a
    // device and a link (which would write elsewhere) are refused at once, and told by name.
    QTemporaryDir folder;
    const DizidTest::CHostileTargets targets(folder.path().toStdString());
    QVERIFY(targets.Ready());
    for (const DizidTest::tagHostileTarget& target : targets.All())
    {
        const QList<QVariant> result = write(target.path);
        QVERIFY2(result.at(0).toInt() == int(CLogWriteThread::OpenFailed), target.kind);
        const QString reason = result.at(1).toString();
        QVERIFY2(reason.contains(QLatin1String(" is a ") + QLatin1String(target.kind)), qPrintable(reason));
        m_pPage->OnWriteOver(CLogWriteThread::OpenFailed, reason);
        QCOMPARE(m_pSite->m_rows.last(), "Open file failed! " + reason);
    }
    QVERIFY(targets.Untouched());
}

void LocalLogPageTest::viewerRefusesAWrongRootOrAHugeFileAndShowsRemoteLogs()
{
    LoadLogFile viewer;
    viewer.show();
    const QString wrong = WriteFile(*m_pSite, "wrong.xml", "<Log><ID>1</ID><Notation/></Log>");
    QStringList texts;
    QImage icon;
    const auto closed = CloseNextMessageBox(texts, &icon);
    QVERIFY(Load(viewer, wrong));
    QVERIFY(closed.Answered());
    QVERIFY(texts.contains("Log File is not match!"));
    // A refusal reads as an error, not as a piece of information.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon, StyleIcon(QStyle::SP_MessageBoxCritical));
    QCOMPARE(Table(&viewer, "pViewLog")->GetRowCount(), 0);
    QCOMPARE(Child<QLabel>(&viewer, "m_plabelLogType")->text(), QString());

    const QByteArray remoteLog =
        "<LogTypes><RemoteLog><Logs><Log><ID>1</ID><OperationTime>2024-06-01 10:00:00"
        "</OperationTime><MajorType>Operation</MajorType><MinorType>Reboot</MinorType>"
        "<RemoteOperator>admin</RemoteOperator><LocalOperator>root</LocalOperator>"
        "<RemoteHostAddress>10.0.0.5</RemoteHostAddress><ChannelName>D1</ChannelName>"
        "<Description>restart &amp; check</Description></Log></Logs></RemoteLog>";
    // The same log padded past the cap is refused before it is read into the table.
    const QString huge = WriteFile(
        *m_pSite, "huge.xml",
        remoteLog + QByteArray(int(LoadLogFile::s_nMaxFileBytes) - remoteLog.size(), ' ') + "</LogTypes>");
    texts.clear();
    const auto hugeClosed = CloseNextMessageBox(texts);
    QVERIFY(Load(viewer, huge));
    QVERIFY(hugeClosed.Answered());
    QVERIFY(texts.contains("The log file is too large."));
    QCOMPARE(Table(&viewer, "m_pViewRemoteLog")->GetRowCount(), 0);
    QCOMPARE(Child<QLabel>(&viewer, "m_plabelLogType")->text(), QString());

    // Neither a FIFO (an ordinary open would wait for a writer for good) nor a link is read.
    const QString remote = WriteFile(*m_pSite, "remote.xml", remoteLog + "</LogTypes>");
    const QString fifo = QString::fromStdString(m_pSite->File("fifo.xml"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = QString::fromStdString(m_pSite->File("link.xml"));
    QVERIFY(QFile::link(remote, link));
    for (const QString& notAFile : {fifo, link})
    {
        QTest::ignoreMessage(QtDebugMsg, "No file to read..."); // the test fails when it is missing
        QVERIFY(Load(viewer, notAFile));
        QCOMPARE(Table(&viewer, "m_pViewRemoteLog")->GetRowCount(), 0);
        QCOMPARE(Child<QLabel>(&viewer, "m_plabelLogType")->text(), QString());
    }
    QVERIFY(Load(viewer, remote));
    CTableView* table = Table(&viewer, "m_pViewRemoteLog");
    QVERIFY(table->isVisible() && !Table(&viewer, "pViewLog")->isVisible());
    QCOMPARE(Child<QLabel>(&viewer, "m_plabelLogType")->text(), QString("Remote Log"));
    QCOMPARE(table->model()->columnCount(), 9);
    QCOMPARE(table->GetRowCount(), 1);
    QCOMPARE(table->model()->index(0, 8).data().toString(), QString("restart & check"));
    QCOMPARE(table->model()->index(0, 6).data().toString(), QString("10.0.0.5"));
    // Each column is as wide as its caption needs ("Major Type", "Remote Operator", ...).
    const QHeaderView* header = table->header();
    for (int column = 0; column < header->count(); ++column)
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(table->model()->headerData(column, Qt::Horizontal).toString()));
    QCOMPARE(qDizid::CutTexts(&viewer), QStringList());
}

// A file of many short rows shows the search page's 10000 and says that the list was cut; one of
// exactly 10000 says nothing.
void LocalLogPageTest::viewerShowsAtMostTheSearchPagesRowsAndSaysSo()
{
    LoadLogFile viewer;
    viewer.show();
    const auto rows = [](int count)
    {
        QByteArray bytes = "<LogTypes><OperationLog><Logs>";
        for (int row = 1; row <= count; ++row)
            bytes += "<Log><ID>" + QByteArray::number(row) + "</ID><Notation></Notation></Log>";
        return bytes + "</Logs></OperationLog></LogTypes>";
    };
    const struct
    {
        int rows;
        bool cut;
    } cases[] = {{10001, true}, {10000, false}};
    for (const auto& c : cases)
    {
        const QByteArray name = "rows" + QByteArray::number(c.rows) + ".xml";
        QVERIFY(Load(viewer, WriteFile(*m_pSite, name.constData(), rows(c.rows))));
        CTableView* table = Table(&viewer, "pViewLog");
        QCOMPARE(table->GetRowCount(), 10000);
        QCOMPARE(table->model()->index(9999, 0).data().toString(), QString("10000"));
        const auto* cut = Child<QLabel>(&viewer, "m_plabelCut");
        QVERIFY(cut != nullptr);
        QCOMPARE(cut->isVisible(), c.cut);
        if (c.cut)
            QCOMPARE(cut->text(),
                     QString("The file holds more than 10000 entries: only the first 10000 are shown."));
    }
}

// Markup, entities and foreign icon paths in a file stay text; a row missing its last child
// runs on into the next; an alarm back-up shows the alarm columns.
void LocalLogPageTest::viewerShowsHostileContentAsPlainText()
{
    LoadLogFile viewer;
    viewer.show();
    const QString hostile = WriteFile(
        *m_pSite, "hostile.xml",
        "<?xml version=\"1.0\"?><LogTypes><AlarmLog><Logs>"
        "<Log><ID>1</ID><Contents>&lt;b&gt;bold&lt;/b&gt; &amp;amp;</Contents>"
        "<ServerName><![CDATA[<img src=x onerror=alert(1)>]]></ServerName><ChannelName>det</ChannelName>"
        "<Action ClipFileLsh=\"5\" CaptureLsh=\"x\" Pixmap=\"/etc/passwd\"/><Notation>n1</Notation></Log>"
        "<Log><ID>2</ID><Contents>half</Contents><Action Pixmap=\"file:///tmp/evil.png\"/></Log>"
        "<Log><UserName>merged</UserName><Notation>n3</Notation></Log>"
        "</Logs></AlarmLog><OperationLog/><SystemLog/></LogTypes>");
    QVERIFY(Load(viewer, hostile));
    CTableView* table = Table(&viewer, "pViewLog");
    QCOMPARE(table->GetRowCount(), 2);
    QCOMPARE(table->model()->index(0, 2).data().toString(), QString("<b>bold</b> &amp;"));
    QCOMPARE(table->model()->index(0, 4).data().toString(), QString("<img src=x onerror=alert(1)>"));
    for (int row : {0, 1})
    {
        const QModelIndex action = table->model()->index(row, CLogSearchThread::s_nActionColumn);
        QVERIFY(!action.data(134).toBool());
        QVERIFY(action.data(Qt::DecorationRole).isNull());
    }
    // The second "Log" had no "Notation": its cells and the third's make one row.
    QCOMPARE(table->model()->index(1, 0).data().toString(), QString("2"));
    QCOMPARE(table->model()->index(1, 2).data().toString(), QString("half"));
    QCOMPARE(table->model()->index(1, 3).data().toString(), QString("merged"));
    QCOMPARE(table->model()->index(1, 7).data().toString(), QString("n3"));
    QCOMPARE(table->model()->headerData(5, Qt::Horizontal).toString(), QString("Alarm Detail"));
    QVERIFY(table->isColumnHidden(4) && !table->isColumnHidden(7));
}

void LocalLogPageTest::viewerLoadsDroppedFiles()
{
    LoadLogFile viewer;
    viewer.show();
    const QString first = WriteFile(*m_pSite, "first.xml",
                                    "<LogTypes><AlarmLog/><OperationLog/><SystemLog><Logs><Log><ID>1</ID>"
                                    "<Contents>first</Contents><Action/><Notation/></Log></Logs></SystemLog>"
                                    "</LogTypes>");
    const QString second =
        WriteFile(*m_pSite, "second.xml",
                  "<LogTypes><AlarmLog/><OperationLog/><SystemLog><Logs><Log><ID>1</ID>"
                  "<Contents>second</Contents><Action/><Notation/></Log></Logs></SystemLog>"
                  "</LogTypes>");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewer, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewer, &drop);
    QVERIFY(drop.isAccepted());
    auto* box = Child<CPathComboBox>(&viewer, "pCBox");
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->currentText(), second);
    // Read on a worker: only the last file chosen is shown.
    QTRY_COMPARE(Column(Table(&viewer, "pViewLog"), 2), QStringList{"second"});
}

// The clip wins over the snapshot; a file gone from disk, or a row gone from the catalogue, is
// named in a notice; the page passes the row's camera to the player.
void LocalLogPageTest::actionsOpenClipsAndSnapshots()
{
    CLogSite& site = *m_pSite;
    QStringList opened;
    CLogMediaHooks::tagCameraContext context;
    CLogMediaHooks::PlayClip =
        [&](QWidget*, const std::string& path, const CLogMediaHooks::tagCameraContext& camera)
    {
        opened << "clip " + QString::fromStdString(path);
        context = camera;
    };
    CLogMediaHooks::ShowSnapshot = [&](QWidget*, const QString& path) { opened << "snapshot " + path; };
    const std::string clipPath = site.File("clip.mp4");
    const std::string shotPath = site.File("shot.jpg");
    WriteFile(site, "clip.mp4", "clip");
    const uint32_t clip = site.AddClip(clipPath);
    const uint32_t shot = site.AddSnapshot(shotPath);
    const uint32_t door = site.m_door->GetLSH();
    site.AddOperation(kJune1 + 1, 204, site.User("op"), "clip and snapshot", door, clip, shot);
    site.AddOperation(kJune1 + 2, 202, site.User("op"), "snapshot gone", door, -1, shot);
    site.AddOperation(kJune1 + 3, 202, site.User("op"), "snapshot never listed", door, -1, 4242);
    QWidget* page = m_pPage.get();
    Choose(page, "pLogTypeCbox", "Operation Log");
    SetRange(page, kJune1, kJune1 + 60);
    Search(page);
    CTableView* table = Table(page);
    QCOMPARE(table->GetRowCount(), 3);
    auto action = [table](int row) { return table->model()->index(row, CLogSearchThread::s_nActionColumn); };
    m_pPage->OnClickAction(action(0));
    QCOMPARE(opened, QStringList{"clip " + QString::fromStdString(clipPath)});
    QCOMPARE(context.cameraLSH, door);
    QCOMPARE(context.groupLSH, site.m_lobby->GetLSH());
    QCOMPARE(context.deviceLSH, site.m_device->GetLSH());
    m_pPage->OnClickAction(action(1));
    m_pPage->OnClickAction(action(2));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(site.m_toasts,
             (QStringList{QString::fromStdString(shotPath) + " is not exist.", " is not exist."}));
    WriteFile(site, "shot.jpg", "jpeg");
    m_pPage->OnClickAction(action(1));
    QCOMPARE(opened.last(), "snapshot " + QString::fromStdString(shotPath));

    // The same rows through a back-up file and the viewer.
    const QString backup = QString::fromStdString(site.File("media.xml"));
    m_pPage->OnBackUp(backup);
    LoadLogFile viewer;
    viewer.show();
    QVERIFY(Load(viewer, backup));
    CTableView* shown = Table(&viewer, "pViewLog");
    viewer.OnClickAction(shown->model()->index(0, CLogSearchThread::s_nActionColumn));
    QCOMPARE(opened.last(), "clip " + QString::fromStdString(clipPath));
    QCOMPARE(context.cameraLSH, kNone);
    QFile::remove(QString::fromStdString(clipPath));
    viewer.OnClickAction(shown->model()->index(0, CLogSearchThread::s_nActionColumn));
    QCOMPARE(site.m_toasts.last(), QString::fromStdString(clipPath) + " is not exist.");

    CLogMediaHooks::ShowSnapshot = nullptr;
    m_pPage->OnClickAction(action(1));
    QVERIFY(site.m_toasts.last().endsWith("cannot be opened: no viewer is installed."));
}

// Closing the tab resets the filters, the dates and the table.
void LocalLogPageTest::resetOnClose()
{
    m_pSite->SeedSystem(1, kJune1 + 5, 1, 0, m_pSite->User("root"), "login");
    QWidget* page = m_pPage.get();
    Choose(page, "pLogTypeCbox", "System Log");
    Choose(page, "pUserCbox", "op");
    SetRange(page, kJune1, kJune1 + 60);
    Choose(page, "pUserCbox", "All User");
    Search(page);
    QCOMPARE(Table(page)->GetRowCount(), 1);
    Choose(page, "pLogTypeCbox", "Operation Log");
    Choose(page, "pMinorTypeCbox", "PTZ");
    Choose(page, "pGroupCbox", "Yard");
    Choose(page, "pUserCbox", "op");
    QVERIFY(m_pPage->IsClose());
    QCOMPARE(Child<QComboBox>(page, "pLogTypeCbox")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(page, "pUserCbox")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(page, "pGroupCbox")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(page, "pStreamCBox")->count(), 1);
    QCOMPARE(Child<QDateTimeEdit>(page, "pStartTime")->dateTime(),
             QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(Child<QDateTimeEdit>(page, "pEndTime")->dateTime(),
             QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QCOMPARE(Table(page)->GetRowCount(), 0);
}

void LocalLogPageTest::registersWithTheProgram()
{
    auto previous = qDizid::CTitleHooks::CreateViewer;
    int others = 0;
    qDizid::CTitleHooks::CreateViewer = [&others](qDizid::CTitleHooks::ViewerKind, QWidget*) -> QWidget*
    {
        ++others;
        return nullptr;
    };
    qDizid::RegisterLogPages();
    CViewStoregeManager& registry = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    m_pPage.reset();
    std::unique_ptr<CBaseFrame> page(registry.CreatViewByType(7));
    QVERIFY(qobject_cast<CLocalLogWidget*>(page.get()) != nullptr);
    std::unique_ptr<QWidget> viewer(
        qDizid::CTitleHooks::CreateViewer(qDizid::CTitleHooks::LogFileViewer, nullptr));
    QVERIFY(qobject_cast<LoadLogFile*>(viewer.get()) != nullptr);
    QVERIFY(qDizid::CTitleHooks::CreateViewer(qDizid::CTitleHooks::FilePlayer, nullptr) == nullptr);
    QCOMPARE(others, 1);
    qDizid::CTitleHooks::CreateViewer = previous;
}
