// Screenshots of the NVR configuration dialog in the application style, on fake record calls
// (screenshots/nvrconfig/ in the build folder): its ten pages, and the DDNS, NTP, advanced
// network, remote user, Add Channels, channel information and schedule copy dialogs.  Each must
// show something (not a single colour).
#include "NvrFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/DialogDriver.h"
#include "support/PageShot.h"
#include "support/TestDatabase.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/nvrconfig/NVRChannelInfoWidget.h"
#include "ui/nvrconfig/NVRScheCopy.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui_NVRWndConfig.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "support/QtTestMain.h"

class CNvrScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesAndDialogs();
    void cleanupTestCase();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

namespace
{
void Save(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SavePageShot(widget, name);
}

// Clicks the button and shoots the dialog of type T it opens, then closes it unchanged.
template <class T>
bool ShootDialog(QAbstractButton* button, const QString& name)
{
    bool shot = false;
    const auto answer = DizidTest::OnDialog<T>(
        [&shot, name](T* dialog)
        {
            Save(*dialog, name);
            shot = !QTest::currentTestFailed();
            dialog->reject();
        });
    QTest::mouseClick(button, Qt::LeftButton);
    return answer.Answered() && shot;
}
} // namespace

void CNvrScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
    Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users->InitUserMgr();
    QVERIFY(users->RegisterSuperAdmin("root", "rootpw") != nullptr);
    QVERIFY(users->Login("root", "rootpw"));
}

void CNvrScreensTest::cleanupTestCase()
{
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->ClearWithoutDB();
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ClearWithoutDB();
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
    m_pDb.reset();
}

void CNvrScreensTest::pagesAndDialogs()
{
    // A group with four cameras, the first already on the NVR.
    Dizid::CHandle<Dizid::CDevice> device =
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->CreateDeviceByIP("hall", "10.0.0.5", 8000, "admin",
                                                                           "secret12", "");
    QVERIFY(!device.Empty() && device->SetOfflineChannels(4, 0));
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    device->GetAllChannels(channels);
    Dizid::CHandle<Dizid::CGroup> group =
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Lobby");
    QVERIFY(!group.Empty());
    for (const auto& channel : channels)
        group->CreateStream(channel, 1000);
    Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel()->addGroup(group);
    QTRY_COMPARE(Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel()->GetStreamCount(0), 4);

    DizidTest::CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202, 1, 3);
    tagDEZ_IPPARACFG_V40 table = NvrTest::IpChannels(1, 3);
    table.ipDevices[0].ipDevEnable = 1;
    std::strcpy(table.ipDevices[0].ipDevAddress.ipv4, "10.0.0.5");
    table.ipDevices[0].ipDevPort = 8000;
    table.ipChanSources[0].direct.srcDevChannel = 1;
    fake.Seed(DEZ_GET_IPPARACFG_V40, 0, table);
    NvrTest::tagRebootLog log;
    log.files = 12;
    CNVRConfig dialog(nullptr, KitTest::Bind(fake), log.Actions(), NvrTest::FileCalls(log));
    dialog.m_iUserID = NvrTest::s_nUser;
    dialog.SetIdentity({"nvr202", "admin"});
    dialog.SetTitle(CNVRConfig::tr("NVR Parameters"));
    QVERIFY(dialog.ShowDeviceInfo());
    DizidUiForMac::Ui_NVRWndConfig& ui = *dialog.Form();
    const QStringList pages = {"status", "general", "channels",  "schedule", "network",
                               "user",   "hdd",     "exception", "files",    "log"};
    for (int page = 0; page < pages.size(); ++page)
    {
        ui.m_pListWidget->setCurrentRow(page);
        if (page == CNVRConfig::Channels)
            ui.m_pDigitalView->setCurrentRow(0);
        if (page == CNVRConfig::Files)
        {
            QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
            QTRY_COMPARE(ui.m_pFileTableView->rowCount(), 12);
        }
        Save(dialog, "page-" + pages[page]);
    }

    ui.m_pListWidget->setCurrentRow(CNVRConfig::Network);
    QVERIFY(ShootDialog<CDDNSSettings>(ui.pDDNSBtn, "dialog-ddns"));
    QVERIFY(ShootDialog<CNTPSettings>(ui.pNTPBtn, "dialog-ntp"));
    QVERIFY(ShootDialog<CNetAdvanceSettings>(ui.pAdvanceBtn, "dialog-advanced"));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::User);
    QVERIFY(ShootDialog<CRemoteUser>(ui.m_pUserAddBtn, "dialog-remote-user"));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Schedule);
    QVERIFY(ShootDialog<NVRScheCopy>(ui.m_pbtnScheduleCopy, "dialog-schedule-copy"));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Channels);
    QVERIFY(ShootDialog<CNVRChannel>(ui.m_pDigitalAddBtn, "dialog-add-channels"));
    ui.m_pDigitalView->setCurrentRow(0);
    dialog.ShowIPCInfo();
    auto* info = dialog.findChild<CNVRChannelInfoWidget*>();
    QVERIFY(info != nullptr);
    Save(*info, "dialog-channel-information");
    info->close();
}

DIZID_QTEST_MAIN(CNvrScreensTest)
#include "NvrScreensTest.moc"
