#include "EncoderNetworkTests.h"

#include "ui/encoderconfig/network/BonjourCfg.h"
#include "ui/encoderconfig/network/QosCfg.h"

#include "ui_BonjourCfg.h"
#include "ui_QosCfg.h"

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
