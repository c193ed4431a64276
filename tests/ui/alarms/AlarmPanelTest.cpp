#include "AlarmPanelTest.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/EventModel.h"

#include "AlarmCoreFixture.h"
#include "module/Alarm/Core/Records/AlarmType.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Singleton.h"
#include "support/DialogDriver.h"
#include "support/QuestionDriver.h"
#include "support/TestDatabase.h"
#include "ui/alarms/panel/AlarmDataBackup.h"
#include "ui/alarms/panel/AlarmEvent.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/alarms/panel/AlarmSound.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/TableView.h"

#include <functional>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

#include <thread>

using DizidTest::CAlarmCoreFixture;
using DizidTest::OnDialog;
namespace Role = qDizid::AlarmRole;

namespace
{
constexpr uint32_t kDevice = 7;
constexpr uint32_t kNoChannel = 0xFFFFFFFFu;

template <typename T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

int Shown(CAlarmEvent& panel)
{
    return panel.Table()->model()->rowCount();
}

// The proxy row of the source row of the alarm list.
QModelIndex ShownCell(CAlarmEvent& panel, int sourceRow, int column)
{
    auto* proxy = static_cast<QSortFilterProxyModel*>(panel.Table()->model());
    return proxy->mapFromSource(panel.GetAlarmModel()->index(sourceRow, column));
}

// Types a comment into a row's "Alarm Notation" cell as the table's editor commits it.
void Comment(CAlarmEvent& panel, int sourceRow, const QString& text)
{
    panel.GetAlarmModel()->item(sourceRow, qDizid::ColNotation)->setText(text);
    emit panel.Table()->SignalEditingFinished(ShownCell(panel, sourceRow, qDizid::ColNotation));
}

QString Notation(CAlarmEvent& panel, int sourceRow)
{
    return panel.GetAlarmModel()->item(sourceRow, qDizid::ColNotation)->text();
}

// Answers the next question box and records its text.
DizidTest::CDialogAnswer Answer(bool confirm, QString* text = nullptr)
{
    return OnDialog<CWarningDlg>(
        [confirm, text](CWarningDlg* box)
        {
            if (text != nullptr)
                *text = box->findChild<QLabel*>("m_pInfoLabel")->text();
            if (confirm)
                box->OnConfirmBtnClicked();
            else
                box->reject();
        });
}
} // namespace

void AlarmPanelTest::init()
{
    CAlarmCoreFixture::ClearLive();
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_core.LoginAs("root"));
    m_core.m_toasts.clear();
}

void AlarmPanelTest::cleanup()
{
    CAlarmCoreFixture::ClearLive();
    QCoreApplication::sendPostedEvents();
}

void AlarmPanelTest::groupBoxesFilterRowsAndUnknownKindsShowWithAllTicked()
{
    CAlarmEvent panel;
    QAbstractItemModelTester tester(panel.Table()->model());
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "motion");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::SignalLoss, kDevice, 21, "video lost");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::Semaphore, kDevice, 21, "input 1");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk 1");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 4);
    QCOMPARE(Shown(panel), 4);
    const char* boxes[] = {"pMotionChBox", "pVideoChBox", "pInputChBox", "pDeviceChBox"};
    for (const char* name : boxes)
    {
        Child<QCheckBox>(&panel, name)->setChecked(false);
        QCOMPARE(Shown(panel), 3);
        Child<QCheckBox>(&panel, name)->setChecked(true);
    }
    for (const char* name : boxes)
        Child<QCheckBox>(&panel, name)->setChecked(false);
    QCOMPARE(Shown(panel), 0);
    QCOMPARE(panel.GetAlarmModel()->rowCount(), 4); // rows are kept, only hidden
    Child<QCheckBox>(&panel, "pDeviceChBox")->setChecked(true);
    QCOMPARE(Shown(panel), 1);
    QCOMPARE(panel.Table()->model()->index(0, qDizid::ColDetail).data().toString(), QString("disk 1"));

    // A kind of no group (as a device might send) shows only with every box ticked.
    auto* model = panel.GetAlarmModel();
    model->item(0, qDizid::ColContent)->setData(qDizid::AlarmKindTag(11), Role::KindTag);
    for (const char* name : boxes)
        Child<QCheckBox>(&panel, name)->setChecked(true);
    QCOMPARE(Shown(panel), 4);
    Child<QCheckBox>(&panel, "pVideoChBox")->setChecked(false);
    QCOMPARE(Shown(panel), 2);
}

void AlarmPanelTest::commentOfALiveAlarmReachesItsStopRowAfterClearing()
{
    CAlarmEvent panel;
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk 1");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 2);
    Comment(panel, 1, "it's the cat");
    QCOMPARE(panel.Backup().Count(), 1);

    QString question;
    const auto cleared = Answer(true, &question);
    panel.OnClear();
    QVERIFY(cleared.Answered());
    QCOMPARE(question, QString("Are you sure you want to clear alarm information?"));
    // The list empties, then one stop row per live alarm comes back, numbered from 1.
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 2);
    QCOMPARE(CAlarmCoreFixture::LiveCount(), size_t(0));
    QStringList ids;
    for (int row = 0; row < 2; ++row)
    {
        QVERIFY(!panel.GetAlarmModel()->item(row, qDizid::ColPreview)->data(Role::StartRow).toBool());
        ids << panel.GetAlarmModel()->item(row, qDizid::ColId)->text();
    }
    ids.sort();
    QCOMPARE(ids, QStringList({"1", "2"}));
    const int gateRow = panel.GetAlarmModel()->item(0, qDizid::ColDetail)->text() == "Gate" ? 0 : 1;
    QCOMPARE(Notation(panel, gateRow), QString("it's the cat"));
    QCOMPARE(Notation(panel, 1 - gateRow), QString());
    QCOMPARE(panel.Backup().Count(), 0); // consumed

    // An empty list asks nothing (a question would be closed here rather than block the test).
    panel.GetAlarmModel()->ClearAlarm();
    const auto unasked = Answer(false);
    panel.OnClear();
    QVERIFY(!unasked.Answered());
}

void AlarmPanelTest::commentEditsCopyToThePartnerRow()
{
    CAlarmEvent panel;
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 1);
    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 2); // row 0 stop, row 1 start
    Comment(panel, 0, "false alarm");
    QCOMPARE(Notation(panel, 1), QString("false alarm"));
    Comment(panel, 1, "a fox");
    QCOMPARE(Notation(panel, 0), QString("a fox"));
    QCOMPARE(panel.Backup().Count(), 0);
}

void AlarmPanelTest::emptiedCommentIsForgotten()
{
    CAlarmEvent panel;
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 1);
    Comment(panel, 0, "x");
    QCOMPARE(panel.Backup().Count(), 1);
    Comment(panel, 0, "");
    QCOMPARE(panel.Backup().Count(), 0);
    panel.GetAlarmModel()->ClearAlarm();
    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 1);
    QCOMPARE(Notation(panel, 0), QString());
}

void AlarmPanelTest::selectedRowsTurnBlackAndStayBlack()
{
    CAlarmEvent panel;
    for (int i = 0; i < 3; ++i)
        CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21,
                                 "alarm " + std::to_string(i));
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 3);
    QItemSelectionModel* selection = panel.Table()->selectionModel();
    selection->select(QItemSelection(ShownCell(panel, 0, 0), ShownCell(panel, 1, 0)),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->clearSelection();
    const auto colour = [&](int row, int column)
    { return panel.GetAlarmModel()->item(row, column)->data(Qt::ForegroundRole).value<QColor>(); };
    for (int column = 0; column < qDizid::AlarmColumnCount; ++column)
    {
        QCOMPARE(colour(0, column), QColor(0, 0, 0));
        QCOMPARE(colour(1, column), QColor(0, 0, 0));
        QCOMPARE(colour(2, column), QColor(255, 0, 0));
    }
}

void AlarmPanelTest::emailNeedsTheRightAndSettings()
{
    CAlarmEvent panel;
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 1);
    const QModelIndex email = ShownCell(panel, 0, qDizid::ColEmail);
    panel.Table()->setCurrentIndex(email);

    QVERIFY(m_core.LoginAs("op"));
    const int events = panel.GetEventModel()->rowCount();
    emit panel.Table()->ClickedBtn(email);
    QTRY_COMPARE(m_core.m_toasts, QStringList({"No email privilege."}));
    // The panel's event list took the notice's row.
    QTRY_COMPARE(panel.GetEventModel()->rowCount(), events + 1);
    QCOMPARE(panel.GetEventModel()->index(0, 1).data().toString(), QString("No email privilege."));

    // With the right but no account: the settings are offered, nothing is sent.
    QVERIFY(m_core.LoginAs("root"));
    QString question;
    const auto offered = Answer(false, &question);
    emit panel.Table()->ClickedBtn(email);
    QVERIFY(offered.Answered());
    QCOMPARE(question, QString("Do you want to configure email?"));
}

void AlarmPanelTest::labelShowsTheNewestRowWhateverTheSort()
{
    CAlarmEvent panel;
    auto* label = Child<QLabel>(&panel, "m_pInformationLabel");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "first");
    QTRY_VERIFY(label->text().endsWith(" Start"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Sorted by detail text, the new row lands wherever the sort puts it.
    panel.Table()->header()->setSortIndicator(qDizid::ColDetail, Qt::AscendingOrder);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "zz disk");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 2);
    QCOMPARE(label->text(), "zz disk " + panel.GetAlarmModel()->item(0, qDizid::ColContent)->text());
    QCOMPARE(panel.Table()->model()->index(1, qDizid::ColDetail).data().toString(), QString("zz disk"));
    // ID sorts by number: 10 after 9.
    panel.Table()->header()->setSortIndicator(qDizid::ColId, Qt::AscendingOrder);
    for (int i = 0; i < 9; ++i)
        CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "more " + std::to_string(i));
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 11);
    QCOMPARE(panel.Table()->model()->index(10, qDizid::ColId).data().toString(), QString("11"));
    QCOMPARE(label->text(), "more 8 " + panel.GetAlarmModel()->item(0, qDizid::ColContent)->text());
}

void AlarmPanelTest::labelNamesWhereTheAlarmCameFrom_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("channel");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("named");
    QTest::newRow("motion of a camera") << int(Dizid::AlarmType::MotionDetection) << 21u << "dvr1 Gate Camera"
                                        << "Gate Camera";
    QTest::newRow("camera's alarm input") << int(Dizid::AlarmType::Semaphore) << 21u << "dvr1 Gate Camera A2"
                                          << "Gate Camera";
    QTest::newRow("video lost") << int(Dizid::AlarmType::SignalLoss) << 22u << "dvr1 Yard"
                                << "Yard";
    QTest::newRow("disk of the device") << int(Dizid::AlarmType::HDDFull) << uint(kNoChannel) << "dvr1 HDD1"
                                        << "dvr1";
}

// The bar's notice of an alarm says where it came from, as every other notice names its device or
// camera: the row's detail before its content, for the start and for the end.
void AlarmPanelTest::labelNamesWhereTheAlarmCameFrom()
{
    QFETCH(int, kind);
    QFETCH(uint, channel);
    QFETCH(QString, detail);
    QFETCH(QString, named);
    CAlarmEvent panel;
    auto* label = Child<QLabel>(&panel, "m_pInformationLabel");
    CAlarmCoreFixture::Raise(kind, kDevice, channel, detail.toStdString());
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 1);
    const QString content = panel.GetAlarmModel()->item(0, qDizid::ColContent)->text();
    QVERIFY(content.endsWith(" Start"));
    QCOMPARE(label->text(), detail + ' ' + content);
    QVERIFY(label->text().contains(named));
    QCOMPARE(label->toolTip(), label->text());
    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 2);
    QVERIFY(panel.GetAlarmModel()->item(0, qDizid::ColContent)->text().endsWith(" Stop"));
    QCOMPARE(label->text(), detail + ' ' + panel.GetAlarmModel()->item(0, qDizid::ColContent)->text());
}

// A success told only as a notice (no event row) still replaces an older failure in the label.
void AlarmPanelTest::labelShowsALaterSuccessAfterAFailure()
{
    CAlarmEvent panel;
    auto* label = Child<QLabel>(&panel, "m_pInformationLabel");
    CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent("dvr1 Login failed!", nullptr);
    QTRY_COMPARE(label->text(), QString("dvr1 Login failed!"));
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom("Site Cam Download Completed.",
                                                                          nullptr, false);
    QTRY_COMPARE(label->text(), QString("Site Cam Download Completed."));
    QCOMPARE(label->toolTip(), label->text());
    // And a failure after it shows again.
    CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent("dvr2 Login failed!", nullptr);
    QTRY_COMPARE(label->text(), QString("dvr2 Login failed!"));
}

// A failure made old news by a later outcome leaves the label as a cleared list leaves it (empty)
// when the label still shows it, and only then; its event row stays.  A device's log-in failure is
// withdrawn by that device's log-in, not by another's.
void AlarmPanelTest::labelDropsAWithdrawnFailureItStillShows()
{
    CAlarmEvent panel;
    auto* label = Child<QLabel>(&panel, "m_pInformationLabel");
    auto* notices = CBusinessInterfaceMgr::Instance();
    const QString failure("dvr1 login failed. The device does not answer.");
    int rows = panel.GetEventModel()->rowCount();
    // The failure as the bar shows it: its row in the list (which comes a moment later), its text
    // in the label.
    const auto showFailure = [&](const std::function<void()>& show)
    {
        show();
        ++rows;
        return QTest::qWaitFor([&] { return panel.GetEventModel()->rowCount() == rows; }) &&
               label->text() == failure;
    };
    QVERIFY(showFailure([&] { notices->ShowInfoAtRightBottomANDAddEvent(failure, nullptr); }));
    notices->WithdrawInformation("dvr2 login failed. The device does not answer.");
    QCOMPARE(label->text(), failure);
    notices->WithdrawInformation(failure);
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->toolTip(), QString());
    QCOMPARE(panel.GetEventModel()->rowCount(), rows);

    // A newer text stands when the older one is withdrawn.
    QVERIFY(showFailure([&] { notices->ShowInfoAtRightBottomANDAddEvent(failure, nullptr); }));
    notices->ShowInformationAtScreenRightBottom("Camera 01 Reconnect successful.", nullptr, false);
    QTRY_COMPARE(label->text(), QString("Camera 01 Reconnect successful."));
    notices->WithdrawInformation(failure);
    QCOMPARE(label->text(), QString("Camera 01 Reconnect successful."));

    QVERIFY(showFailure([&] { notices->ShowLoginFailure(7, failure, nullptr); }));
    notices->WithdrawLoginFailure(8);
    QCOMPARE(label->text(), failure);
    notices->WithdrawLoginFailure(7);
    QCOMPARE(label->text(), QString());
    QCOMPARE(panel.GetEventModel()->rowCount(), rows);
}

// A notice of several lines in a bar as wide as a 1024-pixel window: the label stays inside the
// bar (the buttons after it too), says it is shortened, and its tip holds every line.
void AlarmPanelTest::longNoticeEndsWithinTheBarAndReadsWholeInItsTip()
{
    QWidget window;
    window.resize(1024, 300);
    auto* panel = new CAlarmEvent(&window);
    panel->setGeometry(0, 0, window.width(), CAlarmEvent::kRaisedHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* label = Child<QLabel>(panel, "m_pInformationLabel");
    const QString notice = "Added, but could not log in to the device(s):\n"
                           "192.168.10.21: Failed to connect to the device.\n"
                           "192.168.10.22: Failed to connect to the device.\n"
                           "192.168.10.23: Failed to connect to the device.\n"
                           "Import failed! The import failed device(s) are:\n"
                           "192.168.10.21: not imported, it is not logged in.";
    CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(notice, nullptr);
    QTRY_VERIFY(label->text().startsWith("Added, but could not log in"));
    QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->geometry().right() < panel->width());
    const QStringList cut = qDizid::CutTexts(panel);
    QVERIFY2(cut.filter("m_pInformationLabel").isEmpty(), qPrintable(cut.join('\n')));
    QVERIFY(Child<QWidget>(panel, "btnShowHideContent")->geometry().right() < panel->width());
    QCOMPARE(label->toolTip(), notice);
    // A short text shows whole again once the room allows.
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom("Add succeed!", nullptr, false);
    QTRY_COMPARE(label->text(), QString("Add succeed!"));
}

void AlarmPanelTest::newestAlarmIsOnTopPastTenRows()
{
    CAlarmEvent panel;
    for (int i = 0; i < 11; ++i)
        CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21,
                                 "alarm " + std::to_string(i));
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 11);
    const QAbstractItemModel* shown = panel.Table()->model();
    QCOMPARE(panel.Table()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    for (int row = 0; row < 11; ++row)
        QCOMPARE(shown->index(row, qDizid::ColId).data().toString(), QString::number(11 - row));
}

// A live alarm that keeps coming says how often on its row; the content column shows that whole,
// also after a look at the event list and back.
void AlarmPanelTest::contentColumnHoldsTheArrivalCount()
{
    CAlarmEvent panel;
    for (int round = 0; round < 3; ++round)
        CAlarmCoreFixture::Raise(Dizid::AlarmType::ResolutionNotMatch, kDevice, 21, "gate");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::IllegalAccess, kDevice, kNoChannel, "recorder");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 2);
    const auto content = [&panel](int row)
    { return panel.GetAlarmModel()->item(row, qDizid::ColContent)->text(); };
    QTRY_VERIFY2(content(1).endsWith(QStringLiteral("(3 times)")), qPrintable(content(1)));
    const auto whole = [&panel, &content]()
    {
        const QFontMetrics metrics(panel.Table()->font());
        const int room = panel.Table()->header()->sectionSize(qDizid::ColContent);
        for (int row = 0; row < panel.GetAlarmModel()->rowCount(); ++row)
            if (metrics.horizontalAdvance(content(row)) + 8 > room)
                return false;
        return true;
    };
    QVERIFY2(whole(), qPrintable(content(1)));
    Child<QToolButton>(&panel, "m_pBtnEvents")->click();
    Child<QToolButton>(&panel, "m_pBtnAlarm")->click();
    QVERIFY(whole());
}

void AlarmPanelTest::eventListClearAsksTheEventQuestion()
{
    CAlarmEvent panel;
    Child<QToolButton>(&panel, "m_pBtnEvents")->click();
    QVERIFY(!panel.IsAlarmListShown());
    QVERIFY(panel.IsRaise());
    auto* events = panel.GetEventModel();
    events->removeRows(0, events->rowCount()); // rows of earlier tests may share the second
    CBusinessInterfaceMgr::Instance()->ShowEventInformation("device offline");
    QTRY_COMPARE(Child<QLabel>(&panel, "m_pInformationLabel")->text(), QString("device offline"));
    QString question;
    const auto cleared = Answer(true, &question);
    const auto menu = OnDialog<QMenu>([](QMenu* shown) { shown->actions().first()->trigger(); });
    panel.RightMouseResponse(QPoint());
    QVERIFY(menu.Wait());
    QVERIFY(cleared.Wait());
    QCOMPARE(question, QString("Are you sure you want to clear event information?"));
    QCOMPARE(events->rowCount(), 0);
}

// A list cleared cannot come back: a reflex Return on the question keeps the rows.
void AlarmPanelTest::returnOnTheClearQuestionClearsNothing()
{
    CAlarmEvent panel;
    Child<QToolButton>(&panel, "m_pBtnEvents")->click();
    auto* events = panel.GetEventModel();
    events->removeRows(0, events->rowCount());
    CBusinessInterfaceMgr::Instance()->ShowEventInformation("device offline");
    QTRY_COMPARE(events->rowCount(), 1);
    const DizidTest::CReturnOnQuestions reflex;
    panel.OnClear();
    QCOMPARE(reflex.Returned(), QStringList{"Are you sure you want to clear event information?"});
    QCOMPARE(events->rowCount(), 1);
}

// The event list is shared and outlives the panel: rows asked for after the panel is gone, also
// from a worker thread, still arrive.
void AlarmPanelTest::eventRowsOutliveThePanel()
{
    {
        CAlarmEvent panel;
    }
    auto* events =
        Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<CEventModel>(CModelManager::EventModelId);
    QVERIFY(events != nullptr);
    events->removeRows(0, events->rowCount());
    CBusinessInterfaceMgr::Instance()->ShowEventInformation("camera offline");
    QTRY_COMPARE(events->rowCount(), 1);
    QCOMPARE(events->index(0, 1).data().toString(), QString("camera offline"));
    std::thread worker([] { CBusinessInterfaceMgr::Instance()->ShowEventInformation("from a worker"); });
    worker.join();
    QTRY_COMPARE(events->rowCount(), 2);
    QCOMPARE(events->index(0, 1).data().toString(), QString("from a worker"));
}

void AlarmPanelTest::raiseTabModeAndAutoHide()
{
    CAlarmEvent panel;
    panel.move(400, 400); // away from the pointer: no enter event of its own stops the timer
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy raised(&panel, &CAlarmEvent::Raise);
    QSignalSpy toTab(&panel, &CAlarmEvent::ShowAlarmToTab);
    auto* showHide = Child<QPushButton>(&panel, "btnShowHideContent");
    auto* lock = Child<QPushButton>(&panel, "m_pLockBtn");
    showHide->click();
    QVERIFY(panel.IsRaise());
    QCOMPARE(panel.height(), CAlarmEvent::kRaisedHeight);
    QCOMPARE(raised.takeFirst().at(0).toBool(), true);
    QCOMPARE(showHide->toolTip(), QString("Hide"));

    // Auto-hide: leaving lowers the list after a second.
    lock->click();
    QVERIFY(panel.IsAutoHide());
    QCOMPARE(lock->toolTip(), QString("Lock"));
    QCoreApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    QVERIFY(panel.IsRaise());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRaise(), 3000);
    QCOMPARE(raised.takeFirst().at(0).toBool(), false);
    lock->click();
    QVERIFY(!panel.IsAutoHide());

    // Maximised: the window buttons go, the list shows; the list buttons then only switch lists.
    Child<QPushButton>(&panel, "btnMaxsize")->click();
    QVERIFY(panel.IsTabMode());
    QCOMPARE(toTab.count(), 1);
    QCOMPARE(toTab.first().at(0).toInt(), 15);
    QVERIFY(showHide->isHidden() && lock->isHidden());
    QVERIFY(panel.Table()->isVisible());
    raised.clear();
    Child<QToolButton>(&panel, "m_pBtnEvents")->click();
    QVERIFY(!panel.IsAlarmListShown());
    QCOMPARE(raised.count(), 0);
    panel.OnLock();
    QVERIFY(!panel.IsAutoHide());

    panel.OnCloseTab();
    QVERIFY(!panel.IsTabMode());
    QVERIFY(!panel.IsRaise());
    QVERIFY(!showHide->isHidden() && !lock->isHidden());
    QCOMPARE(raised.takeFirst().at(0).toBool(), false);
}

// In a tab that another page covers every new alarm row counts as unseen, for the tab to show;
// showing the panel clears the count.  Docked, its bar shows the newest alarm and nothing counts.
void AlarmPanelTest::unseenAlarmsCountWhileItsTabIsHidden()
{
    CAlarmEvent panel;
    QSignalSpy unseen(&panel, &CAlarmEvent::SignalUnseenAlarms);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "docked");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 1);
    QCOMPARE(unseen.count(), 0);

    panel.OnMaxsizeState();
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "while away");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 3);
    QVERIFY(!unseen.isEmpty());
    QCOMPARE(unseen.last().at(0).toInt(), 2);

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(unseen.last().at(0).toInt(), 0);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "seen");
    QTRY_COMPARE(panel.GetAlarmModel()->rowCount(), 4);
    QCOMPARE(unseen.last().at(0).toInt(), 0);
}

void AlarmPanelTest::soundAndAutoPreviewButtons()
{
    CAlarmEvent panel;
    auto* voice = Child<QToolButton>(&panel, "m_pVoiceBtn");
    auto* autoPreview = Child<QToolButton>(&panel, "m_pAlarmAutoPreviewBtn");
    QCOMPARE(voice->toolTip(), QString("Open Sound"));
    voice->click();
    QVERIFY(panel.GetAlarmModel()->IsVoiceOpened());
    QCOMPARE(voice->toolTip(), QString("Close Sound"));
    autoPreview->click();
    QVERIFY(panel.GetAlarmModel()->IsAutoPreview());
    QCOMPARE(autoPreview->toolTip(), QString("Close AutoPreview"));
    voice->click();
    autoPreview->click();
    QVERIFY(!panel.GetAlarmModel()->IsVoiceOpened());
    QVERIFY(!panel.GetAlarmModel()->IsAutoPreview());
}
