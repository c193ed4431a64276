// The NVR configuration dialog against the device simulator's capability site: every page of
// nvr202 loads, a Save without an edit sends no write, a found record file plays in the remote
// play window, and an account without the search rights is told so by the NVR's name.
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/TestDatabase.h"
#include "ui/models/ModelManager.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/playback/players/RemotePlayWnd.h"
#include "ui_NVRWndConfig.h"

#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>

using Dizid::Test::CDevSimProcess;

class CNvrSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesLoadAndAnUneditedSaveWritesNothing();
    void foundFilePlays();
    void searchesNeedTheirRights();

private:
    int Login(const char* device, const char* user, const char* password);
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

void CNvrSiteTest::pagesLoadAndAnUneditedSaveWritesNothing()
{
    const int login = Login("nvr202", "admin", "nvr202-admin");
    QVERIFY(login >= 0);
    CNVRConfig dialog(nullptr);
    dialog.m_iUserID = login;
    dialog.SetIdentity({"nvr202", "admin"});
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.show();
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        dialog.Form()->m_pListWidget->setCurrentRow(page);
        QVERIFY(dialog.IsPageLoaded(page));
    }
    QVERIFY(dialog.Form()->m_pDigitalView->count() > 0);
    QVERIFY(dialog.Form()->m_pDigitalAddBtn->isEnabled());
    m_pSim->Command("cfgwrites nvr202");
    dialog.ClickSaveBtn();
    QCOMPARE(m_pSim->Command("cfgwrites nvr202"), std::string("ok 0"));
}

// A search of the last two hours of the first camera lists files; its View cell plays the file
// through the simulator.
void CNvrSiteTest::foundFilePlays()
{
    const int login = Login("nvr202", "admin", "nvr202-admin");
    QVERIFY(login >= 0);
    CNVRConfig dialog(nullptr);
    dialog.m_iUserID = login;
    dialog.SetIdentity({"nvr202", "admin"});
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.show();
    DizidUiForMac::Ui_NVRWndConfig& ui = *dialog.Form();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QVERIFY(ui.m_pcomboBoxChannel->count() > 0);
    const QDateTime now = QDateTime::currentDateTime();
    ui.m_pFileStartDateTimeEdit->setDateTime(now.addSecs(-7200));
    ui.m_pFileStopDateTimeEdit->setDateTime(now);
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    QTableWidget* files = ui.m_pFileTableView;
    QTRY_VERIFY_WITH_TIMEOUT(files->rowCount() > 0, 10000);
    QCOMPARE(dialog.LastFileChannel(), ui.m_pcomboBoxChannel->currentData().toInt() + 1);
    files->scrollToTop();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualRect(files->model()->index(0, 6)).center());
    CRemotePlayWnd* player = dialog.PlayWindow();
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
    CNVRConfig dialog(nullptr);
    QSignalSpy notices(&dialog, &CNVRConfig::SignalNotice);
    dialog.m_iUserID = login;
    dialog.SetIdentity({"dvr194", "viewer"});
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.show();
    DizidUiForMac::Ui_NVRWndConfig& ui = *dialog.Form();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    QTRY_VERIFY(!notices.isEmpty());
    QCOMPARE(notices.last().at(0).toString(), QString("dvr194 No privilege to query files."));
    QCOMPARE(dialog.LastFileChannel(), -1);
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Log);
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QTRY_COMPARE(notices.size(), 2);
    QCOMPARE(notices.last().at(0).toString(), QString("dvr194 No query log privilege."));
}

QTEST_MAIN(CNvrSiteTest)
#include "NvrSiteTest.moc"
