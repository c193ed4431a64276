// What the device account a dialog logs in with may do, and the keys offered by it: a key for
// what the account may not do is not offered, the reason as its tip, so nothing is refused only
// after its question.  The client's right to configure the device comes first; then the
// account's remote rights as the device's user table holds them.  An account the table does not
// list (the table was not read) is left to the device.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QByteArray>
#include <QString>

class CConfigPage;
class QAbstractButton;
class QWidget;

namespace qDizid
{
namespace ConfigKit
{

// Among a device account's remote rights: "Remote Parameter Settings", and "Remote
// Shutdown/Reboot", which a factory reset takes too.
constexpr int s_nRemotePtzRight = 0;
constexpr int s_nRemoteParameterRight = 3;
constexpr int s_nRemoteRebootRight = 13;

// The device account the client logs in with: the name whole, in the device codec (a name
// longer than the field names no account, rather than the one its first bytes name).
bool IsAccount(const DEZ_USER_INFO_V30& user, const QString& loginName);
// The account's entry in the device's user table; nullptr when the table does not list it.
const DEZ_USER_INFO_V30* FindAccount(const DEZ_USER_V30& table, const QString& loginName);
// The same by the name's bytes as the device list keeps them.
const DEZ_USER_INFO_V30* FindAccount(const DEZ_USER_V30& table, const QByteArray& loginBytes);

// Whether the account holds the remote right; true when it is not listed.
bool HasRemoteRight(const DEZ_USER_INFO_V30* account, int right);

// Why the keys are not offered, each after the device's name; empty: offered.
struct tagKeyRefusals
{
    QString parameters; // saving, importing a configuration
    QString reboot;     // rebooting, resetting to the factory settings
};
// clientMay: the client's user may configure the device; account: the account's entry in the
// device's user table, nullptr when not listed.
tagKeyRefusals KeyRefusals(bool clientMay, const DEZ_USER_INFO_V30* account, const QString& accountName,
                           const QString& deviceName);

// Why PTZ control (steering the camera) is not offered, after the device's name; empty: offered.
// clientMay: the client's user may control the camera's PTZ.
QString PtzRefusal(bool clientMay, const DEZ_USER_INFO_V30* account, const QString& accountName,
                   const QString& deviceName);

// Offered (no tip) when refusal is empty, else not offered with the refusal as its tip.
void OfferKey(QAbstractButton* key, const QString& refusal);
// A key its page enables by its own state (a selection, a read): while refused it stays not
// offered whatever the page enables, the refusal as its tip; once offered again it takes the
// state the page last gave it.
void HoldKey(QAbstractButton* key, const QString& refusal);
// Said in place of "reboot now?" after a change that takes effect at the next reboot, when the
// account may not reboot: the question is not asked, for the device would refuse the reboot.
QString RebootNotOffered(const QString& accountName);

// The page's field rows take no edit (an account that may not change parameters).
void DisableFields(CConfigPage& page);
// The same for a page shown for several devices in turn: while refused the rows take no edit
// whatever the page enables; an empty refusal gives each row the state the page last gave it.
void HoldFields(CConfigPage& page, const QString& refusal);
// One field held so, that is no row of the page's table (its own tip stays); nullptr: nothing.
void HoldField(QWidget* field, const QString& refusal);

} // namespace ConfigKit
} // namespace qDizid
