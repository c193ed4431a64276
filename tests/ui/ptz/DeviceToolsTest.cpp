#include "DeviceToolsTest.h"

#include "PtzSite.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/Audio/Intercom/BroadcastCtrl.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "support/DevSimProcess.h"
#include "support/TempDir.h"
#include "support/UiThreadWatch.h"
#include "support/VoiceTestDevices.h"
#include "ui/devicetools/BroadCastWidget.h"
#include "ui/devicetools/DeviceBroadCastModel.h"
#include "ui/devicetools/DeviceSetalarm.h"
#include "ui/devicetools/DeviceToolHooks.h"
#include "ui/devicetools/DeviceToolLists.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/view/TableView.h"

#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace
{
Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

QString Picture(const DizidTest::CTempDir& dir, const char* name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QPainter(&image).fillRect(0, 0, width / 2, height / 2, Qt::yellow);
    const QString path = QString::fromStdString(dir.Path()) + "/" + name;
    image.save(path);
    return path;
}

int ArmedLinks(DizidTest::CPtzSite& site, const char* device)
{
    const auto numbers =
        Dizid::Test::CDevSimProcess::AnswerNumbers(site.Sim().Command(std::string("armed ") + device));
    return numbers.empty() ? -1 : static_cast<int>(numbers[0]);
}

std::pair<int, unsigned long long> Broadcast(DizidTest::CPtzSite& site, const char* device)
{
    const auto numbers =
        Dizid::Test::CDevSimProcess::AnswerNumbers(site.Sim().Command(std::string("broadcast ") + device));
    return numbers.size() < 2 ? std::make_pair(-1, 0ull) : std::make_pair(int(numbers[0]), numbers[1]);
}

int RowOf(QStandardItemModel* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->text() == name)
            return row;
    return -1;
}
} // namespace

void DeviceToolsTest::initTestCase()
{
    Alarms().InitAlarmMgr(Dizid::InfoModelAlarmSources(), Dizid::InfoModelAlarmSources());
}

void DeviceToolsTest::cleanupTestCase()
{
    DeviceBroadCastModel::ReleaseShared();
    Alarms().UninitAlarmMgr();
}

void DeviceToolsTest::cleanup()
{
    QVERIFY(m_site.LoginAs("root"));
    m_site.ClearNotices();
}

// A picture keeps its aspect: shrunk to fit the picture area, never enlarged; a path that names no
// picture shows none.  Every picture shown is logged.
void DeviceToolsTest::pictureViewerFitsThePictureAndLogsEveryPicture()
{
    DizidTest::CTempDir dir;
    const QString small = Picture(dir, "small.png", 120, 80);
    const QString wide = Picture(dir, "wide.png", 3000, 60);
    const QString snapshot = Picture(dir, "snapshot.jpg", 720, 576);
    auto* viewer = new SnapShotDialog(nullptr);
    QPointer<SnapShotDialog> guard(viewer);
    const QLabel* area = viewer->PictureArea();
    const size_t logged = m_site.CountOperationRows(900);
    // As the snapshot notice opens it: the file first, then the dialog is laid out and shown.
    viewer->SetSnapFile(snapshot);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(viewer->testAttribute(Qt::WA_DeleteOnClose));
    QTRY_COMPARE(area->pixmap().size(), QSize(720, 576).scaled(area->size(), Qt::KeepAspectRatio));
    QVERIFY(area->pixmap().height() > 400);

    viewer->SetSnapFile(QString::fromStdString(dir.Path())); // a folder: nothing shown
    QVERIFY(area->pixmap().isNull());
    QCOMPARE(viewer->PathField()->currentText(), QString::fromStdString(dir.Path()));
    viewer->SetSnapFile(small);
    QCOMPARE(area->pixmap().size(), QSize(120, 80));
    viewer->SetSnapFile(wide);
    QCOMPARE(area->pixmap().size(), QSize(3000, 60).scaled(area->size(), Qt::KeepAspectRatio));
    viewer->SetSnapFile(wide); // the same again is shown and logged again
    QCOMPARE(viewer->PathField()->count(), 1);
    QCOMPARE(m_site.CountOperationRows(900), logged + 4);

    // A smaller dialog fits the picture again.
    viewer->resize(500, 400);
    QTRY_COMPARE(area->pixmap().size(), QSize(3000, 60).scaled(area->size(), Qt::KeepAspectRatio));
    viewer->close();
    QTRY_VERIFY(guard.isNull());
}

// The title bar's snapshot viewer opens on the capture folder: the path, no picture, no row.
void DeviceToolsTest::titleBarOpensTheToolsOnTheCaptureFolder()
{
    qDizid::InstallDeviceToolHooks();
    QVERIFY(qDizid::CTitleHooks::ShowBroadcast);
    QVERIFY(qDizid::CTitleHooks::RunDeviceSetalarm);
    QVERIFY(!qDizid::CTitleHooks::CreateViewer(qDizid::CTitleHooks::FilePlayer, nullptr));
    DizidTest::CTempDir capture;
    const size_t logged = m_site.CountOperationRows(900);
    QPointer<QWidget> viewer =
        qDizid::CTitleHooks::CreateViewer(qDizid::CTitleHooks::SnapshotBrowser, nullptr);
    QVERIFY(qobject_cast<SnapShotDialog*>(viewer));
    viewer->show();
    qDizid::CTitleHooks::SetSnapshotFolder(viewer, QString::fromStdString(capture.Path()));
    auto* snapshot = qobject_cast<SnapShotDialog*>(viewer);
    QCOMPARE(snapshot->PathField()->currentText(), QString::fromStdString(capture.Path()));
    QVERIFY(snapshot->PictureArea()->pixmap().isNull());
    QCOMPARE(m_site.CountOperationRows(900), logged);
    viewer->close();
    QTRY_VERIFY(viewer.isNull());
}

void DeviceToolsTest::pictureViewerShowsTheLastOfDroppedFiles()
{
    DizidTest::CTempDir dir;
    QList<QUrl> urls;
    for (const char* name : {"a.png", "b.png", "c.png"})
        urls << QUrl::fromLocalFile(Picture(dir, name, 50 + 10 * int(urls.size()), 40));
    SnapShotDialog viewer(nullptr);
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.show();
    const size_t logged = m_site.CountOperationRows(900);
    QMimeData files;
    files.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewer, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewer, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(viewer.PathField()->currentText(), urls.last().toLocalFile());
    QCOMPARE(viewer.PictureArea()->pixmap().size(), QSize(70, 40));
    QCOMPARE(m_site.CountOperationRows(900), logged + 3);

    QMimeData text;
    text.setText("not a file");
    QDropEvent empty(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject&>(viewer).event(&empty);
    QVERIFY(empty.isAccepted());
    QCOMPARE(viewer.PathField()->currentText(), urls.last().toLocalFile());
}

void DeviceToolsTest::armingShowsOnTheArmedLinksAndIsLogged()
{
    const size_t armedRows = m_site.CountOperationRows(2100);
    {
        CDeviceSetalarm dialog(nullptr);
        QCOMPARE(dialog.TabWidget()->tabText(0), QString("DVR"));
        QCOMPARE(dialog.TabWidget()->tabText(1), QString("NVR"));
        QStandardItemModel* devices = dialog.DeviceModel();
        QCOMPARE(devices->rowCount(), 3);
        QCOMPARE(devices->item(RowOf(devices, "dvr1"), 1)->toolTip(), QString("Off Guard"));
        // Ticked and cleared again before Confirm: nothing for ipc1.
        devices->item(RowOf(devices, "ipc1"))->setCheckState(Qt::Checked);
        devices->item(RowOf(devices, "ipc1"))->setCheckState(Qt::Unchecked);
        devices->item(RowOf(devices, "dvr1"))->setCheckState(Qt::Checked);
        devices->item(RowOf(devices, "dvr2"))->setCheckState(Qt::Checked);
        dialog.OnClickOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QTRY_COMPARE(ArmedLinks(m_site, "dvr1"), 1);
    QTRY_COMPARE(ArmedLinks(m_site, "dvr2"), 1);
    QCOMPARE(ArmedLinks(m_site, "ipc1"), 0);
    const auto rows = m_site.OperationRows();
    std::vector<uint32_t> armedDevices;
    for (const auto& row : rows)
        if (row.code == 2100)
        {
            QCOMPARE(row.content, std::string("Set Armed"));
            QCOMPARE(row.user, m_site.UserKey("root"));
            armedDevices.push_back(row.device);
        }
    QCOMPARE(armedDevices.size(), armedRows + 2);
    QVERIFY(std::count(armedDevices.begin(), armedDevices.end(), m_site.m_dvr1->GetLSH()) == 1);

    {
        CDeviceSetalarm dialog(nullptr);
        QStandardItemModel* devices = dialog.DeviceModel();
        QCOMPARE(devices->item(RowOf(devices, "dvr1"), 1)->toolTip(), QString("On Guard"));
        QCOMPARE(devices->item(RowOf(devices, "dvr1"))->checkState(), Qt::Checked);
        const size_t before = m_site.OperationRows().size();
        dialog.OnClickOk(); // nothing changed: nothing applied or logged
        QCOMPARE(m_site.OperationRows().size(), before);
    }
    {
        CDeviceSetalarm dialog(nullptr);
        QStandardItemModel* devices = dialog.DeviceModel();
        devices->item(RowOf(devices, "dvr1"))->setCheckState(Qt::Unchecked);
        devices->item(RowOf(devices, "dvr2"))->setCheckState(Qt::Unchecked);
        dialog.OnClickOk();
    }
    QTRY_COMPARE(ArmedLinks(m_site, "dvr1"), 0);
    QTRY_COMPARE(ArmedLinks(m_site, "dvr2"), 0);
    QVERIFY(!Alarms().IsOnGuardDevice(m_site.m_dvr1->GetLSH()));
    QCOMPARE(m_site.CountOperationRows(2101), size_t(2));
}

// NVRs are armed through the header box of their tab, and logged by name as well.
void DeviceToolsTest::armingNVRsByTheHeaderBoxIsLogged()
{
    {
        CDeviceSetalarm dialog(nullptr);
        dialog.TabWidget()->setCurrentIndex(1);
        auto* table = dialog.TabWidget()->currentWidget()->findChild<CTableView*>();
        QVERIFY(table != nullptr);
        QCOMPARE(dialog.NVRModel()->rowCount(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        table->header()->viewport()->repaint();
        QTest::mouseClick(table->header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, table->header()->height() / 2));
        QCOMPARE(dialog.NVRModel()->item(0)->checkState(), Qt::Checked);
        dialog.OnClickOk();
    }
    QTRY_COMPARE(ArmedLinks(m_site, "nvr1"), 1);
    {
        CDeviceSetalarm dialog(nullptr);
        dialog.NVRModel()->item(0)->setCheckState(Qt::Unchecked);
        dialog.OnClickOk();
    }
    QTRY_COMPARE(ArmedLinks(m_site, "nvr1"), 0);
    std::vector<std::string> logged;
    for (const auto& row : m_site.OperationRows())
        if (row.code == 2100 || row.code == 2101)
            logged.push_back(row.content);
    QVERIFY(std::count(logged.begin(), logged.end(), "Set Armed nvr1") == 1);
    QVERIFY(std::count(logged.begin(), logged.end(), "Set Unarmed nvr1") == 1);
}

void DeviceToolsTest::armingNeedsTheDeviceManagementRight()
{
    QVERIFY(m_site.LoginAs("op"));
    QVERIFY(m_site.GrantOp(1, {}));
    CDeviceSetalarm dialog(nullptr);
    QStandardItemModel* devices = dialog.DeviceModel();
    devices->item(RowOf(devices, "dvr1"))->setCheckState(Qt::Checked);
    dialog.OnClickOk();
    QVERIFY(!Alarms().IsOnGuardDevice(m_site.m_dvr1->GetLSH()));
    QCOMPARE(m_site.m_toasts, QStringList{"No device management privilege."});
    QCOMPARE(ArmedLinks(m_site, "dvr1"), 0);
}

void DeviceToolsTest::broadcastBatchReachesThreeDevicesAndLeaves()
{
    Dizid::Test::CVoiceTestDevices voice;
    CBroadCastWidget window(nullptr);
    DeviceBroadCastModel* model = DeviceBroadCastModel::Shared();
    QCOMPARE(model->rowCount(), 3);
    const size_t logged = m_site.CountOperationRows(2000);

    window.OnHeadClicked(Qt::Checked);
    QCOMPARE(model->Participants().size(), 3);
    QCOMPARE(m_site.m_toasts, QStringList{"Start broadcast succeed."});
    for (const char* device : {"dvr1", "dvr2", "ipc1"})
    {
        QCOMPARE(model->item(RowOf(model, device))->checkState(), Qt::Checked);
        QTRY_VERIFY2(Broadcast(m_site, device).first == 1 && Broadcast(m_site, device).second > 0, device);
    }
    QVERIFY(model->IsDeviceBroadcast(m_site.m_dvr2->GetLSH()));

    m_site.ClearNotices();
    window.OnHeadClicked(Qt::Checked); // every row has the state already: no batch
    QVERIFY(m_site.m_toasts.isEmpty());

    window.OnHeadClicked(Qt::Unchecked);
    QCOMPARE(m_site.m_toasts, QStringList{"Stop broadcast succeed."});
    QVERIFY(model->Participants().isEmpty());
    QVERIFY(!Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance()->IsStarted());
    for (const char* device : {"dvr1", "dvr2", "ipc1"})
        QTRY_COMPARE(Broadcast(m_site, device).first, 0);
    QCOMPARE(m_site.CountOperationRows(2000), logged + 6);
}

// A participant that logs out while a batch runs leaves the broadcast and stays out: the batch's
// copy of the participants does not put it back.
void DeviceToolsTest::broadcastMemberLoggingOutDuringABatchStaysOut()
{
    Dizid::Test::CVoiceTestDevices voice;
    CBroadCastWidget window(nullptr);
    DeviceBroadCastModel* model = DeviceBroadCastModel::Shared();
    const uint32_t dvr1 = m_site.m_dvr1->GetLSH();
    model->item(RowOf(model, "dvr1"))->setCheckState(Qt::Checked);
    QVERIFY(model->Participants().contains(dvr1));
    // The batch (dvr2 and ipc1 join) is held at ipc1 until dvr1 has logged out.
    m_site.Sim().Command("stall ipc1 600000");
    QTimer during;
    QObject::connect(&during, &QTimer::timeout,
                     [&]
                     {
                         const auto held =
                             Dizid::Test::CDevSimProcess::AnswerNumbers(m_site.Sim().Command("held ipc1"));
                         if (held.empty() || held[0] < 1)
                             return;
                         during.stop();
                         model->OnDeviceLoggedOut(dvr1);
                         m_site.Sim().Command("stall ipc1 0");
                     });
    during.start(20);
    window.OnHeadClicked(Qt::Checked);
    QVERIFY(!during.isActive());

    QVERIFY(!model->Participants().contains(dvr1));
    QCOMPARE(model->item(RowOf(model, "dvr1"))->checkState(), Qt::Unchecked);
    QVERIFY(model->Participants().contains(m_site.m_dvr2->GetLSH()));
    QCOMPARE(model->Participants().size(), 2);
    QTRY_COMPARE(Broadcast(m_site, "dvr1").first, 0);
    QTRY_COMPARE(Broadcast(m_site, "ipc1").first, 1);
    window.OnHeadClicked(Qt::Unchecked);
    QVERIFY(model->Participants().isEmpty());
}

void DeviceToolsTest::broadcastRowsActOnTheirOwnDevice()
{
    Dizid::Test::CVoiceTestDevices voice;
    CBroadCastWidget window(nullptr);
    DeviceBroadCastModel* model = DeviceBroadCastModel::Shared();
    const uint32_t dvr2 = m_site.m_dvr2->GetLSH();
    const int row = RowOf(model, "dvr2");

    model->item(row)->setCheckState(Qt::Checked);
    QVERIFY(model->Participants().contains(dvr2));
    QTRY_COMPARE(Broadcast(m_site, "dvr2").first, 1);
    QCOMPARE(Broadcast(m_site, "dvr1").first, 0);
    // A device added meanwhile gets its row when a window opens, a deleted one loses it.
    auto& manager = *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
    Dizid::CHandle<Dizid::CDevice> added =
        manager.CreateDeviceByIP("dvr9", "127.0.0.99", 8000, "admin", "pw", "");
    QVERIFY(!added.Empty());
    const uint32_t addedKey = added->GetLSH();
    {
        CBroadCastWidget another(nullptr);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->item(model->RowOfDevice(addedKey))->text(), QString("dvr9"));
    }
    manager.Delete(added);
    CBroadCastWidget(nullptr).close();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->RowOfDevice(addedKey), -1);
    QVERIFY(model->Participants().contains(dvr2));
    // A rename does not join again.
    model->OnDeviceRenamed(dvr2, "warehouse");
    QCOMPARE(model->item(row)->text(), QString("warehouse"));
    QCOMPARE(model->Participants().size(), 1);
    QCOMPARE(Broadcast(m_site, "dvr2").first, 1);
    // Logging out leaves; the last one leaving stops the capture.
    model->OnDeviceLoggedOut(dvr2);
    QVERIFY(!model->Participants().contains(dvr2));
    QVERIFY(!Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance()->IsStarted());
    QTRY_COMPARE(Broadcast(m_site, "dvr2").first, 0);
    model->OnDeviceRenamed(dvr2, "dvr2");

    QVERIFY(m_site.LoginAs("op"));
    QVERIFY(m_site.GrantOp(101, {m_site.m_dvr1->GetLSH()}));
    model->item(RowOf(model, "dvr2"))->setCheckState(Qt::Checked);
    QCOMPARE(model->item(RowOf(model, "dvr2"))->checkState(), Qt::Unchecked);
    QCOMPARE(m_site.m_toasts, QStringList{"dvr2 No broadcast privilege."});
    QVERIFY(model->Participants().isEmpty());
    model->item(RowOf(model, "dvr1"))->setCheckState(Qt::Checked);
    QTRY_COMPARE(Broadcast(m_site, "dvr1").first, 1);
    // At shut-down every participant leaves, with its row.
    const size_t stopped = m_site.OperationRows().size();
    DeviceBroadCastModel::ReleaseShared();
    QTRY_COMPARE(Broadcast(m_site, "dvr1").first, 0);
    QVERIFY(!Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance()->IsStarted());
    const auto rows = m_site.OperationRows();
    QCOMPARE(rows.size(), stopped + 1);
    QCOMPARE(rows.back().content, std::string("Stop Broadcast"));
    QCOMPARE(rows.back().device, m_site.m_dvr1->GetLSH());
}

// A first join that fails leaves no capture running and its row unticked, with the device's
// name and the catalogue's sentence in the notice.
void DeviceToolsTest::failedFirstJoinStopsTheCapture()
{
    Dizid::Test::CVoiceTestDevices voice;
    CBroadCastWidget window(nullptr);
    DeviceBroadCastModel* model = DeviceBroadCastModel::Shared();
    QVERIFY(m_site.Sim().SendGarbage("ipc1", true));
    model->item(RowOf(model, "ipc1"))->setCheckState(Qt::Checked);
    QVERIFY(m_site.Sim().SendGarbage("ipc1", false));
    QCOMPARE(model->item(RowOf(model, "ipc1"))->checkState(), Qt::Unchecked);
    QVERIFY(model->Participants().isEmpty());
    QVERIFY(!Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance()->IsStarted());
    QCOMPARE(m_site.m_rows.size(), 1);
    QVERIFY2(m_site.m_rows[0].startsWith("ipc1 Start broadcast failed! "), qPrintable(m_site.m_rows[0]));
}

// The broadcast rows follow the shared device list: a listed device gets a row, a device that
// logs out leaves the broadcast, a removed one loses its row.
void DeviceToolsTest::broadcastRowsFollowTheDeviceList()
{
    Dizid::Test::CVoiceTestDevices voice;
    DeviceModel list(nullptr);
    DeviceBroadCastModel model;
    model.SyncWithDevices();
    model.FollowDeviceList(&list);
    const int rowsBefore = model.rowCount();

    auto& manager = *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
    // A nick name typed with accents and two-byte characters, as the device page stores it.
    const QString nickName = QString::fromUtf8("Tür Süd 東門");
    Dizid::CHandle<Dizid::CDevice> added =
        manager.CreateDeviceByIP(nickName.toStdString(), "127.0.0.98", 8000, "admin", "pw", "");
    QVERIFY(!added.Empty());
    const uint32_t addedKey = added->GetLSH();
    QVERIFY(list.AddDevice(added));
    QCOMPARE(model.rowCount(), rowsBefore + 1);
    QVERIFY(model.RowOfDevice(addedKey) >= 0);
    QCOMPARE(model.item(model.RowOfDevice(addedKey))->text(), nickName);
    bool listed = false;
    for (const qDizid::tagListedDevice& device : qDizid::ListedDevices())
        listed = listed || device.name == nickName;
    QVERIFY(listed);

    const uint32_t dvr2 = m_site.m_dvr2->GetLSH();
    model.item(model.RowOfDevice(dvr2))->setCheckState(Qt::Checked);
    QVERIFY(model.Participants().contains(dvr2));
    QTRY_COMPARE(Broadcast(m_site, "dvr2").first, 1);
    m_site.m_dvr2->Logout();
    QTRY_VERIFY(!model.Participants().contains(dvr2));
    QCOMPARE(model.item(model.RowOfDevice(dvr2))->checkState(), Qt::Unchecked);
    QTRY_COMPARE(Broadcast(m_site, "dvr2").first, 0);
    QVERIFY(DizidTest::OffUiThread([this] { return m_site.m_dvr2->Login(); }));

    QVERIFY(list.RemoveDevice(list.GetDeviceRowIndex(added)));
    QCOMPARE(model.RowOfDevice(addedKey), -1);
    QCOMPARE(model.rowCount(), rowsBefore);
}
