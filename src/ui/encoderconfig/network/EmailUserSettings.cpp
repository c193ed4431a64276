#include "ui/encoderconfig/network/EmailUserSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/network/EmailSettingsLogic.h"

#include "ui_EmailUserSettings.h"

#include <QPushButton>

CEmailUserSettings::CEmailUserSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgEmailUserSettings>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(370, 220);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CEmailUserSettings::SlotSettings);
    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<DEZ_EMAIL_PARTY> party(m_copy);
    QLineEdit* name = m_pUi->m_plineEdit_UserName;
    QLineEdit* address = m_pUi->m_plineEdit_Address;
    m_fields
        .Add(Kit::CheckChain({{name, tr("Name")}, {address, tr("Address")}},
                             [name, address]
                             {
                                 return Kit::RefusalAt(
                                     CEmailSettingsLogic::CheckParty(name->text(), address->text()),
                                     int(EEmailField::PartyName));
                             }))
        .Add(Kit::TrimmedDeviceText(name, party, &DEZ_EMAIL_PARTY::partyName, tr("Name")))
        .Add(Kit::TrimmedDeviceText(address, party, &DEZ_EMAIL_PARTY::partyAddress, tr("Address")));
}

CEmailUserSettings::~CEmailUserSettings() = default;

void CEmailUserSettings::ShowUserInfo()
{
    m_fields.Load();
}

void CEmailUserSettings::SlotSettings()
{
    // A refusal leaves the party as lent.
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert();
        return qDizid::ConfigKit::ShowRefusal(*refused);
    }
    accept();
}
