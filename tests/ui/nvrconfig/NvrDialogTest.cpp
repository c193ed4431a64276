#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "Fuzz/NvrFieldsFuzzInput.h"
#include "Fuzz/NvrPagesFuzzInput.h"
#include "NvrConfigTests.h"
#include "NvrFixture.h"
#include "NvrLobby.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/DeviceTextCases.h"
#include "support/DialogDriver.h"
#include "support/QuestionDriver.h"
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
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_DlgAdvanceSettings.h"
#include "ui_DlgDDNSSettings.h"
#include "ui_DlgNTPSettings.h"

using DizidTest::CFakeConfigSdk;
using NvrTest::tagLobby;

namespace
{
const QString s_strSaved = "Save successful.";
const QString s_strNothingSaved = "Nothing to save: no setting was changed.";

// The dialog of the fake NVR, opened as the NVR list opens it.
struct tagOpenDialog
{
    tagOpenDialog(CFakeConfigSdk& fake, const QString& loginUser = "admin")
        : dialog(nullptr, KitTest::Bind(fake), reboots.Actions(), NvrTest::FileCalls(reboots)),
          notices(&dialog, &CNVRConfig::SignalNotice)
    {
        dialog.m_iUserID = NvrTest::s_nUser;
        dialog.SetIdentity({"nvr202", loginUser});
        opened = dialog.ShowDeviceInfo();
        dialog.show();
    }
    DizidUiForMac::tagNvrConfigForms& Ui() { return *dialog.Form(); }
    void Visit(int page) { Ui().m_pListWidget->setCurrentRow(page); }
    QStringList Notices() const
    {
        QStringList texts;
        for (const QList<QVariant>& notice : notices)
            texts << notice.at(0).toString();
        return texts;
    }

    NvrTest::tagRebootLog reboots;
    CNVRConfig dialog;
    QSignalSpy notices;
    bool opened = false;
};

std::vector<unsigned int> Commands(const std::vector<CFakeConfigSdk::tagCall>& calls)
{
    std::vector<unsigned int> commands;
    for (const CFakeConfigSdk::tagCall& call : calls)
        commands.push_back(call.command);
    return commands;
}

// The NVR carries channel 1 of lobby n's device on the entry after the first inUse.
tagDEZ_IPPARACFG_V40 WithLobbyChannelOne(int n, int inUse)
{
    tagDEZ_IPPARACFG_V40 table = NvrTest::IpChannels(1, inUse);
    DEZ_IPDEVINFO& device = table.ipDevices[inUse];
    device.ipDevEnable = 1;
    std::strcpy(device.ipDevAddress.ipv4, tagLobby::Address(n).c_str());
    device.ipDevPort = 8000;
    table.ipChanSources[inUse].direct.srcDevIndex = uint8_t(inUse + 1);
    table.ipChanSources[inUse].direct.srcDevChannel = 1;
    return table;
}

// A channel item's picture is drawn, not the empty icon of a missing resource.
bool HasPicture(const QListWidgetItem* item)
{
    return !item->icon().pixmap(48, 48).isNull();
}

QStringList TableTexts(CTableView* table)
{
    QStringList texts;
    for (int row = 0; row < table->GetRowCount(); ++row)
        texts << table->GetText(row, 0);
    return texts;
}

} // namespace

void CNvrDialogTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
    // The schedule actions need the client's recording-schedule right.
    Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users->InitUserMgr();
    QVERIFY(users->RegisterSuperAdmin("root", "rootpw") != nullptr);
    QVERIFY(users->Login("root", "rootpw"));
}

void CNvrDialogTest::cleanupTestCase()
{
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
    m_pDb.reset();
}

// Opening reads the device parameters, the IP channels and the user table (what the account may
// do decides the keys offered), nothing else, and fills the Status page from them.
void CNvrDialogTest::openingReadsDeviceChannelsAndUsersOnly()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202);
    // Eight IP channels and no analog one: the channel count is the eight.
    auto device = fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1);
    device.devCounts[DEZ_DEVCOUNT_IP] = 8;
    fake.Seed(DEZ_GET_DEVICECFG_V40, -1, device);
    tagOpenDialog open(fake);
    QVERIFY(open.opened);
    QCOMPARE(Commands(fake.Calls()),
             (std::vector<unsigned int>{DEZ_GET_DEVICECFG_V40, DEZ_GET_IPPARACFG_V40, DEZ_GET_USERCFG_V30}));
    QCOMPARE(open.Ui().m_plineEdit_DeviceType->text(), QString("NVR-202"));
    QCOMPARE(open.Ui().m_plineEdit_ChannelNumber->text(), QString("8")); // its IP channels
    QCOMPARE(open.Ui().m_plineEdit_SerialNumber->text(), QString("NVR0123456789"));
    QCOMPARE(open.Ui().m_plabel_PanelVersion->text(), QString("V3"));
    QCOMPARE(open.Ui().m_plabel_HardwareVersion->text(), QString("0x1f"));
    // The other pages' widgets are built at their first showing, not at opening.
    for (int page = CNVRConfig::General; page < CNVRConfig::PageCount; ++page)
        QVERIFY(!open.dialog.IsPageLoaded(page));
    QCOMPARE(open.Ui().m_plineEdit_DeviceName, nullptr);
    QCOMPARE(open.Ui().m_pcheckBox_ObtainAuto, nullptr);
    QCOMPARE(open.Ui().m_pDigitalView, nullptr);
    QCOMPARE(open.Ui().m_pLogTreeView, nullptr);
    QCOMPARE(open.Ui().m_pStackedWidget->count(), 1);
    open.Visit(CNVRConfig::General);
    QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), QString("nvr202"));
    QVERIFY(!open.Ui().m_pcomboBox_RecordReplace->isVisible());
    QCOMPARE(open.Ui().m_pcheckBox_ObtainAuto, nullptr);
    open.Visit(CNVRConfig::Network);
    QVERIFY(!open.Ui().m_pcheckBox_ObtainAuto->isVisible());
    QCOMPARE(open.Ui().m_pStackedWidget->count(), 3);
    // A page made late still comes before the dialog's keys in the tab chain.
    QWidget* page = open.dialog.PageWidget(CNVRConfig::Network);
    QWidget* last = page;
    while (page->isAncestorOf(last->nextInFocusChain()))
        last = last->nextInFocusChain();
    QCOMPARE(last->nextInFocusChain(), open.Ui().m_pRebootBtn);
}

// A device that refuses the newer device parameters but answers the older ones opens with an
// empty type name and saves through the older write; one that answers neither does not open.
void CNvrDialogTest::olderDeviceOpensAndNeitherFails()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    auto older = NvrTest::Zeroed<DEZ_DEVICECFG>();
    std::strcpy(older.devName, "old");
    older.devNumber = 3;
    fake.Seed(DEZ_GET_DEVICECFG, -1, older);
    fake.Fail(DEZ_GET_DEVICECFG_V40, 23);
    fake.Fail(DEZ_SET_DEVICECFG_V40, 23);
    {
        tagOpenDialog open(fake);
        QVERIFY(open.opened);
        QVERIFY(open.Ui().m_plineEdit_DeviceType->text().isEmpty());
        open.Visit(CNVRConfig::General);
        QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), QString("old"));
        open.Ui().m_plineEdit_DeviceName->setText("renamed");
        open.dialog.ClickSaveBtn();
        QCOMPARE(open.Notices(), QStringList{s_strSaved});
        QCOMPARE(QString(fake.Stored<DEZ_DEVICECFG>(DEZ_GET_DEVICECFG, -1).devName), QString("renamed"));
        QCOMPARE(fake.Stored<DEZ_DEVICECFG>(DEZ_GET_DEVICECFG, -1).devCfgSize,
                 uint32_t(sizeof(DEZ_DEVICECFG)));
    }
    fake.Fail(DEZ_GET_DEVICECFG, 7);
    tagOpenDialog refused(fake);
    QVERIFY(!refused.opened);
}

// The older device parameters stand in only for a device that does not know the newer ones: a
// refusal of the newer record is reported as one, and nothing goes out as the older one.  A
// time-out says the device may have applied the change, and the page shows what the device
// holds, read again at once.
void CNvrDialogTest::refusedNewerNameIsNotSentAsOlder()
{
    const std::pair<unsigned int, QString> cases[] = {
        {2u, "nvr202 Save failed! Error item:General "},
        {10u, "nvr202 did not answer in time and may have applied the change. Item:General "}};
    for (const auto& refusal : cases)
    {
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, 100);
        fake.Fail(DEZ_SET_DEVICECFG_V40, refusal.first);
        tagOpenDialog open(fake);
        open.Visit(CNVRConfig::General);
        open.Ui().m_plineEdit_DeviceName->setText("renamed");
        open.dialog.ClickSaveBtn();
        QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
        QCOMPARE(open.Notices(), QStringList{refusal.second});
        QVERIFY(open.dialog.IsPageLoaded(CNVRConfig::General));
        QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(),
                 refusal.first == 10u ? QString("nvr202") : QString("renamed"));
    }
}

// The NVR logs in again (a reboot, a dropped link) while the dialog is open: while it is away a
// save says so and sends nothing, and once it is back the save goes to the new log-in and lands.
void CNvrDialogTest::saveAfterTheNvrLoggedInAgainLands()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    auto current = std::make_shared<std::atomic<int>>(NvrTest::s_nUser);
    tagConfigSdk sdk = KitTest::Bind(fake);
    // The device answers its current log-in only.
    const auto answers = [current](int user)
    {
        if (user == current->load())
            return true;
        CFakeConfigSdk::SetLastError(DEZ_ERR_USER_ID);
        return false;
    };
    const auto get = sdk.get;
    sdk.get = [get, answers](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                             unsigned int* returned)
    { return answers(user) && get(user, command, channel, buffer, size, returned); };
    const auto set = sdk.set;
    sdk.set =
        [set, answers](int user, unsigned int command, int channel, const void* buffer, unsigned int size)
    { return answers(user) && set(user, command, channel, buffer, size); };
    NvrTest::tagRebootLog reboots;
    CNVRConfig dialog(nullptr, sdk, reboots.Actions(), NvrTest::FileCalls(reboots));
    QSignalSpy notices(&dialog, &CNVRConfig::SignalNotice);
    dialog.m_iUserID = NvrTest::s_nUser;
    dialog.SetLogin(CDeviceLogin([current] { return current->load(); }));
    dialog.SetIdentity({"nvr202", "admin"});
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.Form()->m_pListWidget->setCurrentRow(CNVRConfig::General);
    dialog.Form()->m_plineEdit_DeviceName->setText("renamed");

    current->store(-1);
    dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
    QCOMPARE(notices.last().at(0).toString(), CDeviceLogin::AwayNotice());
    const auto* result = dialog.findChild<QLabel*>("m_pResultLabel");
    QVERIFY(result != nullptr);
    QVERIFY(result->text().contains(CDeviceLogin::AwayNotice()));

    // Once it is back, the line no longer says it is away.
    current->store(NvrTest::s_nUser + 10);
    QTRY_VERIFY_WITH_TIMEOUT(result->text().isEmpty(), 5000);
    dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
    QCOMPARE(notices.last().at(0).toString(), s_strSaved);
    QCOMPARE(QString(fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1).devName), QString("renamed"));
}

// The page shown while the NVR was away says so; once the NVR answers again the page is read at
// once, without another visit.
void CNvrDialogTest::aPageReadWhileAwayIsReadWhenTheNvrIsBack()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    auto current = std::make_shared<std::atomic<int>>(NvrTest::s_nUser);
    tagConfigSdk sdk = KitTest::Bind(fake);
    const auto get = sdk.get;
    sdk.get = [get, current](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                             unsigned int* returned)
    {
        if (user != current->load())
        {
            CFakeConfigSdk::SetLastError(DEZ_ERR_USER_ID);
            return false;
        }
        return get(user, command, channel, buffer, size, returned);
    };
    NvrTest::tagRebootLog reboots;
    CNVRConfig dialog(nullptr, sdk, reboots.Actions(), NvrTest::FileCalls(reboots));
    dialog.m_iUserID = NvrTest::s_nUser;
    dialog.SetLogin(CDeviceLogin([current] { return current->load(); }));
    dialog.SetIdentity({"nvr202", "admin"});
    QVERIFY(dialog.ShowDeviceInfo());
    current->store(-1);
    dialog.Form()->m_pListWidget->setCurrentRow(CNVRConfig::Network);
    QCOMPARE(dialog.ReadFailureText(CNVRConfig::Network), CDeviceLogin::AwayNotice());
    QVERIFY(dialog.Form()->m_plineEdit_IPAddress->text().isEmpty());

    current->store(NvrTest::s_nUser + 10);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.ReadFailureText(CNVRConfig::Network).isEmpty(), 5000);
    QCOMPARE(dialog.Form()->m_plineEdit_IPAddress->text(), QString("192.168.1.64"));
}

// Each page reads its records on its first visit, in the documented order, and never again.
void CNvrDialogTest::pagesLoadOnFirstVisitOnly()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202);
    tagOpenDialog open(fake);
    const struct
    {
        int page;
        std::vector<unsigned int> reads;
    } visits[] = {
        {CNVRConfig::General, {}},
        {CNVRConfig::Network,
         {DEZ_GET_NETCFG_V30, DEZ_GET_DDNSCFG_V30, DEZ_GET_NTPCFG, DEZ_GET_EMAILCFG_V30}},
        {CNVRConfig::User, {}}, // read at opening
        {CNVRConfig::HDD, {DEZ_GET_HDCFG, DEZ_GET_HDGROUP_CFG}},
        {CNVRConfig::Exception, {DEZ_GET_EXCEPTIONCFG_V30}},
        {CNVRConfig::Schedule, std::vector<unsigned int>(64, DEZ_GET_RECORDCFG_V30)},
    };
    for (const auto& visit : visits)
    {
        const size_t before = fake.Calls().size();
        open.Visit(visit.page);
        QCOMPARE(open.Ui().m_pStackedWidget->currentWidget(), open.dialog.PageWidget(visit.page));
        const std::vector<CFakeConfigSdk::tagCall> calls = fake.Calls();
        QCOMPARE(Commands({calls.begin() + long(before), calls.end()}), visit.reads);
        QVERIFY(open.dialog.IsPageLoaded(visit.page));
        open.Visit(CNVRConfig::Status);
        open.Visit(visit.page);
        QCOMPARE(fake.Calls().size(), before + visit.reads.size());
    }
}

// The pages show their records: the channels in use at the NVR's numbering, the network fields,
// the exception actions.
void CNvrDialogTest::pagesShowTheRecords()
{
    for (const uint32_t first : {1u, 33u})
    {
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, 202, first, 4);
        tagOpenDialog open(fake);
        open.Visit(CNVRConfig::Channels);
        QListWidget* channels = open.Ui().m_pDigitalView;
        QCOMPARE(channels->count(), 4);
        QCOMPARE(channels->item(0)->text(), QString("IPC 01"));
        QCOMPARE(channels->item(3)->text(), QString("IPC 04"));
        QVERIFY(HasPicture(channels->item(0)));
        QCOMPARE(channels->item(3)->data(Qt::UserRole).toInt(), 3);
        open.Visit(CNVRConfig::Schedule);
        QComboBox* cameras = open.Ui().m_pComboBoxChannel;
        QCOMPARE(cameras->count(), 4);
        QCOMPARE(cameras->itemText(1), QString("IP Camera02"));
        // The item data is the record schedule of the channel: channel first + 1.
        QCOMPARE(cameras->itemData(1).toInt(), int(first));
        QCOMPARE(open.Ui().m_pComboBoxSchedule->count(), 1);
    }
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    QCOMPARE(open.Ui().m_plineEdit_IPAddress->text(), QString("192.168.1.64"));
    QCOMPARE(open.Ui().m_plineEdit_DevicePort->text(), QString("8000"));
    QCOMPARE(open.Ui().m_plineEdit_Mask->text(), QString("255.255.255.0"));
    QCOMPARE(open.Ui().m_plineEdit_Gateway->text(), QString("192.168.1.1"));
    QCOMPARE(open.Ui().m_plineEdit_MAC->text(), QString("00:1a:ff:01:02:03"));
    QCOMPARE(open.Ui().m_pcomboBox_NICType->currentText(), QString("10M/100M/1000M Auto"));
    open.Visit(CNVRConfig::Exception);
    QVERIFY(open.Ui().m_pExceptioncheckBox_Audio->isChecked());
    QVERIFY(!open.Ui().m_pExceptioncheckBox_Upcenter->isChecked());
    QVERIFY(!open.Ui().m_pExceptioncheckBox_Upcenter->isEnabled());
}

// Saving right after opening writes nothing; a changed name and port are written, the port asks
// to reboot (a device of type 100); saving again writes nothing; showing the schedules alters
// none of them.
void CNvrDialogTest::saveWritesOnlyChangedRecords()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.dialog.ClickSaveBtn();
    QCOMPARE(open.Notices(), QStringList{s_strNothingSaved});
    QVERIFY(fake.Writes().empty());

    for (const int page :
         {CNVRConfig::General, CNVRConfig::Schedule, CNVRConfig::Network, CNVRConfig::Exception})
        open.Visit(page);
    open.Ui().m_plineEdit_DeviceName->setText(" hall ");
    open.Ui().m_plineEdit_DevicePort->setText("8001");
    {
        const auto question = DizidTest::AnswerQuestion(false);
        open.dialog.ClickSaveBtn();
        QVERIFY(question.Answered());
    }
    QCOMPARE(Commands(fake.Writes()), (std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40, DEZ_SET_NETCFG_V30}));
    QCOMPARE(QString(fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1).devName), QString("hall"));
    QCOMPARE(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netPort, uint16_t(8001));
    QCOMPARE(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netMac[1], uint8_t(0x1A));
    QCOMPARE(open.reboots.asked, 0);

    const size_t before = fake.Writes().size();
    open.dialog.ClickSaveBtn();
    QCOMPARE(fake.Writes().size(), before);
    QCOMPARE(open.Notices().last(), s_strNothingSaved);

    // The reboot question confirmed: the NVR reboots and says so.
    open.Ui().m_plineEdit_DevicePort->setText("8002");
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.ClickSaveBtn();
        QVERIFY(question.Answered());
    }
    QCOMPARE(open.reboots.asked, 1);
    QCOMPARE(open.Notices().last(), QString("Reboot successful."));
}

// A refused network write is named after the NVR's name while the other records are written;
// the next save tries the network again and reports only what it did.
void CNvrDialogTest::refusedWriteIsNamedAndRetried()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    fake.Fail(DEZ_SET_NETCFG_V30, 2);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::General);
    open.Visit(CNVRConfig::Network);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    open.Ui().m_plineEdit_IPAddress->setText("192.168.1.65");
    // The result line takes the pages' room: the keys stay where the pointer aims.
    const auto keyAt = [&open]
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return open.Ui().m_pSaveBtn->mapTo(&open.dialog, QPoint(0, 0));
    };
    const QPoint keyBefore = keyAt();
    open.dialog.ClickSaveBtn();
    QCOMPARE(open.Notices(), QStringList{"nvr202 Save failed! Error item:Network "});
    QVERIFY(open.dialog.findChild<QLabel*>(QStringLiteral("m_pResultLabel"))->isVisible());
    QCOMPARE(keyAt(), keyBefore);
    QCOMPARE(Commands(fake.Writes()), (std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40, DEZ_SET_NETCFG_V30}));
    QCOMPARE(QString(fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1).devName), QString("hall"));
    QCOMPARE(QString(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netIpAddress.ipv4),
             QString("192.168.1.64"));

    fake.Heal(DEZ_SET_NETCFG_V30);
    open.dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()).back(), unsigned(DEZ_SET_NETCFG_V30));
    QCOMPARE(fake.Writes().size(), size_t(3));
    QCOMPARE(open.Notices().last(), s_strSaved);
    QCOMPARE(QString(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netIpAddress.ipv4),
             QString("192.168.1.65"));
}

// Each save's outcome stands in the dialog's own result line and the main window's status line:
// success, a refused field, the client's missing right and a time-out that may have applied, so
// no earlier success stays there after a refusal.
void CNvrDialogTest::eachSaveOutcomeStandsInTheResultLine()
{
    CBusinessInterfaceMgr notices;
    QStringList statusLine;
    QObject::connect(&notices, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     [&statusLine](const QString& text, QPointer<QWidget>, bool) { statusLine << text; });
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    auto* result = open.dialog.findChild<QLabel*>("m_pResultLabel");
    QVERIFY(result != nullptr);
    QVERIFY(result->isHidden());
    open.Visit(CNVRConfig::General);
    open.Visit(CNVRConfig::Network);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    open.dialog.ClickSaveBtn();
    QCOMPARE(result->text(), s_strSaved);
    QVERIFY(!result->isHidden());

    const auto outcomeOf = [&](const std::function<void()>& step, const QString& expected)
    {
        step();
        open.dialog.ClickSaveBtn();
        QCOMPARE(result->text(), expected);
        QVERIFY(!statusLine.isEmpty());
        QCOMPARE(statusLine.last(), expected);
    };
    outcomeOf([&] { open.Ui().m_plineEdit_DevicePort->setText("80"); },
              "Not saved: Device Port range is 2000-65535.");
    open.Ui().m_plineEdit_DevicePort->setText("8000");
    outcomeOf(
        [&]
        {
            open.reboots.mayConfigure = false;
            open.Ui().m_plineEdit_DeviceName->setText("lobby");
        },
        "nvr202 Save failed! Reason:No privilege.");
    open.reboots.mayConfigure = true;
    fake.Fail(DEZ_SET_DEVICECFG_V40, DEZ_ERR_TIMEOUT);
    outcomeOf([] {}, "nvr202 did not answer in time and may have applied the change. Item:General ");
    QVERIFY(fake.Writes().size() >= 2);
}

// The status line shows the last result said: one dialog's result leaves it as soon as another
// dialog opens (another device's, say), and each action of a dialog takes its own last result
// back before it runs, so no result stands beside work it does not belong to.
void CNvrDialogTest::anEarlierResultLeavesTheStatusLineWhenWorkStarts()
{
    CBusinessInterfaceMgr notices;
    QStringList withdrawn;
    QObject::connect(&notices, &CBusinessInterfaceMgr::SignalWithdrawInformation,
                     [&withdrawn](const QString& text) { withdrawn << text; });
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    {
        tagOpenDialog first(fake);
        first.Visit(CNVRConfig::General);
        first.Ui().m_plineEdit_DeviceName->setText("hall");
        first.dialog.ClickSaveBtn();
        QCOMPARE(first.Notices().last(), s_strSaved);
        withdrawn.clear(); // what earlier tests' dialogs said
    }
    QVERIFY(withdrawn.isEmpty());
    tagOpenDialog second(fake);
    QCOMPARE(withdrawn, QStringList{s_strSaved});
    second.Visit(CNVRConfig::General);
    second.Ui().m_plineEdit_DeviceName->setText("lobby");
    second.dialog.ClickSaveBtn();
    withdrawn.clear();
    second.Visit(CNVRConfig::Log);
    second.reboots.logRefusal = 23; // the search fails at once, without its progress dialog
    QTest::mouseClick(second.Ui().m_pLogSearchBtn, Qt::LeftButton);
    QCOMPARE(withdrawn, QStringList{s_strSaved});
    QCOMPARE(second.Notices().last(), QString("nvr202 Search failed! Error:23"));
}

// A bad field stops Save with its page in front, nothing written; Return runs the same checks;
// the closing question's save refuses it too and the dialog stays open.
void CNvrDialogTest::invalidFieldBlocksSaveAndClose()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::General);
    open.Visit(CNVRConfig::Network);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    open.Ui().m_plineEdit_DevicePort->setText("80");
    open.Visit(CNVRConfig::Status);
    open.dialog.ClickSaveBtn();
    QCOMPARE(open.Notices(), QStringList{"Device Port range is 2000-65535."});
    QCOMPARE(open.Ui().m_pStackedWidget->currentWidget(), open.dialog.PageWidget(CNVRConfig::Network));
    QCOMPARE(open.Ui().m_pListWidget->currentRow(), int(CNVRConfig::Network));
    QTest::keyClick(&open.dialog, Qt::Key_Return);
    QCOMPARE(open.Notices().size(), 2);
    QVERIFY(fake.Writes().empty());
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.OnClose();
        QVERIFY(question.Answered());
    }
    QVERIFY(open.dialog.isVisible());
    QVERIFY(fake.Writes().empty());

    open.Ui().m_plineEdit_DevicePort->setText("8000");
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.OnClose();
        QVERIFY(question.Answered());
    }
    QVERIFY(!open.dialog.isVisible());
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
}

// The window manager's close (Alt+F4, its title bar) asks as the close key does: Cancel keeps the
// dialog with its edits, a refused Save keeps them too, Discard closes it without a write.
void CNvrDialogTest::windowManagersCloseAsksAsTheCloseKeyDoes()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    QVERIFY(QTest::qWaitForWindowExposed(&open.dialog));
    open.Visit(CNVRConfig::General);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    {
        const auto stay = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Stay);
        open.dialog.windowHandle()->close();
        QTRY_VERIFY2(stay.Answered(), "the dialog closed without asking");
    }
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), QString("hall"));
    // A save the device refuses keeps the dialog and its edits.
    fake.Fail(DEZ_SET_DEVICECFG_V40, DEZ_ERR_OPERATION);
    {
        const auto save = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Save);
        open.dialog.windowHandle()->close();
        QTRY_VERIFY(save.Answered());
    }
    QVERIFY2(open.dialog.isVisible(), "a refused save closed the dialog");
    QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), QString("hall"));
    QCOMPARE(open.Notices().size(), 1); // the failure is said
    const std::size_t tried = fake.Writes().size();
    fake.Heal(DEZ_SET_DEVICECFG_V40);
    {
        const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        open.dialog.windowHandle()->close();
        QTRY_VERIFY(discard.Answered());
    }
    QTRY_VERIFY(!open.dialog.isVisible());
    QCOMPARE(fake.Writes().size(), tried);
}

void CNvrDialogTest::fieldsCheckedInTheirOrder_data()
{
    QTest::addColumn<bool>("general");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString ip = "192.168.1.64";
    const QString mask = "255.255.255.0";
    const QString gw = "192.168.1.1";
    QTest::newRow("all good") << true << " 255 " << ip << "2000" << mask << gw << -1 << ""
                              << "";
    QTest::newRow("zeros accepted") << true << "1" << ip << "65535"
                                    << "0.0.0.0"
                                    << "0.0.0.0" << -1 << ""
                                    << "";
    QTest::newRow("number 0") << true << "0" << ip << "8000" << mask << gw << 1 << "m_plineEdit_DeviceNumber"
                              << "Device NO. range is 1-255.";
    QTest::newRow("number 256") << true << "256"
                                << ""
                                << "8000" << mask << gw << 1 << "m_plineEdit_DeviceNumber"
                                << "Device NO. range is 1-255.";
    QTest::newRow("general not loaded") << false << "0" << ip << "8000" << mask << gw << -1 << ""
                                        << "";
    QTest::newRow("empty address") << true << "1"
                                   << "  "
                                   << "8000" << mask << gw << 4 << "m_plineEdit_IPAddress"
                                   << "IP Address cannot be empty.";
    QTest::newRow("bad address") << true << "1"
                                 << "300.1.1.1"
                                 << "8000" << mask << gw << 4 << "m_plineEdit_IPAddress"
                                 << "IP Address is not correct.";
    // Pasted longer than an address: refused whole, never cut to the valid address it starts with.
    QTest::newRow("long address") << true << "1"
                                  << "101.255.255.101.255"
                                  << "8000" << mask << gw << 4 << "m_plineEdit_IPAddress"
                                  << "The text takes 19 bytes; the device keeps at most 16.";
    QTest::newRow("long gateway") << true << "1" << ip << "8000" << mask << "192.168.192.168.1" << 4
                                  << "m_plineEdit_Gateway"
                                  << "The text takes 17 bytes; the device keeps at most 16.";
    QTest::newRow("port 1999") << true << "1" << ip << "1999" << mask << gw << 4 << "m_plineEdit_DevicePort"
                               << "Device Port range is 2000-65535.";
    QTest::newRow("port 65536") << true << "1" << ip << "65536" << mask << gw << 4 << "m_plineEdit_DevicePort"
                                << "Device Port range is 2000-65535.";
    QTest::newRow("empty mask") << true << "1" << ip << "8000"
                                << "" << gw << 4 << "m_plineEdit_Mask"
                                << "Subnet mask address cannot be empty.";
    QTest::newRow("bad mask") << true << "1" << ip << "8000"
                              << "255.0.255.0" << gw << 4 << "m_plineEdit_Mask"
                              << "Subnet mask address is not correct.";
    QTest::newRow("empty gateway") << true << "1" << ip << "8000" << mask << " " << 4 << "m_plineEdit_Gateway"
                                   << "Default gateway cannot be empty.";
    QTest::newRow("bad gateway") << true << "1" << ip << "8000" << mask << "1.2.3" << 4
                                 << "m_plineEdit_Gateway"
                                 << "Default Gateway is not correct.";
    // A gateway the NVR reaches through none of its subnet is refused; a wider mask takes it in.
    QTest::newRow("gateway outside the subnet")
        << true << "1" << ip << "8000" << mask << "192.168.2.1" << 4 << "m_plineEdit_Gateway"
        << "Default gateway is not in the subnet of the IP address and subnet mask.";
    QTest::newRow("gateway in a wider subnet") << true << "1" << ip << "8000"
                                               << "255.255.0.0"
                                               << "192.168.2.1" << -1 << ""
                                               << "";
}

// The General and Network fields as typed (blanks around them do not count), checked in their
// order when Save is pressed on another page: the first refused field's page comes up with the
// field focused and nothing is written.  A page never shown is not checked.
void CNvrDialogTest::fieldsCheckedInTheirOrder()
{
    QFETCH(bool, general);
    QFETCH(QString, number);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, message);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    DizidUiForMac::tagNvrConfigForms& ui = open.Ui();
    if (general)
    {
        open.Visit(CNVRConfig::General);
        ui.m_plineEdit_DeviceNumber->setText(number);
    }
    open.Visit(CNVRConfig::Network);
    ui.m_plineEdit_IPAddress->setText(address);
    ui.m_plineEdit_DevicePort->setText(port);
    ui.m_plineEdit_Mask->setText(mask);
    ui.m_plineEdit_Gateway->setText(gateway);
    open.Visit(CNVRConfig::Log);
    {
        // An accepted network change may ask to reboot: not now.
        const auto reboot = DizidTest::AnswerQuestion(false);
        open.dialog.ClickSaveBtn();
    }
    if (message.isEmpty())
    {
        // Saved (a network change may have asked to reboot instead of saying so), or nothing to
        // save where the values typed are the NVR's.
        QVERIFY(open.Notices().isEmpty() ||
                open.Notices() == QStringList{fake.Writes().empty() ? s_strNothingSaved : s_strSaved});
        QCOMPARE(ui.m_pListWidget->currentRow(), int(CNVRConfig::Log));
        const DEZ_DEVICECFG_V40 device = fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1);
        QCOMPARE(device.devNumber, general ? number.trimmed().toUInt() : 1u);
        QCOMPARE(QString(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netMask.ipv4), mask.trimmed());
        return;
    }
    QCOMPARE(open.Notices(), QStringList{message});
    QCOMPARE(ui.m_pListWidget->currentRow(), page);
    QCOMPARE(ui.m_pStackedWidget->currentWidget(), open.dialog.PageWidget(page));
    // The refused field is on show, and has the focus unless it is read-only (the device number).
    QWidget* refused = open.dialog.findChild<QWidget*>(field);
    QVERIFY(refused != nullptr && refused->isVisible());
    if (refused->isEnabled())
        QCOMPARE(open.dialog.focusWidget(), refused);
    QVERIFY(fake.Writes().empty());
}

// A record whose read failed is named on its page, shows disabled fields and is never written,
// even when a field of it is changed; Save names its page as not saved.
void CNvrDialogTest::unreadableRecordIsNeverWritten()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    fake.Fail(DEZ_GET_NETCFG_V30, 47);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    QVERIFY(!open.Ui().m_plineEdit_IPAddress->isEnabled());
    QVERIFY(open.Ui().pNTPBtn->isEnabled());
    QCOMPARE(open.dialog.ReadFailureText(CNVRConfig::Network),
             QString("Not read from the device: Network. The user does not exist. Registered User ID has "
                     "written off or not available."));
    open.Ui().m_plineEdit_IPAddress->setText("10.1.1.1");
    open.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
    // The page the NVR did not give is named as not saved, never reported saved.
    QCOMPARE(open.Notices(), QStringList{"nvr202 Save failed! Error item:Network "});
    // Closing asks nothing: nothing that can be written differs.
    const auto question = DizidTest::AnswerQuestion(true);
    open.dialog.OnClose();
    QVERIFY(!question.Answered());
    QVERIFY(!open.dialog.isVisible());
}

// An account without the remote parameter right may not save, whether or not the User page was
// shown (the table is read for the check); an account with it, or one not in the table, may.
void CNvrDialogTest::missingRemoteRightRefusesSave()
{
    for (const QString& account : {QString("viewer"), QString("admin"), QString("stranger")})
    {
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, 100);
        tagOpenDialog open(fake, account);
        open.Visit(CNVRConfig::General);
        open.Ui().m_plineEdit_DeviceName->setText("hall");
        open.dialog.ClickSaveBtn();
        if (account == "viewer")
        {
            QCOMPARE(open.Notices(), QStringList{"nvr202 Save failed! Reason:No privilege."});
            QVERIFY(fake.Writes().empty());
        }
        else
        {
            QCOMPARE(open.Notices(), QStringList{s_strSaved});
            QCOMPARE(fake.Writes().size(), size_t(1));
        }
        QVERIFY(!open.dialog.IsPageLoaded(CNVRConfig::User));
    }
}

// Switching the exception type stores the two boxes into the type left, keeping its other action
// bits, and shows the next; "Upload to Center" is enabled for it.
void CNvrDialogTest::exceptionTypeSwitchStoresActions()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Exception);
    open.Ui().m_pExceptioncheckBox_Audio->setChecked(false);
    open.Ui().m_pExceptioncheckBox_Upcenter->setChecked(true);
    open.Ui().m_pcomboBox_ExceptionType->setCurrentIndex(1);
    QVERIFY(open.Ui().m_pExceptioncheckBox_Upcenter->isEnabled());
    QVERIFY(open.Ui().m_pExceptioncheckBox_Upcenter->isChecked());
    QVERIFY(!open.Ui().m_pExceptioncheckBox_Audio->isChecked());
    open.Ui().m_pExceptioncheckBox_Audio->setChecked(true);
    open.dialog.ClickSaveBtn();
    const DEZ_EXCEPTION_V30 stored = fake.Stored<DEZ_EXCEPTION_V30>(DEZ_GET_EXCEPTIONCFG_V30, -1);
    QCOMPARE(stored.handles[2].excActions, uint32_t(DEZ_EXC_UPLOAD_CENTER | 0x10));
    QCOMPARE(stored.handles[4].excActions, uint32_t(DEZ_EXC_UPLOAD_CENTER | DEZ_EXC_AUDIO_WARNING));
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_EXCEPTIONCFG_V30});
}

// The page list marks a page whose records differ from the device's: a typed field, a box of
// another exception type, a list edit; typing the value back unmarks it, and so do the save and a
// reboot.
void CNvrDialogTest::changedPagesAreMarkedInTheList()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    QListWidget* list = open.Ui().m_pListWidget;
    const auto title = [list](int page) { return list->item(page)->text(); };
    open.Visit(CNVRConfig::General);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    QCOMPARE(title(CNVRConfig::General), QString("General *"));
    open.Ui().m_plineEdit_DeviceName->setText("nvr202 ");
    QCOMPARE(title(CNVRConfig::General), QString("General"));

    open.Visit(CNVRConfig::Exception);
    open.Ui().m_pExceptioncheckBox_Audio->setChecked(false);
    QCOMPARE(title(CNVRConfig::Exception), QString("Exception *"));
    open.Ui().m_pcomboBox_ExceptionType->setCurrentIndex(1);
    QCOMPARE(title(CNVRConfig::Exception), QString("Exception *"));

    open.Visit(CNVRConfig::User);
    open.Ui().m_pUserTreeView->setCurrentCell(1, 0);
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.DeleteRemoteUser();
        QVERIFY(question.Answered());
    }
    QCOMPARE(title(CNVRConfig::User), QString("User *"));
    QCOMPARE(title(CNVRConfig::Network), QString("Network"));

    open.dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()),
             (std::vector<unsigned int>{DEZ_SET_USERCFG_V30, DEZ_SET_EXCEPTIONCFG_V30}));
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
        QVERIFY2(!title(page).endsWith(" *"), qPrintable(title(page)));

    // The NVR keeps its settings through a reboot: the edit stays, marked.
    open.Visit(CNVRConfig::General);
    open.Ui().m_plineEdit_DeviceName->setText("yard");
    QCOMPARE(title(CNVRConfig::General), QString("General *"));
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.RebootDevice();
        QVERIFY(question.Answered());
    }
    QCOMPARE(open.reboots.asked, 1);
    QCOMPARE(title(CNVRConfig::General), QString("General *"));
}

// An administrator sees every account and may delete any but an administrator; the deleted
// entry is zeroed with the address "0.0.0.0" and written at Save.  An operator sees only itself.
void CNvrDialogTest::userPageListsAndDeletes()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    {
        tagOpenDialog open(fake);
        open.Visit(CNVRConfig::User);
        QTableWidget* table = open.Ui().m_pUserTreeView;
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QString("admin"));
        QCOMPARE(table->item(0, 1)->text(), QString("Administrator"));
        QCOMPARE(table->item(1, 1)->text(), QString("Operator"));
        QCOMPARE(table->item(1, 3)->text(), QString("00:00:00:00:00:00"));
        table->setCurrentCell(0, 0);
        QVERIFY(!open.Ui().m_pUserRemoveBtn->isEnabled());
        open.dialog.DeleteRemoteUser();
        QCOMPARE(open.Notices(), QStringList{"Can not delete administrator."});
        table->setCurrentCell(1, 0);
        QVERIFY(open.Ui().m_pUserRemoveBtn->isEnabled());
        {
            const auto question = DizidTest::AnswerQuestion(true);
            QTest::mouseClick(open.Ui().m_pUserRemoveBtn, Qt::LeftButton);
            QVERIFY(question.Answered());
        }
        QCOMPARE(table->rowCount(), 1);
        open.dialog.ClickSaveBtn();
        QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_USERCFG_V30});
        const DEZ_USER_INFO_V30 removed = fake.Stored<DEZ_USER_V30>(DEZ_GET_USERCFG_V30, -1).users[1];
        QCOMPARE(QString(removed.boundAddress.ipv4), QString("0.0.0.0"));
        QCOMPARE(removed.name[0], '\0');
        QCOMPARE(removed.level, uint8_t(0));
    }
    fake.Seed(DEZ_GET_USERCFG_V30, -1, NvrTest::Users());
    tagOpenDialog own(fake, "viewer");
    own.Visit(CNVRConfig::User);
    QCOMPARE(own.Ui().m_pUserTreeView->rowCount(), 1);
    QCOMPARE(own.Ui().m_pUserTreeView->item(0, 0)->text(), QString("viewer"));
    own.Ui().m_pUserTreeView->setCurrentCell(0, 0);
    QVERIFY(!own.Ui().m_pUserRemoveBtn->isEnabled());
}

// One row per disk, numbered from 1, with the device's figures and their unit; unknown states and
// kinds show empty; nothing is ever written for the disks.
void CNvrDialogTest::diskPageShowsTheDisks()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::HDD);
    QTableWidget* table = open.Ui().m_pHDDTreeView;
    QCOMPARE(table->rowCount(), 2);
    const QStringList first = {"1", "C", "953869 MB", "1024 MB", "Sleep", "NAS"};
    const QStringList second = {"4", "", "0 MB", "0 MB", "", ""};
    for (int column = 0; column < first.size(); ++column)
    {
        QCOMPARE(table->item(0, column)->text(), first[column]);
        QCOMPARE(table->item(1, column)->text(), second[column]);
    }
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Unchecked);
    open.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
}

void CNvrDialogTest::rebootAndResetReports_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("resetOk");
    QTest::addColumn<bool>("rebootOk");
    QTest::addColumn<unsigned int>("error");
    QTest::addColumn<QString>("notice");
    QTest::newRow("reboot") << false << true << true << 0u << "Reboot successful.";
    QTest::newRow("reboot refused 2") << false << true << false << 2u << "nvr202 No privilege to reboot NVR.";
    QTest::newRow("reboot refused 13")
        << false << true << false << 13u << "nvr202 No privilege to reboot NVR.";
    QTest::newRow("reboot failed 0") << false << true << false << 0u << "nvr202 Reboot failed!";
    QTest::newRow("reboot failed 7") << false << true << false << 7u << "nvr202 Reboot failed!";
    QTest::newRow("reboot unanswered in time")
        << false << true << false << 10u
        << "nvr202 did not answer in time: it may be restarting. Its pages keep what they show, and a page "
           "not read is read again once it is back.";
    QTest::newRow("reset refused 2") << true << false << true << 2u
                                     << "nvr202 No privilege to resume factory settings!";
    QTest::newRow("reset refused 13")
        << true << false << true << 13u << "nvr202 No privilege to resume factory settings!";
    QTest::newRow("reset failed") << true << false << true << 1u << "nvr202 Resume factory default failed!";
    QTest::newRow("reset then reboot") << true << true << true << 0u << "Reboot successful.";
    QTest::newRow("reset then reboot refused")
        << true << true << false << 13u << "nvr202 No privilege to reboot NVR.";
    QTest::newRow("reset then reboot unanswered in time")
        << true << true << false << 10u
        << "nvr202 did not answer in time: it may be restarting. Its pages keep what they show, and a page "
           "not read is read again once it is back.";
}

// Each question confirmed: the texts by outcome; a reboot keeps the edit (the next save writes
// it), a reset drops it once the user agrees and shows the NVR's settings.
void CNvrDialogTest::rebootAndResetReports()
{
    QFETCH(bool, reset);
    QFETCH(bool, resetOk);
    QFETCH(bool, rebootOk);
    QFETCH(unsigned int, error);
    QFETCH(QString, notice);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.reboots.resetOk = resetOk;
    open.reboots.ok = rebootOk;
    open.reboots.error = error;
    open.Visit(CNVRConfig::General);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    // The reboot question after a reset comes while the first one's slot still runs: armed
    // as the first is answered.
    // After a reset with an edit: whether to drop it, then the reboot.
    DizidTest::CDialogAnswer reboot;
    DizidTest::CDialogAnswer drop;
    const auto first = DizidTest::OnDialog<CWarningDlg>(
        [&](CWarningDlg* question)
        {
            if (reset && resetOk)
                drop = DizidTest::OnDialog<CWarningDlg>(
                    [&](CWarningDlg* asked)
                    {
                        reboot = DizidTest::AnswerQuestion(true);
                        asked->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
                    });
            question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        });
    QTest::mouseClick(reset ? open.Ui().m_pDefaultBtn : open.Ui().m_pRebootBtn, Qt::LeftButton);
    QVERIFY(first.Answered());
    QCOMPARE(drop.Answered(), reset && resetOk);
    QCOMPARE(reboot.Answered(), reset && resetOk);
    QCOMPARE(open.Notices(), QStringList{notice});
    QCOMPARE(open.reboots.resets, reset ? 1 : 0);
    QCOMPARE(open.reboots.asked, !reset || resetOk ? 1 : 0);
    const bool dropped = reset && resetOk;
    QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), dropped ? QString("nvr202") : QString("hall"));
    QVERIFY(open.dialog.IsPageLoaded(CNVRConfig::General));
    open.dialog.ClickSaveBtn();
    QCOMPARE(fake.Writes().size(), size_t(dropped ? 0 : 1));
}

void CNvrDialogTest::aResetAsksBeforeDroppingEdits_data()
{
    QTest::addColumn<bool>("drop");
    QTest::newRow("dropped") << true;
    QTest::newRow("kept") << false;
}

// A reset with an edit open asks whether to drop it: dropped, the page shows the NVR's factory
// values; kept, the edit stays and the next save writes it.  Either way the pages read the
// others again, and the dialog still knows the NVR's type.
void CNvrDialogTest::aResetAsksBeforeDroppingEdits()
{
    QFETCH(bool, drop);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    open.Visit(CNVRConfig::General);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    // What the NVR holds after its reset.
    auto device = fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1);
    std::strcpy(device.devName, "factory");
    fake.Seed(DEZ_GET_DEVICECFG_V40, -1, device);
    auto net = fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1);
    net.netPort = 8123;
    fake.Seed(DEZ_GET_NETCFG_V30, -1, net);
    DizidTest::CDialogAnswer reboot;
    DizidTest::CDialogAnswer asked;
    const auto reset = DizidTest::OnDialog<CWarningDlg>(
        [&](CWarningDlg* question)
        {
            asked = DizidTest::OnDialog<CWarningDlg>(
                [&](CWarningDlg* dropQuestion)
                {
                    reboot = DizidTest::AnswerQuestion(false);
                    if (drop)
                        dropQuestion->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
                    else
                        dropQuestion->reject();
                });
            question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        });
    QTest::mouseClick(open.Ui().m_pDefaultBtn, Qt::LeftButton);
    QVERIFY(reset.Answered());
    QVERIFY(asked.Answered());
    QVERIFY(reboot.Answered());
    QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), drop ? QString("factory") : QString("hall"));
    QCOMPARE(open.Ui().m_plineEdit_DeviceType->text(), QString("NVR-202"));
    open.Visit(CNVRConfig::Network);
    QCOMPARE(open.Ui().m_plineEdit_DevicePort->text(), QString("8123"));
    open.dialog.ClickSaveBtn();
    QCOMPARE(open.Notices().last(), drop ? s_strNothingSaved : s_strSaved);
    QCOMPARE(Commands(fake.Writes()),
             drop ? std::vector<unsigned int>{} : std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
    QCOMPARE(QString(fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1).devName),
             drop ? QString("factory") : QString("hall"));
}

// Return or Enter on a question about what cannot be undone (the factory reset, the disk
// format) is the safe answer: nothing is reset or formatted.
void CNvrDialogTest::destructiveQuestionsDefaultToCancel_data()
{
    QTest::addColumn<bool>("format");
    QTest::addColumn<int>("key");
    QTest::newRow("reset, Return") << false << int(Qt::Key_Return);
    QTest::newRow("reset, Enter") << false << int(Qt::Key_Enter);
    QTest::newRow("format, Return") << true << int(Qt::Key_Return);
    QTest::newRow("format, Enter") << true << int(Qt::Key_Enter);
}

void CNvrDialogTest::destructiveQuestionsDefaultToCancel()
{
    QFETCH(bool, format);
    QFETCH(int, key);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    if (format)
    {
        open.Visit(CNVRConfig::HDD);
        open.Ui().m_pHDDTreeView->item(0, 0)->setCheckState(Qt::Checked);
    }
    const auto asked = DizidTest::OnDialog<CWarningDlg>([key](CWarningDlg* question)
                                                        { QTest::keyClick(question, Qt::Key(key)); });
    QTest::mouseClick(format ? open.Ui().m_pHDDFromatBtn : open.Ui().m_pDefaultBtn, Qt::LeftButton);
    QVERIFY(asked.Answered());
    QCOMPARE(open.reboots.resets, 0);
    QVERIFY(open.reboots.started.empty());
    QVERIFY(open.Notices().isEmpty());
}

// A tour of the dialog's questions answered by a reflex Return: the device is neither rebooted
// nor reset, no disk is formatted, no channel leaves the list.  Questions that lead to another
// (the reset, the format) are confirmed by a click to reach it.
void CNvrDialogTest::returnOnEveryQuestionRunsNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("resets");
    QTest::newRow("reboot") << "reboot" << 0;
    QTest::newRow("reboot now after a reset") << "reset" << 1;
    QTest::newRow("reboot now after a save") << "save" << 0;
    QTest::newRow("reboot now after a format") << "format" << 0;
    QTest::newRow("delete channel") << "delete" << 0;
}

void CNvrDialogTest::returnOnEveryQuestionRunsNothing()
{
    QFETCH(QString, action);
    QFETCH(int, resets);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.dialog.SetFormatPollMilliseconds(5);
    open.reboots.formatAnswers[0] = {{100, DEZ_FORMAT_DONE}};
    for (const int page : {CNVRConfig::General, CNVRConfig::Network, CNVRConfig::Channels, CNVRConfig::HDD})
        open.Visit(page);
    const DizidTest::CReturnOnQuestions reflex(
        {"Are you sure you want to resume", "All data on the selected HDD will be erased"});
    if (action == "reboot")
        QTest::mouseClick(open.Ui().m_pRebootBtn, Qt::LeftButton);
    else if (action == "reset")
        QTest::mouseClick(open.Ui().m_pDefaultBtn, Qt::LeftButton);
    else if (action == "save")
    {
        open.Ui().m_plineEdit_DevicePort->setText("8001"); // the port takes a reboot
        open.dialog.ClickSaveBtn();
    }
    else if (action == "format")
    {
        open.Ui().m_pHDDTreeView->item(0, 0)->setCheckState(Qt::Checked);
        QTest::mouseClick(open.Ui().m_pHDDFromatBtn, Qt::LeftButton);
        QTRY_VERIFY(open.Ui().m_pLabelFormatHDDNo->text() == QString("Format Completed"));
        QTRY_VERIFY(open.dialog.isEnabled());
    }
    else
    {
        open.Visit(CNVRConfig::Channels);
        open.Ui().m_pDigitalView->setCurrentRow(2);
        QVERIFY(open.Ui().m_pDigitalRemBtn->isEnabled());
        QTest::mouseClick(open.Ui().m_pDigitalRemBtn, Qt::LeftButton);
    }
    QTRY_COMPARE(reflex.Returned().size(), 1);
    QVERIFY2(reflex.LeftOpen().isEmpty(), qPrintable(reflex.LeftOpen().join('|')));
    QCOMPARE(open.reboots.asked, 0);
    QCOMPARE(open.reboots.resets, resets);
    QCOMPARE(open.Ui().m_pDigitalView->count(), 4);
}

void CNvrDialogTest::cancelOnEveryQuestionKeepsTheDialogAndItsEdits_data()
{
    DizidTest::AddKeepingRows({"reboot", "reset", "delete channel", "close"});
}

// Every question of the dialog answered by Cancel, Escape or its close, with the port edited: the
// dialog stays with the edit, nothing is written, rebooted, reset or deleted, and the dialog still
// asks about the edit.
void CNvrDialogTest::cancelOnEveryQuestionKeepsTheDialogAndItsEdits()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    for (const int page : {CNVRConfig::General, CNVRConfig::Network, CNVRConfig::Channels})
        open.Visit(page);
    open.Visit(CNVRConfig::Network);
    QLineEdit* port = open.Ui().m_plineEdit_DevicePort;
    const QString edited = port->text() == "8001" ? QStringLiteral("8002") : QStringLiteral("8001");
    port->setText(edited);
    {
        const DizidTest::CDialogAnswer question = DizidTest::AnswerKeeping(DizidTest::KeepingAnswer(answer));
        if (action == "reboot")
            QTest::mouseClick(open.Ui().m_pRebootBtn, Qt::LeftButton);
        else if (action == "reset")
            QTest::mouseClick(open.Ui().m_pDefaultBtn, Qt::LeftButton);
        else if (action == "close")
            open.dialog.OnClose();
        else
        {
            open.Visit(CNVRConfig::Channels);
            open.Ui().m_pDigitalView->setCurrentRow(2);
            QVERIFY(open.Ui().m_pDigitalRemBtn->isEnabled());
            QTest::mouseClick(open.Ui().m_pDigitalRemBtn, Qt::LeftButton);
        }
        QVERIFY(question.Answered());
    }
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(port->text(), edited);
    QVERIFY(fake.Writes().empty());
    QCOMPARE(open.reboots.asked, 0);
    QCOMPARE(open.reboots.resets, 0);
    QCOMPARE(open.Ui().m_pDigitalView->count(), 4);
    const DizidTest::CDialogAnswer asked = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
    open.dialog.OnClose();
    QVERIFY2(asked.Answered(), "the edit was dropped: the close asked nothing");
}

// A save refused by the device, then the same save landed with its reboot declined: the result
// line says what the last save did, never the refusal before it.
void CNvrDialogTest::aSaveThatLandedNeverShowsTheRefusalBefore()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    auto* result = open.dialog.findChild<QLabel*>("m_pResultLabel");
    fake.Fail(DEZ_SET_NETCFG_V30, 29);
    open.Ui().m_plineEdit_DevicePort->setText("8001"); // the port takes a reboot
    open.dialog.ClickSaveBtn();
    QVERIFY2(result->text().contains("Save failed"), qPrintable(result->text()));
    fake.Heal(DEZ_SET_NETCFG_V30);
    {
        const auto declined = DizidTest::AnswerQuestion(false);
        open.dialog.ClickSaveBtn();
        QVERIFY(declined.Answered());
    }
    QCOMPARE(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netPort, uint16_t(8001));
    QCOMPARE(result->text(), QString("Save successful."));
}

// A reboot keeps the edits not saved (the NVR keeps its settings through it): its question says
// so when there are some, and never that they are dropped.
void CNvrDialogTest::rebootWithEditsSaysTheyStay()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::General);
    QStringList asked;
    for (const bool edited : {false, true})
    {
        if (edited)
            open.Ui().m_plineEdit_DeviceName->setText("hall");
        // A reflex Return reboots nothing; the question is then cancelled.
        const auto question = DizidTest::OnDialog<CWarningDlg>(
            [&asked](CWarningDlg* box)
            {
                asked << box->findChild<QLabel*>("m_pInfoLabel")->text();
                QTest::keyClick(box, Qt::Key_Return);
                if (box->isVisible())
                    box->reject();
            });
        QTest::mouseClick(open.Ui().m_pRebootBtn, Qt::LeftButton);
        QVERIFY(question.Answered());
    }
    QCOMPARE(asked,
             (QStringList{"Are you sure you want to reboot NVR?",
                          "The changes not saved stay here: save them once the NVR is back. Are you sure "
                          "you want to reboot NVR?"}));
    QCOMPARE(open.reboots.asked, 0);
}

// The format question names the disks it erases, as their rows show them.
void CNvrDialogTest::formatQuestionNamesTheDisks()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::HDD);
    open.Ui().m_pHDDTreeView->item(0, 0)->setCheckState(Qt::Checked);
    open.Ui().m_pHDDTreeView->item(1, 0)->setCheckState(Qt::Checked);
    QString asked;
    const auto question = DizidTest::OnDialog<CWarningDlg>(
        [&asked](CWarningDlg* box)
        {
            asked = box->findChild<QLabel*>("m_pInfoLabel")->text();
            box->reject();
        });
    QTest::mouseClick(open.Ui().m_pHDDFromatBtn, Qt::LeftButton);
    QVERIFY(question.Answered());
    QCOMPARE(asked, QString("All data on the selected HDD will be erased: Hard disk 1, 4. Are you sure you "
                            "want to format them?"));
    QVERIFY(open.reboots.started.empty());
}

namespace
{
// Ticks the disks of the given rows, confirms the format question and waits for the run's end.
void FormatRows(tagOpenDialog& open, const std::vector<int>& rows)
{
    open.dialog.SetFormatPollMilliseconds(5);
    open.Visit(CNVRConfig::HDD);
    for (const int row : rows)
        open.Ui().m_pHDDTreeView->item(row, 0)->setCheckState(Qt::Checked);
    const auto question = DizidTest::OnDialog<CWarningDlg>(
        [](CWarningDlg* box)
        {
            QVERIFY(box->findChildren<QLabel*>().size() > 0);
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")), Qt::LeftButton);
        });
    QTest::mouseClick(open.Ui().m_pHDDFromatBtn, Qt::LeftButton);
    QVERIFY(question.Answered());
}
} // namespace

// Two disks one after the other: the second ends abnormally, so the run reports it after the
// NVR's name, offers no reboot and reads the disks again; each handle is closed once.  A run
// without failure offers the reboot.
void CNvrDialogTest::formatRunsDiskByDisk()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    {
        tagOpenDialog open(fake);
        open.reboots.formatAnswers[0] = {{40, DEZ_FORMAT_RUNNING}, {100, DEZ_FORMAT_DONE}};
        open.reboots.formatAnswers[3] = {{30, DEZ_FORMAT_ABNORMAL}};
        FormatRows(open, {0, 1});
        QVERIFY(!open.dialog.isEnabled());
        QTRY_VERIFY(open.dialog.isEnabled());
        QCOMPARE(open.Notices(), QStringList{"nvr202 Hard disk 4  HDD formatting failed!"});
        QCOMPARE(open.reboots.started, (std::vector<int>{0, 3}));
        QCOMPARE(open.reboots.closed, (std::vector<int>{0, 3}));
        QCOMPARE(open.reboots.asked, 0);
        QCOMPARE(open.Ui().m_pHDDProgressBar->value(), 0);
        // The page itself keeps the failure: its label and the failed disk's state; no half-full bar.
        QCOMPARE(open.Ui().m_pLabelFormatHDDNo->text(),
                 QStringLiteral("Hard disk 4  HDD formatting failed!"));
        QCOMPARE(open.Ui().m_pHDDTreeView->item(1, 0)->text(), QStringLiteral("4"));
        QCOMPARE(open.Ui().m_pHDDTreeView->item(1, 4)->text(), QStringLiteral("Format failed"));
        QVERIFY(open.Ui().m_pHDDTreeView->item(0, 4)->text() != QStringLiteral("Format failed"));
        const std::vector<unsigned int> calls = Commands(fake.Calls());
        QCOMPARE(std::count(calls.begin(), calls.end(), unsigned(DEZ_GET_HDCFG)), 2L);
    }
    tagOpenDialog open(fake);
    open.reboots.formatAnswers[3] = {{100, DEZ_FORMAT_DONE}};
    FormatRows(open, {1});
    const auto reboot = DizidTest::AnswerQuestion(false);
    QTRY_VERIFY(reboot.Answered());
    QTRY_VERIFY(open.dialog.isEnabled());
    QVERIFY(open.Notices().isEmpty());
    QCOMPARE(open.reboots.closed, std::vector<int>{3});
    QCOMPARE(open.Ui().m_pLabelFormatHDDNo->text(), QString("Format Completed"));
    QCOMPARE(open.dialog.findChild<QLabel*>("m_pResultLabel")->text(),
             QString("nvr202 Format HDD successful."));
}

// A refusal for want of a right ends the run at the first disk and names it; a device that stops
// answering fails the disk after 60 polls and the run goes on.
void CNvrDialogTest::formatRefusedOrSilent()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    {
        tagOpenDialog open(fake);
        open.reboots.formatRefusal = 13;
        FormatRows(open, {0, 1});
        QTRY_COMPARE(open.Notices(), QStringList{"nvr202 No privilege to format HDD."});
        QVERIFY(open.dialog.isEnabled());
        QCOMPARE(open.reboots.started, std::vector<int>{0});
        QVERIFY(open.reboots.closed.empty());
    }
    tagOpenDialog open(fake);
    open.reboots.formatAnswers[0] = {{10, DEZ_FORMAT_RUNNING}};
    FormatRows(open, {0});
    QTRY_VERIFY_WITH_TIMEOUT(open.dialog.isEnabled(), 10000);
    QCOMPARE(open.Notices(), QStringList{"nvr202 Hard disk 1  HDD formatting failed!"});
    QCOMPARE(open.reboots.polls, 61);
    QCOMPARE(open.reboots.closed, std::vector<int>{0});
}

// A text that is no address is refused at its field without moving the focus, and nothing of
// the dialog's record changes.
void CNvrDialogTest::advancedAddressRefusedWithoutMovingTheFocus()
{
    CNetAdvanceSettings dialog(true, nullptr);
    dialog.m_advanceInfo = qDizid::NetAdvanceFrom(NvrTest::Network());
    const tagNetAdvanceInfo before = dialog.m_advanceInfo;
    dialog.ShowAdvanceInfo();
    dialog.show();
    DizidUiForMac::Ui_DlgAdvanceSettings& form = *dialog.Form();
    form.m_plineEdit_DNS2->setText("224.0.0.1");
    form.m_plineEdit_HostPort->setFocus();
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), form.m_plineEdit_HostPort);
    QVERIFY(std::memcmp(&before, &dialog.m_advanceInfo, sizeof(before)) == 0);
    form.m_plineEdit_DNS2->setText(" 8.8.8.8 ");
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QString(dialog.m_advanceInfo.dns2.ipv4), QString("8.8.8.8"));
}

void CNvrDialogTest::advancedPortTypedIsKeptOrRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // -1: refused
    QTest::newRow("past the top, as long as it") << "70000" << -1;
    QTest::newRow("one past the top") << "65536" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("the top") << "65535" << 65535;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("spaces around") << " 7300 " << 7300;
}

// The alarm-host port is stored as typed or refused at its field with its range; the validator
// alone lets a number as long as the top past it, which once became port 0 without a word.
void CNvrDialogTest::advancedPortTypedIsKeptOrRefused()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    CNetAdvanceSettings dialog(true, nullptr);
    dialog.m_advanceInfo = qDizid::NetAdvanceFrom(NvrTest::Network());
    const tagNetAdvanceInfo before = dialog.m_advanceInfo;
    dialog.ShowAdvanceInfo();
    dialog.show();
    QLineEdit* port = dialog.Form()->m_plineEdit_HostPort;
    port->clear();
    QTest::keyClicks(port, typed);
    dialog.SlotSettings();
    if (stored < 0)
    {
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.focusWidget(), port);
        QCOMPARE(CToolTip::text(), QString("Alarm host port ranges from 0 to 65535."));
        QVERIFY(std::memcmp(&before, &dialog.m_advanceInfo, sizeof(before)) == 0);
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(dialog.m_advanceInfo.alarmHostPort), stored);
}

// The advanced dialog edits a copy: cancelled it changes nothing (closing asks nothing);
// accepted, its addresses reach the network record at Save, IPv4 with "::" and IPv6 with
// "0.0.0.0", a shorter text leaving nothing of a longer one.
void CNvrDialogTest::advancedSettingsChangeTheNetwork()
{
    CFakeConfigSdk fake;
    auto net = NvrTest::Network();
    std::strcpy(net.netDns2.ipv6, "2001:db8:aaaa:bbbb:cccc:dddd:eeee:1");
    NvrTest::SeedNvr(fake, 100);
    fake.Seed(DEZ_GET_NETCFG_V30, -1, net);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    const auto edit = [&](bool accept)
    {
        return DizidTest::OnDialog<CNetAdvanceSettings>(
            [accept](CNetAdvanceSettings* dialog)
            {
                QCOMPARE(dialog->GetTitle(), QString("Advanced Settings"));
                QCOMPARE(dialog->Form()->m_plineEdit_DNS2->text(),
                         QString("2001:db8:aaaa:bbbb:cccc:dddd:eeee:1"));
                QCOMPARE(dialog->Form()->m_plineEdit_HostPort->text(), QString("7200"));
                dialog->Form()->m_plineEdit_DNS1->setText("8.8.4.4");
                dialog->Form()->m_plineEdit_DNS2->setText("2001:db8::2");
                if (accept)
                    QTest::keyClick(dialog, Qt::Key_Return);
                else
                    dialog->reject();
            });
    };
    {
        const auto cancelled = edit(false);
        QTest::mouseClick(open.Ui().pAdvanceBtn, Qt::LeftButton);
        QVERIFY(cancelled.Answered());
    }
    open.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
    {
        const auto accepted = edit(true);
        QTest::mouseClick(open.Ui().pAdvanceBtn, Qt::LeftButton);
        QVERIFY(accepted.Answered());
    }
    open.dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_NETCFG_V30});
    const DEZ_NETCFG_V30 stored = fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1);
    QCOMPARE(QString(stored.netDns1.ipv4), QString("8.8.4.4"));
    QCOMPARE(QString(stored.netDns1.ipv6), QString("::"));
    QCOMPARE(QString(stored.netDns2.ipv4), QString("0.0.0.0"));
    QCOMPARE(QString(stored.netDns2.ipv6), QString("2001:db8::2"));
    QVERIFY(std::all_of(std::begin(stored.netDns2.ipv6) + 12, std::end(stored.netDns2.ipv6),
                        [](char byte) { return byte == 0; }));
    QCOMPARE(open.Notices().last(), s_strSaved);
}

// The NTP dialog shows the stored offset even when no zone has it and keeps it when confirmed;
// an accepted change makes closing ask, and Save writes the NTP record alone.
void CNvrDialogTest::ntpSettingsChangeTheRecord()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    auto ntp = NvrTest::Zeroed<DEZ_NTPPARA>();
    std::strcpy(ntp.server, "pool.example");
    ntp.enabled = 1;
    ntp.port = 123;
    ntp.intervalMinutes = 60;
    ntp.utcHours = 5;
    ntp.utcMinutes = 15;
    fake.Seed(DEZ_GET_NTPCFG, -1, ntp);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    {
        const auto edit = DizidTest::OnDialog<CNTPSettings>(
            [](CNTPSettings* dialog)
            {
                DizidUiForMac::Ui_DlgNTPSettings& form = *dialog->Form();
                QCOMPARE(dialog->GetTitle(), QString("NTP Settings"));
                QCOMPARE(form.m_pcomboBox_Zone->currentText(), QString("(GMT) Dublin, Edinburgh, London"));
                QCOMPARE(form.m_pspinBox_Hour->value(), 5);
                QCOMPARE(form.m_pspinBox_Minutes->value(), 15);
                form.m_plineEdit_Time->setText("");
                QTest::keyClick(dialog, Qt::Key_Return);
                QVERIFY(dialog->isVisible());
                form.m_plineEdit_Server->setText("time.example");
                form.m_plineEdit_Time->setText("120");
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        QTest::mouseClick(open.Ui().pNTPBtn, Qt::LeftButton);
        QVERIFY(edit.Answered());
    }
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.OnClose();
        QVERIFY(question.Answered());
    }
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_NTPCFG});
    const DEZ_NTPPARA stored = fake.Stored<DEZ_NTPPARA>(DEZ_GET_NTPCFG, -1);
    QCOMPARE(QString(stored.server), QString("time.example"));
    QCOMPARE(stored.intervalMinutes, uint16_t(120));
    QCOMPARE(int(stored.utcHours), 5);
    QCOMPARE(int(stored.utcMinutes), 15);
    QVERIFY(!open.dialog.isVisible());
}

// The server name is held to the field's bytes in the device codec, not to a count of characters:
// a name of two-byte characters that fills the field is taken whole, and a longer one is refused
// at the field as typed, never cut.
void CNvrDialogTest::ntpServerCountsDeviceBytes()
{
    const QString wide = QString::fromUtf8("\xe5\x89\x8d"); // two bytes in the device codec
    const struct
    {
        QString server;
        bool taken;
    } cases[] = {
        {QString(64, QLatin1Char('a')), true},
        {QString(70, QLatin1Char('a')), false},
        {wide.repeated(32), true},
        {wide.repeated(33), false},
    };
    for (const auto& row : cases)
    {
        CNTPSettings dialog(nullptr);
        dialog.m_ntpParam = NvrTest::Zeroed<DEZ_NTPPARA>();
        std::strcpy(dialog.m_ntpParam.server, "pool.example");
        dialog.m_ntpParam.enabled = 1;
        dialog.m_ntpParam.port = 123;
        dialog.m_ntpParam.intervalMinutes = 60;
        dialog.ShowNTPInfo();
        dialog.show();
        dialog.Form()->m_plineEdit_Server->setText(row.server);
        QCOMPARE(dialog.Form()->m_plineEdit_Server->text(), row.server);
        dialog.SlotSettings();
        QCOMPARE(dialog.result() == QDialog::Accepted, row.taken);
        const QByteArray stored(dialog.m_ntpParam.server, int(strnlen(dialog.m_ntpParam.server, 64)));
        QCOMPARE(stored,
                 row.taken ? qDizid::DeviceText::Encode(row.server, 64).bytes : QByteArray("pool.example"));
        QCOMPARE(dialog.Form()->m_plineEdit_Server->text(), row.server);
    }
}

// A device with NTP off and no port or interval set shows both lines empty, not a 0 the
// dialog's own checks refuse; confirming keeps the device's record as it was.
void CNvrDialogTest::ntpNumbersTheDeviceLeftUnsetShowEmpty()
{
    CNTPSettings dialog(nullptr);
    dialog.m_ntpParam = NvrTest::Zeroed<DEZ_NTPPARA>();
    std::strcpy(dialog.m_ntpParam.server, "pool.example");
    dialog.ShowNTPInfo();
    dialog.show();
    QCOMPARE(dialog.Form()->m_plineEdit_Port->text(), QString());
    QCOMPARE(dialog.Form()->m_plineEdit_Time->text(), QString());
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_ntpParam.port, uint16_t(0));
    QCOMPARE(dialog.m_ntpParam.intervalMinutes, uint16_t(0));
}

// The NVR's name goes to the device in its codec: a name the codec cannot hold, or one beyond the
// field's bytes, is refused at the field as typed and nothing is written; one that fits, accents
// the codec holds included, is written whole.
void CNvrDialogTest::deviceNameTheCodecCannotHoldIsRefused()
{
    const QString wide = QString::fromUtf8("\xe5\x89\x8d"); // two bytes in the device codec
    const struct
    {
        QString name;
        bool written;
    } cases[] = {
        {QString::fromUtf8("Fa\xc3\xa7"
                           "ade"),
         false},
        {QString(33, QLatin1Char('n')), false},
        {wide.repeated(17), false},
        {wide.repeated(16), true},
        {QString(32, QLatin1Char('n')), true},
    };
    for (const auto& row : cases)
    {
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, 100);
        tagOpenDialog open(fake);
        open.Visit(CNVRConfig::General);
        open.Ui().m_plineEdit_DeviceName->setText(row.name);
        QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), row.name);
        open.dialog.ClickSaveBtn();
        QCOMPARE(fake.Writes().empty(), !row.written);
        QCOMPARE(open.Ui().m_plineEdit_DeviceName->text(), row.name);
        if (row.written)
        {
            const DEZ_DEVICECFG_V40 stored = fake.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, -1);
            QCOMPARE(QByteArray(stored.devName, int(strnlen(stored.devName, sizeof(stored.devName)))),
                     qDizid::DeviceText::Encode(row.name, sizeof(stored.devName)).bytes);
        }
    }
}

// A refusal shows at its field, which takes the focus, but for the two Domain messages of
// vtDDNS; a name beyond its field's bytes is refused there too; nothing is taken back.
void CNvrDialogTest::ddnsRefusalsShowAtTheirField()
{
    const QString wide = QString::fromUtf8("\xe5\x89\x8d"); // two bytes in the device codec
    const struct
    {
        int type;
        QString user;
        QString domain;
        const char* field;
        bool focused;
    } cases[] = {{4, "", "ab-", "m_plineEdit_Domain", false},
                 {4, "", "1ab", "m_plineEdit_Domain", false},
                 {1, "", "d.example", "m_plineEdit_UserName", true},
                 {1, wide.repeated(17), "d.example", "m_plineEdit_UserName", true}};
    for (const auto& row : cases)
    {
        CDDNSSettings dialog(nullptr);
        dialog.m_ddnsParam = NvrTest::Zeroed<DEZ_DDNSPARA_V30>();
        dialog.m_ddnsParam.ddnsEnable = 1;
        dialog.m_ddnsParam.ddnsType = uint8_t(row.type);
        std::strcpy(dialog.m_ddnsParam.ddnsEntries[row.type].ddnsServer, "s.example");
        const DEZ_DDNSPARA_V30 before = dialog.m_ddnsParam;
        dialog.ShowDDNSInfo();
        dialog.show();
        DizidUiForMac::Ui_DlgDDNSSettings& form = *dialog.Form();
        form.m_plineEdit_UserName->setText(row.user);
        form.m_plineEdit_Password->setText("p");
        form.m_plineEdit_ConfirmPassword->setText("p");
        form.m_plineEdit_Domain->setText(row.domain);
        form.m_pcheckBox_EnableDDNS->setFocus();
        dialog.SlotSettings();
        QCOMPARE(dialog.result(), 0);
        QWidget* field = dialog.findChild<QWidget*>(row.field);
        QCOMPARE(dialog.focusWidget() == field, row.focused);
        QVERIFY(std::memcmp(&before, &dialog.m_ddnsParam, sizeof(before)) == 0);
    }
}

void CNvrDialogTest::ddnsTextsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    const struct
    {
        const char* name;
        const char* field;
        int width;
    } texts[] = {{"server", "m_plineEdit_ServerName", 64},
                 {"user name", "m_plineEdit_UserName", 32},
                 {"password", "m_plineEdit_Password", 16},
                 {"domain", "m_plineEdit_Domain", 64}};
    for (const auto& text : texts)
    {
        for (const auto& c : DizidTest::DeviceTextCases(text.width, DizidTest::EFieldCodec::Device))
            QTest::addRow("%s: %s", text.name, c.name) << text.field << c.typed << c.stored;
    }
}

// The DDNS texts as typed, in the device codec: one that fills its field is stored whole; a byte
// more, a two-byte character past the end or a character the codec lacks is refused at its field
// as typed and the record stays as lent (a password and its confirmation alike).
void CNvrDialogTest::ddnsTextsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    CDDNSSettings dialog(nullptr);
    dialog.m_ddnsParam = NvrTest::Zeroed<DEZ_DDNSPARA_V30>();
    dialog.m_ddnsParam.ddnsEnable = 1;
    dialog.m_ddnsParam.ddnsType = 1;
    DEZ_DDNS_ENTRY& lent = dialog.m_ddnsParam.ddnsEntries[1];
    std::strcpy(lent.ddnsServer, "s.example");
    std::strcpy(lent.ddnsUserName, "user");
    std::strcpy(lent.ddnsDomain, "d.example");
    const DEZ_DDNSPARA_V30 before = dialog.m_ddnsParam;
    dialog.ShowDDNSInfo();
    dialog.show();
    DizidUiForMac::Ui_DlgDDNSSettings& form = *dialog.Form();
    form.m_plineEdit_Password->setText("p"); // another account needs its password
    form.m_plineEdit_ConfirmPassword->setText("p");
    QLineEdit* edit = dialog.findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    for (QLineEdit* typedField :
         {edit, edit == form.m_plineEdit_Password ? form.m_plineEdit_ConfirmPassword : nullptr})
    {
        if (typedField == nullptr)
            continue;
        typedField->clear();
        typedField->insert(typed); // as typed or pasted: through the field's own limits
        QCOMPARE(typedField->text(), typed);
    }
    dialog.SlotSettings();
    QCOMPARE(dialog.result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE(edit->text(), typed);
    if (stored.isEmpty())
    {
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(edit));
        QVERIFY(std::memcmp(&before, &dialog.m_ddnsParam, sizeof(before)) == 0);
        return;
    }
    const DEZ_DDNS_ENTRY& written = dialog.m_ddnsParam.ddnsEntries[1];
    const char* bytes = field == "m_plineEdit_ServerName" ? written.ddnsServer
                        : field == "m_plineEdit_UserName" ? written.ddnsUserName
                        : field == "m_plineEdit_Password" ? written.ddnsPassword
                                                          : written.ddnsDomain;
    const size_t width = field == "m_plineEdit_ServerName" ? sizeof written.ddnsServer
                         : field == "m_plineEdit_UserName" ? sizeof written.ddnsUserName
                         : field == "m_plineEdit_Password" ? sizeof written.ddnsPassword
                                                           : sizeof written.ddnsDomain;
    QCOMPARE(QByteArray(bytes, int(strnlen(bytes, width))), stored);
}

// On a 202 the list lacks the stored No-IP type: confirming keeps it, and its entry.  Another
// device's stored password is never shown; one typed is written, and none typed writes zeros, so
// the device keeps its own.
void CNvrDialogTest::ddnsSettingsKeepStoredTypeAndPassword()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202);
    auto ddns = NvrTest::Zeroed<DEZ_DDNSPARA_V30>();
    ddns.ddnsEnable = 1;
    ddns.ddnsType = 3;
    std::strcpy(ddns.ddnsEntries[3].ddnsServer, "noip.example");
    std::strcpy(ddns.ddnsEntries[3].ddnsUserName, "nu");
    std::strcpy(ddns.ddnsEntries[3].ddnsDomain, "n.example");
    std::strcpy(ddns.ddnsEntries[1].ddnsUserName, "dyn");
    std::strcpy(ddns.ddnsEntries[1].ddnsPassword, "stored");
    fake.Seed(DEZ_GET_DDNSCFG_V30, -1, ddns);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    const auto run = [&](const std::function<void(CDDNSSettings*)>& act)
    {
        const auto edit = DizidTest::OnDialog<CDDNSSettings>(act);
        QTest::mouseClick(open.Ui().pDDNSBtn, Qt::LeftButton);
        QVERIFY(edit.Answered());
    };
    run(
        [](CDDNSSettings* dialog)
        {
            QCOMPARE(dialog->Form()->m_pcomboBox_Protocol->count(), 3);
            QCOMPARE(dialog->Form()->m_pcomboBox_Protocol->currentIndex(), -1);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
    open.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
    run(
        [](CDDNSSettings* dialog)
        {
            DizidUiForMac::Ui_DlgDDNSSettings& form = *dialog->Form();
            form.m_pcomboBox_Protocol->setCurrentIndex(1);
            QCOMPARE(form.m_plineEdit_UserName->text(), QString("dyn"));
            QVERIFY(form.m_plineEdit_Password->text().isEmpty());
            form.m_plineEdit_ServerName->setText("members.example");
            form.m_plineEdit_Domain->setText("home.example");
            form.m_plineEdit_Password->setText(" fresh "); // kept as typed, blanks and all
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(dialog->isVisible()); // the confirmation is missing
            form.m_plineEdit_ConfirmPassword->setText("fresh");
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(dialog->isVisible()); // the confirmation differs by its blanks
            form.m_plineEdit_ConfirmPassword->setText(" fresh ");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
    open.dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_DDNSCFG_V30});
    DEZ_DDNSPARA_V30 written;
    std::memcpy(&written, fake.Writes().back().bytes.data(), sizeof(written));
    QCOMPARE(int(written.ddnsType), 1);
    QCOMPARE(QString(written.ddnsEntries[1].ddnsPassword), QString(" fresh "));
    QCOMPARE(QString(written.ddnsEntries[3].ddnsServer), QString("noip.example"));
    run(
        [](CDDNSSettings* dialog)
        {
            dialog->Form()->m_plineEdit_Domain->setText("other.example");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
    open.dialog.ClickSaveBtn();
    std::memcpy(&written, fake.Writes().back().bytes.data(), sizeof(written));
    QCOMPARE(fake.Writes().size(), size_t(2));
    QCOMPARE(written.ddnsEntries[1].ddnsPassword[0], '\0');
    QCOMPARE(QString(written.ddnsEntries[1].ddnsDomain), QString("other.example"));
}

// Removing the third of four channels asks, takes it from the Channels and Schedule lists, moves
// the selection up and, at Save, writes the IP channels with its entry cleared.
void CNvrDialogTest::channelDeletedFromTheLists()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Schedule);
    open.Visit(CNVRConfig::Channels);
    QListWidget* channels = open.Ui().m_pDigitalView;
    channels->clearSelection();
    QVERIFY(!open.Ui().m_pDigitalRemBtn->isEnabled());
    channels->setCurrentRow(2);
    QVERIFY(open.Ui().m_pDigitalRemBtn->isEnabled());
    {
        const auto cancelled = DizidTest::AnswerQuestion(false);
        QTest::mouseClick(open.Ui().m_pDigitalRemBtn, Qt::LeftButton);
        QVERIFY(cancelled.Answered());
    }
    QCOMPARE(channels->count(), 4);
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(open.Ui().m_pDigitalRemBtn, Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    QCOMPARE(channels->count(), 3);
    QCOMPARE(channels->currentRow(), 1);
    QCOMPARE(channels->item(2)->text(), QString("IPC 04"));
    QCOMPARE(open.Ui().m_pComboBoxChannel->count(), 3);
    QCOMPARE(open.Ui().m_pComboBoxChannel->findData(2), -1);
    open.dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_IPPARACFG_V40});
    const tagDEZ_IPPARACFG_V40 stored = fake.Stored<tagDEZ_IPPARACFG_V40>(DEZ_GET_IPPARACFG_V40, 0);
    QCOMPARE(stored.ipChanSources[2].direct.srcDevIndex, uint8_t(0));
    QCOMPARE(stored.ipChanSources[3].direct.srcDevIndex, uint8_t(4));
}

// Showing a whole-day schedule or confirming it unchanged writes nothing; an edited week is
// written for its channel and copied, days and all, to the two channels ticked.
void CNvrDialogTest::scheduleEditedAndCopied()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Schedule);
    QVERIFY(open.Ui().m_pComboBoxSchedule->isEnabled());
    const auto edit = [&](const std::function<void(ScheduleWidget*)>& change)
    {
        const auto editor = DizidTest::OnDialog<ScheduleWidget>(
            [change](ScheduleWidget* dialog)
            {
                change(dialog);
                dialog->accept();
            });
        open.dialog.OnShowRecordTempNVR();
        QVERIFY(editor.Answered());
    };
    edit([](ScheduleWidget*) {});
    open.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());

    ScheduleWeek week;
    week[0] = {{QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Event}};
    edit([week](ScheduleWidget* dialog) { dialog->SetRecordParameters(week); });
    {
        const auto copy = DizidTest::OnDialog<CStreamCfgCopy>(
            [](CStreamCfgCopy* dialog)
            {
                QCOMPARE(dialog->Caption()->text(), QString("Copy to:"));
                QCOMPARE(dialog->RowCount(), 3);
                QCOMPARE(dialog->RowText(0), QString("IP Camera02"));
                dialog->SetRowChecked(0, true);
                dialog->SetRowChecked(2, true);
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        QTest::mouseClick(open.Ui().m_pbtnScheduleCopy, Qt::LeftButton);
        QVERIFY(copy.Answered());
    }
    open.dialog.ClickSaveBtn();
    const std::vector<CFakeConfigSdk::tagCall> writes = fake.Writes();
    QCOMPARE(Commands(writes), std::vector<unsigned int>(3, DEZ_SET_RECORDCFG_V30));
    std::vector<int> channels;
    for (const CFakeConfigSdk::tagCall& call : writes)
    {
        channels.push_back(call.channel);
        DEZ_RECORD_V30 written;
        std::memcpy(&written, call.bytes.data(), sizeof(written));
        QCOMPARE(written.recordEnabled, 1u);
        QCOMPARE(written.days[0].allDay, uint16_t(0));
        QCOMPARE(std::vector<int>({written.segments[0][0].startHour, written.segments[0][0].stopHour,
                                   written.segments[0][0].segmentType}),
                 std::vector<int>({8, 12, 3}));
    }
    QCOMPARE(channels, std::vector<int>({1, 2, 4}));
    QCOMPARE(open.Notices().last(), s_strSaved);
}

// The Files page lists the cameras; a search shows what the NVR found, says when it found
// nothing, names a refusal for want of a right and shows any other refusal's error.
void CNvrDialogTest::fileSearchShowsTheFiles()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Files);
    QCOMPARE(open.Ui().m_pcomboBoxChannel->count(), 4);
    QTableWidget* files = open.Ui().m_pFileTableView;
    const auto search = [&] { QTest::mouseClick(open.Ui().m_pFileSearchBtn, Qt::LeftButton); };
    open.reboots.files = 51;
    search();
    QTRY_COMPARE(files->rowCount(), 51);
    QCOMPARE(files->item(50, 0)->text(), QString("51"));
    QCOMPARE(files->item(0, 2)->text(), QString("1M"));
    // Each row names its file and lies on the day searched for.
    const QString day = open.Ui().m_pFileStartDateTimeEdit->date().toString("yyyy-MM-dd");
    for (const int row : {0, 50})
    {
        QVERIFY(files->item(row, 1)->text().startsWith("ch01_"));
        QVERIFY2(files->item(row, 3)->text().startsWith(day) && files->item(row, 4)->text().startsWith(day),
                 qPrintable(files->item(row, 3)->text() + " on " + day));
    }
    QTRY_COMPARE(open.reboots.filesClosed.load(), 1);
    QTRY_VERIFY(!open.dialog.findChild<RemoteFileSearchThread*>()->isRunning());
    QTRY_COMPARE(open.Notices(), QStringList{"Record files found: 51."});
    QCOMPARE(open.dialog.LastFileChannel(), 1);
    // Only the View cell plays; a second row plays in the same window, its own file.
    const auto click = [files](int row, int column)
    {
        files->scrollToItem(files->item(row, 0));
        const QRect cell = files->visualRect(files->model()->index(row, column));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(0, 1);
    QVERIFY(open.dialog.PlayWindow() == nullptr);
    click(1, 6);
    CRemotePlayWnd* player = open.dialog.PlayWindow();
    QVERIFY(player != nullptr);
    QVERIFY(player->isVisible());
    QCOMPARE(player->Duration(), 120);
    click(3, 6);
    QCOMPARE(open.dialog.PlayWindow(), player);
    QCOMPARE(player->Duration(), 240);
    player->close();
    open.reboots.files = 0;
    search();
    QTRY_COMPARE(open.Notices().last(), QString("No file found!"));
    QCOMPARE(files->rowCount(), 0);
    QTRY_VERIFY(!open.dialog.findChild<RemoteFileSearchThread*>()->isRunning());
    open.reboots.findRefusal = 13;
    search();
    QCOMPARE(open.Notices().last(), QString("nvr202 No privilege to query files."));
    open.reboots.findRefusal = 7;
    search();
    QCOMPARE(open.Notices().last(), QString("nvr202 Search failed! Error:7"));
    open.Ui().m_pFileStopDateTimeEdit->setDateTime(
        open.Ui().m_pFileStartDateTimeEdit->dateTime().addSecs(-1));
    search();
    QCOMPARE(open.Notices().last(), QString("The start time should be earlier than end time."));
    QCOMPARE(open.reboots.filesClosed.load(), 2);
}

// Add lists the lobby's cameras the NVR does not carry yet; confirming the checked ones gives
// them free entries that share the device's entry, lists them on the three pages and names the
// group in the channel information.  Save writes exactly those entries.
void CNvrDialogTest::channelsAddedFromAGroup()
{
    const tagLobby lobby(5, 3);
    QTRY_COMPARE(tagLobby::ShownCameras(), 3);
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100, 1, 0);
    fake.Seed(DEZ_GET_IPPARACFG_V40, 0, WithLobbyChannelOne(5, 0));
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Schedule);
    open.Visit(CNVRConfig::Files);
    open.Visit(CNVRConfig::Channels);
    QListWidget* channels = open.Ui().m_pDigitalView;
    QCOMPARE(channels->count(), 1);
    QStringList listed;
    const auto add = DizidTest::OnDialog<CNVRChannel>(
        [&listed](CNVRChannel* dialog)
        {
            // The group is chosen above the picker's list, which is captioned as the cameras.
            QCOMPARE(dialog->Caption()->text(), QString("Camera:"));
            QVERIFY(dialog->GroupCombo()->isVisibleTo(dialog) && dialog->GroupCombo()->count() > 0);
            listed = TableTexts(dialog->Table());
            dialog->OnBtnSelectAllClick();
            dialog->SlotSettings();
        });
    QTest::mouseClick(open.Ui().m_pDigitalAddBtn, Qt::LeftButton);
    QVERIFY(add.Answered());
    QCOMPARE(listed.size(), 2);
    QCOMPARE(channels->count(), 3);
    // One line, as the channels read from the device.
    QCOMPARE(channels->item(2)->text(), QString("IPC 03"));
    QVERIFY(HasPicture(channels->item(2)));
    QCOMPARE(channels->currentRow(), 2);
    QCOMPARE(open.Ui().m_pComboBoxChannel->itemText(2), QString("IP Camera03"));
    QCOMPARE(open.Ui().m_pcomboBoxChannel->findData(2), 2);
    const QString info = open.Ui().m_pIpcInfoLabel->text();
    QVERIFY2(
        info.startsWith("IPC 03\nThe groups containing this camera are:\nGroup Name:Lobby5   Camera Name:"),
        qPrintable(info));

    open.dialog.ShowIPCInfo();
    auto* box = open.dialog.findChild<CNVRChannelInfoWidget*>();
    QVERIFY(box != nullptr);
    QVERIFY(box->m_label->text().startsWith("The groups containing this camera are:\nGroup Name:Lobby5"));
    box->close();

    // All the lobby's cameras are on the NVR now: a second Add lists none and changes nothing.
    const auto again = DizidTest::OnDialog<CNVRChannel>(
        [&listed](CNVRChannel* dialog)
        {
            listed = TableTexts(dialog->Table());
            dialog->SlotSettings();
        });
    QTest::mouseClick(open.Ui().m_pDigitalAddBtn, Qt::LeftButton);
    QVERIFY(again.Answered());
    QVERIFY(listed.isEmpty());
    QCOMPARE(channels->count(), 3);

    open.dialog.ClickSaveBtn();
    QCOMPARE(Commands(fake.Writes()), std::vector<unsigned int>{DEZ_SET_IPPARACFG_V40});
    const auto stored = fake.Stored<tagDEZ_IPPARACFG_V40>(DEZ_GET_IPPARACFG_V40, 0);
    for (int entry = 0; entry < 3; ++entry)
    {
        QCOMPARE(int(stored.ipChanSources[entry].direct.srcDevIndex), 1);
        QCOMPARE(int(stored.ipChanSources[entry].direct.srcDevChannel), entry + 1);
    }
    QCOMPARE(int(stored.ipDevices[1].ipDevEnable), 0);
}

// Choosing another group lists that group's cameras afresh, none ticked, and Confirm adds
// only those ticked there.
void CNvrDialogTest::channelAddFollowsTheGroup()
{
    const tagLobby first(8, 2);
    const tagLobby second(9, 3);
    CGroupModel* model = tagLobby::Model();
    QTRY_COMPARE(model->GroupCount(), 2);
    QTRY_COMPARE(model->GetStreamCount(0) + model->GetStreamCount(1), 5);
    const int secondRow = model->GetStreamCount(0) == 3 ? 0 : 1;
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100, 1, 0);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Channels);
    QStringList before;
    QStringList after;
    bool noneTicked = false;
    const auto add = DizidTest::OnDialog<CNVRChannel>(
        [&](CNVRChannel* dialog)
        {
            dialog->GroupCombo()->setCurrentIndex(1 - secondRow);
            dialog->OnBtnSelectAllClick();
            before = TableTexts(dialog->Table());
            dialog->GroupCombo()->setCurrentIndex(secondRow);
            after = TableTexts(dialog->Table());
            noneTicked = dialog->Chosen().empty();
            dialog->SetRowChecked(1, true);
            dialog->SlotSettings();
        });
    QTest::mouseClick(open.Ui().m_pDigitalAddBtn, Qt::LeftButton);
    QVERIFY(add.Answered());
    QCOMPARE(before.size(), 2);
    QCOMPARE(after.size(), 3);
    QVERIFY(noneTicked);
    QCOMPARE(open.Ui().m_pDigitalView->count(), 1);
    const QString info = open.Ui().m_pIpcInfoLabel->text();
    QVERIFY2(info.contains("Group Name:Lobby9") && !info.contains("Lobby8"), qPrintable(info));
}

// With no free entry Add only tells so; with four free, five checked cameras are refused with
// the same notice and the dialog stays open with the record unchanged.
void CNvrDialogTest::channelAddLimitedToFreeEntries()
{
    const tagLobby lobby(6, 6);
    QTRY_COMPARE(tagLobby::ShownCameras(), 6);
    {
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, 100, 1, 64);
        tagOpenDialog open(fake);
        open.Visit(CNVRConfig::Channels);
        const auto none = DizidTest::OnDialog<CNVRChannel>([](CNVRChannel* dialog) { dialog->reject(); });
        QTest::mouseClick(open.Ui().m_pDigitalAddBtn, Qt::LeftButton);
        QVERIFY(!none.Answered());
        QCOMPARE(open.Notices(), QStringList{"Digital Channels number already achieved maximum."});
    }
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100, 1, 59);
    fake.Seed(DEZ_GET_IPPARACFG_V40, 0, WithLobbyChannelOne(6, 59));
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Channels);
    const tagDEZ_IPPARACFG_V40 before = fake.Stored<tagDEZ_IPPARACFG_V40>(DEZ_GET_IPPARACFG_V40, 0);
    bool stayedOpen = false;
    bool unchanged = false;
    int listed = 0;
    QString refusal;
    const auto add = DizidTest::OnDialog<CNVRChannel>(
        [&](CNVRChannel* dialog)
        {
            QSignalSpy notices(dialog, &CNVRChannel::SignalNotice);
            listed = dialog->RowCount();
            dialog->OnBtnSelectAllClick();
            dialog->SlotSettings();
            stayedOpen = dialog->isVisible() && notices.size() == 1;
            refusal = notices.isEmpty() ? QString() : notices.first().first().toString();
            unchanged = std::memcmp(&dialog->ipChannels, &before, sizeof before) == 0;
            dialog->SetRowChecked(0, false);
            dialog->SlotSettings();
        });
    QTest::mouseClick(open.Ui().m_pDigitalAddBtn, Qt::LeftButton);
    QVERIFY(add.Answered());
    QCOMPARE(listed, 5);
    QVERIFY(stayedOpen);
    QCOMPARE(refusal, QString("Too many cameras: digital channels free: 4; cameras selected: 5."));
    QVERIFY(unchanged);
    QCOMPARE(open.Ui().m_pDigitalView->count(), 64);
    QCOMPARE(open.Ui().m_pDigitalView->item(63)->text(), QString("IPC 64"));
}

// After a save with the Channels page loaded, a camera an entry carries is linked to the NVR, one
// linked to it that no entry carries is unlinked, another NVR's camera stays; a save before the
// page was shown, or one whose channel write failed, leaves every link as it was.
void CNvrDialogTest::savedChannelsRebindTheCameras()
{
    const tagLobby lobby(7, 3);
    QTRY_COMPARE(tagLobby::ShownCameras(), 3);
    Dizid::CNVRMgr& nvrs = *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
    const std::shared_ptr<void> dropNvrs(nullptr, [&nvrs](void*) { nvrs.ClearWithoutDB(); });
    const Dizid::CHandle<Dizid::CNVR> nvr = nvrs.CreateNVRByIP("rebound", "10.9.0.1", 8000, "admin", "pw");
    const Dizid::CHandle<Dizid::CNVR> other =
        nvrs.CreateNVRByIP("neighbour", "10.9.0.2", 8000, "admin", "pw");
    QVERIFY(!nvr.Empty() && !other.Empty());
    std::vector<Dizid::CHandle<Dizid::CChannel>> cameras;
    for (const CGroupModel::StreamHandle& stream : tagLobby::Model()->GetStreams(0))
        cameras.push_back(stream->GetChannel());
    std::sort(cameras.begin(), cameras.end(),
              [](const auto& left, const auto& right)
              { return left->GetChannelNo() < right->GetChannelNo(); });
    QCOMPARE(cameras.size(), size_t(3));
    cameras[1]->SetNVR(nvr);
    cameras[2]->SetNVR(other);
    const auto links = [&cameras, &nvr, &other]
    {
        QStringList names;
        for (const auto& camera : cameras)
        {
            const Dizid::CHandle<Dizid::CNVR> linked = camera->GetNVR();
            names << (linked.Empty() ? "-" : linked == nvr ? "this" : linked == other ? "other" : "?");
        }
        return names;
    };

    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100, 1, 0);
    fake.Seed(DEZ_GET_IPPARACFG_V40, 0, WithLobbyChannelOne(7, 0));
    tagOpenDialog open(fake);
    open.dialog.SetIdentity({"rebound", "admin", nvr});
    open.dialog.ClickSaveBtn();
    QCOMPARE(links(), QStringList({"-", "this", "other"}));

    open.Visit(CNVRConfig::Channels);
    open.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
    QCOMPARE(links(), QStringList({"this", "-", "other"}));

    // The entry removed, its write refused: the NVR still carries the camera, so it stays linked.
    fake.Fail(DEZ_SET_IPPARACFG_V40, 23);
    open.Ui().m_pDigitalView->setCurrentRow(0);
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(open.Ui().m_pDigitalRemBtn, Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    open.dialog.ClickSaveBtn();
    QVERIFY(open.Notices().last().endsWith("Save failed! Error item:Channels "));
    QCOMPARE(links(), QStringList({"this", "-", "other"}));

    fake.Heal(DEZ_SET_IPPARACFG_V40);
    open.dialog.ClickSaveBtn();
    QCOMPARE(links(), QStringList({"-", "-", "other"}));
}

// The key row follows what the account may do, over every account: the client's right to
// configure the NVR, the NVR account's parameter right (Save) and its reboot right (Reboot and
// Default). What it may not do is not offered, the reason as the key's tip, and nothing is asked
// first; what it may do stays offered without a tip. Without Save the fields take no edit and the
// result line says why.
void CNvrDialogTest::keysFollowTheAccountsRights()
{
    const QString noClient = "nvr202 This user has no right to configure the device.";
    const QString noParameters = "nvr202 The device account admin may not change parameters.";
    const QString noReboot = "nvr202 The device account admin may not reboot or reset the device.";
    const struct
    {
        bool clientMay;
        uint8_t parameters;
        uint8_t reboot;
        QString saveTip;   // empty: Save offered
        QString rebootTip; // empty: Reboot and Default offered
    } cases[] = {
        {true, 1, 1, {}, {}},
        {true, 1, 0, {}, noReboot},
        {true, 0, 1, noParameters, {}},
        {true, 0, 0, noParameters, noReboot},
        {false, 1, 1, noClient, noClient},
        {false, 1, 0, noClient, noClient},
        {false, 0, 1, noClient, noClient},
        {false, 0, 0, noClient, noClient},
    };
    for (const auto& c : cases)
    {
        const QString what =
            QString("client %1, parameters %2, reboot %3").arg(c.clientMay).arg(c.parameters).arg(c.reboot);
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, 100);
        DEZ_USER_V30 users = NvrTest::Users();
        std::memset(users.users[0].remoteRights, 0, sizeof(users.users[0].remoteRights));
        users.users[0].remoteRights[0] = 1;
        users.users[0].remoteRights[3] = c.parameters;
        users.users[0].remoteRights[13] = c.reboot;
        fake.Seed(DEZ_GET_USERCFG_V30, -1, users);
        tagOpenDialog open(fake);
        QVERIFY(open.opened);
        // The client's right is asked again as each page shows.
        open.reboots.mayConfigure = c.clientMay;
        open.Visit(CNVRConfig::General);
        const std::pair<QPushButton*, QString> keys[] = {{open.Ui().m_pSaveBtn, c.saveTip},
                                                         {open.Ui().m_pRebootBtn, c.rebootTip},
                                                         {open.Ui().m_pDefaultBtn, c.rebootTip}};
        for (const auto& [key, tip] : keys)
        {
            QVERIFY2(key->isEnabled() == tip.isEmpty(), qPrintable(what + " " + key->objectName()));
            QCOMPARE(key->toolTip(), tip);
        }
        QVERIFY2(open.Ui().m_plineEdit_DeviceName->isEnabled() == c.saveTip.isEmpty(), qPrintable(what));
        const auto* result = open.dialog.findChild<QLabel*>("m_pResultLabel");
        QCOMPARE(result->isVisibleTo(&open.dialog) ? result->text() : QString(), c.saveTip);
        // The pages' own keys follow Save's refusal, after the selection that enables them too.
        const auto pageKeysFollow = [&](const char* where, std::initializer_list<QPushButton*> pageKeys)
        {
            for (QPushButton* key : pageKeys)
            {
                QVERIFY2(key->isEnabled() == c.saveTip.isEmpty(),
                         qPrintable(what + " " + where + " " + key->objectName()));
                QCOMPARE(key->toolTip(), c.saveTip);
            }
        };
        open.Visit(CNVRConfig::Channels);
        open.Ui().m_pDigitalView->setCurrentRow(1);
        pageKeysFollow("channels", {open.Ui().m_pDigitalAddBtn, open.Ui().m_pDigitalRemBtn});
        open.Visit(CNVRConfig::User);
        open.Ui().m_pUserTreeView->setCurrentCell(1, 0); // viewer: not the administrator, removable
        pageKeysFollow("users",
                       {open.Ui().m_pUserAddBtn, open.Ui().m_pUserModifyBtn, open.Ui().m_pUserRemoveBtn});
        open.Visit(CNVRConfig::Schedule);
        open.Ui().m_pComboBoxChannel->setCurrentIndex(1);
        pageKeysFollow("schedule", {open.Ui().m_pbtnScheduleCopy});
        // The schedule box opens the week editor, which changes what Save writes.
        QVERIFY2(open.Ui().m_pComboBoxSchedule->isEnabled() == c.saveTip.isEmpty(), qPrintable(what));
        open.Visit(CNVRConfig::Network);
        pageKeysFollow("network", {open.Ui().pNTPBtn, open.Ui().pDDNSBtn, open.Ui().pAdvanceBtn});
        open.Visit(CNVRConfig::HDD);
        pageKeysFollow("disks", {open.Ui().m_pHDDFromatBtn});
        open.Visit(CNVRConfig::General);
        if (c.rebootTip.isEmpty())
            continue;
        // A key not offered asks nothing and reaches nothing.
        QTest::mouseClick(open.Ui().m_pRebootBtn, Qt::LeftButton);
        QTest::mouseClick(open.Ui().m_pDefaultBtn, Qt::LeftButton);
        QCOMPARE(open.reboots.asked + open.reboots.resets, 0);
        QVERIFY2(open.Notices().isEmpty(), qPrintable(what));
    }
}

// An account that may change parameters but not reboot is not asked "reboot now?" after a save
// that takes effect at the next reboot: the save lands and the line says why nothing asks.
void CNvrDialogTest::withoutTheRebootRightASaveAsksNoReboot()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    DEZ_USER_V30 users = NvrTest::Users();
    users.users[0].remoteRights[13] = 0;
    fake.Seed(DEZ_GET_USERCFG_V30, -1, users);
    tagOpenDialog open(fake);
    open.Visit(CNVRConfig::Network);
    open.Ui().m_plineEdit_DevicePort->setText("8002");
    {
        const auto question = DizidTest::AnswerQuestion(true);
        open.dialog.ClickSaveBtn();
        QVERIFY2(!question.Answered(), "asked to reboot an account that may not");
    }
    QCOMPARE(fake.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, -1).netPort, uint16_t(8002));
    QCOMPARE(open.reboots.asked, 0);
    QCOMPARE(open.Notices().last(),
             QString("nvr202 Save successful. The change takes effect after the device "
                     "reboots, which the device account admin may not do."));
}

// A page whose read the NVR refused is disabled with the reason and offers Read Again, as the
// encoder dialog does; Read Again once the refusal is lifted reads the page, shows the NVR's values
// and the key goes away.
void CNvrDialogTest::aRefusedReadOffersReadAgain()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    fake.Fail(DEZ_GET_EXCEPTIONCFG_V30, 2);
    tagOpenDialog open(fake);
    auto* again = open.dialog.findChild<QPushButton*>("m_pReadAgainBtn");
    QVERIFY2(again != nullptr, "no Read Again key");
    QVERIFY(!again->isVisible()); // the Status page has nothing to read
    open.Visit(CNVRConfig::Exception);
    // The reason in words, as the encoder dialog says it, and no field of the page takes an edit.
    QCOMPARE(open.dialog.ReadFailureText(CNVRConfig::Exception),
             QString("Not read from the device: Exception. No privilege. The registered user has no "
                     "permission to perform the current operation of the device."));
    QVERIFY(!open.Ui().groupBox_Handle->isEnabled());
    QVERIFY(!open.Ui().m_pcomboBox_ExceptionType->isEnabled());
    QVERIFY(!open.Ui().m_pExceptioncheckBox_Audio->isChecked());
    QVERIFY(again->isVisible());
    QVERIFY(again->isEnabled());
    // Read Again while still refused: read again, still closed, the key stays.
    const size_t reads = fake.Calls().size();
    QTest::mouseClick(again, Qt::LeftButton);
    QVERIFY(fake.Calls().size() > reads);
    QVERIFY(!open.Ui().groupBox_Handle->isEnabled());
    QVERIFY(again->isVisible());

    fake.Heal(DEZ_GET_EXCEPTIONCFG_V30);
    QTest::mouseClick(again, Qt::LeftButton);
    QCOMPARE(open.dialog.ReadFailureText(CNVRConfig::Exception), QString());
    QVERIFY(open.Ui().groupBox_Handle->isEnabled());
    QVERIFY(open.Ui().m_pcomboBox_ExceptionType->isEnabled());
    QVERIFY(open.Ui().m_pExceptioncheckBox_Audio->isChecked()); // the NVR's value
    QVERIFY(!again->isVisible());
    QCOMPARE(open.Ui().m_pListWidget->item(CNVRConfig::Exception)->text(), QString("Exception"));
    QVERIFY(fake.Writes().empty());
    // The key row keeps one width for its keys.
    QCOMPARE(open.Ui().m_pDefaultBtn->width(), open.Ui().m_pRebootBtn->width());
    QCOMPARE(open.Ui().m_pSaveBtn->width(), open.Ui().m_pRebootBtn->width());
}

// The client's right to configure the NVR is asked again at each action, not only when the dialog
// opened: taken away meanwhile, no reboot, reset, format or save (accounts among its records)
// reaches the NVR, and each says so after the NVR's name.
void CNvrDialogTest::actionsAskTheClientRightAtTheAction()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagOpenDialog open(fake);
    QVERIFY(open.opened);
    open.Visit(CNVRConfig::General);
    open.Ui().m_plineEdit_DeviceName->setText("hall");
    // Taken away while the disks show: a page shown after it would not offer Format at all.
    open.Visit(CNVRConfig::HDD);
    open.reboots.mayConfigure = false;
    {
        const auto question = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(open.Ui().m_pRebootBtn, Qt::LeftButton);
        QVERIFY(question.Answered());
    }
    {
        // Return cancels the factory reset: only its confirm key goes on.
        const auto question = DizidTest::OnDialog<CWarningDlg>([](CWarningDlg* box) { box->accept(); });
        QTest::mouseClick(open.Ui().m_pDefaultBtn, Qt::LeftButton);
        QVERIFY(question.Answered());
    }
    FormatRows(open, {0});
    const size_t writesBefore = fake.Writes().size();
    open.dialog.ClickSaveBtn();
    QCOMPARE(
        open.Notices(),
        (QStringList{"nvr202 No privilege to reboot NVR.", "nvr202 No privilege to resume factory settings!",
                     "nvr202 No privilege to format HDD.", "nvr202 Save failed! Reason:No privilege."}));
    QCOMPARE(open.reboots.asked, 0);
    QCOMPARE(open.reboots.resets, 0);
    QVERIFY(open.reboots.started.empty());
    QCOMPARE(fake.Writes().size(), writesBefore);
    QVERIFY(open.dialog.isEnabled());
}

// Every page shows records of any bytes (the fuzz seeds) without a fault; the sanitizers judge.
void CNvrDialogTest::pagesTakeRecordsOfAnyBytes()
{
    for (const std::string& seed : DizidTest::NvrPagesFuzzSeeds())
        DizidTest::RunNvrPagesFuzzInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
}

// The form logic's fuzz seeds: each typed value refused at its field or read back as shown, and
// the records stored untouched as read.
void CNvrDialogTest::fieldsFuzzSeedsKeepTheFormRules()
{
    QString broken;
    for (const std::string& seed : DizidTest::NvrFieldsFuzzSeeds())
        broken += QString::fromStdString(DizidTest::RunNvrFieldsFuzzInput(
            reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    DizidTest::DropNvrFieldsFuzz();
    QCOMPARE(broken, QString());
}
