// The camera import page filled from the simulator's import site, the group name dialog, the
// group menu and the device information pop-up with live rates, under the application style;
// one screenshot each (screenshots/import/ in the build folder).
#include "ImportFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "support/PageShot.h"
#include "ui/ImportView/DevinfoMoreWidget.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/import/GroupInfoWnd.h"
#include "ui/import/ImportGroupWidget.h"
#include "ui/import/ImportStream.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/pictures/PictureGroup.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "support/QtTestMain.h"
#include "support/UiThreadWatch.h"

using namespace ImportTest;

namespace
{
void Save(QWidget& widget, const QString& name)
{
    DizidTest::SavePageShot(widget, name);
}

CGroupModel& GroupModel()
{
    return *Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}
} // namespace

class ImportGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importPageAndItsDialogs();
};

void ImportGalleryTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void ImportGalleryTest::importPageAndItsDialogs()
{
    CImportWorld world(true);
    std::vector<DeviceHandle> devices;
    for (const char* name : {"front-dvr", "yard-dvr", "gate-ipc"})
    {
        devices.push_back(world.AddSimDevice(name));
        QVERIFY(DizidTest::OffUiThread([&] { return devices.back()->Login(); }));
    }
    CImportWorld::RebuildModels();
    CImportStream page(nullptr);
    page.resize(1062, 749);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ImportDeviceToGroup(devices[0]);
    page.ImportDeviceToGroup(devices[2]);
    const GroupHandle office = page.GroupWidget()->CreatDeviceGroup("Back Office");
    QVERIFY(!office.Empty());
    QTRY_VERIFY_WITH_TIMEOUT(!page.DeviceTree()->IsLoadingPictures(), 30000);
    const QModelIndex front = GroupModel().index(0, 0);
    page.GroupWidget()->SetExpanded(front, true);
    page.GroupWidget()->SetCurrentGroupViewIndex(GroupModel().index(1, 0, front));
    page.DeviceTree()->PictureGroup()->SelectPicture(page.DeviceTree()->GroupIdOfRow(1), 2);
    QTest::qWait(50);
    Save(page, "import-page");

    CGroupInfoWnd name(&page, CGroupInfoWnd::Group);
    name.SetTitle("Modify Group");
    name.SetName("Back Office");
    name.show();
    QVERIFY(QTest::qWaitForWindowExposed(&name));
    Save(name, "group-name-dialog");
    name.hide();

    QMenu* menu = page.GroupWidget()->GroupMenu();
    QModelIndex group = GroupModel().index(0, 0);
    page.GroupWidget()->ItemRightClicked(group);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    Save(*menu, "group-menu");
    menu->hide();

    // The pop-up as a plain frame, with the first device's figures and live rates.
    CDevinfoMoreWidget info(nullptr);
    info.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    // Showing activates windows, which stops tests: the test starts once the window is up.
    QTest::qWait(300);
    QVERIFY(info.UpdateDevInfo(1, devices[0]));
    QTRY_VERIFY(info.findChildren<QLabel*>().last()->text().contains("kbps"));
    info.adjustSize();
    Save(info, "device-info");
    info.StopUpdate();
    page.OnClose();
}

DIZID_QTEST_MAIN(ImportGalleryTest)
#include "ImportGalleryTest.moc"
