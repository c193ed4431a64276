// The model registry, the combo-box lists over the group tree, and the kit's group combo box on
// the group tree.
#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "CoreFixture.h"
#include "ModelsTest.h"
#include "ui/models/GroupComboModel.h"
#include "ui/models/GroupModel.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/NVRComboBoxModel.h"
#include "ui/models/StandardItemModel.h"
#include "ui/models/StreamComboModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/model/UserModel.h"

using namespace ModelsTest;

namespace
{

const auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

QList<QPair<QString, int>> Rows(const QAbstractItemModel& model)
{
    QList<QPair<QString, int>> rows;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QModelIndex index = model.index(row, 0);
        rows << qMakePair(index.data().toString(), index.data(qDizid::RoleLSH).toInt());
    }
    return rows;
}

int Lsh(const GroupHandle& group)
{
    return int(group->GetLSH());
}

int Lsh(const StreamHandle& stream)
{
    return int(stream->GetLSH());
}

} // namespace

class CListModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void registryIdsAndClear();
    void groupListFollowsTheTree();
    void cameraListFollowsItsGroupOnly();
    void cameraListWithoutGroup();
    void reloadFollowsOnlyTheNewSource();
    void nvrListFollowsTheNVRModel();
    void plainModelSetData();
    void groupComboBoxOnTheTree();
};

void CListModelsTest::registryIdsAndClear()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 1);
    const GroupHandle group = core.AddGroup("group", channels);
    CModelManager registry;
    QVERIFY(registry.GetModel(4) == nullptr);
    QVERIFY(registry.GetModel(10) == nullptr);
    QVERIFY(registry.GetModel(CModelManager::DeviceBroadCastModelId) == nullptr);
    QVERIFY(registry.GetGroupModel() != nullptr);
    QVERIFY(registry.GetMainviewGroupModel() != nullptr);
    QVERIFY(registry.GetModelAs<CMainviewGroupModel>(CModelManager::GroupModelId) == nullptr);
    QVERIFY(registry.GetModelAs<UserModel>(CModelManager::UserModelId) != nullptr);

    auto* first = new QStandardItemModel;
    QStandardItemModel second;
    QVERIFY(registry.AddModel(CModelManager::DeviceBroadCastModelId, first));
    QVERIFY(!registry.AddModel(CModelManager::DeviceBroadCastModelId, &second));
    QCOMPARE(registry.GetModel(CModelManager::DeviceBroadCastModelId), first);

    QPointer<QAbstractItemModel> groups = registry.GetGroupModel();
    QPointer<QAbstractItemModel> broadcast = first;
    registry.Clear();
    QVERIFY(groups.isNull());
    QVERIFY(broadcast.isNull());
    for (int id = 0; id <= 11; ++id)
        QVERIFY(registry.GetModel(id) == nullptr);
    // The deleted models observe nothing any more.
    group->SetGroupName("renamed");
    group->Delete(0);
}

void CListModelsTest::groupListFollowsTheTree()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    const GroupHandle a = core.AddGroup("a", {channels[0]});
    const GroupHandle b = core.AddGroup("b", {channels[1]});
    CGroupModel tree;
    GroupComboModel list(true);
    QAbstractItemModelTester tester(&list, kQtTest);
    QVERIFY(!list.LoadGroupModel(nullptr));
    QStandardItemModel other;
    QVERIFY(!list.LoadGroupModel(&other));
    QCOMPARE(list.rowCount(), 1);
    QVERIFY(list.LoadGroupModel(&tree));
    using Rows = QList<QPair<QString, int>>;
    QCOMPARE(::Rows(list), Rows({{"All Group", -1}, {"a", Lsh(a)}, {"b", Lsh(b)}}));

    const GroupHandle c = Groups().CreateGroup("c");
    tree.addGroup(c);
    a->SetGroupName("a renamed");
    QCOMPARE(::Rows(list), Rows({{"All Group", -1}, {"a renamed", Lsh(a)}, {"b", Lsh(b)}, {"c", Lsh(c)}}));
    QCOMPARE(list.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("a renamed"));
    Groups().ChangeOrder(c, 0);
    QCOMPARE(::Rows(list), Rows({{"All Group", -1}, {"c", Lsh(c)}, {"a renamed", Lsh(a)}, {"b", Lsh(b)}}));
    Groups().Delete(a);
    QCOMPARE(::Rows(list), Rows({{"All Group", -1}, {"c", Lsh(c)}, {"b", Lsh(b)}}));
    // Camera changes of the tree do not touch the list.
    b->Delete(0);
    QCOMPARE(list.rowCount(), 3);

    GroupComboModel plain(false);
    QVERIFY(plain.LoadGroupModel(&tree));
    QCOMPARE(::Rows(plain), Rows({{"c", Lsh(c)}, {"b", Lsh(b)}}));
}

void CListModelsTest::cameraListFollowsItsGroupOnly()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 5);
    const GroupHandle a = core.AddGroup("a", {channels[0], channels[1]});
    const GroupHandle b = core.AddGroup("b", {channels[2]});
    CMainviewGroupModel tree;
    StreamComboModel list(true);
    QAbstractItemModelTester tester(&list, kQtTest);
    QVERIFY(!list.LoadStreamInfo(&tree, 5));
    QVERIFY(list.LoadStreamInfo(&tree, 0));
    const auto streams = CCoreFixture::Streams(a);
    using Rows = QList<QPair<QString, int>>;
    const QString first = QString::fromStdString(streams[0]->GetName());
    const QString second = QString::fromStdString(streams[1]->GetName());
    QCOMPARE(::Rows(list), Rows({{"All Camera", -1}, {first, Lsh(streams[0])}, {second, Lsh(streams[1])}}));
    QCOMPARE(list.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("All Camera"));

    const StreamHandle added = a->CreateStream(channels[3], 1);
    b->CreateStream(channels[4], 0);
    streams[0]->SetName("front door");
    QCOMPARE(::Rows(list), Rows({{"All Camera", -1},
                                 {"front door", Lsh(streams[0])},
                                 {QString::fromStdString(added->GetName()), Lsh(added)},
                                 {second, Lsh(streams[1])}}));
    a->ChangeOrder(streams[1], 0);
    QCOMPARE(list.index(1, 0).data(qDizid::RoleLSH).toInt(), Lsh(streams[1]));
    a->Delete(streams[0]);
    QCOMPARE(list.rowCount(), 3);

    // Its group moves: the list still follows it; its group goes: the list forgets it.
    Groups().ChangeOrder(b, 0);
    QCOMPARE(list.GroupRow(), 1);
    a->Delete(0);
    QCOMPARE(list.rowCount(), 2);
    Groups().Delete(a);
    QCOMPARE(list.GroupRow(), -1);
    QCOMPARE(list.rowCount(), 2);
}

void CListModelsTest::cameraListWithoutGroup()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    const GroupHandle a = core.AddGroup("a", {channels[0]});
    CGroupModel tree;
    StreamComboModel list(true);
    QVERIFY(list.LoadStreamInfo(&tree, 0));
    QCOMPARE(list.rowCount(), 2);
    QVERIFY(list.LoadStreamInfo(&tree, -1));
    QCOMPARE(list.rowCount(), 1);
    a->CreateStream(channels[1], 0);
    QCOMPARE(list.rowCount(), 1);
}

void CListModelsTest::reloadFollowsOnlyTheNewSource()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 3);
    const GroupHandle a = core.AddGroup("a", {channels[0]});
    CGroupModel first;
    CMainviewGroupModel second;
    GroupComboModel groups(false);
    StreamComboModel cameras(false);
    QVERIFY(groups.LoadGroupModel(&first));
    QVERIFY(cameras.LoadStreamInfo(&first, 0));
    QVERIFY(groups.LoadGroupModel(&second));
    QVERIFY(cameras.LoadStreamInfo(&second, 0));
    QCOMPARE(groups.rowCount(), 1);
    QCOMPARE(cameras.rowCount(), 1);
    // Only the first source learns of this group.
    first.addGroup(Groups().CreateGroup("b"));
    QCOMPARE(groups.rowCount(), 1);
    // Both sources show the new camera; the list lists it once.
    a->CreateStream(channels[1], 1);
    QCOMPARE(cameras.rowCount(), 2);
}

void CListModelsTest::nvrListFollowsTheNVRModel()
{
    CCoreFixture core;
    Dizid::CNVRMgr& nvrs = *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
    const auto first = nvrs.CreateNVRByIP("Store A", "127.0.1.1", 8000, "admin", "pw");
    QVERIFY(!first.Empty());
    NVRModel source;
    CNVRComboBoxModel list;
    QAbstractItemModelTester tester(&list, kQtTest);
    QVERIFY(!list.LoadNVRModel(nullptr));
    QStandardItemModel other;
    QVERIFY(!list.LoadNVRModel(&other));
    QVERIFY(list.LoadNVRModel(&source));
    auto names = [&]
    {
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts << list.index(row, 0).data().toString();
        return texts;
    };
    QCOMPARE(names(), QStringList({"Store A"}));
    const auto second = nvrs.CreateNVRByIP("Store B", "127.0.1.2", 8000, "admin", "pw");
    QVERIFY(source.AddNVR(second));
    QCOMPARE(names(), QStringList({"Store A", "Store B"}));
    QVERIFY(first->ModifyInIPMode("Store A1", "127.0.1.1", 8000, "admin", "pw"));
    QVERIFY(source.ModifyNVR(first));
    QCOMPARE(names(), QStringList({"Store A1", "Store B"}));
    QVERIFY(source.RemoveNVR(0));
    QCOMPARE(names(), QStringList({"Store B"}));
}

void CListModelsTest::plainModelSetData()
{
    CStandardItemModel model(nullptr);
    QVERIFY(!model.setData(QModelIndex(), 1));
    model.appendRow(new QStandardItem("x"));
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("y")));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("y"));
}

void CListModelsTest::groupComboBoxOnTheTree()
{
    CCoreFixture core;
    const auto channels = core.AddDevice("dvr", 2);
    const GroupHandle a = core.AddGroup("a", {channels[0]});
    CGroupModel tree;
    CGroupComboBox combo;
    combo.SetGroupModel(&tree);
    QCOMPARE(combo.GetCurrentIndex(), tree.index(0, 0, tree.index(0, 0)));
    CCoreFixture::Streams(a)[0]->SetName("yard");
    QCOMPARE(combo.currentText(), QStringLiteral("yard"));
    a->CreateStream(channels[1], 0);
    QCOMPARE(combo.GetCurrentIndex().data().toString(), QStringLiteral("yard"));
}

QObject* ModelsTest::NewListModelsTest()
{
    return new CListModelsTest;
}

#include "ListModelsTest.moc"
