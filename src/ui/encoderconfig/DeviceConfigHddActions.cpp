// The HDD page's actions.  The record dialogs (disk attribute, groups, quotas, draw frame,
// network disks, eSATA/miniSAS) edit working copies that the save writes; the RAID switch, the
// RAID dialog and the deletion of invalid disks act on the device at once.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/encoderconfig/EncoderDiskTexts.h"
#include "ui/encoderconfig/logic/DiskGroupTable.h"
#include "ui/encoderconfig/storage/DiskQuotaCfg.h"
#include "ui/encoderconfig/storage/ESATASASUsage.h"
#include "ui/encoderconfig/storage/HDDAttribute.h"
#include "ui/encoderconfig/storage/HDDDrawFrame.h"
#include "ui/encoderconfig/storage/HDDGroupAttribute.h"
#include "ui/encoderconfig/storage/NFSSettings.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cstring>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nFormatPollMs = 1000;
// Room between the Format key's text and its frame, either side.
constexpr int s_nFormatButtonMargin = 12;
constexpr int s_nQuotaEntries = 64;

// Every invalid disk at once (byte 8).
tagDEZ_INVALID_DISK_PARAM AllInvalidDisks()
{
    tagDEZ_INVALID_DISK_PARAM record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.allDisks = 1;
    return record;
}
} // namespace

void CDeviceConfig::InitialFormatTimer()
{
    m_nFormatPollMs = s_nFormatPollMs;
    m_pFormatTimer = new QTimer(this);
    m_pFormatTimer->setObjectName(QStringLiteral("m_pFormatTimer"));
    m_pFormatTimer->setSingleShot(true);
    connect(m_pFormatTimer, &QTimer::timeout, this, &CDeviceConfig::FormatOnTimer);
}

void CDeviceConfig::InitialDiskActions()
{
    // The button alone sizes its column, and the style sheet's size hint leaves no room beside the
    // text for the frame: it keeps room for its whole text and a margin either side.
    QPushButton* const format = ui->m_pHDDFromatBtn;
    format->setMinimumWidth(
        std::max(format->sizeHint().width(),
                 format->fontMetrics().horizontalAdvance(format->text()) + 2 * s_nFormatButtonMargin));
    connect(ui->m_pHDDFromatBtn, &QPushButton::clicked, this, &CDeviceConfig::FormatHDD);
    connect(ui->m_pHDDModBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyHDD);
    connect(ui->m_pHDDGroupBtn, &QPushButton::clicked, this, &CDeviceConfig::ShowHDDGroupDlg);
    connect(ui->m_pQuotaBtn, &QPushButton::clicked, this, &CDeviceConfig::OnQuotaBtnClick);
    connect(ui->m_pDrawFrameBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowDrawFrameQuota);
    connect(ui->m_pNFSBtn, &QPushButton::clicked, this, &CDeviceConfig::NFSConfig);
    connect(ui->m_pSATASASConfigBtn, &QPushButton::clicked, this, &CDeviceConfig::OnESATAminiSASConfig);
    connect(ui->m_pRaidConfigBtn, &QPushButton::clicked, this, &CDeviceConfig::OnRaidConfigBtnClick);
    // Every change by the user asks (a click, Space): the box is set back by the program unasked.
    connect(ui->m_pcheckBoxRaid, &QCheckBox::clicked, this, &CDeviceConfig::OnRaidEnabled);
    connect(ui->m_pHDDDeleteBtn, &QPushButton::clicked, this, &CDeviceConfig::OnDeleteHDD);
    connect(ui->m_pHDDTreeView, &QTreeView::clicked, this, &CDeviceConfig::EnableHDDButton);
    ui->m_pLogBackupBtn->setEnabled(true);
    connect(ui->m_pLogBackupBtn, &QPushButton::clicked, this, &CDeviceConfig::DeviceLogBackup);
}

void CDeviceConfig::EnableDiskActions()
{
    // The modify button waits for a click in the table; the device-log backup shows only where
    // the device supports it, and is then usable.
    ui->m_pHDDModBtn->setEnabled(false);
    ui->m_pLogBackupBtn->setEnabled(true);
    ui->m_pNFSBtn->setEnabled(m_struNetDiskCfg.Copy().CanWrite());
    ui->m_pSATASASConfigBtn->setEnabled(m_struESataMiniSas.Copy().CanWrite());
    ui->m_pRaidConfigBtn->setEnabled(true);
}

void CDeviceConfig::EnableHDDButton(const QModelIndex&)
{
    ui->m_pHDDFromatBtn->setEnabled(true);
    ui->m_pHDDModBtn->setEnabled(m_struHDCfg.Working().diskCount != 0);
}

void CDeviceConfig::ModifyHDD()
{
    std::vector<Qt::CheckState> checks;
    for (int row = 0; row < m_pHDDModel->rowCount(); ++row)
        checks.push_back(m_pHDDModel->item(row, 0)->checkState());
    // The row chosen, else the one ticked: a user who only ticked a disk's box means that disk.
    int row = ui->m_pHDDTreeView->currentIndex().row();
    for (int ticked = 0; row < 0 && ticked < static_cast<int>(checks.size()); ++ticked)
        if (checks[static_cast<size_t>(ticked)] == Qt::Checked)
            row = ticked;
    if (row < 0)
        return;
    const int number = m_pHDDModel->item(row, 0)->text().toInt() - 1;
    if (number < 0)
        return;
    DEZ_HDCFG& disks = m_struHDCfg.Working();
    // A row of no listed disk edits nothing (it would change another disk's settings).
    const int entry = qDizid::EncoderDisks::DiskEntryForRow(disks, number);
    if (entry < 0)
        return;
    CHDDAttribute dialog(this);
    dialog.SetTitle(tr("HDD Attribute Settings"));
    const int mode = ui->m_pcomboBox_StorageMode->currentData().isValid()
                         ? ui->m_pcomboBox_StorageMode->currentData().toInt()
                         : -1;
    dialog.SetDisk(number, disks.disks[entry].attribute, static_cast<int>(disks.disks[entry].group), mode);
    dialog.ShowHDDAttribute();
    if (dialog.exec() != 1)
        return;
    disks.disks[entry].attribute = static_cast<uint8_t>(dialog.Property());
    disks.disks[entry].group = static_cast<uint32_t>(dialog.Group());
    qDizid::EncoderDisks::ResetHDGroupInfo(m_struHDGroupCfg.Working(), disks);
    ShowDeviceInfo_HDD();
    ui->m_pHDDModBtn->setEnabled(false);
    for (int row = 0; row < m_pHDDModel->rowCount() && row < static_cast<int>(checks.size()); ++row)
        m_pHDDModel->item(row, 0)->setCheckState(checks[static_cast<size_t>(row)]);
}

const tagDEZ_IPPARACFG_V40* CDeviceConfig::IpChannelsForDialogs() const
{
    return m_bIPParamsAvailable ? &m_pIPParaCfgV40.Working() : nullptr;
}

void CDeviceConfig::ShowHDDGroupDlg()
{
    CHDDGroupAttribute dialog(this);
    dialog.SetTitle(tr("HDD Group Settings"));
    dialog.SetGroupInfo(m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_ANALOG],
                        m_struHDGroupCfg.Working(), IpChannelsForDialogs());
    dialog.ShowHDDGroupInfo();
    if (dialog.exec() == 1)
        m_struHDGroupCfg.Working() = dialog.Groups();
}

void CDeviceConfig::OnQuotaBtnClick()
{
    std::array<tagDEZ_DISK_QUOTA_CFG, s_nQuotaEntries> quotas;
    for (int entry = 0; entry < s_nQuotaEntries; ++entry)
        quotas[static_cast<size_t>(entry)] = m_struDiskQuota[static_cast<size_t>(entry)].Working();
    CDiskQuotaCfg dialog(this);
    dialog.SetTitle(tr("Quota Settings"));
    dialog.SetQuotaInfo(UserId(), quotas.data(), m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_ANALOG],
                        IpChannelsForDialogs(), m_struHDCfg.Working());
    if (dialog.exec() != 1)
        return;
    dialog.GetQuotaInfo(quotas.data());
    for (int entry = 0; entry < s_nQuotaEntries; ++entry)
        m_struDiskQuota[static_cast<size_t>(entry)].Working() = quotas[static_cast<size_t>(entry)];
}

void CDeviceConfig::OnShowDrawFrameQuota()
{
    CHDDDrawFrame dialog(this);
    dialog.SetTitle(tr("Draw Frame Settings"));
    dialog.Record() = m_struDrawFrameQuota.Working();
    dialog.ShowDrawFrameInfo();
    if (dialog.exec() == 1)
        m_struDrawFrameQuota.Working() = dialog.Record();
}

void CDeviceConfig::NFSConfig()
{
    CNFSSettings dialog(this);
    dialog.SetTitle(tr("Net Disk Settings"));
    dialog.Record() = m_struNetDiskCfg.Working();
    dialog.ShowNFSInfo(m_bSupportIPSAN);
    if (dialog.exec() == 1)
        m_struNetDiskCfg.Working() = dialog.Record();
}

void CDeviceConfig::OnESATAminiSASConfig()
{
    const Dizid::HardwareCapability& hardware = m_BasicCapability.HardwareCapability;
    ESATASASUsage dialog(this);
    dialog.SetTitle(tr("eSATA And miniSAS Usage"));
    dialog.Record() = m_struESataMiniSas.Working();
    dialog.ShowESATAminiSASInfo(hardware.eSATANum != 0, hardware.miniSASNum != 0);
    if (dialog.exec() == 1)
        m_struESataMiniSas.Working() = dialog.Record();
}

void CDeviceConfig::OnRaidConfigBtnClick()
{
    SetResultLine(QString());
    // The dialog changes arrays and disks at once: nothing in it is for a user without the right.
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No privilege.")), true);
    tagDEZ_RAID_ADAPTER_INFO adapter;
    std::memset(&adapter, 0, sizeof(adapter));
    bool read = false;
    const int user = UserId();
    const tagConfigSdk sdk = m_calls.records;
    m_pRunner->Run(tr("Loading..."),
                   [&adapter, &read, &sdk, user](const tagBatchControl&)
                   {
                       unsigned int returned = 0;
                       read = sdk.get && sdk.get(user, DEZ_GET_RAID_ADAPTER_INFO, 0, &adapter,
                                                 sizeof(adapter), &returned);
                   });
    if (!read)
        return Notice(WithName(tr("Failed to get the information of RAID adapter!")), true);
    if (!m_bX86NVR &&
        CWarningDlg::AskDestructive(
            tr("Array Settings"),
            tr("Entrance array setting will reset HDD parameters, are you sure you want to continue?"),
            this) != 1)
        return;
    {
        CRaidConfigDlg dialog(UserId(), this);
        dialog.SetTitle(tr("Array Settings"));
        dialog.SetRaidCapability(&m_RAIDAbility, m_dwRAIDAbilityError);
        dialog.SetSupportRaidType(adapter.raidTypes);
        dialog.SetDeviceRight([this] { return MayConfigureDevice(); });
        dialog.SetDeviceX86NVR(m_bX86NVR);
        dialog.exec();
    }
    if (GetDeviceConfig_HDD())
        ShowDeviceInfo_HDD();
    ui->m_pHDDModBtn->setEnabled(false);
}

void CDeviceConfig::ShowDeviceRaidMode()
{
    const QSignalBlocker blocker(ui->m_pcheckBoxRaid);
    ui->m_pcheckBoxRaid->setChecked(m_struDiskRaidInfo.Loaded().raidMode != 0);
}

void CDeviceConfig::OnRaidEnabled(bool checked)
{
    SetResultLine(QString());
    // The device's mode shows until it took the other one.
    ShowDeviceRaidMode();
    if (CWarningDlg::AskDestructive(
            tr("Raid Switch"),
            tr("Switch of the raid will take effect after rebooting device and it will "
               "close the config window, are you sure you want to continue?"),
            this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No privilege.")), true);
    // The working record takes the new mode only once the device did: a refused switch must not
    // ride along with the next save.
    tagDEZ_DISK_RAID_INFO written = m_struDiskRaidInfo.Working();
    written.raidMode = checked ? 1 : 0;
    bool ok = false;
    const int user = UserId();
    const tagConfigSdk sdk = m_calls.records;
    unsigned int error = 0;
    m_pRunner->Run(tr("Saving..."),
                   [&ok, &error, &sdk, &written, user](const tagBatchControl&)
                   {
                       ok = sdk.set && sdk.set(user, DEZ_SET_DISK_RAID_INFO, 0, &written, sizeof(written));
                       // The SDK keeps the error on the calling thread.
                       if (!ok && sdk.lastError)
                           error = sdk.lastError();
                   });
    if (!ok)
    {
        const QString reason = Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDeviceRefusal(error);
        const QString text = tr("Failed to save RAID information!") + QLatin1Char(' ') + reason;
        Notice(WithName(text), true);
        qDizid::ShowErrorBox(tr("Error"), text, this);
        return;
    }
    // The device restarts into the other mode: the dialog ends with its background work.
    m_struDiskRaidInfo.Working() = written;
    m_struDiskRaidInfo.Copy().Commit();
    StopNetworkFlowTest();
    CloseNow();
}

void CDeviceConfig::OnDeleteHDD()
{
    SetResultLine(QString());
    const tagDEZ_INVALID_DISK_PARAM record = AllInvalidDisks();
    bool ok = false;
    const int user = UserId();
    const auto remoteControl = m_calls.remoteControl;
    m_pRunner->Run(
        tr("Deleting..."), [&ok, &record, &remoteControl, user](const tagBatchControl&)
        { ok = remoteControl && remoteControl(user, DEZ_DEL_INVALID_DISK, &record, sizeof(record)); });
    if (!ok)
        return Notice(tr("Delete invalid disks failed."), false);
    Notice(tr("Delete invalid disks successful."), false);
    LoadPageRecords(PageWidget(PageHDD), {&m_struHDCfg.Copy(), &m_struWorkState.Copy()});
    ShowDeviceInfo_HDD();
}
