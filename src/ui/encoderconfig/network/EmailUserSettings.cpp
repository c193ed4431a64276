#include "ui/encoderconfig/network/EmailUserSettings.h"

#include "ui/encoderconfig/network/DeviceTextLimit.h"
#include "ui/encoderconfig/network/EmailSettingsLogic.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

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
    qDizid::LimitDeviceBytes(m_pUi->m_plineEdit_UserName, CEmailSettingsLogic::s_nPartyNameBytes);
    qDizid::LimitDeviceBytes(m_pUi->m_plineEdit_Address, CEmailSettingsLogic::s_nPartyAddressBytes);
}

CEmailUserSettings::~CEmailUserSettings() = default;

void CEmailUserSettings::ShowUserInfo()
{
    m_pUi->m_plineEdit_UserName->setText(
        CWifiSettingsLogic::FieldText(m_emailParty.partyName, CEmailSettingsLogic::s_nPartyNameBytes, true));
    m_pUi->m_plineEdit_Address->setText(CWifiSettingsLogic::FieldText(
        m_emailParty.partyAddress, CEmailSettingsLogic::s_nPartyAddressBytes, true));
}

void CEmailUserSettings::SlotSettings()
{
    const QString name = m_pUi->m_plineEdit_UserName->text();
    const QString address = m_pUi->m_plineEdit_Address->text();
    if (const auto problem = CEmailSettingsLogic::CheckParty(name, address))
    {
        QLineEdit* edit = problem->field == EEmailField::PartyName ? m_pUi->m_plineEdit_UserName
                                                                   : m_pUi->m_plineEdit_Address;
        edit->setFocus(Qt::OtherFocusReason);
        CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), problem->message);
        return;
    }
    CEmailSettingsLogic::StoreParty(name, address, m_emailParty);
    accept();
}
