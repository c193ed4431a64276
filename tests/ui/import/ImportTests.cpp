// The camera import page, the import into groups, the group tree editor with its drops and
// menus, the device picture tree and the information pop-up with the flow test, against the real
// core on a fresh database and, where devices are logged in, the simulator.
#include "ImportFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/ImportRelated/ImportComboBoxModel.h"
#include "ui/ImportRelated/LoadPicThread.h"
#include "ui/ImportView/DevinfoMoreWidget.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/import/GroupImport.h"
#include "ui/import/ImportGroupWidget.h"
#include "ui/import/ImportStream.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/views/GroupTreeView.h"
#include "ui/pictures/PageInfo.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/pictures/PictureGroup.h"
#include "ui/pictures/TitleBar.h"
#include "ui/videowindows/PreviewPlayDlg.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "ui/shell/startup/EventLoopStall.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/base/ProgramFont.h"

using namespace ImportTest;

namespace
{
CGroupModel& GroupModel()
{
    return *Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}

DeviceModel& Devicelist()
{
    return *Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<DeviceModel>(
        CModelManager::DeviceModelId);
}

// Clicks a row of the editor's tree (Ctrl adds it to the selection).
void ClickRow(CImportGroupWidget& editor, const QModelIndex& index, bool add = false)
{
    CGroupTreeView* view = editor.GroupView();
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                      view->visualRect(index).center());
}

QString Flat(const QString& text)
{
    return QString(text).replace('\n', '|');
}

// Notes, as each busy dialog shows, whether it is modal and whether the page is enabled.
class CBusyShowProbe : public QObject
{
public:
    explicit CBusyShowProbe(QWidget* page) : m_page(page) { qApp->installEventFilter(this); }
    ~CBusyShowProbe() override { qApp->removeEventFilter(this); }

    int shown = 0;
    bool allModal = true;
    bool pageEnabled = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<ChaseDialog*>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show)
        {
            ++shown;
            allModal = allModal && dialog->isModal();
            pageEnabled = pageEnabled && m_page->isEnabled();
        }
        return false;
    }

private:
    QWidget* m_page;
};
} // namespace

class ImportTests : public QObject
{
    Q_OBJECT

private slots:
    void importLimitsAndReports_data();
    void importLimitsAndReports();
    void importOfTheSimulatorsDeviceMakesItsGroupOnce();
    void devicePageAndBatchImportsAreToldWhereTheyRun();
    void importSelectPlacesCamerasAfterTheCurrentOne();
    void importAllWithNothingToImportSaysSo();
    void pictureDoubleClickPreviewsTheSelectedChannel();
    void groupEditorCreatesRenamesAndDeletes();
    void groupDropsReorderAndStoreAtOnce_data();
    void groupDropsReorderAndStoreAtOnce();
    void cameraMovesKeepTheCameraAndReportAFullGroup();
    void cameraReorderWithinAGroupIsStored();
    void contextMenusFollowSelectionAndExpansion();
    void filterModelFollowsTheDeviceList();
    void loaderStartsAgainAfterAGoneDevice();
    void pictureTreeShowsCapturesAndTheExampleOnFailure();
    void pictureGroupsPageCaptionAndKeepTheSelection();
    void deviceTreePagesByItsHeight();
    void flowTestShowsTheRatesAndStopsOnLeave();
    void bondedDeviceRunsOneTestOnTheBond();
    void stalledDeviceLeavesTheWindowFree();
    void refreshAsksTheDeviceForItsChannels();
};

// ---- import into groups -----------------------------------------------------------------------

void ImportTests::importLimitsAndReports_data()
{
    QTest::addColumn<int>("inGroup");     // cameras the target group holds already
    QTest::addColumn<int>("otherGroups"); // further full groups of 64 cameras
    QTest::addColumn<int>("newChannels");
    QTest::addColumn<int>("created");
    QTest::addColumn<QString>("report");
    QTest::newRow("room for all") << 10 << 0 << 3 << 3 << "Import succeeded!";
    QTest::newRow("group fills up")
        << 63 << 0 << 3 << 1
        << "Import failed! 1 of 3 channels imported. This group has maximum cameras. "
           "The failed channel(s) are:|new: Camera02|new: Camera03";
    QTest::newRow("total reached") << 0 << 16 << 2 << 0
                                   << "Import failed! 0 of 2 channels imported. Already has maximum cameras. "
                                      "The failed channel(s) are:|new: Camera01|new: Camera02";
}

void ImportTests::importLimitsAndReports()
{
    QFETCH(int, inGroup);
    QFETCH(int, otherGroups);
    QFETCH(int, newChannels);
    QFETCH(int, created);
    QFETCH(QString, report);
    CImportWorld world(false);
    for (int i = 0; i < otherGroups; ++i)
        QVERIFY(!CImportWorld::AddGroup(
                     "full" + std::to_string(i),
                     CImportWorld::Channels(world.AddOfflineDevice("full" + std::to_string(i), 64)))
                     .Empty());
    const GroupHandle group =
        CImportWorld::AddGroup("target", CImportWorld::Channels(world.AddOfflineDevice("old", inGroup)));
    QVERIFY(!group.Empty());
    const DeviceHandle device = world.AddOfflineDevice("new", newChannels);
    qDizid::tagImportRun run;
    const auto channels = CImportWorld::Channels(device);
    const bool complete = qDizid::ImportChannels(group, channels, -1, run);
    QCOMPARE(complete, created == newChannels);
    QCOMPARE(run.created, created);
    QCOMPARE(Flat(qDizid::ImportReport(run, newChannels, group, "all there")), report);
}

// The device page's import (after its add dialog) logs a device added without a log-in in
// first and tells its outcome on the page; one it cannot reach gets no group.  The batch
// worker's (no parent, its devices logged in already) hands back the limit and the failed
// channels.
void ImportTests::devicePageAndBatchImportsAreToldWhereTheyRun()
{
    CImportWorld world(true);
    QWidget page;
    const DeviceHandle fresh = world.AddSimDevice("front-dvr");
    QVERIFY(!fresh->IsOnline());
    QStringList failures;
    QVERIFY(qDizid::ImportDeviceIntoItsGroup(fresh, &failures, &page));
    QVERIFY(failures.isEmpty());
    QCOMPARE(world.m_toasts.last(), QString("Import succeeded!"));
    const GroupHandle made = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup("front-dvr");
    QVERIFY(!made.Empty());
    QVERIFY(CImportWorld::Channels(fresh).size() >= 4);
    QCOMPARE(CImportWorld::Streams(made).size(), CImportWorld::Channels(fresh).size());

    QAbstractItemModel* events =
        Dizid::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::EventModelId);
    QVERIFY(events != nullptr);
    const int rows = events->rowCount();
    const DeviceHandle unreachable = world.AddOfflineDevice("unreachable", 2);
    QVERIFY(!qDizid::ImportDeviceIntoItsGroup(unreachable, &failures, &page));
    QCOMPARE(world.m_toasts.last(), QString("Import failed! Failed to connect to the device."));
    QTRY_COMPARE(events->rowCount(), rows + 1); // and the event list has its row
    QVERIFY(Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup("unreachable").Empty());

    QVERIFY(
        !CImportWorld::AddGroup("busy", CImportWorld::Channels(world.AddOfflineDevice("old", 63))).Empty());
    const DeviceHandle busy = world.AddOfflineDevice("busy", 3);
    const int toasts = int(world.m_toasts.size());
    failures.clear();
    QVERIFY(!qDizid::ImportDeviceIntoItsGroup(busy, &failures, nullptr));
    QCOMPARE(failures, QStringList({"This group has maximum cameras.", "busy: Camera02", "busy: Camera03"}));
    QCOMPARE(int(world.m_toasts.size()), toasts);
}

void ImportTests::importOfTheSimulatorsDeviceMakesItsGroupOnce()
{
    CImportWorld world(true);
    const DeviceHandle device = world.AddSimDevice("front-dvr");
    QVERIFY(!device.Empty());
    Devicelist().AddDevice(device);
    CImportStream page(nullptr);

    page.ImportDeviceToGroup(device);
    QCOMPARE(world.m_toasts.last(), QString("Import succeeded!"));
    const GroupHandle group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup("front-dvr");
    QVERIFY(!group.Empty());
    const int enabled = int(CImportWorld::Channels(device).size());
    QVERIFY(enabled >= 4);
    QCOMPARE(int(CImportWorld::Streams(group).size()), enabled);
    QCOMPARE(page.GroupWidget()->CurrentGroupViewIndex(), GroupModel().GetGroupIndex(group));
    QTRY_COMPARE(GroupModel().rowCount(GroupModel().GetGroupIndex(group)), enabled);

    // Again, with a camera renamed meanwhile: nothing added, the user's name stays.  The device
    // is online now: at most the import's busy dialog shows (only when the import lasts), which
    // alone keeps input off the page (the page is not greyed, a repaint of all of it, around
    // each import).
    QVERIFY(CImportWorld::Streams(group).front()->SetName("Door"));
    {
        CBusyShowProbe probe(&page);
        page.ImportDeviceToGroup(device);
        QVERIFY(probe.shown <= 1);
        QVERIFY(probe.allModal);
        QVERIFY(probe.pageEnabled);
    }
    QCOMPARE(world.m_toasts.last(),
             QString("All channel(s) of this device are already existed in the group."));
    QCOMPARE(int(CImportWorld::Streams(group).size()), enabled);
    QCOMPARE(CImportWorld::StreamNames(group).first(), QString("Door"));

    // One "Add Group" row, then one "Import Camera" row per camera, all of that group.
    const auto rows = world.OperationRows();
    QCOMPARE(int(rows.size()), 1 + enabled);
    QCOMPARE(rows[0][0], std::string("100"));
    for (int i = 1; i <= enabled; ++i)
    {
        QCOMPARE(rows[i][0], std::string("103"));
        QCOMPARE(rows[i][1], std::to_string(group->GetLSH()));
    }

    // "Update Camera Name" on the group asks the device for every channel's name.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ClickRow(*page.GroupWidget(), GroupModel().GetGroupIndex(group));
    QModelIndex groupRow = GroupModel().GetGroupIndex(group);
    page.GroupWidget()->ItemRightClicked(groupRow);
    QMenu* menu = page.GroupWidget()->GroupMenu();
    menu->actions().last()->trigger();
    menu->hide();
    // The name the device gave its first channel, after the device's name.
    const ChannelHandle first = CImportWorld::Streams(group).front()->GetChannel();
    QCOMPARE(CImportWorld::StreamNames(group).first(),
             QString::fromStdString("front-dvr_" + first->GetName()));
    QVERIFY(CImportWorld::StreamNames(group).first() != "Door");
    QCOMPARE(int(world.OperationRows().size()), 1 + 2 * enabled);
    // ... and says which cameras it renamed (the one the user had named among them); asked again,
    // that the names already match.
    const QString told = world.m_toasts.last();
    QVERIFY2(
        told.startsWith(
            QString("Camera names taken from the devices (%1 renamed):\n").arg(told.count(QChar(0x2192)))),
        qPrintable(told));
    QVERIFY2(told.contains(QString("\nDoor ") + QChar(0x2192) + " front-dvr_" +
                           QString::fromStdString(first->GetName()) + "\n"),
             qPrintable(told));
    menu->actions().last()->trigger();
    QCOMPARE(world.m_toasts.last(), QString("The camera names already match their devices."));

    // A name the device refuses to give is reported with the channel's own error.
    QCOMPARE(Sim().Command("deny front-dvr 1002 23"), std::string("ok"));
    menu->actions().last()->trigger();
    Sim().Command("deny front-dvr 1002 off");
    QVERIFY2(world.m_toasts.last().contains("Update camera name failed!") &&
                 world.m_toasts.last().contains("Error code is 23."),
             qPrintable(world.m_toasts.last()));
    page.OnClose();
}

void ImportTests::importSelectPlacesCamerasAfterTheCurrentOne()
{
    CImportWorld world(false);
    const GroupHandle group =
        CImportWorld::AddGroup("hall", CImportWorld::Channels(world.AddOfflineDevice("hall-dvr", 3)));
    const DeviceHandle extra = world.AddOfflineDevice("extra", 3);
    CImportWorld::RebuildModels();
    CImportStream page(nullptr);
    page.resize(1062, 749);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    CImportGroupWidget& editor = *page.GroupWidget();
    const QModelIndex hall = GroupModel().GetGroupIndex(group);
    editor.SetExpanded(hall, true);
    ClickRow(editor, GroupModel().index(1, 0, hall)); // the second camera
    CPictureGroup& pictures = *page.DeviceTree()->PictureGroup();
    const unsigned extraGroup = page.DeviceTree()->GroupIdOfRow(Devicelist().GetDeviceRowIndex(extra));
    for (unsigned id = 1; id <= 3; ++id)
        pictures.SelectPicture(extraGroup, id, id > 1);
    QTest::mouseClick(page.findChild<QPushButton*>("m_pImportSelectBtn"), Qt::LeftButton);

    QCOMPARE(world.m_toasts.last(), QString("Import succeeded!"));
    const QStringList names = CImportWorld::StreamNames(group);
    QCOMPARE(names.size(), 6);
    QCOMPARE(names.mid(2, 3), QStringList({"extra_Camera01", "extra_Camera02", "extra_Camera03"}));
    // The last camera made is the current row.
    QCOMPARE(editor.CurrentGroupViewIndex(), GroupModel().index(4, 0, hall));

    // One thumbnail imported alone moves the selection on to the next one.
    pictures.SelectPicture(page.DeviceTree()->GroupIdOfRow(0), 1);
    ClickRow(editor, hall);
    QTest::mouseClick(page.findChild<QPushButton*>("m_pImportSelectBtn"), Qt::LeftButton);
    QCOMPARE(world.m_toasts.last(), QString("The selected channel(s) are already existed in the group."));
    QMap<unsigned, QList<unsigned>> selected;
    pictures.GetSelectedPics(&selected);
    QCOMPARE(selected.value(page.DeviceTree()->GroupIdOfRow(0)), QList<unsigned>({2}));

    // No group current: nothing happens but the notice.
    editor.SetCurrentGroupViewIndex(QModelIndex());
    QTest::mouseClick(page.findChild<QPushButton*>("m_pImportAllBtn"), Qt::LeftButton);
    QCOMPARE(world.m_toasts.last(), QString("Please select a group."));
    page.OnClose();
}

// A double click previews the first selected camera in the pop-up; with nothing selected nothing
// opens, and a channel that cannot be previewed (its device is offline) leaves the pop-up hidden
// with the reason told.
void ImportTests::pictureDoubleClickPreviewsTheSelectedChannel()
{
    CImportWorld world(false);
    const DeviceHandle device = world.AddOfflineDevice("door", 2);
    CImportWorld::RebuildModels();
    CImportStream page(nullptr);
    page.resize(1062, 749);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    CPictureGroup& pictures = *page.DeviceTree()->PictureGroup();
    const unsigned group = page.DeviceTree()->GroupIdOfRow(Devicelist().GetDeviceRowIndex(device));
    const int toasts = world.m_toasts.size();

    emit pictures.SignalPicDbClicked(1);
    QVERIFY(page.findChild<CPreviewPlayDlg*>() == nullptr);
    QCOMPARE(world.m_toasts.size(), toasts);

    pictures.SelectPicture(group, 1);
    emit pictures.SignalPicDbClicked(1);
    auto* popUp = page.findChild<CPreviewPlayDlg*>();
    QVERIFY(popUp != nullptr);
    QVERIFY(!popUp->isVisible());
    QTRY_VERIFY(world.m_toasts.size() > toasts);
    page.OnClose();
}

void ImportTests::importAllWithNothingToImportSaysSo()
{
    CImportWorld world(false);
    CImportWorld::AddGroup("empty", {});
    CImportWorld::RebuildModels();
    CImportStream page(nullptr);
    page.GroupWidget()->SetCurrentGroupViewIndex(GroupModel().index(0, 0));
    QTest::mouseClick(page.findChild<QPushButton*>("m_pImportAllBtn"), Qt::LeftButton);
    QCOMPARE(world.m_toasts.last(), QString("There is nothing to import."));
}

// ---- group tree editor ---------------------------------------------------------------------------

void ImportTests::groupEditorCreatesRenamesAndDeletes()
{
    CImportWorld world(false);
    CImportWorld::AddGroup("Lobby", CImportWorld::Channels(world.AddOfflineDevice("lobby-dvr", 2)));
    CImportWorld::RebuildModels();
    CImportGroupWidget editor(nullptr);
    editor.resize(282, 563);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* add = editor.findChild<QPushButton*>("m_pAddGroupBtn");
    auto* modify = editor.findChild<QPushButton*>("m_pModifyGroupBtn");
    auto* remove = editor.findChild<QPushButton*>("m_pRemoveGroupBtn");

    // Add: the new group is the last row, current and expanded.
    const auto named = AnswerName("Parking");
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(named.Wait());
    QTRY_COMPARE(CImportWorld::GroupNames(), QStringList({"Lobby", "Parking"}));
    QCOMPARE(editor.CurrentGroupViewIndex(), GroupModel().index(1, 0));

    // Rename: a name in use stays refused (the dialog stays open), another letter case is a new name.
    ClickRow(editor, GroupModel().index(1, 0));
    QVERIFY(modify->isEnabled());
    const auto renamed = AnswerNextModal(
        [](QDialog* dialog)
        {
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, "Lobby");
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            edit->selectAll();
            QTest::keyClicks(edit, "  lobby  ");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
    QTest::mouseClick(modify, Qt::LeftButton);
    QVERIFY(renamed.Wait());
    QTRY_COMPARE(CImportWorld::GroupNames(), QStringList({"Lobby", "lobby"}));

    // Rename a camera through a double click.
    const QModelIndex lobby = GroupModel().index(0, 0);
    editor.SetExpanded(lobby, true);
    const QModelIndex camera = GroupModel().index(1, 0, lobby);
    ClickRow(editor, camera);
    const auto renamedCamera = AnswerName("Back door");
    QTest::mouseDClick(editor.GroupView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       editor.GroupView()->visualRect(camera).center());
    QVERIFY(renamedCamera.Wait());
    QTRY_COMPARE(
        CImportWorld::StreamNames(Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetGroup(0)).last(),
        QString("Back door"));

    // Delete the selected cameras of Lobby: its group becomes current.
    ClickRow(editor, GroupModel().index(0, 0, lobby));
    ClickRow(editor, GroupModel().index(1, 0, lobby), true);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(GroupModel().rowCount(lobby), 0);
    QCOMPARE(editor.CurrentGroupViewIndex(), lobby);

    // Delete both groups after the question: nothing current is left.
    ClickRow(editor, GroupModel().index(0, 0));
    ClickRow(editor, GroupModel().index(1, 0), true);
    const auto removedGroups = AnswerQuestion(true);
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(removedGroups.Wait());
    QTRY_COMPARE(CImportWorld::GroupNames(), QStringList());

    // The database agrees after a reload; the log rows tell the story.
    CImportWorld::ReloadGroups();
    QCOMPARE(CImportWorld::GroupNames(), QStringList());
    QStringList types;
    for (const auto& row : world.OperationRows())
        types << QString::fromStdString(row[0]);
    QCOMPARE(types, QStringList({"100", "101", "104", "105", "105", "102", "102"}));
}

void ImportTests::groupDropsReorderAndStoreAtOnce_data()
{
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<int>("iChild");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("A and C on the upper half of D")
        << QList<int>{0, 2} << 3 << QStringList{"B", "A", "C", "D"};
    QTest::newRow("A and C on the lower half of D")
        << QList<int>{0, 2} << 4 << QStringList{"B", "D", "A", "C"};
    QTest::newRow("B onto itself") << QList<int>{1} << 1 << QStringList{"A", "B", "C", "D"};
    QTest::newRow("B and D onto B") << QList<int>{1, 3} << 1 << QStringList{"A", "D", "B", "C"};
}

void ImportTests::groupDropsReorderAndStoreAtOnce()
{
    QFETCH(QList<int>, dragged);
    QFETCH(int, iChild);
    QFETCH(QStringList, order);
    CImportWorld world(false);
    for (const char* name : {"A", "B", "C", "D"})
        CImportWorld::AddGroup(name, {});
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GroupOrderIntoDB();
    CImportWorld::RebuildModels();
    CImportGroupWidget editor(nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (int i = 0; i < dragged.size(); ++i)
        ClickRow(editor, GroupModel().index(dragged[i], 0), i > 0);
    emit editor.GroupView()->SignalDrop(iChild, -1);
    QCOMPARE(CImportWorld::GroupNames(), order);
    QCOMPARE(editor.CurrentGroupViewIndex().data().toString(),
             order[order.indexOf(QString(QChar('A' + dragged[0])))]);
    // Stored at the change: a start that reads the database sees the same order.
    CImportWorld::ReloadGroups();
    QCOMPARE(CImportWorld::GroupNames(), order);
}

void ImportTests::cameraMovesKeepTheCameraAndReportAFullGroup()
{
    CImportWorld world(false);
    const DeviceHandle device = world.AddOfflineDevice("dvr", 3);
    const GroupHandle source = CImportWorld::AddGroup("source", CImportWorld::Channels(device));
    const GroupHandle target =
        CImportWorld::AddGroup("target", CImportWorld::Channels(world.AddOfflineDevice("busy", 62)));
    const StreamHandle first = CImportWorld::Streams(source).front();
    QVERIFY(first->SetName("Entrance"));
    first->SetStreamType(Dizid::tagStreamData::StreamTypes(1));
    CImportWorld::RebuildModels();
    CImportGroupWidget editor(nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QModelIndex sourceRow = GroupModel().GetGroupIndex(source);
    editor.SetExpanded(sourceRow, true);
    for (int row = 0; row < 3; ++row)
        ClickRow(editor, GroupModel().index(row, 0, sourceRow), row > 0);

    // Dropped on the top of the target: two fit (at its top, in order), the third stays behind.
    emit editor.GroupView()->SignalDrop(0, GroupModel().GetGroupIndex(target).row());
    const QStringList moved = CImportWorld::StreamNames(target).mid(0, 2);
    QCOMPARE(moved, QStringList({"Entrance", "dvr_Camera02"}));
    QCOMPARE(int(CImportWorld::Streams(target).size()), 64);
    QCOMPARE(CImportWorld::StreamNames(source), QStringList({"dvr_Camera03"}));
    QCOMPARE(int(CImportWorld::Streams(target).front()->GetData().StreamType), 1);
    QCOMPARE(
        Flat(world.m_toasts.last()),
        QString(
            "Move cameras failed! This group has maximum cameras. The failed cameras(s) are:|dvr_Camera03"));

    // The database agrees after a reload.
    CImportWorld::ReloadGroups();
    const GroupHandle reloaded = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup("target");
    QCOMPARE(CImportWorld::StreamNames(reloaded).mid(0, 2), moved);
}

void ImportTests::cameraReorderWithinAGroupIsStored()
{
    CImportWorld world(false);
    const GroupHandle group =
        CImportWorld::AddGroup("hall", CImportWorld::Channels(world.AddOfflineDevice("hall", 4)));
    CImportWorld::RebuildModels();
    CImportGroupWidget editor(nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QModelIndex hall = GroupModel().GetGroupIndex(group);
    editor.SetExpanded(hall, true);
    ClickRow(editor, GroupModel().index(0, 0, hall));
    ClickRow(editor, GroupModel().index(1, 0, hall), true);
    emit editor.GroupView()->SignalDrop(4, hall.row()); // below the last camera
    const QStringList order = {"hall_Camera03", "hall_Camera04", "hall_Camera01", "hall_Camera02"};
    QCOMPARE(CImportWorld::StreamNames(group), order);
    CImportWorld::ReloadGroups();
    QCOMPARE(CImportWorld::StreamNames(Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup("hall")),
             order);
}

void ImportTests::contextMenusFollowSelectionAndExpansion()
{
    CImportWorld world(false);
    const GroupHandle hall =
        CImportWorld::AddGroup("hall", CImportWorld::Channels(world.AddOfflineDevice("hall", 2)));
    CImportWorld::AddGroup("yard", {});
    CImportWorld::RebuildModels();
    CImportGroupWidget editor(nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QModelIndex hallRow = GroupModel().GetGroupIndex(hall);
    auto enabled = [](QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                texts << action->text();
        return texts;
    };

    // Two cameras selected: the camera menu offers no Modify.
    editor.SetExpanded(hallRow, true);
    ClickRow(editor, GroupModel().index(0, 0, hallRow));
    ClickRow(editor, GroupModel().index(1, 0, hallRow), true);
    QModelIndex camera = GroupModel().index(1, 0, hallRow);
    editor.ItemRightClicked(camera);
    QCOMPARE(enabled(editor.CameraMenu()), QStringList({"Delete", "Update Camera Name"}));
    editor.CameraMenu()->hide();

    // Some groups expanded: neither tick; after All Shrink, All Shrink is ticked.
    bool allExpanded = false, allCollapsed = false;
    editor.SetExpanded(GroupModel().index(1, 0), false);
    editor.GetGroupExpandState(allExpanded, allCollapsed);
    QVERIFY(!allExpanded && !allCollapsed);
    editor.SetAllExpand(false);
    editor.GetGroupExpandState(allExpanded, allCollapsed);
    QVERIFY(!allExpanded && allCollapsed);
    ClickRow(editor, hallRow);
    QModelIndex group = hallRow;
    editor.ItemRightClicked(group);
    QCOMPARE(enabled(editor.GroupMenu()),
             QStringList({"All Expand", "All Shrink", "Modify", "Delete", "Update Camera Name"}));
    editor.GroupMenu()->hide();
}

// ---- device picture tree, filter and information pop-up ----------------------------------------

void ImportTests::filterModelFollowsTheDeviceList()
{
    CImportWorld world(false);
    world.AddOfflineDevice("one", 1);
    CImportWorld::RebuildModels();
    CImportComboBoxModel filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(filter.LoadDeviceModel(&Devicelist()));
    QVERIFY(!filter.LoadDeviceModel(nullptr));
    Devicelist().AddDevice(world.AddOfflineDevice("two", 1));
    auto texts = [&filter]
    {
        QStringList rows;
        for (int row = 0; row < filter.rowCount(); ++row)
            rows << filter.index(row, 0).data().toString();
        return rows;
    };
    QCOMPARE(texts(), QStringList({"All", "one", "two"}));
    QVERIFY(Devicelist().RemoveDevice(0));
    QCOMPARE(texts(), QStringList({"All", "two"}));
}

void ImportTests::loaderStartsAgainAfterAGoneDevice()
{
    CImportWorld world(false);
    const DeviceHandle device = world.AddOfflineDevice("gone", 1);
    const ChannelHandle channel = CImportWorld::Channels(device).front();
    CLoadPicThread loader;
    // Handles emptied by a deletion are skipped; the thread still ends and starts again.
    QVERIFY(loader.ApplyPicture(DeviceHandle(), ChannelHandle()));
    QVERIFY(loader.IsLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!loader.IsLoading(), 5000);
    QCOMPARE(loader.CapturedCount(), 0);
    QVERIFY(loader.ApplyPicture(device, channel));
    QVERIFY(loader.IsLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!loader.IsLoading(), 10000);
    QCOMPARE(loader.CapturedCount(), 1);
}

void ImportTests::pictureTreeShowsCapturesAndTheExampleOnFailure()
{
    CImportWorld world(true);
    const DeviceHandle dvr = world.AddSimDevice("front-dvr");
    const DeviceHandle ipc = world.AddSimDevice("gate-ipc");
    QVERIFY(DizidTest::OffUiThread([&] { return dvr->Login() && ipc->Login(); }));
    CImportWorld::RebuildModels();
    CImportDevTree tree(nullptr);
    tree.resize(700, 500);
    tree.show();
    QCOMPARE(tree.SetModel(&Devicelist()), 0);
    CPicLabelList* dvrList = nullptr;
    CPicLabelList* ipcList = nullptr;
    QVERIFY(tree.PictureGroup()->GetPicListbyLsh(tree.GroupIdOfRow(0), &dvrList));
    QVERIFY(tree.PictureGroup()->GetPicListbyLsh(tree.GroupIdOfRow(1), &ipcList));
    QTRY_VERIFY_WITH_TIMEOUT(!tree.IsLoadingPictures(), 20000);
    // Four analog channels captured; the zero channel shows the example picture.
    // The lists on show are made again when a group completes.
    QVERIFY(tree.PictureGroup()->GetPicListbyLsh(tree.GroupIdOfRow(0), &dvrList));
    QVERIFY(tree.PictureGroup()->GetPicListbyLsh(tree.GroupIdOfRow(1), &ipcList));
    QList<CPicLabel*> dvrLabels;
    QList<CPicLabel*> ipcLabels;
    dvrList->GetPicLabels(&dvrLabels);
    ipcList->GetPicLabels(&ipcLabels);
    QStringList kinds;
    for (CPicLabel* label : dvrLabels)
        kinds << QFileInfo(label->GetPicPath()).suffix();
    QCOMPARE(kinds, QStringList({"jpg", "jpg", "jpg", "jpg", "png"}));
    QCOMPARE(ipcLabels.size(), 1);
    QVERIFY(ipcLabels.front()->GetPicPath().endsWith("example_pic.png"));

    // A log-out and a new log-in change the row but fetch nothing again.
    const int captured = tree.Loader()->CapturedCount();
    dvr->Logout();
    QVERIFY(DizidTest::OffUiThread([&] { return dvr->Login(); }));
    QTest::qWait(300);
    QCOMPARE(tree.Loader()->CapturedCount(), captured);

    // The title buttons raise the device's key; an index past the end shows nothing else.
    QSignalSpy removes(&tree, &CImportDevTree::SignalDeviceTreeRemove);
    QTest::mouseClick(tree.PictureGroup()->TitleBar(tree.GroupIdOfRow(1))->Button(CImportDevTree::BtnRemove),
                      Qt::LeftButton);
    QCOMPARE(removes.count(), 1);
    QCOMPARE(removes.first().first().toUInt(), ipc->GetLSH());
    QVERIFY(!tree.ShowDeviceAllOrOnlyOne(2));
    QVERIFY(tree.ShowDeviceAllOrOnlyOne(1));
    QVERIFY(tree.PictureGroup()->TitleBar(tree.GroupIdOfRow(0)) == nullptr);
    QVERIFY(tree.PictureGroup()->TitleBar(tree.GroupIdOfRow(1))->isVisible());
    tree.StopAll();
}

// The shared picture groups as the device tree uses them: captions follow a group onto its second
// page, a selection survives a new layout, a disabled title button is hidden, and the status
// text reaches the group's own title bar.
void ImportTests::pictureGroupsPageCaptionAndKeepTheSelection()
{
    CPictureGroup group(nullptr);
    group.Init(28, 96, 75, 25);
    group.SetHideDisabledButtons(true);
    QList<tagTitleBtnInfo> buttons{{CImportDevTree::BtnConfig, QString(), "Config", QIcon(), true}};
    group.AddButtoninTitle(&buttons);
    group.resize(600, 500);
    group.show();
    QList<QString> paths;
    QList<QString> captions;
    for (int i = 1; i <= 30; ++i)
    {
        paths << QString("/no/such/%1.jpg").arg(i);
        captions << QString("Camera %1").arg(i);
    }
    const unsigned hall = group.AddPicGroup("hall", paths);
    const unsigned yard = group.AddPicGroup("yard", paths.mid(0, 3));
    group.SetGroupCaptions(hall, captions);
    QCOMPARE(group.PageCount(), 2u); // 25 of the hall's pictures, then 5 and the yard
    auto labelsOf = [&group](unsigned id)
    {
        QList<CPicLabel*> labels;
        CPicLabelList* list = nullptr;
        if (group.GetPicListbyLsh(id, &list))
            list->GetPicLabels(&labels);
        return labels;
    };
    QCOMPARE(labelsOf(hall).size(), 25);
    QCOMPARE(labelsOf(hall).first()->Caption(), QString("Camera 1"));

    group.Pager()->PageButton(1)->click(); // page 2
    QCOMPARE(group.GetPageNO(), 2u);
    QCOMPARE(group.FirstShownPosition(hall), 25u);
    QCOMPARE(labelsOf(hall).size(), 5);
    QCOMPARE(labelsOf(hall).first()->Caption(), QString("Camera 26"));
    QVERIFY(labelsOf(yard).first()->Caption().isEmpty());

    group.SelectPicture(hall, 27);
    group.SelectPicture(yard, 2, true);
    group.ModifyPicGroup(yard, "yard", paths.mid(0, 3)); // lays the groups out again
    QMap<unsigned, QList<unsigned>> selected;
    QVERIFY(group.GetSelectedPics(&selected));
    QCOMPARE(selected.value(hall), QList<unsigned>({27}));
    QCOMPARE(selected.value(yard), QList<unsigned>({2}));

    group.UpdateTitleBtn(CImportDevTree::BtnConfig, false, yard);
    group.UpdateCurrentPage();
    QVERIFY(group.TitleBar(yard)->Button(CImportDevTree::BtnConfig)->isHidden());
    QVERIFY(group.TitleBar(hall) == nullptr); // its title is on page 1
    group.UpdateTitleBtn(CImportDevTree::BtnConfig, true, yard);
    group.UpdateCurrentPage();
    QVERIFY(group.TitleBar(yard)->Button(CImportDevTree::BtnConfig)->isVisible());

    emit group.SignalUpdateExinfoBtnTips(yard, "Total Disk Capacity(GB):2000\n");
    QCOMPARE(group.TitleBar(yard)->ExInfoTips(), QString("Total Disk Capacity(GB):2000\n"));
    // A bar given to another group forgets the text.
    group.ShowCurGroup(hall);
    group.ShowGroupPage(1);
    QVERIFY(group.TitleBar(hall)->ExInfoTips().isEmpty());

    // Changes made in a batch keep the lists on show until its end, then lay the page out once.
    CPictureGroup batch(nullptr);
    batch.Init(28, 96, 75, 25);
    batch.resize(600, 500);
    batch.show();
    const unsigned gate = batch.AddPicGroup("gate", paths.mid(0, 2));
    CPicLabelList* before = nullptr;
    QVERIFY(batch.GetPicListbyLsh(gate, &before));
    batch.BeginBatch();
    batch.ModifyPicGroup(gate, "gate", paths.mid(0, 6));
    const unsigned door = batch.AddPicGroup("door", paths.mid(0, 1));
    CPicLabelList* list = nullptr;
    QVERIFY(batch.GetPicListbyLsh(gate, &list));
    QCOMPARE(list, before);
    QVERIFY(!batch.GetPicListbyLsh(door, &list));
    batch.EndBatch();
    QVERIFY(batch.GetPicListbyLsh(door, &list));
    QVERIFY(batch.GetPicListbyLsh(gate, &list));
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    QCOMPARE(labels.size(), 6);
}

// The device tree pages its groups by its own height, names each thumbnail after its channel,
// completes the groups of every page and follows the rights: a user without the device rights
// sees no Modify, Remove or Import.
void ImportTests::deviceTreePagesByItsHeight()
{
    CImportWorld world(false);
    for (const char* name : {"north", "south", "east", "west"})
        world.AddOfflineDevice(name, 5);
    CImportWorld::RebuildModels();
    CImportDevTree tree(nullptr);
    tree.resize(600, 260);
    tree.show();
    QCOMPARE(tree.SetModel(&Devicelist()), 0);
    CPictureGroup& pictures = *tree.PictureGroup();
    QVERIFY(pictures.PageCount() >= 2);
    QVERIFY(pictures.Pager()->PageButton(1)->isVisible());
    CPicLabelList* list = nullptr;
    QVERIFY(pictures.GetPicListbyLsh(tree.GroupIdOfRow(0), &list));
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    QCOMPARE(labels.size(), 5);
    QVERIFY(!labels.first()->Caption().isEmpty());

    // Captures that fail end in the example picture, also for groups not on show meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(!tree.IsLoadingPictures(), 20000);
    // The last device's group is on the last page, and its buttons raise its key there.
    pictures.ShowGroupPage(pictures.PageCount());
    CTitleBar* last = pictures.TitleBar(tree.GroupIdOfRow(3));
    QVERIFY(last != nullptr);
    QVERIFY(pictures.GetPicListbyLsh(tree.GroupIdOfRow(3), &list));
    labels.clear();
    list->GetPicLabels(&labels);
    QVERIFY(!labels.isEmpty());
    for (CPicLabel* label : labels)
        QVERIFY(label->GetPicPath().endsWith("example_pic.png"));
    QSignalSpy refreshes(&tree, &CImportDevTree::SignalDeviceTreeFresh);
    QTest::mouseClick(last->Button(CImportDevTree::BtnRefresh), Qt::LeftButton);
    QCOMPARE(refreshes.count(), 1);

    auto& users = *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    QVERIFY(users.RegisterUser("otto", "Otto-pass-7", Dizid::tagUserData::Operator) != nullptr);
    QVERIFY(users.Login("otto", "Otto-pass-7"));
    tree.UpdateStatus();
    last = pictures.TitleBar(tree.GroupIdOfRow(3));
    QVERIFY(last->Button(CImportDevTree::BtnModify)->isHidden());
    QVERIFY(last->Button(CImportDevTree::BtnImport)->isHidden());
    QVERIFY(last->Button(CImportDevTree::BtnRefresh)->isVisible());
    tree.StopAll();
}

void ImportTests::flowTestShowsTheRatesAndStopsOnLeave()
{
    CImportWorld world(true);
    const DeviceHandle dvr = world.AddSimDevice("front-dvr");
    QVERIFY(DizidTest::OffUiThread([&] { return dvr->Login(); }));
    CDevinfoMoreWidget info(nullptr);
    QSignalSpy tips(&info, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
    QVERIFY(info.UpdateDevInfo(7, dvr));
    QTRY_VERIFY(!info.IsReading());
    // 2048000 + 1023 MB and 1024000 + 1023 MB, in whole gigabytes.
    QCOMPARE(info.ToolTipText(), QString("Total Disk Capacity(GB):2000\nTotal Free Space(GB):1000\n"));
    QCOMPARE(tips.first().at(1).toString(), info.ToolTipText());
    QVERIFY(info.IsFlowTestRunning());
    auto labelTexts = [&info]
    {
        QStringList texts;
        for (QLabel* label : info.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    QTRY_VERIFY(labelTexts().contains("LAN1:\nSend:2048kbps\nRev:512kbps"));
    QTRY_VERIFY(labelTexts().contains("LAN2:\nSend:4096kbps\nRev:1024kbps"));
    QVERIFY(!tips.isEmpty());
    QCOMPARE(tips.last().at(0).toUInt(), 7u);
    QVERIFY(tips.last().at(1).toString().startsWith("Total Disk Capacity(GB):2000\n"));

    // The pointer leaving any widget stops both tests; no reading changes a label afterwards.
    QWidget elsewhere;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&elsewhere, &leave);
    QVERIFY(!info.IsFlowTestRunning());
    QCoreApplication::processEvents();
    const int raised = int(tips.size());
    QTest::qWait(1500);
    QCOMPARE(int(tips.size()), raised);

    // A device that cannot be asked.
    QVERIFY(!info.UpdateDevInfo(8, DeviceHandle()));
    QCOMPARE(info.ToolTipText(), QString("Get Device information failed.\n"));
}

void ImportTests::bondedDeviceRunsOneTestOnTheBond()
{
    CImportWorld world(true);
    const DeviceHandle dvr = world.AddSimDevice("yard-dvr");
    QVERIFY(DizidTest::OffUiThread([&] { return dvr->Login(); }));
    CDevinfoMoreWidget info(nullptr);
    QSignalSpy tips(&info, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
    QVERIFY(info.UpdateDevInfo(1, dvr));
    QTRY_VERIFY(!info.IsReading());
    // 1023 MB of disk are 0 GB.
    QCOMPARE(info.ToolTipText(), QString("Total Disk Capacity(GB):0\nTotal Free Space(GB):0\n"));
    QTRY_VERIFY(tips.size() >= 2);
    QCOMPARE(
        tips.last().at(1).toString(),
        QString(
            "Total Disk Capacity(GB):0\nTotal Free Space(GB):0\n\nbonding:\nSend:1000kbps\nRev:1000kbps"));
    info.StopUpdate();
    QVERIFY(!info.IsFlowTestRunning());
}

void ImportTests::stalledDeviceLeavesTheWindowFree()
{
    CImportWorld world(true);
    const DeviceHandle dvr = world.AddSimDevice("front-dvr");
    QVERIFY(DizidTest::OffUiThread([&] { return dvr->Login(); }));
    CDevinfoMoreWidget info(nullptr);
    QSignalSpy tips(&info, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
    const auto deviceHolds = [] { return DizidTest::HoldsStalledAnswer(Sim(), "front-dvr"); };

    // The tip's reading waits on the device; the window keeps its events meanwhile.
    QVERIFY(Sim().Stall("front-dvr", 60000));
    const auto reading = StartupTest::RunLoopUntil(deviceHolds, std::chrono::seconds(20),
                                                   [&] { QVERIFY(info.UpdateDevInfo(7, dvr)); });
    const bool wasReading = info.IsReading();
    QVERIFY(Sim().Stall("front-dvr", 0));
    QVERIFY(reading.done);
    QVERIFY(wasReading);
    QVERIFY2(reading.longestGapMs < 500, qPrintable(QString::number(reading.longestGapMs)));
    // Once the device answers, the tip is what an unhindered reading gives.
    QTRY_VERIFY(!info.IsReading());
    QCOMPARE(info.ToolTipText(), QString("Total Disk Capacity(GB):2000\nTotal Free Space(GB):1000\n"));
    QCOMPARE(tips.first().at(1).toString(), info.ToolTipText());
    QVERIFY(info.IsFlowTestRunning());

    // Stopping while a rate reading is held does not wait for it.
    QVERIFY(Sim().Stall("front-dvr", 60000));
    QVERIFY(StartupTest::RunLoopUntil(deviceHolds, std::chrono::seconds(20)).done);
    QElapsedTimer stopping;
    stopping.start();
    info.StopUpdate();
    const qint64 stopMs = stopping.elapsed();
    QVERIFY(Sim().Stall("front-dvr", 0));
    QVERIFY(!info.IsFlowTestRunning());
    QVERIFY2(stopMs < 500, qPrintable(QString::number(stopMs)));
}

// Refresh on a device's title bar asks the device for its channels again, with the page answering
// (under the busy box): a camera the list holds as off while the device has it on shows again.
void ImportTests::refreshAsksTheDeviceForItsChannels()
{
    CImportWorld world(true);
    const DeviceHandle device = world.AddSimDevice("front-dvr");
    QVERIFY(DizidTest::OffUiThread([&] { return device->Login(); }));
    Devicelist().AddDevice(device);
    const int enabled = int(CImportWorld::Channels(device).size());
    QVERIFY(enabled >= 2);
    CImportWorld::Channels(device).front()->Disable();
    QCOMPARE(int(CImportWorld::Channels(device).size()), enabled - 1);
    CImportStream page(nullptr);
    page.resize(1062, 749);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    CPictureGroup& pictures = *page.DeviceTree()->PictureGroup();
    CTitleBar* bar =
        pictures.TitleBar(page.DeviceTree()->GroupIdOfRow(Devicelist().GetDeviceRowIndex(device)));
    QVERIFY(bar != nullptr);
    QTest::mouseClick(bar->Button(CImportDevTree::BtnRefresh), Qt::LeftButton);
    QCOMPARE(int(CImportWorld::Channels(device).size()), enabled);
    page.OnClose();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    ImportTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "ImportTests.moc"
