#include "EncoderNetworkTests.h"

#include "ui/encoderconfig/network/EmailSettingsLogic.h"

#include <QTest>

#include <cstring>
#include <functional>

// Confirm's and the mail test's checks in their order; the test lets a colon through.
void CEmailLogicTest::confirmAndTestChecks()
{
    struct tagCase
    {
        const char* name;
        bool forTest;
        bool rv7700;
        std::function<void(tagEmailForm&)> edit;
        std::optional<EEmailField> field;
        const char* message;
    };
    const tagCase cases[] = {
        {"colon in the user name", false, true, [](tagEmailForm& f) { f.userName = "a:b"; },
         EEmailField::UserName, "User name cannot contain the following symbol (')."},
        {"colon in the user name, test", true, true,
         [](tagEmailForm& f)
         {
             f.userName = "a:b";
             f.password = f.confirm = "pw";
         },
         std::nullopt, nullptr},
        {"apostrophe in the user name, test", true, true, [](tagEmailForm& f) { f.userName = "a'b"; },
         EEmailField::UserName, "User name cannot contain the following symbol (')."},
        {"apostrophe in the password", false, true, [](tagEmailForm& f) { f.password = f.confirm = "p'w"; },
         EEmailField::Password, "Password cannot contain the following symbol (')."},
        {"apostrophe in the confirmation", false, true, [](tagEmailForm& f) { f.confirm = "p'w"; },
         EEmailField::Confirm, "Password cannot contain the following symbol (')."},
        {"passwords differ", true, true,
         [](tagEmailForm& f)
         {
             f.password = "one";
             f.confirm = "two";
         },
         EEmailField::Confirm, "The password you typed do not match."},
        {"spaces around the password", false, true,
         [](tagEmailForm& f)
         {
             f.password = " pw ";
             f.confirm = "pw";
         },
         std::nullopt, nullptr},
        {"slash in the server", false, true, [](tagEmailForm& f) { f.smtp = "smtp/x"; }, EEmailField::Smtp,
         "SMTP cannot contain the following symbol (')."},
        {"slash in the server, test", true, true,
         [](tagEmailForm& f)
         {
             f.smtp = "smtp/x";
             f.password = f.confirm = "pw";
         },
         std::nullopt, nullptr},
        {"empty port", false, true, [](tagEmailForm& f) { f.port = " "; }, EEmailField::Port,
         "Range cannot be empty."},
        {"port 0", true, true, [](tagEmailForm& f) { f.port = "0"; }, EEmailField::Port,
         "Port range is 1-65535."},
        {"port 0 outside the family", false, false,
         [](tagEmailForm& f)
         {
             f.port = "";
             f.password = f.confirm = "pw";
         },
         std::nullopt, nullptr},
        // The device would send its stored password to the server and account typed.
        {"another server", false, true, [](tagEmailForm& f) { f.smtp = "198.51.100.7"; },
         EEmailField::Password, "The server or user name changed, please type the password again."},
        {"another port, test", true, true, [](tagEmailForm& f) { f.port = "2525"; }, EEmailField::Password,
         "The server or user name changed, please type the password again."},
        {"another user", false, true, [](tagEmailForm& f) { f.userName = "other"; }, EEmailField::Password,
         "The server or user name changed, please type the password again."},
        // Without authentication no password is sent, so none is asked for.
        {"another server without authentication", false, true,
         [](tagEmailForm& f)
         {
             f.smtp = "198.51.100.7";
             f.authentication = false;
         },
         std::nullopt, nullptr},
        {"another server with its password", true, true,
         [](tagEmailForm& f)
         {
             f.smtp = "198.51.100.7";
             f.password = f.confirm = "pw";
         },
         std::nullopt, nullptr},
        // Never cut: 20 two-byte characters of the device codec do not fit the user's 32 bytes.
        {"user past the field's bytes", false, true,
         [](tagEmailForm& f) { f.userName = QString(20, QChar(0x4E2D)); }, EEmailField::UserName,
         "The text takes 40 bytes; the device keeps at most 32."},
    };
    for (const tagCase& c : cases)
    {
        DEZ_EMAILCFG_V30 stored{};
        std::strcpy(stored.smtpUserName, "camera");
        std::strcpy(stored.smtpServer, "smtp.example.com");
        stored.smtpPort = 25;
        stored.smtpAuthentication = 1;
        tagEmailForm form = CEmailSettingsLogic::FromRecord(stored);
        c.edit(form);
        const auto problem = CEmailSettingsLogic::Check(form, stored, c.forTest, c.rv7700);
        QVERIFY2(problem.has_value() == c.field.has_value(), c.name);
        if (!problem)
            continue;
        QVERIFY2(problem->field == *c.field, c.name);
        QCOMPARE(problem->message, QString::fromLatin1(c.message));
    }
}

// The strict address rule of the receiver editor.
void CEmailLogicTest::addressRule()
{
    const std::pair<const char*, bool> addresses[] = {
        {"first.last-1_x@mail9.example", true},
        {"a@b.c", true},
        {"a@b.c.", true},
        {"a@b..c", true},
        {".a.@b.c", true},
        {"a@b-c.d", true},
        {"alarms@mail.my-company.com", true},
        {"a@b_c.d", false},
        {"abc", false},
        {"@b.c", false},
        {"a@", false},
        {"a@bc", false},
        {"a@.bc", false},
        {"a@bc.", false},
        {"a@b.c@d", false},
        {"\xc3\xa9@b.c", false},
        {"a b@c.d", false},
    };
    for (const auto& [address, accepted] : addresses)
        QVERIFY2(CEmailSettingsLogic::CheckEmailAddress(QString::fromUtf8(address)) == accepted, address);

    QVERIFY(!CEmailSettingsLogic::CheckParty(QString(), QString()));
    QCOMPARE(CEmailSettingsLogic::CheckParty("a/b", "x@y.z")->message,
             QStringLiteral("User name cannot contain the following symbol (')."));
    QCOMPARE(CEmailSettingsLogic::CheckParty("ab", "x'y@z.w")->message,
             QStringLiteral("Address cannot contain the following symbol (')."));
    QCOMPARE(CEmailSettingsLogic::CheckParty("ab", " x@y ")->message, QStringLiteral("Address is illegal."));
}

// Which rows a device type shows, and the mail test's states.
void CEmailLogicTest::rowsByDeviceType()
{
    struct
    {
        bool rv7700;
        int type;
        bool port;
        bool interval;
        bool intervalWithAttachment;
    } const types[] = {{true, 30, true, true, true},
                       {false, 2301, true, true, false},
                       {false, 200, true, false, true},
                       {false, 31, false, true, true}};
    for (const auto& t : types)
    {
        QCOMPARE(CEmailSettingsLogic::PortRowShown(t.rv7700, t.type), t.port);
        QCOMPARE(CEmailSettingsLogic::IntervalRowShown(t.type), t.interval);
        QCOMPARE(CEmailSettingsLogic::IntervalEnabled(t.type, true), t.intervalWithAttachment);
        QVERIFY(!CEmailSettingsLogic::IntervalEnabled(t.type, false));
    }
    const std::tuple<bool, unsigned int, EMailTestState> states[] = {
        {true, 0, EMailTestState::Running},
        {true, 50, EMailTestState::Running},
        {true, 101, EMailTestState::Running},
        {true, 100, EMailTestState::Succeeded},
        {true, 400, EMailTestState::NetworkException},
        {true, 500, EMailTestState::Failed},
        {false, 100, EMailTestState::Failed},
    };
    for (const auto& [queried, state, expected] : states)
        QVERIFY(CEmailSettingsLogic::TestState(queried, state) == expected);
}
