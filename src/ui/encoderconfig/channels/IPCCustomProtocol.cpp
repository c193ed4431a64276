#include "ui/encoderconfig/channels/IPCCustomProtocol.h"

#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui_IPCCustomProtocol.h"

#include <QPushButton>

using Dizid::CCustomProtocolLogic;

namespace
{
void SelectData(QComboBox* combo, int data)
{
    combo->setCurrentIndex(combo->findData(data));
}
} // namespace

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CIPCCustomProtocol>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(315, 465);
    SetShowCloseBtn(true);
    m_showWarning = [this](const QString& text) { CWarningDlg::ShowMessageInfo(tr("Warning"), text, this); };
    InitialControls();
    // The fields take no more than their record fields hold in the device codec.
    m_pUi->m_pProNamelineEdit->setValidator(CDeviceRegExpValidator::ForDevice(16, this));
    m_pUi->m_pMainPathlineEdit->setValidator(CDeviceRegExpValidator::ForDevice(256, this));
    m_pUi->m_pSubPathlineEdit->setValidator(CDeviceRegExpValidator::ForDevice(256, this));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCCustomProtocol::OnSlotSettings);
    connect(m_pUi->m_pCustomProcomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCCustomProtocol::OnCustomProChanged);
    connect(m_pUi->m_pEnableSScheckBox, &QCheckBox::stateChanged, this,
            &CIPCCustomProtocol::OnEnableSubStream);
}

CIPCCustomProtocol::~CIPCCustomProtocol() = default;

void CIPCCustomProtocol::InitialControls()
{
    for (int number = 1; number <= CCustomProtocolLogic::s_nProtocols; ++number)
        m_pUi->m_pCustomProcomboBox->addItem(tr("Custom ") + QString::number(number), number - 1);
    for (QComboBox* type : {m_pUi->m_pMainTypecomboBox, m_pUi->m_pSubTypecomboBox})
        type->addItem(tr("RTSP"), 1);
    for (QComboBox* transfer : {m_pUi->m_pMainTransTypeCB, m_pUi->m_pSubTransTypeCB})
    {
        transfer->addItem(tr("Auto"), 0);
        transfer->addItem(tr("UDP"), 1);
        transfer->addItem(tr("RTP over RTSP"), 2);
    }
}

void CIPCCustomProtocol::ShowCustomProInfo()
{
    m_iCurrentIndex = 0;
    ShowCustomPro(0);
}

void CIPCCustomProtocol::ShowCustomPro(int index)
{
    const DEZ_CUSTOM_PROTOCAL& record = m_struCustomPro[index];
    const Dizid::tagProtocolForm form = CCustomProtocolLogic::Form(record);
    m_pUi->m_pProNamelineEdit->setText(form.name);
    SelectData(m_pUi->m_pMainTypecomboBox, record.mainProtocolType);
    SelectData(m_pUi->m_pMainTransTypeCB, form.mainTransport);
    m_pUi->m_pMainPortlineEdit->setText(form.mainPort);
    m_pUi->m_pMainPathlineEdit->setText(form.mainPath);
    m_pUi->m_pEnableSScheckBox->setChecked(form.subOn);
    OnEnableSubStream(form.subOn ? Qt::Checked : Qt::Unchecked);
    SelectData(m_pUi->m_pSubTypecomboBox, record.subProtocolType);
    SelectData(m_pUi->m_pSubTransTypeCB, form.subTransport);
    m_pUi->m_pSubPortlineEdit->setText(form.subPort);
    m_pUi->m_pSubPathlineEdit->setText(form.subPath);
}

Dizid::tagProtocolForm CIPCCustomProtocol::Form() const
{
    const auto transport = [](const QComboBox* combo)
    { return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt(); };
    Dizid::tagProtocolForm form;
    form.name = m_pUi->m_pProNamelineEdit->text();
    form.mainTransport = transport(m_pUi->m_pMainTransTypeCB);
    form.mainPort = m_pUi->m_pMainPortlineEdit->text();
    form.mainPath = m_pUi->m_pMainPathlineEdit->text();
    form.subOn = m_pUi->m_pEnableSScheckBox->isChecked();
    form.subTransport = transport(m_pUi->m_pSubTransTypeCB);
    form.subPort = m_pUi->m_pSubPortlineEdit->text();
    form.subPath = m_pUi->m_pSubPathlineEdit->text();
    return form;
}

bool CIPCCustomProtocol::SaveCustomPro(int index)
{
    const Dizid::tagProtocolForm form = Form();
    if (const auto refusal = CCustomProtocolLogic::Check(m_struCustomPro, index, form))
    {
        m_showWarning(*refusal);
        return false;
    }
    CCustomProtocolLogic::Store(m_struCustomPro[index], form);
    return true;
}

void CIPCCustomProtocol::OnCustomProChanged(int iIndex)
{
    if (iIndex == m_iCurrentIndex)
        return;
    if (!SaveCustomPro(m_iCurrentIndex))
    {
        // The protocol that failed stays shown, with what the user typed.
        const QSignalBlocker blocker(m_pUi->m_pCustomProcomboBox);
        m_pUi->m_pCustomProcomboBox->setCurrentIndex(m_iCurrentIndex);
        return;
    }
    m_iCurrentIndex = iIndex;
    ShowCustomPro(iIndex);
}

void CIPCCustomProtocol::OnEnableSubStream(int iState)
{
    for (QWidget* field :
         {static_cast<QWidget*>(m_pUi->m_pSubTypecomboBox), static_cast<QWidget*>(m_pUi->m_pSubTransTypeCB),
          static_cast<QWidget*>(m_pUi->m_pSubPortlineEdit), static_cast<QWidget*>(m_pUi->m_pSubPathlineEdit)})
        field->setEnabled(iState != 0);
}

void CIPCCustomProtocol::OnSlotSettings()
{
    if (SaveCustomPro(m_iCurrentIndex))
        accept();
}
