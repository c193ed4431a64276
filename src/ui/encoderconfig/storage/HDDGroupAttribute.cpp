#include "ui/encoderconfig/storage/HDDGroupAttribute.h"

#include "ui/widgets/views/view/TableView.h"

#include "ui_HDDGroupAttribute.h"

#include <QPushButton>

#include <cstring>
#include <iterator>

CHDDGroupAttribute::CHDDGroupAttribute(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_HDDGroupAttribute>())
{
    std::memset(&m_groups, 0, sizeof m_groups);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(466, 465);
    SetShowCloseBtn(true);
    m_pUi->m_ptableWidget_Channel->SetHeaderLabels({tr("All")});
    m_pUi->m_ptableWidget_Channel->SetHeaderCheckState(0, false);
    connect(m_pUi->m_pcomboBoxGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CHDDGroupAttribute::GetGroupNO);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CHDDGroupAttribute::SaveHDDGroupInfo);
}

CHDDGroupAttribute::~CHDDGroupAttribute() = default;

void CHDDGroupAttribute::SetGroupInfo(uint8_t analogCount, const DEZ_HDGROUP_CFG& groups,
                                      const tagDEZ_IPPARACFG_V40* ipChannels)
{
    m_nAnalogCount = analogCount;
    m_groups = groups;
    m_pIpChannels = ipChannels;
}

void CHDDGroupAttribute::ShowHDDGroupInfo()
{
    CTableView* table = m_pUi->m_ptableWidget_Channel;
    table->Clear();
    m_channels = qDizid::StorageChannels(m_nAnalogCount, m_pIpChannels);
    for (const tagStorageChannel& channel : m_channels)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, channel.name);
        table->SetCheckState(row, 0, false);
        table->SetUserDefineData(row, 0, channel.index, Qt::UserRole);
    }
    m_nGroup = -1;
    m_pUi->m_pcomboBoxGroup->clear();
    for (int g = 0; g < static_cast<int>(std::size(m_groups.groups)); ++g)
    {
        if (m_groups.groups[g].groupNumber != 0)
            m_pUi->m_pcomboBoxGroup->addItem(
                tr("HDD Group ") +
                    QStringLiteral("%1").arg(m_groups.groups[g].groupNumber, 2, 10, QLatin1Char('0')),
                g);
    }
    // The entry shown is the listed group's, so that the boxes and what Confirm writes belong
    // to the group the box names.
    m_nGroup = m_pUi->m_pcomboBoxGroup->count() > 0 ? m_pUi->m_pcomboBoxGroup->itemData(0).toInt() : -1;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::ShowRelatedChannelInfo()
{
    if (m_nGroup < 0)
        return;
    CTableView* table = m_pUi->m_ptableWidget_Channel;
    for (int row = 0; row < static_cast<int>(m_channels.size()); ++row)
        if (m_channels[row].HasSlot())
            table->SetCheckState(row, 0, m_groups.groups[m_nGroup].groupChannels[m_channels[row].index] == 1);
}

void CHDDGroupAttribute::StoreChannels()
{
    const CTableView* table = m_pUi->m_ptableWidget_Channel;
    for (int row = 0; row < static_cast<int>(m_channels.size()); ++row)
    {
        if (!m_channels[row].HasSlot())
            continue;
        const bool ticked = table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked;
        m_groups.groups[m_nGroup].groupChannels[m_channels[row].index] = ticked ? 1 : 0;
    }
}

void CHDDGroupAttribute::GetGroupNO(int index)
{
    const int g = m_pUi->m_pcomboBoxGroup->itemData(index).toInt();
    if (index < 0 || g == m_nGroup || m_nGroup < 0 ||
        m_nGroup >= static_cast<int>(std::size(m_groups.groups)))
        return;
    StoreChannels();
    m_nGroup = g;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::SaveHDDGroupInfo()
{
    if (m_nGroup < 0)
        return;
    StoreChannels();
    accept();
}
