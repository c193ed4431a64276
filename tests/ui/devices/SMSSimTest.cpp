// The stream media server dialogs and page against the simulator's sample site: the add and modify
// checks, the configuration written whole or not at all, and the server's certificate pinned at
// registration, a changed one refused and shown until Modify accepts it, a plain-only server shown.
#include "DevicesFixture.h"
#include "support/UiThreadWatch.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/Private/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStreamWrapper.h"
#include "platform/StreamLink/StreamLink.h"
#include "ui/devices/AddSMSDlg.h"
#include "ui/devices/SMSConfigDlg.h"
#include "ui/devices/SMSManage.h"
#include "ui/devices/SMSModel.h"
#include "ui_AddSMSDlg.h"
#include "ui_SMSConfig.h"

#include <QItemSelectionModel>

#include <cstdio>

using namespace DevicesTest;

namespace
{
class SMSSimTest : public CDevicesSimTest
{
protected:
    static void SetUpTestSuite()
    {
        CDevicesSimTest::SetUpTestSuite();
        s_site = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::CDevSimProcess::SampleProfile());
        std::string error;
        ASSERT_TRUE(s_site->Start(&error)) << error;
    }
    static void TearDownTestSuite()
    {
        s_site.reset();
        CDevicesSimTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        CDevicesSimTest::SetUp();
        ASSERT_EQ(InitStreamClientLib(), 0);
    }
    void TearDown() override
    {
        Registry().Clear();
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->ClearWithoutDB();
        FiniStreamClientLib();
        CDevicesSimTest::TearDown();
    }
    static const Dizid::Test::tagSimEndpoint& Server() { return s_site->Sms("sms1"); }
    static QString Security(int row) { return CSMSManage::SharedModel()->index(row, 2).data().toString(); }
    bool Add(const QString& name, const QString& address, const QString& port)
    {
        CAddSMSDlg dialog(Dizid::CHandle<Dizid::CSMS>(), nullptr);
        dialog.Form().m_pNickLEdit->setText(name);
        dialog.Form().m_pIpLEdit->setText(address);
        dialog.Form().m_pPortLEdit->setText(port);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        return dialog.result() == QDialog::Accepted;
    }
    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_site;
};
} // namespace

TEST_F(SMSSimTest, AddAndModifyCheckEveryField)
{
    const QString address = QString::fromStdString(Server().address);
    SMSModel& model = *CSMSManage::SharedModel();
    ASSERT_TRUE(Add(" relay ", address, "554"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "relay");
    EXPECT_FALSE(Add("relay", "10.0.0.9", "554"));
    EXPECT_FALSE(Add("other", address, "8554"));
    EXPECT_FALSE(Add("other", "192.168.1.0", "554"));
    EXPECT_FALSE(Add("other", "10.0.0.9", "80"));
    EXPECT_EQ(m_tips, (QStringList{"This nick name already exists.", "This IP already exists.",
                                   "IP Address is not correct.", "Port No. ranges from 554 to 65535."}));
    EXPECT_EQ(model.rowCount(), 1);

    CAddSMSDlg modify(model.GetSMS(0), nullptr);
    modify.Form().m_pPortLEdit->setText("8554");
    modify.show();
    QTest::keyClick(&modify, Qt::Key_Return);
    ASSERT_EQ(modify.result(), QDialog::Accepted);
    EXPECT_EQ(model.GetSMS(0)->GetData().Port, 8554);
    EXPECT_TRUE(model.GetSMS(-1).Empty());
    EXPECT_FALSE(model.RemoveSMS(1));
}

// Port errors write nothing; accepted ports go to the server, which then answers with them.
TEST_F(SMSSimTest, ConfigurationIsWrittenWholeOrNotAtAll)
{
    ASSERT_TRUE(Add("relay", QString::fromStdString(Server().address), "554"));
    const Dizid::CHandle<Dizid::CSMS> server = CSMSManage::SharedModel()->GetSMS(0);
    CSMSConfigDlg dialog(server, nullptr);
    auto& form = dialog.Form();
    EXPECT_EQ(form.m_pLPoolLEdit->text(), "30000");
    EXPECT_EQ(form.m_pUPoolLEdit->text(), "30400");
    dialog.show();
    form.m_ptabWidget->setCurrentIndex(1);
    form.m_pUPoolLEdit->setText("30199");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(form.m_ptabWidget->currentIndex(), 0);
    EXPECT_TRUE(Noticed("PortPool interval can not be less than 200."));
    uint16_t lower = 0, upper = 0, listen = 0;
    ASSERT_TRUE(server->GetRemoteConfig(lower, upper, listen));
    EXPECT_EQ(upper, 30400);

    form.m_pUPoolLEdit->setText("31000");
    form.m_pListenLEdit->setText("9554");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << m_notices.join("|");
    ASSERT_TRUE(server->GetRemoteConfig(lower, upper, listen));
    EXPECT_EQ(upper, 31000);
    EXPECT_EQ(listen, 9554);
    EXPECT_EQ(server->GetData().Port, 9554);
    EXPECT_TRUE(Noticed("Save successful. It will take effect after reconnecting."));
}

// Camera marks are written only with ports the server took: a port error writes none of them.
TEST_F(SMSSimTest, CameraMarksWaitForValidPorts)
{
    const Dizid::CHandle<Dizid::CDevice> device = AddDevice("dvrA");
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return device->Login(); }));
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    device->GetEnableChannels(channels);
    ASSERT_GE(channels.size(), 2u);
    const auto group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Lobby");
    ASSERT_FALSE(group.Empty());
    const auto first = group->CreateStream(channels[0], 0);
    const auto second = group->CreateStream(channels[1], 1);
    ASSERT_FALSE(first.Empty() || second.Empty());
    Registry().Clear();
    Registry().Init();
    ASSERT_TRUE(Add("relay", QString::fromStdString(Server().address), "554"));
    const Dizid::CHandle<Dizid::CSMS> server = CSMSManage::SharedModel()->GetSMS(0);

    CSMSConfigDlg dialog(server, nullptr);
    dialog.show();
    CTableView* cameras = dialog.Form().m_ptableCamera;
    ASSERT_EQ(cameras->model()->rowCount(), 2);
    cameras->SetCheckState(1, 0, true);
    dialog.Form().m_pListenLEdit->setText("553");
    dialog.accept();
    EXPECT_EQ(m_tips, QStringList{"Port No. ranges from 554 to 65535."});
    EXPECT_EQ(second->GetData().SMSLSH, Dizid::INVALID_LSH) << "nothing written before the ports pass";

    dialog.Form().m_pListenLEdit->setText("554");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(second->GetData().SMSLSH, server->GetLSH());
    EXPECT_EQ(first->GetData().SMSLSH, Dizid::INVALID_LSH);
}

// The page removes after its question and writes no server it could not remove.
TEST_F(SMSSimTest, PageRemovesTheSelectedServer)
{
    ASSERT_TRUE(Add("relay", QString::fromStdString(Server().address), "554"));
    ASSERT_TRUE(Add("spare", "10.0.0.9", "554"));
    CSMSManage page;
    auto* view = page.findChild<QTreeView*>("m_pTreeView");
    view->selectionModel()->select(view->model()->index(1, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto* remove = page.findChild<QPushButton*>("m_pRemoveBtn");
    ASSERT_TRUE(remove->isEnabled());
    const auto stored = []
    {
        std::vector<Dizid::CHandle<Dizid::CSMS>> servers;
        Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->GetAllSMSs(servers);
        return servers.size();
    };
    // A row the database keeps keeps its server, listed, and says why.
    {
        DizidTest::CRecordingSink sink;
        DizidTest::RunSql(Database().Path(), "CREATE TRIGGER refuse_delete BEFORE DELETE ON TInfo_SMS BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END;");
        remove->click();
        DizidTest::RunSql(Database().Path(), "DROP TRIGGER refuse_delete;");
    }
    EXPECT_EQ(CSMSManage::SharedModel()->rowCount(), 2);
    EXPECT_EQ(stored(), 2u);
    EXPECT_TRUE(Noticed("could not be stored")) << m_notices.join("|").toStdString();

    m_questions.clear();
    remove->click();
    EXPECT_EQ(m_questions, QStringList{"Are you sure you want to delete selected Stream Media Server?"});
    EXPECT_EQ(CSMSManage::SharedModel()->rowCount(), 1);
    EXPECT_EQ(stored(), 1u);
}

namespace
{
class CDroppingTaker : public Dizid::CRealStreamImpl
{
public:
    void InputData(const unsigned char*, unsigned int, int) override {}
};
} // namespace

// Registration pins the certificate the server keeps and shows it; the server back with a new
// key pair is refused when a camera opens through it, its status says so, and Modify accepts
// the new certificate.
TEST_F(SMSSimTest, TheRegisteredCertificateIsPinnedAndAChangedOneRefusedUntilModify)
{
    ASSERT_TRUE(Add("relay", QString::fromStdString(Server().address), QString::number(Server().rtspPort)));
    const Dizid::CHandle<Dizid::CSMS> server = CSMSManage::SharedModel()->GetSMS(0);
    const std::string first = Dizid::GetText(server->GetData().CertFingerprint);
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(server->GetData().PlainRtsp, 0);
    EXPECT_EQ(Security(0),
              "TLS, certificate SHA-256 " + QString::fromStdString(Dizid::CSMS::ShownFingerprint(first)));

    const std::string kept = s_site->StateDir() + "/sms-sms1-";
    ASSERT_EQ(std::remove((kept + "cert.pem").c_str()), 0);
    ASSERT_EQ(std::remove((kept + "key.pem").c_str()), 0);
    ASSERT_TRUE(s_site->Restart());
    Dizid::RealStreamParam param;
    param.iLinkMode = 1;
    param.iChannel = 1;
    param.strDeviceIP = s_site->Device("dvr1").address;
    param.wDevicePort = s_site->Device("dvr1").port;
    param.struSMS = server->GetData();
    param.strUserName = "admin";
    param.strPassword = "dvr1-admin";
    {
        Dizid::CRealStreamWrapper wrapper;
        CDroppingTaker taker;
        bool added = false;
        ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, param));
        ASSERT_TRUE(PumpUntil([&] { return server->GetLinkState() == Dizid::CSMS::LinkCertificateChanged; }));
        wrapper.StopTakeStream(&taker);
    }
    ASSERT_TRUE(PumpUntil([] { return Security(0).startsWith("Refused"); })) << Security(0);
    EXPECT_EQ(Security(0),
              "Refused: the server's certificate is not the registered one. Modify the server to "
              "accept it.");

    CAddSMSDlg modify(server, nullptr);
    EXPECT_EQ(modify.Form().m_pSecurityLabel->text(), Security(0));
    modify.show();
    QTest::keyClick(&modify, Qt::Key_Return);
    ASSERT_EQ(modify.result(), QDialog::Accepted);
    const std::string second = Dizid::GetText(server->GetData().CertFingerprint);
    EXPECT_EQ(second.size(), 64u);
    EXPECT_NE(second, first);
    EXPECT_EQ(server->GetLinkState(), Dizid::CSMS::LinkTls);
    EXPECT_TRUE(Security(0).endsWith(QString::fromStdString(Dizid::CSMS::ShownFingerprint(second))));
}

// A server that answers without TLS is registered without a pin and said to be plain in its
// status, plain refused unless the installer ticks the choice; one not reached, said so.
TEST_F(SMSSimTest, APlainOnlyServerIsSaidInItsStatus)
{
    Dizid::Test::CDevSimProcess live(Dizid::Test::CDevSimProcess::TestProfile("live-site.xml"));
    std::string error;
    ASSERT_TRUE(live.Start(&error)) << error;
    const Dizid::Test::tagSimEndpoint& plain = live.Sms("sms2");
    ASSERT_TRUE(Add("plain", QString::fromStdString(plain.address), QString::number(plain.rtspPort)));
    const Dizid::CHandle<Dizid::CSMS> server = CSMSManage::SharedModel()->GetSMS(0);
    EXPECT_EQ(Dizid::GetText(server->GetData().CertFingerprint), "");
    EXPECT_EQ(server->GetLinkState(), Dizid::CSMS::LinkPlainOnly);
    EXPECT_EQ(Security(0), "Plain RTSP only: the device password would travel in clear (refused).");

    CAddSMSDlg modify(server, nullptr);
    modify.Form().m_pPlainCheck->setChecked(true);
    modify.show();
    QTest::keyClick(&modify, Qt::Key_Return);
    ASSERT_EQ(modify.result(), QDialog::Accepted);
    EXPECT_EQ(server->GetData().PlainRtsp, 1);
    EXPECT_EQ(Security(0),
              "Plain RTSP only: the device password would travel in clear (allowed by the installer).");

    ASSERT_TRUE(live.Stop());
    CAddSMSDlg unreached(server, nullptr);
    unreached.show();
    QTest::keyClick(&unreached, Qt::Key_Return);
    ASSERT_EQ(unreached.result(), QDialog::Accepted);
    EXPECT_EQ(server->GetLinkState(), Dizid::CSMS::LinkUnreachable);
    EXPECT_TRUE(Security(0).startsWith("Certificate not read")) << Security(0);
}

// A server kept without a pin (registered plain, or in a database made before certificates were
// pinned) says only what its record holds until it is read again: no pin, plain refused or not.
TEST(SMSSecurityText, AServerLoadedWithoutAPinIsNotCalledPlainOnly)
{
    Dizid::tagSMSData data{};
    Dizid::CSMS server(data);
    EXPECT_EQ(server.GetLinkState(), Dizid::CSMS::LinkNotPinned);
    EXPECT_EQ(SMSModel::SecurityText(data, server.GetLinkState()).toStdString(),
              "No certificate pinned: the device password would travel in clear (refused). Modify the server "
              "to read its certificate.");
    data.PlainRtsp = 1;
    EXPECT_TRUE(
        SMSModel::SecurityText(data, Dizid::CSMS::LinkNotPinned).contains("(allowed by the installer)"));
}
