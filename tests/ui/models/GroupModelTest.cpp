// The group and camera tree and the live-view tree against a real core, with notifications made
// on worker threads.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

#include "CoreFixture.h"
#include "ModelsTest.h"
#include "module/Public/HandleException.h"
#include "ui/models/GroupItem.h"
#include "ui/models/GroupModel.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/StreamItem.h"

using namespace ModelsTest;

namespace
{

using Tester = QAbstractItemModelTester;
const auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// (from, to) moves applied with ChangeOrder, in order.
using Moves = QList<QPair<int, int>>;

std::vector<GroupHandle> AllGroups()
{
    std::vector<GroupHandle> groups;
    Groups().GetAllGroups(groups);
    return groups;
}

// Every group's camera rows equal the core's cameras, and the group rows the core's groups.
bool MatchesCore(const CGroupModel& model)
{
    if (CCoreFixture::RowGroupNames(model) != CCoreFixture::CoreGroupNames())
        return false;
    const auto groups = AllGroups();
    for (std::size_t row = 0; row < groups.size(); ++row)
    {
        if (CCoreFixture::RowCameraNames(model, int(row)) != CCoreFixture::CoreCameraNames(groups[row]))
            return false;
        if (model.GetStreams(int(row)) != CCoreFixture::Streams(groups[row]))
            return false;
    }
    return true;
}

void ApplyMoves(const GroupHandle& group, const Moves& moves)
{
    for (const auto& move : moves)
        group->ChangeOrder(CCoreFixture::Streams(group)[std::size_t(move.first)], std::size_t(move.second));
}

} // namespace

class CGroupModelTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsRowsInCoreOrder();
    void addGroupRefusesEmptyAndKnownGroups();
    void workerNotificationsEndInCoreOrder();
    void cameraOrder_data();
    void cameraOrder();
    void groupOrderFromWorker();
    void deletedGroupsDoNotHideOtherNotifications_data();
    void deletedGroupsDoNotHideOtherNotifications();
    void cameraDeletedDuringChannelNotifications();
    void cameraRemovalIsAnnouncedFirst();
    void iconsFollowTheChannel();
    void accessorsOutOfRange();
    void liveViewRows();
    void liveViewIconStates();
};

void CGroupModelTest::buildsRowsInCoreOrder()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 4);
    QCOMPARE(int(channels.size()), 4);
    const GroupHandle lobby = core.AddGroup("lobby", {channels[2], channels[0]});
    const GroupHandle gate = core.AddGroup("gate", {channels[1]});
    CGroupModel model;
    Tester tester(&model, kQtTest);

    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    QVERIFY(MatchesCore(model));
    QCOMPARE(model.GroupCount(), 2);
    const QModelIndex lobbyRow = model.GetGroupIndex(lobby);
    QCOMPARE(lobbyRow.row(), 0);
    QCOMPARE(lobbyRow.data(Qt::ToolTipRole).toString(), QStringLiteral("lobby"));
    QCOMPARE(lobbyRow.data(qDizid::RoleItemType).toInt(), int(qDizid::ItemGroup));
    QVERIFY(ShowsIcon(lobbyRow, qDizid::TreeIconGroup));
    const QModelIndex camera = model.index(1, 0, lobbyRow);
    QCOMPARE(camera.data(qDizid::RoleItemType).toInt(), int(qDizid::ItemCamera));
    QCOMPARE(camera.data(Qt::ToolTipRole).toString(), camera.data().toString());
    QCOMPARE(model.GetHStreamByIndex(camera), CCoreFixture::Streams(lobby)[1]);
    QCOMPARE(model.GetStreamIndex(CCoreFixture::Streams(gate)[0]), model.index(0, 0, model.index(1, 0)));
    QVERIFY(!(camera.flags() & Qt::ItemIsEditable));
}

void CGroupModelTest::addGroupRefusesEmptyAndKnownGroups()
{
    CCoreFixture core;
    CGroupModel model;
    Tester tester(&model, kQtTest);
    QCOMPARE(model.rowCount(), 0);
    const GroupHandle group = Groups().CreateGroup("new");
    QVERIFY(model.addGroup(group));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.GetGroup(0), group);
    QVERIFY(!model.addGroup(group));
    QVERIFY(!model.addGroup(GroupHandle()));
    QCOMPARE(model.rowCount(), 1);
}

void CGroupModelTest::workerNotificationsEndInCoreOrder()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 8);
    const GroupHandle first = core.AddGroup("first", {channels[0], channels[1]});
    CGroupModel model;
    Tester tester(&model, kQtTest);
    CThreadWatch watch(model);
    QSignalSpy groupRows(&model, &QAbstractItemModel::rowsInserted);

    // The worker adds a group the way the batch add does: create, hand to the model, fill.
    std::thread worker(
        [&]
        {
            const GroupHandle second = Groups().CreateGroup("second");
            model.addGroup(second);
            for (int i = 2; i < 8; ++i)
                second->CreateStream(channels[std::size_t(i)], 1000);
            second->SetGroupName("second renamed");
            auto streams = CCoreFixture::Streams(second);
            second->ChangeOrder(streams[5], 0);
            second->ChangeOrder(streams[0], 1000);
            streams[1]->SetName("renamed camera");
            second->Delete(2);
            first->CreateStream(channels[4], 0);
            Groups().ChangeOrder(second, 0);
        });
    // The UI thread blocks here: a hand-over that waited for it would never return.
    worker.join();

    QTRY_VERIFY(MatchesCore(model));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("second renamed"));
    QVERIFY(CCoreFixture::RowCameraNames(model, 0).contains(QStringLiteral("renamed camera")));
    QCOMPARE(watch.OffThread(), 0);
    QVERIFY(groupRows.count() > 0);
}

void CGroupModelTest::cameraOrder_data()
{
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<bool>("fromWorker");
    for (bool worker : {false, true})
    {
        const char* where = worker ? " (worker)" : " (UI)";
        QTest::addRow("swap first two%s", where) << Moves{{1, 0}} << worker;
        QTest::addRow("last to first%s", where) << Moves{{3, 0}} << worker;
        QTest::addRow("first to end%s", where) << Moves{{0, 1000}} << worker;
        QTest::addRow("reverse%s", where) << Moves{{3, 0}, {3, 1}, {3, 2}} << worker;
    }
}

void CGroupModelTest::cameraOrder()
{
    QFETCH(Moves, moves);
    QFETCH(bool, fromWorker);
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 4);
    const GroupHandle group = core.AddGroup("group", channels);
    CGroupModel model;
    Tester tester(&model, kQtTest);
    if (fromWorker)
        std::thread([&] { ApplyMoves(group, moves); }).join();
    else
        ApplyMoves(group, moves);
    QTRY_VERIFY(MatchesCore(model));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model.GetStream(0, row), CCoreFixture::Streams(group)[std::size_t(row)]);
}

void CGroupModelTest::groupOrderFromWorker()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 3);
    const GroupHandle a = core.AddGroup("a", {channels[0]});
    const GroupHandle b = core.AddGroup("b", {channels[1]});
    const GroupHandle c = core.AddGroup("c", {channels[2]});
    CGroupModel model;
    Tester tester(&model, kQtTest);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Same order: nothing moves.
    Groups().ChangeOrder(a, 0);
    QCoreApplication::processEvents();
    QCOMPARE(removed.count(), 0);

    std::thread([&] { Groups().ChangeOrder(c, 0); }).join();
    QTRY_COMPARE(CCoreFixture::RowGroupNames(model), QStringList({"c", "a", "b"}));
    std::thread([&] { Groups().ChangeOrder(c, 1000); }).join();
    QTRY_COMPARE(CCoreFixture::RowGroupNames(model), QStringList({"a", "b", "c"}));
    QVERIFY(MatchesCore(model));
    QCOMPARE(model.GetGroupRowIndex(c), 2);
}

void CGroupModelTest::deletedGroupsDoNotHideOtherNotifications_data()
{
    QTest::addColumn<bool>("fromWorker");
    QTest::newRow("UI thread") << false;
    QTest::newRow("worker") << true;
}

void CGroupModelTest::deletedGroupsDoNotHideOtherNotifications()
{
    QFETCH(bool, fromWorker);
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 4);
    const GroupHandle a = core.AddGroup("a", {channels[0]});
    const GroupHandle b = core.AddGroup("b", {channels[1]});
    const GroupHandle c = core.AddGroup("c", {channels[2]});
    CGroupModel model;
    Tester tester(&model, kQtTest);
    CThreadWatch watch(model);
    auto change = [&]
    {
        Groups().Delete(a);
        Groups().Delete(b);
        // Its notification comes while the two deletions may still be queued.
        c->CreateStream(channels[3], 0);
        c->SetGroupName("c renamed");
    };
    if (fromWorker)
        std::thread(change).join();
    else
        change();
    QTRY_VERIFY(MatchesCore(model));
    QCOMPARE(CCoreFixture::RowGroupNames(model), QStringList({"c renamed"}));
    QCOMPARE(model.GetStreamCount(0), 2);
    QCOMPARE(watch.OffThread(), 0);
}

void CGroupModelTest::cameraDeletedDuringChannelNotifications()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 8);
    const GroupHandle group = core.AddGroup("group", channels);
    CGroupModel model;
    Tester tester(&model, kQtTest);
    std::atomic<bool> stop{false};
    // The channels notify on a worker while their cameras are deleted on the UI thread.
    std::thread worker(
        [&]
        {
            while (!stop)
            {
                for (const auto& channel : channels)
                {
                    channel->Disable();
                    channel->Enable();
                }
            }
        });
    while (!CCoreFixture::Streams(group).empty())
    {
        group->Delete(0);
        QCoreApplication::processEvents();
    }
    stop = true;
    worker.join();
    QTRY_VERIFY(MatchesCore(model));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void CGroupModelTest::cameraRemovalIsAnnouncedFirst()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    const GroupHandle group = core.AddGroup("group", channels);
    CGroupModel model;
    QList<int> rowsWhenAnnounced;
    connect(&model, &CGroupModel::StreamsAboutToBeRemoved, &model,
            [&](QModelIndex parent, int row)
            {
                QCOMPARE(parent, model.index(0, 0));
                rowsWhenAnnounced << row << model.rowCount(parent);
            });
    group->Delete(1);
    QCOMPARE(rowsWhenAnnounced, QList<int>({1, 2}));
    QCOMPARE(model.rowCount(model.index(0, 0)), 1);
}

void CGroupModelTest::iconsFollowTheChannel()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    channels[0]->Disable();
    channels[1]->Enable();
    const GroupHandle group = core.AddGroup("group", channels);
    CGroupModel model;
    const QModelIndex first = model.index(0, 0, model.index(0, 0));
    const QModelIndex second = model.index(1, 0, model.index(0, 0));
    QVERIFY(ShowsIcon(first, qDizid::TreeIconCameraDisabled));
    QVERIFY(ShowsIcon(second, qDizid::TreeIconCamera));

    QSignalSpy reset(&model, &CGroupModel::SignalUpdateStreamIcon);
    std::thread([&] { channels[0]->Enable(); }).join();
    QTRY_VERIFY(ShowsIcon(first, qDizid::TreeIconCamera));
    QCOMPARE(reset.count(), 1);

    // A camera placed on its group's map gets the marker instead, without the signal.
    const auto map = Emaps().CreateEmap(group, "/tmp/map.png");
    auto* item = dynamic_cast<CStreamItem*>(model.itemFromIndex(second));
    QVERIFY(item != nullptr);
    item->SetHotSpot(map->CreateHotSpot(item->GetStream()));
    channels[1]->Disable();
    QVERIFY(ShowsIcon(second, qDizid::TreeIconCameraDisabled));
    channels[1]->Enable();
    QVERIFY(ShowsIcon(second, qDizid::TreeIconHotSpot));
    QCOMPARE(reset.count(), 1);
}

void CGroupModelTest::accessorsOutOfRange()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    const GroupHandle group = core.AddGroup("group", channels);
    CGroupModel model;
    auto* groupItem = dynamic_cast<CGroupItem*>(model.item(0));
    QVERIFY(groupItem != nullptr);

    QVERIFY(model.GetGroup(model.GroupCount()).Empty());
    QVERIFY(model.GetGroup(-1).Empty());
    QCOMPARE(model.GetStreamCount(-1), 0);
    QVERIFY(model.GetStreams(-1).empty());
    QVERIFY(model.GetStream(0, 2).Empty());
    QVERIFY(model.GetStream(1, 0).Empty());
    QVERIFY(model.GetHStreamByIndex(model.index(0, 0)).Empty());
    QVERIFY(!model.GetGroupIndex(GroupHandle()).isValid());
    QVERIFY(!model.GetGroupIndex(QModelIndex()).isValid());
    const QModelIndex camera = model.index(1, 0, model.index(0, 0));
    QCOMPARE(model.GetGroupIndex(camera), model.index(0, 0));
    qDizid::ItemType type = qDizid::ItemEmap;
    QVERIFY(!model.GetItemType(QModelIndex(), type));
    QCOMPARE(type, qDizid::ItemEmap);
    QVERIFY(model.GetItemType(camera, type));
    QCOMPARE(type, qDizid::ItemCamera);
    QVERIFY(!model.IsGroupWorking(GroupHandle()));
    QVERIFY(!model.IsStreamWorking(StreamHandle()));
    QVERIFY(!model.IsGroupCycling(group));

    // A row above the cameras (the e-map tree's map row) is not a camera.
    groupItem->SetRowsAboveStreams(1);
    QVERIFY(model.GetStream(0, 0).Empty());
    QCOMPARE(model.GetStream(0, 1), CCoreFixture::Streams(group)[0]);
    groupItem->SetRowsAboveStreams(0);

    std::vector<unsigned int> keys;
    for (const auto& stream : CCoreFixture::Streams(group))
        keys.push_back(stream->GetLSH());
    QCOMPARE(model.GetAllStreamsLsh(), keys);
    model.DeleteGroup(group);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.GetAllStreamsLsh().empty());
    // Later notifications of the group reach no row.
    group->SetGroupName("gone");
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 0);
}

void CGroupModelTest::liveViewRows()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 6);
    core.AddGroup("a", {channels[0], channels[1]});
    const GroupHandle b = core.AddGroup("b", {channels[2]});
    core.AddGroup("c", {});
    CMainviewGroupModel model;
    Tester tester(&model, kQtTest);
    for (int row = 0; row < 3; ++row)
    {
        const QModelIndex group = model.index(row, 0);
        const int count = model.rowCount(group);
        QCOMPARE(count, model.GetStreamCount(row) + 2);
        QCOMPARE(model.index(count - 2, 0, group).data().toString(), QStringLiteral("Local Clips"));
        QCOMPARE(model.index(count - 1, 0, group).data().toString(), QStringLiteral("SnapShots"));
        QVERIFY(ShowsIcon(model.index(count - 2, 0, group), qDizid::TreeIconLocalClips));
        QVERIFY(model.GetHStreamByIndex(model.index(count - 1, 0, group)).Empty());
        qDizid::ItemType type = qDizid::ItemGroup;
        QVERIFY(model.GetItemType(model.index(count - 2, 0, group), type));
        QCOMPARE(type, qDizid::ItemLocalClips);
        QVERIFY(model.GetItemType(model.index(count - 1, 0, group), type));
        QCOMPARE(type, qDizid::ItemSnapShots);
    }

    std::thread([&] { b->CreateStream(channels[3], 0); }).join();
    QTRY_COMPARE(model.rowCount(model.index(1, 0)), 4);
    QCOMPARE(model.index(0, 0, model.index(1, 0)).data(qDizid::RoleItemType).toInt(),
             int(qDizid::ItemCamera));
    b->Delete(1);
    QCOMPARE(model.rowCount(model.index(1, 0)), 3);
    QCOMPARE(model.index(1, 0, model.index(1, 0)).data().toString(), QStringLiteral("Local Clips"));

    // A group added from a worker gets its two rows after its cameras, once.
    const GroupHandle d = Groups().CreateGroup("d");
    bool handedOver = false;
    std::thread(
        [&]
        {
            handedOver = model.addGroup(d);
            d->CreateStream(channels[4], 0);
        })
        .join();
    QVERIFY(handedOver);
    QTRY_COMPARE(model.GroupCount(), 4);
    QCOMPARE(model.rowCount(model.index(3, 0)), 3);
    QVERIFY(!model.addGroup(d));
    QCOMPARE(model.rowCount(model.index(3, 0)), 3);
    QCOMPARE(model.index(0, 0, model.index(3, 0)).data(qDizid::RoleItemType).toInt(),
             int(qDizid::ItemCamera));
    QCOMPARE(model.GetIndexFromItem(nullptr), QModelIndex());
    QCOMPARE(model.GetIndexFromItem(model.item(3)), model.index(3, 0));
}

void CGroupModelTest::liveViewIconStates()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    channels[0]->Enable();
    channels[1]->Disable();
    core.AddGroup("a", channels);
    CMainviewGroupModel model;
    const QModelIndex camera = model.index(0, 0, model.index(0, 0));
    const QModelIndex disabled = model.index(1, 0, model.index(0, 0));
    const QModelIndex clips = model.index(2, 0, model.index(0, 0));

    model.SetStreamIcon(disabled, CMainviewGroupModel::StreamIconPreviewing);
    QVERIFY(ShowsIcon(disabled, qDizid::TreeIconCameraDisabled));
    model.SetStreamIcon(clips, CMainviewGroupModel::StreamIconRecording);
    QVERIFY(ShowsIcon(clips, qDizid::TreeIconLocalClips));

    model.AddRecord(camera); // no preview: nothing
    QCOMPARE(camera.data(qDizid::RoleRecordCount).toInt(), 0);
    QVERIFY(ShowsIcon(camera, qDizid::TreeIconCamera));
    model.AddPreview(camera);
    model.AddPreview(camera);
    model.DelPreview(camera);
    QCOMPARE(camera.data(qDizid::RolePreviewCount).toInt(), 1);
    QVERIFY(ShowsIcon(camera, qDizid::TreeIconCameraPlaying));
    model.AddRecord(camera);
    QVERIFY(ShowsIcon(camera, qDizid::TreeIconCameraRecording));
    model.DelRecord(camera);
    QCOMPARE(camera.data(qDizid::RoleRecordCount).toInt(), 0);
    QVERIFY(ShowsIcon(camera, qDizid::TreeIconCameraPlaying));
    model.DelPreview(camera);
    QCOMPARE(camera.data(qDizid::RolePreviewCount).toInt(), 0);
    QVERIFY(ShowsIcon(camera, qDizid::TreeIconCamera));
    model.AddPreview(clips);
    QCOMPARE(clips.data(qDizid::RolePreviewCount).toInt(), 0);
}

QObject* ModelsTest::NewGroupModelTest()
{
    return new CGroupModelTest;
}

#include "GroupModelTest.moc"
