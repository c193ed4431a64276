#include "ui/encoderconfig/channels/TransactionSet.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/AtmRows.h"
#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_TransactionSet.h"

#include <QButtonGroup>
#include <QPushButton>

using Dizid::CAtmLogic;
using Dizid::tagAtmRefusal;
using Dizid::tagTransactionForm;
using Dizid::AtmRows::Flag;
using Dizid::AtmRows::NumberText;
using Dizid::AtmRows::OnWhen;
using Dizid::AtmRows::StoredWhile;
namespace Kit = qDizid::ConfigKit;
using tagSlice = tagAtmTransactionSlice;

namespace
{
// A kind chosen in a button group: shown is the button id for the member's value, stored the
// value for the checked id.
template <class Record, class Access>
tagField KindRow(QButtonGroup* group, CRecordRef<Record> record, Access access, const QString& label,
                 std::function<int(long long)> shown, std::function<int(int)> stored)
{
    using Field = std::remove_reference_t<decltype(Kit::Member(record, access))>;
    auto load = [=]
    {
        if (QAbstractButton* button = group->button(shown(Kit::AsNumber(Kit::Member(record, access)))))
            button->setChecked(true);
    };
    auto store = [=] { Kit::Member(record, access) = static_cast<Field>(stored(group->checkedId())); };
    return {group->buttons().front(), label, load, store, {}, {}};
}

int ZeroOrOne(int id)
{
    return id == 1 ? 1 : 0;
}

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
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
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
    // Until a trade action is shown its code's type reads HEX, as the form always showed it.
    m_pUi->m_pradioHEXAction->setChecked(true);
    AddRows();
}

void CTransactionSet::AddRows()
{
    auto& ui = *m_pUi;
    // The checks of the shown page first, in their order, each at its field (the fields in the
    // refusal's order).
    m_fields.Add(Kit::CheckChain(
        {{ui.m_plineEditFixedOffset, tr("Fixed Offset")},
         {ui.m_plineEditTokenValue, tr("Token Value")},
         {ui.m_plineEditMultiplier, tr("Multiplier")},
         {ui.m_plineEditExtraLen, tr("Extra Length")},
         {ui.m_plineEditFixed, tr("Fixed")},
         {ui.m_plineEditMin, tr("Min")},
         {ui.m_plineEditMax, tr("Max")},
         {ui.m_plineEditTermination, tr("Termination")},
         {ui.m_plineEditLengthValue, tr("Length Value")},
         {ui.m_plineEditPosition, tr("Position")},
         {ui.m_plineEditX, tr("X-axis")},
         {ui.m_plineEditY, tr("Y-axis")},
         {ui.m_plineEditActionCode, tr("Action Code")}},
        [this]() -> std::optional<Kit::tagRefusalAt>
        {
            const auto refusal = CAtmLogic::CheckTransaction(Form(), m_iMainType == TradeAction);
            if (!refusal)
                return std::nullopt;
            return Kit::tagRefusalAt{int(refusal->field) - int(tagAtmRefusal::FixedOffset), refusal->text};
        }));
    const auto onDescription = [this] { return m_iMainType != TradeAction; };
    const auto onAction = [this] { return m_iMainType == TradeAction; };
    const auto description = [this](tagSlice& slice) -> tagDEZ_ATM_PACKAGE_OTHERS&
    { return Description(slice); };
    const auto action = [this](tagSlice& slice) -> tagDEZ_ATM_PACKAGE_ACTION&
    { return slice.tradeActions[m_iSubType]; };
    AddLocationRows<tagDEZ_ATM_PACKAGE_OTHERS>(description, onDescription);
    AddLengthRows(onDescription);
    AddOverlayRows<tagDEZ_ATM_PACKAGE_OTHERS>(description, onDescription, true);
    AddLocationRows<tagDEZ_ATM_PACKAGE_ACTION>(action, onAction);
    AddOverlayRows<tagDEZ_ATM_PACKAGE_ACTION>(action, onAction, false);
    const CRecordRef<tagSlice> slice(m_copy);
    const QString code = tr("Action Code");
    m_fields
        .Add(Kit::When(onAction, Flag(
                                     ui.m_pradioHEXAction, ui.m_pradioASCIIAction,
                                     slice, [=](tagSlice & s) -> auto& { return action(s).actionCodeType; },
                                     code, OnWhen::NonZero)))
        .Add(Kit::When(onAction,
                       Dizid::AtmRows::AtmText(
                           ui.m_plineEditActionCode,
                           slice, [=](tagSlice & s) -> auto& { return action(s).actionCode; }, code)));
}

template <class Record, class Of>
void CTransactionSet::AddLocationRows(Of of, std::function<bool()> shown)
{
    auto& ui = *m_pUi;
    const CRecordRef<tagSlice> slice(m_copy);
    // Only the chosen kind's fields are stored; the other kind's keep their bytes.
    const auto kindIs = [group = m_pLocationGroup](int id)
    { return [group, id] { return group->checkedId() == id; }; };
    const QString token = tr("Token Value");
    const std::vector<tagField> rows = {
        KindRow(
            m_pLocationGroup, slice, [=](tagSlice & s) -> auto& { return of(s).locationKind; },
            tr("Location"), [](long long kind) { return kind != 0 ? 1 : 0; }, ZeroOrOne),
        StoredWhile(kindIs(1),
                    NumberText(
                        ui.m_plineEditFixedOffset,
                        slice, [=](tagSlice & s) -> auto& { return of(s).fixedOffset; }, tr("Fixed Offset"))),
        StoredWhile(kindIs(0), Flag(
                                   ui.m_pradioHEXToken, ui.m_pradioASCIIToken,
                                   slice, [=](tagSlice & s) -> auto& { return of(s).tokenType; }, token,
                                   OnWhen::NonZero)),
        StoredWhile(kindIs(0), Dizid::AtmRows::AtmText(
                                   ui.m_plineEditTokenValue,
                                   slice, [=](tagSlice & s) -> auto& { return of(s).tokenValue; }, token)),
        StoredWhile(kindIs(0),
                    NumberText(
                        ui.m_plineEditMultiplier,
                        slice, [=](tagSlice & s) -> auto& { return of(s).multiplier; }, tr("Multiplier"))),
        StoredWhile(kindIs(0), NumberText(
                                   ui.m_plineEditExtraLen,
                                   slice, [=](tagSlice & s) -> auto& { return of(s).extraCharLength; },
                                   tr("Extra Length")))};
    for (const tagField& row : rows)
        m_fields.Add(Kit::When(shown, row));
}

void CTransactionSet::AddLengthRows(std::function<bool()> shown)
{
    auto& ui = *m_pUi;
    const CRecordRef<tagSlice> slice(m_copy);
    const auto of = [this](tagSlice& s) -> tagDEZ_ATM_PACKAGE_OTHERS& { return Description(s); };
    const auto kindIs = [group = m_pLengthGroup](int id)
    { return [group, id] { return group->checkedId() == id; }; };
    const auto variable = [group = m_pLengthGroup] { return group->checkedId() == 0; };
    const auto automatic = [group = m_pLengthGroup]
    { return group->checkedId() != 0 && group->checkedId() != 1; };
    const QString termination = tr("Termination");
    const std::vector<tagField> rows = {
        KindRow(
            m_pLengthGroup, slice, [=](tagSlice & s) -> auto& { return of(s).lengthKind; }, tr("Length"),
            [](long long kind) { return kind == 0 || kind == 1 ? int(kind) : 2; },
            [](int id) { return id == 0 || id == 1 ? id : 2; }),
        StoredWhile(kindIs(1),
                    NumberText(
                        ui.m_plineEditFixed, slice, [=](tagSlice & s) -> auto& { return of(s).fixedLength; },
                        tr("Fixed"))),
        StoredWhile(variable, NumberText(
                                  ui.m_plineEditMin,
                                  slice, [=](tagSlice & s) -> auto& { return of(s).minLength; }, tr("Min"))),
        StoredWhile(variable, NumberText(
                                  ui.m_plineEditMax,
                                  slice, [=](tagSlice & s) -> auto& { return of(s).maxLength; }, tr("Max"))),
        StoredWhile(variable, Flag(
                                  ui.m_pradioHEXTermination, ui.m_pradioASCIITermination,
                                  slice, [=](tagSlice & s) -> auto& { return of(s).terminationType; },
                                  termination, OnWhen::NonZero)),
        StoredWhile(variable,
                    Dizid::AtmRows::AtmText(
                        ui.m_plineEditTermination,
                        slice, [=](tagSlice & s) -> auto& { return of(s).terminationChars; }, termination)),
        StoredWhile(automatic, NumberText(
                                   ui.m_plineEditLengthValue,
                                   slice, [=](tagSlice & s) -> auto& { return of(s).autoLengthValue; },
                                   tr("Length Value"))),
        StoredWhile(automatic,
                    NumberText(
                        ui.m_plineEditPosition,
                        slice, [=](tagSlice & s) -> auto& { return of(s).autoPosition; }, tr("Position")))};
    for (const tagField& row : rows)
        m_fields.Add(Kit::When(shown, row));
}

template <class Record, class Of>
void CTransactionSet::AddOverlayRows(Of of, std::function<bool()> shown, bool onWhenOne)
{
    auto& ui = *m_pUi;
    const CRecordRef<tagSlice> slice(m_copy);
    // A description shows its overlay custom only for 1, a trade action for any value but 0.
    const auto custom = [group = m_pOverlayGroup] { return group->checkedId() == 1; };
    const std::vector<tagField> rows = {
        KindRow(
            m_pOverlayGroup, slice, [=](tagSlice & s) -> auto& { return of(s).overlayKind; }, tr("Overlay"),
            [onWhenOne](long long kind) { return (onWhenOne ? kind == 1 : kind != 0) ? 1 : 0; }, ZeroOrOne),
        StoredWhile(custom, NumberText(
                                ui.m_plineEditX, slice, [=](tagSlice & s) -> auto& { return of(s).overlayX; },
                                tr("X-axis"))),
        StoredWhile(custom, NumberText(
                                ui.m_plineEditY, slice, [=](tagSlice & s) -> auto& { return of(s).overlayY; },
                                tr("Y-axis"))),
        Dizid::AtmRows::AtmText(
            ui.m_plineEditDisplay, slice, [=](tagSlice & s) -> auto& { return of(s).displayPrefix; },
            tr("Display Prefix"))};
    for (const tagField& row : rows)
        m_fields.Add(Kit::When(shown, row));
}

CTransactionSet::~CTransactionSet() = default;

void CTransactionSet::SetInitInfo()
{
    tagSlice lent{};
    lent.cardNumber = m_struCardNumber;
    std::copy(std::begin(m_struTradeActions), std::end(m_struTradeActions), std::begin(lent.tradeActions));
    lent.tradeAmount = m_struTradeAmount;
    lent.serialNumber = m_struSerialNumber;
    m_copy.SetLoaded(&lent, sizeof lent);
    {
        const QSignalBlocker blocker(m_pUi->m_pcomboBoxMainType);
        m_pUi->m_pcomboBoxMainType->setCurrentIndex(CardNumber);
    }
    m_iMainType = CardNumber;
    ShowPage();
}

tagDEZ_ATM_PACKAGE_OTHERS& CTransactionSet::Description(tagSlice& slice) const
{
    switch (m_iMainType)
    {
    case TradeAmount:
        return slice.tradeAmount;
    case SerialNumber:
        return slice.serialNumber;
    default:
        return slice.cardNumber;
    }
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

void CTransactionSet::ShowPage()
{
    m_fields.Load();
    OnClickLocation(m_pLocationGroup->checkedId());
    OnClickOverlay(m_pOverlayGroup->checkedId());
    const bool action = m_iMainType == TradeAction;
    if (action)
        SetLengthControlsEnabled(false); // the length fields keep the last description's values
    else
        OnClickLength(m_pLengthGroup->checkedId());
    m_pUi->m_pcomboBoxSubType->setEnabled(action);
    m_pUi->m_plineEditDisplay->setEnabled(true);
    SetActionControlsEnabled(action);
}

void CTransactionSet::SetWindowInfoByMainType(int type)
{
    m_iMainType = type;
    if (type == TradeAction)
    {
        m_iSubType = 0;
        const QSignalBlocker blocker(m_pUi->m_pcomboBoxSubType);
        m_pUi->m_pcomboBoxSubType->setCurrentIndex(0);
    }
    ShowPage();
}

bool CTransactionSet::StorePage()
{
    tagSlice& working = m_copy.Working<tagSlice>();
    const tagSlice before = working;
    const std::optional<tagInvalidField> refused = m_fields.FirstInvalid();
    if (!refused)
        return true;
    working = before; // a refused page stores nothing
    Kit::ShowRefusal(*refused);
    return false;
}

void CTransactionSet::OnMainTypeChanged(int iIndex)
{
    if (iIndex == m_iMainType)
        return;
    if (!StorePage())
        return m_pUi->m_pcomboBoxMainType->setCurrentIndex(m_iMainType);
    DisableAll();
    SetWindowInfoByMainType(iIndex);
}

void CTransactionSet::OnSubTypeChanged(int iIndex)
{
    if (iIndex == m_iSubType)
        return;
    if (!StorePage())
        return m_pUi->m_pcomboBoxSubType->setCurrentIndex(m_iSubType);
    m_iSubType = iIndex;
    ShowPage();
}

void CTransactionSet::OnSlotSettings()
{
    if (!StorePage())
        return;
    m_copy.Commit();
    const tagSlice& slice = m_copy.Working<tagSlice>();
    m_struCardNumber = slice.cardNumber;
    std::copy(std::begin(slice.tradeActions), std::end(slice.tradeActions), std::begin(m_struTradeActions));
    m_struTradeAmount = slice.tradeAmount;
    m_struSerialNumber = slice.serialNumber;
    accept();
}
