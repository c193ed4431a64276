// The error-message catalogue: turns a core error code, split into its module code (high 32
// bits: main module << 16 | sub module) and its number (low 32 bits), into the one sentence the
// user sees: "Error code is <number>." followed by a space and the detail text of the table the
// module selects (nothing when the table lists no text for the number).  Texts are translated
// in the context "QObject".
//
// Reached through Dizid::CSingleton<CErrorInfoMgr>::Instance().  Stateless: any thread may call
// every operation; nothing fails.
#pragma once

#include <QString>

#include <cstdint>

class CErrorInfoMgr
{
public:
    QString GetErrorInfo(unsigned int module, unsigned int number) const;
    // The sentence for a notice to the operator: a device's time-out first says that the device
    // did not answer in time, and a number no table explains still gets words, never the head alone.
    QString GetNoticeInfo(unsigned int module, unsigned int number) const;
    // Whether a whole error code (module << 32 | number) is a device's time-out.
    static bool IsDeviceTimeOut(uint64_t code);
    // The words an exception's notice adds for its cause: a space and that the device did not
    // answer in time, for a device's time-out; nothing otherwise.
    static QString CauseOfException(uint64_t code);
    // The texts of codes the user interface raises by itself, without the head sentence.
    QString GetUiErrorInfo(unsigned int code) const;
    // A device's refusal as a sentence of its own, without the head: the device SDK table's text,
    // or, for a number the table does not list, a sentence that still names the number.
    QString GetDeviceRefusal(unsigned int number) const;

    // Table lookups: the table's text for the number, or an empty string.  The three library
    // tables of the device SDK, device-file streaming and stream media server wrap their text
    // in parentheses; the local recording store's numbers arrive as the unsigned form of their
    // negative values.
    QString GetDatabaseErrorInfo(unsigned int number) const;
    QString GetInfoMgrErrorInfo(unsigned int number) const;
    QString GetPlaybackErrorInfo(unsigned int number) const;
    QString GetPreviewErrorInfo(unsigned int number) const;
    QString GetEmailErrorInfo(unsigned int number) const;
    QString GetDudizavuErrorInfo(unsigned int number) const;
    QString GetVdfsErrorInfo(unsigned int number) const;
    QString GetSMSErrorInfo(unsigned int number) const;
    QString GetRecStore(unsigned int number) const;
    // The player library's numbers are its caller's to explain, but for the refusals it makes on
    // the program's behalf (a picture too large, a file name taken by no regular file), wrapped in
    // parentheses like the other libraries' texts.
    QString GetPlayerErrorInfo(unsigned int number) const;
};
