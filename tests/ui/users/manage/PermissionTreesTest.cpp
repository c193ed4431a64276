#include <QAbstractItemModelTester>
#include <QTest>
#include <QTreeView>

#include "ManageTests.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/UserLevelNames.h"
#include "ui/users/manage/UserPerModel.h"
#include "ui/users/manage/UserPerTargetModel.h"
#include "ui/widgets/views/view/TreeView.h"

using Dizid::tagUserData;
using Code = CUserPerModel::Code;

namespace
{
QString Text(int code)
{
    return PermissionTypeToString(Code(code));
}

int RowOf(const CUserPerModel& model, int code)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.item(row)->text() == Text(code))
            return row;
    return -1;
}

Qt::CheckState StateOf(const CUserPerModel& model, int code)
{
    return model.item(RowOf(model, code))->checkState();
}

Dizid::CUser* User(const char* name)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->FindUserByName(name);
}
} // namespace

void CPermissionTreesTest::init()
{
    m_pSite = std::make_unique<UsersTest::CUserSite>();
    m_pSite->AddUser("ada", tagUserData::Administrator);
    m_pSite->AddUser("otto", tagUserData::Operator);
}

void CPermissionTreesTest::cleanup()
{
    m_pSite.reset();
}

void CPermissionTreesTest::rowsFollowTheLevelTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("last");
    QTest::newRow("super user") << 0 << 24 << Text(501);
    QTest::newRow("administrator") << 1 << 22 << Text(404);
    QTest::newRow("operator") << 2 << 14 << Text(203);
}

// One row per code of the level that has a text, in table order; codes without text get none.
void CPermissionTreesTest::rowsFollowTheLevelTable()
{
    QFETCH(int, level);
    QFETCH(int, rows);
    QFETCH(QString, last);
    QTreeView view;
    CUserPerModel model(&view, true);
    model.ReLoad(User("otto"), tagUserData::UserLevel(level));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.item(0)->text(), Text(1));
    QCOMPARE(model.item(rows - 1)->text(), last);
    for (int code : {10, 101, 201, 202, 304, 403})
        QCOMPARE(RowOf(model, code), -1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("All"));
}

// Administrator defaults grant every row, cameras and devices with all their targets; an
// operator starts with nothing; each default check reaches the dialog as a change.
void CPermissionTreesTest::defaultsOfALevel()
{
    QTreeView view;
    CUserPerModel model(&view, false);
    int changes = 0;
    connect(&model, &QAbstractItemModel::dataChanged, this, [&changes] { ++changes; });
    model.ReLoad(tagUserData::Administrator);
    QCOMPARE(changes, 22);
    QVERIFY(model.item(0)->isCheckable()); // add mode: always checkable
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.item(row)->checkState(), Qt::Checked);
    QCOMPARE(model.GetLshByPermissionType(Code(1)), m_pSite->CameraKeys());
    QCOMPARE(model.GetLshByPermissionType(Code(100)), m_pSite->DeviceKeys());
    QVERIFY(model.HasPerType(Code(401), CUserPerModel::s_uTypeKey));

    model.ReLoad(tagUserData::Operator);
    QVERIFY(model.GetPermissions().empty());
    QCOMPARE(StateOf(model, 1), Qt::Unchecked);
}

void CPermissionTreesTest::singleTargetEditsKeepTheTypeRowInStep_data()
{
    QTest::addColumn<QList<int>>("adds"); // camera indexes granted first
    QTest::addColumn<int>("removed");     // camera index withdrawn then, -1 none
    QTest::addColumn<int>("rowState");    // of "Preview" afterwards
    QTest::addColumn<int>("targets");     // left in the entry
    QTest::addColumn<int>("rowChanges");  // dataChanged of the type row
    QTest::newRow("first camera checks the row") << QList<int>{0} << -1 << 2 << 1 << 1;
    QTest::newRow("a held camera changes nothing") << QList<int>{0, 0} << -1 << 2 << 1 << 1;
    QTest::newRow("one of two removed keeps it") << QList<int>{0, 1} << 0 << 2 << 1 << 1;
    QTest::newRow("last camera removed unchecks") << QList<int>{2} << 2 << 0 << 0 << 2;
    QTest::newRow("a camera not held unchecks too") << QList<int>{2} << 1 << 0 << 0 << 2;
}

void CPermissionTreesTest::singleTargetEditsKeepTheTypeRowInStep()
{
    QFETCH(QList<int>, adds);
    QFETCH(int, removed);
    QFETCH(int, rowState);
    QFETCH(int, targets);
    QFETCH(int, rowChanges);
    QTreeView view;
    CUserPerModel model(&view, true);
    model.ReLoad(User("otto"));
    QCOMPARE(StateOf(model, 1), Qt::Unchecked);
    int changes = 0;
    connect(&model, &QAbstractItemModel::dataChanged, this, [&changes] { ++changes; });
    const std::vector<uint32_t> cameras = m_pSite->CameraKeys();
    for (int camera : adds)
        model.OnAddUserPermission(Code(1), cameras[size_t(camera)]);
    if (removed >= 0)
        model.OnRemoveUserPermission(Code(1), cameras[size_t(removed)]);
    QCOMPARE(int(StateOf(model, 1)), rowState);
    QCOMPARE(int(model.GetLshByPermissionType(Code(1)).size()), targets);
    QCOMPARE(model.HasPerType(Code(1), CUserPerModel::s_uTypeKey), targets > 0);
    QCOMPARE(changes, rowChanges);
}

// An entry whose code has no row stays in the list and is written back; level defaults drop it.
void CPermissionTreesTest::codesWithoutARowSurviveAReloadFromTheUser()
{
    Dizid::CUser* ada = User("ada");
    QVERIFY(ada->SetAssignedPermises({{Code(201), {}}, {Code(401), {}}}));
    QTreeView view;
    CUserPerModel model(&view, true);
    model.ReLoad(ada);
    QCOMPARE(StateOf(model, 401), Qt::Checked);
    QCOMPARE(StateOf(model, 300), Qt::Unchecked);
    QVERIFY(model.OnSave(ada));
    std::vector<Dizid::tagPermissionWrap> stored;
    ada->GetAssignedPermises(stored);
    QCOMPARE(int(stored.size()), 2);
    QCOMPARE(int(stored[0].PermissionType), 201);

    model.ReLoad(ada, tagUserData::Administrator);
    QVERIFY(!model.HasPerType(Code(201), CUserPerModel::s_uTypeKey));

    // The super user has no stored rows: every row shows unchecked.
    model.ReLoad(User("root"));
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(StateOf(model, 501), Qt::Unchecked);
}

void CPermissionTreesTest::targetTreeShowsGroupsCamerasAndDevices()
{
    QTreeView left;
    CTreeView right;
    CUserPerModel types(&left, true);
    types.ReLoad(User("otto"));
    const std::vector<uint32_t> cameras = m_pSite->CameraKeys();
    types.OnAddUserPermission(Code(1), cameras[0]);
    types.OnAddUserPermission(Code(1), cameras[3]);
    types.OnAddUserPermission(Code(1), cameras[4]);
    CUserPerTargetModel targets(&right, true);
    // The dialog's tree view keeps groups and cameras in step: loading must not disturb it.
    right.setModel(&targets);
    targets.ReLoadStreams(&types, Code(1));
    QCOMPARE(targets.rowCount(), 3);
    QStandardItem* lobby = targets.item(0);
    QCOMPARE(lobby->text(), QString("Lobby"));
    QCOMPARE(lobby->data(CUserPerTargetModel::RoleTargetLSH).toUInt(), 0xFFFFFFFFu);
    QCOMPARE(lobby->checkState(), Qt::PartiallyChecked);
    QCOMPARE(lobby->rowCount(), 3);
    QCOMPARE(lobby->child(0)->checkState(), Qt::Checked);
    QCOMPARE(lobby->child(1)->checkState(), Qt::Unchecked);
    QCOMPARE(lobby->child(1)->data(CUserPerTargetModel::RoleTargetLSH).toUInt(), cameras[1]);
    QCOMPARE(targets.item(1)->checkState(), Qt::Checked); // both cameras of the car park
    QStandardItem* spare = targets.item(2);
    QVERIFY(!spare->isCheckable());
    QVERIFY(!spare->data(Qt::CheckStateRole).isValid());

    targets.ReLoadDevices(&types, Code(100));
    QCOMPARE(targets.rowCount(), 2);
    QCOMPARE(targets.item(0)->text(), QString("Entrance DVR"));
    QCOMPARE(targets.item(0)->checkState(), Qt::Unchecked);

    // Not checkable: the states show, the boxes cannot be changed.
    CUserPerTargetModel shown(&right, false);
    shown.ReLoadStreams(&types, Code(1));
    QCOMPARE(shown.item(0)->child(0)->checkState(), Qt::Checked);
    QVERIFY(!(shown.item(0)->child(0)->flags() & Qt::ItemIsUserCheckable));

    targets.ReLoadOthers();
    QCOMPARE(targets.rowCount(), 0);
}

void CPermissionTreesTest::modelsPassTheModelTester()
{
    QTreeView left;
    QTreeView right;
    CUserPerModel types(&left, true);
    CUserPerTargetModel targets(&right, true);
    QAbstractItemModelTester typeTester(&types, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester targetTester(&targets, QAbstractItemModelTester::FailureReportingMode::QtTest);
    types.ReLoad(tagUserData::Administrator);
    types.OnRemoveUserPermission(Code(2), m_pSite->CameraKeys()[0]);
    targets.ReLoadStreams(&types, Code(2));
    targets.ReLoadDevices(&types, Code(100));
    targets.ReLoadOthers();
    types.ReLoad(User("otto"));
}

void CPermissionTreesTest::groupStateSumsItsCameras_data()
{
    QTest::addColumn<QList<int>>("held"); // indexes of the Lobby's three cameras
    QTest::addColumn<int>("state");
    QTest::newRow("none") << QList<int>{} << int(Qt::Unchecked);
    QTest::newRow("some") << QList<int>{1} << int(Qt::PartiallyChecked);
    QTest::newRow("all") << QList<int>{0, 1, 2} << int(Qt::Checked);
}

// The group's box sums up its cameras, also under the dialog's tree view, which must leave the
// cameras' own states alone while the tree loads.
void CPermissionTreesTest::groupStateSumsItsCameras()
{
    QFETCH(QList<int>, held);
    QFETCH(int, state);
    QTreeView left;
    CTreeView right;
    CUserPerModel types(&left, true);
    types.ReLoad(User("otto"));
    const std::vector<uint32_t> cameras = m_pSite->CameraKeys();
    for (int camera : held)
        types.OnAddUserPermission(Code(4), cameras[size_t(camera)]);
    CUserPerTargetModel targets(&right, true);
    right.setModel(&targets);
    targets.ReLoadStreams(&types, Code(4));
    QStandardItem* lobby = targets.item(0);
    QCOMPARE(int(lobby->checkState()), state);
    for (int camera = 0; camera < 3; ++camera)
        QCOMPARE(lobby->child(camera)->checkState() == Qt::Checked, held.contains(camera));
    QCOMPARE(int(types.GetLshByPermissionType(Code(4)).size()), int(held.size()));
}
