#include "ui/encoderconfig/network/PppoeSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"

#include "ui_PppoeSettings.h"

#include <QPushButton>

CPPPOESettings::CPPPOESettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgPPPOESettings>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(340, 260);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CPPPOESettings::SlotSettings);
    connect(ui.m_pcheckBox_Enable, &QCheckBox::stateChanged, this,
            [this] { ShowAllState(m_pUi->m_pcheckBox_Enable->isChecked()); });

    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<DEZ_PPPOECFG> pppoe(m_copy);
    QLineEdit* address = ui.m_plineEdit_IP;
    // The address is the one the device dialled: shown, never stored, so it takes no typing.
    address->setReadOnly(true);
    const tagField addressRow{address,
                              tr("PPPOE IP"),
                              [=]
                              { address->setText(CPppoeSettingsLogic::FromBlock(pppoe.Working()).address); },
                              {},
                              {},
                              {}};
    m_fields
        .Add(Kit::CheckChain(
            {{ui.m_plineEdit_User, tr("User Name")},
             {ui.m_plineEdit_Password, tr("Password")},
             {ui.m_plineEdit_ConfirmPassword, tr("Confirm Password")}},
            [this, pppoe] { return Kit::RefusalAt(CPppoeSettingsLogic::Check(ReadForm(), pppoe.Loaded())); }))
        .Add(Kit::Check(ui.m_pcheckBox_Enable, pppoe, &DEZ_PPPOECFG::pppoeEnabled, tr("Enable PPPOE")))
        .Add(addressRow)
        .Add(
            Kit::TrimmedDeviceText(ui.m_plineEdit_User, pppoe, &DEZ_PPPOECFG::pppoeUserName, tr("User Name")))
        .Add(Kit::Secret(ui.m_plineEdit_Password, pppoe, &DEZ_PPPOECFG::pppoePassword, tr("Password"), 0,
                         nullptr, Kit::Blanks::Kept));
}

CPPPOESettings::~CPPPOESettings() = default;

void CPPPOESettings::ShowPPPOEInfo(bool automaticAddressing)
{
    auto& ui = *m_pUi;
    // The password is never shown: empty fields keep the stored one.
    m_fields.Load();
    ui.m_plineEdit_ConfirmPassword->clear();
    ui.m_pcheckBox_Enable->setEnabled(!automaticAddressing);
    ShowAllState(ui.m_pcheckBox_Enable->isChecked());
}

void CPPPOESettings::ShowAllState(bool enabled)
{
    auto& ui = *m_pUi;
    // The dialled address too: with PPPoE off it is no address in use.
    for (QLineEdit* edit :
         {ui.m_plineEdit_User, ui.m_plineEdit_Password, ui.m_plineEdit_ConfirmPassword, ui.m_plineEdit_IP})
        edit->setEnabled(enabled);
}

tagPppoeForm CPPPOESettings::ReadForm() const
{
    const auto& ui = *m_pUi;
    tagPppoeForm form;
    form.enabled = ui.m_pcheckBox_Enable->isChecked();
    form.userName = ui.m_plineEdit_User->text();
    form.password = ui.m_plineEdit_Password->text();
    form.confirm = ui.m_plineEdit_ConfirmPassword->text();
    return form;
}

void CPPPOESettings::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert(); // a refusal leaves the block as lent
        return qDizid::ConfigKit::ShowRefusal(*refused);
    }
    accept();
}
