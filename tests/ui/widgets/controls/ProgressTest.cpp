// The progress dialog: percentages from (current, total) reports, accepted at
// 100 %, a zero total ignored, cancel reported, and reports from a worker
// thread through a queued connection.
#include "ControlsTests.h"

#include "ui/widgets/controls/Progress.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <thread>

namespace
{
// A worker-side object whose signal crosses to the UI thread queued.
class CReporter : public QObject
{
    Q_OBJECT

signals:
    void SignalProgress(ProgressInfo info);
};
} // namespace

class ProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsSetThePercentage_data();
    void reportsSetThePercentage();
    void cancelRejectsAndIsReported();
    void workerReportsEndTheDialog();
};

void ProgressTest::reportsSetThePercentage_data()
{
    QTest::addColumn<QList<QPoint>>("reports"); // (current, total) each
    QTest::addColumn<QList<int>>("percents");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("thirds") << QList<QPoint>{{1, 3}, {2, 3}, {3, 3}} << QList<int>{33, 66, 100} << true;
    QTest::newRow("current above total") << QList<QPoint>{{5, 4}} << QList<int>{100} << true;
    QTest::newRow("zero total ignored") << QList<QPoint>{{1, 4}, {7, 0}} << QList<int>{25, 25} << false;
    QTest::newRow("99.9 is not full") << QList<QPoint>{{999, 1000}} << QList<int>{99} << false;
}

void ProgressTest::reportsSetThePercentage()
{
    QFETCH(QList<QPoint>, reports);
    QFETCH(QList<int>, percents);
    QFETCH(bool, accepted);
    CProgress dialog;
    QCOMPARE(dialog.size(), QSize(374, 184));
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    for (int i = 0; i < reports.size(); ++i)
    {
        QCOMPARE(acceptedSpy.count(), 0); // nothing ends the dialog early
        dialog.OnProgressChanged(ProgressInfo{reports[i].x(), reports[i].y()});
        QCOMPARE(dialog.Percent(), percents[i]);
        QCOMPARE(dialog.BarValue(), percents[i]);
    }
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void ProgressTest::cancelRejectsAndIsReported()
{
    CProgress dialog;
    QSignalSpy cancels(&dialog, &CProgress::SignalCancel);
    QPushButton* cancel = dialog.findChild<QPushButton*>("m_pCancelBtn");
    QVERIFY(cancel);
    QVERIFY(!dialog.findChild<QPushButton*>("m_pConfirmBtn")->isVisibleTo(&dialog));
    QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(cancels.count(), 1);
}

void ProgressTest::workerReportsEndTheDialog()
{
    CProgress dialog;
    CReporter reporter;
    connect(&reporter, &CReporter::SignalProgress, &dialog,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    std::thread worker;
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           worker = std::thread(
                               [&reporter]
                               {
                                   for (int i = 1; i <= 4; ++i)
                                       emit reporter.SignalProgress(ProgressInfo{i, 4});
                               });
                       });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    worker.join();
    QCOMPARE(dialog.Percent(), 100);
}

DIZID_REGISTER_CONTROLS_TEST(ProgressTest);
#include "ProgressTest.moc"
