// The one length rule for a client user's new password, at the first start's registration and in
// the user dialog, whatever the level: the super user can type his registered password again in
// the user dialog, and no account gets a password of a character or two.  Passwords stored
// before, shorter ones too, still log in.
#pragma once

#include <QString>

namespace qDizid
{
constexpr int s_nMinPasswordLength = 6;

inline bool IsPasswordTooShort(const QString& password)
{
    return password.size() < s_nMinPasswordLength;
}

// The refusal of a shorter one, one wording for both dialogs.
QString PasswordTooShortText();
} // namespace qDizid
