// The NVR configuration dialog against the device simulator's capability site: every page of
// nvr202 loads, a Save without an edit sends no write, edits reach the device's state folder and
// a refused record is named, a found record file plays in the remote play window, an account
// without the search rights is told so by the NVR's name, refused reboots and resets are
// reported, and a disk format ends as the device says.
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/QuestionDriver.h"
#include "support/TestDatabase.h"
#include "ui/models/ModelManager.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/nvrconfig/RemoteUser.h"
#include "ui/playback/players/RemotePlayWnd.h"
#include "ui_NVRWndConfig.h"
#include "ui_RemoteUser.h"

#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using Dizid::Test::CDevSimProcess;

namespace
{
// The dialog opened on a logged-in device as the client's list would open it, its notices kept.
struct tagSiteDialog
{
    tagSiteDialog(int login, const QString& device, const QString& user)
        : notices(&dialog, &CNVRConfig::SignalNotice)
    {
        dialog.m_iUserID = login;
        dialog.SetIdentity({device, user});
        opened = dialog.ShowDeviceInfo();
        dialog.show();
    }
    DizidUiForMac::Ui_NVRWndConfig& Ui() { return *dialog.Form(); }
    QString LastNotice() const { return notices.isEmpty() ? QString() : notices.last().at(0).toString(); }

    CNVRConfig dialog{nullptr};
    QSignalSpy notices;
    bool opened = false;
};
} // namespace

class CNvrSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesLoadAndAnUneditedSaveWritesNothing_data();
    void pagesLoadAndAnUneditedSaveWritesNothing();
    void foundFilePlays();
    void searchesNeedTheirRights();
    void editsReachTheDeviceAndARefusalIsNamed();
    void refusedRebootAndResetAreReported_data();
    void refusedRebootAndResetAreReported();
    void formatEndsAsTheDeviceSays();

private:
    int Login(const char* device, const char* user, const char* password);
    // The set commands the device took since the last look, in order.
    QStringList WrittenCommands(const char* device) const;
    // The record the device keeps for the command on channel 0; empty when none was written.
    template <class Record>
    bool StoredRecord(const char* device, unsigned int getCommand, Record& record) const;
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
    std::unique_ptr<CDevSimProcess> m_pSim;
    std::vector<int> m_logins;
};

void CNvrSiteTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
    Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users->InitUserMgr();
    QVERIFY(users->RegisterSuperAdmin("root", "rootpw") != nullptr);
    QVERIFY(users->Login("root", "rootpw"));
    m_pSim = std::make_unique<CDevSimProcess>(CDevSimProcess::ProfilePath("capability-site.xml"));
    std::string error;
    QVERIFY2(m_pSim->Start(&error), error.c_str());
    QVERIFY(DEZ_Init());
    QVERIFY(DEZ_SetConnectTime(3000, 0));
}

void CNvrSiteTest::cleanupTestCase()
{
    for (const int login : m_logins)
        DEZ_Logout_V30(login);
    DEZ_Cleanup();
    m_pSim.reset();
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
    m_pDb.reset();
}

int CNvrSiteTest::Login(const char* device, const char* user, const char* password)
{
    const auto& endpoint = m_pSim->Device(device);
    const int login = DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, user, password, nullptr);
    if (login >= 0)
        m_logins.push_back(login);
    return login;
}

// Each device of the kinds the dialog tells apart: every page loads, and a Save without an edit
// sends no write.
void CNvrSiteTest::pagesLoadAndAnUneditedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("nvr202") << "nvr202";
    QTest::newRow("nvr200") << "nvr200";
    QTest::newRow("dvr2301") << "dvr2301";
}

void CNvrSiteTest::pagesLoadAndAnUneditedSaveWritesNothing()
{
    QFETCH(QString, device);
    const std::string name = device.toStdString();
    const int login = Login(name.c_str(), "admin", (name + "-admin").c_str());
    QVERIFY(login >= 0);
    tagSiteDialog site(login, device, "admin");
    QVERIFY(site.opened);
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        site.Ui().m_pListWidget->setCurrentRow(page);
        QVERIFY(site.dialog.IsPageLoaded(page));
    }
    if (device.startsWith("nvr"))
    {
        QVERIFY(site.Ui().m_pDigitalView->count() > 0);
        QVERIFY(site.Ui().m_pDigitalAddBtn->isEnabled());
    }
    QVERIFY(site.Ui().m_pHDDTreeView->rowCount() > 0);
    m_pSim->Command("cfgwrites " + name);
    site.dialog.ClickSaveBtn();
    QCOMPARE(WrittenCommands(name.c_str()), QStringList());
    QCOMPARE(site.LastNotice(), QString("Save successful."));
}

// A search of the last two hours of the first camera lists files; its View cell plays the file
// through the simulator.
void CNvrSiteTest::foundFilePlays()
{
    const int login = Login("nvr202", "admin", "nvr202-admin");
    QVERIFY(login >= 0);
    tagSiteDialog site(login, "nvr202", "admin");
    QVERIFY(site.opened);
    DizidUiForMac::Ui_NVRWndConfig& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QVERIFY(ui.m_pcomboBoxChannel->count() > 0);
    const QDateTime now = QDateTime::currentDateTime();
    ui.m_pFileStartDateTimeEdit->setDateTime(now.addSecs(-7200));
    ui.m_pFileStopDateTimeEdit->setDateTime(now);
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    QTableWidget* files = ui.m_pFileTableView;
    QTRY_VERIFY_WITH_TIMEOUT(files->rowCount() > 0, 10000);
    QCOMPARE(site.dialog.LastFileChannel(), ui.m_pcomboBoxChannel->currentData().toInt() + 1);
    files->scrollToTop();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualRect(files->model()->index(0, 6)).center());
    CRemotePlayWnd* player = site.dialog.PlayWindow();
    QVERIFY(player != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(player->IsPlaying(), 10000);
    player->OnStopPlay();
    QVERIFY(!player->IsPlaying());
}

// The viewer account of dvr194 holds the preview alone: both searches are refused as a missing
// privilege, named by the device.
void CNvrSiteTest::searchesNeedTheirRights()
{
    const int login = Login("dvr194", "viewer", "dvr194-viewer");
    QVERIFY(login >= 0);
    tagSiteDialog site(login, "dvr194", "viewer");
    QVERIFY(site.opened);
    DizidUiForMac::Ui_NVRWndConfig& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    QTRY_VERIFY(!site.notices.isEmpty());
    QCOMPARE(site.LastNotice(), QString("dvr194 No privilege to query files."));
    QCOMPARE(site.dialog.LastFileChannel(), -1);
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Log);
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QTRY_COMPARE(site.notices.size(), 2);
    QCOMPARE(site.LastNotice(), QString("dvr194 No query log privilege."));
}

QStringList CNvrSiteTest::WrittenCommands(const char* device) const
{
    const QStringList lines =
        QString::fromStdString(m_pSim->Command(std::string("cfgwrites ") + device)).split('\n');
    QStringList commands;
    for (const QString& line : lines)
    {
        if (!line.startsWith("ok"))
            commands << line.section(' ', 0, 0);
    }
    return commands;
}

template <class Record>
bool CNvrSiteTest::StoredRecord(const char* device, unsigned int getCommand, Record& record) const
{
    const std::string path = m_pSim->StateDir() + "/" + device + "/" + std::to_string(getCommand) + "_0.rec";
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() != sizeof(Record))
        return false;
    std::memcpy(&record, bytes.data(), sizeof(Record));
    return true;
}

// A new name, port, exception action and account: with the network write refused the notice
// names the NVR and the Network item, and the other records are on the device (the account's
// password as typed); once the refusal is lifted the next Save writes the network record, and
// the changed port asks for a reboot; a Save after that writes nothing.
void CNvrSiteTest::editsReachTheDeviceAndARefusalIsNamed()
{
    const int login = Login("nvr202", "admin", "nvr202-admin");
    QVERIFY(login >= 0);
    tagSiteDialog site(login, "nvr202", "admin");
    QVERIFY(site.opened);
    DizidUiForMac::Ui_NVRWndConfig& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::General);
    ui.m_plineEdit_DeviceName->setText("Depot NVR");
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Network);
    const int port = ui.m_plineEdit_DevicePort->text().toInt() + 1;
    ui.m_plineEdit_DevicePort->setText(QString::number(port));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Exception);
    const int exceptionType = ui.m_pcomboBox_ExceptionType->currentData().toInt();
    const bool audio = !ui.m_pExceptioncheckBox_Audio->isChecked();
    ui.m_pExceptioncheckBox_Audio->setChecked(audio);
    ui.m_pListWidget->setCurrentRow(CNVRConfig::User);
    {
        const auto add = DizidTest::OnDialog<CRemoteUser>(
            [](CRemoteUser* user)
            {
                user->Form()->m_pUserName->setText("guard");
                user->Form()->m_pPassword->setText("Guard2026");
                user->Form()->m_pVerifyPassword->setText("Guard2026");
                QTest::keyClick(user, Qt::Key_Return);
            });
        QTest::mouseClick(ui.m_pUserAddBtn, Qt::LeftButton);
        QVERIFY(add.Answered());
    }

    QCOMPARE(m_pSim->Command("deny nvr202 1001 2"), std::string("ok"));
    m_pSim->Command("cfgwrites nvr202");
    {
        // The new account's binding reached the device: the reboot is offered beside the failure.
        const auto declined = DizidTest::AnswerQuestion(false);
        site.dialog.ClickSaveBtn();
        QVERIFY(declined.Answered());
    }
    QCOMPARE(site.LastNotice(), QString("nvr202 Save failed! Error item:Network "));
    DEZ_DEVICECFG_V40 device{};
    QVERIFY(StoredRecord("nvr202", DEZ_GET_DEVICECFG_V40, device));
    QCOMPARE(QByteArray(device.devName, int(strnlen(device.devName, sizeof(device.devName)))),
             QByteArray("Depot NVR"));
    DEZ_EXCEPTION_V30 exceptions{};
    QVERIFY(StoredRecord("nvr202", DEZ_GET_EXCEPTIONCFG_V30, exceptions));
    QCOMPARE((exceptions.handles[exceptionType].excActions & DEZ_EXC_AUDIO_WARNING) != 0, audio);
    DEZ_NETCFG_V30 network{};
    QVERIFY(!StoredRecord("nvr202", DEZ_GET_NETCFG_V30, network));
    // The refused write was tried, in its place among the others.
    QCOMPARE(WrittenCommands("nvr202"), QStringList({"1101", "1001", "1007", "1035"}));
    QCOMPARE(m_pSim->Command("userpass nvr202 guard Guard2026"), std::string("ok match"));

    QCOMPARE(m_pSim->Command("deny nvr202 1001 off"), std::string("ok"));
    {
        const auto declined = DizidTest::AnswerQuestion(false);
        site.dialog.ClickSaveBtn();
        QVERIFY(declined.Answered());
    }
    QVERIFY(StoredRecord("nvr202", DEZ_GET_NETCFG_V30, network));
    QCOMPARE(int(network.netPort), port);
    QCOMPARE(WrittenCommands("nvr202"), QStringList({"1001"}));

    site.dialog.ClickSaveBtn();
    QCOMPARE(site.LastNotice(), QString("Save successful."));
    QCOMPARE(WrittenCommands("nvr202"), QStringList());
}

// The device's refusal as the NVR's answer: 2 and 13 are a missing privilege, others a failure.
void CNvrSiteTest::refusedRebootAndResetAreReported_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("notice");
    QTest::newRow("reboot, 2") << "reboot" << 2 << "nvr200 No privilege to reboot NVR.";
    QTest::newRow("reboot, 13") << "reboot" << 13 << "nvr200 No privilege to reboot NVR.";
    QTest::newRow("reboot, 23") << "reboot" << 23 << "nvr200 Reboot failed!";
    QTest::newRow("reset, 2") << "reset" << 2 << "nvr200 No privilege to resume factory settings!";
    QTest::newRow("reset, 13") << "reset" << 13 << "nvr200 No privilege to resume factory settings!";
    QTest::newRow("reset, 23") << "reset" << 23 << "nvr200 Resume factory default failed!";
}

void CNvrSiteTest::refusedRebootAndResetAreReported()
{
    QFETCH(QString, action);
    QFETCH(int, error);
    QFETCH(QString, notice);
    const int login = Login("nvr200", "admin", "nvr200-admin");
    QVERIFY(login >= 0);
    tagSiteDialog site(login, "nvr200", "admin");
    QVERIFY(site.opened);
    const std::string deny = "deny nvr200 " + action.toStdString() + " ";
    QCOMPARE(m_pSim->Command(deny + std::to_string(error)), std::string("ok"));
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(action == "reboot" ? site.Ui().m_pRebootBtn : site.Ui().m_pDefaultBtn,
                          Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    m_pSim->Command(deny + "off");
    QCOMPARE(site.notices.size(), 1);
    QCOMPARE(site.LastNotice(), notice);
}

// dvr194's two disks: the second ends abnormally, so the notice names it and no reboot is
// offered; a device that stops answering ends the run as failed too; an account without the
// format right is told so and nothing is formatted.
void CNvrSiteTest::formatEndsAsTheDeviceSays()
{
    const int login = Login("dvr194", "admin", "dvr194-admin");
    QVERIFY(login >= 0);
    tagSiteDialog site(login, "dvr194", "admin");
    QVERIFY(site.opened);
    site.dialog.SetFormatPollMilliseconds(100);
    DizidUiForMac::Ui_NVRWndConfig& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::HDD);
    QTableWidget* disks = ui.m_pHDDTreeView;
    QCOMPARE(disks->rowCount(), 2);
    const auto formatAll = [&]
    {
        for (int row = 0; row < disks->rowCount(); ++row)
            disks->item(row, 0)->setCheckState(Qt::Checked);
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pHDDFromatBtn, Qt::LeftButton);
        return confirmed.Answered();
    };

    QCOMPARE(m_pSim->Command("format dvr194 normal"), std::string("ok"));
    QVERIFY(formatAll());
    // The first disk's format took its end when it started: the second one's ends abnormally.
    QTRY_COMPARE_WITH_TIMEOUT(ui.m_pLabelFormatHDDNo->text(), QString("Formatting HDD 1"), 10000);
    QCOMPARE(m_pSim->Command("format dvr194 abnormal"), std::string("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!site.notices.isEmpty(), 20000);
    QCOMPARE(site.LastNotice(), QString("dvr194 Hard disk 2  HDD formatting failed!"));
    QVERIFY(site.dialog.isEnabled());

    QCOMPARE(m_pSim->Command("format dvr194 silent"), std::string("ok"));
    QVERIFY(formatAll());
    QTRY_COMPARE_WITH_TIMEOUT(site.notices.size(), 2, 30000);
    QCOMPARE(site.LastNotice(), QString("dvr194 Hard disk 1 Hard disk 2  HDD formatting failed!"));
    QCOMPARE(m_pSim->Command("format dvr194 normal"), std::string("ok"));

    const int viewer = Login("dvr194", "viewer", "dvr194-viewer");
    QVERIFY(viewer >= 0);
    tagSiteDialog refused(viewer, "dvr194", "viewer");
    QVERIFY(refused.opened);
    refused.Ui().m_pListWidget->setCurrentRow(CNVRConfig::HDD);
    QTableWidget* shown = refused.Ui().m_pHDDTreeView;
    QCOMPARE(shown->rowCount(), 2);
    for (int row = 0; row < shown->rowCount(); ++row)
        shown->item(row, 0)->setCheckState(Qt::Checked);
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(refused.Ui().m_pHDDFromatBtn, Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    QTRY_COMPARE(refused.notices.size(), 1);
    QCOMPARE(refused.LastNotice(), QString("dvr194 No privilege to format HDD."));
    QVERIFY(refused.dialog.isEnabled());
}

QTEST_MAIN(CNvrSiteTest)
#include "NvrSiteTest.moc"
