// SendEmail with the stored account against a loopback SMTP server: notices, log rows 1600/1601.
#include "BusinessFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "platform/MailOut/MailOut.h"
#include "platform/MailOut/SmtpTestServer.h"
#include "support/WaitFor.h"
#include "ui/BusinessRelated/EmailSender.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <fstream>

using DizidTest::CSmtpTestServer;
using DizidTest::tagLogRow;

class EmailSender : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        Grant("op", {{Dizid::tagPermissionData::PermissionTypes(200), {}}});
        std::ofstream(m_files / "door.jpg", std::ios::binary)
            << std::string("\xff\xd8\x00picture\x00\xff\xd9", 12);
    }
    void TearDown() override
    {
        // The sending threads end here, and with them the TLS library's per-thread state,
        // which the leak check cannot see while an idle pool thread still holds it.
        QThreadPool::globalInstance()->waitForDone();
        MailOut_SetCAFile(nullptr);
        CBusinessTest::TearDown();
    }

    void StoreAccount(const CSmtpTestServer& server, const std::string& to = "to@example.test")
    {
        Dizid::CEmailCfg* account = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmailCfg();
        account->SetSMTPAddr("127.0.0.1");
        account->SetSMTPPort(server.Port());
        account->SetSMTPUserName("sender-account");
        account->SetSMTPPwd("s3cret-pass");
        account->SetEmailFrom("from@example.test");
        account->SetEmailTo(to);
        account->SetSSL(false);
        MailOut_SetCAFile(server.CaFile().c_str());
    }

    static QString Sentence(unsigned int number)
    {
        return CBusinessInterfaceMgr::GetLastErrorInfo(6u << 16, number, QString(), QString());
    }

    // The send runs on a pool thread: waits for its notice to come back to this thread.
    bool WaitForOutcome()
    {
        return DizidTest::WaitFor(
            [this]
            {
                QCoreApplication::processEvents();
                return !m_toasts.isEmpty();
            });
    }

    tagLogRow Row(int code, const char* content)
    {
        return {code, content, 0xFFFFFFFFu, 0xFFFFFFFFu, UserKey("op"), false, 0xFFFFFFFFu};
    }

    DizidTest::CTempDir m_files;
};

TEST_F(EmailSender, SentMailShowsAToastOnlyAndLogs1600)
{
    CSmtpTestServer server("starttls");
    ASSERT_NE(server.Port(), 0) << server.Failure();
    StoreAccount(server);
    LoginAs("op");

    SendEmail("Snapshot", "Picture", {QString::fromStdString(m_files / "door.jpg")}, nullptr);
    ASSERT_TRUE(WaitForOutcome());

    ASSERT_TRUE(server.HasMessage(0));
    EXPECT_EQ(server.Received(0, "subject"), "Snapshot");
    EXPECT_EQ(server.Received(0, "attachment-0"), std::string("\xff\xd8\x00picture\x00\xff\xd9", 12));
    EXPECT_EQ(m_toasts, QStringList{"Email send successful."});
    EXPECT_TRUE(m_rows.isEmpty());
    EXPECT_EQ(OperationRows(), std::vector<tagLogRow>{Row(1600, "Email send success")});
}

TEST_F(EmailSender, FailuresShowTheirSentenceAndLog1601)
{
    CSmtpTestServer secure("starttls");
    CSmtpTestServer clear("plain"); // offers no STARTTLS: the password must not go over it
    ASSERT_NE(secure.Port(), 0) << secure.Failure();
    ASSERT_NE(clear.Port(), 0) << clear.Failure();
    const std::string longAddress = std::string(200, 'a') + "@example.test";
    const struct
    {
        const char* name;
        const CSmtpTestServer& server;
        std::string to;
        QString file;
        QString notice;
    } cases[] = {
        {"password over a clear link", clear, "to@example.test", "",
         Sentence(3) + " The SMTP server offers no encryption or its certificate is not trusted."},
        {"missing attachment", secure, "to@example.test", QString::fromStdString(m_files / "gone.jpg"),
         Sentence(2)},
        {"stored address longer than its field", secure, longAddress, "",
         "The email address or user name is too long (at most 63 bytes)."},
    };
    std::vector<tagLogRow> expectedRows;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        StoreAccount(c.server, c.to);
        LoginAs("op");
        m_toasts.clear();
        m_rows.clear();
        SendEmail("Record", "clip", c.file.isEmpty() ? QStringList() : QStringList{c.file}, nullptr);
        ASSERT_TRUE(WaitForOutcome());
        EXPECT_EQ(m_rows, QStringList{c.notice});
        EXPECT_EQ(m_toasts, m_rows);
        EXPECT_FALSE(c.server.HasMessage(0));
        EXPECT_EQ(clear.Events().find("AUTH"), std::string::npos);
        expectedRows.push_back(Row(1601, "Email send failed"));
        EXPECT_EQ(OperationRows(), expectedRows);
    }
    EXPECT_TRUE(Sentence(2).endsWith("Add accessories failed.")) << Sentence(2).toStdString();
    EXPECT_TRUE(Sentence(3).endsWith("Send email failed.")) << Sentence(3).toStdString();
}

TEST_F(EmailSender, WithoutPermissionNothingIsSentOrLogged)
{
    CSmtpTestServer server("starttls");
    StoreAccount(server);
    LoginAs("admin");
    SendEmail("Snapshot", "Picture", {}, nullptr);
    EXPECT_EQ(m_rows, QStringList{"No email privilege."});
    EXPECT_EQ(m_toasts, m_rows);
    EXPECT_EQ(server.Events(), "");
    EXPECT_TRUE(OperationRows().empty());
}

// The test mail of the options uses the same outcome numbers as SendEmail.
TEST_F(EmailSender, TypedAccountSharesTheOutcomeNumbers)
{
    CSmtpTestServer server("starttls");
    MailOut_SetCAFile(server.CaFile().c_str());
    Dizid::tagEmailData typed;
    strcpy(typed.SMTPAddr, "127.0.0.1");
    typed.SMTPPort = server.Port();
    strcpy(typed.EmailFrom, "from@example.test");
    strcpy(typed.EmailTo, "to@example.test");
    EXPECT_EQ(
        qDizid::SendMailWithAccount(typed, "Test", "Body", {QString::fromStdString(m_files / "gone.jpg")}),
        qDizid::MailAttachFailed);
    EXPECT_EQ(qDizid::SendMailWithAccount(typed, "Test", "Body", {}), qDizid::MailSent);
    strcpy(typed.EmailTo, "");
    EXPECT_EQ(qDizid::SendMailWithAccount(typed, "Test", "Body", {}), qDizid::MailConstructFailed);
    EXPECT_TRUE(server.HasMessage(0));
    EXPECT_FALSE(server.HasMessage(1));
}
