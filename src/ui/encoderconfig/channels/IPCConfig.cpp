#include "ui/encoderconfig/channels/IPCConfig.h"

#include "ui/encoderconfig/channels/IpCameraLogic.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_IPCConfig.h"

#include <QPushButton>

using Dizid::CIpCameraLogic;
using Dizid::IpCameraField;

CIPCConfig::CIPCConfig(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CIPC_ConfigClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(380, 250);
    SetShowCloseBtn(true);
    m_pUi->m_plineEdit_IP->setMaxLength(15);
    m_pUi->m_plineEdit_Port->setValidator(new CIntValidator(0, 65535, this));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCConfig::SlotSettings);
}

CIPCConfig::~CIPCConfig() = default;

void CIPCConfig::GetNetAndName(const QString& ip, const QString& port, const QString& name)
{
    m_strIP = ip;
    m_strPort = port;
    m_strName = name;
}

void CIPCConfig::ShowIPCInfo()
{
    m_pUi->m_plineEdit_IPChannel_1->setText(m_strName);
    m_pUi->m_plineEdit_IP->setText(m_strIP);
    m_pUi->m_plineEdit_Port->setText(m_strPort);
}

void CIPCConfig::SlotSettings()
{
    const CIpCameraLogic::tagNetEntry entry{m_strIP, m_strPort, m_pUi->m_plineEdit_IP->text(),
                                            m_pUi->m_plineEdit_Port->text()};
    if (const auto refusal = CIpCameraLogic::CheckNet(entry))
    {
        QLineEdit* field =
            refusal->field == IpCameraField::Address ? m_pUi->m_plineEdit_IP : m_pUi->m_plineEdit_Port;
        if (refusal->focus)
            field->setFocus();
        return CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), refusal->text, field);
    }
    if (!entry.Unchanged())
    {
        m_struIPCNetCfg = CIpCameraLogic::NetRecord(entry.address, entry.port);
        m_bNetCfgChanged = true;
    }
    accept();
}
