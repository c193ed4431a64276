#include "ui/BusinessRelated/EmailSender.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "platform/MailOut/MailOut.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace
{

// Copies text into a fixed field with its end mark; false (field untouched) when it does not
// fit, so a long stored value can never run past the field.
bool CopyField(char (&field)[MAILOUT_FIELD_SIZE], const char* text)
{
    const size_t length = strnlen(text, MAILOUT_FIELD_SIZE);
    if (length >= MAILOUT_FIELD_SIZE)
        return false;
    memcpy(field, text, length + 1);
    return true;
}

bool FillParty(MailAddress& party, const char* account, const char* address)
{
    return CopyField(party.Account, account) && CopyField(party.Address, address) &&
           CopyField(party.DisplayName, address);
}

// The library call sequence on one zero-filled record; release_attachment always runs last.
int Send(const Dizid::tagEmailData& account, const MailAddress (&parties)[2], const QByteArray& subject,
         const QByteArray& body, std::vector<std::string>& files, int& failure)
{
    failure = MAILOUT_FAIL_NONE;
    std::vector<char*> list;
    for (std::string& file : files)
        list.push_back(file.data());
    MailRecord mail{};
    int outcome = qDizid::MailSent;
    if (construct_mail(&mail, &parties[1], &parties[0], 1, subject.constData(), "3", body.constData(),
                       "gb2312", 1) < 0)
        outcome = qDizid::MailConstructFailed;
    else if (add_local_file(&mail, list.data(), static_cast<int>(list.size())) < 0)
        outcome = qDizid::MailAttachFailed;
    else if ((account.IsSSL ? send_mail_SSL : send_mail)(account.SMTPAddr, account.SMTPPort,
                                                         parties[1].Address, account.SMTPPwd, &mail) == -1)
    {
        outcome = qDizid::MailSendFailed;
        failure = MailOut_LastFailure();
    }
    release_attachment(&mail);
    return outcome;
}

void WriteMailLog(bool sent, uint32_t user)
{
    const QString content = sent ? QObject::tr("Email send success") : QObject::tr("Email send failed");
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, Dizid::INVALID_LSH, Dizid::INVALID_LSH, time(nullptr),
        sent ? Dizid::OpLog::EmailSent : Dizid::OpLog::EmailFailed,
        qDizid::ConvertFromUnicodeQString(content, false), user, false, Dizid::INVALID_LSH, false,
        Dizid::INVALID_LSH);
}

} // namespace

namespace qDizid
{

int SendMailWithAccount(const Dizid::tagEmailData& account, const QString& subject, const QString& body,
                        const QStringList& files, int* failure)
{
    int reason = MAILOUT_FAIL_NONE;
    if (failure != nullptr)
        *failure = reason;
    // Receiver first, sender right after it, as the library expects them side by side.
    MailAddress parties[2] = {};
    if (!FillParty(parties[0], "", account.EmailTo) ||
        !FillParty(parties[1], account.SMTPUserName, account.EmailFrom))
        return MailAddressTooLong;
    std::vector<std::string> paths;
    for (const QString& file : files)
        paths.push_back(ConvertFromUnicodeByteArray(file, false).toStdString());
    const int outcome = Send(account, parties, ConvertFromUnicodeByteArray(subject, false),
                             ConvertFromUnicodeByteArray(body, false), paths, reason);
    if (failure != nullptr)
        *failure = reason;
    return outcome;
}

QString MailFailureReason(int failure)
{
    switch (failure)
    {
    case MAILOUT_FAIL_REFUSED:
        return QObject::tr("The SMTP server refused the connection or could not be reached.");
    case MAILOUT_FAIL_SILENT:
        return QObject::tr("The SMTP server took the connection but did not answer.");
    case MAILOUT_FAIL_STALLED:
        return QObject::tr("The SMTP server stopped answering.");
    case MAILOUT_FAIL_SECURITY:
        return QObject::tr("The SMTP server offers no encryption or its certificate is not trusted.");
    case MAILOUT_FAIL_LOGIN:
        return QObject::tr("The SMTP server refused the user name or password.");
    default:
        return QString();
    }
}

QString MailFailureText(int outcome, int failure)
{
    if (outcome == MailAddressTooLong)
        return QObject::tr("The email address or user name is too long (at most 63 bytes).");
    const QString text = CBusinessInterfaceMgr::GetLastErrorInfo(
        Dizid::CErrorMgr::CreateModuleCode(Dizid::CErrorMgr::MainEmail, Dizid::CErrorMgr::SubOwn),
        static_cast<unsigned int>(outcome), QString(), QString());
    const QString reason = MailFailureReason(failure);
    return reason.isEmpty() ? text : text + QLatin1Char(' ') + reason;
}

void ShowMailFailure(int outcome, int failure, QWidget* parent)
{
    NoticeWithEvent(MailFailureText(outcome, failure), parent);
}

} // namespace qDizid

void SendEmail(QString subject, QString body, QStringList files, QWidget* parent)
{
    if (!Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(Dizid::Right::SendEmail,
                                                                             Dizid::CUser::s_uNoneParam))
    {
        qDizid::NoticeWithEvent(QObject::tr("No email privilege."), parent);
        return;
    }
    Dizid::tagEmailData account;
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmail(account);
    const uint32_t user = qDizid::CurrentUserLSH();
    QPointer<QWidget> guardedParent(parent);
    // The SMTP exchange may take up to the transfer time-out: it runs on a pool thread, and the
    // outcome comes back to this thread, where the parent is known to be alive or gone.
    CHandOver::Start(
        *QThreadPool::globalInstance(),
        [account, subject, body, files, user, guardedParent]
        {
            int failure = MAILOUT_FAIL_NONE;
            const int outcome = qDizid::SendMailWithAccount(account, subject, body, files, &failure);
            CHandOver::Post(QCoreApplication::instance(),
                            [outcome, failure, user, guardedParent]
                            {
                                if (outcome == qDizid::MailSent)
                                    qDizid::NoticeToast(QObject::tr("Email send successful."),
                                                        guardedParent.data());
                                else
                                    qDizid::ShowMailFailure(outcome, failure, guardedParent.data());
                                WriteMailLog(outcome == qDizid::MailSent, user);
                            });
        });
}
