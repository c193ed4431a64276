#include "ui/encoderconfig/channels/IPCPawwsord.h"

#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/IpCameraLogic.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui_IPCPawwsord.h"

#include <QPushButton>

#include <cstring>

using Dizid::CIpCameraLogic;
using Dizid::IpCameraField;

CIPCPawwsord::CIPCPawwsord(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CIPC_PawwsordClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    setFixedSize(380, 280);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCPawwsord::SlotSettings);
}

CIPCPawwsord::~CIPCPawwsord()
{
    std::memset(&m_record, 0, sizeof m_record);
}

void CIPCPawwsord::ShowIPCInfo(const QString& name)
{
    m_pUi->m_plineEdit_IPChannel_2->setText(name);
}

void CIPCPawwsord::SlotSettings()
{
    const QString oldPassword = m_pUi->m_plineEdit_OldPassword->text().trimmed();
    const QString newPassword = m_pUi->m_plineEdit_NewPassword->text().trimmed();
    const QString confirmation = m_pUi->m_plineEdit_ConfirmPassword->text().trimmed();
    auto refusal = CIpCameraLogic::CheckPasswords(oldPassword, newPassword, confirmation);
    if (!refusal)
        refusal = CIpCameraLogic::PasswordRecord(oldPassword, newPassword, m_record);
    if (refusal)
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
