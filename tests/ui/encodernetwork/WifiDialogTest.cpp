#include "EncoderNetworkTests.h"
#include "WifiFixtures.h"

#include "support/DeviceTextCases.h"
#include "support/DialogDriver.h"
#include "support/FakeConfigSdk.h"
#include "ui/configkit/KitFixture.h"
#include "ui/encoderconfig/network/WifiSelect.h"
#include "ui/encoderconfig/network/WifiSettings.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_WifiSelect.h"
#include "ui_WifiSettings.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace WifiTest;

namespace
{
// The notices shown while it lives (the notice service installed for the test).
struct tagUploadNotices
{
    std::unique_ptr<CBusinessInterfaceMgr> service = std::make_unique<CBusinessInterfaceMgr>();
    QStringList toasts;
    tagUploadNotices()
    {
        QObject::connect(service.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         service.get(),
                         [this](const QString& text, QPointer<QWidget>, bool) { toasts << text; });
    }
    QString Last() const { return toasts.isEmpty() ? QString() : toasts.last(); }
};

// A dialog filled as the opener fills it.
struct tagOpenedWifi
{
    DizidTest::CFakeConfigSdk fake;
    WifiTest::CFakeUploads uploads;
    Dizid::NetworkSetting ability;
    // What the WPS actions asked of the device.
    std::vector<std::string> wpsCalls;
    std::vector<tagDEZ_WPS_CONNECT_PARAM_> requests;
    int renewResult = 0;
    bool mayConfigure = true;
    std::unique_ptr<CWifiSettings> dialog;

    tagOpenedWifi(const tagDEZ_WIFI_CFG& wifi, Dizid::NetworkSetting capability = Ability())
        : ability(std::move(capability)),
          dialog(std::make_unique<CWifiSettings>(nullptr, KitTest::Bind(fake), WpsStandIn(), uploads.Calls()))
    {
        dialog->SetDeviceRight([this] { return mayConfigure; });
        tagDEZ_PIN_PARAM pin{};
        std::strcpy(pin.pin, "12345670");
        dialog->SetLoginId(7);
        dialog->SetWorkModeReadResult(0);
        dialog->SetNetworkAbility(&ability);
        dialog->SetPinParam(pin);
        dialog->SetWpsParam(tagDEZ_WPS_PARAM{36, 0, {}});
        dialog->SetWifiCfg(wifi);
        dialog->SetWorkModeCfg(tagDEZ_WIFI_WORKMODE{8, 1});
        dialog->ShowWifiInfo();
    }
    DizidUiForMac::Ui_DlgWifiSettings& ui() { return dialog->Form(); }
    tagWpsCalls WpsStandIn()
    {
        tagWpsCalls calls;
        calls.renewPin = [this](int)
        {
            wpsCalls.push_back("renew");
            return renewResult;
        };
        calls.readPin = [this](int, tagDEZ_PIN_PARAM* pin)
        {
            wpsCalls.push_back("read");
            std::strcpy(pin->pin, "99887766");
            return 0;
        };
        calls.connect = [this](int, tagDEZ_WPS_CONNECT_PARAM_* request)
        {
            wpsCalls.push_back("connect");
            requests.push_back(*request);
            return 0;
        };
        return calls;
    }
    void Confirm() { dialog->SlotSettings(); }
};

QByteArray Bytes(const tagDEZ_WIFI_CFG& wifi)
{
    return QByteArray(reinterpret_cast<const char*>(&wifi), sizeof wifi);
}

tagDEZ_AP_INFO_LIST AccessPoints()
{
    tagDEZ_AP_INFO_LIST list;
    std::memset(&list, 0, sizeof list);
    list.apCount = 2;
    std::memcpy(list.apEntries[0].apSsid, "lobby", 5);
    list.apEntries[0].apSecurityMode = 0;
    std::memset(list.apEntries[1].apSsid, 'W', 32);
    list.apEntries[1].apNetworkMode = 0;
    list.apEntries[1].apSecurityMode = 4;
    return list;
}
} // namespace

// A WEP record opens on its key in use: that key's button checked, only its edit enabled, no key shown.
void CWifiDialogTest::opensAWepRecordWithItsKeyInUse()
{
    tagDEZ_WIFI_CFG wifi = WepRecord(2);
    std::strcpy(wifi.security.wep.wepKeys[2], "abcdefghijklm");
    tagOpenedWifi opened(wifi);
    auto& ui = opened.ui();
    QVERIFY(ui.radioButton_WEP->isChecked());
    QVERIFY(ui.radioButton_Key_3->isChecked());
    QVERIFY(ui.radioButton_Shared->isChecked() && ui.radioButton_128bit->isChecked() &&
            ui.radioButton_Hex->isChecked());
    const QLineEdit* keys[] = {ui.lineEdit_KEY_1, ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4};
    for (int k = 0; k < 4; ++k)
    {
        QCOMPARE(keys[k]->isEnabled(), k == 2);
        QVERIFY(keys[k]->text().isEmpty());
        QCOMPARE(keys[k]->echoMode(), QLineEdit::Password);
        QCOMPARE(keys[k]->maxLength(), QLineEdit().maxLength()); // never cut while typed
    }
    QCOMPARE(ui.lineEdit_MAC->text(), QStringLiteral("00:1a:2b:3c:4d:ef"));
    QVERIFY(!ui.lineEdit_MAC->isEnabled());
    QCOMPARE(ui.comboBox_NIC->currentIndex(), 1);

    // To WPA2-PSK: key 1 becomes the pre-shared key; one longer than the capability's 63 is
    // refused whole, never cut to a key the user did not type.
    QCOMPARE(ui.radioButton_Key_1->text(), QStringLiteral("Key 1"));
    ui.radioButton_WPA2PSK->click();
    QCOMPARE(ui.radioButton_Key_1->text(), QStringLiteral("Passphrase"));
    QVERIFY(ui.lineEdit_KEY_1->isEnabled() && !ui.lineEdit_KEY_3->isEnabled());
    QVERIFY(ui.m_pradioButton_AES->isEnabled() && !ui.m_pradioButton_TKIP->isEnabled());
    QVERIFY(!ui.radioButton_128bit->isEnabled());
    const QString typed(70, QLatin1Char('k'));
    QTest::keyClicks(ui.lineEdit_KEY_1, typed);
    QCOMPARE(ui.lineEdit_KEY_1->text(), typed);
    opened.Confirm();
    QCOMPARE(CToolTip::text(), QStringLiteral("Key length ranges from 8 to 63."));
    QCOMPARE(opened.dialog->result(), 0);
    ui.radioButton_WEP->click();
    QCOMPARE(ui.radioButton_Key_1->text(), QStringLiteral("Key 1"));
}

// A device that offers only EAP-TLS gets EAP-TLS when the enterprise panel is entered, with its rows.
void CWifiDialogTest::enterprisePanelStartsWithTheFirstOfferedMethod()
{
    tagOpenedWifi opened(Record(0), Ability("2", "1"));
    auto& ui = opened.ui();
    ui.radioButton_WPA2_Enterprise->click();
    QCOMPARE(ui.m_pstackedWidget->currentIndex(), 1);
    QVERIFY(ui.m_pradioButton_TLS->isChecked());
    QVERIFY(!ui.m_pradioButton_TTLS->isEnabled() && !ui.m_pradioButton_PEAP->isEnabled());
    QCOMPARE(ui.m_plabel_Password->text(), QStringLiteral("Private Key Password:"));
    QVERIFY(!ui.m_pUserPath->isHidden() && !ui.m_pPrivateKeyPath->isHidden());
    QVERIFY(ui.m_plineEdit_Username->isHidden() && !ui.m_plineEdit_Identity->isHidden());
    QCOMPARE(ui.m_pcomboBox_EapolVersion->count(), 1);
    QCOMPARE(ui.m_pcomboBox_EapolVersion->currentData().toInt(), 1);
    QCOMPARE(ui.m_plineEdit_Password->echoMode(), QLineEdit::Password);

    opened.Confirm(); // a new method needs its password
    QCOMPARE(CToolTip::text(), QStringLiteral("Identity cannot be empty."));
    ui.m_plineEdit_Identity->setText(QStringLiteral("cam-07"));
    opened.Confirm();
    QCOMPARE(CToolTip::text(), QStringLiteral("Password cannot be empty."));
    QCOMPARE(opened.dialog->result(), 0);
}

// A refused Confirm leaves every record as lent, the WPS records included, and names the field.
void CWifiDialogTest::aRefusedConfirmChangesNoRecord()
{
    const tagDEZ_WIFI_CFG wifi = PskRecord(4);
    tagOpenedWifi opened(wifi);
    opened.dialog->show();
    auto& ui = opened.ui();
    ui.m_pcheckBox_WPS->setChecked(true);
    ui.m_pradioButton_APPIN->click();
    ui.m_plineEdit_Ping->setText(QStringLiteral("87654321"));
    ui.lineEdit_SSID->setText(QStringLiteral("elsewhere"));
    ui.lineEdit_KEY_1->setText(QStringLiteral("elsewhere-key")); // another network: its key is typed
    ui.lineEdit_DNS_1->setEnabled(true);
    ui.checkBox_Obtain->setChecked(false);
    ui.lineEdit_DNS_1->setText(QStringLiteral("1.2.3"));
    ui.m_ptabWifi->setCurrentIndex(0);
    opened.Confirm();
    QCOMPARE(CToolTip::text(), QStringLiteral("DNS 1 is not correct."));
    // The refused field's tab is shown and the field focused.
    QCOMPARE(ui.m_ptabWifi->currentIndex(), 1);
    QCOMPARE(opened.dialog->focusWidget(), static_cast<QWidget*>(ui.lineEdit_DNS_1));
    QCOMPARE(opened.dialog->result(), 0);
    QCOMPARE(Bytes(opened.dialog->WifiCfg()), Bytes(wifi));
    QCOMPARE(opened.dialog->WpsParam().enabled, uint8_t(0));
    QCOMPARE(opened.dialog->WpsConnectParam().wpsConnectType, uint8_t(0));
    QCOMPARE(QByteArray(opened.dialog->WpsConnectParam().wpsRouterPin, 8), QByteArray(8, '\0'));
    QCOMPARE(opened.dialog->WpsConnectParam().wpsConnectSize, 80u);
}

// The WPS network name fills its record's bytes in the device codec; the records taken mark the
// dialog changed.
void CWifiDialogTest::wpsNameIsDeviceText()
{
    tagOpenedWifi opened(PskRecord(4));
    auto& ui = opened.ui();
    ui.m_pcheckBox_WPS->setChecked(true);
    ui.m_pradioButton_APPIN->click();
    ui.m_plineEdit_Ping->setText(QStringLiteral("87654321"));
    ui.m_plineEdit_EssID->setText(QString(16, QChar(0x4E2D)));
    ui.lineEdit_SSID->setText(QStringLiteral("elsewhere"));
    ui.lineEdit_KEY_1->setText(QStringLiteral("elsewhere-key")); // another network: its key is typed
    opened.Confirm();
    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    QVERIFY(opened.dialog->IsChanged());
    QCOMPARE(QByteArray(opened.dialog->WifiCfg().wifiSsid), QByteArray("elsewhere"));
    QCOMPARE(opened.dialog->WpsParam().enabled, uint8_t(1));
    QCOMPARE(opened.dialog->WpsConnectParam().wpsConnectType, uint8_t(1));
    QCOMPARE(qDizid::DeviceText::Read(opened.dialog->WpsConnectParam().wpsSsid), QString(16, QChar(0x4E2D)));
    QCOMPARE(QByteArray(opened.dialog->WpsConnectParam().wpsRouterPin, 8), QByteArray("87654321"));
}

// A passing Confirm writes the enterprise view, the addresses and the WPS request, and accepts.
void CWifiDialogTest::confirmWritesTheEnterpriseRecordAndWps()
{
    tagOpenedWifi opened(EnterpriseRecord(5, 1));
    auto& ui = opened.ui();
    QVERIFY(ui.radioButton_WPA2_Enterprise->isChecked());
    QVERIFY(ui.m_pradioButton_PEAP->isChecked());
    QCOMPARE(ui.m_plineEdit_Username->text(), QStringLiteral("camera"));
    QCOMPARE(ui.m_pcomboBox_PeapLabel->currentText(), QStringLiteral("New"));
    QVERIFY(ui.m_plineEdit_Password->text().isEmpty());

    ui.m_pradioButton_TTLS->click(); // another method: its fields start empty
    QVERIFY(ui.m_plineEdit_Username->text().isEmpty());
    QCOMPARE(ui.m_pcomboBox_AuthenticationType->count(), 1);
    QTest::keyClicks(ui.m_plineEdit_Username, QStringLiteral("operator"));
    QTest::keyClicks(ui.m_plineEdit_Password, QStringLiteral("s3cret"));
    ui.m_pradioButton_TKIP->click();
    ui.comboBox_DHCP->setCurrentIndex(1);
    QVERIFY(!ui.lineEdit_IP->isEnabled() && ui.checkBox_Obtain->isEnabled());
    ui.m_pcheckBox_WPS->setChecked(true);
    ui.m_pradioButton_APPIN->click();
    QTest::keyClicks(ui.m_plineEdit_Ping, QStringLiteral("87654321"));
    QTest::keyClicks(ui.m_plineEdit_EssID, QStringLiteral("abc"));
    QTest::keyClick(opened.dialog.get(), Qt::Key_Return);

    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    const tagDEZ_WIFI_CFG& wifi = opened.dialog->WifiCfg();
    const DEZ_WIFI_ENTERPRISE& eap = wifi.security.enterprise;
    QCOMPARE(wifi.wifiSecurityMode, 5u);
    QCOMPARE(eap.eapMethod, uint8_t(0));
    QCOMPARE(eap.eapEncryption, uint8_t(1));
    QCOMPARE(eap.eapInnerAuth, uint8_t(1));
    QCOMPARE(QByteArray(eap.eapUserName), QByteArray("operator"));
    QCOMPARE(QByteArray(eap.eapPassword), QByteArray("s3cret"));
    QCOMPARE(QByteArray(eap.eapAnonymousIdentity), QByteArray());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(eap.reserved), 44), QByteArray(44, '\x33'));
    QCOMPARE(wifi.wifiDhcpEnabled, 1u);
    QCOMPARE(opened.dialog->WpsParam().enabled, uint8_t(1));
    const tagDEZ_WPS_CONNECT_PARAM_& connect = opened.dialog->WpsConnectParam();
    QCOMPARE(connect.wpsConnectType, uint8_t(1));
    QCOMPARE(QByteArray(connect.wpsRouterPin, 8), QByteArray("87654321"));
    QCOMPARE(QByteArray(connect.wpsSsid, 32), QByteArray("abc").leftJustified(32, '\0'));
    QVERIFY(opened.fake.Writes().empty()); // the opener writes, never the dialog
}

// Taking an access point sets SSID, mode and security in the open form; the user's other edits stay.
void CWifiDialogTest::pickerTakesOnlySsidModeAndSecurity()
{
    tagOpenedWifi opened(WepRecord(0));
    opened.fake.Seed(DEZ_GET_AP_INFO_LIST, -1, AccessPoints());
    auto& ui = opened.ui();
    ui.lineEdit_IP->setText(QStringLiteral("10.1.1.2"));
    ui.radioButton_Adhoc->setChecked(true);
    const auto answer = DizidTest::OnDialog<CWifiSelect>(
        [](CWifiSelect* picker)
        {
            CTableView* table = picker->Form().tableWidget;
            QCOMPARE(table->GetRowCount(), 2);
            QCOMPARE(table->GetText(1, 1), QString(32, QLatin1Char('W')));
            table->setCurrentIndex(table->model()->index(1, 1));
            QTest::keyClick(picker, Qt::Key_Enter);
        });
    ui.m_pSelectBtn->click();
    QVERIFY(answer.Answered());
    QCOMPARE(ui.lineEdit_SSID->text(), QString(32, QLatin1Char('W')));
    QCOMPARE(ui.m_plineEdit_EssID->text(), QString(32, QLatin1Char('W')));
    QVERIFY(ui.radioButton_Manage->isChecked());
    QVERIFY(ui.radioButton_WPA2PSK->isChecked());
    QVERIFY(ui.lineEdit_KEY_1->isEnabled());
    QCOMPARE(ui.lineEdit_IP->text(), QStringLiteral("10.1.1.2"));
    const auto reads = opened.fake.Calls();
    QCOMPARE(reads.size(), size_t(1));
    QCOMPARE(reads.front().command, static_cast<unsigned int>(DEZ_GET_AP_INFO_LIST));
    QCOMPARE(reads.front().channel, -1);
}

// With no row current Confirm cannot be pressed, and a failed fetch gives an empty table and says
// so (an empty table alone reads as no network in reach); a device that sees none says nothing.
void CWifiDialogTest::pickerWithoutARowTakesNothing()
{
    tagUploadNotices notices;
    tagOpenedWifi opened(Record(0));
    opened.fake.Fail(DEZ_GET_AP_INFO_LIST, 7);
    auto& ui = opened.ui();
    ui.lineEdit_SSID->setText(QStringLiteral("typed"));
    bool confirmEnabled = true;
    int rows = -1;
    const auto answer = DizidTest::OnDialog<CWifiSelect>(
        [&](CWifiSelect* picker)
        {
            rows = picker->Form().tableWidget->GetRowCount();
            confirmEnabled = picker->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->isEnabled();
            QTest::keyClick(picker, Qt::Key_Enter);
            picker->reject();
        });
    ui.m_pSelectBtn->click();
    QVERIFY(answer.Answered());
    QCOMPARE(rows, 0);
    QVERIFY(!confirmEnabled);
    QCOMPARE(ui.lineEdit_SSID->text(), QStringLiteral("typed"));
    QVERIFY(ui.m_plineEdit_EssID->text().isEmpty());
    QCOMPARE(notices.toasts,
             QStringList{QStringLiteral("Failed to get the wireless networks from the device.")});

    opened.fake.Heal(DEZ_GET_AP_INFO_LIST);
    opened.fake.Seed(DEZ_GET_AP_INFO_LIST, -1, tagDEZ_AP_INFO_LIST{});
    const auto none = DizidTest::OnDialog<CWifiSelect>(
        [&](CWifiSelect* picker)
        {
            rows = picker->Form().tableWidget->GetRowCount();
            picker->reject();
        });
    ui.m_pSelectBtn->click();
    QVERIFY(none.Answered());
    QCOMPARE(rows, 0);
    QCOMPARE(notices.toasts.size(), 1);
}

// PIN renewal and connection ask for the device right each time; a renewal that failed still shows
// the PIN read back; an AP PIN must be 8 bytes, a push button sends whatever the PIN edit holds.
void CWifiDialogTest::wpsActionsRecheckTheRightAndSendTheirRequest()
{
    tagOpenedWifi opened(Record(0));
    auto& ui = opened.ui();
    QCOMPARE(ui.m_plineEdit_DevicePing->text(), QStringLiteral("12345670"));
    ui.m_pcheckBox_WPS->setChecked(true);
    QVERIFY(ui.m_pBtnUpdate->isEnabled() && !ui.m_pBtnSetWPS->isEnabled());

    opened.mayConfigure = false;
    ui.m_pBtnUpdate->click();
    QVERIFY(opened.wpsCalls.empty());

    opened.mayConfigure = true;
    opened.renewResult = -1;
    ui.m_pBtnUpdate->click();
    QCOMPARE(opened.wpsCalls, (std::vector<std::string>{"renew", "read"}));
    QCOMPARE(ui.m_plineEdit_DevicePing->text(), QStringLiteral("99887766"));

    ui.m_pradioButton_APPIN->click();
    QVERIFY(ui.m_pBtnSetWPS->isEnabled() && ui.m_plineEdit_Ping->isEnabled());
    QTest::keyClicks(ui.m_plineEdit_Ping, QStringLiteral("1234567"));
    QTest::keyClicks(ui.m_plineEdit_EssID, QStringLiteral("eleven-char"));
    ui.m_pBtnSetWPS->click();
    QCOMPARE(CToolTip::text(), QStringLiteral("Pin code is not correct."));
    QCOMPARE(opened.requests.size(), size_t(0));

    QTest::keyClicks(ui.m_plineEdit_Ping, QStringLiteral("8"));
    ui.m_pBtnSetWPS->click();
    ui.m_pradioButton_PBC->click();
    ui.m_plineEdit_Ping->setText(QStringLiteral("1234567"));
    ui.m_plineEdit_EssID->setText(QStringLiteral("abc"));
    opened.mayConfigure = false;
    ui.m_pBtnSetWPS->click();
    opened.mayConfigure = true;
    ui.m_pBtnSetWPS->click();
    QCOMPARE(opened.requests.size(), size_t(2));
    QCOMPARE(opened.requests[0].wpsConnectType, uint8_t(1));
    QCOMPARE(QByteArray(opened.requests[0].wpsRouterPin, 8), QByteArray("12345678"));
    QCOMPARE(QByteArray(opened.requests[0].wpsSsid, 32), QByteArray("eleven-char").leftJustified(32, '\0'));
    QCOMPARE(opened.requests[1].wpsConnectType, uint8_t(0));
    QCOMPARE(opened.requests[1].wpsConnectSize, 80u);
    QCOMPARE(QByteArray(opened.requests[1].wpsRouterPin, 8), QByteArray("1234567").leftJustified(8, '\0'));
    QCOMPARE(QByteArray(opened.requests[1].wpsSsid, 32), QByteArray("abc").leftJustified(32, '\0'));
}

namespace
{
bool Holds(const std::vector<int>& handles, int handle)
{
    return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

std::vector<int> Sorted(std::vector<int> handles)
{
    std::sort(handles.begin(), handles.end());
    return handles;
}
} // namespace

// A certificate or private key is sent only with the right to configure the device.
void CWifiDialogTest::certificateUploadsNeedTheRightToConfigure()
{
    tagUploadNotices notices;
    tagOpenedWifi opened(EnterpriseRecord(5, 2));
    auto& ui = opened.ui();
    opened.dialog->show();
    opened.mayConfigure = false;
    ui.m_pCAPath->addItem(QStringLiteral("/certs/ca.pem"));
    ui.m_pUserPath->addItem(QStringLiteral("/certs/user.pem"));
    ui.m_pPrivateKeyPath->addItem(QStringLiteral("/certs/key.pem"));
    for (QPushButton* button : {ui.m_pBtnCAUpload, ui.m_pBtnUserUpload, ui.m_pBtnPrivateKeyUpload})
    {
        notices.toasts.clear();
        button->click();
        QCOMPARE(notices.Last(), QStringLiteral("No remote config privilege."));
        QCOMPARE(button->text(), QStringLiteral("Upload"));
    }
    QVERIFY(opened.uploads.started.empty());
}

// Each upload slot starts with the trimmed path and its kind, polls until a state other than
// uploading ends it (with its notice), and releases every handle: after an end by state, after
// a stop, and when the dialog closes with uploads running.  Confirm waits while one runs.
// A dialog destroyed while an upload runs (its parent went, it never ended) still closes the
// upload, on a worker: the device's answer to the close never holds the window.
void CWifiDialogTest::aDialogDestroyedWithAnUploadRunningClosesItOffTheUiThread()
{
    tagUploadNotices notices;
    tagOpenedWifi opened(EnterpriseRecord(5, 2));
    WifiTest::CFakeUploads& uploads = opened.uploads;
    opened.dialog->show();
    opened.ui().m_pCAPath->addItem(QStringLiteral("/certs/ca.pem"));
    opened.ui().m_pBtnCAUpload->click();
    QCOMPARE(int(uploads.started.size()), 1);
    QCOMPARE(opened.ui().m_pBtnCAUpload->text(), QStringLiteral("Stop"));
    opened.dialog.reset();
    QTRY_COMPARE(uploads.Closed(), std::vector<int>{std::get<0>(uploads.started[0])});
    QCOMPARE(uploads.ClosedOnTheUiThread(), 0);
}

void CWifiDialogTest::certificateUploadsEndByStateAndReleaseEveryHandle()
{
    tagUploadNotices notices;
    tagOpenedWifi opened(EnterpriseRecord(5, 2));
    auto& ui = opened.ui();
    WifiTest::CFakeUploads& uploads = opened.uploads;
    opened.dialog->show();
    QVERIFY(ui.m_pBtnUserUpload->isVisible() && ui.m_pBtnPrivateKeyUpload->isVisible());
    // An idle slot's bar says so instead of showing an empty box.
    for (const QProgressBar* bar : {ui.m_pCAProgressBar, ui.m_pUserProgressBar, ui.m_pPricateKeyProgressBar})
    {
        QVERIFY(bar->isTextVisible());
        QCOMPARE(bar->text(), QStringLiteral("Not sent"));
    }

    ui.m_pCAPath->addItem(QStringLiteral("   "));
    ui.m_pBtnCAUpload->click();
    QCOMPARE(CToolTip::text(), QStringLiteral("Certificate file path cannot be empty."));
    QVERIFY(uploads.started.empty());

    ui.m_pCAPath->clear();
    ui.m_pCAPath->addItem(QStringLiteral(" /certs/ca.pem "));
    uploads.refuseStart = true;
    ui.m_pBtnCAUpload->click();
    QCOMPARE(notices.Last(), QStringLiteral("Certificate uploading failed."));
    QCOMPARE(ui.m_pBtnCAUpload->text(), QStringLiteral("Upload"));
    uploads.refuseStart = false;

    ui.m_pUserPath->addItem(QStringLiteral("/certs/user.pem"));
    ui.m_pPrivateKeyPath->addItem(QStringLiteral("/certs/key.pem"));
    const struct
    {
        QPushButton* button;
        QProgressBar* bar;
        std::vector<int> states;
        QString notice; // empty: none
        int progress;
        QString status; // what the bar says once the upload ended
    } ends[] = {
        {ui.m_pBtnCAUpload,
         ui.m_pCAProgressBar,
         {2, 2, 1},
         QStringLiteral("Certificate uploading completed."),
         100,
         QStringLiteral("Sent")},
        {ui.m_pBtnUserUpload,
         ui.m_pUserProgressBar,
         {2, 3},
         QStringLiteral("Certificate uploading failed."),
         60,
         QStringLiteral("Failed")},
        {ui.m_pBtnPrivateKeyUpload,
         ui.m_pPricateKeyProgressBar,
         {4},
         QStringLiteral("Network disconnected. Unknown status."),
         60,
         QStringLiteral("Not known")},
        {ui.m_pBtnCAUpload, ui.m_pCAProgressBar, {2, 7}, QString(), 60, QStringLiteral("Stopped")},
    };
    for (const auto& end : ends)
    {
        notices.toasts.clear();
        uploads.nextStates = end.states;
        end.button->click();
        QCOMPARE(end.button->text(), QStringLiteral("Stop"));
        QTRY_COMPARE_WITH_TIMEOUT(end.button->text(), QStringLiteral("Upload"), 5000);
        QCOMPARE(notices.Last(), end.notice);
        QCOMPARE(end.bar->value(), end.progress);
        QCOMPARE(end.bar->text(), end.status);
        const int handle = std::get<0>(uploads.started.back());
        QTRY_VERIFY(Holds(uploads.Closed(), handle));
    }
    QCOMPARE(std::get<1>(uploads.started[0]), 0);
    QCOMPARE(std::get<2>(uploads.started[0]), std::string("/certs/ca.pem"));
    QCOMPARE(std::get<1>(uploads.started[1]), 1);
    QCOMPARE(std::get<1>(uploads.started[2]), 2);

    // Stopping: a refused stop keeps the upload running and Confirm waiting.
    uploads.nextStates = {2};
    ui.m_pBtnUserUpload->click();
    opened.Confirm();
    QVERIFY(opened.dialog->isVisible());
    uploads.closeWorks = false;
    ui.m_pBtnUserUpload->click();
    QCOMPARE(notices.Last(), QStringLiteral("Stopping certificate uploading failed."));
    QCOMPARE(ui.m_pBtnUserUpload->text(), QStringLiteral("Stop"));
    uploads.closeWorks = true;
    ui.m_pBtnUserUpload->click();
    QCOMPARE(notices.Last(), QStringLiteral("Stopping certificate uploading completed."));
    QCOMPARE(ui.m_pBtnUserUpload->text(), QStringLiteral("Upload"));

    // Closing with two uploads running stops both.
    ui.m_pBtnCAUpload->click();
    ui.m_pBtnPrivateKeyUpload->click();
    opened.dialog->reject();
    std::vector<int> started;
    for (const auto& upload : uploads.started)
        started.push_back(std::get<0>(upload));
    QTRY_COMPARE(Sorted(uploads.Closed()), Sorted(started));
}

namespace
{
// A typed Wi-Fi text: the record it opens on, the security chosen, its edit and its bytes.
struct tagWifiText
{
    const char* name;
    tagDEZ_WIFI_CFG (*record)();
    QLineEdit* DizidUiForMac::Ui_DlgWifiSettings::*edit;
    int width; // the field's bytes, or the capability's shorter limit
    DizidTest::EFieldCodec codec;
    int least; // the fewest characters the field's own rules take
    QByteArray (*bytes)(const tagDEZ_WIFI_CFG&);
};

QByteArray Text(const char* field, size_t width)
{
    return QByteArray(field, int(strnlen(field, width)));
}

const std::vector<tagWifiText>& WifiTexts()
{
    using Ui = DizidUiForMac::Ui_DlgWifiSettings;
    using DizidTest::EFieldCodec;
    static const std::vector<tagWifiText> texts{
        {"SSID", [] { return Record(0); }, &Ui::lineEdit_SSID, 32, EFieldCodec::Device, 1,
         [](const tagDEZ_WIFI_CFG& w) { return Text(w.wifiSsid, sizeof w.wifiSsid); }},
        {"pre-shared key", [] { return PskRecord(4); }, &Ui::lineEdit_KEY_1, 63, EFieldCodec::Latin1, 8,
         [](const tagDEZ_WIFI_CFG& w) { return Text(w.security.psk.pskKey, sizeof w.security.psk.pskKey); }},
        // EAP-TTLS: the capability's user name takes 20 bytes.
        {"anonymous identity", [] { return EnterpriseRecord(5, 0); }, &Ui::m_plineEdit_AnonyIdentity, 32,
         EFieldCodec::Device, 1,
         [](const tagDEZ_WIFI_CFG& w)
         {
             const auto& eap = w.security.enterprise;
             return Text(eap.eapAnonymousIdentity, sizeof eap.eapAnonymousIdentity);
         }},
        {"user name", [] { return EnterpriseRecord(5, 0); }, &Ui::m_plineEdit_Username, 20,
         EFieldCodec::Device, 1,
         [](const tagDEZ_WIFI_CFG& w)
         { return Text(w.security.enterprise.eapUserName, sizeof w.security.enterprise.eapUserName); }},
        {"enterprise password", [] { return EnterpriseRecord(5, 0); }, &Ui::m_plineEdit_Password, 32,
         EFieldCodec::Device, 1,
         [](const tagDEZ_WIFI_CFG& w)
         { return Text(w.security.enterprise.eapPassword, sizeof w.security.enterprise.eapPassword); }},
        // EAP-TLS: the capability's identity takes 40, the record 32.
        {"identity", [] { return EnterpriseRecord(5, 2); }, &Ui::m_plineEdit_Identity, 32,
         EFieldCodec::Device, 1,
         [](const tagDEZ_WIFI_CFG& w)
         {
             const auto& eap = w.security.enterprise;
             return Text(eap.eapAnonymousIdentity, sizeof eap.eapAnonymousIdentity);
         }},
    };
    return texts;
}
} // namespace

// Each text of the dialog as typed: one that fills its field (or the capability's shorter limit)
// is stored whole; a byte more, a two-byte character past the end or a character its codec lacks
// is refused at the field as typed and no record changes.  WEP keys are Latin-1 like the
// pre-shared key: a character it lacks is refused, never a question mark.
void CWifiDialogTest::textFieldsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    for (int field = 0; field < int(WifiTexts().size()); ++field)
    {
        const tagWifiText& text = WifiTexts()[size_t(field)];
        for (const auto& c : DizidTest::DeviceTextCases(text.width, text.codec, text.least))
            QTest::addRow("%s: %s", text.name, c.name) << field << c.typed << c.stored;
    }
    QTest::addRow("WEP key: 13 ASCII characters")
        << -1 << QString(13, QLatin1Char('k')) << QByteArray(13, 'k');
    QTest::addRow("WEP key: a character Latin-1 lacks")
        << -1 << QString(12, QLatin1Char('k')) + QChar(0x043F) << QByteArray();
}

void CWifiDialogTest::textFieldsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    const bool wep = field < 0;
    const tagDEZ_WIFI_CFG wifi = wep ? WepRecord(0) : WifiTexts()[size_t(field)].record();
    tagOpenedWifi opened(wifi);
    opened.dialog->show();
    auto& ui = opened.ui();
    if (wep)
        ui.radioButton_ASCII->click();
    if (ui.m_pstackedWidget->currentIndex() == 1)
        ui.m_plineEdit_Password->setText(QStringLiteral("pw")); // another user needs its password
    QLineEdit* edit = wep ? ui.lineEdit_KEY_1 : ui.*WifiTexts()[size_t(field)].edit;
    edit->clear();
    edit->insert(typed); // as typed or pasted: through the field's own limits
    QCOMPARE(edit->text(), typed);
    opened.Confirm();
    QCOMPARE(opened.dialog->result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE(edit->text(), typed);
    if (stored.isEmpty())
    {
        QVERIFY(!CToolTip::text().isEmpty());
        QCOMPARE(opened.dialog->focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(Bytes(opened.dialog->WifiCfg()), Bytes(wifi));
        return;
    }
    const tagDEZ_WIFI_CFG& written = opened.dialog->WifiCfg();
    QCOMPARE(wep ? Text(written.security.wep.wepKeys[0], sizeof written.security.wep.wepKeys[0])
                 : WifiTexts()[size_t(field)].bytes(written),
             stored);
}

// A WEP network switched to WPA2-PSK gets the cipher the device offers (AES here) checked, so
// Confirm never writes a WPA record without AES or TKIP; one the device does not offer is not kept.
void CWifiDialogTest::aWpaModeChosenGetsAnOfferedCipher()
{
    tagOpenedWifi opened(WepRecord(0));
    opened.dialog->show();
    auto& ui = opened.ui();
    QVERIFY(!ui.m_pradioButton_AES->isChecked() && !ui.m_pradioButton_TKIP->isChecked());
    ui.radioButton_WPA2PSK->click();
    QVERIFY(ui.m_pradioButton_AES->isChecked());
    ui.lineEdit_KEY_1->setText(QStringLiteral("passphrase"));
    opened.Confirm();
    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(opened.dialog->WifiCfg().wifiSecurityMode, 4u);
    QCOMPARE(opened.dialog->WifiCfg().security.psk.pskEncryption, uint8_t(0));

    // A stored TKIP the capability no longer offers gives way to AES when the mode is chosen again.
    tagOpenedWifi tkip(PskRecord(2));
    auto& form = tkip.ui();
    QVERIFY(form.m_pradioButton_TKIP->isChecked() && !form.m_pradioButton_TKIP->isEnabled());
    form.radioButton_WPA2PSK->click();
    QVERIFY(form.m_pradioButton_AES->isChecked());
}
