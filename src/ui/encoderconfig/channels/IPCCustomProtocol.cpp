#include "ui/encoderconfig/channels/IPCCustomProtocol.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui_IPCCustomProtocol.h"

#include <QPushButton>

#include <cstring>

using Dizid::CCustomProtocolLogic;
using Dizid::tagCustomProtocols;

namespace
{
namespace Kit = qDizid::ConfigKit;

// A member of the protocol shown: the rows follow the index as the user moves between protocols.
template <class Field>
auto Shown(const int* index, Field DEZ_CUSTOM_PROTOCAL::*member)
{
    return [index, member](tagCustomProtocols& all) -> Field& { return all.protocols[*index].*member; };
}

// A choice by item data that stores unselected when no item is chosen: the device takes only the
// kinds offered, so a stored kind the list lacks is replaced by that default.
template <class Access>
tagField ComboOr(QComboBox* combo, CRecordRef<tagCustomProtocols> protocols, Access access,
                 uint8_t unselected, const QString& label)
{
    tagField row = Kit::DataCombo(combo, protocols, access, label);
    row.store = [=, store = row.store]
    {
        if (combo->currentIndex() < 0)
            Kit::Member(protocols, access) = unselected;
        else
            store();
    };
    return row;
}

constexpr uint8_t s_nRtsp = 1;
constexpr uint8_t s_nAutoTransport = 0;

// The four fields of a stream, main or sub, and the members they edit.
struct tagStreamFields
{
    QComboBox* type;
    QComboBox* transfer;
    QLineEdit* port;
    QLineEdit* path;
};
struct tagStreamMembers
{
    uint8_t DEZ_CUSTOM_PROTOCAL::*type;
    uint8_t DEZ_CUSTOM_PROTOCAL::*transfer;
    uint16_t DEZ_CUSTOM_PROTOCAL::*port;
    char (DEZ_CUSTOM_PROTOCAL::*path)[256];
};
constexpr tagStreamMembers s_mainStream{
    &DEZ_CUSTOM_PROTOCAL::mainProtocolType, &DEZ_CUSTOM_PROTOCAL::mainTransportType,
    &DEZ_CUSTOM_PROTOCAL::mainPort, &DEZ_CUSTOM_PROTOCAL::mainResourcePath};
constexpr tagStreamMembers s_subStream{&DEZ_CUSTOM_PROTOCAL::subProtocolType,
                                       &DEZ_CUSTOM_PROTOCAL::subTransportType, &DEZ_CUSTOM_PROTOCAL::subPort,
                                       &DEZ_CUSTOM_PROTOCAL::subResourcePath};

// A stream's rows, labelled as the form labels them.  The protocol type is RTSP, the only kind
// offered; no transfer chosen stores auto.
std::vector<tagField> StreamRows(const tagStreamFields& fields, const tagStreamMembers& members,
                                 CRecordRef<tagCustomProtocols> protocols, const int* index)
{
    return {ComboOr(fields.type, protocols, Shown(index, members.type), s_nRtsp,
                    CIPCCustomProtocol::tr("Protocol type")),
            ComboOr(fields.transfer, protocols, Shown(index, members.transfer), s_nAutoTransport,
                    CIPCCustomProtocol::tr("Transfer type")),
            Kit::PortText(fields.port, protocols, Shown(index, members.port), CIPCCustomProtocol::tr("Port")),
            Kit::TrimmedDeviceText(fields.path, protocols, Shown(index, members.path),
                                   CIPCCustomProtocol::tr("Resource Path"))};
}
} // namespace

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CIPCCustomProtocol>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(315, 465);
    SetShowCloseBtn(true);
    InitialControls();
    // The fields take no more than their record fields hold in the device codec.
    m_pUi->m_pProNamelineEdit->setValidator(CDeviceRegExpValidator::ForDevice(16, this));
    m_pUi->m_pMainPathlineEdit->setValidator(CDeviceRegExpValidator::ForDevice(256, this));
    m_pUi->m_pSubPathlineEdit->setValidator(CDeviceRegExpValidator::ForDevice(256, this));
    AddFields();
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCCustomProtocol::OnSlotSettings);
    connect(m_pUi->m_pCustomProcomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCCustomProtocol::OnCustomProChanged);
    connect(m_pUi->m_pEnableSScheckBox, &QCheckBox::stateChanged, this,
            &CIPCCustomProtocol::OnEnableSubStream);
}

CIPCCustomProtocol::~CIPCCustomProtocol() = default;

void CIPCCustomProtocol::InitialControls()
{
    for (int number = 1; number <= CCustomProtocolLogic::s_nProtocols; ++number)
        m_pUi->m_pCustomProcomboBox->addItem(tr("Custom ") + QString::number(number), number - 1);
    for (QComboBox* type : {m_pUi->m_pMainTypecomboBox, m_pUi->m_pSubTypecomboBox})
        type->addItem(tr("RTSP"), s_nRtsp);
    for (QComboBox* transfer : {m_pUi->m_pMainTransTypeCB, m_pUi->m_pSubTransTypeCB})
    {
        transfer->addItem(tr("Auto"), s_nAutoTransport);
        transfer->addItem(tr("UDP"), 1);
        transfer->addItem(tr("RTP over RTSP"), 2);
    }
}

void CIPCCustomProtocol::AddFields()
{
    auto& ui = *m_pUi;
    const CRecordRef<tagCustomProtocols> protocols(m_copy);
    const int* index = &m_iCurrentIndex;
    const QString name = tr("Protocol name");
    const QString mainPort = tr("Main stream port");
    const QString subPort = tr("Sub stream port");
    const QString mainPath = tr("Main stream resource path");
    const QString subPath = tr("Sub stream resource path");
    m_fields
        .Add(Kit::CheckChain({{ui.m_pProNamelineEdit, name},
                              {ui.m_pMainPortlineEdit, mainPort},
                              {ui.m_pSubPortlineEdit, subPort},
                              {ui.m_pMainPathlineEdit, mainPath},
                              {ui.m_pSubPathlineEdit, subPath}},
                             [this, protocols]
                             {
                                 return Kit::RefusalAt(CCustomProtocolLogic::CheckAt(
                                     protocols.Working().protocols, m_iCurrentIndex, ReadForm()));
                             }))
        .Add(Kit::TrimmedDeviceText(ui.m_pProNamelineEdit, protocols,
                                    Shown(index, &DEZ_CUSTOM_PROTOCAL::protocolName), name))
        .Add(StreamRows(
            {ui.m_pMainTypecomboBox, ui.m_pMainTransTypeCB, ui.m_pMainPortlineEdit, ui.m_pMainPathlineEdit},
            s_mainStream, protocols, index))
        .Add(Kit::Check(ui.m_pEnableSScheckBox, protocols,
                        Shown(index, &DEZ_CUSTOM_PROTOCAL::subStreamEnabled), tr("Enable Sub Stream")))
        .Add(StreamRows(
            {ui.m_pSubTypecomboBox, ui.m_pSubTransTypeCB, ui.m_pSubPortlineEdit, ui.m_pSubPathlineEdit},
            s_subStream, protocols, index));
}

void CIPCCustomProtocol::ShowCustomProInfo()
{
    ShowCustomPro(0);
}

void CIPCCustomProtocol::ShowCustomPro(int index)
{
    m_iCurrentIndex = index;
    m_fields.Load();
    // Loading emits nothing: the sub stream's fields follow the box here.
    OnEnableSubStream(m_pUi->m_pEnableSScheckBox->isChecked() ? Qt::Checked : Qt::Unchecked);
}

Dizid::tagProtocolForm CIPCCustomProtocol::ReadForm() const
{
    Dizid::tagProtocolForm form;
    form.name = m_pUi->m_pProNamelineEdit->text();
    form.mainPort = m_pUi->m_pMainPortlineEdit->text();
    form.mainPath = m_pUi->m_pMainPathlineEdit->text();
    form.subOn = m_pUi->m_pEnableSScheckBox->isChecked();
    form.subPort = m_pUi->m_pSubPortlineEdit->text();
    form.subPath = m_pUi->m_pSubPathlineEdit->text();
    return form;
}

bool CIPCCustomProtocol::SaveCustomPro(int index)
{
    m_iCurrentIndex = index;
    DEZ_CUSTOM_PROTOCAL& record = m_copy.Working<tagCustomProtocols>().protocols[index];
    DEZ_CUSTOM_PROTOCAL before;
    std::memcpy(&before, &record, sizeof record);
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        std::memcpy(&record, &before, sizeof record); // a refused protocol keeps what it held
        qDizid::ConfigKit::ShowRefusal(*refused);
        return false;
    }
    return true;
}

void CIPCCustomProtocol::OnCustomProChanged(int iIndex)
{
    if (iIndex == m_iCurrentIndex)
        return;
    if (!SaveCustomPro(m_iCurrentIndex))
    {
        // The protocol that failed stays shown, with what the user typed.
        const QSignalBlocker blocker(m_pUi->m_pCustomProcomboBox);
        m_pUi->m_pCustomProcomboBox->setCurrentIndex(m_iCurrentIndex);
        return;
    }
    ShowCustomPro(iIndex);
}

void CIPCCustomProtocol::OnEnableSubStream(int iState)
{
    for (QWidget* field :
         {static_cast<QWidget*>(m_pUi->m_pSubTypecomboBox), static_cast<QWidget*>(m_pUi->m_pSubTransTypeCB),
          static_cast<QWidget*>(m_pUi->m_pSubPortlineEdit), static_cast<QWidget*>(m_pUi->m_pSubPathlineEdit)})
        field->setEnabled(iState != 0);
}

void CIPCCustomProtocol::OnSlotSettings()
{
    if (SaveCustomPro(m_iCurrentIndex))
        accept();
}
