#include "ui/encoderconfig/channels/PacketSet.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/AtmRows.h"
#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_PacketSet.h"

#include <QPushButton>

using Dizid::CAtmLogic;
using Dizid::tagAtmRefusal;
using Dizid::AtmRows::OneFlag;
namespace Kit = qDizid::ConfigKit;

CPacketSet::CPacketSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CPacketSetClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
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
    AddRows();
}

void CPacketSet::AddRows()
{
    auto& ui = *m_pUi;
    const CRecordRef<DEZ_ATM_PACKET_ID> block(m_copy);
    const QString start = tr("Start Identifier");
    const QString stop = tr("Stop Identifier");
    const QString filter = tr("Filter text");
    const QString position = tr("Position");
    // The checks in their order, each at its field (the fields in the refusal's order).
    static_assert(tagAtmRefusal::StartId == 0 && tagAtmRefusal::StopId == 1 &&
                      tagAtmRefusal::FilterText == 2 && tagAtmRefusal::FilterPosition == 3,
                  "the chain's fields follow the refusal's");
    m_fields.Add(Kit::CheckChain({{ui.m_plineEdit_Start_ID, start},
                                  {ui.m_plineEdit_Stop_ID, stop},
                                  {ui.m_plineEdit_Filter, filter},
                                  {ui.m_plineEdit_Position, position}},
                                 [this]() -> std::optional<Kit::tagRefusalAt>
                                 {
                                     const auto refusal = CAtmLogic::CheckPacket(Form());
                                     if (!refusal)
                                         return std::nullopt;
                                     return Kit::tagRefusalAt{int(refusal->field), refusal->text};
                                 }));
    // The filter's parts are shown always but stored only while the filter is on.
    const auto filterOn = [this] { return m_pUi->m_pcheckBox_Filter->isChecked(); };
    m_fields
        .Add(OneFlag(ui.m_pradio_HEX_StartID, ui.m_pradio_ASCII_StartID, block,
                     &DEZ_ATM_PACKET_ID::startIdType, start))
        .Add(Dizid::AtmRows::AtmText(ui.m_plineEdit_Start_ID, block, &DEZ_ATM_PACKET_ID::startId, start))
        .Add(OneFlag(ui.m_pradio_HEX_StopID, ui.m_pradio_ASCII_StopID, block, &DEZ_ATM_PACKET_ID::stopIdType,
                     stop))
        .Add(Dizid::AtmRows::AtmText(ui.m_plineEdit_Stop_ID, block, &DEZ_ATM_PACKET_ID::stopId, stop))
        .Add(OneFlag(ui.m_pcheckBox_Filter, nullptr, block, &DEZ_ATM_PACKET_ID::filterEnabled, tr("Enable")))
        .Add(Dizid::AtmRows::StoredWhile(filterOn, OneFlag(ui.m_pradio_HEX_Filter, ui.m_pradio_ASCII_Filter,
                                                           block, &DEZ_ATM_PACKET_ID::filterType, filter)))
        .Add(Dizid::AtmRows::StoredWhile(
            filterOn,
            Dizid::AtmRows::AtmText(ui.m_plineEdit_Filter, block, &DEZ_ATM_PACKET_ID::filterText, filter)))
        .Add(Dizid::AtmRows::StoredWhile(filterOn, Kit::Number(ui.m_plineEdit_Position, block,
                                                               &DEZ_ATM_PACKET_ID::filterPosition, position,
                                                               0, 255, tr("Position range is 0 to 255."))));
}

CPacketSet::~CPacketSet() = default;

void CPacketSet::SetPacketInfo()
{
    m_copy.SetLoaded(&m_struPacketId, sizeof m_struPacketId);
    m_fields.Load();
    OnEnableFilter(m_pUi->m_pcheckBox_Filter->isChecked() ? Qt::Checked : Qt::Unchecked);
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

void CPacketSet::OnSlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert(); // the lent block stays as it was until every check passed
        return Kit::ShowRefusal(*refused);
    }
    m_copy.Commit();
    m_struPacketId = m_copy.Working<DEZ_ATM_PACKET_ID>();
    accept();
}
