#include "ui/encoderconfig/channels/IPCPawwsord.h"

#include "ui/encoderconfig/channels/IpCameraLogic.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui_IPCPawwsord.h"

#include <QPushButton>

using Dizid::CIpCameraLogic;
using Dizid::IpCameraField;

CIPCPawwsord::CIPCPawwsord(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CIPC_PawwsordClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(380, 280);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCPawwsord::SlotSettings);
}

CIPCPawwsord::~CIPCPawwsord() = default;

void CIPCPawwsord::ShowIPCInfo(const QString& name)
{
    m_pUi->m_plineEdit_IPChannel_2->setText(name);
}

void CIPCPawwsord::SlotSettings()
{
    const QString oldPassword = m_pUi->m_plineEdit_OldPassword->text().trimmed();
    const QString newPassword = m_pUi->m_plineEdit_NewPassword->text().trimmed();
    const QString confirmation = m_pUi->m_plineEdit_ConfirmPassword->text().trimmed();
    if (const auto refusal = CIpCameraLogic::CheckPasswords(oldPassword, newPassword, confirmation))
    {
        QLineEdit* field = refusal->field == IpCameraField::OldPassword ? m_pUi->m_plineEdit_OldPassword
                           : refusal->field == IpCameraField::NewPassword
                               ? m_pUi->m_plineEdit_NewPassword
                               : m_pUi->m_plineEdit_ConfirmPassword;
        field->setFocus();
        return CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), refusal->text, field);
    }
    m_strOldPassword = oldPassword;
    m_strNewPassword = newPassword;
    accept();
}
