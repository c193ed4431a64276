// The HDD page of the encoder configuration dialog: the disk table from the disk configuration
// (or from the work state when the device lists no disks there), the storage modes and which
// disk actions the device offers.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/widgets/views/view/TableView.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/encoderconfig/EncoderDiskTexts.h"
#include "ui/encoderconfig/RowRoom.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <array>

using namespace qDizid::EncoderConfig;

namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nDiskTypeServer200 = 200;
constexpr int s_nDiskTypeHybridEncoder = 2301;
constexpr int s_nDiskQuotaChannels = 64;
constexpr int s_nDiskStatusNotFound = 14;
constexpr int s_nDiskCodeRole = Qt::UserRole;
constexpr uint8_t s_nDiskArrayBit = 0x20;

enum DiskColumn
{
    ColumnNumber,
    ColumnDriver,
    ColumnCapacity,
    ColumnFree,
    ColumnStatus,
    ColumnType,
    ColumnGroup,
    ColumnAttribute,
    ColumnCount
};

// The shown columns as wide as their captions and the texts the rows show, fitted afresh (a column
// shown again, shorter texts), the last shown one taking what the page leaves.  Returns the row's
// width.
int FitDiskColumns(QTreeView* table, const QStandardItemModel& model)
{
    QHeaderView* header = table->header();
    QMap<int, QStringList> samples;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column)
            if (const QStandardItem* item = model.item(row, column))
                samples[column] << item->text();
    int last = -1;
    for (int column = 0; column < ColumnCount; ++column)
    {
        // The header's own measure knows the style sheet's padding, which the font alone does not.
        header->resizeSection(column, header->sectionSizeHint(column));
        if (!header->isSectionHidden(column))
            last = column;
    }
    return qDizid::FitColumns(header, last, samples);
}

// A disk's size with its unit: a bare number read as megabytes here and gigabytes in the RAID
// dialog.
QString MegabyteText(qint64 megabytes)
{
    return CDeviceConfig::tr("%1 MB").arg(megabytes);
}

const Dizid::CDeviceAbilityMgr& DiskAbility()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

// The device parameters' support bits (byte 133) and storage mode (byte 136).
uint8_t DiskSupportBits(const DEZ_DEVICECFG_V40& device)
{
    return DEZ_SupportBits(device);
}
int DiskStorageMode(const DEZ_DEVICECFG_V40& device)
{
    return DEZ_StorageMode(device);
}

// The device answers that it has no RAID adapter record (worker side).  Any other failure leaves
// the array settings offered: their own read says why when they are opened.
bool RaidAdapterRefused(const tagConfigSdk& sdk, int user)
{
    tagDEZ_RAID_ADAPTER_INFO adapter{};
    unsigned int returned = 0;
    if (sdk.get(user, DEZ_GET_RAID_ADAPTER_INFO, 0, &adapter, sizeof(adapter), &returned))
        return false;
    return sdk.lastError && sdk.lastError() == DEZ_ERR_UNSUPPORTED;
}

QList<QStandardItem*> DiskRow(const std::array<QString, ColumnCount>& texts, int code)
{
    QList<QStandardItem*> row;
    for (const QString& text : texts)
    {
        auto* item = new QStandardItem(text);
        item->setEditable(false);
        row << item;
    }
    row[ColumnNumber]->setCheckable(true);
    row[ColumnNumber]->setCheckState(Qt::Unchecked);
    row[ColumnStatus]->setData(code, s_nDiskCodeRole);
    return row;
}

// The style sheet's size hint for a combo box leaves no room for its longest item beside the
// frame and the drop-down arrow; the page's box is given that room.
void KeepRoomForItems(QComboBox* box)
{
    constexpr int s_nStorageModeTextMargin = 12; // either side of the text
    constexpr int s_nStorageModeArrowWidth = 20;
    int widest = 0;
    for (int item = 0; item < box->count(); ++item)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(item)));
    box->setMinimumWidth(
        std::max(box->sizeHint().width(), widest + 2 * s_nStorageModeTextMargin + s_nStorageModeArrowWidth));
}
} // namespace

void CDeviceConfig::AddDiskRecords()
{
    for (int channel = 1; channel <= s_nDiskQuotaChannels; ++channel)
        m_struDiskQuota.push_back(m_records.Add<tagDEZ_DISK_QUOTA_CFG>(
            {DEZ_GET_DISK_QUOTA_CFG, DEZ_SET_DISK_QUOTA_CFG, channel, tr("Quota")}));
}

void CDeviceConfig::InitialDiskControls()
{
    m_pHDDModel = new QStandardItemModel(0, ColumnCount, this);
    m_pHDDModel->setHorizontalHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"),
                                            tr("Free Space(MB)"), tr("Status"), tr("Type"),
                                            tr("HDD Array No."), tr("Attribute")});
    ui->m_pHDDTreeView->setModel(m_pHDDModel);
    ui->m_pHDDTreeView->setRootIsDecorated(false);
    // Each column as wide as its caption and texts ("Read-Write", "Free Space(MB)"); where the page
    // is narrower than the row the dialog widens: no disk's value or caption is shortened, and
    // "Attribute" never hides behind a sideways scroll.
    m_pDiskRowRoom = new CRowRoom(ui->m_pHDDTreeView);
    // The header's check box ticks or clears every disk at once, and follows the rows' boxes.
    ui->m_pHDDTreeView->SetHeaderCheckState(ColumnNumber, false);
    connect(ui->m_pcomboBox_StorageMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnShowStorageMode);
}

tagStorageInput CDeviceConfig::StorageInput() const
{
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    tagStorageInput input;
    input.basicRead = m_BasicCapability.supported;
    input.softwarePresent = input.basicRead && software.supported;
    input.groupConfig = input.basicRead && software.HDgroupConfig;
    input.noDiskQuota = input.basicRead && software.NotSupportDiskQuota;
    input.drawFrame = input.basicRead && software.DrawFrameRecord;
    input.quotaByType = DiskAbility().IsSupportQuotaSettings(DeviceType());
    return input;
}

bool CDeviceConfig::ESataPorts() const
{
    const Dizid::HardwareCapability& hardware = m_BasicCapability.HardwareCapability;
    return m_BasicCapability.supported && hardware.supported &&
           (hardware.eSATANum != 0 || hardware.miniSASNum != 0);
}

bool CDeviceConfig::ChangePagetoHDD()
{
    return ShowPage(PageHDD);
}

bool CDeviceConfig::GetDeviceConfig_HDD()
{
    const int type = DeviceType();
    m_bX86NVR = DiskAbility().IsDeviceX86NVR(type);
    const tagStorageInput storage = StorageInput();
    std::vector<CRecordCopy*> records = {&m_struNetDiskCfg.Copy(), &m_struHDCfg.Copy()};
    if (storage.groupConfig)
        records.push_back(&m_struHDGroupCfg.Copy());
    records.push_back(&m_struWorkState.Copy());
    if (storage.drawFrame)
        records.push_back(&m_struDrawFrameQuota.Copy());
    if (ESataPorts())
        records.push_back(&m_struESataMiniSas.Copy());
    if (m_bX86NVR)
        records.push_back(&m_struDiskRaidInfo.Copy());
    if (QuotasRead(storage))
        for (int channel : QuotaChannels())
            records.push_back(&m_struDiskQuota[channel - 1].Copy());
    records = WithoutKeptEdits(std::move(records));
    const RecordRead read = qDizid::ConfigKit::DeviceReader(m_calls.records, m_login);
    std::vector<CRecordSet::tagReadOutcome> outcomes;
    Dizid::RAID raid;
    unsigned int raidError = 0;
    const int user = UserId();
    const bool arrayBit = (DiskSupportBits(m_struDeviceCfgV40.Working()) & s_nDiskArrayBit) != 0;
    const tagConfigSdk sdk = m_calls.records;
    bool noAdapter = false;
    const bool finished = m_pRunner->Run(tr("Loading..."),
                                         [&](const tagBatchControl& control)
                                         {
                                             m_calls.raidAbility(raid, raidError, user);
                                             // "Raid Config" only where an adapter answers.
                                             if ((raid.supported || arrayBit) && sdk.get)
                                                 noAdapter = RaidAdapterRefused(sdk, user);
                                             outcomes = m_records.Read(records, read, control);
                                         });
    const tagLoadReport report = CRecordSet::Apply(outcomes, records.size(), !finished);
    if (!finished)
        return false;
    m_RAIDAbility = std::move(raid);
    m_dwRAIDAbilityError = raidError;
    m_bNoRaidAdapter = noAdapter;
    return ShowReadFailures(PageWidget(PageHDD), report);
}

std::vector<int> CDeviceConfig::QuotaChannels() const
{
    // Only channels 1-64 have a quota entry.
    std::vector<int> channels;
    const int analog =
        std::min<int>(m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_ANALOG], s_nDiskQuotaChannels);
    for (int channel = 1; channel <= analog; ++channel)
        channels.push_back(channel);
    if (!m_bIPParamsAvailable)
        return channels;
    const tagDEZ_IPPARACFG_V40& ipParams = m_pIPParaCfgV40.Working();
    for (int slot = 0; slot < DEZ_MAX_CHANNELS; ++slot)
    {
        const long long channel = static_cast<long long>(ipParams.ipChanStart) + slot;
        if (ipParams.ipChanSources[slot].direct.srcDevIndex != 0 && channel >= 1 &&
            channel <= s_nDiskQuotaChannels)
            channels.push_back(static_cast<int>(channel));
    }
    return channels;
}

void CDeviceConfig::ShowHDDStorageMode()
{
    const tagStorageModes modes = StorageModes(StorageInput());
    const QSignalBlocker blocker(ui->m_pcomboBox_StorageMode);
    ui->m_pcomboBox_StorageMode->clear();
    const std::pair<const char*, int> items[] = {{QT_TR_NOOP("HDD Group Attribute"), StorageGroups},
                                                 {QT_TR_NOOP("Quota"), StorageQuota},
                                                 {QT_TR_NOOP("Draw Frame"), StorageDrawFrame}};
    for (const auto& [text, mode] : items)
        if (std::find(modes.offered.begin(), modes.offered.end(), mode) != modes.offered.end())
            ui->m_pcomboBox_StorageMode->addItem(tr(text), mode);
    KeepRoomForItems(ui->m_pcomboBox_StorageMode);
    ui->m_pHDDGroupBtn->setVisible(modes.groupButton);
    ui->m_pQuotaBtn->setVisible(modes.quotaButton);
    ui->m_pDrawFrameBtn->setVisible(modes.drawFrameButton);
    if (!modes.frameShown)
        HideStorageModeFrame();
}

bool CDeviceConfig::StorageModeOffered() const
{
    return !StorageModes(StorageInput()).offered.empty() && DeviceType() != s_nDiskTypeHybridEncoder;
}

void CDeviceConfig::AddHddRows(CConfigPage* page)
{
    page->AddRecordPart(m_struDeviceCfgV40.Copy(), DeviceByteOffset(DEZ_StorageMode), 1);
    page->Fields().Add(
        Kit::When([this] { return StorageModeOffered(); },
                  Kit::DataCombo(
                      ui->m_pcomboBox_StorageMode, m_struDeviceCfgV40,
                      [](DEZ_DEVICECFG_V40& device) -> uint8_t& { return DEZ_StorageMode(device); },
                      tr("Storage Mode"))));
}

void CDeviceConfig::ShowDeviceInfo_HDD()
{
    const DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    const int type = DeviceType();
    const bool raidMode = m_struDiskRaidInfo.Working().raidMode == 1;
    ui->m_pRaidConfigBtn->setVisible(
        !m_bNoRaidAdapter && (m_RAIDAbility.supported || (DiskSupportBits(device) & s_nDiskArrayBit) != 0));
    ui->m_pSATASASConfigBtn->setVisible(ESataPorts());
    ui->m_pLogBackupBtn->setVisible(DiskAbility().IsSupportCustomPro(type));
    const bool deleteInvalid =
        m_BasicCapability.supported && m_BasicCapability.SoftwareCapability.DelInvalidDisk;
    ui->m_pHDDDeleteBtn->setVisible(deleteInvalid);
    // Enabled again below only while the table lists an invalid disk.
    ui->m_pHDDDeleteBtn->setEnabled(false);
    ui->m_pcheckBoxRaid->setVisible(m_bX86NVR);
    if (m_bX86NVR)
    {
        const QSignalBlocker blocker(ui->m_pcheckBoxRaid);
        ui->m_pcheckBoxRaid->setChecked(raidMode);
    }
    m_iStorageModeLoaded = DiskStorageMode(device);
    ui->m_pcomboBox_StorageMode->setCurrentIndex(ui->m_pcomboBox_StorageMode->findData(m_iStorageModeLoaded));
    OnShowStorageMode(ui->m_pcomboBox_StorageMode->currentIndex());
    // The network disks' own read tells whether the device answers for them.
    if (m_struNetDiskCfg.Copy().GetState() != CRecordCopy::State::Loaded)
        ui->m_pNFSBtn->setEnabled(false);
    if (m_bX86NVR)
        ui->m_pRaidConfigBtn->setVisible(raidMode);
    if (m_struHDCfg.Working().diskCount != 0)
        ShowDiskTable();
    else
        ShowWorkStateDisks();
    QPushButton* const modeButtons[] = {ui->m_pHDDGroupBtn, ui->m_pQuotaBtn, ui->m_pDrawFrameBtn};
    if (m_iStorageModeLoaded >= StorageGroups && m_iStorageModeLoaded <= StorageDrawFrame &&
        !modeButtons[m_iStorageModeLoaded]->isEnabled())
        ui->m_pcomboBox_StorageMode->setEnabled(false);
    if (type == s_nDiskTypeHybridEncoder)
        HideStorageModeFrame();
    if (type == s_nDiskTypeHybridEncoder)
        for (QWidget* widget :
             std::initializer_list<QWidget*>{ui->m_pNFSBtn, ui->m_pcheckBoxRaid, ui->m_pRaidConfigBtn,
                                             ui->m_pHDDModBtn, ui->m_pSATASASConfigBtn, ui->m_pLogBackupBtn})
            widget->setVisible(false);
    EnableDiskActions();
}

void CDeviceConfig::HideStorageModeFrame()
{
    // The storage-mode rows of the page: caption, rule, mode box and the modes' buttons.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->m_plabel_StorageMode, ui->line_Storage,
                                                           ui->m_pcomboBox_StorageMode, ui->m_pHDDGroupBtn,
                                                           ui->m_pQuotaBtn, ui->m_pDrawFrameBtn})
        widget->setVisible(false);
}

void CDeviceConfig::ShowDiskTable()
{
    const DEZ_HDCFG& disks = m_struHDCfg.Working();
    const int type = DeviceType();
    m_pHDDModel->removeRows(0, m_pHDDModel->rowCount());
    // A count beyond the record lists the record's entries; a negative one lists none.
    const int count = std::min(static_cast<int>(disks.diskCount), DEZ_MAX_DISKS);
    bool invalidDisk = false;
    for (int entry = 0; entry < count; ++entry)
    {
        const DEZ_SINGLE_HD& disk = disks.disks[entry];
        std::array<QString, ColumnCount> texts;
        texts[ColumnNumber] = QString::number(static_cast<int>(disk.diskNumber) + 1);
        texts[ColumnDriver] = QString(QChar(disk.diskDriver));
        texts[ColumnCapacity] = MegabyteText(disk.capacity);
        texts[ColumnFree] = MegabyteText(disk.freeSpace);
        texts[ColumnStatus] = DiskStatusText(static_cast<int>(disk.diskStatus));
        texts[ColumnType] = DiskTypeText(disk.diskType);
        texts[ColumnGroup] = tr("Group") + QString::asprintf("%02d", static_cast<int>(disk.group));
        texts[ColumnAttribute] = DiskAttributeText(disk.attribute);
        m_pHDDModel->appendRow(DiskRow(texts, static_cast<int>(disk.diskStatus)));
        invalidDisk = invalidDisk || static_cast<int>(disk.diskStatus) == s_nDiskStatusNotFound;
    }
    if (type == s_nDiskTypeServer200)
    {
        ui->m_pHDDTreeView->setColumnHidden(ColumnGroup, true);
        ui->m_pHDDTreeView->setColumnHidden(ColumnAttribute, true);
    }
    else if (type != s_nDiskTypeHybridEncoder)
        ui->m_pHDDTreeView->setColumnHidden(ColumnDriver, true);
    m_pDiskRowRoom->SetRowWidth(FitDiskColumns(ui->m_pHDDTreeView, *m_pHDDModel));
    if (invalidDisk)
        ui->m_pHDDDeleteBtn->setEnabled(true);
}

void CDeviceConfig::ShowWorkStateDisks()
{
    ui->m_pHDDGroupBtn->setEnabled(false);
    ui->m_pHDDFromatBtn->setEnabled(false);
    for (int column : {ColumnDriver, ColumnType, ColumnGroup, ColumnAttribute})
        ui->m_pHDDTreeView->setColumnHidden(column, true);
    m_pHDDModel->removeRows(0, m_pHDDModel->rowCount());
    bool invalidDisk = false;
    bool listed = false;
    const DEZ_WORKSTATE_V30& state = m_struWorkState.Working();
    for (int slot = 0; slot < DEZ_MAX_DISKS; ++slot)
    {
        const DEZ_DISKSTATE& disk = state.disks[slot];
        if (disk.capacityMB == 0)
            continue;
        std::array<QString, ColumnCount> texts;
        texts[ColumnNumber] = QString::number(slot + 1);
        texts[ColumnCapacity] = MegabyteText(disk.capacityMB);
        texts[ColumnFree] = MegabyteText(disk.freeMB);
        texts[ColumnStatus] = DiskStateText(static_cast<int>(disk.status));
        m_pHDDModel->appendRow(DiskRow(texts, static_cast<int>(disk.status)));
        invalidDisk = invalidDisk || static_cast<int>(disk.status) == s_nDiskStatusNotFound;
        listed = true;
    }
    ui->m_pHDDFromatBtn->setEnabled(listed);
    m_pDiskRowRoom->SetRowWidth(FitDiskColumns(ui->m_pHDDTreeView, *m_pHDDModel));
    if (invalidDisk)
        ui->m_pHDDDeleteBtn->setEnabled(true);
}

void CDeviceConfig::OnShowStorageMode(int iIndex)
{
    const int mode = ui->m_pcomboBox_StorageMode->itemData(iIndex).toInt();
    if (mode < StorageGroups || mode > StorageDrawFrame)
        return;
    ui->m_pHDDGroupBtn->setEnabled(mode == StorageGroups);
    ui->m_pQuotaBtn->setEnabled(mode == StorageQuota);
    ui->m_pDrawFrameBtn->setEnabled(mode == StorageDrawFrame);
}
