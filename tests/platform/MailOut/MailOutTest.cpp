#include "platform/MailOut/MailOut.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/MailOut/SmtpTestServer.h"
#include "support/TempDir.h"

using DizidTest::CSmtpTestServer;

namespace
{

const char* const s_account = "sender-account";
const char* const s_password = "s3cret-pass";

void SetField(char (&field)[MAILOUT_FIELD_SIZE], const std::string& text)
{
    strncpy(field, text.c_str(), MAILOUT_FIELD_SIZE - 1);
}

struct tagParties
{
    MailAddress Receiver{};
    MailAddress Sender{};
    tagParties()
    {
        SetField(Receiver.Address, "to@example.test");
        SetField(Receiver.DisplayName, "to@example.test");
        SetField(Sender.Account, s_account);
        SetField(Sender.Address, "from@example.test");
        SetField(Sender.DisplayName, "Front desk");
    }
};

// One mail built and sent the way the client does it; the record is always released.
int BuildAndSend(unsigned short port, bool implicitTls, const char* password,
                 std::vector<std::string> files = {}, const std::string& subject = "Snapshot",
                 const std::string& body = "Picture")
{
    tagParties parties;
    MailRecord mail{};
    std::vector<char*> list;
    for (std::string& file : files)
        list.push_back(file.data());
    int result = construct_mail(&mail, &parties.Sender, &parties.Receiver, 1, subject.c_str(), "3",
                                body.c_str(), "gb2312", 1);
    if (result >= 0)
        result = add_local_file(&mail, list.data(), (int)list.size());
    if (result >= 0)
        result = (implicitTls ? send_mail_SSL : send_mail)("127.0.0.1", port, "from@example.test", password,
                                                           &mail);
    release_attachment(&mail);
    EXPECT_EQ(mail.Impl, nullptr);
    return result;
}

std::string BinaryContent()
{
    std::string data;
    for (int round = 0; round < 40; ++round)
        for (int byte = 0; byte < 256; ++byte)
            data += static_cast<char>((byte * 7 + round) & 0xff);
    return data;
}

} // namespace

TEST(MailOutSend, MailWithAttachmentArrivesIntactOverStartTls)
{
    CSmtpTestServer server("starttls");
    ASSERT_NE(server.Port(), 0) << server.Failure();
    MailOut_SetCAFile(server.CaFile().c_str());
    DizidTest::CTempDir files;
    const std::string content = BinaryContent();
    std::ofstream(files / "door-1.jpg", std::ios::binary) << content;
    const std::string subject = "Schnappschuss \xc3\xa4\xc3\xb6";     // UTF-8 umlauts
    const std::string body = "Bild \xe6\x91\x84\xe5\x83\x8f\nline 2"; // CJK characters

    ASSERT_EQ(BuildAndSend(server.Port(), false, s_password, {files / "door-1.jpg"}, subject, body), 0)
        << MailOut_LastError();

    ASSERT_TRUE(server.HasMessage(0));
    EXPECT_EQ(server.Events(), std::string("AUTH ") + s_account + "\nMAIL\n");
    EXPECT_EQ(server.Received(0, "subject"), subject);
    EXPECT_EQ(server.Received(0, "body").substr(0, body.size()), body);
    EXPECT_EQ(server.Received(0, "body-type"), "text/plain;utf-8") << server.Received(0, "body-type");
    EXPECT_EQ(server.Received(0, "attachment-0"), content);
    EXPECT_EQ(server.Received(0, "attachment-0.name"), "door-1.jpg");
    EXPECT_EQ(server.Received(0, "from"), "Front desk <from@example.test>");
    EXPECT_EQ(server.Received(0, "to"), "to@example.test");
}

TEST(MailOutSend, ImplicitTlsAndAnonymousStartTlsDeliver)
{
    struct
    {
        const char* Mode;
        bool ImplicitTls;
        const char* Password;
        const char* Events;
    } cases[] = {
        {"implicit", true, s_password, "AUTH sender-account\nMAIL\n"},
        {"starttls", false, "", "MAIL\n"},
        {"implicit", true, nullptr, "MAIL\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Mode);
        CSmtpTestServer server(c.Mode);
        ASSERT_NE(server.Port(), 0) << server.Failure();
        MailOut_SetCAFile(server.CaFile().c_str());
        EXPECT_EQ(BuildAndSend(server.Port(), c.ImplicitTls, c.Password), 0) << MailOut_LastError();
        EXPECT_EQ(server.Events(), c.Events);
        EXPECT_TRUE(server.HasMessage(0));
    }
}

TEST(MailOutSend, RefusesLinksThatWouldExposeOrMisdirectTheMail)
{
    struct
    {
        const char* Name;
        const char* Mode;
        const char* CertName;
        bool TrustCa;
        bool ImplicitTls;
        const char* Password = s_password;
    } cases[] = {
        {"password over a link without STARTTLS", "plain", "127.0.0.1", true, false},
        {"mail without a password over a link without STARTTLS", "plain", "127.0.0.1", true, false, ""},
        {"certificate of an unknown authority", "starttls", "127.0.0.1", false, false},
        {"certificate for another host", "starttls", "mail.invalid", true, false},
        {"implicit TLS certificate for another host", "implicit", "mail.invalid", true, true},
        {"TLS spoken to a clear greeting", "starttls", "127.0.0.1", true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CSmtpTestServer server(c.Mode, c.CertName);
        ASSERT_NE(server.Port(), 0) << server.Failure();
        MailOut_SetCAFile(c.TrustCa ? server.CaFile().c_str() : nullptr);
        EXPECT_EQ(BuildAndSend(server.Port(), c.ImplicitTls, c.Password), -1);
        EXPECT_STRNE(MailOut_LastError(), "");
        EXPECT_EQ(server.Events().find("AUTH"), std::string::npos) << "credentials were sent";
        EXPECT_FALSE(server.HasMessage(0));
    }
    MailOut_SetCAFile(nullptr);
}

TEST(MailOutBuild, RefusesBadRecordsAndFiles)
{
    DizidTest::CTempDir files;
    std::ofstream(files / "a.bin") << "a";
    struct
    {
        const char* Name;
        void (*Spoil)(tagParties&);
        std::string Subject;
        std::string File;
        int ConstructResult;
        int AddResult;
    } cases[] = {
        {"valid", [](tagParties&) {}, "s", files / "a.bin", 0, 0},
        {"address field without end mark",
         [](tagParties& p) { memset(p.Receiver.Address, 'a', MAILOUT_FIELD_SIZE); }, "s", "", -1, -1},
        {"empty receiver", [](tagParties& p) { memset(p.Receiver.Address, 0, MAILOUT_FIELD_SIZE); }, "s", "",
         -1, -1},
        {"header injection in the subject", [](tagParties&) {}, "s\r\nBcc: x@y", "", -1, -1},
        {"line break in a display name", [](tagParties& p) { SetField(p.Sender.DisplayName, "a\nBcc: x@y"); },
         "s", "", -1, -1},
        {"missing attachment", [](tagParties&) {}, "s", files / "none.bin", 0, -1},
        {"folder as attachment", [](tagParties&) {}, "s", files.Path(), 0, -1},
    };
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        tagParties parties;
        c.Spoil(parties);
        MailRecord mail{};
        EXPECT_EQ(construct_mail(&mail, &parties.Sender, &parties.Receiver, 1, c.Subject.c_str(), "3", "body",
                                 "gb2312", 1),
                  c.ConstructResult);
        char* list[] = {c.File.data()};
        EXPECT_EQ(add_local_file(&mail, list, c.File.empty() ? 0 : 1), c.AddResult);
        release_attachment(&mail);
        EXPECT_EQ(mail.Impl, nullptr);
    }
}

// A machine without a program the tests start says which one and how to install it.
TEST(MailOutSend, AMissingOutsideProgramIsNamedWithItsPackage)
{
    EXPECT_EQ(DizidTest::MissingPrograms({{"sh", "dash"}}), "");
    EXPECT_EQ(DizidTest::MissingPrograms({{"sh", "dash"}, {"no-such-program-here", "some-package"}}),
              "The program no-such-program-here is missing: run scripts/install-deps (Debian package "
              "some-package).");

    const std::string path = getenv("PATH");
    DizidTest::CTempDir empty;
    setenv("PATH", empty.Path().c_str(), 1);
    CSmtpTestServer server("starttls");
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(server.Port(), 0);
    EXPECT_EQ(server.Failure(),
              "The program openssl is missing: run scripts/install-deps (Debian package openssl).");
}
