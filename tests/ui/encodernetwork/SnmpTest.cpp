#include "EncoderNetworkTests.h"

#include "support/DeviceTextCases.h"

#include "ui/encoderconfig/network/SnmpSettings.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_SnmpSettings.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <vector>

namespace
{
tagDEZ_SNMPCFG_V30 Record(bool v1, bool v3)
{
    tagDEZ_SNMPCFG_V30 snmp;
    std::memset(&snmp, 0, sizeof snmp);
    snmp.size = sizeof snmp;
    snmp.snmpV1Enabled = v1 ? 1 : 0;
    snmp.snmpV3Enabled = v3 ? 1 : 0;
    snmp.snmpPort = 161;
    snmp.trapPort = 162;
    std::strcpy(snmp.trapAddress, "10.0.0.9");
    std::strcpy(snmp.rwUserName, "admin");
    snmp.rwSecurityLevel = 3;
    snmp.rwAuthAlgorithm = 1;
    snmp.rwPrivAlgorithm = 1;
    std::strcpy(snmp.roUserName, "viewer");
    snmp.roSecurityLevel = 1;
    snmp.reserved[0] = 0x5c;
    return snmp;
}

QByteArray Bytes(const tagDEZ_SNMPCFG_V30& snmp)
{
    return QByteArray(reinterpret_cast<const char*>(&snmp), sizeof snmp);
}
} // namespace

// The checks in their order: communities and trap only while v1 or v2c is on, new communities
// typed, the v3 users only while v3 is on; the first failure names its field and tab.
void CSnmpTest::checksInTheirOrder()
{
    struct tagCase
    {
        const char* name;
        tagDEZ_SNMPCFG_V30 stored;
        std::function<void(tagSnmpForm&)> edit;
        std::optional<ESnmpField> field;
        const char* message;
        int tab;
    };
    const auto pw = [](tagSnmpUser tagSnmpForm::*user, QString tagSnmpUser::*field, const char* text)
    { return [=](tagSnmpForm& f) { (f.*user).*field = QString::fromLatin1(text); }; };
    const tagDEZ_SNMPCFG_V30 off = Record(false, false);
    const tagDEZ_SNMPCFG_V30 v1 = Record(true, false);
    const tagDEZ_SNMPCFG_V30 v3 = Record(false, true);
    const tagCase cases[] = {
        {"v1 on anew needs a read community", off, [](tagSnmpForm& f) { f.v1 = true; },
         ESnmpField::ReadCommunity, "Read community name cannot be empty.", -1},
        {"v1 kept keeps its communities", v1, [](tagSnmpForm&) {}, std::nullopt, nullptr, -1},
        {"v2c on anew needs a write community", off,
         [](tagSnmpForm& f)
         {
             f.v2c = true;
             f.readCommunity = "public";
         },
         ESnmpField::WriteCommunity, "Write community name cannot be empty.", -1},
        {"apostrophe in the read community", v1, [](tagSnmpForm& f) { f.readCommunity = "pu'b"; },
         ESnmpField::ReadCommunity, "Read community name contain the following symbol (')!", -1},
        {"apostrophe in the write community", v1, [](tagSnmpForm& f) { f.writeCommunity = "pu'b"; },
         ESnmpField::WriteCommunity, "Write community name contain the following symbol (')!", -1},
        {"apostrophe in the trap address", v1, [](tagSnmpForm& f) { f.trapAddress = "h'st"; },
         ESnmpField::TrapAddress, "Trap IP address contain the following symbol (').", -1},
        {"empty trap port without v3", v1, [](tagSnmpForm& f) { f.trapPort = ""; }, ESnmpField::TrapPort,
         "Trap port ranges from 1 to 65535.", -1},
        {"empty trap port with v3", v1,
         [](tagSnmpForm& f)
         {
             f.trapPort = "";
             f.v3 = true;
         },
         std::nullopt, nullptr, -1},
        {"v3 only: no community checks", v3, [](tagSnmpForm& f) { f.trapPort = ""; }, std::nullopt, nullptr,
         -1},
        {"empty SNMP port", v3, [](tagSnmpForm& f) { f.port = " "; }, ESnmpField::Port,
         "SNMP port ranges from 1 to 65535.", -1},
        {"empty read-write user", v3, [](tagSnmpForm& f) { f.readWrite.name = ""; }, ESnmpField::RwUser,
         "Read and write user name cannot be empty.", 0},
        {"apostrophe in the read-write user", v3, [](tagSnmpForm& f) { f.readWrite.name = "a'b"; },
         ESnmpField::RwUser, "Read and write user name contain the following symbol (')!", 0},
        {"apostrophe in the rw auth password", v3,
         pw(&tagSnmpForm::readWrite, &tagSnmpUser::authPassword, "x'"), ESnmpField::RwAuth,
         "Read and write license password contain the following symbol (')!", 0},
        {"apostrophe in its confirmation", v3, pw(&tagSnmpForm::readWrite, &tagSnmpUser::authConfirm, "x'"),
         ESnmpField::RwAuthConfirm,
         "Read and write license password Confirm contain the following symbol (')!", 0},
        {"rw auth mismatch", v3, pw(&tagSnmpForm::readWrite, &tagSnmpUser::authPassword, "abc"),
         ESnmpField::RwAuthConfirm, "The password you typed do not match.", 0},
        {"apostrophe in the rw privacy password", v3,
         pw(&tagSnmpForm::readWrite, &tagSnmpUser::privPassword, "'"), ESnmpField::RwPriv,
         "Read and write private password contain the following symbol (')!", 0},
        {"apostrophe in its confirmation", v3, pw(&tagSnmpForm::readWrite, &tagSnmpUser::privConfirm, "'"),
         ESnmpField::RwPrivConfirm,
         "Read and write private password confirm contain the following symbol (')!", 0},
        {"rw privacy mismatch", v3, pw(&tagSnmpForm::readWrite, &tagSnmpUser::privConfirm, "abc"),
         ESnmpField::RwPrivConfirm, "The password you typed do not match.", 0},
        {"empty read-only user", v3, [](tagSnmpForm& f) { f.readOnly.name = " "; }, ESnmpField::RoUser,
         "Read only user name cannot be empty.", 1},
        {"apostrophe in the read-only user", v3, [](tagSnmpForm& f) { f.readOnly.name = "'"; },
         ESnmpField::RoUser, "Read only user name contain the following symbol (')!", 1},
        {"apostrophe in the ro auth password", v3,
         pw(&tagSnmpForm::readOnly, &tagSnmpUser::authPassword, "'"), ESnmpField::RoAuth,
         "Read only license password contain the following symbol (')!", 1},
        {"apostrophe in its confirmation", v3, pw(&tagSnmpForm::readOnly, &tagSnmpUser::authConfirm, "'"),
         ESnmpField::RoAuthConfirm, "Read only license password confirm contain the following symbol (')!",
         1},
        {"ro auth mismatch", v3, pw(&tagSnmpForm::readOnly, &tagSnmpUser::authConfirm, "Abc"),
         ESnmpField::RoAuthConfirm, "The password you typed do not match.", 1},
        {"apostrophe in the ro privacy password", v3,
         pw(&tagSnmpForm::readOnly, &tagSnmpUser::privPassword, "'"), ESnmpField::RoPriv,
         "Read only private password contain the following symbol (')!", 1},
        {"apostrophe in its confirmation", v3, pw(&tagSnmpForm::readOnly, &tagSnmpUser::privConfirm, "'"),
         ESnmpField::RoPrivConfirm, "Read only private password confirm contain the following symbol (')!",
         1},
        {"ro privacy mismatch", v3, pw(&tagSnmpForm::readOnly, &tagSnmpUser::privPassword, "x"),
         ESnmpField::RoPrivConfirm, "The password you typed do not match.", 1},
        {"v3 off: users not checked", v1, [](tagSnmpForm& f) { f.readOnly.name = ""; }, std::nullopt, nullptr,
         -1},
        // Never cut: past the record's bytes in the device codec.
        {"read community past its 32 bytes", v1, [](tagSnmpForm& f) { f.readCommunity = QString(33, 'r'); },
         ESnmpField::ReadCommunity, "The text takes 33 bytes; the device keeps at most 32.", -1},
        {"rw privacy password past its 16 bytes", v3,
         [](tagSnmpForm& f) { f.readWrite.privPassword = f.readWrite.privConfirm = QString(17, 'p'); },
         ESnmpField::RwPriv, "The text takes 17 bytes; the device keeps at most 16.", 0},
    };
    for (const tagCase& c : cases)
    {
        tagSnmpForm form = CSnmpSettingsLogic::FromRecord(c.stored);
        c.edit(form);
        const auto problem = CSnmpSettingsLogic::Check(form, c.stored);
        QVERIFY2(problem.has_value() == c.field.has_value(), c.name);
        if (!problem)
            continue;
        QVERIFY2(problem->field == *c.field, c.name);
        QCOMPARE(problem->message, QString::fromLatin1(c.message));
        QCOMPARE(problem->tab, c.tab);
    }
}

// An unchanged form writes the same bytes; typed secrets replace, untyped ones stay; v3 texts
// round-trip in the device codec; an unknown level is stored as 0.
void CSnmpTest::storeKeepsUntypedSecretsAndUsesTheDeviceCodec()
{
    tagDEZ_SNMPCFG_V30 record = Record(true, true);
    std::strcpy(record.readCommunity, "secret-read");
    std::strcpy(record.rwAuthPassword, "authpass");
    const tagSnmpForm form = CSnmpSettingsLogic::FromRecord(record);
    QVERIFY(form.readCommunity.isEmpty() && form.readWrite.authPassword.isEmpty());
    {
        CSNMPSettings dialog(nullptr);
        dialog.InitialControls(true, true, true);
        dialog.SetSnmpCfg(record);
        dialog.ShowSNMPInfo();
        QVERIFY(dialog.Form().m_plineEdit_Community_Read->text().isEmpty());
        dialog.OnSlotSettings();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.IsChanged());
        QCOMPARE(Bytes(dialog.SnmpCfg()), Bytes(record));
    }
    CSNMPSettings dialog(nullptr);
    dialog.InitialControls(true, true, true);
    dialog.SetSnmpCfg(record);
    dialog.ShowSNMPInfo();
    auto& ui = dialog.Form();
    ui.m_plineEdit_Community_Write->setText(QString(32, QLatin1Char('w')));
    ui.m_pRWUserName->setText(QString::fromUtf8("caf\xc3\xa9"));
    ui.m_pRWPrivatepw->setText(QStringLiteral(" newpriv "));
    ui.m_pRWPrivatepwConfirm->setText(QStringLiteral(" newpriv "));
    ui.m_pcomboBox_ROSecLevel->setCurrentIndex(-1);
    dialog.OnSlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const tagDEZ_SNMPCFG_V30& stored = dialog.SnmpCfg();
    QCOMPARE(QByteArray(stored.readCommunity), QByteArray("secret-read"));
    QCOMPARE(QByteArray(stored.writeCommunity, 32), QByteArray(32, 'w'));
    QCOMPARE(QByteArray(stored.rwAuthPassword), QByteArray("authpass"));
    QCOMPARE(QByteArray(stored.rwPrivPassword, 16), QByteArray("newpriv").leftJustified(16, '\0'));
    QCOMPARE(stored.roSecurityLevel, uint8_t(0));
    QCOMPARE(CSnmpSettingsLogic::FromRecord(stored).readWrite.name, QString::fromUtf8("caf\xc3\xa9"));
}

// Ports a device never set (0) show the protocol's usual ports, which Confirm takes: no refusal
// of a default the dialog itself showed.
void CSnmpTest::portsNeverSetShowTheUsualPorts()
{
    tagDEZ_SNMPCFG_V30 record = Record(true, false);
    std::strcpy(record.readCommunity, "public");
    std::strcpy(record.writeCommunity, "private");
    record.snmpPort = record.trapPort = 0;
    CSNMPSettings dialog(nullptr);
    dialog.InitialControls(true, true, true);
    dialog.SetSnmpCfg(record);
    dialog.ShowSNMPInfo();
    QCOMPARE(dialog.Form().m_plineEdit_Trap_Port->text(), QStringLiteral("162"));
    QCOMPARE(dialog.Form().m_pSnmpPortEdit->text(), QStringLiteral("161"));
    dialog.OnSlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SnmpCfg().trapPort, uint16_t(162));
    QCOMPARE(dialog.SnmpCfg().snmpPort, uint16_t(161));
}

// Unoffered versions are hidden, the level decides the v3 controls, a refusal opens the field's tab.
void CSnmpTest::dialogFollowsVersionsAndLevels()
{
    CSNMPSettings dialog(nullptr);
    dialog.InitialControls(false, false, true);
    dialog.SetSnmpCfg(Record(false, true));
    dialog.ShowSNMPInfo();
    auto& ui = dialog.Form();
    QVERIFY(ui.m_pcheckBox_EnableV1->isHidden() && ui.m_pcheckBox_EnableV2->isHidden());
    QVERIFY(!ui.tabWidget->isHidden());
    QVERIFY(!ui.m_plineEdit_Community_Read->isEnabled());
    QCOMPARE(ui.m_plineEdit_Community_Read->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.m_pcomboBox_RWSecLevel->currentText(), QStringLiteral("Authorization check"));
    QVERIFY(ui.radioButton_RWAuthtype2->isChecked() && ui.radioButton_RWPrivtype2->isChecked());
    QVERIFY(ui.m_pRWPrivatepw->isEnabled());
    QVERIFY(!ui.m_pRLicensepw->isEnabled() && ui.m_pRUserName->isEnabled());
    ui.m_pcomboBox_ROSecLevel->setCurrentIndex(1);
    QVERIFY(ui.m_pRLicensepw->isEnabled() && !ui.m_pRPrivatepw->isEnabled());

    ui.m_pRLicensepw->setText(QStringLiteral("one"));
    ui.m_pRLicensepwConfirm->setText(QStringLiteral("two"));
    dialog.OnSlotSettings();
    QCOMPARE(CToolTip::text(), QStringLiteral("The password you typed do not match."));
    QCOMPARE(ui.tabWidget->currentIndex(), 1);
    QCOMPARE(dialog.result(), 0);
    QVERIFY2(!dialog.IsChanged(), "a refusal leaves the record as lent");
    ui.m_pRLicensepwConfirm->setText(QStringLiteral("one"));
    ui.m_pcheckBox_EnableV3->setChecked(false);
    QVERIFY(!ui.m_pRWUserName->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SnmpCfg().snmpV3Enabled, uint8_t(0));
    QCOMPARE(dialog.SnmpCfg().roSecurityLevel, uint8_t(2));
    QCOMPARE(QByteArray(dialog.SnmpCfg().roAuthPassword), QByteArray("one"));
    QCOMPARE(dialog.SnmpCfg().reserved[0], uint8_t(0x5c));
}

// Level 0 is a v3 user without a chosen level: the box shows no item and says none was chosen,
// not "not in the list" as for a code it cannot name (which, chosen from nothing, is written as
// none chosen).
void CSnmpTest::aLevelNeverChosenIsNoUnknownCode()
{
    const struct
    {
        uint8_t level;
        QString item;
        QString placeholder;
        uint8_t written;
    } rows[] = {{0, QString(), "Not chosen", 0},
                {2, "No authorization check", QString(), 2},
                {7, QString(), "7 (not in the list)", 0}};
    for (const auto& row : rows)
    {
        tagDEZ_SNMPCFG_V30 record = Record(true, true);
        record.rwSecurityLevel = row.level;
        CSNMPSettings dialog(nullptr);
        dialog.InitialControls(true, true, true);
        dialog.SetSnmpCfg(record);
        dialog.ShowSNMPInfo();
        const QComboBox* box = dialog.Form().m_pcomboBox_RWSecLevel;
        const QString level = QString::number(row.level);
        QVERIFY2(box->currentText() == row.item, qPrintable(level + ": " + box->currentText()));
        QVERIFY2(box->placeholderText() == row.placeholder,
                 qPrintable(level + ": " + box->placeholderText()));
        dialog.OnSlotSettings();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.SnmpCfg().rwSecurityLevel, row.written);
    }
}

namespace
{
// A typed SNMP text, its confirmation (passwords) and where the record keeps it.
struct tagSnmpText
{
    const char* name;
    QLineEdit* DizidUiForMac::Ui_DlgSNMPSettings::*edit;
    QLineEdit* DizidUiForMac::Ui_DlgSNMPSettings::*confirm; // null: none
    int width;
    const char* (*bytes)(const tagDEZ_SNMPCFG_V30&);
};

const std::vector<tagSnmpText>& SnmpTexts()
{
    using Ui = DizidUiForMac::Ui_DlgSNMPSettings;
    static const std::vector<tagSnmpText> texts{
        {"read community", &Ui::m_plineEdit_Community_Read, nullptr, 32,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.readCommunity; }},
        {"write community", &Ui::m_plineEdit_Community_Write, nullptr, 32,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.writeCommunity; }},
        {"trap address", &Ui::m_plineEdit_Trap_IP, nullptr, 64,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.trapAddress; }},
        {"read-write user", &Ui::m_pRWUserName, nullptr, 32,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.rwUserName; }},
        {"read-write authentication password", &Ui::m_pRWLicensepw, &Ui::m_pRWLicensepwConfirm, 16,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.rwAuthPassword; }},
        {"read-write privacy password", &Ui::m_pRWPrivatepw, &Ui::m_pRWPrivatepwConfirm, 16,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.rwPrivPassword; }},
        {"read-only user", &Ui::m_pRUserName, nullptr, 32,
         [](const tagDEZ_SNMPCFG_V30& r) { return r.roUserName; }},
    };
    return texts;
}
} // namespace

// Each text of the dialog as typed, in the device codec: one that fills its field is stored
// whole, one a byte over, past the end by a two-byte character or with a character the codec
// lacks is refused at its field as typed (a password and its confirmation alike).
void CSnmpTest::textFieldsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    for (int field = 0; field < int(SnmpTexts().size()); ++field)
    {
        const tagSnmpText& text = SnmpTexts()[size_t(field)];
        for (const auto& c : DizidTest::DeviceTextCases(text.width, DizidTest::EFieldCodec::Device))
            QTest::addRow("%s: %s", text.name, c.name) << field << c.typed << c.stored;
    }
}

void CSnmpTest::textFieldsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    const tagSnmpText& text = SnmpTexts()[size_t(field)];
    tagDEZ_SNMPCFG_V30 record = Record(true, true);
    std::strcpy(record.readCommunity, "public");
    std::strcpy(record.writeCommunity, "private");
    CSNMPSettings dialog(nullptr);
    dialog.InitialControls(true, true, true);
    dialog.SetSnmpCfg(record);
    dialog.ShowSNMPInfo();
    dialog.show();
    auto& ui = dialog.Form();
    for (QLineEdit* typedField : {ui.*text.edit, text.confirm ? ui.*text.confirm : nullptr})
    {
        if (typedField == nullptr)
            continue;
        typedField->clear();
        typedField->insert(typed); // as typed or pasted: through the field's own limits
        QCOMPARE(typedField->text(), typed);
    }
    dialog.OnSlotSettings();
    QCOMPARE(dialog.result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE((ui.*text.edit)->text(), typed);
    if (stored.isEmpty())
    {
        QVERIFY(!CToolTip::text().isEmpty());
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(ui.*text.edit));
        QCOMPARE(Bytes(dialog.SnmpCfg()), Bytes(record));
        return;
    }
    const char* bytes = text.bytes(dialog.SnmpCfg());
    QCOMPARE(QByteArray(bytes, int(strnlen(bytes, size_t(text.width)))), stored);
}
