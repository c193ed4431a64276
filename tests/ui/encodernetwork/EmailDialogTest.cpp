#include "EncoderNetworkTests.h"

#include "platform/Dudizavu/DudizavuMailTest.h"
#include "support/DeviceTextCases.h"
#include "support/DialogDriver.h"
#include "ui/encoderconfig/network/EmailSettings.h"
#include "ui/encoderconfig/network/EmailSettingsLogic.h"
#include "ui/encoderconfig/network/EmailUserSettings.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_EmailSettings.h"
#include "ui_EmailUserSettings.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
DEZ_EMAILCFG_V30 DeviceRecord()
{
    DEZ_EMAILCFG_V30 email;
    std::memset(&email, 0, sizeof email);
    email.emailCfgSize = sizeof email;
    std::strcpy(email.smtpUserName, "camera");
    std::strcpy(email.emailSender.partyName, "Camera 7");
    std::strcpy(email.emailSender.partyAddress, "cam7@site.org");
    std::strcpy(email.emailReceivers[1].partyAddress, "ops@site.org");
    std::strcpy(email.smtpServer, "mail.site.org");
    email.smtpAuthentication = 1;
    email.emailAttachment = 1;
    email.sendInterval = 2;
    email.smtpPort = 25;
    return email;
}

// The device side of the mail test, recording what it was asked; the progress query answers
// from a worker thread.
struct tagFakeMailDevice
{
    std::mutex mutex;
    std::vector<DEZ_EMAILCFG_V30> writes;
    int writeResult = 0;
    int startResult = 5;
    bool queryWorks = true;
    unsigned int state = DEZ_EMAIL_TEST_RUNNING;
    int polls = 0;
    std::vector<int> stopped;

    tagMailTestCalls Calls()
    {
        tagMailTestCalls calls;
        calls.write = [this](int, DEZ_EMAILCFG_V30* record)
        {
            std::lock_guard<std::mutex> lock(mutex);
            writes.push_back(*record);
            return writeResult;
        };
        calls.start = [this](int) { return startResult; };
        calls.progress = [this](int, unsigned int* answer)
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++polls;
            *answer = state;
            return queryWorks;
        };
        calls.stop = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopped.push_back(handle);
        };
        return calls;
    }
    int Polls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return polls;
    }
};

std::unique_ptr<CEmailSettings> Open(tagFakeMailDevice& device, int type, bool rv7700,
                                     const DEZ_EMAILCFG_V30& record = DeviceRecord(),
                                     bool mayConfigure = true)
{
    auto dialog = std::make_unique<CEmailSettings>(nullptr, device.Calls());
    dialog->SetDeviceRight([mayConfigure] { return mayConfigure; });
    dialog->SetDeviceType(type);
    dialog->SetEmailCfg(record);
    dialog->SetRV7700Family(rv7700);
    dialog->SetLoginId(3);
    dialog->ShowEmailInfo();
    return dialog;
}

QByteArray Bytes(const DEZ_EMAILCFG_V30& email)
{
    return QByteArray(reinterpret_cast<const char*>(&email), sizeof email);
}
} // namespace

// The port row and the interval follow the device type; the password is never shown.
void CEmailDialogTest::showsEachDeviceVariant()
{
    tagFakeMailDevice device;
    struct
    {
        int type;
        bool rv7700;
        bool port;
        bool intervalShown;
        bool intervalEnabled;
    } const variants[] = {{30, true, true, true, true},
                          {2301, false, true, true, false},
                          {200, false, true, false, true},
                          {31, false, false, true, true}};
    for (const auto& v : variants)
    {
        const auto dialog = Open(device, v.type, v.rv7700);
        const auto& ui = dialog->Form();
        QCOMPARE(!ui.m_plineEdit_Port->isHidden(), v.port);
        QCOMPARE(!ui.m_pTestBtn->isHidden(), v.port);
        QCOMPARE(!ui.m_pcomboBox_Interval->isHidden(), v.intervalShown);
        QCOMPARE(ui.m_pcomboBox_Interval->isEnabled(), v.intervalEnabled);
        QCOMPARE(ui.m_pcomboBox_Interval->currentText(), QStringLiteral("4s"));
        QCOMPARE(ui.m_plineEdit_UserName->text(), QStringLiteral("camera"));
        QVERIFY(ui.m_plineEdit_Password->text().isEmpty());
        QCOMPARE(ui.m_plineEdit_Password->echoMode(), QLineEdit::Password);
        QCOMPARE(ui.m_ptreeView_Address->GetText(0, 2), QStringLiteral("cam7@site.org"));
        QCOMPARE(ui.m_ptreeView_Address->GetText(2, 2), QStringLiteral("ops@site.org"));
    }
    // Outside the family an emptied port is not checked and is stored as 0 (another port: the
    // password is typed again).
    const auto other = Open(device, 2301, false);
    other->Form().m_plineEdit_Port->clear();
    other->Form().m_plineEdit_Password->setText(QStringLiteral("pw"));
    other->Form().m_plineEdit_ConfirmPassword->setText(QStringLiteral("pw"));
    other->SlotSettings();
    QCOMPARE(other->result(), int(QDialog::Accepted));
    QCOMPARE(other->EmailCfg().smtpPort, uint16_t(0));
    const auto family = Open(device, 30, true);
    family->Form().m_plineEdit_Port->setText(QStringLiteral("0"));
    family->SlotSettings();
    QCOMPARE(CToolTip::text(), QStringLiteral("Port range is 1-65535."));
    QCOMPARE(family->result(), 0);
}

// Modify opens the editor on the current row; an accepted edit reaches the record and the row, a
// refused or cancelled one changes nothing.
void CEmailDialogTest::editsSenderAndReceiversInTheEditor()
{
    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true);
    auto& ui = dialog->Form();
    CTableView* table = ui.m_ptreeView_Address;
    table->setCurrentIndex(table->model()->index(3, 1));
    bool refused = false;
    const auto edit = DizidTest::OnDialog<CEmailUserSettings>(
        [&](CEmailUserSettings* editor)
        {
            editor->Form().m_plineEdit_UserName->setText(QStringLiteral(" Duty "));
            editor->Form().m_plineEdit_Address->setText(QStringLiteral("duty@site"));
            editor->SlotSettings();
            refused = CToolTip::text() == QStringLiteral("Address is illegal.") && editor->isVisible();
            editor->Form().m_plineEdit_Address->setText(QStringLiteral("duty@site.org"));
            QTest::keyClick(editor, Qt::Key_Return);
        });
    ui.m_pModifyBtn->click();
    QVERIFY(edit.Answered());
    QVERIFY(refused);
    QCOMPARE(table->GetText(3, 1), QStringLiteral("Duty"));
    QCOMPARE(QByteArray(dialog->EmailCfg().emailReceivers[2].partyAddress), QByteArray("duty@site.org"));

    table->setCurrentIndex(table->model()->index(0, 0));
    const auto cancel = DizidTest::OnDialog<CEmailUserSettings>(
        [](CEmailUserSettings* editor)
        {
            QCOMPARE(editor->Form().m_plineEdit_Address->text(), QStringLiteral("cam7@site.org"));
            editor->Form().m_plineEdit_Address->clear();
            editor->reject();
        });
    ui.m_pModifyBtn->click();
    QVERIFY(cancel.Answered());
    QCOMPARE(QByteArray(dialog->EmailCfg().emailSender.partyAddress), QByteArray("cam7@site.org"));

    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(dialog->EmailCfg().emailReceivers[2].partyName), QByteArray("Duty"));
    QVERIFY(device.writes.empty()); // the opener writes, never the dialog
}

// Every end of a mail test (success, network exception, failure, failed query) stops it, writes
// back the record as it stood before the test and enables Test again; a running state polls on.
void CEmailDialogTest::mailTestEndsRestoreThePreTestRecord()
{
    struct
    {
        unsigned int state;
        bool queryWorks;
    } const ends[] = {{DEZ_EMAIL_TEST_SUCCESS, true},
                      {DEZ_EMAIL_TEST_NETWORK_EXCEPTION, true},
                      {DEZ_EMAIL_TEST_FAILED, true},
                      {DEZ_EMAIL_TEST_SUCCESS, false}};
    for (const auto& end : ends)
    {
        tagFakeMailDevice device;
        device.state = 42; // still running
        const auto dialog = Open(device, 30, true);
        const DEZ_EMAILCFG_V30 before = dialog->EmailCfg();
        auto& ui = dialog->Form();
        ui.m_plineEdit_SMTP->setText(QStringLiteral("test.site.org"));
        ui.m_plineEdit_Password->setText(QStringLiteral("pw"));
        ui.m_plineEdit_ConfirmPassword->setText(QStringLiteral("pw"));
        ui.m_pTestBtn->click();
        QVERIFY(dialog->IsTesting());
        QVERIFY(!ui.m_pTestBtn->isEnabled());
        QCOMPARE(device.writes.size(), size_t(1));
        QCOMPARE(QByteArray(device.writes[0].smtpServer), QByteArray("test.site.org"));
        QTRY_VERIFY_WITH_TIMEOUT(device.Polls() >= 1, 5000);
        QVERIFY(dialog->IsTesting());
        {
            std::lock_guard<std::mutex> lock(device.mutex);
            device.state = end.state;
            device.queryWorks = end.queryWorks;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsTesting(), 5000);
        QVERIFY(ui.m_pTestBtn->isEnabled());
        // The test's end is said in the dialog too, not only in a notice.
        const auto* result = dialog->findChild<QLabel*>("m_pResultLabel");
        QVERIFY(result != nullptr);
        QVERIFY(!result->text().isEmpty());
        QVERIFY(result->isVisibleTo(dialog.get()));
        QCOMPARE(device.stopped, std::vector<int>{5});
        QCOMPARE(device.writes.size(), size_t(2));
        QCOMPARE(Bytes(device.writes.back()), Bytes(before));
        QCOMPARE(Bytes(dialog->EmailCfg()), Bytes(before));
    }
}

// The test sends what the dialog shows (a receiver edited in the editor, the typed server and
// port) and then gives the device back the record exactly as read; the dialog keeps the edits.
void CEmailDialogTest::mailTestUsesTheFormAndLeavesTheDeviceAsRead()
{
    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true);
    auto& ui = dialog->Form();
    CTableView* table = ui.m_ptreeView_Address;
    table->setCurrentIndex(table->model()->index(3, 1));
    const auto edit = DizidTest::OnDialog<CEmailUserSettings>(
        [](CEmailUserSettings* editor)
        {
            editor->Form().m_plineEdit_UserName->setText(QStringLiteral("Duty"));
            editor->Form().m_plineEdit_Address->setText(QStringLiteral("duty@site.org"));
            editor->SlotSettings();
        });
    ui.m_pModifyBtn->click();
    QVERIFY(edit.Answered());
    ui.m_plineEdit_SMTP->setText(QStringLiteral("test.site.org"));
    ui.m_plineEdit_Port->setText(QStringLiteral("2525"));
    ui.m_plineEdit_Password->setText(QStringLiteral("pw"));
    ui.m_plineEdit_ConfirmPassword->setText(QStringLiteral("pw"));
    device.state = DEZ_EMAIL_TEST_SUCCESS;
    ui.m_pTestBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsTesting(), 5000);
    QCOMPARE(device.writes.size(), size_t(2));
    const DEZ_EMAILCFG_V30& tested = device.writes.front();
    QCOMPARE(QByteArray(tested.smtpServer), QByteArray("test.site.org"));
    QCOMPARE(int(tested.smtpPort), 2525);
    QCOMPARE(QByteArray(tested.emailReceivers[2].partyAddress), QByteArray("duty@site.org"));
    QCOMPARE(Bytes(device.writes.back()), Bytes(DeviceRecord()));
    QCOMPARE(QByteArray(dialog->EmailCfg().emailReceivers[2].partyAddress), QByteArray("duty@site.org"));
}

// A refused write starts nothing; a test that cannot start gives the device its record back.
void CEmailDialogTest::aTestThatCannotStartRestoresAtOnce()
{
    tagFakeMailDevice refusing;
    refusing.writeResult = -1;
    const auto first = Open(refusing, 30, true);
    first->Form().m_pTestBtn->click();
    QVERIFY(!first->IsTesting());
    QCOMPARE(refusing.writes.size(), size_t(1));

    tagFakeMailDevice device;
    device.startResult = -1;
    const auto dialog = Open(device, 30, true);
    const DEZ_EMAILCFG_V30 before = dialog->EmailCfg();
    dialog->Form().m_plineEdit_UserName->setText(QStringLiteral("other"));
    dialog->Form().m_plineEdit_Password->setText(QStringLiteral("pw"));
    dialog->Form().m_plineEdit_ConfirmPassword->setText(QStringLiteral("pw"));
    dialog->Form().m_pTestBtn->click();
    QVERIFY(!dialog->IsTesting());
    QVERIFY(dialog->Form().m_pTestBtn->isEnabled());
    QCOMPARE(device.writes.size(), size_t(2));
    QCOMPARE(QByteArray(device.writes[0].smtpUserName), QByteArray("other"));
    QCOMPARE(Bytes(device.writes[1]), Bytes(before));
    QCOMPARE(Bytes(dialog->EmailCfg()), Bytes(before));
}

// Closing the dialog while a test runs stops the test and writes back the pre-test record.
void CEmailDialogTest::closingDuringATestStopsItAndRestores()
{
    tagFakeMailDevice device;
    const auto dialog = Open(device, 2301, false);
    const DEZ_EMAILCFG_V30 before = dialog->EmailCfg();
    dialog->Form().m_pcheckBox_SSL->setChecked(true);
    dialog->Form().m_pTestBtn->click();
    QVERIFY(dialog->IsTesting());
    dialog->reject();
    QVERIFY(!dialog->IsTesting());
    QCOMPARE(device.stopped, std::vector<int>{5});
    QCOMPARE(device.writes.size(), size_t(2));
    QCOMPARE(device.writes[0].smtpSsl, uint8_t(1));
    QCOMPARE(Bytes(device.writes.back()), Bytes(before));
}

// The test writes the form to the device: without the right to configure it nothing is written;
// pointed at another server, the stored password does not go along until it is typed again.
void CEmailDialogTest::mailTestNeedsTheRightAndForAnotherServerThePassword()
{
    tagFakeMailDevice refused;
    const auto withoutRight = Open(refused, 30, true, DeviceRecord(), false);
    QSignalSpy notices(withoutRight.get(), &CEmailSettings::SignalNotice);
    withoutRight->Form().m_pTestBtn->click();
    QVERIFY(!withoutRight->IsTesting());
    QVERIFY(refused.writes.empty());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("No remote config privilege."));

    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true);
    auto& ui = dialog->Form();
    ui.m_plineEdit_SMTP->setText(QStringLiteral("198.51.100.7"));
    ui.m_pTestBtn->click();
    QVERIFY(!dialog->IsTesting());
    QVERIFY(device.writes.empty());
    ui.m_plineEdit_Password->setText(QStringLiteral("pw"));
    ui.m_plineEdit_ConfirmPassword->setText(QStringLiteral("pw"));
    ui.m_pTestBtn->click();
    QVERIFY(dialog->IsTesting());
    QCOMPARE(device.writes.size(), size_t(1));
    QCOMPARE(QByteArray(device.writes[0].smtpPassword), QByteArray("pw"));
    dialog->reject();
}

// The password is never read into the form; an untyped one keeps the record's bytes; an interval
// without a current item is stored as 0; texts are trimmed.
void CEmailDialogTest::confirmKeepsAnUntypedPassword()
{
    DEZ_EMAILCFG_V30 email;
    std::memset(&email, 0, sizeof email);
    std::strcpy(email.smtpUserName, "camera");
    std::strcpy(email.smtpPassword, "stored");
    email.sendInterval = 9;
    email.smtpPort = 465;
    email.reserved[0] = 0x7e;
    const tagEmailForm form = CEmailSettingsLogic::FromRecord(email);
    QVERIFY(form.password.isEmpty());
    QCOMPARE(form.interval, -1);
    QCOMPARE(form.port, QStringLiteral("465"));
    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true, email);
    auto& ui = dialog->Form();
    QVERIFY(ui.m_plineEdit_Password->text().isEmpty());
    QCOMPARE(ui.m_pcomboBox_Interval->currentIndex(), -1);
    QCOMPARE(ui.m_plineEdit_Port->text(), QStringLiteral("465"));
    dialog->SlotSettings();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(dialog->EmailCfg().smtpPassword), QByteArray("stored"));
    QCOMPARE(dialog->EmailCfg().sendInterval, uint8_t(0));
    QCOMPARE(dialog->EmailCfg().reserved[0], uint8_t(0x7e));

    const auto typed = Open(device, 30, true, email);
    typed->Form().m_plineEdit_SMTP->setText(QStringLiteral("  mail.site  "));
    typed->Form().m_plineEdit_Password->setText(QStringLiteral(" new "));
    typed->Form().m_plineEdit_ConfirmPassword->setText(QStringLiteral("new"));
    typed->SlotSettings();
    QCOMPARE(typed->result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(typed->EmailCfg().smtpServer), QByteArray("mail.site"));
    QCOMPARE(QByteArray(typed->EmailCfg().smtpPassword, 32), QByteArray("new").leftJustified(32, '\0'));
    QVERIFY(device.writes.empty());
}

// Confirm with every field as shown gives back the lent record byte for byte, bytes behind the
// texts' ends included; a refused Confirm shows the reason at its field.
void CEmailDialogTest::confirmWithTheFieldsAsShownChangesNothing()
{
    DEZ_EMAILCFG_V30 email = DeviceRecord();
    email.smtpUserName[30] = 'u';
    email.smtpServer[40] = 's';
    std::strcpy(email.smtpPassword, "stored");
    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true, email);
    dialog->show();
    auto& ui = dialog->Form();
    ui.m_plineEdit_Password->setText(QStringLiteral("p'w"));
    dialog->SlotSettings();
    QVERIFY(dialog->isVisible());
    QCOMPARE(CToolTip::text(), QStringLiteral("Password cannot contain the following symbol (')."));
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(ui.m_plineEdit_Password));
    ui.m_plineEdit_Password->clear();
    dialog->SlotSettings();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->IsChanged());
    QCOMPARE(Bytes(dialog->EmailCfg()), Bytes(email));
}

// The receiver editor stores the party's texts trimmed, each field zero-filled behind its text.
void CEmailDialogTest::editorStoresTheTrimmedParty()
{
    DEZ_EMAIL_PARTY party;
    std::memset(&party, 0x55, sizeof party);
    CEmailUserSettings editor(nullptr);
    editor.SetParty(party);
    editor.ShowUserInfo();
    editor.Form().m_plineEdit_UserName->setText(QStringLiteral(" Night desk "));
    editor.Form().m_plineEdit_Address->setText(QStringLiteral(" desk@site.org "));
    editor.SlotSettings();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(editor.Party().partyName, 32), QByteArray("Night desk").leftJustified(32, '\0'));
    QCOMPARE(QByteArray(editor.Party().partyAddress, 48),
             QByteArray("desk@site.org").leftJustified(48, '\0'));
}

namespace
{
// A typed e-mail text, its confirmation (the password) and where the record keeps it.
struct tagEmailText
{
    const char* name;
    QLineEdit* DizidUiForMac::Ui_DlgEmailSettings::*edit;
    QLineEdit* DizidUiForMac::Ui_DlgEmailSettings::*confirm; // null: none
    int width;
    const char* (*bytes)(const DEZ_EMAILCFG_V30&);
};

const std::vector<tagEmailText>& EmailTexts()
{
    using Ui = DizidUiForMac::Ui_DlgEmailSettings;
    static const std::vector<tagEmailText> texts{
        {"user name", &Ui::m_plineEdit_UserName, nullptr, 32,
         [](const DEZ_EMAILCFG_V30& r) { return r.smtpUserName; }},
        {"password", &Ui::m_plineEdit_Password, &Ui::m_plineEdit_ConfirmPassword, 32,
         [](const DEZ_EMAILCFG_V30& r) { return r.smtpPassword; }},
        {"SMTP server", &Ui::m_plineEdit_SMTP, nullptr, 48,
         [](const DEZ_EMAILCFG_V30& r) { return r.smtpServer; }},
    };
    return texts;
}
} // namespace

// Each text of the dialog and of its party editor as typed, in the device codec: one that fills
// its field is stored whole; a byte more, a two-byte character past the end or a character the
// codec lacks is refused at its field as typed and the record stays as lent.
void CEmailDialogTest::textFieldsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<int>("field"); // -1: the party editor's name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    for (int field = 0; field < int(EmailTexts().size()); ++field)
    {
        const tagEmailText& text = EmailTexts()[size_t(field)];
        for (const auto& c : DizidTest::DeviceTextCases(text.width, DizidTest::EFieldCodec::Device))
            QTest::addRow("%s: %s", text.name, c.name) << field << c.typed << c.stored;
    }
    for (const auto& c : DizidTest::DeviceTextCases(32, DizidTest::EFieldCodec::Device))
        QTest::addRow("party name: %s", c.name) << -1 << c.typed << c.stored;
}

void CEmailDialogTest::textFieldsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    if (field < 0)
    {
        DEZ_EMAIL_PARTY party = DeviceRecord().emailSender;
        CEmailUserSettings editor(nullptr);
        editor.SetParty(party);
        editor.ShowUserInfo();
        editor.show();
        QLineEdit* name = editor.Form().m_plineEdit_UserName;
        name->clear();
        name->insert(typed);
        editor.SlotSettings();
        QCOMPARE(editor.result() == int(QDialog::Accepted), !stored.isEmpty());
        QCOMPARE(name->text(), typed);
        const char* bytes = editor.Party().partyName;
        QCOMPARE(stored.isEmpty() ? QByteArray(bytes) : QByteArray(bytes, int(strnlen(bytes, 32))),
                 stored.isEmpty() ? QByteArray(party.partyName) : stored);
        return;
    }
    const tagEmailText& text = EmailTexts()[size_t(field)];
    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true);
    dialog->show();
    auto& ui = dialog->Form();
    // Another user or server needs its password typed.
    ui.m_plineEdit_Password->setText(QStringLiteral("pw"));
    ui.m_plineEdit_ConfirmPassword->setText(QStringLiteral("pw"));
    for (QLineEdit* typedField : {ui.*text.edit, text.confirm ? ui.*text.confirm : nullptr})
    {
        if (typedField == nullptr)
            continue;
        typedField->clear();
        typedField->insert(typed); // as typed or pasted: through the field's own limits
        QCOMPARE(typedField->text(), typed);
    }
    dialog->SlotSettings();
    QCOMPARE(dialog->result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE((ui.*text.edit)->text(), typed);
    if (stored.isEmpty())
    {
        QVERIFY(!CToolTip::text().isEmpty());
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(ui.*text.edit));
        QCOMPARE(Bytes(dialog->EmailCfg()), Bytes(DeviceRecord()));
        return;
    }
    const char* bytes = text.bytes(dialog->EmailCfg());
    QCOMPARE(QByteArray(bytes, int(strnlen(bytes, size_t(text.width)))), stored);
}

// A port the device never set (0) shows the usual SMTP port, which Confirm takes, and the stored
// password stays with the same account.
void CEmailDialogTest::aPortNeverSetShowsTheUsualPort()
{
    DEZ_EMAILCFG_V30 record = DeviceRecord();
    record.smtpPort = 0;
    std::strcpy(record.smtpPassword, "stored");
    tagFakeMailDevice device;
    const auto dialog = Open(device, 30, true, record);
    QCOMPARE(dialog->Form().m_plineEdit_Port->text(), QStringLiteral("25"));
    dialog->SlotSettings();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->EmailCfg().smtpPort, uint16_t(25));
    QCOMPARE(QByteArray(dialog->EmailCfg().smtpPassword), QByteArray("stored"));
}
