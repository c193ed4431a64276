// The rules of one device user account apart from the widgets: the checks of what was typed, how
// it goes into the account entry, which dialog mode an account opens in, and which written change
// needs the device rebooted.  Pure functions.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

namespace qDizid
{
namespace RemoteUserRules
{

// How the account dialog opens.
enum EditMode
{
    AddUser = 0,
    ModifyOther = 1,
    ModifyAdministrator = 2,
    ModifyOwn = 3,
};

// The administrator: level 2, or the first entry without a level.
bool IsAdministrator(const DEZ_USER_INFO_V30& user, int entry);
// The mode of a change: another account, an administrator, or, without the right to manage
// users, one's own.
EditMode ModifyMode(bool manageUsers, const DEZ_USER_INFO_V30& user, int entry);

// What the account dialog's fields hold.  Passwords are untrimmed; an empty pair keeps the
// stored password.
struct tagUserTexts
{
    QString name;
    QString password;
    QString verify;
    QString ip;
    QString mac;
};

// The account dialog's fields, in the order its checks name them.
enum class UserField
{
    None,
    Name,
    Password,
    Verify,
    Address,
    Mac,
};

// The first refused field, the message, whether it takes the focus.
struct tagUserRefusal
{
    UserField field = UserField::None;
    QString message;
    bool focus = true;
    bool Passed() const { return message.isEmpty(); }
};

// Checks the texts; the name must differ from every other entry of table than entry when
// checkDuplicate, compared in the device codec.
tagUserRefusal CheckUserTexts(const tagUserTexts& texts, const DEZ_USER_V30& table, int entry,
                              bool checkDuplicate);

// Six pairs of hexadecimal digits into bytes; all zero for an empty or all-zero text.
void StoreMac(const QString& text, uint8_t (&mac)[6]);
// Name, password (only when typed), bound IPv4 address ("0.0.0.0" when empty) and MAC into user.
void WriteUserTexts(const tagUserTexts& texts, DEZ_USER_INFO_V30& user);

// A named account whose bound IPv4 address or MAC changed: the device applies it on reboot.
bool BindingChanged(const DEZ_USER_V30& loaded, const DEZ_USER_V30& written);

} // namespace RemoteUserRules
} // namespace qDizid
