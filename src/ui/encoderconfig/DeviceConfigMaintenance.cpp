// The device actions of the encoder configuration dialog that act at once, outside the save:
// reboot and the factory settings.  Each asks first, checks the client's right to configure the
// device, and runs its device call off the UI thread.  A restart whose answer did not come in
// time is awaited as a restart.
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
    // The device keeps its settings through a reboot, so the dialog keeps the edits not saved:
    // the question says so, for they are written only by a Save once the device is back.
    SetDeviceInfo();
    const QString question = IsDirty() ? tr("The changes not saved stay here: save them once the device is "
                                            "back. Are you sure you want to reboot device?")
                                       : tr("Are you sure you want to reboot device?");
    if (CWarningDlg::AskDestructive(tr("Reboot"), question, this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    RebootNow(tr("Reboot failed."));
}

void CDeviceConfig::RebootNow(const QString& failed)
{
    const tagMaintenanceOutcome outcome = RunMaintenance(tr("Rebooting..."), m_calls.reboot);
    if (outcome.ok)
    {
        AwaitRestart(false);
        return Notice(tr("Reboot successful."), false);
    }
    if (AwaitUnansweredRestart(outcome, false))
        return;
    Notice(WithName(IsMaintenanceNoPrivilege(outcome.error) ? tr("No device reboot privilege.") : failed),
           true);
}

bool CDeviceConfig::AwaitUnansweredRestart(const tagMaintenanceOutcome& outcome, bool dropEdits)
{
    // The device goes down once it takes the command, so an answer held past the time-out tells
    // nothing of a refusal: the restart is awaited as one the device confirmed.
    if (outcome.ok || outcome.error != DEZ_ERR_TIMEOUT)
        return false;
    AwaitRestart(dropEdits);
    Notice(WithName(UnansweredRestartText()), false);
    return true;
}

QString CDeviceConfig::UnansweredRestartText()
{
    return tr("did not answer in time: it may be restarting. Its settings are read again once it is back.");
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
    // The device holds its factory settings now: edits are dropped only when the user agrees
    // (Return keeps them).
    SetDeviceInfo();
    const bool keepEdits =
        m_records.IsDirty() &&
        CWarningDlg::AskDestructive(tr("Information"),
                                    tr("The factory settings are restored. Drop the changes not saved and "
                                       "show the device's settings?"),
                                    this) != 1;
    ForgetRecords(keepEdits);
    if (CWarningDlg::AskDestructive(
            tr("Information"),
            tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"),
            this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    RebootNow(tr("Reboot failed!"));
}
