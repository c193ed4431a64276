// The device, NVR and stream media server pages, their dialogs, the LAN discovery dialog and the
// first-use wizard, filled from the simulator's sample site under the application style, each
// saved as a screenshot (screenshots/devices/) that must show something.
#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Pdisc/Pdisc.h"
#include "platform/Pdisc/PdiscWire.h"
#include "platform/StreamLink/StreamLink.h"
#include "support/DevSimProcess.h"
#include "support/PageShot.h"
#include "support/PinLoadedLibraries.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "ui/DizidApplication/PageHooks.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/devices/AddDvrDialog.h"
#include "ui/devices/AddNvrDialog.h"
#include "ui/devices/AddSMSDlg.h"
#include "ui/devices/DeviceManage.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/GuideDialog.h"
#include "ui/devices/NVRManage.h"
#include "ui/devices/SMSConfigDlg.h"
#include "ui/devices/SMSManage.h"
#include "ui/devices/SMSModel.h"
#include "ui/import/GroupImport.h"
#include "ui/import/ImportGroupWidget.h"
#include "ui/models/ModelManager.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui_AddDVRWidget.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "support/QtTestMain.h"

class CDevicesTourTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages();
    void deviceDialogs();
    void discovery();
    void serverDialogs();
    void removingADeviceInUseStopsItsWindows();
    // Last: it installs the program's links between the pages.
    void wizard();

private:
    bool Shoot(QWidget& widget, const char* name);
    void AddDevice(const char* name, const char* nick);

    std::unique_ptr<DizidTest::CTestDatabase> m_database;
    std::unique_ptr<Dizid::Test::CDevSimProcess> m_sim;
    QTemporaryDir m_clips;
};

bool CDevicesTourTest::Shoot(QWidget& widget, const char* name)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QTest::qWait(50);
    DizidTest::SavePageShot(widget, name);
    return !QTest::currentTestFailed();
}

void CDevicesTourTest::AddDevice(const char* name, const char* nick)
{
    const auto& endpoint = m_sim->Device(name);
    auto device = Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->CreateDeviceByIP(
        nick, endpoint.address, endpoint.port, "admin", std::string(name) + "-admin", "");
    QVERIFY(!device.Empty());
    QVERIFY(DizidTest::OffUiThread([&] { return device->Login(); }));
}

void CDevicesTourTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    m_database = std::make_unique<DizidTest::CTestDatabase>();
    m_sim = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::CDevSimProcess::SampleProfile());
    std::string error;
    QVERIFY2(m_sim->Start(&error), error.c_str());
    QVERIFY(DEZ_Init());
    DEZ_SetConnectTime(3000, 0);
    QCOMPARE(InitStreamClientLib(), 0);
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
    // The recording store takes its folder once, at the first preview: set before any, so
    // nothing is written to the default folder outside the test (unwritable for most users).
    QVERIFY(m_clips.isValid());
    QVERIFY(Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetVideoFile(
        m_clips.path().toStdString() + "/"));
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->InitUserMgr();
    QVERIFY(Dizid::CSingleton<Dizid::CUserMgr>::Instance()->RegisterSuperAdmin("root", "rootpw") != nullptr);
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->InitAlarmMgr(Dizid::InfoModelAlarmSources(),
                                                                  Dizid::InfoModelAlarmSources());
    AddDevice("dvr1", "Front Office DVR");
    AddDevice("dvr2", "Warehouse DVR");
    AddDevice("ipc1", "Lobby Camera");
    AddDevice("enc1", "Loading Dock Encoder");
    const auto& nvr = m_sim->Device("nvr1");
    QVERIFY(!Dizid::CSingleton<Dizid::CNVRMgr>::Instance()
                 ->CreateNVRByIP("Recorder Room NVR", nvr.address, nvr.port, "admin", "nvr1-admin")
                 .Empty());
    const auto& sms = m_sim->Sms("sms1");
    QVERIFY(!Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->CreateSMS("Relay 1", sms.address, 554).Empty());
    QVERIFY(!Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->CreateSMS("Relay 2", "10.20.0.15", 8554).Empty());
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    Dizid::CSingleton<CModelManager>::Instance()->Init();
    PDISC_SetInquiryTarget(m_sim->Control().address.c_str(), Pdisc::kDefaultPort);
    qDizid::CDeviceNotices::AskHook = [](const QString&, const QString&) { return 0; };
}

void CDevicesTourTest::cleanupTestCase()
{
    qDizid::CDeviceNotices::AskHook = nullptr;
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->UninitAlarmMgr();
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ClearWithoutDB();
    Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->ClearWithoutDB();
    Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->ClearWithoutDB();
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    FiniStreamClientLib();
    DEZ_Cleanup();
    m_sim.reset();
    m_database.reset();
    DizidTest::PinLoadedLibraries(); // the live view loaded the GL driver
}

void CDevicesTourTest::pages()
{
    CDeviceManage devices;
    devices.resize(900, 420);
    QTRY_COMPARE(devices.findChild<QTreeView*>("m_pTreeView")->model()->rowCount(), 4);
    QVERIFY(Shoot(devices, "device-page"));
    CNVRManage nvrs;
    nvrs.resize(900, 300);
    QVERIFY(Shoot(nvrs, "nvr-page"));
    CSMSManage servers;
    servers.resize(800, 300);
    QVERIFY(Shoot(servers, "server-page"));
}

void CDevicesTourTest::deviceDialogs()
{
    CAddDvrDialog add(Dizid::CHandle<Dizid::CDevice>(), nullptr);
    add.SetTitle(tr("Add DVR"));
    add.SetConfirmBtnText(tr("Add"));
    add.ShowIPAndPort("192.168.1.64", "8000");
    add.Form().m_pNickNameLEdit->setText("Gate Camera");
    QVERIFY(Shoot(add, "device-add"));
    CAddDvrDialog server(Dizid::CHandle<Dizid::CDevice>(), nullptr);
    server.SetTitle(tr("Add DVR"));
    server.Form().m_pCheckDNS->click();
    server.Form().m_pRadioBtnIPServer->click();
    server.Form().m_pIpLEdit->setText("127.0.0.1");
    server.Form().m_pDSLEdit->setText("front-office");
    QVERIFY(Shoot(server, "device-add-ip-server"));
    CAddDvrDialog modify(Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetDevice(0), nullptr);
    modify.SetTitle(tr("Connection Settings"));
    modify.SetConfirmBtnText(tr("Modify"));
    QVERIFY(Shoot(modify, "device-modify"));
    CAddDvrDialog batch(Dizid::CHandle<Dizid::CDevice>(), nullptr);
    batch.SetTitle(tr("Add DVR"));
    batch.SetBatchMode();
    QVERIFY(Shoot(batch, "device-batch"));
    CAddNvrDialog nvr(Dizid::CHandle<Dizid::CNVR>(), nullptr);
    nvr.SetTitle(tr("Add NVR"));
    nvr.SetConfirmBtnText(tr("Add"));
    nvr.ShowIPAndPort("192.168.1.80", "8000");
    QVERIFY(Shoot(nvr, "nvr-add"));
    // The NVR dialog is the device dialog's form: the same font, and its fields as far from its
    // right edge.
    const auto rightGap = [](const QWidget& dialog, const QWidget* field)
    { return dialog.width() - field->mapTo(&dialog, QPoint(field->width(), 0)).x(); };
    QCOMPARE(QFontInfo(nvr.Form().m_pIpLEdit->font()).pixelSize(),
             QFontInfo(add.Form().m_pIpLEdit->font()).pixelSize());
    QCOMPARE(QFontInfo(nvr.Form().labelIP_DNS->font()).pixelSize(),
             QFontInfo(add.Form().labelIP_DNS->font()).pixelSize());
    QCOMPARE(rightGap(nvr, nvr.Form().m_pIpLEdit), rightGap(add, add.Form().m_pIpLEdit));
}

void CDevicesTourTest::discovery()
{
    QtPdisc dialog(QtPdisc::FilterEncoder, nullptr);
    dialog.SetTitle(tr("Online Device"));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.TableModel()->rowCount(), 5, 10000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<QTreeView*>("tableWidgetDevice");
    const QRect first = view->visualRect(view->model()->index(1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QVERIFY(Shoot(dialog, "discovery"));
}

void CDevicesTourTest::serverDialogs()
{
    CAddSMSDlg add(Dizid::CHandle<Dizid::CSMS>(), nullptr);
    add.SetTitle(tr("Add Stream Media Server"));
    add.SetConfirmBtnText(tr("Add"));
    QVERIFY(Shoot(add, "server-add"));
    CSMSConfigDlg config(CSMSManage::SharedModel()->GetSMS(0), nullptr);
    QVERIFY(Shoot(config, "server-config"));
    // The modify dialog of a server whose certificate is pinned shows its fingerprint.
    const Dizid::CHandle<Dizid::CSMS> pinned = CSMSManage::SharedModel()->GetSMS(0);
    std::string fingerprint;
    QCOMPARE(
        Dizid::CSMS::ReadCertificate(m_sim->Sms("sms1").address, m_sim->Sms("sms1").rtspPort, fingerprint),
        Dizid::CSMS::LinkTls);
    pinned->SetSecurity(fingerprint, false, Dizid::CSMS::LinkTls);
    CAddSMSDlg modify(pinned, nullptr);
    modify.SetTitle(tr("Modify Stream Media Server"));
    modify.SetConfirmBtnText(tr("Modify"));
    QVERIFY(Shoot(modify, "server-modify"));
}

// The wizard as the program builds it (its group and import steps are the import library's
// pages), walked as an operator does: devices, a group, cameras in it, then Finished closes it.
void CDevicesTourTest::wizard()
{
    InstallPageHooks();
    CGuideDialog guide(nullptr);
    auto* next = guide.findChild<QPushButton*>("m_pConfirmBtn");
    QVERIFY(next != nullptr);
    QVERIFY(Shoot(guide, "wizard-welcome"));
    guide.OnNextGuide();
    QVERIFY(next->isEnabled());
    QVERIFY(Shoot(guide, "wizard-devices"));
    next->click();
    QVERIFY(guide.findChild<CImportGroupWidget*>() != nullptr);
    QString refusal;
    const Dizid::CHandle<Dizid::CGroup> group = qDizid::CreateGroupInCore("Front Office", refusal);
    QVERIFY2(!group.Empty(), qPrintable(refusal));
    qDizid::AddGroupToModels(group);
    QTRY_VERIFY(next->isEnabled());
    QVERIFY(Shoot(guide, "wizard-groups"));
    next->click();
    QCOMPARE(guide.CurrentStep(), 3);
    QVERIFY(!next->isEnabled()); // no camera in a group yet
    qDizid::tagImportRun run;
    QVERIFY(qDizid::ImportChannels(
        group, qDizid::EnabledChannels(Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetDevice(0)), -1,
        run));
    QVERIFY(run.created > 0);
    QTRY_VERIFY(next->isEnabled());
    auto* cameras = guide.findChild<CImportDevTree*>();
    QVERIFY(cameras != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!cameras->IsLoadingPictures(), 20000);
    QVERIFY(Shoot(guide, "wizard-import"));
    next->click();
    QCOMPARE(next->text(), QString("Finished"));
    QVERIFY(next->isEnabled());
    QVERIFY(Shoot(guide, "wizard-done"));
    next->click();
    QCOMPARE(guide.result(), int(QDialog::Accepted));
    QVERIFY(!guide.isVisible());
}

// A device whose cameras play (and record) in live-view windows is deleted from the device page:
// the page only asks, and the windows stop by themselves as the cameras leave their groups; none
// goes on showing or recording a deleted camera.
void CDevicesTourTest::removingADeviceInUseStopsItsWindows()
{
    auto& devices = *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
    const Dizid::CHandle<Dizid::CDevice> dvr = devices.GetDevice(1); // Warehouse DVR
    QVERIFY(!dvr.Empty());
    const uint32_t lsh = dvr->GetLSH();
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    dvr->GetAllChannels(channels);
    QVERIFY(channels.size() >= 2);
    Dizid::CHandle<Dizid::CGroup> group =
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Warehouse");
    QVERIFY(!group.Empty());
    for (std::size_t i = 0; i < 2; ++i)
        group->CreateStream(channels[i], 1000);
    auto& registry = *Dizid::CSingleton<CModelManager>::Instance();
    registry.Clear();
    registry.Init();

    QWidget shell; // made first, so it goes after the live view (its pages' parent)
    auto liveView = std::make_unique<CMainViewContainer>(registry.GetMainviewGroupModel());
    auto* view = static_cast<CMainViewMulit*>(liveView->OpenMainView(2));
    auto* layout = new QGridLayout(&shell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    shell.resize(800, 600);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    QVERIFY(view->UiStartGroupPreview(group, true));
    auto painting = [view](int n)
    {
        for (int i = 0; i < n; ++i)
            if (view->PlayWnds()[i]->LiveSurface()->PaintedPictures() < 2)
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(painting(2), 20000);
    QVERIFY(Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsDeviceWork(lsh));
    Dizid::CHandle<Dizid::CStream> recorded = view->PlayWnds()[1]->GetPreviewStream();
    QVERIFY(view->PlayWnds()[1]->UiStartLocalRecord(recorded));
    QVERIFY(view->PlayWnds()[1]->IsLocalRecord());
    QVERIFY(!QDir(m_clips.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QStringList questions;

    CDeviceManage page;
    QTreeView* list = page.findChild<QTreeView*>("m_pTreeView");
    int row = 0;
    while (row < list->model()->rowCount() && list->model()->index(row, 0).data() != "Warehouse DVR")
        ++row;
    QVERIFY(row < list->model()->rowCount());
    list->selectionModel()->select(list->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    qDizid::CDeviceNotices::AskHook = [&questions](const QString&, const QString& text)
    {
        questions << text;
        return 1;
    };
    page.findChild<QPushButton*>("m_pRemoveBtn")->click();
    QCOMPARE(questions,
             QStringList({"There is some channel at preview or playback in this device. Are you sure to "
                          "delete?"}));
    qDizid::CDeviceNotices::AskHook = [](const QString&, const QString&) { return 0; };
    QVERIFY(devices.FindDevice(lsh).Empty());

    for (int i = 0; i < 2; ++i)
        QVERIFY(!view->PlayWnds()[i]->IsPreviewing());
    QVERIFY(!view->PlayWnds()[1]->IsLocalRecord());
    QTRY_VERIFY(!Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsDeviceWork(lsh));
    const quint64 painted = view->PlayWnds()[0]->LiveSurface()->PaintedPictures();
    QTest::qWait(500);
    QCOMPARE(view->PlayWnds()[0]->LiveSurface()->PaintedPictures(), painted);
    liveView.reset();
}

DIZID_QTEST_MAIN(CDevicesTourTest)
#include "DevicesTourTest.moc"
