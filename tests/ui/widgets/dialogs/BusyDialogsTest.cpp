// The busy dialog and the device-call helper, the name and back-up dialogs, remembered entries,
// and the editable radio buttons.
#include "KitTests.h"

#include "support/WaitFor.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/HandOver.h"
#include "ui/widgets/dialogs/busy/InputInfoDlg.h"
#include "ui/widgets/dialogs/busy/LogBackup.h"
#include "ui/widgets/dialogs/buttons/RadioButton.h"
#include "ui/widgets/dialogs/buttons/RadioEditComb.h"
#include "ui/widgets/dialogs/remembered/TemporaryMgr.h"
#include "ui/widgets/dialogs/tooltip/ToolLabel.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/edit/LineEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <future>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A page that counts how often it was painted.
class CPaintCounter : public QWidget
{
public:
    std::atomic<int> paints{0};

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

const auto kWorkLimit = std::chrono::seconds(10);

// Counts the busy dialogs shown while it lives.
class CBusyShowCounter : public QObject
{
public:
    CBusyShowCounter() { qApp->installEventFilter(this); }
    std::atomic<int> shown{0};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ChaseDialog*>(watched) != nullptr)
            ++shown;
        return false;
    }
};
} // namespace

class BusyDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { delete CToolLabel::Instance(); }
    void earlyCompletionEndsAtTheFirstTick();
    void lastRequestWins();
    void keysNeverEndABusyDialog_data();
    void keysNeverEndABusyDialog();
    void deviceCallRunsOffTheUiThread();
    void cancelledCallWaitsForItsWorker();
    void busyDialogComesOnlyForACallThatLasts_data();
    void busyDialogComesOnlyForACallThatLasts();
    void backgroundCallAnswersWhileItsReceiverLives();
    void handOverOrdersWhatEachSideWrote();
    void nameDialogHandsOnTrimmedNames_data();
    void nameDialogHandsOnTrimmedNames();
    void backupDialogNeedsAPath();
    void rememberedEntriesStayInMemoryWithoutPasswords();
    void radioButtonEditsInPlace_data();
    void radioButtonEditsInPlace();
    void radioEditCombElidesAndStopsAfterEscape();
};

void BusyDialogsTest::earlyCompletionEndsAtTheFirstTick()
{
    ChaseDialog dialog(nullptr, CBusyCall::MoviePath(), QStringLiteral("Search..."), true);
    dialog.SetStopChase(); // the worker finished before exec()
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(clock.elapsed() <= ChaseDialog::TickMilliseconds() + 300);
}

void BusyDialogsTest::lastRequestWins()
{
    ChaseDialog dialog(nullptr, CBusyCall::MoviePath(), QStringLiteral("Search..."), true);
    QSignalSpy cancelled(&dialog, &ChaseDialog::SignalCancel);
    dialog.SetStopChase();
    dialog.OnSlotRejectChase();
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(cancelled.count(), 1);
}

void BusyDialogsTest::keysNeverEndABusyDialog_data()
{
    QTest::addColumn<bool>("cancelable");
    QTest::addColumn<int>("key");
    QTest::newRow("return") << true << int(Qt::Key_Return);
    QTest::newRow("enter") << true << int(Qt::Key_Enter);
    QTest::newRow("escape") << true << int(Qt::Key_Escape);
    QTest::newRow("return, not cancelable") << false << int(Qt::Key_Return);
    QTest::newRow("escape, not cancelable") << false << int(Qt::Key_Escape);
}

void BusyDialogsTest::keysNeverEndABusyDialog()
{
    QFETCH(bool, cancelable);
    QFETCH(int, key);
    ChaseDialog dialog(nullptr, CBusyCall::MoviePath(), QStringLiteral("Database is being upgraded."),
                       cancelable);
    bool stillOpen = false;
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           QTest::keyClick(&dialog, Qt::Key(key));
                           stillOpen = dialog.isVisible();
                           dialog.OnSlotRejectChase();
                       });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(stillOpen);
    QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("m_pBottomFrame"))->isVisible(), false);
    QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("m_pCloseBtn"))->isVisible());
    QCOMPARE(dialog.size(), QSize(280, 190));
}

void BusyDialogsTest::deviceCallRunsOffTheUiThread()
{
    CPaintCounter page;
    page.resize(200, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTimer repaint;
    bool disabledMeanwhile = true;
    connect(&repaint, &QTimer::timeout, &page,
            [&]
            {
                disabledMeanwhile = disabledMeanwhile && !page.isEnabled();
                page.update();
            });
    repaint.start(10);

    std::thread::id workerThread;
    const int paintsBefore = page.paints;
    // The work ends only once the window has painted while it ran: a blocked UI thread fails it.
    const std::optional<int> result = CBusyCall::Call<int>(
        &page, QStringLiteral("Reading..."),
        [&]
        {
            workerThread = std::this_thread::get_id();
            return DizidTest::WaitFor([&] { return page.paints >= paintsBefore + 3; }, kWorkLimit) ? 42 : -1;
        });
    repaint.stop();
    QCOMPARE(result, std::optional<int>(42));
    QVERIFY(workerThread != std::this_thread::get_id());
    QVERIFY(disabledMeanwhile);
    QVERIFY(page.isEnabled());
}

void BusyDialogsTest::cancelledCallWaitsForItsWorker()
{
    QWidget page;
    page.show();
    std::atomic<bool> dialogGone{false};
    std::atomic<bool> workerEnded{false};
    QTimer driver;
    connect(&driver, &QTimer::timeout, &page,
            [&]
            {
                auto* busy = qobject_cast<ChaseDialog*>(QApplication::activeModalWidget());
                if (busy != nullptr)
                    QTest::mouseClick(busy->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")),
                                      Qt::LeftButton);
                else
                    dialogGone = true;
            });
    driver.start(20);
    const bool finished = CBusyCall::Run(
        &page, QStringLiteral("Search..."),
        [&](const CBusyToken& token)
        {
            DizidTest::WaitFor([&] { return token.IsCancelled(); }, kWorkLimit);
            // Still running after the dialog has gone: the caller must wait, not block the UI.
            DizidTest::WaitFor([&] { return dialogGone.load(); }, kWorkLimit);
            workerEnded = true;
        },
        true);
    driver.stop();
    QVERIFY(!finished);
    QVERIFY(dialogGone);
    QVERIFY(workerEnded);
    QVERIFY(page.isEnabled());
}

void BusyDialogsTest::busyDialogComesOnlyForACallThatLasts_data()
{
    QTest::addColumn<bool>("lasts");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("answers at once") << false << 0;
    QTest::newRow("keeps the user waiting") << true << 1;
}

void BusyDialogsTest::busyDialogComesOnlyForACallThatLasts()
{
    QFETCH(bool, lasts);
    QFETCH(int, dialogs);
    CPaintCounter page;
    page.show();
    CBusyShowCounter counter;
    QElapsedTimer clock;
    clock.start();
    // The lasting work ends only once its dialog has shown.
    const bool finished = CBusyCall::Run(
        &page, QStringLiteral("Search..."),
        [&](const CBusyToken&)
        {
            if (lasts)
                DizidTest::WaitFor([&] { return counter.shown > 0; }, kWorkLimit);
        },
        false, CBusyCall::PageLock::ModalOnly);
    QVERIFY(finished);
    QCOMPARE(counter.shown.load(), dialogs);
    if (lasts)
        QVERIFY(clock.elapsed() >= CBusyCall::ShowDelayMilliseconds());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void BusyDialogsTest::nameDialogHandsOnTrimmedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("handedOn");
    QTest::newRow("trimmed, by confirm") << "  Gate 1  " << false << "Gate 1";
    QTest::newRow("trimmed, by return") << " Gate 2" << true << "Gate 2";
    QTest::newRow("blanks, by confirm") << "   " << false << "";
    QTest::newRow("empty, by return") << "" << true << "";
    // The record keeps 64 bytes of UTF-8: longer names are refused as typed, never cut.
    QTest::newRow("64 bytes") << QString(64, QLatin1Char('p')) << false << QString(64, QLatin1Char('p'));
    QTest::newRow("65 bytes") << QString(65, QLatin1Char('p')) << true << "";
    QTest::newRow("21 CJK characters") << QString(21, QChar(0x95E8)) << false << QString(21, QChar(0x95E8));
    QTest::newRow("22 CJK characters") << QString(22, QChar(0x95E8)) << true << "";
    QTest::newRow("accents") << QString::fromUtf8("Tür-Eingang Süd äö") << false
                             << QString::fromUtf8("Tür-Eingang Süd äö");
}

void BusyDialogsTest::nameDialogHandsOnTrimmedNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(QString, handedOn);
    CInputInfoDlg dialog;
    dialog.show();
    QSignalSpy handed(&dialog, &CInputInfoDlg::ClickedOKSig);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
    field->setText(typed);
    if (byReturn)
        QTest::keyClick(&dialog, Qt::Key_Return);
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    if (handedOn.isEmpty())
    {
        QCOMPARE(handed.count(), 0);
        const QByteArray bytes = typed.trimmed().toUtf8();
        QCOMPARE(
            CToolTip::text(),
            bytes.isEmpty()
                ? QStringLiteral("Name cannot be empty.")
                : QStringLiteral("The text takes %1 bytes; the device keeps at most 64.").arg(bytes.size()));
        QCOMPARE(field->text(), typed);
        return;
    }
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.at(0).at(0).toString(), handedOn);
    QCOMPARE(handed.at(0).at(1).toPoint(), field->mapToGlobal(QPoint(0, 0)));
    QVERIFY(!CToolTip::isVisible());
}

void BusyDialogsTest::backupDialogNeedsAPath()
{
    CLogBackup dialog;
    dialog.show();
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Backup Log"));
    auto* confirm = dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    QCOMPARE(confirm->text(), QStringLiteral("Backup"));
    QSignalSpy accepted(&dialog, &CLogBackup::SignalAccepted);
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(CToolTip::text(), QStringLiteral("File path cannot be empty."));

    bool openWhenHandedOn = false;
    connect(&dialog, &CLogBackup::SignalAccepted, [&] { openWhenHandedOn = dialog.isVisible(); });
    auto* box = dialog.findChild<CPathComboBox*>(QStringLiteral("pBackcBox"));
    box->addItem(QStringLiteral("/tmp/log backup.xml"));
    box->setCurrentIndex(0);
    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.at(0).at(0).toString(), QStringLiteral("/tmp/log backup.xml"));
    QVERIFY(openWhenHandedOn);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 1);
}

void BusyDialogsTest::rememberedEntriesStayInMemoryWithoutPasswords()
{
    {
        CTemporaryMgr remembered;
        QVERIFY(!remembered.GetValue(QStringLiteral("Device/UserName")).isValid());
        remembered.SetValue(QStringLiteral("Device/UserName"), QStringLiteral("admin"));
        remembered.SetValue(QStringLiteral("Device/Password"), QStringLiteral("secret"));
        remembered.SetValue(QStringLiteral("NVR/UserName"), QStringLiteral("nvradmin"));
        QCOMPARE(remembered.GetValue(QStringLiteral("Device/UserName")).toString(), QStringLiteral("admin"));
        QCOMPARE(remembered.GetValue(QStringLiteral("NVR/UserName")).toString(), QStringLiteral("nvradmin"));
        QCOMPARE(remembered.GetValue(QStringLiteral("Device/Password")).toString(), QString());
        QCOMPARE(remembered.GetValue(QStringLiteral("NVR/Password"), QStringLiteral("x")).toString(),
                 QStringLiteral("x"));
        // Nothing reached the platform's settings store.
        QSettings store(QStringLiteral("Temporary"), QString());
        QVERIFY(store.allKeys().isEmpty());

        remembered.SetOrganizationAppName(QStringLiteral("Other"), QStringLiteral("App"));
        QVERIFY(!remembered.GetValue(QStringLiteral("Device/UserName")).isValid());
        remembered.SetOrganizationAppName(QStringLiteral("Temporary"), QString());
        remembered.Clear();
        QVERIFY(!remembered.GetValue(QStringLiteral("Device/UserName")).isValid());
    }
}

void BusyDialogsTest::radioButtonEditsInPlace_data()
{
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QString>("after");
    QTest::newRow("return takes the text") << int(Qt::Key_Return) << "Holiday";
    QTest::newRow("escape drops it") << int(Qt::Key_Escape) << "Day";
}

void BusyDialogsTest::radioButtonEditsInPlace()
{
    QFETCH(int, endKey);
    QFETCH(QString, after);
    CRadioButton button(QStringLiteral("Day"));
    button.resize(120, 24);
    button.show();
    QSignalSpy changed(&button, &CRadioButton::SignalTextChanged);
    QTest::mouseDClick(&button, Qt::LeftButton);
    QVERIFY(button.findChild<CLineEdit*>() == nullptr); // not editable yet
    button.SetEditable(true);
    QTest::mouseDClick(&button, Qt::LeftButton);
    auto* editor = button.findChild<CLineEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->selectedText(), QStringLiteral("Day"));
    QTest::keyClicks(editor, QStringLiteral("Holiday"));
    QTest::keyClick(editor, Qt::Key(endKey));
    QCOMPARE(button.text(), after);
    QCOMPARE(changed.count(), after == QStringLiteral("Day") ? 0 : 1);
    QTRY_VERIFY(button.findChild<CLineEdit*>() == nullptr);
}

void BusyDialogsTest::radioEditCombElidesAndStopsAfterEscape()
{
    CRadioEditComb row;
    row.SetShowOption(CRadioEditComb::ShowChoice);
    // Longer than the widest a choice asks for.
    const QString longText =
        QStringLiteral("Continuous recording on every weekday and on every holiday of the year");
    row.SetText(longText);
    auto* radio = row.findChild<QRadioButton*>();
    // As narrow as a column gives it: elided to the room beside the indicator once laid out, it
    // fits, and one more character of the whole text would not.
    row.resize(row.minimumSizeHint().width(), row.height());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTRY_VERIFY(radio->text() != longText);
    QVERIFY(radio->text().endsWith(QChar(0x2026)));
    QCOMPARE(radio->toolTip(), longText);
    const QStringList cuts = qDizid::CutTexts(&row);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(" ; ")));
    QStyleOptionButton option;
    option.initFrom(radio);
    const int room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    const QString shown = radio->text().chopped(1);
    const QString oneMore = longText.left(shown.size() + 1) + QChar(0x2026);
    QVERIFY2(radio->fontMetrics().horizontalAdvance(oneMore) > room, qPrintable(radio->text()));

    // Given a wider row (as the schedule editor's column gives it), the choice takes the room and
    // shows its whole text.
    row.setMinimumWidth(120);
    row.setMaximumWidth(QWIDGETSIZE_MAX);
    row.resize(radio->fontMetrics().horizontalAdvance(longText) + 80, row.height());
    QTRY_COMPARE(radio->text(), longText);

    row.SetShowOption(CRadioEditComb::ShowEdit);
    row.SetId(4);
    QSignalSpy selected(&row, &CRadioEditComb::SignalSelected);
    auto* field = row.findChild<QLineEdit*>();
    field->setText(QStringLiteral("Alarm"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(row.GetText(), QStringLiteral("Alarm"));
    QTest::keyClicks(field, QStringLiteral("1"));
    QCOMPARE(row.GetText(), QStringLiteral("Alarm1")); // typing is taken as it happens
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClicks(field, QStringLiteral("X"));
    QCOMPARE(row.GetText(), QStringLiteral("Alarm1")); // after Escape the field reports nothing
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(row.GetText(), QStringLiteral("Alarm1X")); // Return still takes the field's text

    row.SetShowOption(CRadioEditComb::ShowChoice);
    // On its indicator: the wide row's middle lies beyond the short text.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 4);
    QVERIFY(radio->isChecked());
}

// The work runs on a worker and its answer comes on the UI thread; a receiver deleted meanwhile
// gets no answer, and its deletion waits for nothing.
// Plain (unguarded) values written on one side and read on the other: in the thread sanitizer
// build a hand-off it cannot see is reported as a race and fails the program.
void BusyDialogsTest::handOverOrdersWhatEachSideWrote()
{
    QThreadPool pool;
    QObject receiver;
    const std::string sent = "from the UI thread";
    std::string seenByWorker;
    std::string written;
    std::string answered;
    QThread* answeredOn = nullptr;
    CHandOver::Start(pool,
                     [&]
                     {
                         seenByWorker = sent;
                         written = "from the worker";
                         CHandOver::Post(&receiver,
                                         [&]
                                         {
                                             answered = written;
                                             answeredOn = QThread::currentThread();
                                         });
                     });
    QTRY_COMPARE(answered, std::string("from the worker"));
    QCOMPARE(seenByWorker, sent);
    QCOMPARE(answeredOn, QThread::currentThread());

    // Every job's writes are seen once the wait for the pool returns.
    std::vector<int> filled(8, 0);
    for (std::size_t i = 0; i < filled.size(); ++i)
        CHandOver::Start(pool, [&filled, i] { filled[i] = int(i) + 1; });
    CHandOver::WaitForDone(pool);
    QCOMPARE(std::accumulate(filled.begin(), filled.end(), 0), 36);

    // A call for an object deleted before it arrives is dropped.
    bool ranForGone = false;
    auto* gone = new QObject;
    CHandOver::Start(pool,
                     [&ranForGone, gone] { CHandOver::Post(gone, [&ranForGone] { ranForGone = true; }); });
    CHandOver::WaitForDone(pool);
    delete gone;
    QCoreApplication::sendPostedEvents();
    QVERIFY(!ranForGone);
}

void BusyDialogsTest::backgroundCallAnswersWhileItsReceiverLives()
{
    QObject receiver;
    std::thread::id worker;
    QThread* answeredOn = nullptr;
    int answer = 0;
    CBackgroundCall::Start<int>(
        &receiver,
        [&worker]
        {
            worker = std::this_thread::get_id();
            return 42;
        },
        [&](int value)
        {
            answer = value;
            answeredOn = QThread::currentThread();
        });
    QTRY_COMPARE(answer, 42);
    QVERIFY(worker != std::this_thread::get_id());
    QCOMPARE(answeredOn, QThread::currentThread());

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool answeredGone = false;
    auto* gone = new QObject;
    CBackgroundCall::Start<int>(
        gone,
        [released]
        {
            released.wait();
            return 1;
        },
        [&answeredGone](int) { answeredGone = true; });
    delete gone;
    release.set_value();
    QVERIFY(CBackgroundCall::Pool().waitForDone(int(std::chrono::milliseconds(kWorkLimit).count())));
    QCoreApplication::sendPostedEvents();
    QVERIFY(!answeredGone);
}

DIZID_KIT_TEST(BusyDialogsTest)
#include "BusyDialogsTest.moc"
