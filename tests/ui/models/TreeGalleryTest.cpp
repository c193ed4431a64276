// The live-view camera tree, the group tree and the camera menu filled with a small site under
// the application style; one screenshot each (screenshots/models-tree/ in the build folder).
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QtTest>

#include "CoreFixture.h"
#include "support/PageShot.h"
#include "ui/models/GroupModel.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/views/GroupTreeView.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include "support/QtTestMain.h"

using namespace ModelsTest;

namespace
{

struct tagSite
{
    const char* group;
    QStringList cameras;
};

// A site of three groups; the cameras of the second device's last channels are offline.
void BuildSite(CCoreFixture& core)
{
    const std::vector<tagSite> site = {
        {"Lobby", {"Main Entrance", "Reception Desk", "Elevator Hall"}},
        {"Parking Garage", {"Ramp Level 1", "Ramp Level 2", "Pay Station", "Exit Gate"}},
        {"Warehouse North", {"Loading Dock", "Aisle 4"}},
    };
    const auto channels = core.AddDevice("NVR-Building-A", 9);
    for (const auto& channel : channels)
        channel->Enable();
    std::size_t next = 0;
    for (const auto& entry : site)
    {
        const GroupHandle group = CCoreFixture::AddGroup(entry.group, {});
        for (const QString& name : entry.cameras)
        {
            const StreamHandle camera = group->CreateStream(channels[next++], 1000);
            camera->SetName(name.toStdString());
        }
    }
    channels[6]->Disable();
    channels[7]->Disable();
}

void Save(QWidget& widget, const QString& name)
{
    DizidTest::SavePageShot(widget, name);
}

} // namespace

class CTreeGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liveViewTree();
    void groupTree();
};

void CTreeGalleryTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void CTreeGalleryTest::liveViewTree()
{
    CCoreFixture core;
    BuildSite(core);
    CMainviewGroupModel model;
    CMainviewGroupView view;
    view.setModel(&model);
    view.resize(260, 460);
    view.collapse(model.index(2, 0));
    const QModelIndex lobby = model.index(0, 0);
    model.AddPreview(model.index(0, 0, lobby));
    model.AddPreview(model.index(1, 0, lobby));
    model.AddRecord(model.index(1, 0, lobby));
    view.setCurrentIndex(model.index(2, 0, lobby));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Save(view, QStringLiteral("liveview-tree"));

    QMenu* menu = view.PrepareMenu();
    QVERIFY(menu != nullptr);
    menu->popup(view.mapToGlobal(QPoint(120, 80)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    Save(*menu, QStringLiteral("liveview-camera-menu"));
    menu->hide();
}

void CTreeGalleryTest::groupTree()
{
    CCoreFixture core;
    BuildSite(core);
    CGroupModel model;
    CGroupTreeView view;
    view.setModel(&model);
    view.SetMultiSelectEnabled(true);
    view.resize(260, 400);
    view.setCurrentIndex(model.index(1, 0, model.index(1, 0)));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Save(view, QStringLiteral("group-tree"));
}

DIZID_QTEST_MAIN(CTreeGalleryTest)
#include "TreeGalleryTest.moc"
