#include "EncoderNetworkTests.h"

#include "ui/encoderconfig/network/BonjourCfg.h"
#include "ui/encoderconfig/network/CreateCertificateDlg.h"
#include "ui/encoderconfig/network/HttpsCfg.h"
#include "ui/encoderconfig/network/QosCfg.h"
#include "ui/encoderconfig/network/SocksCfg.h"

#include "ui_BonjourCfg.h"
#include "ui_CreateCertificateDlg.h"
#include "ui_HttpsCfg.h"
#include "ui_QosCfg.h"
#include "ui_SocksCfg.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The friendly-name rule compiles and admits exactly the old engine's set after the first letter.
void CBonjourTest::friendlyNameRule()
{
    const std::pair<const char*, bool> names[] = {
        {"Cam01", true},   {"ab", true},          {"a-b_c", true},   {"Zz9", true},    {"a:b@c", true},
        {"a[b]^\\", true}, {"a?b", true},         {"", false},       {"a", false},     {"1cam", false},
        {"_cam", false},   {"-cam", false},       {"my cam", false}, {"cam.1", false}, {"cam/1", false},
        {"ca~m", false},   {"c\xc3\xa4m", false}, {"cam`", false},   {"cam{", false},  {"cam\n", false},
    };
    for (const auto& [name, accepted] : names)
        QVERIFY2(PraseFriendlyName(QString::fromUtf8(name)) == accepted, name);
}

// The name field follows the box from its first change; Confirm and Return leave the dialog open.
void CBonjourTest::dialogStoresNothing()
{
    CBonjourCfg dialog(nullptr);
    auto& ui = dialog.Form();
    QVERIFY(!ui.m_pcheckBox_Bonjour->isChecked() && ui.m_plineEdit_FriendlyName->isEnabled());
    ui.m_pcheckBox_Bonjour->setChecked(true);
    QVERIFY(ui.m_plineEdit_FriendlyName->isEnabled());
    ui.m_pcheckBox_Bonjour->setChecked(false);
    QVERIFY(!ui.m_plineEdit_FriendlyName->isEnabled());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.OnSlotSettings();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    ui.m_pcheckBox_Bonjour->setChecked(true);
    QTest::keyClicks(ui.m_plineEdit_FriendlyName, QString(70, QLatin1Char('n')));
    QCOMPARE(ui.m_plineEdit_FriendlyName->text().size(), 63);
    dialog.reject();
}

// The QoS shell: DSCP 0-63 only, the fields follow the box from its first change and keep their
// texts, Confirm and Return leave it open.
void CBonjourTest::qosFieldsFollowTheBoxAndConfirmDoesNothing()
{
    CQosCfg dialog(nullptr);
    auto& ui = dialog.Form();
    QVERIFY(!ui.m_pcheckBox_Qos->isChecked() && ui.m_plineEdit_VideoDSCP->isEnabled());
    QTest::keyClicks(ui.m_plineEdit_VideoDSCP, QStringLiteral("-649"));
    QCOMPARE(ui.m_plineEdit_VideoDSCP->text(), QStringLiteral("6"));
    ui.m_pcheckBox_Qos->setChecked(true);
    ui.m_pcheckBox_Qos->setChecked(false);
    QVERIFY(!ui.m_plineEdit_VideoDSCP->isEnabled());
    QCOMPARE(ui.m_plineEdit_VideoDSCP->text(), QStringLiteral("6"));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
    QVERIFY(dialog.isVisible());
    dialog.reject();
    QCOMPARE(dialog.result(), 0);
}

namespace
{
// Types text as key presses that carry each character (the test's key table knows only ASCII).
void TypeEach(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

// The HTTPS shell: the port field is enabled at first, then follows the box; 0-65535 only;
// Confirm, Return and the other buttons change nothing; Cancel ends it.
void CBonjourTest::httpsPortFollowsTheBoxAndNothingElseActs()
{
    CHTTPSCfg dialog(nullptr);
    auto& ui = dialog.Form();
    QVERIFY(!ui.m_pcheckBox_HTTPS->isChecked() && ui.m_plineEdit_HTTPSPort->isEnabled());
    QTest::keyClicks(ui.m_plineEdit_HTTPSPort, QStringLiteral("65536 "));
    QCOMPARE(ui.m_plineEdit_HTTPSPort->text(), QStringLiteral("6553"));
    ui.m_pcheckBox_HTTPS->setChecked(true);
    QVERIFY(ui.m_plineEdit_HTTPSPort->isEnabled());
    ui.m_pcheckBox_HTTPS->setChecked(false);
    QVERIFY(!ui.m_plineEdit_HTTPSPort->isEnabled());
    dialog.show();
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui.m_pbtnCreateSelfSigned),
                                    static_cast<QAbstractButton*>(ui.m_pbtnRemoveRequest),
                                    static_cast<QAbstractButton*>(ui.m_pBtnCertificateUpload)})
        button->click();
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(ui.m_plineEdit_HTTPSPort->text(), QStringLiteral("6553"));
    dialog.reject();
    QCOMPARE(dialog.result(), 0);
}

// The SOCKS shell: version 4 is current with the user rows shown; choosing 5 then 4 hides them
// (texts kept); byte limits count the local encoding; the port takes 1-65535.
void CBonjourTest::socksVersionHidesTheUserRowsAndLimitsHold()
{
    CSocksCfg dialog(nullptr);
    auto& ui = dialog.Form();
    dialog.show();
    QCOMPARE(ui.m_pcomboBox_Version->currentData().toInt(), 4);
    QVERIFY(ui.m_plineEdit_Username->isVisible() && ui.m_plabel_Password->isVisible());
    QCOMPARE(ui.m_plineEdit_Password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(ui.m_plineEdit_Username, QStringLiteral("proxyuser"));
    ui.m_pcomboBox_Version->setCurrentIndex(1);
    QVERIFY(ui.m_plineEdit_Username->isVisible());
    ui.m_pcomboBox_Version->setCurrentIndex(0);
    QVERIFY(!ui.m_plineEdit_Username->isVisible() && !ui.m_plabel_Username->isVisible() &&
            !ui.m_plineEdit_Password->isVisible() && !ui.m_plabel_Password->isVisible());
    ui.m_pcomboBox_Version->setCurrentIndex(1);
    QCOMPARE(ui.m_plineEdit_Username->text(), QStringLiteral("proxyuser"));
    const struct
    {
        QLineEdit* edit;
        int bytes;
    } limits[] = {{ui.m_plineEdit_Address, 63}, {ui.m_plineEdit_Username, 63}, {ui.m_plineEdit_Password, 31}};
    for (const auto& limit : limits)
    {
        limit.edit->clear();
        QTest::keyClicks(limit.edit, QString(limit.bytes + 5, QLatin1Char('a')));
        QCOMPARE(limit.edit->text().size(), limit.bytes);
        limit.edit->clear();
        TypeEach(limit.edit, QString(limit.bytes, QChar(0xe4))); // two bytes each
        QCOMPARE(limit.edit->text().size(), limit.bytes / 2);
    }
    QTest::keyClicks(ui.m_plineEdit_Port, QStringLiteral("0"));
    QCOMPARE(ui.m_plineEdit_Port->text(), QString());
    QTest::keyClicks(ui.m_plineEdit_Port, QStringLiteral("65535 9"));
    QCOMPARE(ui.m_plineEdit_Port->text(), QStringLiteral("65535"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
    QVERIFY(dialog.isVisible());
    dialog.reject();
}

// The certificate creation shell: rows in order, RSA first, the password masked, 31 and 63 byte
// limits, the e-mail unlimited, validity 1-10000; Confirm leaves it open.
void CBonjourTest::certificateCreationRowsAndLimits()
{
    CCreateCertificateDlg dialog(nullptr);
    auto& ui = dialog.Form();
    dialog.show();
    QStringList labels;
    for (int row = 0; row < ui.formLayout->rowCount(); ++row)
    {
        if (auto* label = qobject_cast<QLabel*>(ui.formLayout->itemAt(row, QFormLayout::LabelRole)->widget()))
            labels << label->text();
    }
    QCOMPARE(labels,
             (QStringList{"Encryption Type:", "Password:", "Country:", "State or Province:", "Locality:",
                          "Organization:", "Unit:", "Email:", "Common Name:", "Validity:"}));
    QCOMPARE(ui.m_pcomboBox_Encryption->currentText(), QStringLiteral("RSA"));
    QCOMPARE(ui.m_pcomboBox_Encryption->itemData(1).toInt(), 1);
    QCOMPARE(ui.m_plineEdit_Password->echoMode(), QLineEdit::Password);
    const struct
    {
        QLineEdit* edit;
        int bytes;
    } limits[] = {{ui.m_plineEdit_Password, 31},     {ui.m_plineEdit_Country, 63},
                  {ui.m_plineEdit_State, 63},        {ui.m_plineEdit_Locality, 63},
                  {ui.m_plineEdit_Organization, 63}, {ui.m_lineEdit_Unit, 63},
                  {ui.m_plineEdit_CommonName, 63},   {ui.m_lineEdit_Email, 100}};
    for (const auto& limit : limits)
    {
        QTest::keyClicks(limit.edit, QString(limit.bytes + 5, QLatin1Char('c')));
        const int expected = limit.edit == ui.m_lineEdit_Email ? limit.bytes + 5 : limit.bytes;
        QCOMPARE(limit.edit->text().size(), expected);
    }
    for (const auto& [typed, kept] : std::vector<std::pair<QString, QString>>{
             {"0", ""}, {"10001", "1000"}, {"1 2", "12"}, {"10000", "10000"}})
    {
        ui.m_plineEdit_Validity->clear();
        QTest::keyClicks(ui.m_plineEdit_Validity, typed);
        QCOMPARE(ui.m_plineEdit_Validity->text(), kept);
    }
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
    QVERIFY(dialog.isVisible());
    dialog.reject();
    QCOMPARE(dialog.result(), 0);
}
