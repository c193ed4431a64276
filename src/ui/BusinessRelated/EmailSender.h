// Mails pictures and clips to the stored address through the mail library: permission check,
// message with attachments, send over the stored SMTP account, notice of the outcome and an
// operation-log row (EmailSent or EmailFailed).  The SMTP exchange runs on a pool thread; its notice
// and log row follow on the UI thread when it ends.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Dizid
{
struct tagEmailData;
} // namespace Dizid

namespace qDizid
{
// Outcome of one mail: 0 sent, else the failed step; 1 to 3 are the e-mail numbers of the
// error catalogue.
enum MailOutcome
{
    MailSent = 0,
    MailConstructFailed = 1,
    MailAttachFailed = 2,
    MailSendFailed = 3,
    MailAddressTooLong = 4, // an address or user name does not fit its 63-byte field
};

// Builds and sends one mail with the account given (the stored one, or the values typed in
// the options); the library's record is released on every path.  Shows and logs nothing.
// failure, when given, receives why a send failed (MAILOUT_FAIL_, 0 otherwise).
int SendMailWithAccount(const Dizid::tagEmailData& account, const QString& subject, const QString& body,
                        const QStringList& files, int* failure = nullptr);
// The sentence that says why a send failed (MAILOUT_FAIL_), empty where nothing more is known.
QString MailFailureReason(int failure);
// The catalogue sentence of a failed outcome, followed by the reason when there is one.
QString MailFailureText(int outcome, int failure);
// Tells the user of a failed outcome: the catalogue sentence with its reason, or the
// address-length text.
void ShowMailFailure(int outcome, int failure, QWidget* parent);
} // namespace qDizid

// Mails the files with the stored account on behalf of the user logged in (right SendEmail).
// UI thread; returns before the mail is sent.
void SendEmail(QString subject, QString body, QStringList files, QWidget* parent);
