// Screenshots of the NVR configuration dialog in the application style, on fake record calls
// (screenshots/nvrconfig/ in the build folder): its ten pages, and the DDNS, NTP, advanced
// network, remote user, Add Channels, channel information and schedule copy dialogs.  Each must
// show something, cut no text and draw nothing over a neighbour; the pages are held against their
// form: the grey page list of 27-pixel items with pictures, each page's 600 by 60 description,
// its blue section captions, and its fields and keys at their fixed sizes.
#include "NvrFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/DialogDriver.h"
#include "support/OneLook.h"
#include "support/PageShot.h"
#include "support/TestDatabase.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/nvrconfig/NVRChannelInfoWidget.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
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
struct tagPageForm
{
    QString name;
    QStringList captions;               // blue section captions the page shows
    QList<QPair<QString, QSize>> fixed; // widgets at their fixed sizes (0: any height)
};

const QList<tagPageForm>& PageForms()
{
    const QSize field(200, 0);
    const QSize key(90, 24);
    static const QList<tagPageForm> forms = {
        {"status",
         {"Version Information"},
         {{"m_plineEdit_DeviceType", field}, {"m_plineEdit_ChannelNumber", field}}},
        {"general",
         {"Device Information"},
         {{"m_plineEdit_DeviceName", field}, {"m_plineEdit_DeviceNumber", field}}},
        {"channels",
         {"Digital Channels:  "},
         {{"m_pDigitalAddBtn", {95, 24}}, {"m_pDigitalRemBtn", {95, 24}}}},
        {"schedule", {}, {{"m_pComboBoxChannel", {140, 0}}, {"m_pComboBoxSchedule", {200, 0}}}},
        {"network",
         {"Network Settings"},
         {{"m_pcomboBox_NICType", field},
          {"m_plineEdit_IPAddress", field},
          {"m_plineEdit_Gateway", field},
          {"pNTPBtn", key},
          {"pDDNSBtn", key},
          {"pAdvanceBtn", key}}},
        {"user",
         {},
         {{"m_pUserAddBtn", {95, 24}}, {"m_pUserModifyBtn", {95, 24}}, {"m_pUserRemoveBtn", {95, 24}}}},
        {"hdd", {"Progress:"}, {{"m_pHDDFromatBtn", key}}},
        {"exception",
         {"Alarm handle Method"},
         // The heading's rule takes the headings' one place, which the look check measures.
         {{"m_pcomboBox_ExceptionType", field}, {"line_11", {0, 16}}}},
        {"files", {}, {{"m_pFileSearchBtn", {95, 24}}}},
        {"log", {}, {{"m_pLogSearchBtn", {95, 24}}}},
    };
    return forms;
}

// The shown page against its form; the frame's keys and list on every page.
void CheckPageForm(QWidget& dialog, QWidget* page, const tagPageForm& form)
{
    const QList<QLabel*> descriptions =
        page->findChildren<QLabel*>(QRegularExpression("^m_p(?!Ipc)\\w*InfoLabel$"));
    QVERIFY2(descriptions.size() == 1 && descriptions.first()->isVisible(), qPrintable(form.name));
    const QLabel* description = descriptions.first();
    QCOMPARE(description->size(), QSize(600, 60));
    QVERIFY(!description->text().isEmpty());
    for (const QString& caption : form.captions)
    {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : page->findChildren<QLabel*>())
            if (candidate->text() == caption && candidate->isVisible())
                label = candidate;
        QVERIFY2(label != nullptr, qPrintable(form.name + ": no caption " + caption));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(88, 166, 220));
    }
    for (const auto& [name, size] : form.fixed)
    {
        const QWidget* widget = page->findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr && widget->isVisible(), qPrintable(form.name + ": " + name));
        if (size.width() > 0)
            QCOMPARE(widget->width(), size.width());
        if (size.height() > 0)
            QCOMPARE(widget->height(), size.height());
    }
    // The keys of the row are of one width.
    const std::pair<const char*, int> keys[] = {
        {"m_pRebootBtn", 90}, {"m_pDefaultBtn", 90}, {"m_pSaveBtn", 90}};
    for (const auto& [name, width] : keys)
        QCOMPARE(dialog.findChild<QWidget*>(name)->size(), QSize(width, 24));
    const QStringList row = DizidTest::KeyRowFaults(&dialog);
    QVERIFY2(row.isEmpty(), qPrintable(form.name + ": " + row.join(" ; ")));
}

void CheckPageList(const QListWidget& list)
{
    QCOMPARE(list.width(), 145);
    QCOMPARE(list.count(), 10);
    QCOMPARE(list.palette().color(QPalette::Base), QColor(204, 204, 204));
    for (int row = 0; row < list.count(); ++row)
    {
        QVERIFY2(!list.item(row)->icon().pixmap(24, 24).isNull(), qPrintable(list.item(row)->text()));
        // 27 pixels inside the item's picture frame, as the encoder dialog's list.
        QCOMPARE(list.visualItemRect(list.item(row)).height(), 27 + 4 + 5);
    }
}

void Save(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SaveConfigShot(widget, name);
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
    DizidUiForMac::tagNvrConfigForms& ui = *dialog.Form();
    for (int page = 0; page < PageForms().size(); ++page)
    {
        ui.m_pListWidget->setCurrentRow(page);
        if (page == CNVRConfig::Channels)
            ui.m_pDigitalView->setCurrentRow(0);
        if (page == CNVRConfig::Files)
        {
            QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
            QTRY_COMPARE(ui.m_pFileTableView->rowCount(), 12);
            QVERIFY(!ui.m_pFileTableView->item(0, 1)->text().isEmpty());
        }
        Save(dialog, "page-" + PageForms()[page].name);
        const QStringList bareDateKeys = DizidTest::DateKeysWithoutCalendar(dialog);
        QVERIFY2(bareDateKeys.isEmpty(), qPrintable(PageForms()[page].name + ": " + bareDateKeys.join(", ")));
        CheckPageForm(dialog, ui.m_pStackedWidget->currentWidget(), PageForms()[page]);
        if (QTest::currentTestFailed())
            return;
    }
    CheckPageList(*ui.m_pListWidget);

    ui.m_pListWidget->setCurrentRow(CNVRConfig::Network);
    QVERIFY(ShootDialog<CDDNSSettings>(ui.pDDNSBtn, "dialog-ddns"));
    QVERIFY(ShootDialog<CNTPSettings>(ui.pNTPBtn, "dialog-ntp"));
    QVERIFY(ShootDialog<CNetAdvanceSettings>(ui.pAdvanceBtn, "dialog-advanced"));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::User);
    QVERIFY(ShootDialog<CRemoteUser>(ui.m_pUserAddBtn, "dialog-remote-user"));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Schedule);
    QVERIFY(ShootDialog<CStreamCfgCopy>(ui.m_pbtnScheduleCopy, "dialog-schedule-copy"));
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
