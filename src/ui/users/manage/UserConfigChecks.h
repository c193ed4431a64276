// The checks of the user dialog's Save, without widgets: the first refused field and its tip.
// Passwords are never loaded into the dialog, so while modifying an empty password (with an
// empty confirmation) means "unchanged"; a new password keeps the one length rule of
// PasswordRule.h.
#pragma once

#include <QString>

#include <functional>

namespace qDizid
{

struct tagUserConfigInput
{
    QString name; // trimmed
    QString password;
    QString verify;
    bool modifying = false;
};

struct tagUserConfigRefusal
{
    enum Field
    {
        None,
        Name,
        Password,
        Verify,
    };
    Field field = None;
    QString tip;
};

// `nameTaken` answers whether another user (while modifying: not the edited one) holds the name.
tagUserConfigRefusal CheckUserConfig(const tagUserConfigInput& input,
                                     const std::function<bool(const QString&)>& nameTaken);

} // namespace qDizid
