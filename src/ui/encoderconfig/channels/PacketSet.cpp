#include "ui/encoderconfig/channels/PacketSet.h"

#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_PacketSet.h"

#include <QPushButton>

using Dizid::CAtmLogic;
using Dizid::tagAtmRefusal;

CPacketSet::CPacketSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CPacketSetClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(450, 350);
    SetShowCloseBtn(true);
    for (QLineEdit* text :
         {m_pUi->m_plineEdit_Start_ID, m_pUi->m_plineEdit_Stop_ID, m_pUi->m_plineEdit_Filter})
        text->setValidator(CDeviceRegExpValidator::ForDevice(10, this));
    m_pUi->m_plineEdit_Position->setValidator(new CIntValidator(0, 255, this));
    m_pUi->m_plineEdit_Position->setToolTip(tr("Position range is 0 to 255."));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CPacketSet::OnSlotSettings);
    connect(m_pUi->m_pcheckBox_Filter, &QCheckBox::stateChanged, this, &CPacketSet::OnEnableFilter);
}

CPacketSet::~CPacketSet() = default;

void CPacketSet::SetPacketInfo()
{
    const Dizid::tagPacketForm form = CAtmLogic::PacketForm(m_struPacketId);
    m_pUi->m_plineEdit_Start_ID->setText(form.startId);
    (form.startHex ? m_pUi->m_pradio_HEX_StartID : m_pUi->m_pradio_ASCII_StartID)->setChecked(true);
    m_pUi->m_plineEdit_Stop_ID->setText(form.stopId);
    (form.stopHex ? m_pUi->m_pradio_HEX_StopID : m_pUi->m_pradio_ASCII_StopID)->setChecked(true);
    OnEnableFilter(form.filterOn ? Qt::Checked : Qt::Unchecked);
    m_pUi->m_plineEdit_Filter->setText(form.filterText);
    m_pUi->m_plineEdit_Position->setText(form.position);
    (form.filterHex ? m_pUi->m_pradio_HEX_Filter : m_pUi->m_pradio_ASCII_Filter)->setChecked(true);
}

void CPacketSet::OnEnableFilter(int iState)
{
    const bool enabled = iState == Qt::Checked;
    for (QWidget* field : {static_cast<QWidget*>(m_pUi->m_plineEdit_Filter),
                           static_cast<QWidget*>(m_pUi->m_plineEdit_Position),
                           static_cast<QWidget*>(m_pUi->m_pradio_ASCII_Filter),
                           static_cast<QWidget*>(m_pUi->m_pradio_HEX_Filter)})
        field->setEnabled(enabled);
    const QSignalBlocker blocker(m_pUi->m_pcheckBox_Filter);
    m_pUi->m_pcheckBox_Filter->setChecked(enabled);
}

Dizid::tagPacketForm CPacketSet::Form() const
{
    Dizid::tagPacketForm form;
    form.startId = m_pUi->m_plineEdit_Start_ID->text();
    form.startHex = m_pUi->m_pradio_HEX_StartID->isChecked();
    form.stopId = m_pUi->m_plineEdit_Stop_ID->text();
    form.stopHex = m_pUi->m_pradio_HEX_StopID->isChecked();
    form.filterOn = m_pUi->m_pcheckBox_Filter->isChecked();
    form.filterText = m_pUi->m_plineEdit_Filter->text();
    form.filterHex = m_pUi->m_pradio_HEX_Filter->isChecked();
    form.position = m_pUi->m_plineEdit_Position->text();
    return form;
}

QWidget* CPacketSet::FieldOf(tagAtmRefusal::Field field) const
{
    switch (field)
    {
    case tagAtmRefusal::StartId:
        return m_pUi->m_plineEdit_Start_ID;
    case tagAtmRefusal::StopId:
        return m_pUi->m_plineEdit_Stop_ID;
    case tagAtmRefusal::FilterPosition:
        return m_pUi->m_plineEdit_Position;
    default:
        return m_pUi->m_plineEdit_Filter;
    }
}

void CPacketSet::OnSlotSettings()
{
    const Dizid::tagPacketForm form = Form();
    if (const auto refusal = CAtmLogic::CheckPacket(form))
    {
        QWidget* field = FieldOf(refusal->field);
        field->setFocus();
        return CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), refusal->text, field);
    }
    CAtmLogic::StorePacket(m_struPacketId, form);
    accept();
}
