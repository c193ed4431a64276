// The maintenance actions on files: the upgrade file box, the device's configuration file
// exported to or imported from a local file the user chose, and the remote control's dialog.
// Only paths the user chose in a file dialog are read or written; the device calls run off the
// UI thread.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utility.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

namespace
{
const QString s_strConfigExtension = QStringLiteral(".bin");
} // namespace

void CDeviceConfig::InitialMaintenanceFiles()
{
    for (QPushButton* button : {ui->m_pImportCfgBtn, ui->m_pExportCfgBtn})
        button->setEnabled(true);
    connect(ui->m_pImportCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::ImportRemoteCfgFile);
    connect(ui->m_pExportCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::ExportRemoteCfgFile);
}

void CDeviceConfig::InitialUpgradeFile()
{
    CPathComboBox* path = ui->m_pcomboBox_Updatefile;
    path->SetFileMode(QFileDialog::ExistingFile);
    path->SetPathTitle(tr("Open Upgrade File"));
    path->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*);;") + tr("Upgrade Files") +
                    QStringLiteral(" (*.mav *.dav)"));
    for (QPushButton* button : {ui->m_pBtnSet, ui->m_ppushButton_Update})
        button->setEnabled(true);
    connect(ui->m_pBtnSet, &QPushButton::clicked, this, &CDeviceConfig::OnRemoteControlSet);
    connect(ui->m_ppushButton_Update, &QPushButton::clicked, this, &CDeviceConfig::UpgradeDevice);
}

QString CDeviceConfig::ChooseConfigFile(bool save, const QString& title, const QString& filter)
{
    const QString folder = m_calls.configFileFolder ? m_calls.configFileFolder() : QString();
    if (!folder.isEmpty())
        Dizid::MakeFullPathDir((qDizid::ConvertFromUnicodeQString(folder, false) + '/').c_str());
    return m_calls.chooseFile ? m_calls.chooseFile(this, save, title, folder, filter) : QString();
}

void CDeviceConfig::ImportRemoteCfgFile()
{
    SetResultLine(QString());
    // The file rewrites every record of the device: the right to configure it is needed too.
    if (!m_calls.mayTransferConfig || !m_calls.mayTransferConfig() || !MayConfigureDevice())
        return Notice(QObject::tr("No Import Configuration File privilege."), false);
    const QString chosen = ChooseConfigFile(false, tr("Import Remote Config File"),
                                            tr("Config Files") + QStringLiteral(" (*);;") +
                                                tr("Config Files") + QStringLiteral(" (*.bin)"));
    if (chosen.isEmpty())
        return;
    // The device takes the whole file at once, in place of every setting, and restarts with it.
    // Edits made on the settings read before would write them back over the file's.
    SetDeviceInfo();
    const QString dropped =
        IsDirty() ? tr("The changes not saved will be dropped.") + QLatin1Char(' ') : QString();
    if (CWarningDlg::AskDestructive(tr("Import Remote Config File"),
                                    dropped +
                                        tr("Are you sure you want to import the config file? The device "
                                           "takes its settings and reboots."),
                                    this) != 1)
        return;
    // The file is opened here, so its name takes the local encoding; the SDK refuses a path
    // longer than its buffer rather than cut it.
    const std::string path = qDizid::ConvertFromUnicodeQString(chosen, false);
    const std::function<bool(int, const std::string&)> import = m_calls.importConfigFile;
    const tagMaintenanceOutcome sent = RunMaintenance(tr("Importing..."), [&import, &path](int user)
                                                      { return import && import(user, path); });
    const bool restarts =
        Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsNeedRebootAfterImportCfg(DeviceType());
    if (restarts && AwaitUnansweredRestart(sent, true))
        return;
    if (!sent.ok)
        return Notice(tr("Import Remote config file failed!"), true);
    Notice(restarts ? tr("Import Remote config file successful!The device is rebooting now!")
                    : tr("Import Remote config file successful!Take effect after reboot"),
           false);
    // The device holds the file's settings now: no page may write back what it read before.  One
    // that restarts with them is read once it answers again.
    if (restarts)
        AwaitRestart(true);
    else
        ForgetRecords();
}

void CDeviceConfig::ExportRemoteCfgFile()
{
    SetResultLine(QString());
    if (!m_calls.mayTransferConfig || !m_calls.mayTransferConfig())
        return Notice(QObject::tr("No Export Configuration File privilege."), false);
    QString chosen = ChooseConfigFile(true, tr("Export Remote Config File"),
                                      tr("Config Files") + QStringLiteral("(*.bin)"));
    if (chosen.isEmpty())
        return;
    if (!chosen.contains(s_strConfigExtension))
        chosen += s_strConfigExtension;
    if (QFile::exists(chosen) && !QFile::remove(chosen))
        return Notice(tr("Remove Remote config file failed!"), true);
    const std::string path = qDizid::ConvertFromUnicodeQString(chosen, false);
    const std::function<bool(int, const std::string&)> fetch = m_calls.exportConfigFile;
    const tagMaintenanceOutcome fetched =
        RunMaintenance(tr("Exporting..."), [&fetch, &path](int user) { return fetch && fetch(user, path); });
    if (fetched.ok)
        return Notice(tr("Export Remote config file successful!"), false);
    Notice(tr("Export Remote config file failed!"), true);
}

void CDeviceConfig::OnRemoteControlSet()
{
    SetResultLine(QString());
    Dizid::tagRemoteControlSdk sdk;
    const std::function<bool(int, unsigned int, const void*, unsigned int)> send = m_calls.remoteControl;
    sdk.send = [send](int user, unsigned int command, const std::vector<uint8_t>& record)
    { return send && send(user, command, record.data(), static_cast<unsigned int>(record.size())); };
    // The dialog keeps the frame's own object name: the style sheet draws its title bar by it.
    CRemoteControlSet dialog(this, sdk);
    dialog.SetTitle(tr("Remote Control Config"));
    // Each command asks again: the user's rights may change while the dialog is open.
    const std::function<bool(int)> mayConfigure = m_calls.mayConfigure;
    const int user = UserId();
    dialog.SetInfo(user, [mayConfigure, user] { return mayConfigure && mayConfigure(user); });
    dialog.exec();
}
