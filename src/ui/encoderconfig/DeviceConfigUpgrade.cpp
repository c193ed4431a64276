// The firmware upgrade of the encoder configuration dialog: started from the Other page's file
// path, polled once a second off the UI thread, and ended (handle closed, controls back) when the
// device reports anything but "upgrading".  While it runs the page list and the device actions
// are locked, and the dialog does not close.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/Public/ErrorMgr.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace
{
constexpr int s_nUpgradePollMs = 1000;
constexpr int s_nUpgradeFull = 100;
} // namespace

bool CDeviceConfig::IsUpgrading() const
{
    return m_lUpgradeHandle >= 0;
}

void CDeviceConfig::LockForUpgrade(bool locked)
{
    // Unlocking gives back only what the lock took: controls the device's gates disabled stay so.
    if (!locked)
    {
        for (QWidget* widget : std::exchange(m_upgradeLocked, {}))
            widget->setEnabled(true);
        return;
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->m_pListWidget, ui->m_pDefaultBtn, ui->m_pRebootBtn, ui->m_pSaveBtn, ui->m_pImportCfgBtn,
             ui->m_pExportCfgBtn, ui->m_pcomboBox_bps, ui->m_pcomboBox_Databits, ui->m_pcomboBox_Stopbits,
             ui->m_pcomboBox_Parity, ui->m_pcomboBox_FlowControl, ui->m_pcomboBox_Model,
             ui->m_ppushButton_Update})
    {
        if (!widget->isEnabled())
            continue;
        widget->setEnabled(false);
        m_upgradeLocked.push_back(widget);
    }
}

void CDeviceConfig::UpgradeDevice()
{
    SetResultLine(QString());
    QComboBox* pathBox = ui->m_pcomboBox_Updatefile;
    const QString path = pathBox->currentText().trimmed();
    if (path.isEmpty())
    {
        pathBox->setFocus(Qt::OtherFocusReason);
        CToolTip::showText(pathBox->mapToGlobal(QPoint(0, 0)), tr("Update file path cannot be empty."),
                           nullptr);
        return;
    }
    if (!MayConfigureDevice())
        return Notice(WithName(tr("Upgrade failed!")) + QLatin1Char(' ') + tr("No privilege."), true);
    // The device stops its work while it takes the file: nothing starts on one click alone.
    if (CWarningDlg::AskDestructive(tr("Upgrade"), tr("Are you sure you want to upgrade device?"), this) != 1)
        return;
    // The whole path goes to the SDK, which refuses one longer than its buffer.
    const std::string file = qDizid::ConvertFromUnicodeQString(path, false);
    const std::function<int(int, const std::string&)> upgrade = m_calls.upgrade;
    int handle = -1;
    const tagMaintenanceOutcome started = RunMaintenance(tr("Upgrading..."),
                                                         [&handle, &upgrade, &file](int user)
                                                         {
                                                             handle = upgrade ? upgrade(user, file) : -1;
                                                             return handle >= 0;
                                                         });
    if (!started.ok)
    {
        const unsigned int module = Dizid::CErrorMgr::CreateModuleCode(Dizid::CErrorMgr::MainDeviceAction,
                                                                       Dizid::CErrorMgr::SubDeviceSdk);
        const QString text = WithName(tr("Upgrade failed!"));
        emit SignalNotice(text);
        qDizid::NoticeError(module, started.error, text, QString(), this);
        return;
    }
    m_lUpgradeHandle = handle;
    ui->m_pprogressBar_Update->setValue(0);
    LockForUpgrade(true);
    if (m_pUpgradeTimer == nullptr)
    {
        m_pUpgradeTimer = new QTimer(this);
        m_pUpgradeTimer->setObjectName(QStringLiteral("m_pUpgradeTimer"));
        m_pUpgradeTimer->setInterval(s_nUpgradePollMs);
        connect(m_pUpgradeTimer, &QTimer::timeout, this, &CDeviceConfig::UpdateOnTimer);
    }
    m_pUpgradeTimer->start();
}

void CDeviceConfig::UpdateOnTimer()
{
    // One poll at a time; the device is asked off the UI thread.
    if (!IsUpgrading() || m_bUpgradePolling)
        return;
    m_bUpgradePolling = true;
    using Poll = std::pair<int, int>; // state, progress
    const int handle = m_lUpgradeHandle;
    const std::function<int(int)> state = m_calls.upgradeState;
    const std::function<int(int)> progress = m_calls.upgradeProgress;
    m_pRunner->Start<Poll>(
        [handle, state, progress](const tagBatchControl&) -> Poll
        {
            const int now = state ? state(handle) : -1;
            return {now, progress ? progress(handle) : -1};
        },
        [this](Poll poll)
        {
            m_bUpgradePolling = false;
            ShowUpgradeState(poll.first, poll.second);
        });
}

void CDeviceConfig::ShowUpgradeState(int state, int progress)
{
    if (!IsUpgrading())
        return;
    if (progress > 0)
        ui->m_pprogressBar_Update->setValue(progress);
    if (state == DEZ_UPGRADE_RUNNING)
        return;
    // The operation ends before anything is said or asked: a question's own event loop must see
    // no further poll, and the device must not keep an upgrade open while it restarts.
    EndUpgrade();
    switch (state)
    {
    case DEZ_UPGRADE_SUCCEEDED:
        ui->m_pprogressBar_Update->setValue(s_nUpgradeFull);
        // The event list's latest row, which the main window's event line shows, tells this
        // result too: an earlier failure does not stay there as the last word.
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowEventInformation(WithName(tr("Upgrade is successful.")));
        OfferReboot(tr("Upgrade is successful. This will take effect after rebooting device, reboot now?"),
                    tr("Upgrade is successful."));
        return;
    // Each end says why, so that a damaged file and a broken link do not read alike.
    case DEZ_UPGRADE_FAILED:
        Notice(WithName(tr("Upgrade failed! The device refused the file: it is damaged or not made for "
                           "this device.")),
               true);
        break;
    case DEZ_UPGRADE_UNKNOWN:
        Notice(WithName(tr("Upgrade failed!")), true);
        break;
    case DEZ_UPGRADE_NETWORK:
        Notice(WithName(tr("Upgrade failed! The link to the device broke during the upgrade.")), true);
        break;
    case DEZ_UPGRADE_LANGUAGE:
        Notice(WithName(tr("Document language upgrade version does not match.")), true);
        break;
    default:
        break;
    }
    // A failed upgrade leaves no half-full bar that reads as one still under way.
    ui->m_pprogressBar_Update->setValue(0);
}

void CDeviceConfig::EndUpgrade()
{
    if (!IsUpgrading())
        return;
    if (m_pUpgradeTimer != nullptr)
        m_pUpgradeTimer->stop();
    EndInBackground(m_calls.closeUpgrade, std::exchange(m_lUpgradeHandle, -1));
    LockForUpgrade(false);
}
