// The ATM page: how an ATM recorder takes its cash machine's transaction data.  Read once, when
// the page is first shown; the settings dialogs and the save are the dialog's actions.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/encoderconfig/EncoderPageLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cstring>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nAtmModeNetIntercept = 0;
constexpr int s_nAtmModeIpNetwork = 1;
constexpr int s_nAtmModeSerialIntercept = 2;
constexpr int s_nAtmModeSerialNetwork = 3;

// The input mode a box index stands for: none selected counts as the last mode.
int AtmInputMode(int index)
{
    return index >= s_nAtmModeNetIntercept && index <= s_nAtmModeSerialIntercept ? index
                                                                                 : s_nAtmModeSerialNetwork;
}
} // namespace

void CDeviceConfig::InitialAtmControls()
{
    ui->m_plineEdit_IP->setMaxLength(15);
    ui->m_plineEdit_Port->setValidator(new QIntValidator(0, 65535, ui->m_plineEdit_Port));
    ui->m_plineEdit_Port->setToolTip(tr("Device port ranges from 0 to 65535."));
    connect(ui->m_pcheckBox_EnableATM, &QCheckBox::stateChanged, this, &CDeviceConfig::OnSetATMEnable);
    connect(ui->m_pcomboBox_InputMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnInputModeChanged);
    InitialAtmActions();
}

bool CDeviceConfig::ChangePagetoATM()
{
    return ShowPage(PageATM);
}

bool CDeviceConfig::GetDeviceConfig_ATM()
{
    return LoadPageRecords(PageWidget(PageATM), {&m_struATMFrameFormat.Copy(), &m_struATMProtocol.Copy()});
}

void CDeviceConfig::ShowDeviceInfo_ATM()
{
    ui->m_pcomboBox_ATM_Num->clear();
    ui->m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    ui->m_pcomboBox_ATM_Num->setCurrentIndex(0);
    ui->m_pcomboBox_ATM_Num->setEnabled(false);
    const tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    {
        // The final state is set once below, with both values in place.
        const QSignalBlocker checkBlocker(ui->m_pcheckBox_EnableATM);
        const QSignalBlocker modeBlocker(ui->m_pcomboBox_InputMode);
        ui->m_pcheckBox_EnableATM->setChecked(format.enabled == 1);
        ui->m_pcomboBox_InputMode->setCurrentIndex(
            format.inputMode < ui->m_pcomboBox_InputMode->count() ? format.inputMode : -1);
    }
    // The record's values show also while ATM input is off, disabled.
    OnInputModeChanged(AtmInputMode(ui->m_pcomboBox_InputMode->currentIndex()));
    OnSetATMEnable();
}

void CDeviceConfig::OnSetATMEnable()
{
    const bool enabled = ui->m_pcheckBox_EnableATM->isChecked();
    ui->m_pcomboBox_InputMode->setEnabled(enabled);
    ui->m_pcomboBox_ATM_Type->setEnabled(enabled);
    if (!enabled)
    {
        // The fields keep their values while ATM input is off.
        ui->m_plineEdit_IP->setEnabled(false);
        ui->m_plineEdit_Port->setEnabled(false);
        return;
    }
    OnInputModeChanged(AtmInputMode(ui->m_pcomboBox_InputMode->currentIndex()));
}

void CDeviceConfig::OnInputModeChanged(int iIndex)
{
    const tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    const bool address = iIndex == s_nAtmModeNetIntercept;
    const bool port = iIndex == s_nAtmModeIpNetwork;
    ui->m_plineEdit_IP->setText(
        address ? QString::fromLatin1(format.atmAddress,
                                      static_cast<int>(strnlen(format.atmAddress, sizeof(format.atmAddress))))
                : QString());
    ui->m_plineEdit_IP->setEnabled(address);
    ui->m_plineEdit_Port->setText(port ? QString::number(format.atmPort) : QString());
    ui->m_plineEdit_Port->setEnabled(port);
    SetATMType(iIndex >= s_nAtmModeNetIntercept && iIndex <= s_nAtmModeSerialIntercept
                   ? iIndex
                   : s_nAtmModeSerialNetwork);
}

void CDeviceConfig::SetATMType(int iIndex)
{
    QComboBox* types = ui->m_pcomboBox_ATM_Type;
    types->clear();
    for (const auto& [text, code] : AtmTypeItems(m_struATMProtocol.Working(), iIndex))
        types->addItem(QIcon(), text, code);
    const tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    // The device's mode shows its protocol; one the list lacks shows no choice and stays as sent
    // (choosing the first item would write it over the device's value unasked).
    if (format.inputMode == iIndex)
        types->setCurrentIndex(types->findData(static_cast<int>(format.protocolType)));
    else
        types->setCurrentIndex(types->count() > 0 ? 0 : -1);
}

void CDeviceConfig::SetDeviceInfo_ATM()
{
    tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    if (!ui->m_pcheckBox_EnableATM->isChecked())
    {
        format.enabled = 0;
        return;
    }
    format.enabled = 1;
    // A mode the list does not offer stays as the device sent it.
    const int mode = ui->m_pcomboBox_InputMode->currentIndex();
    if (mode >= 0)
        format.inputMode = static_cast<uint8_t>(mode);
    if (mode == s_nAtmModeIpNetwork)
        format.atmPort = static_cast<uint16_t>(ui->m_plineEdit_Port->text().toUInt());
    else if (mode == s_nAtmModeNetIntercept)
    {
        const QByteArray address = ui->m_plineEdit_IP->text().toLatin1();
        std::memset(format.atmAddress, 0, sizeof(format.atmAddress));
        std::memcpy(format.atmAddress, address.constData(),
                    std::min(static_cast<size_t>(address.size()), sizeof(format.atmAddress) - 1));
    }
    if (ui->m_pcomboBox_ATM_Type->currentIndex() >= 0)
        format.protocolType = static_cast<uint32_t>(ui->m_pcomboBox_ATM_Type->currentData().toInt());
}
