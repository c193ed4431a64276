#include "ui/encoderconfig/channels/IPCParameter.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui_IPCParameter.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

using Dizid::CIpChannelLogic;
using Dizid::IpChannelField;
using Dizid::tagIpChannelForm;

namespace
{
constexpr int s_nPcNvrType = 2301;

QString ChannelText(int channel)
{
    return QObject::tr("IP Camera ") + QString::asprintf("%02d", channel + 1);
}

// The adding mode read in the background: zero (plug-and-play) when the read fails.
tagDEZ_POE_CHANNEL_ADD_MODE ReadAddingMode(const tagConfigSdk& sdk, int user, int number)
{
    tagDEZ_POE_CHANNEL_ADD_MODE record{};
    unsigned int returned = 0;
    if (!sdk.get(user, DEZ_GET_POE_CHANNEL_ADD_MODE, number, &record, sizeof record, &returned))
        record = tagDEZ_POE_CHANNEL_ADD_MODE{};
    return record;
}
} // namespace

CIPCParameter::CIPCParameter(QWidget* parent, tagConfigSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_IPCParameter>()), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    m_defaults = Dizid::tagIpChannelDefaults::FromSettings();
    m_pUi->setupUi(GetSetUpUiWidget());
    BindFields();
    setFixedSize(340, 360);
    SetShowCloseBtn(true);
    m_pPoeAddMode = &m_ownPoeAddMode;
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CIPCParameter::SlotSettings);

    m_pUi->m_plineEditPort->setValidator(new CIntValidator(1, 65535, this));
    m_pUi->m_plineEditPort->setToolTip(tr("Port range is 1 to 65535."));
    m_pUi->m_plineEditChannelNO->setValidator(new CIntValidator(1, 64, this));
    m_pUi->m_plineEditChannelNO->setToolTip(tr("Channel No. ranges from 1 to 64."));
    DisplayMode(AddChannelMode::IpAddress);
    SetRowShown(m_pUi->m_plabelNICType, m_pUi->m_pcomboBoxNICType, false);

    connect(m_pUi->m_pcomboBoxMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::ModeChange);
    connect(m_pUi->m_pcomboBoxChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::OnChannelChanged);
    connect(m_pUi->m_pcomboBoxNICType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::OnNICTypeChanged);
}

void CIPCParameter::BindFields()
{
    namespace Kit = qDizid::ConfigKit;
    using Values = tagIpChannelForm;
    auto& ui = *m_pUi;
    m_textFields = {
        {IpChannelField::Address, ui.m_plineEditAddr, &Values::address, tr("Address")},
        {IpChannelField::Server, ui.lineEditServer, &Values::server, tr("Server Address")},
        {IpChannelField::Port, ui.m_plineEditPort, &Values::port, tr("Port")},
        {IpChannelField::UserName, ui.m_plineEditName, &Values::userName, tr("User Name")},
        {IpChannelField::Password, ui.m_plineEditPass, &Values::password, tr("Password")},
        {IpChannelField::ChannelNo, ui.m_plineEditChannelNO, &Values::channelNo, tr("Channel No.")},
        {IpChannelField::DeviceName, ui.lineEditDeviceName, &Values::deviceName, tr("Device Name")},
        {IpChannelField::Serial, ui.lineEditSerial, &Values::serial, tr("Serial")},
        {IpChannelField::DeviceDomain, ui.lineEditDevDomain, &Values::deviceDomain, tr("Device Domain")}};
    std::vector<std::pair<QWidget*, QString>> chain;
    std::vector<IpChannelField> chained;
    for (const tagTextField& text : m_textFields)
    {
        chain.emplace_back(text.edit, text.label);
        chained.push_back(text.field);
    }
    auto checks = [this, chained]() -> std::optional<Kit::tagRefusalAt>
    {
        const auto refusal = CIpChannelLogic::Check(Form(), Lent(), Target());
        m_bRefusalTakesFocus = !refusal || refusal->focus;
        if (!refusal)
            return std::nullopt;
        const auto at = std::find(chained.begin(), chained.end(), refusal->field);
        return Kit::tagRefusalAt{int(at - chained.begin()), refusal->text};
    };
    // Where the camera's fields go depends on the adding method and on the entry a new camera
    // takes: one row stores them all.  Its widget is the form, whose signals nothing uses.
    const tagField camera{
        GetSetUpUiWidget(), tr("IP Camera"), [this] { ShowStored(); }, [this] { StoreCamera(); }, {}, {}};
    // The chosen channel's adding mode: shown when a channel is chosen (SelectAddingMode), stored
    // into that channel's record.  No widget: the channel's choice fills the list while loading.
    QComboBox* modes = ui.m_pcomboBoxNICType;
    const tagField addingMode{nullptr,
                              tr("NIC Type"),
                              {},
                              [this, modes]
                              {
                                  if (CRecordCopy* chosen = ChosenAddingMode())
                                      chosen->Working<tagDEZ_POE_CHANNEL_ADD_MODE>().mode =
                                          static_cast<uint8_t>(modes->currentData().toInt());
                              },
                              {},
                              {}};
    m_fields.Add(Kit::CheckChain(chain, checks)).Add(camera).Add(addingMode);
}

CIPCParameter::~CIPCParameter() = default;

void CIPCParameter::ShowIPCParameterInfo()
{
    FillMethods();
    FillProtocols();
    if (!m_bModify)
        FillChannels();
    m_fields.Load();
}

void CIPCParameter::ShowStored()
{
    if (!m_bModify)
    {
        m_pUi->m_plineEditPass->setText(m_defaults.factoryPassword);
        m_pUi->m_pcomboBoxManufacturer->setCurrentIndex(0);
        m_shownForm = Form();
        return;
    }
    m_iIPDevIndex = CIpChannelLogic::DeviceOfChannel(Lent(), m_iChannelIndex);
    m_pUi->m_pcomboBoxChannel->setEnabled(false);
    m_pUi->m_pcomboBoxChannel->addItem(ChannelText(m_iChannelIndex), m_iChannelIndex);
    const auto stored =
        CIpChannelLogic::StoredForm(Lent(), m_iChannelIndex, Form(), m_wDevType == s_nPcNvrType);
    if (stored)
    {
        // The method's list is no row: its signal shows the method's rows.
        m_pUi->m_pcomboBoxMode->setCurrentIndex(m_pUi->m_pcomboBoxMode->findData(int(stored->method)));
        ShowForm(*stored);
    }
    if (m_wDevType != s_nPcNvrType && m_iIPDevIndex >= 0)
    {
        const int protocol = Lent().ipDevices[m_iIPDevIndex].ipDevProtocol;
        m_pUi->m_pcomboBoxManufacturer->setCurrentIndex(m_pUi->m_pcomboBoxManufacturer->findData(protocol));
    }
    m_shownForm = Form();
}

void CIPCParameter::StoreCamera()
{
    m_writeRefusal.clear();
    // Fields left as shown change nothing: the stored entry keeps its own bytes.
    if (m_bModify && Form() == m_shownForm)
        return;
    CIpChannelLogic::Write(m_copy.Working<tagDEZ_IPPARACFG_V40>(), Form(), Target(), &m_writeRefusal);
}

void CIPCParameter::FillMethods()
{
    m_pUi->m_pcomboBoxMode->addItem(tr("IP Address"), int(AddChannelMode::IpAddress));
    m_pUi->m_pcomboBoxMode->addItem(tr("Domain Name"), int(AddChannelMode::DomainName));
    if (m_wDevType != s_nPcNvrType)
        return;
    m_pUi->m_pcomboBoxMode->addItem(tr("IP Server"), int(AddChannelMode::IpServer));
    m_pUi->m_pcomboBoxMode->addItem(tr("VTDDNS"), int(AddChannelMode::VtDdns));
    SetRowShown(m_pUi->label_2, m_pUi->m_pcomboBoxManufacturer, false);
}

void CIPCParameter::FillProtocols()
{
    // The list is packed: its fields are copied out, never referenced.
    const uint32_t listed = m_struProtoList.count;
    const uint32_t count = std::min<uint32_t>(listed, 50);
    for (uint32_t i = 0; i < count; ++i)
    {
        DEZ_PTZ_PROTOCOL entry;
        std::memcpy(&entry, &m_struProtoList.protocols[i], sizeof entry);
        m_pUi->m_pcomboBoxManufacturer->addItem(Dizid::DeviceText::Show(entry.name), int(entry.type));
    }
}

void CIPCParameter::FillChannels()
{
    m_pUi->m_pcomboBoxChannel->setEnabled(true);
    for (int channel : CIpChannelLogic::FreeChannels(Lent(), m_byIPChanNum))
        m_pUi->m_pcomboBoxChannel->addItem(ChannelText(channel), channel);
}

tagIpChannelForm CIPCParameter::Form() const
{
    tagIpChannelForm form;
    form.method = AddChannelMode(m_pUi->m_pcomboBoxMode->currentData().toInt());
    for (const tagTextField& text : m_textFields)
        form.*text.text = text.edit->text();
    // No protocol chosen (a stored type the list lacks): the stored type stays.
    const QComboBox* protocols = m_pUi->m_pcomboBoxManufacturer;
    form.protocol = protocols->currentIndex() < 0 ? -1 : protocols->currentData().toInt() & 0xFF;
    return form;
}

void CIPCParameter::ShowForm(const tagIpChannelForm& form)
{
    for (const tagTextField& text : m_textFields)
        text.edit->setText(form.*text.text);
}

void CIPCParameter::ModeChange()
{
    const auto method = AddChannelMode(m_pUi->m_pcomboBoxMode->currentData().toInt());
    DisplayMode(method);
    ShowForm(CIpChannelLogic::SwitchMethod(Lent(), m_iChannelIndex, m_bModify, Form(), method, m_defaults));
}

void CIPCParameter::SetRowShown(QWidget* label, QWidget* field, bool shown)
{
    label->setVisible(shown);
    field->setVisible(shown);
}

void CIPCParameter::DisplayMode(AddChannelMode mode)
{
    const bool server = mode == AddChannelMode::IpServer;
    const bool dns = mode == AddChannelMode::VtDdns;
    SetRowShown(m_pUi->m_plabel_Addr, m_pUi->m_plineEditAddr, !server && !dns);
    SetRowShown(m_pUi->labelServerAddr, m_pUi->lineEditServer, server || dns);
    SetRowShown(m_pUi->labelDeviceName, m_pUi->lineEditDeviceName, server);
    SetRowShown(m_pUi->labelSerial, m_pUi->lineEditSerial, server);
    SetRowShown(m_pUi->labelDevDomain, m_pUi->lineEditDevDomain, dns);
}

bool CIPCParameter::ChannelOffersModes(int number) const
{
    if (!m_bNICSelect || m_pDynChanAbility == nullptr)
        return false;
    const auto found = m_pDynChanAbility->find(number);
    return found != m_pDynChanAbility->end() && found->second.chanNICConfig.NICSelect;
}

void CIPCParameter::OnChannelChanged(int iIndex)
{
    const int number = m_iStartChan + m_pUi->m_pcomboBoxChannel->itemData(iIndex).toInt();
    if (!ChannelOffersModes(number))
    {
        // No adding mode to choose: the fields a plug-and-play channel greyed are typed again.
        SetRowShown(m_pUi->m_plabelNICType, m_pUi->m_pcomboBoxNICType, false);
        SetDirectFieldsEnabled(true);
        return;
    }
    QComboBox* modes = m_pUi->m_pcomboBoxNICType;
    {
        const QScopedValueRollback<bool> showing(m_bShowingModes, true);
        modes->clear();
        for (int mode : CIpChannelLogic::AddingModes(m_pDynChanAbility->at(number).chanNICConfig.NICType.opt))
            modes->addItem(mode == 0 ? tr("Plug-and-Play") : tr("Manual"), mode);
    }
    SetRowShown(m_pUi->m_plabelNICType, modes, true);
    if (m_addingModes.count(number) == 0)
        FetchAddingMode(number);
    SelectAddingMode(number);
}

void CIPCParameter::FetchAddingMode(int number)
{
    // A zero record stands until the answer arrives, so each channel is read once.
    AddingModeCopy(number);
    const tagConfigSdk sdk = m_sdk;
    const int user = m_lUserID;
    m_pRunner->Start<tagDEZ_POE_CHANNEL_ADD_MODE>(
        [sdk, user, number](const tagBatchControl&) { return ReadAddingMode(sdk, user, number); },
        [this, number](tagDEZ_POE_CHANNEL_ADD_MODE record)
        {
            CRecordCopy& copy = AddingModeCopy(number);
            copy.SetLoaded(&record, sizeof record);
            const auto picked = m_pickedModes.find(number);
            if (picked != m_pickedModes.end())
                copy.Working<tagDEZ_POE_CHANNEL_ADD_MODE>().mode = picked->second;
            // The chosen channel and the device's record decide, never what the form shows now.
            const int current = m_iStartChan + m_pUi->m_pcomboBoxChannel->currentData().toInt();
            if (current == number && ChannelOffersModes(number))
                SelectAddingMode(number);
        });
}

void CIPCParameter::SelectAddingMode(int number)
{
    m_pPoeAddMode = &AddingModeCopy(number).Working<tagDEZ_POE_CHANNEL_ADD_MODE>();
    const QScopedValueRollback<bool> showing(m_bShowingModes, true);
    const int index = m_pUi->m_pcomboBoxNICType->findData(int(m_pPoeAddMode->mode));
    if (index >= 0)
        m_pUi->m_pcomboBoxNICType->setCurrentIndex(index);
    OnNICTypeChanged(m_pUi->m_pcomboBoxNICType->currentIndex());
}

void CIPCParameter::OnNICTypeChanged(int iIndex)
{
    if (!m_bNICSelect)
        return;
    if (!m_bShowingModes && iIndex >= 0)
    {
        const int number = m_iStartChan + m_pUi->m_pcomboBoxChannel->currentData().toInt();
        const uint8_t mode = static_cast<uint8_t>(m_pUi->m_pcomboBoxNICType->itemData(iIndex).toInt());
        m_pickedModes[number] = mode;
        AddingModeCopy(number).Working<tagDEZ_POE_CHANNEL_ADD_MODE>().mode = mode;
    }
    SetDirectFieldsEnabled(m_pUi->m_pcomboBoxNICType->itemData(iIndex).toInt() != 0);
}

void CIPCParameter::SetDirectFieldsEnabled(bool enabled)
{
    for (QWidget* field :
         {static_cast<QWidget*>(m_pUi->m_pcomboBoxMode), static_cast<QWidget*>(m_pUi->m_plineEditAddr),
          static_cast<QWidget*>(m_pUi->m_plineEditPort), static_cast<QWidget*>(m_pUi->m_plineEditName),
          static_cast<QWidget*>(m_pUi->m_plineEditPass), static_cast<QWidget*>(m_pUi->m_plineEditChannelNO),
          static_cast<QWidget*>(m_pUi->m_pcomboBoxManufacturer)})
        field->setEnabled(enabled);
}

QWidget* CIPCParameter::FieldWidget(IpChannelField field) const
{
    for (const tagTextField& text : m_textFields)
        if (text.field == field)
            return text.edit;
    return m_pUi->m_plineEditAddr;
}

void CIPCParameter::ShowTip(QWidget* field, const QString& text)
{
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
}

CIpChannelLogic::tagTarget CIPCParameter::Target() const
{
    CIpChannelLogic::tagTarget target;
    target.modify = m_bModify;
    target.channel = m_iChannelIndex;
    target.device = m_iIPDevIndex;
    target.ipChannelCount = m_byIPChanNum;
    return target;
}

void CIPCParameter::SlotSettings()
{
    if (!m_bModify)
        m_iChannelIndex =
            m_pUi->m_pcomboBoxChannel->count() > 0 ? m_pUi->m_pcomboBoxChannel->currentData().toInt() : -1;
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        RevertRecords();
        return qDizid::ConfigKit::ShowRefusal(*refused, m_bRefusalTakesFocus);
    }
    if (m_iChannelIndex >= 0 && CIpChannelLogic::IsDuplicate(Lent(), Form(), Target()))
        return RefuseEntry(CIpChannelLogic::DuplicateText());
    if (!m_writeRefusal.isEmpty())
        return RefuseEntry(m_writeRefusal);
    ApplyAddingMode();
    accept();
}

void CIPCParameter::RevertRecords()
{
    // Every refusal leaves the records as lent, the adding mode too.
    m_copy.Revert();
    if (CRecordCopy* chosen = ChosenAddingMode())
        chosen->Revert();
}

void CIPCParameter::RefuseEntry(const QString& text)
{
    RevertRecords();
    // Refusals of the whole entry are said over this modal dialog, at the camera's address (or
    // the Confirm key where the adding method hides it), as well as in the corner notice.
    QWidget* address = FieldWidget(IpChannelField::Address);
    if (!address->isVisible())
        address = ConfirmButton();
    ShowTip(address, text);
    qDizid::NoticeToast(text, this);
}

CRecordCopy& CIPCParameter::AddingModeCopy(int number)
{
    std::unique_ptr<CRecordCopy>& copy = m_addingModes[number];
    if (!copy)
    {
        copy = std::make_unique<CRecordCopy>(
            tagRecordKey{0, DEZ_SET_POE_CHANNEL_ADD_MODE, number, tr("PoE Mode ")},
            sizeof(tagDEZ_POE_CHANNEL_ADD_MODE));
        const tagDEZ_POE_CHANNEL_ADD_MODE none{};
        copy->SetLoaded(&none, sizeof none);
    }
    return *copy;
}

CRecordCopy* CIPCParameter::ChosenAddingMode()
{
    const int number = m_iStartChan + m_pUi->m_pcomboBoxChannel->currentData().toInt();
    if (!ChannelOffersModes(number) || m_pUi->m_pcomboBoxNICType->currentIndex() < 0)
        return nullptr;
    return &AddingModeCopy(number);
}

void CIPCParameter::ApplyAddingMode()
{
    CRecordCopy* chosen = ChosenAddingMode();
    m_bPoeModeChanged = chosen != nullptr && chosen->IsDirty();
}
