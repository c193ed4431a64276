// The ATM page's actions: the custom-protocol buttons follow the ATM type, and three dialogs edit
// their slices of the ATM record (packets, transaction fields, trigger), copied back only when
// accepted.  The save writes the record.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/encoderconfig/channels/PacketSet.h"
#include "ui/encoderconfig/channels/TransactionSet.h"
#include "ui/encoderconfig/channels/TriggerSet.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <iterator>

void CDeviceConfig::InitialAtmActions()
{
    connect(ui->m_pcomboBox_ATM_Type, &QComboBox::currentTextChanged, this, &CDeviceConfig::OnATMTypeChanged);
    connect(ui->m_pButton_Packet_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickPacketSet);
    connect(ui->m_pButton_Transaction_Set, &QPushButton::clicked, this,
            &CDeviceConfig::OnClickTransactionSet);
    connect(ui->m_pButton_Channel_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickChannelSet);
}

void CDeviceConfig::OnATMTypeChanged(const QString& strType)
{
    const bool custom = strType == tr("Customize") && ui->m_pcheckBox_EnableATM->isChecked();
    for (QPushButton* button :
         {ui->m_pButton_Packet_Set, ui->m_pButton_Transaction_Set, ui->m_pButton_Channel_Set})
        button->setEnabled(custom);
}

void CDeviceConfig::OnClickPacketSet()
{
    tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    CPacketSet dialog(this);
    dialog.SetTitle(tr("Packet Analysis"));
    dialog.m_struPacketId = format.packetId;
    dialog.SetPacketInfo();
    if (dialog.exec() == QDialog::Accepted)
        format.packetId = dialog.m_struPacketId;
}

void CDeviceConfig::OnClickTransactionSet()
{
    tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    CTransactionSet dialog(this);
    dialog.SetTitle(tr("Trading information Analysis"));
    dialog.m_struCardNumber = format.cardNumber;
    std::copy(std::begin(format.tradeActions), std::end(format.tradeActions),
              std::begin(dialog.m_struTradeActions));
    dialog.m_struTradeAmount = format.tradeAmount;
    dialog.m_struSerialNumber = format.serialNumber;
    dialog.SetInitInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    format.cardNumber = dialog.m_struCardNumber;
    std::copy(std::begin(dialog.m_struTradeActions), std::end(dialog.m_struTradeActions),
              std::begin(format.tradeActions));
    format.tradeAmount = dialog.m_struTradeAmount;
    format.serialNumber = dialog.m_struSerialNumber;
}

void CDeviceConfig::OnClickChannelSet()
{
    tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    const DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    CTriggerSet dialog(this);
    dialog.SetTitle(tr("Trigger Channel"));
    dialog.m_struTrigger = format.trigger;
    // Bytes 124 and 125 of the device record: the channel count and the first channel number.
    dialog.m_iChannelCount = device.devCounts[DEZ_DEVCOUNT_ANALOG];
    dialog.m_iStartChannelNumber = device.devCounts[DEZ_DEVCOUNT_FIRST_CHANNEL];
    dialog.SetInitInfo();
    if (dialog.exec() == QDialog::Accepted)
        format.trigger = dialog.m_struTrigger;
}
