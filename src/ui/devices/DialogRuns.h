// The device and NVR dialogs' runs behind the busy dialog, shared by both.  UI thread; the work
// handed in runs on the busy dialog's worker and must not touch widgets.
#pragma once

#include "module/Public/Handle.h"
#include "module/Public/HandleException.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qDizid
{
struct tagConnectionChange
{
    bool changed = false;
    uint64_t error = 0; // of the change, when refused
    bool online = false;
    uint64_t loginError = 0; // of the log-in that follows
};

// A change of connection settings: the target is logged out, changed with the password typed (the
// stored one when the field was left empty, which the form check allows only for the address,
// port and user name it was stored for) and logged in again whether the change was taken or
// not, so a refused change leaves it logged in as before.  Nothing when the target went meanwhile
// or the change was refused (reported with failText under the dialog's parent).
template <class Target>
std::optional<tagConnectionChange>
RunConnectionChange(QWidget* dialog, const QString& busyText, const Dizid::CHandle<Target>& target,
                    const tagDeviceForm& form, const std::function<bool(const std::string&)>& change,
                    const QString& failText)
{
    Dizid::CHandle<Target> worked = target;
    const auto outcome = CBusyCall::Call<tagConnectionChange>(
        dialog, busyText,
        [&, worked]() mutable
        {
            tagConnectionChange result;
            try
            {
                const std::string password = form.password.isEmpty() ? std::string(worked->GetData().UserPwd)
                                                                     : form.password.toStdString();
                worked->Logout();
                result.changed = change(password);
                if (!result.changed)
                    result.error = worked->GetLastErrorCode();
                result.online = worked->Login();
                result.loginError = worked->GetLastErrorCode();
            }
            catch (const Dizid::CHandleException&)
            {
            }
            return result;
        });
    if (!outcome || target.Empty())
        return std::nullopt;
    if (!outcome->changed)
    {
        CDeviceNotices::TellError(static_cast<unsigned>(outcome->error >> 32),
                                  static_cast<unsigned>(outcome->error & 0xFFFFFFFFu), form.nickName,
                                  failText, dialog);
        return std::nullopt;
    }
    return outcome;
}

// The first log-in of a device or NVR typed in by hand; true when the target stays registered.
// A refusal (wrong kind, serial number already registered) is told with its reason and leaves
// nothing stored.  One that does not answer or refuses the password is kept: installers register
// devices before they are on the network, so it is listed offline, logged in once it answers, and
// the user is told that it could not be logged in (notLoggedIn after its name).
inline bool LogInTypedTarget(QWidget* dialog, const QString& busyText, const QString& nickName,
                             const std::function<tagLoginResult()>& login, const QString& notLoggedIn)
{
    const auto result = CBusyCall::Call<tagLoginResult>(dialog, busyText, login);
    if (!result || result->outcome == ELoginOutcome::Gone)
        return false;
    if (result->outcome == ELoginOutcome::Refused)
    {
        CDeviceNotices::Tell(nickName + QLatin1Char(' ') + result->refusal, dialog);
        return false;
    }
    if (result->outcome == ELoginOutcome::NotConnected)
        CDeviceNotices::TellError(result->module, result->number, nickName, notLoggedIn, dialog);
    return true;
}
} // namespace qDizid
