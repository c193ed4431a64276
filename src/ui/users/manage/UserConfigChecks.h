// The checks of the user dialog's Save, without widgets: the first refused field and its tip.
// Passwords are never loaded into the dialog, so while modifying an empty password (with an
// empty confirmation) means "unchanged"; a new password needs s_nMinPasswordLength characters
// whatever the level (stored shorter ones still log in).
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

constexpr int s_nMinPasswordLength = 8;

// `nameTaken` answers whether another user (while modifying: not the edited one) holds the name.
tagUserConfigRefusal CheckUserConfig(const tagUserConfigInput& input,
                                     const std::function<bool(const QString&)>& nameTaken);

} // namespace qDizid
