#include "PtzPanelTest.h"

#include "PtzSite.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/UiThreadWatch.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/PreviewEx/PreviewStream.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/PlaybackStarters.h"
#include "ui/ptz/PTZControl.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/ptz/PTZPanelRules.h"
#include "ui/ptz/PTZPatrolPointDlg.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui/widgets/dialogs/busy/InputInfoDlg.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <mutex>

using Dizid::CHandle;
using Dizid::CStream;
using DizidTest::OnDialog;

namespace
{
// What a command layer handed to the device side, recorded on the worker.
struct CRecordingSender
{
    struct tagSent
    {
        unsigned int cmd;
        unsigned int stop;
        int speed;
    };
    CPTZControl::Sender Sender(bool accept = true, uint64_t error = 0)
    {
        return [this, accept, error](const CPTZControl::tagRequest& request, uint64_t& lastError)
        {
            std::lock_guard<std::mutex> lock(mutex);
            sent.push_back({request.cmd, request.stop, request.speed});
            lastError = error;
            return accept;
        };
    }
    QString Text()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QStringList words;
        for (const tagSent& one : sent)
            words << QString("%1%2/%3").arg(one.cmd).arg(one.stop ? "s" : "").arg(one.speed);
        return words.join(' ');
    }
    std::mutex mutex;
    std::vector<tagSent> sent;
};

template <typename T>
T* Child(CPTZControlWnd& panel, const char* name)
{
    T* child = panel.findChild<T*>(name);
    if (child == nullptr)
        qFatal("no %s in the panel", name);
    return child;
}

QPushButton* Button(CPTZControlWnd& panel, const char* name)
{
    return Child<QPushButton>(panel, name);
}

int ActiveBlinkTimers(CPTZControlWnd& panel)
{
    int active = 0;
    for (QTimer* timer : panel.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        active += timer->isActive() && timer->interval() == 500 ? 1 : 0;
    return active;
}

} // namespace

void PtzPanelTest::cleanup()
{
    QVERIFY(m_site.LoginAs("root"));
    m_site.ClearNotices();
}

// Direction starts repeated with the same speed reach the device once; a stop always goes and
// is forgotten; lens commands are never absorbed; rebinding forgets, binding the same keeps.
void PtzPanelTest::repeatedDirectionStartsAreAbsorbed()
{
    CRecordingSender device;
    CPTZControl layer(nullptr, PTZTypeCamera);
    layer.SetSender(device.Sender());
    QVERIFY(layer.SetControlHandle(m_site.m_camera));
    bool absorbedDone = false;
    QVERIFY(layer.PTZControl(24, 0, 4));
    QVERIFY(layer.PTZControl(24, 0, 4, [&](bool ok) { absorbedDone = ok; }));
    QVERIFY(absorbedDone);
    QVERIFY(layer.PTZControl(24, 0, 5));
    QVERIFY(layer.PTZControl(23, 0, 5));
    QVERIFY(layer.PTZControl(23, 1, 5));
    QVERIFY(layer.PTZControl(23, 0, 5));
    QVERIFY(layer.PTZControl(11, 0, 4));
    QVERIFY(layer.PTZControl(11, 0, 4));
    QVERIFY(layer.PTZControl(23, 0, 5));
    QVERIFY(layer.SetControlHandle(m_site.m_camera));
    QVERIFY(layer.PTZControl(23, 0, 5));
    QVERIFY(layer.SetControlHandle(m_site.m_other));
    QVERIFY(layer.PTZControl(23, 0, 5));
    layer.WaitForWorker();
    QCOMPARE(device.Text(), QString("24/4 24/5 23/5 23s/5 23/5 11/4 11/4 23/5 23s/5 23/5"));
}

void PtzPanelTest::nothingIsSentUnboundForZeroChannelsOrWithoutTheRight()
{
    CRecordingSender device;
    CPTZControl layer(nullptr, PTZTypeCamera);
    layer.SetSender(device.Sender());
    QVERIFY(!layer.PTZControl(21, 0, 4));
    QVERIFY(!layer.PTZPreset(39, 1));
    QVERIFY(!layer.Is3DPosition());
    QVERIFY(layer.Set3DPosition(true));
    QVERIFY(!layer.Is3DPosition());

    std::vector<CHandle<CStream>> cameras;
    m_site.m_site->GetAllStreams(cameras);
    for (const auto& camera : cameras)
    {
        if (!StreamIsZeroChannel(camera))
            continue;
        QVERIFY(layer.SetControlHandle(camera));
        QVERIFY(!layer.IsBound());
        QVERIFY(!layer.PTZControl(21, 0, 4));
    }

    CPTZControl other(nullptr, PTZTypeOther);
    QVERIFY(!other.SetControlHandle(m_site.m_camera));
    QVERIFY(other.GetHStream().Empty());

    QVERIFY(m_site.LoginAs("op"));
    QVERIFY(m_site.GrantOp(2, {m_site.m_other->GetLSH()}));
    QVERIFY(layer.SetControlHandle(m_site.m_camera));
    QVERIFY(!layer.PTZControl(21, 0, 4));
    QVERIFY(!layer.PTZTrack(36));
    QVERIFY(layer.SetControlHandle(m_site.m_other));
    QVERIFY(layer.PTZControl(21, 0, 4));
    layer.WaitForWorker();
    QCOMPARE(device.Text(), QString("21/4"));
    QVERIFY(m_site.m_toasts.isEmpty());
}

void PtzPanelTest::refusalIsToldWithTheCameraName()
{
    CRecordingSender device;
    CPTZControl layer(nullptr, PTZTypeCamera);
    const uint64_t sdkRefusal = (uint64_t((4u << 16) | 1u) << 32) | 23u;
    layer.SetSender(device.Sender(false, sdkRefusal));
    QVERIFY(layer.SetControlHandle(m_site.m_camera));
    bool answered = false;
    bool accepted = true;
    QVERIFY(layer.PTZControl(2, 0, 4,
                             [&](bool ok)
                             {
                                 answered = true;
                                 accepted = ok;
                             }));
    QTRY_VERIFY(answered);
    QVERIFY(!accepted);
    QVERIFY(!layer.PTZPreset(8, 1));
    const QString name = QString::fromStdString(m_site.m_camera->GetName());
    QTRY_COMPARE(m_site.m_rows.size(), 2);
    for (const QString& row : m_site.m_rows)
        QVERIFY2(row.startsWith(name + " controls PTZ failed. "), qPrintable(row));
}

void PtzPanelTest::patrolRouteAndPatternButtonRules()
{
    DEZ_CRUISE_RET route{};
    QVERIFY(qDizid::PatrolPointsOf(route).empty());
    route.points[0] = {3, 5, 10, 0};
    route.points[1] = {4, 6, 11, 0};
    route.points[3] = {9, 9, 9, 0}; // after an empty point: ignored
    const auto points = qDizid::PatrolPointsOf(route);
    QCOMPARE(points.size(), size_t(2));
    QCOMPARE(points[1].pointNo, 2);
    QCOMPARE(points[1].presetNo, 4);
    for (auto& point : route.points)
        point = {1, 2, 3, 0};
    QCOMPARE(qDizid::PatrolPointsOf(route).size(), size_t(32));

    struct
    {
        bool recording, running, run, stop, start, end;
    } table[] = {
        {true, false, false, false, false, true},
        {true, true, false, false, false, true},
        {false, true, false, true, false, false},
        {false, false, true, false, true, false},
    };
    for (const auto& row : table)
    {
        const auto buttons = qDizid::PatternButtonsFor(row.recording, row.running);
        QCOMPARE(buttons.run, row.run);
        QCOMPARE(buttons.stop, row.stop);
        QCOMPARE(buttons.startRecord, row.start);
        QCOMPARE(buttons.stopRecord, row.end);
    }
}

void PtzPanelTest::padButtonsMoveAndStopTheHead()
{
    CPTZControlWnd panel(nullptr);
    panel.SetControlStream(m_site.m_camera);
    QVERIFY(panel.IsEnableControl());
    const size_t logged = m_site.CountOperationRows(300);

    const int pan = m_site.HeadValue(m_site.m_camera, "pan");
    QTest::mousePress(Button(panel, "m_pBtnRight"), Qt::LeftButton);
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "pan") != pan);
    QTest::mouseRelease(Button(panel, "m_pBtnRight"), Qt::LeftButton);
    panel.CommandLayer().WaitForWorker();
    const int stoppedAt = m_site.HeadValue(m_site.m_camera, "pan");

    // The head keeps its pan while the tilt moves: the right move ended.
    const int tilt = m_site.HeadValue(m_site.m_camera, "tilt");
    QTest::mousePress(Button(panel, "m_pBtnDown"), Qt::LeftButton);
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "tilt") > tilt + 20);
    QTest::mouseRelease(Button(panel, "m_pBtnDown"), Qt::LeftButton);
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "pan"), stoppedAt);
    panel.CommandLayer().WaitForWorker();
    QCoreApplication::processEvents();
    QCOMPARE(m_site.CountOperationRows(300), logged + 2); // the two starts
}

void PtzPanelTest::keysAndExternalEntryNeedThePtzRight()
{
    QVERIFY(m_site.LoginAs("op"));
    QVERIFY(m_site.GrantOp(1, {m_site.m_camera->GetLSH()}));
    CPTZControlWnd panel(nullptr);
    CRecordingSender device;
    panel.CommandLayer().SetSender(device.Sender());
    panel.SetControlStream(m_site.m_camera);
    QVERIFY(!panel.IsEnableControl());
    QTest::keyPress(&panel, Qt::Key_Right);
    QTest::keyRelease(&panel, Qt::Key_Right);
    QVERIFY(!panel.PTZControl(21, 0, 0));
    QVERIFY(!panel.PTZControl(39, 1, 0));
    QVERIFY(m_site.m_toasts.isEmpty());

    QVERIFY(m_site.GrantOp(2, {m_site.m_camera->GetLSH()}));
    panel.SetControlStream(CHandle<CStream>());
    panel.SetControlStream(m_site.m_camera);
    QVERIFY(panel.IsEnableControl());
    QTest::keyPress(&panel, Qt::Key_Right);
    QTest::keyRelease(&panel, Qt::Key_Right);
    QVERIFY(panel.PTZControl(11, 0, 0));
    QVERIFY(panel.PTZControl(11, 1, 6));
    panel.CommandLayer().WaitForWorker();
    QCOMPARE(device.Text(), QString("24/4 24s/4 11/4 11s/6"));
}

// A held move or lens command ends with its key: when the layer is bound to another camera,
// unbound, destroyed, or the panel loses the keyboard with the key down.
void PtzPanelTest::moveNeverOutlivesItsKey()
{
    CRecordingSender device;
    {
        CPTZControl layer(nullptr, PTZTypeCamera);
        layer.SetSender(device.Sender());
        QVERIFY(layer.SetControlHandle(m_site.m_camera));
        QVERIFY(layer.PTZControl(24, 0, 4));
        QVERIFY(layer.SetControlHandle(m_site.m_other));
        QVERIFY(layer.PTZControl(11, 0, 3));
        QVERIFY(layer.SetControlHandle(CHandle<CStream>()));
        QVERIFY(layer.SetControlHandle(m_site.m_camera));
        QVERIFY(layer.PTZControl(21, 0, 2));
    }
    QCOMPARE(device.Text(), QString("24/4 24s/4 11/3 11s/3 21/2 21s/2"));

    CRecordingSender keys;
    CPTZControlWnd panel(nullptr);
    panel.CommandLayer().SetSender(keys.Sender());
    panel.SetControlStream(m_site.m_camera);
    panel.show();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&panel);
    QTRY_VERIFY(panel.isActiveWindow());
    QTest::keyPress(&panel, Qt::Key_Up);
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!panel.isActiveWindow());
    panel.CommandLayer().WaitForWorker();
    QCOMPARE(keys.Text(), QString("21/4 21s/4"));
}

// Hold a direction, the device's link drops, release: the stop that did not reach the device is
// said in the panel and sent again until the device, back, takes it; the head then stands.
void PtzPanelTest::stopOfADroppedLinkIsSentWhenTheDeviceIsBack()
{
    CPTZControlWnd panel(nullptr);
    panel.SetControlStream(m_site.m_camera);
    auto* waiting = panel.findChild<QLabel*>("m_pLabelStopWaiting");
    QVERIFY(waiting != nullptr);
    QVERIFY(waiting->isHidden());
    const int pan = m_site.HeadValue(m_site.m_camera, "pan");
    QTest::mousePress(Button(panel, "m_pBtnRight"), Qt::LeftButton);
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "pan") != pan);
    QCOMPARE(QString::fromStdString(m_site.Sim().Command("drop dvr1")), QString("ok"));
    QTest::mouseRelease(Button(panel, "m_pBtnRight"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting->isHidden(), 20000);
    const int turning = m_site.HeadValue(m_site.m_camera, "pan");
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "pan") != turning); // the device never heard it

    // The device is back: the stop goes with the next try.
    QVERIFY(DizidTest::OffUiThread(
        [&]
        {
            m_site.m_dvr1->Logout();
            return m_site.m_dvr1->Login();
        }));
    QTRY_VERIFY_WITH_TIMEOUT(waiting->isHidden(), 10000);
    const int stoppedAt = m_site.HeadValue(m_site.m_camera, "pan");
    // The pan stands while the tilt moves.
    const int tilt = m_site.HeadValue(m_site.m_camera, "tilt");
    QTest::mousePress(Button(panel, "m_pBtnDown"), Qt::LeftButton);
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "tilt") > tilt + 20);
    QTest::mouseRelease(Button(panel, "m_pBtnDown"), Qt::LeftButton);
    panel.CommandLayer().WaitForWorker();
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "pan"), stoppedAt);
}

void PtzPanelTest::presetsAreSetRecalledClearedAndLoggedOnce()
{
    CPTZControlWnd panel(nullptr), sameChannel(nullptr);
    panel.SetControlStream(m_site.m_camera);
    sameChannel.SetControlStream(m_site.m_camera);
    auto* table = Child<CTableView>(panel, "m_pTreeViewPreset");
    QCOMPARE(table->GetRowCount(), 255);
    QCOMPARE(table->GetText(6, 0), QString("07"));
    QCOMPARE(table->GetText(6, 1), QString("Preset 7"));
    const size_t logged = m_site.CountOperationRows(300);
    const int presets = m_site.HeadValue(m_site.m_camera, "presets");

    const int zoom = m_site.HeadValue(m_site.m_camera, "zoom");
    table->setCurrentIndex(table->model()->index(2, 0));
    const auto named = OnDialog<CInputInfoDlg>(
        [](CInputInfoDlg* dialog)
        {
            dialog->SetName("Gate view");
            dialog->ClickedOKBtn();
        });
    QTest::mouseClick(Button(panel, "m_pBtnPresetEdit"), Qt::LeftButton);
    QVERIFY(named.Answered());
    QCOMPARE(QString::fromStdString(m_site.m_camera->GetChannel()->GetPresetName(3)), QString("Gate view"));
    QCOMPARE(table->GetText(2, 1), QString("Gate view"));
    QCOMPARE(Child<CTableView>(sameChannel, "m_pTreeViewPreset")->GetText(2, 1), QString("Gate view"));
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "presets"), presets + 1);

    // Another row under a name already shown (stored or default) is refused, nothing sent.
    for (const char* taken : {"Gate view", "Preset 9"})
    {
        table->setCurrentIndex(table->model()->index(3, 0));
        bool stayedOpen = false;
        const auto refused = OnDialog<CInputInfoDlg>(
            [taken, &stayedOpen](CInputInfoDlg* dialog)
            {
                dialog->SetName(taken);
                dialog->ClickedOKBtn();
                stayedOpen = dialog->isVisible();
                dialog->reject();
            });
        QTest::mouseClick(Button(panel, "m_pBtnPresetEdit"), Qt::LeftButton);
        QVERIFY(refused.Answered());
        QVERIFY2(stayedOpen, taken);
    }
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "presets"), presets + 1);
    QCOMPARE(m_site.CountOperationRows(300), logged + 1);

    QVERIFY(panel.PTZControl(11, 0, 0));
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "zoom") > zoom + 5);
    QVERIFY(panel.PTZControl(11, 1, 0));
    panel.OnDoubleClickedPreset(table->model()->index(2, 1));
    QTRY_COMPARE(m_site.HeadValue(m_site.m_camera, "zoom"), zoom);

    table->setCurrentIndex(table->model()->index(2, 0));
    const auto removed = OnDialog<CWarningDlg>([](CWarningDlg* dialog) { dialog->OnConfirmBtnClicked(); });
    QTest::mouseClick(Button(panel, "m_pBtnPresetRemove"), Qt::LeftButton);
    QVERIFY(removed.Answered());
    // Cleared on the device: every panel of the channel says so.
    QCOMPARE(table->GetText(2, 1), QString("Not set"));
    QCOMPARE(Child<CTableView>(sameChannel, "m_pTreeViewPreset")->GetText(2, 1), QString("Not set"));
    QVERIFY(m_site.m_camera->GetChannel()->GetPresetName(3).empty());
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "presets"), presets);
    QVERIFY(m_site.m_toasts.contains("Delete preset success."));

    // A preset never set: the device's refusal (29) is told in words and marks its row with a
    // short word the narrow column shows whole; setting it takes the mark away.
    m_site.ClearNotices();
    panel.OnDoubleClickedPreset(table->model()->index(9, 1));
    const QString camera = QString::fromStdString(m_site.m_camera->GetName());
    QVERIFY2(m_site.m_toasts.contains(camera + ": preset 10 is not set on the camera."),
             qPrintable(m_site.m_toasts.join('|')));
    QVERIFY(m_site.m_toasts.filter("Error code").isEmpty());
    QCOMPARE(table->GetText(9, 1), QString("Not set"));
    QCOMPARE(Child<CTableView>(sameChannel, "m_pTreeViewPreset")->GetText(9, 1), QString("Not set"));
    QCOMPARE(table->GetText(8, 1), QString("Preset 9"));
    table->setCurrentIndex(table->model()->index(9, 0));
    const auto renamed = OnDialog<CInputInfoDlg>(
        [](CInputInfoDlg* dialog)
        {
            dialog->SetName("Yard");
            dialog->ClickedOKBtn();
        });
    QTest::mouseClick(Button(panel, "m_pBtnPresetEdit"), Qt::LeftButton);
    QVERIFY(renamed.Answered());
    QCOMPARE(table->GetText(9, 1), QString("Yard"));
    table->setCurrentIndex(table->model()->index(9, 0));
    const auto removedAgain =
        OnDialog<CWarningDlg>([](CWarningDlg* dialog) { dialog->OnConfirmBtnClicked(); });
    QTest::mouseClick(Button(panel, "m_pBtnPresetRemove"), Qt::LeftButton);
    QVERIFY(removedAgain.Answered());
}

void PtzPanelTest::patrolIsBuiltRunStoppedAndShortened()
{
    CPTZControlWnd panel(nullptr);
    panel.SetControlStream(m_site.m_other);
    QVERIFY(panel.CommandLayer().PTZPreset(8, 1));
    QVERIFY(panel.CommandLayer().PTZPreset(8, 2));
    auto* tabs = Child<QTabWidget>(panel, "m_pTabWidget");
    auto* table = Child<CTableView>(panel, "m_pTreeViewPatrol");
    tabs->setCurrentIndex(2);
    QCOMPARE(table->GetRowCount(), 1); // the add row only

    auto addPoint = [&](int presetIndex, int time, int speed)
    {
        const auto added = OnDialog<CPTZPatrolPointDlg>(
            [=](CPTZPatrolPointDlg* dialog)
            {
                dialog->findChild<QComboBox*>("m_pComboPreset")->setCurrentIndex(presetIndex);
                dialog->findChild<QSpinBox*>("m_pEditTime")->setValue(time);
                dialog->findChild<QSpinBox*>("m_pEditSpeed")->setValue(speed);
                dialog->accept();
            });
        panel.OnPatrolTableClicked(table->model()->index(table->GetRowCount() - 1, 0));
        return added.Answered();
    };
    QVERIFY(addPoint(0, 5, 10));
    QVERIFY(addPoint(1, 7, 20));
    QCOMPARE(table->GetRowCount(), 3);
    // An empty time is refused and the dialog asked again; cancelling then changes nothing.
    DizidTest::CDialogAnswer askedAgain;
    const auto emptied = OnDialog<CPTZPatrolPointDlg>(
        [&askedAgain](CPTZPatrolPointDlg* dialog)
        {
            dialog->findChild<QSpinBox*>("m_pEditTime")->clear();
            dialog->accept();
            askedAgain = OnDialog<CPTZPatrolPointDlg>([](CPTZPatrolPointDlg* again) { again->reject(); });
        });
    panel.OnPatrolTableClicked(table->model()->index(2, 0));
    QVERIFY(emptied.Answered());
    QVERIFY(askedAgain.Answered());
    QCOMPARE(table->GetRowCount(), 3);
    QVERIFY(m_site.m_toasts.contains("Time can't be empty."));

    panel.GetPatrolInfo(); // read back from the device
    QCOMPARE(table->GetRowCount(), 3);
    QCOMPARE(table->GetText(0, 2), QString("Preset 1"));
    QCOMPARE(table->GetText(1, 3), QString("7s"));
    QCOMPARE(table->GetText(1, 4), QString("20"));
    // Only the last point can be removed.
    QVERIFY(!table->GetUserDefineData(0, 0, qDizid::RoleButtonEnabled).toBool());
    QVERIFY(table->GetUserDefineData(1, 0, qDizid::RoleButtonEnabled).toBool());

    // Modifying a point opens on its values and rewrites it on the device.
    QString shownPreset;
    int shownTime = 0;
    int shownSpeed = 0;
    const auto modified = OnDialog<CPTZPatrolPointDlg>(
        [&](CPTZPatrolPointDlg* dialog)
        {
            shownPreset = dialog->PresetName();
            shownTime = dialog->Time();
            shownSpeed = dialog->Speed();
            dialog->findChild<QSpinBox*>("m_pEditSpeed")->setValue(33);
            dialog->accept();
        });
    panel.OnDoubleClickedPatrol(table->model()->index(1, 2));
    QVERIFY(modified.Answered());
    QCOMPARE(shownPreset, QString("Preset 2"));
    QCOMPARE(shownTime, 7);
    QCOMPARE(shownSpeed, 20);
    QCOMPARE(table->GetText(1, 4), QString("33"));
    panel.GetPatrolInfo();
    QCOMPARE(table->GetText(1, 4), QString("33"));

    QTest::mouseClick(Button(panel, "m_pBtnPatrolRun"), Qt::LeftButton);
    QCOMPARE(m_site.Head(m_site.m_other)["cruise"], std::string("1"));
    QTest::mouseClick(Button(panel, "m_pBtnPatrolStop"), Qt::LeftButton);
    QCOMPARE(m_site.Head(m_site.m_other)["cruise"], std::string("0"));

    panel.OnPatrolTableClicked(table->model()->index(0, 0)); // not the last point: nothing
    QCOMPARE(table->GetRowCount(), 3);
    panel.OnPatrolTableClicked(table->model()->index(1, 0));
    QCOMPARE(table->GetRowCount(), 2);
    panel.GetPatrolInfo();
    QCOMPARE(table->GetRowCount(), 2);
}

// A full route refuses a 33rd point; a point the device does not remove stays in the table.
void PtzPanelTest::fullRouteAndRefusedRemovalKeepTheTable()
{
    CPTZControlWnd panel(nullptr);
    panel.SetControlStream(m_site.m_other);
    std::vector<unsigned int> sent;
    panel.CommandLayer().SetSender(
        [&sent](const CPTZControl::tagRequest& request, uint64_t& lastError)
        {
            sent.push_back(request.cmd);
            if (request.kind == CPTZControl::tagRequest::GetCruise)
            {
                for (auto& point : request.cruise->points)
                    point = {1, 5, 10, 0};
                return true;
            }
            lastError = (uint64_t((4u << 16) | 1u) << 32) | 23u;
            return false;
        });
    auto* table = Child<CTableView>(panel, "m_pTreeViewPatrol");
    Child<QTabWidget>(panel, "m_pTabWidget")->setCurrentIndex(2);
    QCOMPARE(table->GetRowCount(), 33);
    panel.OnPatrolTableClicked(table->model()->index(32, 0));
    QVERIFY(m_site.m_toasts.contains("The total patrol path number has already achieved maximum."));
    panel.OnPatrolTableClicked(table->model()->index(31, 0));
    QCOMPARE(table->GetRowCount(), 33);
    QCOMPARE(sent, (std::vector<unsigned int>{0, 33}));
}

void PtzPanelTest::patternIsRecordedAndRun()
{
    CPTZControlWnd panel(nullptr);
    panel.SetControlStream(m_site.m_other);
    QTest::mouseClick(Button(panel, "m_pBtnPatternStart"), Qt::LeftButton);
    QCOMPARE(m_site.Head(m_site.m_other)["pattern"], std::string("recording"));
    QVERIFY(!Button(panel, "m_pBtnPatternRun")->isEnabled());
    QVERIFY(Button(panel, "m_pBtnPatternEnd")->isEnabled());
    // Run while recording: told to stop recording first, nothing sent.
    QString told;
    const auto warned = OnDialog<CWarningDlg>(
        [&told](CWarningDlg* dialog)
        {
            told = dialog->GetTitle();
            dialog->OnCloseBtnClicked();
        });
    panel.OnClickBtnPatternRun();
    QVERIFY(warned.Answered());
    QCOMPARE(told, QString("Information"));
    QCOMPARE(m_site.Head(m_site.m_other)["pattern"], std::string("recording"));

    const int pan = m_site.HeadValue(m_site.m_other, "pan");
    QVERIFY(panel.PTZControl(24, 0, 0));
    QTRY_VERIFY(m_site.HeadValue(m_site.m_other, "pan") != pan);
    QVERIFY(panel.PTZControl(24, 1, 0));
    panel.CommandLayer().WaitForWorker();
    QTest::mouseClick(Button(panel, "m_pBtnPatternEnd"), Qt::LeftButton);
    QCOMPARE(m_site.Head(m_site.m_other)["pattern"], std::string("recorded"));

    // Running the pattern clears the auto-pan display, not 3D positioning.
    panel.CommandLayer().SetAutoTurn(true);
    panel.CommandLayer().Set3DPosition(true);
    QTest::mouseClick(Button(panel, "m_pBtnPatternRun"), Qt::LeftButton);
    QCOMPARE(m_site.Head(m_site.m_other)["pattern"], std::string("running"));
    QVERIFY(!panel.CommandLayer().IsAutoTurn());
    QVERIFY(panel.CommandLayer().Is3DPosition());
    QVERIFY(Button(panel, "m_pBtnPatternStop")->isEnabled());
    QTest::mouseClick(Button(panel, "m_pBtnPatternStop"), Qt::LeftButton);
    QCOMPARE(m_site.Head(m_site.m_other)["pattern"], std::string("recorded"));
    QVERIFY(!panel.CommandLayer().IsRunPattern());
    panel.CommandLayer().Set3DPosition(false);
}

void PtzPanelTest::lightBlinksOnEveryPanelOfTheChannel()
{
    CPTZControlWnd first(nullptr), second(nullptr), elsewhere(nullptr), unbound(nullptr);
    first.SetControlStream(m_site.m_camera);
    second.SetControlStream(m_site.m_camera);
    elsewhere.SetControlStream(m_site.m_other);
    QTest::mouseClick(Button(first, "m_pBtnLight"), Qt::LeftButton);
    QTRY_VERIFY(first.CommandLayer().IsLight());
    QCOMPARE(m_site.Head(m_site.m_camera)["light"], std::string("1"));
    QCOMPARE(ActiveBlinkTimers(first), 1);
    QCOMPARE(ActiveBlinkTimers(second), 1);
    QCOMPARE(ActiveBlinkTimers(elsewhere), 0);
    QCOMPARE(ActiveBlinkTimers(unbound), 0);
    const bool phase = Button(second, "m_pBtnLight")->isCheckable();
    QTRY_VERIFY(Button(second, "m_pBtnLight")->isCheckable() != phase);

    QTest::mouseClick(Button(second, "m_pBtnLight"), Qt::LeftButton);
    QTRY_VERIFY(!second.CommandLayer().IsLight());
    QCOMPARE(m_site.Head(m_site.m_camera)["light"], std::string("0"));
    QCOMPARE(ActiveBlinkTimers(first), 0);
    QCOMPARE(ActiveBlinkTimers(second), 0);
}

void PtzPanelTest::bindingClearsThreeDAndEscapeUnbinds()
{
    CPTZControlWnd first(nullptr), second(nullptr);
    first.SetControlStream(m_site.m_camera);
    second.SetControlStream(m_site.m_camera);
    QSignalSpy opened(&first, &CPTZControlWnd::SignalOpen3DPos);
    QTest::mouseClick(Button(first, "m_pBtn3D"), Qt::LeftButton);
    QCOMPARE(opened.count(), 1);
    QVERIFY(second.CommandLayer().Is3DPosition());
    QVERIFY(Button(second, "m_pBtn3D")->styleSheet().contains("button_hover.png); border: none;}"));
    QVERIFY(!Button(second, "m_pBtn3D")->styleSheet().contains("QPushButton:hover"));

    // Binding the same camera again changes nothing, not even the tab.
    Child<QTabWidget>(first, "m_pTabWidget")->setCurrentIndex(1);
    first.SetControlStream(m_site.m_camera);
    QCOMPARE(Child<QTabWidget>(first, "m_pTabWidget")->currentIndex(), 1);

    // Another camera: 3D positioning of the one before goes off on every panel.
    first.SetControlStream(m_site.m_other);
    QVERIFY(!second.CommandLayer().Is3DPosition());
    QVERIFY(Button(second, "m_pBtn3D")->styleSheet().contains("QPushButton:hover"));
    QCOMPARE(Child<QTabWidget>(first, "m_pTabWidget")->currentIndex(), 0);

    QTest::mouseClick(Button(first, "m_pBtn3D"), Qt::LeftButton);
    QVERIFY(first.CommandLayer().Is3DPosition());
    first.show();
    QTest::keyClick(&first, Qt::Key_Escape);
    QVERIFY(!first.isVisible());
    QVERIFY(first.GetStream().Empty());
    QVERIFY(!first.IsEnableControl());
    QVERIFY(!CPTZControl::ChannelFlag(m_site.m_other->GetChannel(), &Dizid::CChannel::m_3DPosition));

    second.show();
    QTest::keyClick(&second, Qt::Key_Return);
    QVERIFY(!second.isVisible());
    QVERIFY(second.GetStream() == m_site.m_camera);

    // A panel of another kind has no "Patrol" tab nor 3D button and never binds.
    CPTZControlWnd other(nullptr, PTZTypeOther);
    QCOMPARE(Child<QTabWidget>(other, "m_pTabWidget")->count(), 2);
    QVERIFY(Button(other, "m_pBtn3D")->isHidden());
    other.SetControlStream(m_site.m_camera);
    QVERIFY(other.GetStream().Empty());
}

// The video window binds its preview: only while it previews; the same one again changes nothing.
void PtzPanelTest::previewBindsWhileItPreviews()
{
    CPTZControlWnd panel(nullptr);
    Dizid::CPreviewStream preview;
    panel.SetControlHandle(&preview);
    QVERIFY(panel.GetStream().Empty());
    QVERIFY(!panel.IsEnableControl());
    CHandle<CStream> camera = m_site.m_camera;
    QVERIFY(g_StartPreview(&preview, camera, nullptr, nullptr));
    panel.SetControlHandle(&preview);
    QVERIFY(panel.GetStream() == m_site.m_camera);
    QVERIFY(panel.IsEnableControl());
    Child<QTabWidget>(panel, "m_pTabWidget")->setCurrentIndex(1);
    panel.SetControlHandle(&preview);
    QCOMPARE(Child<QTabWidget>(panel, "m_pTabWidget")->currentIndex(), 1);
    preview.StopPreview();
    panel.SetControlHandle(&preview);
    QVERIFY(panel.GetStream().Empty());
    QVERIFY(!panel.IsEnableControl());
    QCOMPARE(Child<QTabWidget>(panel, "m_pTabWidget")->currentIndex(), 0);
}

void PtzPanelTest::oneTouchFocusAndLensReset()
{
    CPTZControlWnd panel(nullptr);
    panel.SetControlStream(m_site.m_camera);
    QVERIFY(panel.PTZControl(13, 0, 7));
    QTRY_VERIFY(std::abs(m_site.HeadValue(m_site.m_camera, "focus") - 500) > 50);
    QVERIFY(panel.PTZControl(13, 1, 7));
    QVERIFY(panel.PTZControl(11, 0, 7));
    QTRY_VERIFY(m_site.HeadValue(m_site.m_camera, "zoom") > 15);
    QVERIFY(panel.PTZControl(11, 1, 7));
    panel.CommandLayer().WaitForWorker();
    panel.ClickBtnOneKeyFocus();
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "focus"), 500);
    QVERIFY(m_site.HeadValue(m_site.m_camera, "zoom") > 15);
    panel.ClickBtnResetPosition();
    QCOMPARE(m_site.HeadValue(m_site.m_camera, "zoom"), 10);
    QVERIFY(m_site.m_toasts.isEmpty());
}
