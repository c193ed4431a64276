// The shared notices: reuse, plain text, the hover-extended timer and safe folder links.
#include "KitTests.h"

#include "ui/widgets/dialogs/message/InformationDlg.h"
#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

// Stands in for the desktop's handler of file: URLs.
class CUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class NoticeTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondNoticeReusesTheFirst();
    void textIsPlain();
    void staysUpWhileHovered();
    void hidesByItselfAfterItsTime();
    void linkOpensOnlyTheFolderItMade();
    void snapshotWithoutFileShowsThePlaceholder();
    void longSnapshotPathShowsOnOneLine();
    void longReportHasRoomToRead();

private:
    QTextBrowser* Text(QWidget* notice)
    {
        return notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
    }
    QTimer* Timer(QWidget* notice) { return notice->findChild<QTimer*>(); }

    CUrlRecorder m_recorder;
};

void NoticeTest::init()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "Open");
    m_recorder.opened.clear();
    QCursor::setPos(0, 0);
}

void NoticeTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    delete CInformationDlg::SharedInstance();
    delete CSnapshotInfoWnd::SharedInstance();
}

void NoticeTest::secondNoticeReusesTheFirst()
{
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("First"), nullptr, false);
    CInformationDlg* first = CInformationDlg::SharedInstance();
    QVERIFY(first != nullptr && first->isVisible());
    Timer(first)->start(100); // as if most of its time had passed
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Second"), nullptr, false);
    QCOMPARE(CInformationDlg::SharedInstance(), first);
    QCOMPARE(Text(first)->toPlainText(), QStringLiteral("Second"));
    QVERIFY(Timer(first)->remainingTime() > 2000);
    QCOMPARE(first->size(), QSize(200, 150));
    const QRect area = first->screen()->availableGeometry();
    QCOMPARE(first->geometry().bottomRight(), QPoint(area.right() - 1, area.bottom() - 1));
}

void NoticeTest::textIsPlain()
{
    const QString text = QStringLiteral("<b>Camera</b> <a href=\"file:///etc\">1</a>");
    CInformationDlg::ShowInformationAtScreenRightBottom(text, nullptr, false);
    QTextBrowser* box = Text(CInformationDlg::SharedInstance());
    QCOMPARE(box->toPlainText(), text);
    QVERIFY(!box->toHtml().contains(QStringLiteral("href=\"file:///etc\"")));
}

void NoticeTest::staysUpWhileHovered()
{
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Hover me"), nullptr, false);
    CInformationDlg* notice = CInformationDlg::SharedInstance();
    QCursor::setPos(notice->geometry().center());
    QMetaObject::invokeMethod(notice, "OnClose");
    QVERIFY(notice->isVisible());
    QVERIFY(Timer(notice)->isActive());
    QCursor::setPos(0, 0);
    QMetaObject::invokeMethod(notice, "OnClose");
    QVERIFY(!notice->isVisible());
    // A hidden notice is shown again by the next notice.
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Again"), nullptr, false);
    QCOMPARE(CInformationDlg::SharedInstance(), notice);
    QVERIFY(notice->isVisible());
}

void NoticeTest::hidesByItselfAfterItsTime()
{
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Gone soon"), nullptr, false);
    CInformationDlg* notice = CInformationDlg::SharedInstance();
    QVERIFY(notice->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(),
                             CInformationDlg::DisplayMilliseconds(QStringLiteral("Gone soon")) + 2000);
}

void NoticeTest::linkOpensOnlyTheFolderItMade()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("clips #1 <a>"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/clip 1.mp4");
    CInformationDlg::ShowInformationAtScreenRightBottom(file, nullptr, true);
    CInformationDlg* notice = CInformationDlg::SharedInstance();
    const QString html = Text(notice)->toHtml();
    QVERIFY2(html.contains(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)), qPrintable(html));
    QVERIFY(Text(notice)->toPlainText().contains(QStringLiteral("clip 1.mp4")));

    QMetaObject::invokeMethod(notice, "OnAnchorClicked", Q_ARG(QUrl, QUrl::fromLocalFile(root.path())));
    QMetaObject::invokeMethod(notice, "OnAnchorClicked",
                              Q_ARG(QUrl, QUrl(QStringLiteral("https://example.org/"))));
    QVERIFY(m_recorder.opened.isEmpty());
    QMetaObject::invokeMethod(notice, "OnAnchorClicked", Q_ARG(QUrl, QUrl::fromLocalFile(folder)));
    QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void NoticeTest::snapshotWithoutFileShowsThePlaceholder()
{
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(QStringLiteral("/no/such/folder/shot.jpg"), nullptr);
    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::SharedInstance();
    QVERIFY(notice != nullptr && notice->isVisible());
    const QLabel* picture = notice->findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->pixmap().toImage(),
             QPixmap(QStringLiteral(":/images/Import/importStream.png")).toImage());
    QVERIFY(Text(notice)->toHtml().contains(QUrl::fromLocalFile("/no/such/folder").toString()));
    QVERIFY(Text(notice)->maximumHeight() == 25);
}

// A long path shows on one line in the notice's own box, its start whole and its end shortened,
// without a scroll bar hiding the rest.
void NoticeTest::longSnapshotPathShowsOnOneLine()
{
    const QString path =
        QStringLiteral("/root/Dizid/SnapShots/dvr1_Camera01/20261218/dvr1_Camera01_20261218002734.jpg");
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, nullptr);
    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::SharedInstance();
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QTextBrowser* box = Text(notice);
    QVERIFY(!box->verticalScrollBar()->isVisible());
    QCOMPARE(box->document()->lineCount(), 1);
    QVERIFY(box->document()->size().width() <= box->viewport()->width());
    const QString shown = box->toPlainText();
    // The file name's end, its time, is what stays when the room is short.
    QVERIFY2(shown.startsWith(QChar(0x2026)) && shown.size() > 10 && path.endsWith(shown.mid(1)),
             qPrintable(shown));
}

// A long sentence of short words (a save's failure report) is given width to read in a few lines,
// not packed into the narrow notice as a column of words.
void NoticeTest::longReportHasRoomToRead()
{
    const QString report = QStringLiteral(
        "Warehouse DVR Save failed! Error item: General, Exception. General Param Configuration: Device "
        "operation failed. Exception Param Configuration: Device operation failed. The device did not "
        "answer in time: it may have applied these settings all the same.");
    CInformationDlg::ShowInformationAtScreenRightBottom(report, nullptr, false);
    CInformationDlg* notice = CInformationDlg::SharedInstance();
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QTextBrowser* box = Text(notice);
    QVERIFY2(box->document()->lineCount() <= 6, qPrintable(QString::number(box->document()->lineCount())));
    QVERIFY(notice->width() > 200);
    QVERIFY(!box->verticalScrollBar()->isVisible());
    // A short notice keeps its small size.
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Save successful."), nullptr, false);
    QCOMPARE(notice->size(), QSize(200, 150));
}

DIZID_KIT_TEST(NoticeTest)
#include "NoticeTest.moc"
