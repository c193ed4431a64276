// The device actions of the encoder configuration dialog that act at once, outside the save:
// reboot and the factory settings.  Each asks first, checks the client's right to configure the
// device, and runs its device call off the UI thread.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/configkit/CallRunner.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

namespace
{
// The SDK's errors for a refused right.
bool IsMaintenanceNoPrivilege(unsigned int error)
{
    return error == DEZ_ERR_NO_PRIVILEGE || error == DEZ_ERR_NO_RIGHT;
}
} // namespace

CDeviceConfig::tagMaintenanceOutcome CDeviceConfig::RunMaintenance(const QString& title,
                                                                   const std::function<bool(int)>& action)
{
    tagMaintenanceOutcome outcome;
    const int user = UserId();
    const std::function<unsigned int()> lastError = m_calls.records.lastError;
    // The SDK keeps the error on the calling thread: it is read there.
    m_pRunner->Run(title,
                   [&outcome, &action, &lastError, user](const tagBatchControl&)
                   {
                       outcome.ok = action && action(user);
                       if (!outcome.ok && lastError)
                           outcome.error = lastError();
                   });
    return outcome;
}

bool CDeviceConfig::MayConfigureDevice() const
{
    return m_calls.mayConfigure && m_calls.mayConfigure(UserId());
}

void CDeviceConfig::RebootDevice()
{
    SetResultLine(QString());
    // Edits not saved are read again from the device after it restarts: the question says so.
    SetDeviceInfo();
    const QString question =
        IsDirty() ? tr("The changes not saved will be dropped. Are you sure you want to reboot device?")
                  : tr("Are you sure you want to reboot device?");
    if (CWarningDlg::AskDestructive(tr("Reboot"), question, this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    const tagMaintenanceOutcome outcome = RunMaintenance(tr("Rebooting..."), m_calls.reboot);
    if (outcome.ok)
    {
        ForgetRecords();
        return Notice(tr("Reboot successful."), false);
    }
    Notice(WithName(IsMaintenanceNoPrivilege(outcome.error) ? tr("No device reboot privilege.")
                                                            : tr("Reboot failed.")),
           true);
}

void CDeviceConfig::ResetDevice()
{
    SetResultLine(QString());
    if (CWarningDlg::AskDestructive(tr("Reset Device"),
                                    tr("Are you sure you want to resume factory settings?"), this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No privilege to resume factory settings.")), true);
    const tagMaintenanceOutcome reset = RunMaintenance(tr("Resetting..."), m_calls.reset);
    if (!reset.ok)
        return Notice(WithName(IsMaintenanceNoPrivilege(reset.error)
                                   ? tr("No privilege to resume factory settings.")
                                   : tr("Resume factory default failed!")),
                      true);
    ForgetRecords();
    if (CWarningDlg::AskDestructive(
            tr("Information"),
            tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"),
            this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    const tagMaintenanceOutcome reboot = RunMaintenance(tr("Rebooting..."), m_calls.reboot);
    if (reboot.ok)
    {
        ForgetRecords();
        return Notice(tr("Reboot successful."), false);
    }
    Notice(WithName(IsMaintenanceNoPrivilege(reboot.error) ? tr("No device reboot privilege.")
                                                           : tr("Reboot failed!")),
           true);
}
