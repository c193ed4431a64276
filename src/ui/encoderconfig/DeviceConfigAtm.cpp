// The ATM page: how an ATM recorder takes its cash machine's transaction data.  Read once, when
// the page is first shown; the settings dialogs and the save are the dialog's actions.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/encoderconfig/EncoderPageLists.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cstring>

using namespace qDizid::EncoderConfig;

namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nAtmModeNetIntercept = 0;
constexpr int s_nAtmModeIpNetwork = 1;
constexpr int s_nAtmModeSerialIntercept = 2;
constexpr int s_nAtmModeSerialNetwork = 3;

// A row's store that runs only while applies() holds; otherwise its member takes the device's
// value back, so an edit made before ATM input was switched off (or in another mode) is not
// saved.  Its load and check run always.
template <class Access>
std::function<void()> StoredWhile(std::function<bool()> applies, std::function<void()> store,
                                  CRecordRef<tagDEZ_ATM_FRAMEFORMAT_V30> format, Access access)
{
    return [applies = std::move(applies), store = std::move(store), format, access]
    {
        if (applies())
            return store();
        auto& member = Kit::Member(format, access);
        std::memcpy(&member, Kit::LoadedBytesOf(format, member), sizeof(member));
    };
}

// The address or the port: shown only while the record's mode is its own, empty otherwise.
tagField ShownIn(CRecordRef<tagDEZ_ATM_FRAMEFORMAT_V30> format, int wanted, tagField row)
{
    auto* edit = static_cast<QLineEdit*>(row.widget);
    row.load = [format, wanted, load = row.load, edit]
    {
        if (format.Working().inputMode == wanted)
            load();
        else
            edit->clear();
    };
    return row;
}

// The input mode a box index stands for: none selected counts as the last mode.
int AtmInputMode(int index)
{
    return index >= s_nAtmModeNetIntercept && index <= s_nAtmModeSerialIntercept ? index
                                                                                 : s_nAtmModeSerialNetwork;
}
} // namespace

void CDeviceConfig::InitialAtmControls()
{
    ui->m_plineEdit_Port->setValidator(new QIntValidator(0, 65535, ui->m_plineEdit_Port));
    ui->m_plineEdit_Port->setToolTip(tr("Device port ranges from 0 to 65535."));
    connect(ui->m_pcheckBox_EnableATM, &QCheckBox::stateChanged, this, &CDeviceConfig::OnSetATMEnable);
    connect(ui->m_pcomboBox_InputMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnInputModeChanged);
    InitialAtmActions();
}

bool CDeviceConfig::ChangePagetoATM()
{
    return ShowPage(PageATM);
}

bool CDeviceConfig::GetDeviceConfig_ATM()
{
    return LoadPageRecords(PageWidget(PageATM), {&m_struATMFrameFormat.Copy(), &m_struATMProtocol.Copy()});
}

void CDeviceConfig::ShowDeviceInfo_ATM()
{
    ui->m_pcomboBox_ATM_Num->clear();
    ui->m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    ui->m_pcomboBox_ATM_Num->setCurrentIndex(0);
    ui->m_pcomboBox_ATM_Num->setEnabled(false);
    const tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    {
        // The final state is set once below, with both values in place.
        const QSignalBlocker checkBlocker(ui->m_pcheckBox_EnableATM);
        const QSignalBlocker modeBlocker(ui->m_pcomboBox_InputMode);
        ui->m_pcheckBox_EnableATM->setChecked(format.enabled == 1);
        ui->m_pcomboBox_InputMode->setCurrentIndex(
            format.inputMode < ui->m_pcomboBox_InputMode->count() ? format.inputMode : -1);
    }
    // The record's values show also while ATM input is off, disabled.
    OnInputModeChanged(AtmInputMode(ui->m_pcomboBox_InputMode->currentIndex()));
    OnSetATMEnable();
}

void CDeviceConfig::OnSetATMEnable()
{
    // The switch decides what may be edited, never what is shown: the type, address and port
    // keep what the user chose and typed, also while ATM input is off.
    const bool enabled = ui->m_pcheckBox_EnableATM->isChecked();
    const int mode = AtmInputMode(ui->m_pcomboBox_InputMode->currentIndex());
    ui->m_pcomboBox_InputMode->setEnabled(enabled);
    ui->m_pcomboBox_ATM_Type->setEnabled(enabled);
    ui->m_plineEdit_IP->setEnabled(enabled && mode == s_nAtmModeNetIntercept);
    ui->m_plineEdit_Port->setEnabled(enabled && mode == s_nAtmModeIpNetwork);
    // The customised protocol's settings are not edited while ATM input is off either.
    OnATMTypeChanged(ui->m_pcomboBox_ATM_Type->currentText());
}

void CDeviceConfig::OnInputModeChanged(int iIndex)
{
    const tagDEZ_ATM_FRAMEFORMAT_V30& format = m_struATMFrameFormat.Working();
    const bool address = iIndex == s_nAtmModeNetIntercept;
    const bool port = iIndex == s_nAtmModeIpNetwork;
    ui->m_plineEdit_IP->setText(
        address ? QString::fromLatin1(format.atmAddress,
                                      static_cast<int>(strnlen(format.atmAddress, sizeof(format.atmAddress))))
                : QString());
    ui->m_plineEdit_IP->setEnabled(address);
    ui->m_plineEdit_Port->setText(port ? QString::number(format.atmPort) : QString());
    ui->m_plineEdit_Port->setEnabled(port);
    SetATMType(iIndex >= s_nAtmModeNetIntercept && iIndex <= s_nAtmModeSerialIntercept
                   ? iIndex
                   : s_nAtmModeSerialNetwork);
}

void CDeviceConfig::SetATMType(int iIndex)
{
    QComboBox* types = ui->m_pcomboBox_ATM_Type;
    // The list is refilled for the mode: its passing states are no choice of the user's.
    const QSignalBlocker blocker(types);
    types->clear();
    for (const auto& [text, code] : AtmTypeItems(m_struATMProtocol.Working(), iIndex))
        types->addItem(QIcon(), text, code);
    // The device's mode shows its protocol; one the list lacks shows no choice and stays as sent
    // (choosing the first item would write it over the device's value unasked).
    const tagDEZ_ATM_FRAMEFORMAT_V30& device = m_struATMFrameFormat.Loaded();
    if (device.inputMode == iIndex)
        types->setCurrentIndex(types->findData(static_cast<int>(device.protocolType)));
    else
        types->setCurrentIndex(types->count() > 0 ? 0 : -1);
    OnATMTypeChanged(types->currentText());
}

void CDeviceConfig::AddAtmRows(CConfigPage* page)
{
    using Format = tagDEZ_ATM_FRAMEFORMAT_V30;
    CRecordRef<Format> format = m_struATMFrameFormat;
    page->AddRecord(format.Copy());
    QCheckBox* enable = ui->m_pcheckBox_EnableATM;
    QComboBox* mode = ui->m_pcomboBox_InputMode;
    // With ATM input off only the switch is stored; the fields keep the device's values.
    const auto enabled = [enable] { return enable->isChecked(); };
    const auto inMode = [enable, mode](int wanted)
    { return [enable, mode, wanted] { return enable->isChecked() && mode->currentIndex() == wanted; }; };
    tagField address = ShownIn(format, s_nAtmModeNetIntercept,
                               Kit::Text(ui->m_plineEdit_IP, format, &Format::atmAddress, tr("IP Address")));
    address.store = StoredWhile(inMode(s_nAtmModeNetIntercept), address.store, format, &Format::atmAddress);
    // Checked in its mode whether ATM input is on or not.
    address.check = [mode, edit = ui->m_plineEdit_IP, check = address.check]
    {
        if (mode->currentIndex() != s_nAtmModeNetIntercept)
            return QString();
        const QString text = edit->text().trimmed();
        if (!qDizid::ParseIp4(text) && !qDizid::ParseIpv6(text) && text != QLatin1String("0.0.0.0"))
            return tr("IP address is not correct.");
        return check();
    };
    // A number past the port's range (or none) is refused at the field, never stored cut or as 0.
    tagField port = ShownIn(format, s_nAtmModeIpNetwork,
                            Kit::Number(ui->m_plineEdit_Port, format, &Format::atmPort, tr("Port"), 0, 65535,
                                        tr("Device port ranges from 0 to 65535.")));
    port.store = StoredWhile(inMode(s_nAtmModeIpNetwork), port.store, format, &Format::atmPort);
    port.check = [applies = inMode(s_nAtmModeIpNetwork), check = port.check]
    { return applies() ? check() : QString(); };
    tagField inputMode = Kit::Combo(mode, format, &Format::inputMode, {0, 1, 2, 3}, tr("Input Mode"));
    inputMode.store = StoredWhile(enabled, inputMode.store, format, &Format::inputMode);
    tagField type = Kit::DataCombo(ui->m_pcomboBox_ATM_Type, format, &Format::protocolType, tr("ATM Type"));
    type.store = StoredWhile(enabled, type.store, format, &Format::protocolType);
    page->Fields()
        .Add(Kit::OnOff(enable, format, &Format::enabled, tr("Enable ATM")))
        .Add(inputMode)
        .Add(address)
        .Add(port)
        .Add(type);
}
