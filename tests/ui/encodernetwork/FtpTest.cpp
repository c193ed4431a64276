#include "EncoderNetworkTests.h"

#include "support/DeviceTextCases.h"

#include "ui/encoderconfig/network/FtpSettings.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_FtpSettings.h"

#include <QTest>

#include <cstring>
#include <functional>

namespace
{
DEZ_FTPCFG Record(bool enabled)
{
    DEZ_FTPCFG ftp;
    std::memset(&ftp, 0, sizeof ftp);
    ftp.ftpEnabled = enabled ? 1 : 0;
    std::strcpy(ftp.ftpServerAddress, "10.0.0.5");
    ftp.ftpPort = 21;
    std::strcpy(ftp.ftpUserName, "uploader");
    ftp.ftpDirectoryLevel = 1;
    ftp.ftpTopDirectoryMode = 2;
    ftp.ftpSubDirectoryMode = 1;
    ftp.reserved[3] = 0x44;
    return ftp;
}

QByteArray Bytes(const DEZ_FTPCFG& ftp)
{
    return QByteArray(reinterpret_cast<const char*>(&ftp), sizeof ftp);
}
} // namespace

// An enabled server's checks in order; a server in use keeps its untyped password; both servers
// refuse port 0 and a number past 65535 alike; a disabled server is not checked.
void CFtpTest::checksOfAnEnabledServer()
{
    struct tagCase
    {
        const char* name;
        bool storedEnabled;
        std::function<void(tagFtpForm&)> edit;
        std::optional<EFtpField> field;
        const char* message;
    };
    const tagCase cases[] = {
        {"empty server", true, [](tagFtpForm& f) { f.server = " "; }, EFtpField::Server,
         "FTP Server cannot be empty."},
        {"last part 0", true, [](tagFtpForm& f) { f.server = "192.168.1.0"; }, EFtpField::Server,
         "IP address is not correct."},
        {"multicast", true, [](tagFtpForm& f) { f.server = "224.0.0.1"; }, EFtpField::Server,
         "IP address is not correct."},
        {"three parts", true, [](tagFtpForm& f) { f.server = "1.2.3"; }, EFtpField::Server,
         "IP address is not correct."},
        {"spaces around the server", true, [](tagFtpForm& f) { f.server = " 10.0.0.5 "; }, std::nullopt,
         nullptr},
        {"user of spaces", true, [](tagFtpForm& f) { f.userName = "  "; }, EFtpField::UserName,
         "User Name cannot be empty."},
        {"apostrophe in the user", true, [](tagFtpForm& f) { f.userName = "o'k"; }, EFtpField::UserName,
         "User Name contain the following symbol (')!"},
        {"a new server needs its password", false, [](tagFtpForm&) {}, EFtpField::Password,
         "Password cannot be empty."},
        // The device would send its stored password to the server and account typed.
        {"another server needs the password", true, [](tagFtpForm& f) { f.server = "198.51.100.7"; },
         EFtpField::Password, "Password cannot be empty."},
        {"another port needs the password", true, [](tagFtpForm& f) { f.port = "2121"; }, EFtpField::Password,
         "Password cannot be empty."},
        {"another user needs the password", true, [](tagFtpForm& f) { f.userName = "other"; },
         EFtpField::Password, "Password cannot be empty."},
        {"another server with its password", true,
         [](tagFtpForm& f)
         {
             f.server = "198.51.100.7";
             f.password = "pw";
         },
         std::nullopt, nullptr},
        {"apostrophe in the password", true, [](tagFtpForm& f) { f.password = "p'w"; }, EFtpField::Password,
         "Password contain the following symbol (')."},
        {"empty port", true,
         [](tagFtpForm& f)
         {
             f.port = "";
             f.password = "pw";
         },
         EFtpField::Port, "FTP Port cannot be empty."},
        {"port 0", true,
         [](tagFtpForm& f)
         {
             f.port = "0";
             f.password = "pw";
         },
         EFtpField::Port, "FTP Port ranges from 1 to 65535."},
        {"port 70000", true,
         [](tagFtpForm& f)
         {
             f.port = "70000";
             f.password = "pw";
         },
         EFtpField::Port, "FTP Port ranges from 1 to 65535."},
        {"port 65535", true,
         [](tagFtpForm& f)
         {
             f.port = "65535";
             f.password = "pw";
         },
         std::nullopt, nullptr},
        // Never cut: 20 two-byte characters of the device codec do not fit the user's 32 bytes.
        {"user past the field's bytes", true, [](tagFtpForm& f) { f.userName = QString(20, QChar(0x4E2D)); },
         EFtpField::UserName, "The text takes 40 bytes; the device keeps at most 32."},
        {"disabled server", true,
         [](tagFtpForm& f)
         {
             f.enabled = false;
             f.server = "";
         },
         std::nullopt, nullptr},
    };
    for (const tagCase& c : cases)
    {
        const DEZ_FTPCFG stored = Record(c.storedEnabled);
        tagFtpForm form = CFtpSettingsLogic::FromRecord(stored);
        form.enabled = true;
        c.edit(form);
        const auto problem = CFtpSettingsLogic::Check(form, stored);
        QVERIFY2(problem.has_value() == c.field.has_value(), c.name);
        if (!problem)
            continue;
        QVERIFY2(problem->field == *c.field, c.name);
        QCOMPARE(problem->message, QString::fromLatin1(c.message));
        QCOMPARE(problem->focus, *c.field != EFtpField::Server || problem->message.startsWith("FTP"));
    }
}

// Unchanged, a record comes back byte for byte; a directory level or mode outside its list keeps the
// stored value; a stored mode of 0 reads as the first item; a typed password replaces.
void CFtpTest::storeKeepsWhatNoControlHolds()
{
    DEZ_FTPCFG record = Record(true);
    std::strcpy(record.ftpPassword, "stored");
    tagFtpForm form = CFtpSettingsLogic::FromRecord(record);
    QVERIFY(form.password.isEmpty());
    bool accepted = false;
    const auto confirmed = [&accepted](const DEZ_FTPCFG& lent, const QString& password)
    {
        CFTPSettings dialog(nullptr);
        dialog.SetFtpCfg(lent);
        dialog.ShowFTPInfo();
        dialog.Form().m_plineEdit_Password->setText(password);
        dialog.SlotSettings();
        accepted = dialog.result() == QDialog::Accepted;
        return dialog.FtpCfg();
    };
    DEZ_FTPCFG stored = confirmed(record, QString());
    QVERIFY(accepted);
    QCOMPARE(Bytes(stored), Bytes(record));

    record.ftpDirectoryLevel = 7;
    record.ftpTopDirectoryMode = 0;
    record.ftpSubDirectoryMode = 9;
    form = CFtpSettingsLogic::FromRecord(record);
    QCOMPARE(form.level, -1);
    QCOMPARE(form.topMode, 1);
    QCOMPARE(form.subMode, -1);
    stored = confirmed(record, QStringLiteral(" fresh "));
    QVERIFY(accepted);
    QCOMPARE(stored.ftpDirectoryLevel, 7);
    QCOMPARE(stored.ftpTopDirectoryMode, uint16_t(1));
    QCOMPARE(stored.ftpSubDirectoryMode, uint16_t(9));
    QCOMPARE(QByteArray(stored.ftpPassword, 16), QByteArray("fresh").leftJustified(16, '\0'));
}

// The password is Latin-1 text, as the server expects it: stored whole, or refused at its field
// when Latin-1 lacks a character, never a question mark in its place.
void CFtpTest::passwordIsStoredWholeInLatin1()
{
    CFTPSettings dialog(nullptr);
    dialog.SetFtpCfg(Record(true));
    dialog.ShowFTPInfo();
    dialog.show();
    auto& ui = dialog.Form();
    QVERIFY(ui.m_plineEdit_Password->text().isEmpty());
    ui.m_plineEdit_Password->setText(QString::fromUtf8("\u043f\u0430\u0440\u043e\u043b\u044c1"));
    dialog.SlotSettings();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(ui.m_plineEdit_Password));
    QCOMPARE(CToolTip::text(), QString::fromUtf8("The device cannot store the character \"\u043f\"."));
    QCOMPARE(Bytes(dialog.FtpCfg()), Bytes(Record(true)));

    ui.m_plineEdit_Password->setText(QString::fromUtf8("caf\u00e9"));
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.IsChanged());
    QCOMPARE(QByteArray(dialog.FtpCfg().ftpPassword, 16), QByteArray("caf\xe9").leftJustified(16, '\0'));
}

// Without a second server its tab is disabled and its record goes back as handed in; with one, a
// refusal on the second tab shows that tab and changes no record.
void CFtpTest::dialogWithAndWithoutASecondServer()
{
    DEZ_FTPCFG second = Record(false);
    second.ftpPort = 2121;
    {
        CFTPSettings dialog(nullptr);
        dialog.SetFtpCfg(Record(true));
        dialog.SetSecondFtpCfg(second);
        dialog.SetSecondFtpSupported(false);
        dialog.ShowFTPInfo();
        auto& ui = dialog.Form();
        QVERIFY(!ui.FTPtabWidget->isTabEnabled(1));
        QVERIFY(ui.m_pLevelOneCBox->isEnabled() && !ui.m_pLevelTwoCBox->isEnabled());
        QCOMPARE(ui.m_pLevelOneCBox->currentText(), QStringLiteral("Enable Device Number"));
        QCOMPARE(ui.m_plineEdit_Password->echoMode(), QLineEdit::Password);
        ui.m_pcheckBox_Enable->setChecked(false);
        QVERIFY(!ui.m_pLevelOneCBox->isEnabled() && !ui.m_plineEdit_Server->isEnabled());
        ui.m_pcheckBox_Enable->setChecked(true);
        QVERIFY(ui.m_pLevelOneCBox->isEnabled() && !ui.m_pLevelTwoCBox->isEnabled());
        ui.m_pRootCBox->setCurrentIndex(2);
        QVERIFY(ui.m_pLevelTwoCBox->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Bytes(dialog.SecondFtpCfg()), Bytes(second));
        QCOMPARE(dialog.FtpCfg().ftpDirectoryLevel, 2);
    }
    CFTPSettings dialog(nullptr);
    dialog.SetFtpCfg(Record(true));
    dialog.SetSecondFtpCfg(second);
    dialog.SetSecondFtpSupported(true);
    dialog.ShowFTPInfo();
    auto& ui = dialog.Form();
    ui.m_plineEdit_Server->setText(QStringLiteral("10.0.0.6"));
    ui.m_plineEdit_Password->setText(QStringLiteral("pw1")); // another server: typed again
    ui.m_pcheckBox_SecondEnable->setChecked(true);
    dialog.SlotSettings();
    QCOMPARE(CToolTip::text(), QStringLiteral("Password cannot be empty."));
    QCOMPARE(ui.FTPtabWidget->currentIndex(), 1);
    QCOMPARE(QByteArray(dialog.FtpCfg().ftpServerAddress), QByteArray("10.0.0.5"));
    ui.m_plineEdit_SecondPassword->setText(QStringLiteral("pw2"));
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(dialog.FtpCfg().ftpServerAddress), QByteArray("10.0.0.6"));
    QCOMPARE(dialog.SecondFtpCfg().ftpEnabled, 1);
    QCOMPARE(QByteArray(dialog.SecondFtpCfg().ftpPassword), QByteArray("pw2"));
    QCOMPARE(dialog.SecondFtpCfg().ftpPort, 2121u);
}

// Each text of both servers as typed: the user name in the device codec (32 bytes), the password
// in Latin-1 (16 bytes); one that fits is stored whole, anything else refused at its field as typed.
void CFtpTest::textFieldsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("password"); // else the user name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    for (int tab = 0; tab < 2; ++tab)
    {
        for (const bool password : {false, true})
        {
            const auto cases = password ? DizidTest::DeviceTextCases(16, DizidTest::EFieldCodec::Latin1)
                                        : DizidTest::DeviceTextCases(32, DizidTest::EFieldCodec::Device);
            for (const auto& c : cases)
                QTest::addRow("server %d, %s: %s", tab + 1, password ? "password" : "user", c.name)
                    << tab << password << c.typed << c.stored;
        }
    }
}

void CFtpTest::textFieldsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(int, tab);
    QFETCH(bool, password);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    CFTPSettings dialog(nullptr);
    dialog.SetFtpCfg(Record(true));
    dialog.SetSecondFtpCfg(Record(true));
    dialog.SetSecondFtpSupported(true);
    dialog.ShowFTPInfo();
    dialog.show();
    auto& ui = dialog.Form();
    QLineEdit* const users[] = {ui.m_plineEdit_Username, ui.m_plineEdit_SecondUsername};
    QLineEdit* const passwords[] = {ui.m_plineEdit_Password, ui.m_plineEdit_SecondPassword};
    QLineEdit* field = password ? passwords[tab] : users[tab];
    passwords[tab]->setText(QStringLiteral("pw")); // another user needs its password typed
    field->clear();
    field->insert(typed); // as typed or pasted: through the field's own limits
    QCOMPARE(field->text(), typed);
    dialog.SlotSettings();
    QCOMPARE(dialog.result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE(field->text(), typed);
    const DEZ_FTPCFG& written = tab == 0 ? dialog.FtpCfg() : dialog.SecondFtpCfg();
    if (stored.isEmpty())
    {
        QVERIFY(!CToolTip::text().isEmpty());
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(field));
        QCOMPARE(Bytes(written), Bytes(Record(true)));
        return;
    }
    const char* bytes = password ? written.ftpPassword : written.ftpUserName;
    const size_t width = password ? sizeof written.ftpPassword : sizeof written.ftpUserName;
    QCOMPARE(QByteArray(bytes, int(strnlen(bytes, width))), stored);
}

// A port the device never set (0) shows the usual FTP port, which Confirm takes, and the server
// in use keeps its untyped password: the same account, not another one on port 21.
void CFtpTest::aPortNeverSetShowsTheUsualPort()
{
    DEZ_FTPCFG record = Record(true);
    record.ftpPort = 0;
    CFTPSettings dialog(nullptr);
    dialog.SetFtpCfg(record);
    dialog.SetSecondFtpCfg(record);
    dialog.SetSecondFtpSupported(true);
    dialog.ShowFTPInfo();
    auto& ui = dialog.Form();
    QCOMPARE(ui.m_plineEdit_Port->text(), QStringLiteral("21"));
    QCOMPARE(ui.m_plineEdit_SecondPort->text(), QStringLiteral("21"));
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.FtpCfg().ftpPort, 21u);
    QCOMPARE(dialog.SecondFtpCfg().ftpPort, 21u);
}
