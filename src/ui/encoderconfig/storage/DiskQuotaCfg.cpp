#include "ui/encoderconfig/storage/DiskQuotaCfg.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"

#include "ui_DiskQuotaCfg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace
{
bool HasRecord(int channel)
{
    return channel >= 0 && channel < CDiskQuota::s_nChannels;
}

QString ExceedsText()
{
    return CDiskQuotaCfg::tr("Max record & image capacity of all channels exceeds the total HDD capacity.");
}
// Said beside the fields of the modal dialog, where it cannot be missed; the event list keeps it.
void RefuseQuotas(QLineEdit* field, QWidget* dialog)
{
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), ExceedsText(), field);
    qDizid::NoticeWithEvent(ExceedsText(), dialog);
}
} // namespace

CDiskQuotaCfg::CDiskQuotaCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CDiskQuotaCfgClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(350, 260);
    SetShowCloseBtn(true);
    std::memset(m_quotas, 0, sizeof m_quotas);
    for (QLineEdit* field : {m_pUi->m_pRecordQuotaEdit, m_pUi->m_pSnapshotQuotaEdit})
        field->setValidator(new CIntValidator(0, CDiskQuota::s_nMaxGigabytes, field));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CDiskQuotaCfg::OnSaveQuotaCfg);
}

CDiskQuotaCfg::~CDiskQuotaCfg() = default;

void CDiskQuotaCfg::SetQuotaInfo(int loginId, const tagDEZ_DISK_QUOTA_CFG* quotas, uint8_t analogCount,
                                 const tagDEZ_IPPARACFG_V40* ipChannels, const DEZ_HDCFG& disks)
{
    m_nLoginId = loginId;
    if (quotas != nullptr)
        std::memcpy(m_quotas, quotas, sizeof m_quotas);
    m_channels = qDizid::StorageChannels(analogCount, ipChannels);
    m_nTotalGigabytes = CDiskQuota::TotalGigabytes(disks);
    m_pUi->m_pChannelCmb->clear();
    for (const tagStorageChannel& channel : m_channels)
        m_pUi->m_pChannelCmb->addItem(channel.name, channel.index);
    m_pUi->m_pTotalLabel->setText(QString::number(m_nTotalGigabytes));
    m_nChannel = m_channels.empty() ? 0 : m_channels.front().index;
    ShowChannelQuotaInfo(m_nChannel);
    connect(m_pUi->m_pChannelCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDiskQuotaCfg::OnChannelCmbChanged, Qt::UniqueConnection);
}

void CDiskQuotaCfg::GetQuotaInfo(tagDEZ_DISK_QUOTA_CFG* quotas) const
{
    if (quotas != nullptr)
        std::memcpy(quotas, m_quotas, sizeof m_quotas);
}

void CDiskQuotaCfg::ShowChannelQuotaInfo(int channel)
{
    if (!HasRecord(channel))
        return;
    m_pUi->m_pSnapshotQuotaEdit->setText(
        QString::number(CDiskQuota::Gigabytes(m_quotas[channel].pictureQuota)));
    m_pUi->m_pRecordQuotaEdit->setText(QString::number(CDiskQuota::Gigabytes(m_quotas[channel].recordQuota)));
}

void CDiskQuotaCfg::SavePreChannelQuotaInfo()
{
    if (!HasRecord(m_nChannel))
        return;
    CDiskQuota::StoreTypedGigabytes(m_quotas[m_nChannel].pictureQuota,
                                    m_pUi->m_pSnapshotQuotaEdit->text().toInt());
    CDiskQuota::StoreTypedGigabytes(m_quotas[m_nChannel].recordQuota,
                                    m_pUi->m_pRecordQuotaEdit->text().toInt());
}

bool CDiskQuotaCfg::CheckParam() const
{
    return CDiskQuota::Fits(m_quotas, m_channels, m_nTotalGigabytes);
}

int CDiskQuotaCfg::GetComboIndex(int channel) const
{
    const int found = m_pUi->m_pChannelCmb->findData(channel);
    return found < 0 ? 0 : found;
}

void CDiskQuotaCfg::OnChannelCmbChanged(int iIndex)
{
    const int channel = m_pUi->m_pChannelCmb->itemData(iIndex).toInt();
    if (channel == m_nChannel)
        return;
    SavePreChannelQuotaInfo();
    if (!CheckParam())
    {
        RefuseQuotas(m_pUi->m_pRecordQuotaEdit, this);
        m_pUi->m_pChannelCmb->setCurrentIndex(GetComboIndex(m_nChannel));
        return;
    }
    ShowChannelQuotaInfo(channel);
    m_nChannel = channel;
}

void CDiskQuotaCfg::OnSaveQuotaCfg()
{
    SavePreChannelQuotaInfo();
    if (!CheckParam())
        return RefuseQuotas(m_pUi->m_pRecordQuotaEdit, this);
    accept();
}

void CDiskQuotaCfg::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnSaveQuotaCfg();
    CBaseDialog::keyPressEvent(event);
}
