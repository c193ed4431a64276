// The rules of the e-mail settings dialog and its receiver editor without their widgets: the
// record as a form, the checks of Confirm and of the mail test in their order (the dialog's field
// table stores the form), which rows a device type shows, the e-mail address rule and the mail
// test's states.  Pure, any thread.
//
// The SMTP password is never put into the form (a device sends it zeroed anyway); an empty
// password with an empty confirmation keeps the record's bytes, only while the server, port and
// user name stay those of the stored record.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <optional>

enum class EEmailField
{
    UserName,
    Password,
    Confirm,
    Smtp,
    Port,
    PartyName,
    PartyAddress,
};

struct tagEmailProblem
{
    EEmailField field;
    QString message;
};

struct tagEmailForm
{
    bool authentication = false;
    QString userName;
    QString password;
    QString confirm;
    bool attachment = false;
    int interval = -1; // the current item's code, -1 with no current item
    QString smtp;
    QString port;
    bool ssl = false;
};

// How a mail test stands after one progress query.
enum class EMailTestState
{
    Running,
    Succeeded,
    NetworkException,
    Failed, // the test failed, or the query did
};

class CEmailSettingsLogic
{
public:
    // What a port the device never set (0) shows, and Confirm takes.
    static constexpr unsigned s_nUsualPort = 25;
    static constexpr int s_nUserBytes = 32;
    static constexpr int s_nServerBytes = 48;
    static constexpr int s_nPartyNameBytes = 32;
    static constexpr int s_nPartyAddressBytes = 48;
    static constexpr int s_nSendingTypeRecorder = 2301;
    static constexpr int s_nSendingTypeServer = 200;

    static tagEmailForm FromRecord(const DEZ_EMAILCFG_V30& email);
    // Confirm's checks, or the mail test's (user name and server refused only for an apostrophe);
    // stored: the record the form was read from.
    static std::optional<tagEmailProblem> Check(const tagEmailForm& form, const DEZ_EMAILCFG_V30& stored,
                                                bool forTest, bool rv7700Family);

    // The port, SSL and Test row; the send-interval row; whether the interval can be chosen.
    static bool PortRowShown(bool rv7700Family, int deviceType);
    static bool IntervalRowShown(int deviceType);
    static bool IntervalEnabled(int deviceType, bool attachment);

    // The receiver editor's checks.
    static std::optional<tagEmailProblem> CheckParty(const QString& name, const QString& address);
    static bool CheckEmailAddress(const QString& address);
    static bool CheckCharLegal(bool localPart, QChar character);

    // queried: the progress query worked; state: what it gave.
    static EMailTestState TestState(bool queried, unsigned int state);
};
