// The tool tip (expiry, reuse, placement, what hides it), icon look-up, and the UI event types.
#include "KitTests.h"

#include "ui/widgets/dialogs/events/CustomEvent.h"
#include "ui/widgets/dialogs/events/GroupEvent.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"
#include "ui/widgets/dialogs/events/StreamDownloaderEvent.h"
#include "ui/widgets/dialogs/tooltip/IconSet.h"
#include "ui/widgets/dialogs/tooltip/ToolLabel.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "module/Playback/StreamDownloader.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <thread>

// Carries snapshot events the way UI-side observers do: a signal emitted on a core thread,
// delivered queued to a receiver in the UI thread.
class CSnapshotCarrier : public QObject
{
    Q_OBJECT
signals:
    void SignalDownloader(const qDizid::CStreamDownloaderEvent& event);
    void SignalPlayback(const qDizid::CPlaybackRemoteEvent& event);
};

class CSnapshotReceiver : public QObject
{
    Q_OBJECT
public:
    QList<qDizid::CStreamDownloaderEvent> downloads;
    QList<qDizid::CPlaybackRemoteEvent> playbacks;
    QList<QThread*> threads;
public slots:
    void OnDownloader(const qDizid::CStreamDownloaderEvent& event)
    {
        downloads.append(event);
        threads.append(QThread::currentThread());
    }
    void OnPlayback(const qDizid::CPlaybackRemoteEvent& event)
    {
        playbacks.append(event);
        threads.append(QThread::currentThread());
    }
};

class ToolTipEventsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void expiryGrowsWithLength_data();
    void expiryGrowsWithLength();
    void emptyTextWithoutTipDoesNothing();
    void newTipReplacesHiddenOne();
    void markupInATipShowsAsText();
    void unchangedTipStaysPut();
    void emptyTextHidesAfterDelay();
    void clicksAndKeysKeepItLeaveHidesIt();
    void placementFlipsAtScreenEdges_data();
    void placementFlipsAtScreenEdges();
    void iconLookUpTakesTheFirstFolder();
    void userDataRules();
    void customEventTypesAndArguments();
    void snapshotOfDeletedGroupIsEmpty();
    void snapshotCrossesThreadsByValue();
};

void ToolTipEventsTest::cleanup()
{
    delete CToolLabel::Instance();
}

void ToolTipEventsTest::expiryGrowsWithLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("empty") << 0 << 8000;
    QTest::newRow("100 characters") << 100 << 8000;
    QTest::newRow("101 characters") << 101 << 8040;
    QTest::newRow("150 characters") << 150 << 10000;
}

void ToolTipEventsTest::expiryGrowsWithLength()
{
    QFETCH(int, length);
    QFETCH(int, milliseconds);
    QCOMPARE(CToolLabel::ExpireMilliseconds(QString(length, QLatin1Char('x'))), milliseconds);
}

void ToolTipEventsTest::emptyTextWithoutTipDoesNothing()
{
    CToolTip::showText(QPoint(100, 100), QString());
    QVERIFY(CToolLabel::Instance() == nullptr);
    QVERIFY(!CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), QString());
}

void ToolTipEventsTest::newTipReplacesHiddenOne()
{
    CToolTip::showText(QPoint(100, 100), QStringLiteral("Name cannot be empty."));
    QPointer<CToolLabel> first = CToolLabel::Instance();
    QVERIFY(CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), QStringLiteral("Name cannot be empty."));
    QCOMPARE(first->objectName(), QStringLiteral("ctooltip_label"));
    CToolTip::HideTipImmediately();
    QVERIFY(!CToolTip::isVisible());
    QVERIFY(first != nullptr);
    CToolTip::ShowTextUpdatabel(QPoint(100, 100), QStringLiteral("42"), nullptr);
    QVERIFY(first == nullptr);
    QCOMPARE(CToolLabel::Instance()->objectName(), QStringLiteral("CTooltipLabel"));
}

// Tips carry device and user texts: one that looks like markup takes the room of its literal text
// (read as markup it would be one bold word and a picture read from its path).
void ToolTipEventsTest::markupInATipShowsAsText()
{
    const QString text = QStringLiteral("<b>dvr1</b> <img src=/nonexistent> storage info");
    CToolTip::ShowTextUpdatabel(QPoint(100, 100), text, nullptr);
    CToolLabel* label = CToolLabel::Instance();
    QVERIFY(label != nullptr);
    QCOMPARE(CToolTip::text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(text));
}

void ToolTipEventsTest::unchangedTipStaysPut()
{
    QWidget field;
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field)); // an activation arriving later would close the tip
    CToolTip::showText(QPoint(100, 100), QStringLiteral("Out of range"), &field);
    const QPoint placed = CToolLabel::Instance()->pos();
    CToolTip::showText(QPoint(200, 150), QStringLiteral("Out of range"), &field);
    QCOMPARE(CToolLabel::Instance()->pos(), placed);
    CToolTip::showText(QPoint(200, 150), QStringLiteral("Out of range!"), &field);
    QCOMPARE(CToolLabel::Instance()->pos(), QPoint(202, 166));
    QCOMPARE(CToolTip::text(), QStringLiteral("Out of range!"));
}

void ToolTipEventsTest::emptyTextHidesAfterDelay()
{
    CToolTip::showText(QPoint(100, 100), QStringLiteral("Busy"));
    QElapsedTimer clock;
    clock.start();
    CToolTip::showText(QPoint(100, 100), QString());
    QVERIFY(CToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!CToolTip::isVisible(), 2000);
    QVERIFY(clock.elapsed() >= CToolLabel::HideDelayMilliseconds() - 20);
}

void ToolTipEventsTest::clicksAndKeysKeepItLeaveHidesIt()
{
    QWidget field;
    field.resize(100, 30);
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    CToolTip::showText(field.mapToGlobal(QPoint(0, 0)), QStringLiteral("File path cannot be empty."), &field);
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClick(&field, Qt::Key_A);
    QVERIFY(CToolTip::isVisible());
    QVERIFY(!CToolLabel::Instance()->IsHidePending());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&field, &leave);
    QVERIFY(CToolTip::isVisible());
    QVERIFY(CToolLabel::Instance()->IsHidePending());
    QTRY_VERIFY_WITH_TIMEOUT(!CToolTip::isVisible(), 2000);
}

void ToolTipEventsTest::placementFlipsAtScreenEdges_data()
{
    QTest::addColumn<int>("fromRight");
    QTest::addColumn<int>("fromBottom");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("above");
    QTest::newRow("room everywhere") << 300 << 300 << false << false;
    QTest::newRow("near the right edge") << 10 << 300 << true << false;
    QTest::newRow("near the bottom") << 300 << 10 << false << true;
    QTest::newRow("near the corner") << 10 << 10 << true << true;
}

void ToolTipEventsTest::placementFlipsAtScreenEdges()
{
    QFETCH(int, fromRight);
    QFETCH(int, fromBottom);
    QFETCH(bool, left);
    QFETCH(bool, above);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint pos(area.x() + area.width() - fromRight, area.y() + area.height() - fromBottom);
    CToolTip::showText(pos, QStringLiteral("Port must be between 1 and 65535."));
    const CToolLabel* label = CToolLabel::Instance();
    QCOMPARE(label->x(), left ? pos.x() + 2 - 4 - label->width() : pos.x() + 2);
    QCOMPARE(label->y(), above ? pos.y() + 16 - 24 - label->height() : pos.y() + 16);
}

void ToolTipEventsTest::iconLookUpTakesTheFirstFolder()
{
    const QImage first = qDizid::CreateIconSet(QStringLiteral("KitProbe.png")).pixmap(16, 16).toImage();
    QCOMPARE(first.convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/images/KitProbe.png")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(first.convertToFormat(QImage::Format_ARGB32) !=
            QImage(QStringLiteral(":/images/public/KitProbe.png")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!qDizid::CreateIconSet(QStringLiteral("KitTabProbe.png")).isNull());
    QVERIFY(qDizid::CreateIconSet(QStringLiteral("NoSuchIcon.png")).isNull());
}

void ToolTipEventsTest::userDataRules()
{
    CUserDataInterface data;
    data.SetData(QVariant(5), 32);
    data.SetData(QVariant(QStringLiteral("5")), 32);
    QCOMPARE(data.GetData(32).metaType(), QMetaType::fromType<QString>());
    QCOMPARE(data.Count(), 1);
    data.SetData(QVariant(7), 33);
    data.SetData(QVariant(), 32);
    QVERIFY(!data.GetData(32).isValid());
    QVERIFY(!data.GetData(40).isValid());
    QCOMPARE(data.Count(), 1);
    CUserDataInterface copy = data;
    copy.SetData(QVariant(8), 33);
    QCOMPARE(data.GetData(33).toInt(), 7);
    QCOMPARE(copy.GetData(33).toInt(), 8);
}

void ToolTipEventsTest::customEventTypesAndArguments()
{
    QCOMPARE(int(qDizid::CCustomEvent().type()), 1000);
    qDizid::CCustomEvent show(qDizid::EventShowView);
    QCOMPARE(int(show.type()), 1102);
    QCOMPARE(show.GetData(qDizid::KeyFirst).toInt(), 0); // no view type: no page
    qDizid::CCustomEvent flow(qDizid::EventSendFlow);
    flow.SetData(QStringLiteral("512"), qDizid::KeySecond);
    flow.SetData(QStringLiteral("128"), qDizid::KeyThird);
    const qDizid::CCustomEvent copy(flow);
    QCOMPARE(int(copy.type()), 1100);
    QCOMPARE(copy.GetData(33).toString(), QStringLiteral("512"));
    QCOMPARE(copy.GetData(34).toString(), QStringLiteral("128"));
}

void ToolTipEventsTest::snapshotOfDeletedGroupIsEmpty()
{
    Dizid::CHandle<Dizid::CGroup> deleted; // reads as the handle of a deleted group does
    const qDizid::CGroupEvent event(deleted);
    QCOMPARE(event.GetState(), 0);
    QVERIFY(event.GetGroup().Empty());
    QCOMPARE(int(event.type()), 1000);
}

void ToolTipEventsTest::snapshotCrossesThreadsByValue()
{
    CSnapshotCarrier carrier;
    CSnapshotReceiver receiver;
    connect(&carrier, &CSnapshotCarrier::SignalDownloader, &receiver, &CSnapshotReceiver::OnDownloader);
    connect(&carrier, &CSnapshotCarrier::SignalPlayback, &receiver, &CSnapshotReceiver::OnPlayback);

    Dizid::CStreamDownloader downloader;
    std::thread core(
        [&]
        {
            const qDizid::CStreamDownloaderEvent download(downloader);
            emit carrier.SignalDownloader(download);
            qDizid::CPlaybackRemoteEvent playback;
            Dizid::tagClipFileData file;
            std::strcpy(file.FileName, "clip 3.mp4");
            playback.SetDownload(file, 3, 2, 55);
            emit carrier.SignalPlayback(playback);
            // Both snapshots die here, before the UI thread reads its copies.
        });
    core.join();
    QVERIFY(receiver.downloads.isEmpty()); // queued, not run on the core thread
    QTRY_COMPARE(receiver.threads.size(), 2);
    QCOMPARE(receiver.threads, (QList<QThread*>{QThread::currentThread(), QThread::currentThread()}));
    QCOMPARE(receiver.downloads.at(0).GetState(), 0);
    QCOMPARE(receiver.downloads.at(0).GetCurrentIndex(), -1);
    const qDizid::CPlaybackRemoteEvent& playback = receiver.playbacks.at(0);
    QCOMPARE(QString::fromLatin1(playback.GetDownloadFile().FileName), QStringLiteral("clip 3.mp4"));
    QCOMPARE(playback.GetCurrentDownloadIndex(), 3);
    QCOMPARE(playback.GetLastDownloadIndex(), 2);
    QCOMPARE(playback.GetTotalDownloadPos(), 55);
    QCOMPARE(playback.GetClipFile().LSH, Dizid::INVALID_LSH);
    QCOMPARE(playback.GetFirst(), ~0u);
}

DIZID_KIT_TEST(ToolTipEventsTest)
#include "ToolTipEventsTest.moc"
