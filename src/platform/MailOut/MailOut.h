// libMailOut: builds a text message with attachments and sends it over SMTP.
//
// Call order: construct_mail, add_local_file, send_mail or send_mail_SSL, and
// release_attachment last, once after every attempt (also after a failed
// construct_mail).  The caller owns the records; the mail record is zero-filled by
// the caller and filled by the library.
//
// Texts are the caller's bytes in the locale's encoding (UTF-8 here); they are sent
// as UTF-8 and declared so, whatever charset the caller names.
//
// Security: every link is encrypted, with or without a password (STARTTLS for
// send_mail, TLS from the first byte for send_mail_SSL); a server that offers no
// STARTTLS gets neither credentials nor the mail and the send fails.  Certificates and host names are checked
// against the system's trusted authorities, or against MailOut_SetCAFile's file.
//
// Threads: every call may run on any thread; one mail record is used by one thread at
// a time.  The send calls block until the SMTP exchange ends or times out.
#pragma once

#ifdef __cplusplus
extern "C"
{
#endif

#define MAILOUT_FIELD_SIZE 64

    // One party of a mail: three zero-terminated texts of at most 63 bytes.
    // Sender: account (the SMTP log-in name, empty for none), address, display name.
    // Receiver: account unused (empty), address, display name.
    typedef struct tagMailAddress
    {
        char Account[MAILOUT_FIELD_SIZE];
        char Address[MAILOUT_FIELD_SIZE];
        char DisplayName[MAILOUT_FIELD_SIZE];
    } MailAddress;

    // The message record; opaque to the caller.
    typedef struct tagMailRecord
    {
        void* Impl;
    } MailRecord;

    // Builds the message.  priority is "1" (high) to "5" (low), "3" normal; plainText
    // 1 sends the body as text/plain, 0 as text/html.  Returns 0, or -1 for a missing
    // argument, a field without its end mark, an empty sender or receiver address, a
    // line break in a header text, or a record already built.
    int construct_mail(MailRecord* mail, const MailAddress* sender, const MailAddress* receivers,
                       int receiverCount, const char* subject, const char* priority, const char* body,
                       const char* charset, int plainText);

    // Attaches count files, in order; each must be a readable regular file.  Returns 0,
    // or -1 (nothing attached by this call) for a message not built, a negative count
    // or a file that cannot be read.
    int add_local_file(MailRecord* mail, char** files, int count);

    // Sends the message to server:port; from is the envelope sender, password the
    // SMTP password (null or empty: no log-in).  send_mail upgrades the link with
    // STARTTLS and fails where the server offers none; send_mail_SSL speaks TLS
    // from the start.  Returns 0 on success, -1 on any failure.
    int send_mail(const char* server, unsigned short port, const char* from, const char* password,
                  MailRecord* mail);
    int send_mail_SSL(const char* server, unsigned short port, const char* from, const char* password,
                      MailRecord* mail);

    // Frees what construct_mail and add_local_file kept; the record becomes zero again.
    void release_attachment(MailRecord* mail);

    // Trusted authorities for the server certificate: a PEM file, or null for the
    // system's.  Process-wide; returns 0.
    int MailOut_SetCAFile(const char* pemFile);

    // The libcurl text of the last failed send on this thread ("" when none).
    const char* MailOut_LastError(void);

// Why the last send on this thread failed (MailOut_LastFailure).
#define MAILOUT_FAIL_NONE 0
#define MAILOUT_FAIL_REFUSED 1  // nothing took the connection (refused, unreachable, unknown host)
#define MAILOUT_FAIL_SILENT 2   // the server took the connection but never answered
#define MAILOUT_FAIL_STALLED 6  // the server answered, then stopped answering in time
#define MAILOUT_FAIL_SECURITY 3 // no encryption offered, or its certificate failed the check
#define MAILOUT_FAIL_LOGIN 4    // the server refused the account
#define MAILOUT_FAIL_OTHER 5    // the server refused the mail, or anything else

    int MailOut_LastFailure(void);

    // Seconds a send waits for the server to take the link and greet (default 15);
    // process-wide, values below 1 restore the default.  Returns 0.
    int MailOut_SetConnectTimeout(long seconds);

#ifdef __cplusplus
} // extern "C"
#endif
