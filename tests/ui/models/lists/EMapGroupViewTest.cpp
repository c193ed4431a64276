// The e-map tree view over the e-map model on a real core: which rows may be dragged onto the map
// and with which bytes, the drag gesture, presses and context-menu requests; and the tree filled
// with a small site under the application style, saved as a screenshot (screenshots/models-lists/).
#include "ui/models/lists/EMapGroupView.h"
#include "support/ScreenshotCheck.h"
#include "ui/models/CoreFixture.h"
#include "ui/models/lists/EmapModel.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "support/QtTestMain.h"

using namespace ModelsTest;

namespace
{
// Keeps the drags it is asked to run instead of running them.
class CRecordingView : public CEMapGroupView
{
public:
    void RunDrag(QMimeData* data) override
    {
        m_formats << data->formats();
        m_payloads << data->data(QStringLiteral("Group/StreamMap"));
        delete data;
    }
    QStringList m_formats;
    QList<QByteArray> m_payloads;
};

// Groups (rows): 0 "Lobby" with an unlocked map, cameras 0 and 2 of 4 placed; 1 "Parking" without
// a map; 2 "Warehouse" with an unlocked map and three cameras; 3 "Roof" with a locked map.
struct tagSite
{
    std::unique_ptr<CCoreFixture> core = std::make_unique<CCoreFixture>();
    std::vector<GroupHandle> groups;
};

tagSite BuildSite()
{
    tagSite site;
    const auto channels = site.core->AddDevice("NVR-Building-A", 12);
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
        if (i != 3 && i != 5)
            channels[i]->Enable();
    }
    const std::vector<std::pair<const char*, QStringList>> layout = {
        {"Lobby", {"Main Entrance", "Reception Desk", "Elevator Hall", "Stairwell B"}},
        {"Parking", {"Ramp Level 1", "Exit Gate"}},
        {"Warehouse", {"Loading Dock", "Aisle 4", "Cold Store"}},
        {"Roof", {"Antenna Mast"}}};
    std::size_t next = 0;
    for (const auto& [name, cameras] : layout)
    {
        const GroupHandle group = CCoreFixture::AddGroup(name, {});
        for (const QString& camera : cameras)
            group->CreateStream(channels[next++], 1000)->SetName(camera.toStdString());
        site.groups.push_back(group);
    }
    const auto lobby = Emaps().CreateEmap(site.groups[0], "/maps/lobby.png");
    lobby->SetName("Lobby floor plan");
    const auto lobbyCameras = CCoreFixture::Streams(site.groups[0]);
    lobby->CreateHotSpot(lobbyCameras[0]);
    lobby->CreateHotSpot(lobbyCameras[2]);
    Emaps().CreateEmap(site.groups[2], "/maps/warehouse.png")->SetName("Warehouse plan");
    Emaps().CreateEmap(site.groups[3], "/maps/roof.png")->SetIsLockScale(true);
    return site;
}

QPoint Centre(const QTreeView& view, const QModelIndex& index)
{
    return view.visualRect(index).center();
}

void Send(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The view over the model, every group open, shown at the size.
bool ShowTree(CEMapGroupView& view, EmapModel& model, const QSize& size)
{
    view.setModel(&model);
    view.expandAll();
    view.resize(size);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

} // namespace

class CEMapGroupViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dragData_data();
    void dragData();
    void dragGesture();
    void pressesAndMenuRequests();
    void screenshot();
};

void CEMapGroupViewTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void CEMapGroupViewTest::dragData_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row"); // -1: the group row itself
    QTest::addColumn<QByteArray>("payload");
    const QByteArray none;
    QTest::newRow("group row") << 0 << -1 << none;
    QTest::newRow("map row") << 0 << 0 << none;
    QTest::newRow("camera on the map") << 0 << 1 << none;
    QTest::newRow("camera not on the map") << 0 << 2 << QByteArray::fromHex("0000000002000000");
    QTest::newRow("disabled camera not on the map") << 0 << 4 << QByteArray::fromHex("0000000004000000");
    QTest::newRow("group without a map") << 1 << 0 << none;
    QTest::newRow("third camera of group row 2") << 2 << 3 << QByteArray::fromHex("0200000003000000");
    QTest::newRow("locked map") << 3 << 1 << none;
}

void CEMapGroupViewTest::dragData()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QByteArray, payload);
    tagSite site = BuildSite();
    EmapModel model;
    CEMapGroupView view;
    view.setModel(&model);
    const QModelIndex groupIndex = model.index(group, 0);
    std::unique_ptr<QMimeData> data(view.DragDataFor(row < 0 ? groupIndex : model.index(row, 0, groupIndex)));
    if (payload.isEmpty())
    {
        QVERIFY(data == nullptr);
        return;
    }
    QVERIFY(data != nullptr);
    QCOMPARE(data->formats(), QStringList{"Group/StreamMap"});
    QCOMPARE(data->data("Group/StreamMap"), payload);
}

// A left-button move from a camera row past the start distance drags it once; shorter moves, moves
// with only the right button held and moves over another model start nothing.
void CEMapGroupViewTest::dragGesture()
{
    tagSite site = BuildSite();
    EmapModel model;
    CRecordingView view;
    QVERIFY(ShowTree(view, model, QSize(300, 500)));
    QWidget* port = view.viewport();
    const QPoint camera = Centre(view, model.index(2, 0, model.index(0, 0)));
    const int far = QApplication::startDragDistance();

    Send(port, QEvent::MouseButtonPress, camera, Qt::LeftButton, Qt::LeftButton);
    Send(port, QEvent::MouseMove, camera + QPoint(far - 1, 0), Qt::NoButton, Qt::LeftButton);
    QVERIFY(view.m_payloads.isEmpty());
    Send(port, QEvent::MouseMove, camera + QPoint(far, 0), Qt::NoButton, Qt::RightButton);
    QVERIFY(view.m_payloads.isEmpty());
    Send(port, QEvent::MouseMove, camera + QPoint(0, far), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view.m_payloads, QList<QByteArray>{QByteArray::fromHex("0000000002000000")});
    QCOMPARE(view.m_formats, QStringList{"Group/StreamMap"});
    Send(port, QEvent::MouseButtonRelease, camera + QPoint(0, far), Qt::LeftButton, Qt::NoButton);

    // A right press elsewhere leaves the press point where the left press put it.
    Send(port, QEvent::MouseButtonPress, camera, Qt::LeftButton, Qt::LeftButton);
    const QPoint placed = Centre(view, model.index(1, 0, model.index(0, 0)));
    Send(port, QEvent::MouseButtonPress, placed, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    Send(port, QEvent::MouseMove, placed + QPoint(3 * far, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view.m_payloads.size(), 2);
    QCOMPARE(view.m_payloads.last(), QByteArray::fromHex("0000000002000000"));

    CGroupModel plain;
    view.setModel(&plain);
    const QPoint plainCamera = Centre(view, plain.index(0, 0, plain.index(0, 0)));
    Send(port, QEvent::MouseButtonPress, plainCamera, Qt::LeftButton, Qt::LeftButton);
    Send(port, QEvent::MouseMove, plainCamera + QPoint(0, far), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view.m_payloads.size(), 2);
}

// Any button's press on a row makes it current and reports it; a context-menu request reports the
// row under it and nothing over empty space.
void CEMapGroupViewTest::pressesAndMenuRequests()
{
    tagSite site = BuildSite();
    EmapModel model;
    CEMapGroupView view;
    QVERIFY(ShowTree(view, model, QSize(300, 600)));
    QSignalSpy pressed(&view, &CEMapGroupView::PressedSig);
    QSignalSpy menus(&view, &CEMapGroupView::ItemRightClicked);
    const QModelIndex mapRow = model.index(0, 0, model.index(2, 0));

    Send(view.viewport(), QEvent::MouseButtonPress, Centre(view, mapRow), Qt::RightButton, Qt::RightButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.last().at(0).value<QModelIndex>(), mapRow);
    QCOMPARE(view.currentIndex(), mapRow);

    QContextMenuEvent overRow(QContextMenuEvent::Mouse, Centre(view, mapRow),
                              view.viewport()->mapToGlobal(Centre(view, mapRow)));
    QApplication::sendEvent(view.viewport(), &overRow);
    QCOMPARE(menus.count(), 1);
    QCOMPARE(menus.last().at(0).value<QModelIndex>(), mapRow);
    QContextMenuEvent overNothing(QContextMenuEvent::Mouse, QPoint(150, 590),
                                  view.viewport()->mapToGlobal(QPoint(150, 590)));
    QApplication::sendEvent(view.viewport(), &overNothing);
    QCOMPARE(menus.count(), 1);
}

void CEMapGroupViewTest::screenshot()
{
    tagSite site = BuildSite();
    EmapModel model;
    CEMapGroupView view;
    QVERIFY(ShowTree(view, model, QSize(260, 440)));
    view.setCurrentIndex(model.index(1, 0, model.index(2, 0)));
    const QImage shot = view.grab().toImage();
    const QString file = QDir(DIZID_SCREENSHOT_DIR).filePath("emap-tree.png");
    QVERIFY2(shot.save(file), qPrintable(file));
    QVERIFY(!DizidTest::IsSingleColour(shot));
}

DIZID_QTEST_MAIN(CEMapGroupViewTest)
#include "EMapGroupViewTest.moc"
