// The Channels page's actions and the Zero channel page's order button: analog channels switched
// on and off, IP channels added, changed and removed, an IP camera's address and password, the
// custom stream protocols and the zero channel's window order.  Each edits the dialog's working
// records; the save writes them.  The camera's address and password changes and the refresh
// write the Channels page at once.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/PageHost.h"
#include "ui/encoderconfig/channels/IPCConfig.h"
#include "ui/encoderconfig/channels/IPCCustomProtocol.h"
#include "ui/encoderconfig/channels/IPCParameter.h"
#include "ui/encoderconfig/channels/IPCPawwsord.h"
#include "ui/encoderconfig/channels/ZeroOrder.h"
#include "ui/encoderconfig/logic/ChannelPageRules.h"
#include "ui/encoderconfig/logic/SaveRecordTable.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QComboBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

using namespace qDizid::EncoderConfig;

namespace
{
const char* const s_pAnalogOn = ":/images/DeviceConfig/Analog_Channel.png";
const char* const s_pAnalogOff = ":/images/DeviceConfig/Analog_Channel_disable.png";

const Dizid::CDeviceAbilityMgr& ChannelAbility()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

// A record the device takes but never answers (a camera's address or password, a channel's
// adding mode), kept among the dialog's records until a save writes it.  A later change of the
// same key replaces it.
template <class Record>
void QueueWrite(CRecordSet& records, const tagRecordKey& key, const Record& value)
{
    CRecordCopy* copy = records.Find(key);
    if (copy == nullptr)
    {
        copy = &records.Add<Record>(key).Copy();
        const Record zeros{};
        copy->SetLoaded(&zeros, sizeof(zeros));
    }
    std::memcpy(copy->WorkingBytes(), &value, sizeof(value));
}

int ItemChannel(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toInt();
}
} // namespace

void CDeviceConfig::InitialChannelActions()
{
    const std::pair<QPushButton*, void (CDeviceConfig::*)()> actions[] = {
        {ui->m_pAnalogChannelBtn, &CDeviceConfig::SetAnalogChannel},
        {ui->m_pDigitalAddBtn, &CDeviceConfig::AddIPC},
        {ui->m_pDigitalModifyBtn, &CDeviceConfig::ModifyIPC},
        {ui->m_pDigitalRemBtn, &CDeviceConfig::DeleteIPC},
        {ui->m_pIPCNetCfgBtn, &CDeviceConfig::OnShowIPCConfig},
        {ui->m_pIPCPasswordCfgBtn, &CDeviceConfig::OnShowIPCPasswordCfg},
        {ui->m_pRefreshBtn, &CDeviceConfig::OnRefreshCamera},
        {ui->m_pProManageBtn, &CDeviceConfig::OnShowCustomProCfg}};
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, action);
    // Those that act on a selected channel wait for one.
    for (QPushButton* button : {ui->m_pDigitalAddBtn, ui->m_pRefreshBtn, ui->m_pProManageBtn})
        button->setEnabled(true);
    connect(ui->m_pAnalogView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::SlotAnalogSelectionChanged);
    connect(ui->m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::SlotDigitalSelectionChanged);
}

void CDeviceConfig::InitialZeroActions()
{
    ui->m_ppushButton_zero_settings->setEnabled(true);
    connect(ui->m_ppushButton_zero_settings, &QPushButton::clicked, this, &CDeviceConfig::ZeroChannelSet);
}

void CDeviceConfig::SlotAnalogSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    if (selected.indexes().isEmpty())
        return ui->m_pAnalogChannelBtn->setEnabled(false);
    ui->m_pAnalogChannelBtn->setEnabled(true);
    const int channel = selected.indexes().first().data(Qt::UserRole).toInt();
    const bool enabled = m_pIPParaCfgV40.Working().analogEnabled[channel] != 0;
    ui->m_pAnalogChannelBtn->setText(enabled ? tr("Disable") : tr("Enable"));
}

void CDeviceConfig::AddChannelRecords(CConfigPage* page)
{
    // The page has no field of its own: its lists and dialogs edit these records, and its list
    // entry is marked while they differ.
    page->AddRecord(m_pIPParaCfgV40.Copy());
    for (const CRecordRef<DEZ_CUSTOM_PROTOCAL>& protocol : m_struCustomProtocol)
        page->AddRecord(protocol.Copy());
}

void CDeviceConfig::MarkPageChanged(int page)
{
    if (CConfigPage* made = m_pHost->MadePage(page))
        emit made->SignalChanged();
}

void CDeviceConfig::SetAnalogChannel()
{
    const QList<QListWidgetItem*> selected = ui->m_pAnalogView->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem* item = selected.first();
    uint8_t& enabled = m_pIPParaCfgV40.Working().analogEnabled[ItemChannel(item)];
    enabled = enabled != 0 ? 0 : 1;
    item->setData(Qt::DecorationRole, QIcon(QString::fromLatin1(enabled != 0 ? s_pAnalogOn : s_pAnalogOff)));
    ui->m_pAnalogChannelBtn->setText(enabled != 0 ? tr("Disable") : tr("Enable"));
    MarkPageChanged(PageChannels);
}

void CDeviceConfig::SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    const bool any = !selected.indexes().isEmpty();
    ui->m_pDigitalModifyBtn->setEnabled(any);
    ui->m_pDigitalRemBtn->setEnabled(any);
    const int type = DeviceType();
    const bool net = ChannelAbility().IsSupportIPCNetCfg(type);
    const bool password = ChannelAbility().IsSupportIPCPassword(type);
    bool qualifies = false;
    if (any)
    {
        const int channel = selected.indexes().first().data(Qt::UserRole).toInt();
        qualifies = CameraQualifies(m_pIPParaCfgV40.Working(), channel,
                                    OwnProtocolType(m_struIPCProtoList.Working()));
        // A channel bound to a PoE port of the recorder cannot be removed.
        const auto ability = m_mapDynChannelAbility.find(m_iStartDChan + channel);
        if (m_bSupportNICSelect && ability != m_mapDynChannelAbility.end())
            ui->m_pDigitalRemBtn->setEnabled(!ability->second.chanNICConfig.NICSelect);
    }
    if (net)
        ui->m_pIPCNetCfgBtn->setEnabled(qualifies);
    if (password)
        ui->m_pIPCPasswordCfgBtn->setEnabled(qualifies);
}

bool CDeviceConfig::RunIpChannelDialog(int channel)
{
    CIPCParameter dialog(this);
    dialog.SetTitle(tr("IPC Parameters"));
    dialog.m_bModify = channel >= 0;
    dialog.m_iChannelIndex = channel;
    dialog.m_iStartChan = m_iStartDChan;
    dialog.m_bNICSelect = m_bSupportNICSelect;
    dialog.m_lUserID = UserId();
    dialog.m_wDevType = DeviceType();
    dialog.m_pDynChanAbility = &m_mapDynChannelAbility;
    dialog.SetIpParaCfg(m_pIPParaCfgV40.Working());
    dialog.m_byIPChanNum = m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_IP];
    dialog.m_struProtoList = m_struIPCProtoList.Working();
    dialog.ShowIPCParameterInfo();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_iChosenIpChannel = dialog.m_iChannelIndex;
    if (dialog.m_bPoeModeChanged && dialog.m_pPoeAddMode != nullptr)
    {
        tagDEZ_POE_CHANNEL_ADD_MODE mode = *dialog.m_pPoeAddMode;
        mode.size = sizeof(mode);
        const int number = m_iStartDChan + m_iChosenIpChannel;
        QueueWrite(m_records, {0, DEZ_SET_POE_CHANNEL_ADD_MODE, number, tr("PoE Mode ")}, mode);
    }
    m_pIPParaCfgV40.Working() = dialog.IpParaCfg();
    MarkPageChanged(PageChannels);
    return true;
}

namespace
{
QString ChannelLimitText()
{
    return QObject::tr("Channel number already achieved maximum.");
}
} // namespace

void CDeviceConfig::AddIPC()
{
    if (ui->m_pDigitalView->count() >= m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_IP])
        return Notice(ChannelLimitText(), false);
    if (!RunIpChannelDialog(-1))
        return;
    const int channel = m_iChosenIpChannel;
    const bool refreshable = ChannelAbility().IsSupportChannelRefresh(DeviceType());
    auto* item = new QListWidgetItem(QIcon(refreshable ? ":/images/DeviceConfig/Digital_Channel_disable.png"
                                                       : ":/images/DeviceConfig/Digital_Channel.png"),
                                     IpChannelText(channel));
    item->setData(Qt::UserRole, channel);
    item->setToolTip(item->text());
    item->setSizeHint(QSize(112, 80)); // as the lists' grid
    ui->m_pDigitalView->addItem(item);
    if (IsPageLoaded(PageFiles))
        for (QComboBox* box : {ui->m_pcomboBoxChannel, ui->m_pSnapshotChannelCmb})
            box->addItem(IpChannelText(channel), m_iStartDChan + channel - 1);
    ui->m_pDigitalView->setCurrentItem(item);
}

void CDeviceConfig::ModifyIPC()
{
    const QList<QListWidgetItem*> selected = ui->m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ui->m_pDigitalView->row(selected.first());
    RunIpChannelDialog(ItemChannel(selected.first()));
    ui->m_pDigitalView->setCurrentRow(row);
}

void CDeviceConfig::DeleteIPC()
{
    const QList<QListWidgetItem*> selected = ui->m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return;
    if (CWarningDlg::AskDestructive(tr("Delete Channel"), tr("Are you sure you want to delete channel?"),
                                    this) != 1)
        return;
    const int row = ui->m_pDigitalView->row(selected.first());
    const int channel = ItemChannel(selected.first());
    RemoveIpChannel(m_pIPParaCfgV40.Working(), channel);
    delete ui->m_pDigitalView->takeItem(row);
    if (IsPageLoaded(PageFiles))
    {
        const int value = m_iStartDChan + channel - 1;
        if (ui->m_pcomboBoxChannel->currentData().toInt() == value)
            ui->m_pFileTableView->Clear();
        for (QComboBox* box : {ui->m_pcomboBoxChannel, ui->m_pSnapshotChannelCmb})
            box->removeItem(box->findData(value));
    }
    ui->m_pDigitalView->setCurrentRow(std::max(row - 1, 0));
    MarkPageChanged(PageChannels);
    // A channel is free again: the limit's refusal no longer holds.
    if (m_pResultLabel->text() == ChannelLimitText())
        Notice(QString(), false);
}

bool CDeviceConfig::CurrentCameraOnline(const QListWidgetItem* item)
{
    if (IsChannelOnline(m_pIPParaCfgV40.Working(), ItemChannel(item)))
        return true;
    Notice(WithName(tr("The channel is offline.")), true);
    return false;
}

void CDeviceConfig::OnShowIPCConfig()
{
    const QList<QListWidgetItem*> selected = ui->m_pDigitalView->selectedItems();
    if (selected.isEmpty() || !CurrentCameraOnline(selected.first()))
        return;
    const int channel = ItemChannel(selected.first());
    tagDEZ_IPPARACFG_V40& record = m_pIPParaCfgV40.Working();
    const int device = ChannelDevice(record, channel);
    CIPCConfig dialog(this);
    dialog.SetTitle(tr("IPC Net Parameter Config"));
    dialog.GetNetAndName(CameraAddress(record, device),
                         device >= 0 ? QString::number(record.ipDevices[device].ipDevPort) : QString(),
                         selected.first()->text());
    dialog.ShowIPCInfo();
    if (dialog.exec() != QDialog::Accepted || !dialog.IsChanged())
        return;
    QueueWrite(m_records, {0, DEZ_SET_IPC_NETCFG, m_iStartDChan + channel, IpChannelText(channel)},
               dialog.NetCfg());
    PutCameraAddress(record, device, dialog.NetCfg());
    OnRefreshCamera();
}

void CDeviceConfig::OnShowIPCPasswordCfg()
{
    QListWidgetItem* item = ui->m_pDigitalView->currentItem();
    if (item == nullptr || !CurrentCameraOnline(item))
        return;
    const int channel = ItemChannel(item);
    CIPCPawwsord dialog(this);
    dialog.SetTitle(tr("IPC Password Config"));
    dialog.ShowIPCInfo(item->text());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The recorder judges the old password: both travel together, and the recorder's copy of
    // the camera's password is never read into the dialog nor changed here.
    tagDEZ_IPC_PASSWD change = dialog.PasswordRecord();
    QueueWrite(m_records, {0, DEZ_SET_IPC_PASSWD, m_iStartDChan + channel, IpChannelText(channel)}, change);
    std::memset(&change, 0, sizeof(change));
    OnRefreshCamera();
}

void CDeviceConfig::OnRefreshCamera()
{
    if (!WriteChannelShare())
        return;
    // A failure is reported now rather than by some later save.
    if (!qDizid::EncoderSave::FailedItemsText(m_iSaveStatus).isEmpty())
        CheckSaveState();
    else if (std::exchange(m_bDeviceRebooting, false))
        Notice(tr("Save settings successful. Device is rebooting now..."), false);
    // The page then shows what the recorder holds; a failed read keeps the record as it was.
    CRecordCopy& channels = m_pIPParaCfgV40.Copy();
    const auto* working = static_cast<const unsigned char*>(channels.WorkingBytes());
    const std::vector<unsigned char> before(working, working + channels.Size());
    LoadPageRecords(PageWidget(PageChannels), {&channels});
    if (channels.GetState() != CRecordCopy::State::Loaded)
        channels.SetLoaded(before.data(), before.size());
    ShowDeviceInfo_Channel();
    MarkPageChanged(PageChannels);
}

bool CDeviceConfig::WriteChannelShare()
{
    // The other pages' changed records are set aside while the Channels page's are written, and
    // then hold their edits again, as their controls still show them: nothing else is written,
    // loaded again or taken as the device's.
    std::vector<std::pair<CRecordCopy*, std::vector<unsigned char>>> aside;
    for (CRecordCopy* record : m_records.Differing())
    {
        const qDizid::EncoderSave::tagSaveRecordRow* row =
            qDizid::EncoderSave::FindSaveRecordRow(record->Key().setCommand);
        if (row != nullptr && row->page == PageChannels)
            continue;
        const auto* bytes = static_cast<const unsigned char*>(record->WorkingBytes());
        aside.emplace_back(record, std::vector<unsigned char>(bytes, bytes + record->Size()));
        record->Revert();
    }
    const bool write = MayRestartOnSave();
    if (write)
    {
        // The network's mode and restart are the Network page's, judged when that page is saved.
        tagSaveJudgement judgement = JudgeBeforeWrite();
        judgement.networkReboot = false;
        judgement.workMode = -1;
        WriteDifferingRecords(judgement);
    }
    for (const auto& [record, bytes] : aside)
        std::memcpy(record->WorkingBytes(), bytes.data(), bytes.size());
    return write;
}

void CDeviceConfig::SettleChannelWrites(const tagSaveReport& report)
{
    // A camera's password leaves no copy once the recorder took it.
    for (const tagRecordKey& key : report.written)
        if (key.setCommand == DEZ_SET_IPC_PASSWD)
            if (CRecordCopy* record = m_records.Find(key))
            {
                const tagDEZ_IPC_PASSWD zeros{};
                record->SetLoaded(&zeros, sizeof(zeros));
            }
    // A refused camera change names its channel; it stays queued for the next save.
    for (const tagRecordFailure& failure : report.failed)
    {
        const unsigned int command = failure.key.setCommand;
        if (command != DEZ_SET_IPC_PASSWD && command != DEZ_SET_IPC_NETCFG)
            continue;
        const QString channel = IpChannelText(failure.key.channel - m_iStartDChan);
        const QString text = command == DEZ_SET_IPC_PASSWD && failure.error == DEZ_ERR_PASSWORD
                                 ? tr("%1: the old password is wrong.").arg(channel)
                             : command == DEZ_SET_IPC_PASSWD
                                 ? tr("%1: password not changed (error %2).").arg(channel).arg(failure.error)
                                 : tr("%1: address not changed (error %2).").arg(channel).arg(failure.error);
        Notice(WithName(text), true);
    }
}

void CDeviceConfig::OnShowCustomProCfg()
{
    CIPCCustomProtocol dialog(this);
    dialog.SetTitle(tr("Custom Protocol Management"));
    Dizid::tagCustomProtocols lent{};
    const size_t count = std::min(m_struCustomProtocol.size(), std::size(lent.protocols));
    for (size_t protocol = 0; protocol < count; ++protocol)
        lent.protocols[protocol] = m_struCustomProtocol[protocol].Working();
    dialog.SetCustomPros(lent);
    dialog.ShowCustomProInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (size_t protocol = 0; protocol < count; ++protocol)
        m_struCustomProtocol[protocol].Working() = dialog.CustomPros().protocols[protocol];
    MarkPageChanged(PageChannels);
}

void CDeviceConfig::ZeroChannelSet()
{
    CZeroOrder dialog(this);
    dialog.SetTitle(tr("Channel sequence Settings"));
    dialog.m_byAnaChanNum = m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    dialog.m_bIPParamValid = m_bIPParamsAvailable;
    dialog.m_struIPParamV40 = m_pIPParaCfgV40.Working();
    DEZ_PREVIEWCFG_V30 lent = m_struZeroPreview.Working();
    // The layout chosen on the page, even before it is saved.
    if (ui->m_pcomboBox_zero_mode->currentIndex() >= 0)
        lent.splitMode = static_cast<uint8_t>(ui->m_pcomboBox_zero_mode->currentData().toInt());
    dialog.SetPreviewCfg(lent);
    dialog.ShowZeroOrderInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_struZeroPreview.Working() = dialog.PreviewCfg();
    // The order is no field of the page: its list entry is marked through the page's change.
    if (CConfigPage* page = m_pHost->MadePage(PageZeroChannel))
        emit page->SignalChanged();
}
