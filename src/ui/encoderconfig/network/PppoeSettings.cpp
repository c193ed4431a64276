#include "ui/encoderconfig/network/PppoeSettings.h"

#include "ui/encoderconfig/network/DeviceTextLimit.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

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
    qDizid::LimitDeviceBytes(ui.m_plineEdit_User, CPppoeSettingsLogic::s_nUserBytes);
    // The password field holds 16 bytes in the device codec: the limit counts those bytes.
    qDizid::LimitDeviceBytes(ui.m_plineEdit_Password, CPppoeSettingsLogic::s_nPasswordBytes);
    qDizid::LimitDeviceBytes(ui.m_plineEdit_ConfirmPassword, CPppoeSettingsLogic::s_nPasswordBytes);
    connect(ui.m_pcheckBox_Enable, &QCheckBox::stateChanged, this,
            [this] { ShowAllState(m_pUi->m_pcheckBox_Enable->isChecked()); });
}

CPPPOESettings::~CPPPOESettings() = default;

void CPPPOESettings::ShowPPPOEInfo(bool automaticAddressing)
{
    auto& ui = *m_pUi;
    const tagPppoeForm form = CPppoeSettingsLogic::FromBlock(m_pppoeCfg);
    ui.m_pcheckBox_Enable->setChecked(form.enabled);
    ui.m_plineEdit_IP->setText(form.address);
    ui.m_plineEdit_User->setText(form.userName);
    // The password is never shown: empty fields keep the stored one.
    ui.m_plineEdit_Password->clear();
    ui.m_plineEdit_ConfirmPassword->clear();
    ui.m_pcheckBox_Enable->setEnabled(!automaticAddressing);
    ShowAllState(form.enabled);
}

void CPPPOESettings::ShowAllState(bool enabled)
{
    auto& ui = *m_pUi;
    for (QLineEdit* edit : {ui.m_plineEdit_User, ui.m_plineEdit_Password, ui.m_plineEdit_ConfirmPassword})
        edit->setEnabled(enabled);
}

void CPPPOESettings::SlotSettings()
{
    auto& ui = *m_pUi;
    tagPppoeForm form;
    form.enabled = ui.m_pcheckBox_Enable->isChecked();
    form.userName = ui.m_plineEdit_User->text();
    form.password = ui.m_plineEdit_Password->text();
    form.confirm = ui.m_plineEdit_ConfirmPassword->text();
    if (const auto problem = CPppoeSettingsLogic::Check(form, m_pppoeCfg))
    {
        QLineEdit* const fields[] = {ui.m_plineEdit_User, ui.m_plineEdit_Password,
                                     ui.m_plineEdit_ConfirmPassword};
        QLineEdit* field = fields[static_cast<int>(problem->field)];
        field->setFocus(Qt::OtherFocusReason);
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), problem->message);
        return;
    }
    CPppoeSettingsLogic::Store(form, m_pppoeCfg);
    accept();
}
