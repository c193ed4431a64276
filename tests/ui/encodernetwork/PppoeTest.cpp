#include "EncoderNetworkTests.h"

#include "ui/encoderconfig/network/PppoeSettings.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_PppoeSettings.h"

#include <QTest>

#include <cstring>
#include <functional>

namespace
{
DEZ_PPPOECFG Block(uint32_t enabled)
{
    DEZ_PPPOECFG pppoe;
    std::memset(&pppoe, 0, sizeof pppoe);
    pppoe.pppoeEnabled = enabled;
    std::strcpy(pppoe.pppoeUserName, "dialer");
    std::strcpy(pppoe.pppoeAddress.ipv4, "100.64.0.7");
    return pppoe;
}
} // namespace

// The checks run only with PPPoE on; a block already on keeps its untyped password.
void CPppoeTest::checksOnlyWhenOn()
{
    struct tagCase
    {
        const char* name;
        uint32_t stored;
        std::function<void(tagPppoeForm&)> edit;
        std::optional<EPppoeField> field;
        const char* message;
    };
    const auto typed = [](const char* password, const char* confirm)
    {
        return [=](tagPppoeForm& f)
        {
            f.password = QString::fromLatin1(password);
            f.confirm = QString::fromLatin1(confirm);
        };
    };
    const tagCase cases[] = {
        {"off: nothing checked", 0,
         [](tagPppoeForm& f)
         {
             f.enabled = false;
             f.userName = "a'b";
         },
         std::nullopt, nullptr},
        {"empty user", 1, [](tagPppoeForm& f) { f.userName = " "; }, EPppoeField::UserName,
         "User name cannot be empty."},
        {"apostrophe in the user", 1, [](tagPppoeForm& f) { f.userName = "a'b"; }, EPppoeField::UserName,
         "User name cannot contain the following symbol (')."},
        {"on already: password kept", 1, [](tagPppoeForm&) {}, std::nullopt, nullptr},
        {"another user: the stored password does not follow", 1,
         [](tagPppoeForm& f) { f.userName = f.userName + "2"; }, EPppoeField::Password,
         "Password cannot be empty."},
        {"the same user typed with blanks: kept", 1,
         [](tagPppoeForm& f) { f.userName = " " + f.userName + " "; }, std::nullopt, nullptr},
        {"switched on: password needed", 0, [](tagPppoeForm&) {}, EPppoeField::Password,
         "Password cannot be empty."},
        {"apostrophe in the password", 0, typed("p'w", "p'w"), EPppoeField::Password,
         "Password cannot contain the following symbol (')."},
        {"empty confirmation", 1, typed("pw", ""), EPppoeField::Confirm, "Password cannot be empty."},
        {"apostrophe in the confirmation", 1, typed("pw", "p'"), EPppoeField::Confirm,
         "Password cannot contain the following symbol (')."},
        {"mismatch", 1, typed("pw", "pW"), EPppoeField::Confirm, "The password you typed do not match."},
        // A password is taken as typed: blanks around it are part of it.
        {"spaces around, confirmed alike", 0, typed(" pw ", " pw "), std::nullopt, nullptr},
        {"spaces around, confirmed without", 0, typed(" pw ", "pw"), EPppoeField::Confirm,
         "The password you typed do not match."},
        {"only blanks", 0, typed("  ", "  "), std::nullopt, nullptr},
        // Never cut: 20 two-byte characters of the device codec do not fit 32 bytes.
        {"user past the field's bytes", 1, [](tagPppoeForm& f) { f.userName = QString(20, QChar(0x4E2D)); },
         EPppoeField::UserName, "The text takes 40 bytes; the device keeps at most 32."},
    };
    for (const tagCase& c : cases)
    {
        const DEZ_PPPOECFG stored = Block(c.stored);
        tagPppoeForm form = CPppoeSettingsLogic::FromBlock(stored);
        form.enabled = true;
        c.edit(form);
        const auto problem = CPppoeSettingsLogic::Check(form, stored);
        QVERIFY2(problem.has_value() == c.field.has_value(), c.name);
        if (!problem)
            continue;
        QVERIFY2(problem->field == *c.field, c.name);
        QCOMPARE(problem->message, QString::fromLatin1(c.message));
    }
}

// The dialog shows the block (no password), keeps the switch's code as the device sent it while the
// box is left alone, stores a 16-byte password whole (a blank in it as typed), and never the address; the
// opener's rule picks the multi-card record only with several cards at mode 2.
void CPppoeTest::dialogStoresAndTheOpenerPlacesTheBlock()
{
    DEZ_PPPOECFG block = Block(2);
    std::strcpy(block.pppoePassword, "old");
    CPPPOESettings dialog(nullptr);
    dialog.SetPppoeCfg(block);
    dialog.ShowPPPOEInfo(true);
    auto& ui = dialog.Form();
    QVERIFY(ui.m_pcheckBox_Enable->isChecked() && !ui.m_pcheckBox_Enable->isEnabled());
    QCOMPARE(ui.m_plineEdit_IP->text(), QStringLiteral("100.64.0.7"));
    QVERIFY(ui.m_plineEdit_Password->text().isEmpty() && ui.m_plineEdit_User->isEnabled());
    // Typing is never cut: a password past the device's 16 bytes is refused at confirmation.
    QTest::keyClicks(ui.m_plineEdit_Password, " " + QString(20, QLatin1Char('x')));
    QCOMPARE(ui.m_plineEdit_Password->text().size(), 21);
    ui.m_plineEdit_ConfirmPassword->setText(" " + QString(20, QLatin1Char('x')));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(ui.m_plineEdit_Password->text().size(), 21);
    ui.m_plineEdit_Password->setText(" " + QString(15, QLatin1Char('x')));
    ui.m_plineEdit_ConfirmPassword->setText(" " + QString(15, QLatin1Char('x')));
    ui.m_plineEdit_IP->setText(QStringLiteral("1.1.1.1"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const DEZ_PPPOECFG& stored = dialog.PppoeCfg();
    QCOMPARE(stored.pppoeEnabled, 2u);
    QCOMPARE(QByteArray(stored.pppoePassword, 16), " " + QByteArray(15, 'x')); // as typed
    QCOMPARE(QByteArray(stored.pppoeAddress.ipv4), QByteArray("100.64.0.7"));

    DEZ_NETCFG_V30 single;
    DEZ_NETCFG_MULTI multi;
    std::memset(&single, 0, sizeof single);
    std::memset(&multi, 0, sizeof multi);
    CPppoeSettingsLogic::Place(stored, true, 1, single, multi);
    QCOMPARE(single.netPppoeEnable, 2u);
    QCOMPARE(QByteArray(single.netPppoeUser), QByteArray("dialer"));
    QCOMPARE(multi.pppoe.pppoeEnabled, 0u);
    CPppoeSettingsLogic::Place(stored, true, 2, single, multi);
    QCOMPARE(QByteArray(multi.pppoe.pppoePassword, 16), " " + QByteArray(15, 'x'));
}

// A refusal shows at its field and takes the focus, the block unchanged for the opener; Confirm
// with the fields as shown gives back the lent block byte for byte (its padding included).
void CPppoeTest::dialogRefusesAtTheFieldAndAConfirmLeftAloneChangesNothing()
{
    DEZ_PPPOECFG block = Block(1);
    std::strcpy(block.pppoePassword, "old");
    block.pppoeUserName[30] = 'q'; // behind the name's end
    CPPPOESettings dialog(nullptr);
    dialog.SetPppoeCfg(block);
    dialog.ShowPPPOEInfo(false);
    dialog.show();
    auto& ui = dialog.Form();
    ui.m_plineEdit_User->setText(" ");
    dialog.SlotSettings();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(ui.m_plineEdit_User));
    ui.m_plineEdit_User->setText(" dialer ");
    ui.m_plineEdit_Password->setText("new");
    ui.m_plineEdit_ConfirmPassword->setText("nEw");
    dialog.SlotSettings();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(ui.m_plineEdit_ConfirmPassword));
    QVERIFY2(!dialog.IsChanged(), "a refusal leaves the block as lent");

    ui.m_plineEdit_Password->clear();
    ui.m_plineEdit_ConfirmPassword->clear();
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.IsChanged());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dialog.PppoeCfg()), sizeof block),
             QByteArray(reinterpret_cast<const char*>(&block), sizeof block));
}

// Each text field of the dialog as typed, in the device codec (GBK): one that fits is stored
// whole, one a byte over or with a character the codec lacks is refused and left as typed.
void CPppoeTest::textFieldsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<bool>("password"); // else the user name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");      // empty: refused
    const QString gate = QString(QChar(0x95E8)); // two bytes in GBK
    QTest::newRow("user, 32 bytes") << false << QString(32, QLatin1Char('u')) << QByteArray(32, 'u');
    QTest::newRow("user, 33 bytes") << false << QString(33, QLatin1Char('u')) << QByteArray();
    QTest::newRow("user, 16 CJK") << false << gate.repeated(16) << QByteArray::fromHex("c3c5").repeated(16);
    QTest::newRow("user, 31 bytes and a CJK")
        << false << QString(31, QLatin1Char('u')) + gate << QByteArray();
    QTest::newRow("user, accent held")
        << false << QString::fromUtf8("Süd") << QByteArray::fromHex("53a8b964");
    QTest::newRow("user, accent lacking") << false << QString::fromUtf8("Söd") << QByteArray();
    QTest::newRow("password, 16 bytes") << true << QString(16, QLatin1Char('p')) << QByteArray(16, 'p');
    QTest::newRow("password, 17 bytes") << true << QString(17, QLatin1Char('p')) << QByteArray();
    QTest::newRow("password, 9 CJK") << true << gate.repeated(9) << QByteArray();
    QTest::newRow("password, accent lacking") << true << QString::fromUtf8("pässwort") << QByteArray();
}

void CPppoeTest::textFieldsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(bool, password);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    CPPPOESettings dialog(nullptr);
    dialog.SetPppoeCfg(Block(1));
    dialog.ShowPPPOEInfo(true);
    dialog.show();
    auto& ui = dialog.Form();
    QLineEdit* field = password ? ui.m_plineEdit_Password : ui.m_plineEdit_User;
    field->clear();
    field->insert(typed); // as typed or pasted: through the field's own limits, if any
    QCOMPARE(field->text(), typed);
    // Another user needs a password of its own.
    ui.m_plineEdit_ConfirmPassword->setText(password ? typed : QStringLiteral("pw"));
    if (!password)
        ui.m_plineEdit_Password->setText(QStringLiteral("pw"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE(field->text(), typed);
    if (stored.isEmpty())
        return;
    const DEZ_PPPOECFG& written = dialog.PppoeCfg();
    const char* bytes = password ? written.pppoePassword : written.pppoeUserName;
    const int width = password ? int(sizeof written.pppoePassword) : int(sizeof written.pppoeUserName);
    QCOMPARE(QByteArray(bytes, int(strnlen(bytes, size_t(width)))), stored);
}

// The dialled address is shown read only, and greyed with the other fields while PPPoE is off.
void CPppoeTest::addressIsReadOnlyAndFollowsTheBox()
{
    CPPPOESettings dialog(nullptr);
    dialog.SetPppoeCfg(Block(0));
    dialog.ShowPPPOEInfo(false);
    auto& ui = dialog.Form();
    QVERIFY(ui.m_plineEdit_IP->isReadOnly());
    QVERIFY(!ui.m_plineEdit_IP->isEnabled());
    QVERIFY(!ui.m_plineEdit_User->isEnabled());
    ui.m_pcheckBox_Enable->setChecked(true);
    QVERIFY(ui.m_plineEdit_IP->isEnabled() && ui.m_plineEdit_IP->isReadOnly());
    QVERIFY(ui.m_plineEdit_User->isEnabled());
    ui.m_pcheckBox_Enable->setChecked(false);
    QVERIFY(!ui.m_plineEdit_IP->isEnabled());
}
