// The rules of the FTP settings dialog without its widgets, for one server's tab: the record as
// a form and the checks of an enabled server in their order (the dialog's field table stores the
// form).  Pure, any thread.
//
// The password is never put into the form (a device sends it zeroed anyway); an empty password
// keeps the record's bytes while the server was already in use with the same server, port and
// user name, else it must be typed.  A combo
// without a current item keeps the stored value.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <optional>

enum class EFtpField
{
    Server,
    UserName,
    Password,
    Port,
};

struct tagFtpForm
{
    bool enabled = false;
    QString server;
    QString port;
    QString userName;
    QString password;
    int level = -1;   // ftpDirectoryLevel 0-2, -1 with no current item
    int topMode = -1; // ftpTopDirectoryMode 1-3
    int subMode = -1; // ftpSubDirectoryMode 1-2
};

struct tagFtpProblem
{
    EFtpField field;
    QString message;
    bool focus;
};

class CFtpSettingsLogic
{
public:
    // What a port the device never set (0) shows, and Confirm takes.
    static constexpr unsigned s_nUsualPort = 21;

    static tagFtpForm FromRecord(const DEZ_FTPCFG& ftp);
    static std::optional<tagFtpProblem> Check(const tagFtpForm& form, const DEZ_FTPCFG& stored);
    // Whether the top and sub directory combos are usable at a directory level.
    static bool TopEnabled(int level) { return level == 1 || level == 2; }
    static bool SubEnabled(int level) { return level == 2; }
};
