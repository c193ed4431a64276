#include "platform/MailOut/MailOut.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace
{

const long s_nDefaultConnectTimeoutSeconds = 15;
std::atomic<long> s_nConnectTimeoutSeconds{s_nDefaultConnectTimeoutSeconds};
const long s_nTransferTimeoutSeconds = 120;

struct tagParty
{
    std::string Address;
    std::string DisplayName;
};

struct tagMail
{
    std::string Account;
    tagParty Sender;
    std::vector<tagParty> Receivers;
    std::string Subject;
    std::string Body;
    std::string Priority;
    bool PlainText = true;
    std::vector<std::string> Files;
};

std::mutex s_caMutex;
std::string s_caFile;
thread_local std::string s_lastError;
thread_local int s_lastFailure = MAILOUT_FAIL_NONE;

// answered: the server sent at least one reply line before the transfer ended.
int FailureOf(CURLcode result, bool answered)
{
    switch (result)
    {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return MAILOUT_FAIL_REFUSED;
    case CURLE_OPERATION_TIMEDOUT:
        return answered ? MAILOUT_FAIL_STALLED : MAILOUT_FAIL_SILENT;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return MAILOUT_FAIL_SECURITY;
    case CURLE_LOGIN_DENIED:
        return MAILOUT_FAIL_LOGIN;
    default:
        return MAILOUT_FAIL_OTHER;
    }
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// A field of the caller's fixed record; false when it lacks its end mark.
bool ReadField(const char (&field)[MAILOUT_FIELD_SIZE], std::string& out)
{
    size_t length = strnlen(field, MAILOUT_FIELD_SIZE);
    if (length == MAILOUT_FIELD_SIZE)
        return false;
    out.assign(field, length);
    return !HasLineBreak(out);
}

bool IsUsableAddress(const std::string& address)
{
    return !address.empty() && address.find_first_of("<>\" \t,;") == std::string::npos;
}

bool ReadParty(const MailAddress& record, tagParty& party)
{
    return ReadField(record.Address, party.Address) && ReadField(record.DisplayName, party.DisplayName) &&
           IsUsableAddress(party.Address);
}

std::string Base64(const std::string& data)
{
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3)
    {
        unsigned v =
            (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8 | (unsigned char)data[i + 2];
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    if (i < data.size())
    {
        unsigned v = (unsigned char)data[i] << 16;
        if (i + 1 < data.size())
            v |= (unsigned char)data[i + 1] << 8;
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += i + 1 < data.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool IsPlainAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

// A header text; anything beyond printable ASCII as an encoded word in UTF-8.
std::string HeaderText(const std::string& text)
{
    if (IsPlainAscii(text))
        return text;
    return "=?UTF-8?B?" + Base64(text) + "?=";
}

std::string QuotedDisplayName(const std::string& name)
{
    if (!IsPlainAscii(name))
        return HeaderText(name);
    std::string quoted = "\"";
    for (char c : name)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Mailbox(const tagParty& party)
{
    if (party.DisplayName.empty() || party.DisplayName == party.Address)
        return "<" + party.Address + ">";
    return QuotedDisplayName(party.DisplayName) + " <" + party.Address + ">";
}

std::string DateHeader()
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    time_t now = time(nullptr);
    struct tm utc;
    gmtime_r(&now, &utc);
    char text[64];
    snprintf(text, sizeof text, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
             months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Host names and address literals only: nothing that could change the URL's meaning.
bool IsUsableHost(const std::string& host)
{
    if (host.empty())
        return false;
    for (unsigned char c : host)
        if (!isalnum(c) && c != '.' && c != '-' && c != ':' && c != '_')
            return false;
    return true;
}

std::string ServerUrl(const std::string& host, unsigned short port, bool implicitTls)
{
    std::string bracketed = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return std::string(implicitTls ? "smtps://" : "smtp://") + bracketed + ":" + std::to_string(port);
}

class CCurlTransfer
{
public:
    CCurlTransfer() : m_pCurl(curl_easy_init()) {}
    ~CCurlTransfer()
    {
        curl_slist_free_all(m_pRecipients);
        curl_slist_free_all(m_pHeaders);
        curl_mime_free(m_pMime);
        if (m_pCurl)
            curl_easy_cleanup(m_pCurl);
    }
    CCurlTransfer(const CCurlTransfer&) = delete;
    CCurlTransfer& operator=(const CCurlTransfer&) = delete;

    bool Send(const std::string& url, const std::string& from, const std::string& password,
              const tagMail& mail, bool implicitTls);

private:
    void SetSecurity(const std::string& password, const tagMail& mail, bool implicitTls);
    bool BuildMessage(const tagMail& mail);

    CURL* m_pCurl;
    curl_slist* m_pRecipients = nullptr;
    curl_slist* m_pHeaders = nullptr;
    curl_mime* m_pMime = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
    bool m_bAnswered = false; // a reply line came from the server
};

// Notes that the server replied; SMTP replies arrive as header data.
int NoteReply(CURL*, curl_infotype type, char*, size_t, void* answered)
{
    if (type == CURLINFO_HEADER_IN)
        *static_cast<bool*>(answered) = true;
    return 0;
}

void CCurlTransfer::SetSecurity(const std::string& password, const tagMail& mail, bool implicitTls)
{
    // Neither credentials nor the mail (pictures of the site) travel in clear: the upgrade is
    // required, with or without a password.
    if (!implicitTls)
        curl_easy_setopt(m_pCurl, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
    curl_easy_setopt(m_pCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_pCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    {
        std::lock_guard<std::mutex> lock(s_caMutex);
        if (!s_caFile.empty())
            curl_easy_setopt(m_pCurl, CURLOPT_CAINFO, s_caFile.c_str());
    }
    if (!password.empty() && !mail.Account.empty())
    {
        curl_easy_setopt(m_pCurl, CURLOPT_USERNAME, mail.Account.c_str());
        curl_easy_setopt(m_pCurl, CURLOPT_PASSWORD, password.c_str());
    }
}

bool CCurlTransfer::BuildMessage(const tagMail& mail)
{
    std::string to;
    for (const tagParty& receiver : mail.Receivers)
    {
        m_pRecipients = curl_slist_append(m_pRecipients, ("<" + receiver.Address + ">").c_str());
        to += (to.empty() ? "" : ", ") + Mailbox(receiver);
    }
    const std::string headers[] = {DateHeader(), "From: " + Mailbox(mail.Sender), "To: " + to,
                                   "Subject: " + HeaderText(mail.Subject), "X-Priority: " + mail.Priority};
    for (const std::string& header : headers)
        m_pHeaders = curl_slist_append(m_pHeaders, header.c_str());

    m_pMime = curl_mime_init(m_pCurl);
    curl_mimepart* text = curl_mime_addpart(m_pMime);
    curl_mime_data(text, mail.Body.data(), mail.Body.size());
    curl_mime_type(text, mail.PlainText ? "text/plain; charset=UTF-8" : "text/html; charset=UTF-8");
    curl_mime_encoder(text, "base64");
    for (const std::string& file : mail.Files)
    {
        curl_mimepart* part = curl_mime_addpart(m_pMime);
        if (curl_mime_filedata(part, file.c_str()) != CURLE_OK)
            return false;
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    return m_pRecipients && m_pHeaders;
}

bool CCurlTransfer::Send(const std::string& url, const std::string& from, const std::string& password,
                         const tagMail& mail, bool implicitTls)
{
    if (!m_pCurl || !BuildMessage(mail))
        return false;
    curl_easy_setopt(m_pCurl, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_pCurl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_pCurl, CURLOPT_CONNECTTIMEOUT, s_nConnectTimeoutSeconds.load());
    curl_easy_setopt(m_pCurl, CURLOPT_TIMEOUT, s_nTransferTimeoutSeconds);
    curl_easy_setopt(m_pCurl, CURLOPT_MAIL_FROM, ("<" + from + ">").c_str());
    curl_easy_setopt(m_pCurl, CURLOPT_MAIL_RCPT, m_pRecipients);
    curl_easy_setopt(m_pCurl, CURLOPT_HTTPHEADER, m_pHeaders);
    curl_easy_setopt(m_pCurl, CURLOPT_MIMEPOST, m_pMime);
    SetSecurity(password, mail, implicitTls);
    // The debug hook sees the replies without printing anything (verbose output goes to it).
    curl_easy_setopt(m_pCurl, CURLOPT_DEBUGFUNCTION, &NoteReply);
    curl_easy_setopt(m_pCurl, CURLOPT_DEBUGDATA, &m_bAnswered);
    curl_easy_setopt(m_pCurl, CURLOPT_VERBOSE, 1L);
    CURLcode result = curl_easy_perform(m_pCurl);
    if (result != CURLE_OK)
    {
        s_lastError = m_error[0] ? m_error : curl_easy_strerror(result);
        s_lastFailure = FailureOf(result, m_bAnswered);
    }
    return result == CURLE_OK;
}

int SendMail(const char* server, unsigned short port, const char* from, const char* password,
             MailRecord* mail, bool implicitTls)
{
    s_lastError.clear();
    s_lastFailure = MAILOUT_FAIL_OTHER; // until the transfer says more
    if (!server || !from || !mail || !mail->Impl)
        return -1;
    std::string host = server;
    if (!IsUsableHost(host) || !IsUsableAddress(from) || port == 0)
    {
        s_lastError = "bad server or sender address";
        return -1;
    }
    InitCurlOnce();
    CCurlTransfer transfer;
    const bool sent = transfer.Send(ServerUrl(host, port, implicitTls), from, password ? password : "",
                                    *static_cast<tagMail*>(mail->Impl), implicitTls);
    if (sent)
        s_lastFailure = MAILOUT_FAIL_NONE;
    return sent ? 0 : -1;
}

bool IsReadableFile(const char* path)
{
    struct stat info;
    if (!path || stat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    FILE* file = fopen(path, "rb");
    if (!file)
        return false;
    fclose(file);
    return true;
}

} // namespace

extern "C" int construct_mail(MailRecord* mail, const MailAddress* sender, const MailAddress* receivers,
                              int receiverCount, const char* subject, const char* priority, const char* body,
                              const char* /*charset*/, int plainText)
{
    if (!mail || mail->Impl || !sender || !receivers || receiverCount <= 0 || !subject || !body)
        return -1;
    auto built = std::make_unique<tagMail>();
    if (!ReadField(sender->Account, built->Account) || !ReadParty(*sender, built->Sender))
        return -1;
    for (int i = 0; i < receiverCount; ++i)
    {
        tagParty receiver;
        if (!ReadParty(receivers[i], receiver))
            return -1;
        built->Receivers.push_back(receiver);
    }
    built->Subject = subject;
    built->Body = body;
    built->Priority =
        priority && strlen(priority) == 1 && priority[0] >= '1' && priority[0] <= '5' ? priority : "3";
    built->PlainText = plainText != 0;
    if (HasLineBreak(built->Subject))
        return -1;
    mail->Impl = built.release();
    return 0;
}

extern "C" int add_local_file(MailRecord* mail, char** files, int count)
{
    if (!mail || !mail->Impl || count < 0 || (count > 0 && !files))
        return -1;
    for (int i = 0; i < count; ++i)
        if (!IsReadableFile(files[i]))
            return -1;
    auto* built = static_cast<tagMail*>(mail->Impl);
    for (int i = 0; i < count; ++i)
        built->Files.emplace_back(files[i]);
    return 0;
}

extern "C" int send_mail(const char* server, unsigned short port, const char* from, const char* password,
                         MailRecord* mail)
{
    return SendMail(server, port, from, password, mail, false);
}

extern "C" int send_mail_SSL(const char* server, unsigned short port, const char* from, const char* password,
                             MailRecord* mail)
{
    return SendMail(server, port, from, password, mail, true);
}

extern "C" void release_attachment(MailRecord* mail)
{
    if (!mail)
        return;
    delete static_cast<tagMail*>(mail->Impl);
    mail->Impl = nullptr;
}

extern "C" int MailOut_SetCAFile(const char* pemFile)
{
    std::lock_guard<std::mutex> lock(s_caMutex);
    s_caFile = pemFile ? pemFile : "";
    return 0;
}

extern "C" const char* MailOut_LastError(void)
{
    return s_lastError.c_str();
}

extern "C" int MailOut_LastFailure(void)
{
    return s_lastFailure;
}

extern "C" int MailOut_SetConnectTimeout(long seconds)
{
    s_nConnectTimeoutSeconds = seconds >= 1 ? seconds : s_nDefaultConnectTimeoutSeconds;
    return 0;
}
