// The log page with rows and the log file viewer under the application style, one screenshot
// each (screenshots/users/ in the build folder); each must show something.
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "LogSite.h"
#include "support/PageShot.h"
#include "ui/users/logs/LoadLogFile.h"
#include "ui/users/logs/LocalLogWidget.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include "support/QtTestMain.h"

using DizidTest::kJune1;
using DizidTest::kNone;

namespace
{
void Save(QWidget& widget, const char* name)
{
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::qWait(100);
    DizidTest::SavePageShot(widget, name);
}

// A working day of an installation: previews, PTZ, recordings with clips, snapshots.
void SeedDay(DizidTest::CLogSite& site)
{
    const uint32_t op = site.User("op");
    const uint32_t admin = site.User("admin");
    const uint32_t door = site.m_door->GetLSH();
    const uint32_t desk = site.m_desk->GetLSH();
    const uint32_t clip = site.AddClip(site.File("Door_20240601_081500.mp4"));
    const uint32_t shot = site.AddSnapshot(site.File("Desk_20240601_091210.jpg"));
    const long day = kJune1 + 8 * 3600;
    site.AddOperation(day + 0, 200, op, "Start Preview", door, -1, -1);
    site.AddOperation(day + 95, 200, op, "Start Preview", desk, -1, -1);
    site.AddOperation(day + 900, 204, op, "Start Record", door, -1, -1);
    site.AddOperation(day + 1260, 205, op, "Stop Record", door, clip, -1);
    site.AddOperation(day + 2100, 300, op, "PTZ Control", door, -1, -1);
    site.AddOperation(day + 3130, 202, op, "Snapshot", desk, -1, shot);
    site.AddOperation(day + 3300, 201, op, "Stop Preview", desk, -1, -1);
    site.AddOperation(day + 4000, 1900, admin, "Add User", kNone, -1, -1);
    site.AddOperation(day + 4100, 1800, admin, "Local Parameters Settings", kNone, -1, -1);
    site.AddOperation(day + 5200, 800, op, "Start Remote Playback", door, -1, -1);
    site.AddOperation(day + 5900, 801, op, "Stop Remote Playback", door, -1, -1);
    site.AddOperation(day + 7000, 1300, admin, "Local Log Search", kNone, -1, -1);
}
} // namespace

class LogScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
        QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    }

    void pageAndViewer()
    {
        DizidTest::CLogSite site;
        SeedDay(site);
        CLocalLogWidget page;
        page.resize(1180, 640);
        page.show();
        auto* kind = page.findChild<QComboBox*>("pLogTypeCbox");
        kind->setCurrentIndex(kind->findText("Operation Log"));
        page.findChild<QDateTimeEdit*>("pStartTime")->setDateTime(QDateTime::fromSecsSinceEpoch(kJune1));
        page.findChild<QDateTimeEdit*>("pEndTime")
            ->setDateTime(QDateTime::fromSecsSinceEpoch(kJune1 + 86399));
        QTest::mouseClick(page.findChild<QPushButton*>("pSearchBtn"), Qt::LeftButton);
        Save(page, "local-log-search");

        const QString backup = QString::fromStdString(site.File("operation-log.xml"));
        page.OnBackUp(backup);
        LoadLogFile viewer;
        viewer.show();
        QSignalSpy handled(&viewer, &LoadLogFile::SignalFileHandled);
        auto* path = viewer.findChild<CPathComboBox*>("pCBox");
        path->clear();
        path->addItem(backup);
        QVERIFY(handled.wait(10000));
        Save(viewer, "log-file-viewer");
    }
};

DIZID_QTEST_MAIN(LogScreenshotsTest)
#include "LogScreenshotsTest.moc"
