// The group tree view and the live-view camera tree: drag payloads, drop targets, selection
// rules, menus and drops from live-view windows.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "CoreFixture.h"
#include "ModelsTest.h"
#include "ui/models/GroupModel.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/views/GroupTreeView.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

using namespace ModelsTest;

// Stands for the live-view video window, which the tree recognises by its class name.
class CPreviewPlayWnd : public QWidget
{
    Q_OBJECT
};

namespace
{

class COpenGroupTreeView : public CGroupTreeView
{
public:
    using CGroupTreeView::HandleDrop;
};

class COpenMainviewGroupView : public CMainviewGroupView
{
public:
    using CMainviewGroupView::HandleDrop;
};

bool ShowsTick(const QAction* action, bool checked)
{
    const QIcon expected(checked ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                                 : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    return action->icon().pixmap(16, 16).toImage() == expected.pixmap(16, 16).toImage();
}

QAction* Entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QString Hex(const QMimeData* data, const QString& format)
{
    return data == nullptr ? QStringLiteral("none") : QString::fromLatin1(data->data(format).toHex(' '));
}

// Sets the model, opens or closes every group and shows the view; false when it never showed.
bool ShowTree(QTreeView& view, QAbstractItemModel& model, int height, bool expanded)
{
    view.setModel(&model);
    view.resize(300, height);
    if (expanded)
        view.expandAll();
    else
        view.collapseAll();
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

// Four groups with five cameras each ("g<group>c<camera>"), channels 0-19 of one device.
struct tagTreeCore
{
    tagTreeCore()
    {
        channels = core.AddDevice("dvr", 20);
        for (int g = 0; g < 4; ++g)
        {
            groups.push_back(CCoreFixture::AddGroup("g" + std::to_string(g), {}));
            for (int c = 0; c < 5; ++c)
            {
                const StreamHandle stream =
                    groups.back()->CreateStream(channels[std::size_t(g * 5 + c)], 1000);
                stream->SetName("g" + std::to_string(g) + "c" + std::to_string(c));
            }
        }
    }
    CCoreFixture core;
    std::vector<ChannelHandle> channels;
    std::vector<GroupHandle> groups;
};

} // namespace

class CTreeViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void dragPayloads_data();
    void dragPayloads();
    void dropTargets_data();
    void dropTargets();
    void selectionRules();
    void rowSignalsInsteadOfStandardHandling();
    void cameraMenu();
    void groupMenu();
    void liveViewDrops();
};

void CTreeViewsTest::dragPayloads_data()
{
    QTest::addColumn<int>("view"); // 0 live-view tree, 1 group tree, 2 group tree without group drags
    QTest::addColumn<int>("groupRow");
    QTest::addColumn<int>("childRow"); // -1: the group row itself
    QTest::addColumn<QString>("bytes");
    QTest::newRow("live view, 4th camera of group 2") << 0 << 2 << 3 << "02 00 00 00 03 00 00 00";
    QTest::newRow("live view, group 1") << 0 << 1 << -1 << "01 00 00 00";
    QTest::newRow("live view, Local Clips") << 0 << 0 << 5 << "none";
    QTest::newRow("live view, SnapShots") << 0 << 3 << 6 << "none";
    QTest::newRow("group tree, 1st camera of group 3") << 1 << 3 << 0 << "03 00 00 00 00 00 00 00";
    QTest::newRow("group tree, group 0") << 1 << 0 << -1 << "00 00 00 00";
    QTest::newRow("group tree, group drags off") << 2 << 1 << -1 << "none";
    QTest::newRow("group tree, camera with group drags off") << 2 << 1 << 4 << "01 00 00 00 04 00 00 00";
}

void CTreeViewsTest::dragPayloads()
{
    QFETCH(int, view);
    QFETCH(int, groupRow);
    QFETCH(int, childRow);
    QFETCH(QString, bytes);
    tagTreeCore core;
    CMainviewGroupModel liveModel;
    CGroupModel groupModel;
    CMainviewGroupView liveView;
    liveView.setModel(&liveModel);
    CGroupTreeView groupView;
    groupView.setModel(&groupModel);
    groupView.SetDragRootItemEnable(view != 2);
    const QAbstractItemModel& model = view == 0 ? static_cast<QAbstractItemModel&>(liveModel) : groupModel;
    const QModelIndex group = model.index(groupRow, 0);
    const QModelIndex row = childRow < 0 ? group : model.index(childRow, 0, group);
    QVERIFY(row.isValid());
    std::unique_ptr<QMimeData> data(view == 0 ? liveView.DragDataFor(row) : groupView.DragDataFor(row));
    QCOMPARE(Hex(data.get(), QStringLiteral("Group/Stream")), bytes);
}

void CTreeViewsTest::dropTargets_data()
{
    QTest::addColumn<int>("draggedGroup");
    QTest::addColumn<int>("draggedChild"); // -1: a group
    QTest::addColumn<int>("targetGroup");
    QTest::addColumn<int>("targetChild"); // -1: the group row
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<bool>("targetExpanded");
    QTest::addColumn<QList<int>>("drop"); // (iChild, iParent), or empty for no signal
    QTest::newRow("camera on lower half of a camera") << 0 << 2 << 1 << 4 << true << true << QList<int>{5, 1};
    QTest::newRow("camera on upper half of a camera")
        << 0 << 2 << 1 << 4 << false << true << QList<int>{4, 1};
    QTest::newRow("camera on upper half of a group")
        << 0 << 2 << 3 << -1 << false << true << QList<int>{5, 2};
    QTest::newRow("camera on upper half of the first group")
        << 1 << 1 << 0 << -1 << false << true << QList<int>{};
    QTest::newRow("camera on lower half of an expanded group")
        << 0 << 2 << 3 << -1 << true << true << QList<int>{0, 3};
    QTest::newRow("camera on lower half of a closed group")
        << 0 << 2 << 3 << -1 << true << false << QList<int>{5, 3};
    QTest::newRow("group on lower half of a group")
        << 0 << -1 << 2 << -1 << true << false << QList<int>{3, -1};
    QTest::newRow("group on upper half of a group")
        << 3 << -1 << 1 << -1 << false << false << QList<int>{1, -1};
    QTest::newRow("group on a camera") << 3 << -1 << 1 << 0 << true << true << QList<int>{1, -1};
}

void CTreeViewsTest::dropTargets()
{
    QFETCH(int, draggedGroup);
    QFETCH(int, draggedChild);
    QFETCH(int, targetGroup);
    QFETCH(int, targetChild);
    QFETCH(bool, lowerHalf);
    QFETCH(bool, targetExpanded);
    QFETCH(QList<int>, drop);
    tagTreeCore core;
    CGroupModel model;
    COpenGroupTreeView view;
    QVERIFY(ShowTree(view, model, 900, true));
    if (!targetExpanded)
        view.collapse(model.index(targetGroup, 0));

    const QModelIndex draggedGroupRow = model.index(draggedGroup, 0);
    const QModelIndex dragged =
        draggedChild < 0 ? draggedGroupRow : model.index(draggedChild, 0, draggedGroupRow);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.visualRect(dragged).center());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.visualRect(dragged).center());
    const QModelIndex targetGroupRow = model.index(targetGroup, 0);
    const QModelIndex target = targetChild < 0 ? targetGroupRow : model.index(targetChild, 0, targetGroupRow);
    const QRect rect = view.visualRect(target);
    QVERIFY(rect.isValid());
    const QPoint position(rect.center().x(), lowerHalf ? rect.bottom() - 1 : rect.top() + 1);

    QSignalSpy drops(&view, &CGroupTreeView::SignalDrop);
    QMimeData data;
    data.setData(QStringLiteral("Group/Stream"), QByteArray(4, '\0'));
    QVERIFY(view.HandleDrop(false, &data, position));
    if (drop.isEmpty())
    {
        QCOMPARE(drops.count(), 0);
    }
    else
    {
        QCOMPARE(drops.count(), 1);
        QCOMPARE((QList<int>{drops.at(0).at(0).toInt(), drops.at(0).at(1).toInt()}), drop);
    }
    // Another widget's drag without the view's format is refused.
    QMimeData foreign;
    foreign.setText(QStringLiteral("x"));
    QVERIFY(!view.HandleDrop(false, &foreign, position));
    QCOMPARE(drops.count(), drop.isEmpty() ? 0 : 1);
}

void CTreeViewsTest::selectionRules()
{
    tagTreeCore core;
    CGroupModel model;
    CGroupTreeView view;
    view.SetMultiSelectEnabled(true);
    QVERIFY(ShowTree(view, model, 900, true));
    auto group = [&](int g) { return model.index(g, 0); };
    auto camera = [&](int g, int c) { return model.index(c, 0, model.index(g, 0)); };
    auto click = [&](const QModelIndex& index, Qt::KeyboardModifiers modifiers,
                     Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint point = view.visualRect(index).center();
        QTest::mousePress(view.viewport(), button, modifiers, point);
        QTest::mouseRelease(view.viewport(), button, modifiers, point);
    };
    auto selected = [&]
    {
        QModelIndexList rows = view.selectionModel()->selectedRows();
        std::sort(rows.begin(), rows.end());
        return rows;
    };

    click(group(0), {});
    click(group(2), Qt::ControlModifier);
    QCOMPARE(selected(), QModelIndexList({group(0), group(2)}));

    // Ctrl on a camera while a group is current: a new selection of that camera alone.
    click(camera(1, 1), Qt::ControlModifier);
    QCOMPARE(selected(), QModelIndexList({camera(1, 1)}));
    QCOMPARE(view.currentIndex(), camera(1, 1));

    // Ctrl on a camera of another group: nothing; of the same group: added.
    click(camera(2, 0), Qt::ControlModifier);
    QCOMPARE(selected(), QModelIndexList({camera(1, 1)}));
    click(camera(1, 3), Qt::ControlModifier);
    QCOMPARE(selected(), QModelIndexList({camera(1, 1), camera(1, 3)}));

    // Shift on a camera of another group: nothing; of the same group: the standard range.
    click(camera(3, 2), Qt::ShiftModifier);
    QCOMPARE(selected(), QModelIndexList({camera(1, 1), camera(1, 3)}));
    click(camera(1, 1), {});
    click(camera(1, 3), Qt::ShiftModifier);
    QCOMPARE(selected(), QModelIndexList({camera(1, 1), camera(1, 2), camera(1, 3)}));

    // Shift from group 0 to group 3 adds the groups between.
    click(group(0), {});
    click(group(3), Qt::ShiftModifier);
    QCOMPARE(selected(), QModelIndexList({group(0), group(1), group(2), group(3)}));

    // A right press with a modifier does nothing.
    click(camera(0, 0), Qt::ShiftModifier, Qt::RightButton);
    QCOMPARE(view.currentIndex(), group(0));
    QCOMPARE(selected().size(), 4);

    // Shift with an arrow key is left to the parent.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(&view, &key);
    QVERIFY(!key.isAccepted());
    QCOMPARE(view.currentIndex(), group(0));
}

void CTreeViewsTest::rowSignalsInsteadOfStandardHandling()
{
    tagTreeCore core;
    CGroupModel model;
    CGroupTreeView view;
    QVERIFY(ShowTree(view, model, 600, false));
    QModelIndex rightClicked;
    QModelIndex doubleClicked;
    connect(&view, &CGroupTreeView::ItemRightClicked, &view,
            [&](QModelIndex& index) { rightClicked = index; });
    connect(&view, &CGroupTreeView::ItemDoubleClicked, &view,
            [&](QModelIndex& index) { doubleClicked = index; });
    QSignalSpy standard(&view, &QAbstractItemView::doubleClicked);
    const QPoint point = view.visualRect(model.index(1, 0)).center();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(doubleClicked, model.index(1, 0));
    QCOMPARE(standard.count(), 0);
    QVERIFY(!view.isExpanded(model.index(1, 0)));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
    QApplication::sendEvent(view.viewport(), &menu);
    QCOMPARE(rightClicked, model.index(1, 0));

    // The model's own format (moves in the group editor) travels without a payload.
    view.SetMimeType(QStringLiteral("application/x-qstandarditemmodeldatalist"));
    std::unique_ptr<QMimeData> data(view.DragDataFor(model.index(0, 0, model.index(1, 0))));
    QVERIFY(data && data->hasFormat(view.MimeType()));
    QVERIFY(data->data(view.MimeType()).isEmpty());
}

void CTreeViewsTest::cameraMenu()
{
    tagTreeCore core;
    core.channels[0]->SetChannelType(2);
    CBusinessInterfaceMgr notices;
    QSignalSpy shown(&notices, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    CMainviewGroupModel model;
    CMainviewGroupView view;
    view.setModel(&model);
    QSignalSpy config(&view, &CMainviewGroupView::SignalMenuShowConfig);

    view.setCurrentIndex(model.index(0, 0, model.index(0, 0)));
    QMenu* menu = view.PrepareMenu();
    QVERIFY(menu != nullptr);
    QVERIFY(!Entry(menu, "Camera State")->isEnabled());
    QVERIFY(!Entry(menu, "Main Stream")->isEnabled());
    QVERIFY(!Entry(menu, "Sub Stream")->isEnabled());
    QVERIFY(Entry(menu, "Camera Configure")->isEnabled());
    QVERIFY(Entry(menu, "Synchronize Time")->isEnabled());
    QVERIFY(ShowsTick(Entry(menu, "Main Stream"), true));
    Entry(menu, "Camera Configure")->trigger();
    QCOMPARE(config.count(), 1);
    QCOMPARE(config.at(0).at(0).toUInt(), core.groups[0]->GetStream(0)->GetLSH());

    // An ordinary camera: choosing its own stream stores nothing, the other one is stored.
    const QModelIndex camera = model.index(1, 0, model.index(0, 0));
    view.setCurrentIndex(camera);
    menu = view.PrepareMenu();
    QVERIFY(Entry(menu, "Sub Stream")->isEnabled());
    Entry(menu, "Main Stream")->trigger();
    QCOMPARE(shown.count(), 0);
    Entry(menu, "Sub Stream")->trigger();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(),
             QStringLiteral("Save successful. It will take effect after reconnecting."));
    QVERIFY(!view.IsMainStream(camera));
    menu = view.PrepareMenu();
    QVERIFY(ShowsTick(Entry(menu, "Sub Stream"), true));
    QVERIFY(ShowsTick(Entry(menu, "Main Stream"), false));

    // Clips rows and two selected rows give no menu.
    view.setCurrentIndex(model.index(5, 0, model.index(0, 0)));
    QVERIFY(view.PrepareMenu() == nullptr);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.selectionModel()->select(QItemSelection(camera, model.index(2, 0, model.index(0, 0))),
                                  QItemSelectionModel::ClearAndSelect);
    QVERIFY(view.PrepareMenu() == nullptr);
}

void CTreeViewsTest::groupMenu()
{
    tagTreeCore core;
    for (int c = 0; c < 5; ++c)
        core.channels[std::size_t(5 + c)]->SetChannelType(2); // group 1: zero channels only
    core.groups[2]->GetStream(1)->SetStreamType(Dizid::tagStreamData::StreamTypes(1)); // group 2: mixed
    CBusinessInterfaceMgr notices;
    QSignalSpy shown(&notices, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    CMainviewGroupModel model;
    CMainviewGroupView view;
    view.setModel(&model);
    view.collapseAll();

    bool expanded = false;
    bool collapsed = false;
    view.GetGroupExpandState(expanded, collapsed);
    QVERIFY(!expanded && collapsed);
    view.setCurrentIndex(model.index(2, 0));
    QMenu* menu = view.PrepareMenu();
    QVERIFY(ShowsTick(Entry(menu, "All Shrink"), true));
    QVERIFY(ShowsTick(Entry(menu, "All Main Stream"), false));
    QVERIFY(ShowsTick(Entry(menu, "All Sub Stream"), false));
    Entry(menu, "All Expand")->trigger();
    QVERIFY(view.isExpanded(model.index(3, 0)));
    menu = view.PrepareMenu();
    QVERIFY(ShowsTick(Entry(menu, "All Expand"), true));

    // Mixed group: every camera becomes main, with the message.
    Entry(menu, "All Main Stream")->trigger();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(),
             QStringLiteral("Setting succeed, it will take effect after reconnecting."));
    bool main = false;
    bool sub = false;
    view.GetGroupStreamType(model.index(2, 0), main, sub);
    QVERIFY(main && !sub);

    // Zero channels only: shown as all main, and nothing is set either way.
    view.setCurrentIndex(model.index(1, 0));
    menu = view.PrepareMenu();
    QVERIFY(ShowsTick(Entry(menu, "All Main Stream"), true));
    Entry(menu, "All Sub Stream")->trigger();
    QCOMPARE(shown.count(), 1);
    QVERIFY(!view.SetAllStreamType(model.index(1, 0), false));

    // An empty group and a tree without groups.
    model.addGroup(Groups().CreateGroup("empty"));
    view.GetGroupStreamType(model.index(4, 0), main, sub);
    QVERIFY(!main && !sub);
    CMainviewGroupView bare;
    CMainviewGroupModel none;
    while (none.GroupCount() > 0)
        none.DeleteGroup(none.GetGroup(0));
    bare.setModel(&none);
    bare.GetGroupExpandState(expanded, collapsed);
    QVERIFY(expanded && collapsed);
}

void CTreeViewsTest::liveViewDrops()
{
    tagTreeCore core;
    CMainviewGroupModel model;
    COpenMainviewGroupView view;
    QVERIFY(ShowTree(view, model, 900, true));
    CPreviewPlayWnd window;
    QWidget other;
    COpenMainviewGroupView otherTree;
    QVERIFY(view.IsAcceptableDragInfo(&window));
    QVERIFY(view.IsAcceptableDragInfo(&otherTree));
    QVERIFY(!view.IsAcceptableDragInfo(&other));

    QSignalSpy drops(&view, &CMainviewGroupView::DropSig);
    QMimeData windowData;
    windowData.setData(QStringLiteral("PreviewWndIndex/0"), QByteArray("1"));
    const QPoint camera = view.visualRect(model.index(2, 0, model.index(1, 0))).center();
    QVERIFY(view.HandleDrop(&window, &windowData, camera));
    QCOMPARE(drops.count(), 0);
    QMimeData treeData;
    treeData.setData(QStringLiteral("Group/Stream"), QByteArray(4, '\0'));
    QVERIFY(!view.HandleDrop(&view, &treeData, camera));
    QVERIFY(!view.HandleDrop(nullptr, &treeData, camera));
    QCOMPARE(drops.count(), 0);
    QVERIFY(view.HandleDrop(&otherTree, &treeData, camera));
    QVERIFY(view.HandleDrop(&otherTree, &treeData, view.visualRect(model.index(3, 0)).center()));
    QCOMPARE(drops.count(), 2);
    QCOMPARE(drops.at(0).at(0).toInt(), 1);
    QCOMPARE(drops.at(0).at(1).toInt(), 2);
    QCOMPARE(drops.at(0).at(2).value<void*>(), static_cast<void*>(&otherTree));
    QCOMPARE(drops.at(1).at(0).toInt(), -1);
    QCOMPARE(drops.at(1).at(1).toInt(), 3);
}

QObject* ModelsTest::NewTreeViewsTest()
{
    return new CTreeViewsTest;
}

#include "TreeViewsTest.moc"
