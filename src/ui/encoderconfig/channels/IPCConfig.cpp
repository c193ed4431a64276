#include "ui/encoderconfig/channels/IPCConfig.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/IpCameraLogic.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_IPCConfig.h"

#include <QPushButton>

using Dizid::CIpCameraLogic;

CIPCConfig::CIPCConfig(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CIPC_ConfigClass>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    setFixedSize(380, 250);
    SetShowCloseBtn(true);
    ui.m_plineEdit_Port->setValidator(new CIntValidator(0, 65535, this));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCConfig::SlotSettings);

    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<tagDEZ_IPC_NETCFG> net(m_copy);
    QLineEdit* name = ui.m_plineEdit_IPChannel_1;
    QLineEdit* address = ui.m_plineEdit_IP;
    QLineEdit* port = ui.m_plineEdit_Port;
    // The channel's name as the opener's list shows it: shown, never stored.
    const tagField nameRow{name, tr("IP Channel Name"), [this, name] { name->setText(m_strName); }, {}, {},
                           {}};
    // The port as the opener gave its text; stored as a number, 0 for text that is none.
    const tagField portRow{port,
                           tr("Port"),
                           [this, port] { port->setText(m_strPort); },
                           [net, port] { net.Working().port = port->text().trimmed().toUShort(); },
                           {},
                           Kit::WatchSignal(port, &QLineEdit::textChanged)};
    auto checks = [this, address, port]
    {
        const auto refusal = CIpCameraLogic::CheckNet({m_strIP, m_strPort, address->text(), port->text()});
        m_bRefusalTakesFocus = !refusal || refusal->focus;
        return refusal ? std::optional<Kit::tagRefusalAt>({int(refusal->field), refusal->text})
                       : std::nullopt;
    };
    m_fields.Add(Kit::CheckChain({{address, tr("IP Address")}, {port, tr("Port")}}, checks))
        .Add(nameRow)
        .Add(Kit::TrimmedDeviceText(address, net, &tagDEZ_IPC_NETCFG::ipv4Address, tr("IP Address")))
        .Add(portRow);
}

CIPCConfig::~CIPCConfig() = default;

void CIPCConfig::GetNetAndName(const QString& ip, const QString& port, const QString& name)
{
    m_strIP = ip;
    m_strPort = port;
    m_strName = name;
    // The record as shown: a Confirm that leaves both fields so stores the same bytes.
    const tagDEZ_IPC_NETCFG shown = CIpCameraLogic::NetRecord(ip, port);
    m_copy.SetLoaded(&shown, sizeof shown);
}

void CIPCConfig::ShowIPCInfo()
{
    m_fields.Load();
}

void CIPCConfig::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert(); // a refusal leaves the record as shown
        return qDizid::ConfigKit::ShowRefusal(*refused, m_bRefusalTakesFocus);
    }
    accept();
}
