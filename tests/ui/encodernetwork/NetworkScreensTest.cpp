// Screenshots of the encoder's network-service dialogs in the application style, on fake device
// calls (screenshots/encodernetwork/ in the build folder): Wi-Fi (general tab, the enterprise page
// with EAP-TLS and its certificate rows, the access-point picker), e-mail and its receiver editor,
// SNMP, FTP, PPPoE, UPnP, and the Bonjour, QoS, HTTPS, SOCKS and certificate-creation shells.
// Each must show something (not a single colour).
#include "WifiFixtures.h"

#include "support/CaptionGaps.h"
#include "support/FakeConfigSdk.h"
#include "support/PageShot.h"
#include "ui/configkit/KitFixture.h"
#include "ui/encoderconfig/network/BonjourCfg.h"
#include "ui/encoderconfig/network/CreateCertificateDlg.h"
#include "ui/encoderconfig/network/EmailSettings.h"
#include "ui/encoderconfig/network/EmailUserSettings.h"
#include "ui/encoderconfig/network/FtpSettings.h"
#include "ui/encoderconfig/network/HttpsCfg.h"
#include "ui/encoderconfig/network/PppoeSettings.h"
#include "ui/encoderconfig/network/QosCfg.h"
#include "ui/encoderconfig/network/SnmpSettings.h"
#include "ui/encoderconfig/network/SocksCfg.h"
#include "ui/encoderconfig/network/UpnpSettings.h"
#include "ui/encoderconfig/network/WifiSelect.h"
#include "ui/encoderconfig/network/WifiSettings.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include "ui_WifiSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <cstring>

#include "support/QtTestMain.h"

class CNetworkScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wifiPages();
    void serviceDialogs();
    void shells();
};

namespace
{
void Save(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SaveConfigShot(widget, name);
}

// A radio or check caption must not read as part of the control beside it.
void SaveWithCaptionGaps(QWidget& widget, const QString& name)
{
    Save(widget, name);
    const int readableGap = 12;
    const QStringList runInto = DizidTest::CaptionsRunningIntoNeighbours(&widget, readableGap);
    QVERIFY2(runInto.isEmpty(), qPrintable(name + ": " + runInto.join(" ; ")));
}

template <class Record>
Record Zeroed()
{
    Record record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Fake uploads that never start (the screenshots show the rows idle).
tagCertUploadCalls NoUploads()
{
    tagCertUploadCalls calls;
    calls.start = [](int, int, const std::string&) { return -1; };
    calls.state = [](int, unsigned int*) { return 3; };
    calls.close = [](int) { return true; };
    return calls;
}
} // namespace

void CNetworkScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void CNetworkScreensTest::wifiPages()
{
    DizidTest::CFakeConfigSdk fake;
    tagDEZ_AP_INFO_LIST list = Zeroed<tagDEZ_AP_INFO_LIST>();
    list.apCount = 3;
    const char* const names[] = {"warehouse", "office-2g", "guest"};
    for (int i = 0; i < 3; ++i)
    {
        std::strcpy(list.apEntries[i].apSsid, names[i]);
        list.apEntries[i].apSecurityMode = static_cast<uint32_t>(i * 2);
    }
    fake.Seed(DEZ_GET_AP_INFO_LIST, -1, list);
    const Dizid::NetworkSetting ability = WifiTest::Ability();
    const auto open = [&](const tagDEZ_WIFI_CFG& wifi)
    {
        auto dialog =
            std::make_unique<CWifiSettings>(nullptr, KitTest::Bind(fake), tagWpsCalls{}, NoUploads());
        dialog->SetTitle(CWifiSettings::tr("Wi-Fi Settings"));
        dialog->SetLoginId(3);
        dialog->SetWorkModeReadResult(0);
        dialog->SetNetworkAbility(&ability);
        tagDEZ_PIN_PARAM pin{};
        std::strcpy(pin.pin, "40213387");
        dialog->SetPinParam(pin);
        dialog->SetWpsParam(tagDEZ_WPS_PARAM{36, 1, {}});
        dialog->SetWifiCfg(wifi);
        dialog->SetWorkModeCfg(tagDEZ_WIFI_WORKMODE{8, 0});
        dialog->ShowWifiInfo();
        return dialog;
    };
    // A device that offers only AES keeps AES: its record names the cipher its capability lists.
    tagDEZ_WIFI_CFG pskRecord = WifiTest::PskRecord(4);
    pskRecord.security.psk.pskEncryption = 0;
    auto psk = open(pskRecord);
    QVERIFY(psk->Form().m_pradioButton_AES->isChecked() && psk->Form().m_pradioButton_AES->isEnabled());
    QVERIFY(!psk->Form().m_pradioButton_TKIP->isChecked() && !psk->Form().m_pradioButton_TKIP->isEnabled());
    SaveWithCaptionGaps(*psk, "wifi-general");
    psk->Form().m_ptabWifi->setCurrentIndex(1);
    Save(*psk, "wifi-addressing");
    auto tls = open(WifiTest::EnterpriseRecord(5, 2));
    tls->Form().m_pCAPath->addItem(QStringLiteral("/home/operator/certs/ca.pem"));
    SaveWithCaptionGaps(*tls, "wifi-enterprise-tls");
    CWifiSelect picker(nullptr, KitTest::Bind(fake));
    picker.SetTitle(CWifiSelect::tr("Wi-Fi Select"));
    picker.SetLoginId(3);
    picker.ShowWifiInfo();
    Save(picker, "wifi-access-points");
    // Every column in sight: the window took the row's width instead of hiding columns to scroll to.
    const auto* table = picker.findChild<QAbstractItemView*>();
    QVERIFY(table != nullptr);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
}

void CNetworkScreensTest::serviceDialogs()
{
    DEZ_EMAILCFG_V30 email = Zeroed<DEZ_EMAILCFG_V30>();
    email.emailCfgSize = sizeof email;
    std::strcpy(email.smtpServer, "smtp.example.org");
    email.smtpPort = 587;
    std::strcpy(email.smtpUserName, "lobby-cam");
    std::strcpy(email.emailSender.partyName, "Lobby camera");
    std::strcpy(email.emailSender.partyAddress, "lobby@example.org");
    std::strcpy(email.emailReceivers[0].partyName, "Security desk");
    std::strcpy(email.emailReceivers[0].partyAddress, "desk@example.org");
    email.smtpAuthentication = 1;
    CEmailSettings mail(nullptr);
    mail.SetTitle(CEmailSettings::tr("Email Settings"));
    mail.SetDeviceType(31);
    mail.SetEmailCfg(email);
    mail.ShowEmailInfo();
    Save(mail, "email");
    CEmailUserSettings party(nullptr);
    party.SetTitle(CEmailUserSettings::tr("Receiver"));
    party.SetParty(email.emailReceivers[0]);
    party.ShowUserInfo();
    Save(party, "email-receiver");

    tagDEZ_SNMPCFG_V30 snmp = Zeroed<tagDEZ_SNMPCFG_V30>();
    snmp.size = sizeof snmp;
    snmp.snmpV1Enabled = 1;
    snmp.snmpPort = 161;
    std::strcpy(snmp.trapAddress, "192.0.2.20");
    snmp.trapPort = 162;
    std::strcpy(snmp.rwUserName, "operator");
    CSNMPSettings snmpDialog(nullptr);
    snmpDialog.SetTitle(CSNMPSettings::tr("SNMP Settings"));
    snmpDialog.setFixedSize(400, 660); // as the Network page opens it when version 3 is offered
    snmpDialog.InitialControls(true, true, true);
    snmpDialog.SetSnmpCfg(snmp);
    snmpDialog.ShowSNMPInfo();
    Save(snmpDialog, "snmp");

    DEZ_FTPCFG ftp = Zeroed<DEZ_FTPCFG>();
    ftp.ftpEnabled = 1;
    std::strcpy(ftp.ftpServerAddress, "192.0.2.40");
    ftp.ftpPort = 21;
    std::strcpy(ftp.ftpUserName, "archive");
    CFTPSettings ftpDialog(nullptr);
    ftpDialog.SetTitle(CFTPSettings::tr("FTP Settings"));
    ftpDialog.SetFtpCfg(ftp);
    ftpDialog.SetSecondFtpCfg(ftp);
    ftpDialog.SetSecondFtpSupported(true);
    ftpDialog.ShowFTPInfo();
    Save(ftpDialog, "ftp");

    DEZ_PPPOECFG pppoe = Zeroed<DEZ_PPPOECFG>();
    pppoe.pppoeEnabled = 1;
    std::strcpy(pppoe.pppoeUserName, "line-7");
    CPPPOESettings pppoeDialog(nullptr);
    pppoeDialog.SetTitle(CPPPOESettings::tr("PPPoE Settings"));
    pppoeDialog.SetPppoeCfg(pppoe);
    pppoeDialog.ShowPPPOEInfo(false);
    Save(pppoeDialog, "pppoe");

    tagDEZ_NAT_CFG nat = Zeroed<tagDEZ_NAT_CFG>();
    nat.size = sizeof nat;
    nat.natUpnpEnabled = 1;
    nat.natHttpMapping.mapPort = 8080;
    nat.natServerMapping.mapPort = 8000;
    nat.natRtspMapping.mapPort = 554;
    DEZ_UPNP_NAT_STATE state = Zeroed<DEZ_UPNP_NAT_STATE>();
    state.entries[0] = {1, 8080, 28080, 3, {}};
    std::strcpy(state.entries[0].stateExternalAddress, "198.51.100.4");
    UPnPSettings upnp(nullptr);
    upnp.SetTitle(UPnPSettings::tr("UPnP Settings"));
    upnp.SetNatCfg(nat);
    upnp.SetNatState(state);
    upnp.ShowUPnPInfo();
    Save(upnp, "upnp");
}

void CNetworkScreensTest::shells()
{
    CBonjourCfg bonjour(nullptr);
    bonjour.SetTitle(QStringLiteral("Bonjour Settings"));
    Save(bonjour, "bonjour");
    CQosCfg qos(nullptr);
    qos.SetTitle(QStringLiteral("QoS Settings"));
    Save(qos, "qos");
    CHTTPSCfg https(nullptr);
    https.SetTitle(QStringLiteral("HTTPS Settings"));
    Save(https, "https");
    CSocksCfg socks(nullptr);
    socks.SetTitle(QStringLiteral("SOCKS Settings"));
    Save(socks, "socks");
    CCreateCertificateDlg certificate(nullptr);
    certificate.SetTitle(QStringLiteral("Create Certificate"));
    Save(certificate, "create-certificate");
}

DIZID_QTEST_MAIN(CNetworkScreensTest)
#include "NetworkScreensTest.moc"
