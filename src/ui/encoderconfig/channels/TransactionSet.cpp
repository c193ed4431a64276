#include "ui/encoderconfig/channels/TransactionSet.h"

#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_TransactionSet.h"

#include <QButtonGroup>
#include <QPushButton>

using Dizid::CAtmLogic;
using Dizid::tagAtmRefusal;
using Dizid::tagTransactionForm;

namespace
{
void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void SetRange(QLineEdit* field, int top, const QString& tip, QObject* parent)
{
    field->setValidator(new CIntValidator(0, top, parent));
    if (!tip.isEmpty())
        field->setToolTip(tip);
}
} // namespace

CTransactionSet::CTransactionSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CTransactionSetClass>()),
      m_pLocationGroup(new QButtonGroup(this)), m_pLengthGroup(new QButtonGroup(this)),
      m_pOverlayGroup(new QButtonGroup(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(550, 700);
    SetShowCloseBtn(true);
    m_pLocationGroup->addButton(m_pUi->m_pradioTokenOffset, 0);
    m_pLocationGroup->addButton(m_pUi->m_pradioFixedOffset, 1);
    m_pLengthGroup->addButton(m_pUi->m_pradioVariable, 0);
    m_pLengthGroup->addButton(m_pUi->m_pradioFixed, 1);
    m_pLengthGroup->addButton(m_pUi->m_pradioAuto, 2);
    m_pOverlayGroup->addButton(m_pUi->m_pradioNone, 0);
    m_pOverlayGroup->addButton(m_pUi->m_pradioCustom, 1);
    for (const QString& type : {tr("Card NO."), tr("Trade Action"), tr("Trade amount"), tr("Serial NO.")})
        m_pUi->m_pcomboBoxMainType->addItem(type);
    for (const QString& action :
         {tr("InCard"), tr("OutCard"), tr("Trigger Channel"), tr("SetTime"), tr("GetStatus"), tr("Query"),
          tr("WithDraw"), tr("Deposit"), tr("Change Password"), tr("Transfer")})
        m_pUi->m_pcomboBoxSubType->addItem(action);

    SetRange(m_pUi->m_plineEditFixedOffset, 99999, QString(), this);
    SetRange(m_pUi->m_plineEditMultiplier, 255, tr("Multiplier range is 0 to 255."), this);
    SetRange(m_pUi->m_plineEditExtraLen, 255, tr("Extra length range is 0 to 255."), this);
    SetRange(m_pUi->m_plineEditFixed, 32, tr("Fixed length range is 0 to 32."), this);
    SetRange(m_pUi->m_plineEditMin, 32, tr("Min value range is 0 to 32."), this);
    SetRange(m_pUi->m_plineEditMax, 32, tr("Max value range is 0 to 32."), this);
    SetRange(m_pUi->m_plineEditLengthValue, 99999, QString(), this);
    SetRange(m_pUi->m_plineEditPosition, 99999, QString(), this);
    SetRange(m_pUi->m_plineEditX, 704, tr("X-axis range is 0 to 704."), this);
    SetRange(m_pUi->m_plineEditY, 544, tr("Y-axis range is 0 to 544."), this);
    for (QLineEdit* text : {m_pUi->m_plineEditTokenValue, m_pUi->m_plineEditTermination,
                            m_pUi->m_plineEditDisplay, m_pUi->m_plineEditActionCode})
        text->setValidator(CDeviceRegExpValidator::ForDevice(10, this));

    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CTransactionSet::OnSlotSettings);
    connect(m_pUi->m_pcomboBoxMainType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTransactionSet::OnMainTypeChanged);
    connect(m_pUi->m_pcomboBoxSubType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTransactionSet::OnSubTypeChanged);
    connect(m_pLocationGroup, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLocation);
    connect(m_pLengthGroup, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLength);
    connect(m_pOverlayGroup, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickOverlay);
}

CTransactionSet::~CTransactionSet() = default;

void CTransactionSet::SetInitInfo()
{
    {
        const QSignalBlocker blocker(m_pUi->m_pcomboBoxMainType);
        m_pUi->m_pcomboBoxMainType->setCurrentIndex(CardNumber);
    }
    m_iMainType = CardNumber;
    SetPackageOtherInfo(&m_struCardNumber);
}

tagDEZ_ATM_PACKAGE_OTHERS* CTransactionSet::Description(int type)
{
    switch (type)
    {
    case CardNumber:
        return &m_struCardNumber;
    case TradeAmount:
        return &m_struTradeAmount;
    case SerialNumber:
        return &m_struSerialNumber;
    }
    return nullptr;
}

void CTransactionSet::OnClickLocation(int iID)
{
    SetEnabled({m_pUi->m_pradioTokenOffset, m_pUi->m_pradioFixedOffset}, true);
    if (iID != 0 && iID != 1)
        return;
    m_pLocationGroup->button(iID)->setChecked(true);
    const bool token = iID == 0;
    SetEnabled({m_pUi->m_plabelTokenValue, m_pUi->m_plineEditTokenValue, m_pUi->m_pradioASCIIToken,
                m_pUi->m_pradioHEXToken, m_pUi->m_plabelMultiplier, m_pUi->m_plineEditMultiplier,
                m_pUi->m_plabelExtraLen, m_pUi->m_plineEditExtraLen},
               token);
    m_pUi->m_plineEditFixedOffset->setEnabled(!token);
}

void CTransactionSet::OnClickLength(int iID)
{
    SetEnabled({m_pUi->m_pradioVariable, m_pUi->m_pradioFixed, m_pUi->m_pradioAuto}, true);
    if (iID < 0 || iID > 2)
        return;
    m_pLengthGroup->button(iID)->setChecked(true);
    SetEnabled({m_pUi->m_plabelMin, m_pUi->m_plineEditMin, m_pUi->m_plabelMax, m_pUi->m_plineEditMax,
                m_pUi->m_plabelTermination, m_pUi->m_plineEditTermination, m_pUi->m_pradioASCIITermination,
                m_pUi->m_pradioHEXTermination},
               iID == 0);
    m_pUi->m_plineEditFixed->setEnabled(iID == 1);
    SetEnabled({m_pUi->m_plabelLength, m_pUi->m_plineEditLengthValue, m_pUi->m_plabelPosition,
                m_pUi->m_plineEditPosition},
               iID == 2);
}

void CTransactionSet::OnClickOverlay(int iID)
{
    SetEnabled({m_pUi->m_pradioNone, m_pUi->m_pradioCustom}, true);
    if (iID != 0 && iID != 1)
        return;
    m_pOverlayGroup->button(iID)->setChecked(true);
    SetEnabled({m_pUi->m_plabelX, m_pUi->m_plineEditX, m_pUi->m_plabelY, m_pUi->m_plineEditY}, iID == 1);
}

void CTransactionSet::DisableAll()
{
    SetEnabled({m_pUi->m_pcomboBoxSubType, m_pUi->m_pradioFixedOffset, m_pUi->m_plineEditFixedOffset,
                m_pUi->m_pradioTokenOffset, m_pUi->m_plabelTokenValue, m_pUi->m_plineEditTokenValue,
                m_pUi->m_pradioASCIIToken, m_pUi->m_pradioHEXToken, m_pUi->m_plabelMultiplier,
                m_pUi->m_plineEditMultiplier, m_pUi->m_plabelExtraLen, m_pUi->m_plineEditExtraLen,
                m_pUi->m_pradioCustom, m_pUi->m_pradioNone, m_pUi->m_plabelX, m_pUi->m_plineEditX,
                m_pUi->m_plabelY, m_pUi->m_plineEditY, m_pUi->m_plineEditDisplay},
               false);
    SetLengthControlsEnabled(false);
    SetActionControlsEnabled(false);
}

void CTransactionSet::SetLengthControlsEnabled(bool enabled)
{
    SetEnabled({m_pUi->m_pradioFixed, m_pUi->m_plineEditFixed, m_pUi->m_pradioVariable, m_pUi->m_plabelMin,
                m_pUi->m_plineEditMin, m_pUi->m_plabelMax, m_pUi->m_plineEditMax, m_pUi->m_plabelTermination,
                m_pUi->m_plineEditTermination, m_pUi->m_pradioASCIITermination, m_pUi->m_pradioHEXTermination,
                m_pUi->m_pradioAuto, m_pUi->m_plabelLength, m_pUi->m_plineEditLengthValue,
                m_pUi->m_plabelPosition, m_pUi->m_plineEditPosition},
               enabled);
}

void CTransactionSet::SetActionControlsEnabled(bool enabled)
{
    SetEnabled({m_pUi->m_plabelActionCode, m_pUi->m_plineEditActionCode, m_pUi->m_pradioASCIIAction,
                m_pUi->m_pradioHEXAction},
               enabled);
}

tagTransactionForm CTransactionSet::Form() const
{
    tagTransactionForm form;
    form.location = m_pLocationGroup->checkedId();
    form.length = m_pLengthGroup->checkedId();
    form.overlay = m_pOverlayGroup->checkedId();
    form.fixedOffset = m_pUi->m_plineEditFixedOffset->text();
    form.token = m_pUi->m_plineEditTokenValue->text();
    form.tokenHex = !m_pUi->m_pradioASCIIToken->isChecked();
    form.multiplier = m_pUi->m_plineEditMultiplier->text();
    form.extraLength = m_pUi->m_plineEditExtraLen->text();
    form.fixedLength = m_pUi->m_plineEditFixed->text();
    form.minLength = m_pUi->m_plineEditMin->text();
    form.maxLength = m_pUi->m_plineEditMax->text();
    form.termination = m_pUi->m_plineEditTermination->text();
    form.terminationHex = !m_pUi->m_pradioASCIITermination->isChecked();
    form.lengthValue = m_pUi->m_plineEditLengthValue->text();
    form.position = m_pUi->m_plineEditPosition->text();
    form.x = m_pUi->m_plineEditX->text();
    form.y = m_pUi->m_plineEditY->text();
    form.displayPrefix = m_pUi->m_plineEditDisplay->text();
    form.actionCode = m_pUi->m_plineEditActionCode->text();
    form.actionHex = !m_pUi->m_pradioASCIIAction->isChecked();
    return form;
}

void CTransactionSet::ShowTexts(const tagTransactionForm& form)
{
    m_pUi->m_plineEditFixedOffset->setText(form.fixedOffset);
    m_pUi->m_plineEditTokenValue->setText(form.token);
    (form.tokenHex ? m_pUi->m_pradioHEXToken : m_pUi->m_pradioASCIIToken)->setChecked(true);
    m_pUi->m_plineEditMultiplier->setText(form.multiplier);
    m_pUi->m_plineEditExtraLen->setText(form.extraLength);
    m_pUi->m_plineEditFixed->setText(form.fixedLength);
    m_pUi->m_plineEditMin->setText(form.minLength);
    m_pUi->m_plineEditMax->setText(form.maxLength);
    m_pUi->m_plineEditTermination->setText(form.termination);
    (form.terminationHex ? m_pUi->m_pradioHEXTermination : m_pUi->m_pradioASCIITermination)->setChecked(true);
    m_pUi->m_plineEditLengthValue->setText(form.lengthValue);
    m_pUi->m_plineEditPosition->setText(form.position);
    m_pUi->m_plineEditX->setText(form.x);
    m_pUi->m_plineEditY->setText(form.y);
    m_pUi->m_plineEditDisplay->setText(form.displayPrefix);
    m_pUi->m_plineEditActionCode->setText(form.actionCode);
    (form.actionHex ? m_pUi->m_pradioHEXAction : m_pUi->m_pradioASCIIAction)->setChecked(true);
}

void CTransactionSet::SetPackageOtherInfo(tagDEZ_ATM_PACKAGE_OTHERS* record)
{
    const tagTransactionForm form = CAtmLogic::DescriptionForm(*record, Form());
    ShowTexts(form);
    OnClickLocation(form.location);
    OnClickLength(form.length);
    OnClickOverlay(form.overlay);
    m_pUi->m_pcomboBoxSubType->setEnabled(false);
    m_pUi->m_plineEditDisplay->setEnabled(true);
    SetActionControlsEnabled(false);
}

void CTransactionSet::GetPackageOtherInfo(tagDEZ_ATM_PACKAGE_OTHERS* record) const
{
    CAtmLogic::StoreDescription(*record, Form());
}

void CTransactionSet::SetTradeActionInfo(int subType)
{
    const tagTransactionForm form = CAtmLogic::ActionForm(m_struTradeActions[subType], Form());
    ShowTexts(form);
    OnClickLocation(form.location);
    OnClickOverlay(form.overlay);
}

void CTransactionSet::SetWindowInfoByMainType(int type)
{
    m_iMainType = type;
    if (type != TradeAction)
        return SetPackageOtherInfo(Description(type));
    m_iSubType = 0;
    {
        const QSignalBlocker blocker(m_pUi->m_pcomboBoxSubType);
        m_pUi->m_pcomboBoxSubType->setCurrentIndex(0);
    }
    SetTradeActionInfo(0);
    SetLengthControlsEnabled(false);
    m_pUi->m_pcomboBoxSubType->setEnabled(true);
    m_pUi->m_plineEditDisplay->setEnabled(true);
    SetActionControlsEnabled(true);
}

void CTransactionSet::GetWindowInfoByType()
{
    if (m_iMainType == TradeAction)
        CAtmLogic::StoreAction(m_struTradeActions[m_iSubType], Form());
    else
        GetPackageOtherInfo(Description(m_iMainType));
}

QWidget* CTransactionSet::FieldOf(tagAtmRefusal::Field field) const
{
    switch (field)
    {
    case tagAtmRefusal::FixedOffset:
        return m_pUi->m_plineEditFixedOffset;
    case tagAtmRefusal::Token:
        return m_pUi->m_plineEditTokenValue;
    case tagAtmRefusal::Multiplier:
        return m_pUi->m_plineEditMultiplier;
    case tagAtmRefusal::ExtraLength:
        return m_pUi->m_plineEditExtraLen;
    case tagAtmRefusal::FixedLength:
        return m_pUi->m_plineEditFixed;
    case tagAtmRefusal::MinLength:
        return m_pUi->m_plineEditMin;
    case tagAtmRefusal::MaxLength:
        return m_pUi->m_plineEditMax;
    case tagAtmRefusal::Termination:
        return m_pUi->m_plineEditTermination;
    case tagAtmRefusal::LengthValue:
        return m_pUi->m_plineEditLengthValue;
    case tagAtmRefusal::AutoPosition:
        return m_pUi->m_plineEditPosition;
    case tagAtmRefusal::OverlayX:
        return m_pUi->m_plineEditX;
    case tagAtmRefusal::OverlayY:
        return m_pUi->m_plineEditY;
    default:
        return m_pUi->m_plineEditActionCode;
    }
}

bool CTransactionSet::CheckWindowInfo()
{
    const auto refusal = CAtmLogic::CheckTransaction(Form(), m_iMainType == TradeAction);
    if (!refusal)
        return true;
    QWidget* field = FieldOf(refusal->field);
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), refusal->text, field);
    return false;
}

void CTransactionSet::OnMainTypeChanged(int iIndex)
{
    if (iIndex == m_iMainType)
        return;
    if (!CheckWindowInfo())
        return m_pUi->m_pcomboBoxMainType->setCurrentIndex(m_iMainType);
    GetWindowInfoByType();
    DisableAll();
    SetWindowInfoByMainType(iIndex);
}

void CTransactionSet::OnSubTypeChanged(int iIndex)
{
    if (iIndex == m_iSubType)
        return;
    if (!CheckWindowInfo())
        return m_pUi->m_pcomboBoxSubType->setCurrentIndex(m_iSubType);
    GetWindowInfoByType();
    SetTradeActionInfo(iIndex);
    m_iSubType = iIndex;
}

void CTransactionSet::OnSlotSettings()
{
    if (!CheckWindowInfo())
        return;
    GetWindowInfoByType();
    accept();
}
