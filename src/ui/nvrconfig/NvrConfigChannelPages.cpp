// The Channels page (the NVR's IP channels and the groups that carry their cameras) and the
// Schedule page (each channel's record week, its editor and its copy to other channels).
#include "ui/nvrconfig/NVRConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/UserMgr/User/User.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/nvrconfig/NVRChannelInfoWidget.h"
#include "ui/nvrconfig/NvrChannelAssign.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"
#include "ui/nvrconfig/NvrScheduleWeek.h"
#include "ui/remotedevice/NvrChannels.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QStackedWidget>

#include <algorithm>

using namespace qDizid::NvrPages;

namespace
{
const int s_nScheduleItems = 8; // spans a day of the editor holds unless the device allows fewer

const char* const s_szDigitalIcon = ":/images/DeviceConfig/Digital_Channel.png";

// An IP channel's entry in the channel list, one line as read or as added.
QListWidgetItem* NewDigitalItem(int position, int sourceIndex, QListWidget* view)
{
    const QString text = CNVRConfig::tr("IPC ") + QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0'));
    auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(s_szDigitalIcon)), text, view);
    item->setToolTip(text);
    item->setData(Qt::UserRole, sourceIndex);
    return item;
}
} // namespace

void CNVRConfig::InitialChannelControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pDigitalRemBtn->setEnabled(false);
    // The channel list drawn on the pages' grey rather than on white.
    QListWidget* channels = ui.m_pDigitalView;
    QPalette listPalette = channels->palette();
    listPalette.setColor(QPalette::Base, ui.m_pStackedWidget->palette().color(QPalette::Window));
    channels->setPalette(listPalette);
    // The groups of a channel run over several lines.
    ui.m_pIpcInfoLabel->setTextFormat(Qt::PlainText);
    ui.m_pIpcInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(ui.m_pDigitalRemBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteIPC);
    connect(ui.m_pDigitalAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddIPC);
    connect(ui.m_pDigitalView, &QListWidget::itemSelectionChanged, this,
            &CNVRConfig::SlotDigitalSelectionChanged);
}

void CNVRConfig::InitialScheduleControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pComboBoxSchedule->clear();
    ui.m_pComboBoxSchedule->addItem(tr("Custom"));
    ui.m_pComboBoxSchedule->setToolTip(ui.m_pComboBoxSchedule->currentText());
    connect(ui.m_pComboBoxChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetChannelSchedule);
    connect(ui.m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this, &CNVRConfig::OnShowRecordTempNVR);
    connect(ui.m_pbtnScheduleCopy, &QPushButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
}

void CNVRConfig::ShowDeviceInfo_Channel()
{
    QListWidget* view = m_pUi->m_pDigitalView;
    view->clear();
    for (const qDizid::NvrChannels::tagIpChannel& channel :
         qDizid::NvrChannels::ChannelsInUse(m_ipChanCfg.Working()))
        NewDigitalItem(channel.position, channel.sourceIndex, view);
    view->setCurrentRow(0);
}

void CNVRConfig::SlotDigitalSelectionChanged()
{
    m_pUi->m_pDigitalRemBtn->setEnabled(!m_pUi->m_pDigitalView->selectedItems().isEmpty() &&
                                        m_ipChanCfg.Copy().CanWrite());
    // Names from the NVR and the groups, never markup.
    m_pUi->m_pIpcInfoLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pIpcInfoLabel->setText(GetIPCListSelectItemInfo());
}

void CNVRConfig::AddIPC()
{
    SetResultLine(QString());
    if (!m_ipChanCfg.Copy().CanWrite())
        return;
    // Only free entries take a channel, so the limit is the free ones, not 64 less those in use.
    const int free = qDizid::NvrChannels::FreeEntryCount(m_ipChanCfg.Working());
    if (free <= 0)
        return Notice(tr("Digital Channels number already achieved maximum."), false);
    CNVRChannel dialog(this);
    dialog.ipChannels = m_ipChanCfg.Working();
    dialog.usedChannelCount = qDizid::NvrChannels::s_nSourceEntries - free;
    const QList<QListWidgetItem*> selected = m_pUi->m_pDigitalView->selectedItems();
    if (!selected.isEmpty())
        dialog.firstEntry = selected.first()->data(Qt::UserRole).toInt();
    dialog.SetTitle(tr("Add Channels"));
    dialog.ShowChannel();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_ipChanCfg.Working() = dialog.ipChannels;
    for (const int index : dialog.assignedEntries)
        AppendChannelItems(index);
    MarkChanged(Channels);
}

void CNVRConfig::AppendChannelItems(int index)
{
    const int channel = qDizid::NvrChannels::ChannelOfSource(m_ipChanCfg.Working(), index);
    if (channel <= 0)
        return;
    const QString number = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    QListWidgetItem* item = NewDigitalItem(index + 1, index, m_pUi->m_pDigitalView);
    if (IsPageLoaded(Schedule))
        m_pUi->m_pComboBoxChannel->addItem(QIcon(), tr("IP Camera") + number, channel - 1);
    if (IsPageLoaded(Files))
        m_pUi->m_pcomboBoxChannel->addItem(QIcon(), tr("IP Camera") + number, channel - 1);
    m_pUi->m_pDigitalView->setCurrentItem(item);
}

std::vector<std::pair<QString, QString>> CNVRConfig::GroupsCarrying(int index, bool withZeroChannels) const
{
    std::vector<std::pair<QString, QString>> lines;
    CGroupModel* groups = Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
    if (groups == nullptr)
        return lines;
    const tagDEZ_IPPARACFG_V40& table = m_ipChanCfg.Working();
    for (int group = 0; group < groups->GroupCount(); ++group)
    {
        for (const CGroupModel::StreamHandle& stream : groups->GetStreams(group))
        {
            try
            {
                const Dizid::CHandle<Dizid::CChannel>& channel = stream->GetChannel();
                if (channel.Empty() || (!withZeroChannels && channel->GetChannelType() == 2))
                    continue;
                if (!qDizid::NvrChannels::SourceCarriesCamera(table, index, channel->GetHostDeviceData(),
                                                              channel->GetChannelNo()))
                    continue;
                lines.emplace_back(
                    qDizid::ConvertToUnicode(groups->GetGroup(group)->GetName().c_str(), false),
                    qDizid::ConvertToUnicode(stream->GetName().c_str(), false));
                break;
            }
            catch (const Dizid::CHandleException&)
            {
            }
        }
    }
    return lines;
}

QString CNVRConfig::GetIPCListSelectItemInfo() const
{
    const QList<QListWidgetItem*> selected = m_pUi->m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return QString();
    const auto lines = GroupsCarrying(selected.first()->data(Qt::UserRole).toInt(), false);
    QString text = selected.first()->text() + QLatin1Char('\n');
    if (lines.empty())
        return text + tr("No groups containing this camera are found.");
    text += tr("The groups containing this camera are:");
    for (const auto& line : lines)
        text += QLatin1Char('\n') + tr("Group Name:") + line.first + QStringLiteral("  ") +
                tr(" Camera Name:") + line.second;
    return text;
}

void CNVRConfig::ShowIPCInfo()
{
    const QList<QListWidgetItem*> selected = m_pUi->m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return;
    const auto lines = GroupsCarrying(selected.first()->data(Qt::UserRole).toInt(), true);
    QString text;
    if (lines.empty())
        text = tr("No groups containing this camera are found.");
    else
        text = tr("The groups containing this camera are:") + QLatin1Char('\n');
    for (const auto& line : lines)
        text += tr("Group Name:") + line.first + QStringLiteral("  ") + tr(" Camera Name:") + line.second +
                QLatin1Char('\n');
    auto* box = new CNVRChannelInfoWidget(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->m_label->setTextFormat(Qt::PlainText);
    box->m_label->setText(text);
    box->adjustSize();
    box->show();
}

void CNVRConfig::DeleteIPC()
{
    SetResultLine(QString());
    QListWidget* view = m_pUi->m_pDigitalView;
    const QList<QListWidgetItem*> selected = view->selectedItems();
    if (selected.isEmpty() || !m_ipChanCfg.Copy().CanWrite())
        return;
    if (CWarningDlg::AskDestructive(tr("Delete Channel"), tr("Are you sure you want to delete channel?"),
                                    this) != 1)
        return;
    const int row = view->row(selected.first());
    const int index = selected.first()->data(Qt::UserRole).toInt();
    const int channel = qDizid::NvrChannels::ChannelOfSource(m_ipChanCfg.Working(), index);
    // A kind this dialog cannot clear stays listed: removing only its row would hide a channel
    // that is still there.
    if (!qDizid::NvrChannels::DeleteSource(m_ipChanCfg.Working(), index))
        return;
    delete view->takeItem(row);
    if (IsPageLoaded(Schedule) && channel > 0)
        m_pUi->m_pComboBoxChannel->removeItem(m_pUi->m_pComboBoxChannel->findData(channel - 1));
    if (IsPageLoaded(Files) && channel > 0)
    {
        QComboBox* files = m_pUi->m_pcomboBoxChannel;
        // The files listed belong to the channel going away.
        if (files->currentData().toInt() == channel - 1)
            m_pUi->m_pFileTableView->setRowCount(0);
        files->removeItem(files->findData(channel - 1));
    }
    view->setCurrentRow(row > 0 ? row - 1 : 0);
    MarkChanged(Channels);
}

void CNVRConfig::FillCameraList(QComboBox* cameras)
{
    // Each item's data is the index of its channel's record schedule: its channel number - 1.
    // Listed anew at each load: the settings may have been read again.
    cameras->clear();
    const int analog = m_deviceCfg.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    for (int index = 0; index < analog && index < s_nScheduleChannels; ++index)
        cameras->addItem(tr("Camera") + QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')), index);
    for (const qDizid::NvrChannels::tagIpChannel& channel :
         qDizid::NvrChannels::ChannelsInUse(m_ipChanCfg.Working()))
        cameras->addItem(tr("IP Camera") +
                             QStringLiteral("%1").arg(channel.position, 2, 10, QLatin1Char('0')),
                         channel.channel - 1);
}

void CNVRConfig::ShowDeviceInfo_Schedule()
{
    QComboBox* cameras = m_pUi->m_pComboBoxChannel;
    const QSignalBlocker blocker(cameras);
    const QVariant shown = cameras->currentData();
    FillCameraList(cameras);
    if (shown.isValid())
        cameras->setCurrentIndex(std::max(0, cameras->findData(shown)));
    GetChannelSchedule();
}

int CNVRConfig::CurrentScheduleIndex() const
{
    QComboBox* cameras = m_pUi->m_pComboBoxChannel; // null until the Schedule page is made
    const int index = cameras == nullptr || cameras->currentIndex() < 0 ? 0 : cameras->currentData().toInt();
    return index >= 0 && index < s_nScheduleChannels ? index : 0;
}

std::unique_ptr<ScheduleWidget> CNVRConfig::MakeScheduleEditor(int options)
{
    auto editor = std::make_unique<ScheduleWidget>(ScheduleWidget::Options(options), this);
    if (ScheduleItemLimit() != s_nScheduleItems)
        editor->SetMaxItemNum(ScheduleItemLimit());
    return editor;
}

int CNVRConfig::ScheduleItemLimit() const
{
    return Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsIPDevice(m_deviceCfg.Working().devType)
               ? 4
               : s_nScheduleItems;
}

void CNVRConfig::ShowScheduleName(const QString& name)
{
    QComboBox* schedule = m_pUi->m_pComboBoxSchedule;
    schedule->clear();
    schedule->addItem(name);
    schedule->setToolTip(name);
}

void CNVRConfig::GetChannelSchedule()
{
    const int index = CurrentScheduleIndex();
    m_iCurScheduleChannel = index + 1;
    // Named without building the editor: its first build would stall the page.
    const int found = ScheduleWidget::MatchRecordTemplate(
        qDizid::NvrScheduleWeek(m_recordCfg[size_t(index)].Working()), ScheduleItemLimit());
    ShowScheduleName(ScheduleWidget::RecordTemplateText(found % 11));
    const Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    const bool writable =
        m_recordCfg[size_t(index)].Copy().CanWrite() &&
        users->VerifyCurUserPermis(Dizid::Right::RecordSchedule, Dizid::CUser::s_uNoneParam);
    m_pUi->m_pComboBoxSchedule->setEnabled(writable);
    m_pUi->m_pbtnScheduleCopy->setEnabled(writable);
    if (!m_recordCfg[size_t(index)].Copy().CanWrite())
        ShowScheduleName(QString()); // no week of the device's to name
    ShowReadFailure(Schedule);
}

void CNVRConfig::OnShowRecordTempNVR()
{
    const int index = CurrentScheduleIndex();
    m_iCurScheduleChannel = index + 1;
    DEZ_RECORD_V30& record = m_recordCfg[size_t(index)].Working();
    const std::unique_ptr<ScheduleWidget> editor =
        MakeScheduleEditor(ScheduleWidget::RecordKind | ScheduleWidget::Apply);
    editor->SetRecordParameters(qDizid::NvrScheduleWeek(record));
    if (editor->exec() != 1)
        return;
    const ScheduleWeek week = editor->GetRecordParameters();
    const DEZ_RECORD_V30 before = record;
    qDizid::WriteNvrScheduleWeek(week, record);
    // A week confirmed unchanged leaves the record as the device gave it, so nothing is written.
    if (qDizid::NvrScheduleWeek(record) == qDizid::NvrScheduleWeek(before))
        record = before;
    ShowScheduleName(editor->GetTempText());
    MarkChanged(Schedule);
}

void CNVRConfig::ClickedCopytoBtn()
{
    SetResultLine(QString());
    // Copying changes schedules as editing does: the same right.
    const Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    if (!users->VerifyCurUserPermis(Dizid::Right::RecordSchedule, Dizid::CUser::s_uNoneParam))
        return;
    QComboBox* cameras = m_pUi->m_pComboBoxChannel;
    CStreamCfgCopy dialog(this);
    for (int item = 0; item < cameras->count(); ++item)
    {
        if (item != cameras->currentIndex())
            dialog.AddRow(cameras->itemText(item), cameras->itemData(item).toInt());
    }
    if (dialog.exec() != 1)
        return;
    const DEZ_RECORD_V30& source = m_recordCfg[size_t(CurrentScheduleIndex())].Working();
    for (const int index : dialog.Chosen())
    {
        if (index >= 0 && index < s_nScheduleChannels && m_recordCfg[size_t(index)].Copy().CanWrite())
            qDizid::CopyNvrScheduleDays(source, m_recordCfg[size_t(index)].Working());
    }
    MarkChanged(Schedule);
}
