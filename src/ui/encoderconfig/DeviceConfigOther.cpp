// The Other page: the serial ports with their work modes, the firmware upgrade and the
// daylight-saving time.  Read once, when the page is first shown.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/configkit/CallRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <initializer_list>

namespace
{
constexpr int s_nSerialPorts = static_cast<int>(std::size(DEZ_RS232CFG_V30{}.ports));
constexpr uint32_t s_nWorkModePtz = 3;

void AddItems(QComboBox* box, std::initializer_list<std::pair<QString, int>> items)
{
    for (const auto& [text, data] : items)
        box->addItem(QIcon(), text, data);
}

// Selects the item carrying the code; none when no item does.
void SelectData(QComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code));
}

// Selects the item at the code's index; none when the code is outside the list.
void SelectIndex(QComboBox* box, uint32_t code)
{
    box->setCurrentIndex(code < static_cast<uint32_t>(box->count()) ? static_cast<int>(code) : -1);
}

int CurrentItemData(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
}

// A box without a current item shows no value: the port keeps the one the device sent.
template <class Field>
void StoreData(const QComboBox* box, Field& field)
{
    if (box->currentIndex() >= 0)
        field = static_cast<Field>(box->currentData().toInt());
}
} // namespace

void CDeviceConfig::InitialOtherControls()
{
    for (int port = 0; port < s_nSerialPorts; ++port)
        ui->m_pcomboBox_COM->addItem(QIcon(), QStringLiteral("COM %1").arg(port + 1), port);
    const char* const rates[] = {"50",   "75",   "110",   "150",   "300",   "600",   "1200",  "2400",
                                 "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
    for (int code = 0; code < static_cast<int>(std::size(rates)); ++code)
        ui->m_pcomboBox_bps->addItem(QIcon(), QString::fromLatin1(rates[code]), code);
    AddItems(ui->m_pcomboBox_Databits, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}});
    AddItems(ui->m_pcomboBox_Stopbits, {{"1", 0}, {"2", 1}});
    AddItems(ui->m_pcomboBox_Parity, {{tr("None"), 0}, {tr("Odd"), 1}, {tr("Even"), 2}});
    AddItems(ui->m_pcomboBox_FlowControl, {{tr("None"), 0}, {tr("Software"), 1}, {tr("Hardware"), 2}});
    AddItems(ui->m_pcomboBox_Model, {{tr("Control Panel"), 1}, {tr("Transparent Channel"), 2}});
    AddItems(ui->m_pComboBoxDSTBias, {{tr("30m"), 30}, {tr("60m"), 60}, {tr("90m"), 90}, {tr("120m"), 120}});
    // Port 1 only, unless the device type offers the others.
    ui->m_plabel_COM->setVisible(false);
    ui->m_pcomboBox_COM->setVisible(false);
    connect(ui->m_pcomboBox_COM, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::COMChange);
    connect(ui->m_pcomboBox_Model, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::COMWorkModeChange);
    connect(ui->m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, &CDeviceConfig::OnEnableDSTChecked);
    OnEnableDSTChecked(Qt::Unchecked);
}

bool CDeviceConfig::ChangePagetoOther()
{
    return ShowPage(qDizid::EncoderConfig::PageOther);
}

bool CDeviceConfig::GetDeviceConfig_Other()
{
    const tagLoadReport report = m_pRunner->Load(m_records, tr("Loading..."),
                                                 qDizid::ConfigKit::DeviceReader(m_calls.records, m_login),
                                                 {&m_struRS232Cfg.Copy(), &m_struZoneDST.Copy()});
    if (report.cancelled)
        return false;
    tagLoadReport shown;
    for (const tagRecordFailure& failure : report.failed)
    {
        // A device without daylight-saving time has no tab for it; that is no failure.
        if (failure.key.getCommand == DEZ_GET_ZONEANDDST && failure.error == DEZ_ERR_UNSUPPORTED)
            ui->m_pTabWidgetOther->removeTab(ui->m_pTabWidgetOther->indexOf(ui->tab_10));
        else
            shown.failed.push_back(failure);
    }
    ShowReadFailures(PageWidget(qDizid::EncoderConfig::PageOther), shown);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Other()
{
    // The remote-control row and the serial tab are gated with the page list.
    {
        // The port shown is collected only when the user leaves it.
        const QSignalBlocker blocker(ui->m_pcomboBox_COM);
        ui->m_pcomboBox_COM->setCurrentIndex(0);
    }
    m_iCurCOM = 0;
    ShowRS232Info(0);
    const DEZ_ZONEANDDST& zone = m_struZoneDST.Working();
    ui->m_pChkBoxEnableDST->setChecked(zone.dstEnabled != 0);
    SelectIndex(ui->m_pStartMonthComboBox, zone.dstStart.month);
    SelectIndex(ui->m_pStartIndexComboBox, zone.dstStart.week);
    SelectIndex(ui->m_pStartWeekComboBox, zone.dstStart.weekday);
    ui->m_pspinBoxStartHour->setValue(static_cast<int>(zone.dstStart.hour));
    SelectIndex(ui->m_pEndMonthComboBox, zone.dstEnd.month);
    SelectIndex(ui->m_pEndIndexComboBox, zone.dstEnd.week);
    SelectIndex(ui->m_pEndWeekComboBox, zone.dstEnd.weekday);
    ui->m_pspinBoxEndHour->setValue(static_cast<int>(zone.dstEnd.hour));
    SelectData(ui->m_pComboBoxDSTBias, zone.dstBias);
}

void CDeviceConfig::ShowRS232Info(int iCOM)
{
    if (iCOM < 0 || iCOM >= s_nSerialPorts)
        return;
    const DEZ_SINGLE_RS232& port = m_struRS232Cfg.Working().ports[iCOM];
    SelectData(ui->m_pcomboBox_bps, static_cast<int>(port.baudRate));
    SelectData(ui->m_pcomboBox_Databits, port.dataBits);
    SelectData(ui->m_pcomboBox_Stopbits, port.stopBits);
    SelectData(ui->m_pcomboBox_Parity, port.parity);
    SelectData(ui->m_pcomboBox_FlowControl, port.flowControl);
    {
        // The work mode shown is not a change of the port's mode.
        const QSignalBlocker blocker(ui->m_pcomboBox_Model);
        SelectData(ui->m_pcomboBox_Model, static_cast<int>(port.workMode));
    }
    SetLineSettingsEnabled(static_cast<int>(port.workMode));
}

void CDeviceConfig::StoreCurrentRS232()
{
    if (m_iCurCOM < 0 || m_iCurCOM >= s_nSerialPorts)
        return;
    DEZ_SINGLE_RS232& port = m_struRS232Cfg.Working().ports[m_iCurCOM];
    StoreData(ui->m_pcomboBox_bps, port.baudRate);
    StoreData(ui->m_pcomboBox_Databits, port.dataBits);
    StoreData(ui->m_pcomboBox_Stopbits, port.stopBits);
    StoreData(ui->m_pcomboBox_Parity, port.parity);
    StoreData(ui->m_pcomboBox_FlowControl, port.flowControl);
    StoreData(ui->m_pcomboBox_Model, port.workMode);
}

void CDeviceConfig::SetDeviceInfo_Other()
{
    StoreCurrentRS232();
    // The start and end minutes keep the device's values.
    DEZ_ZONEANDDST& zone = m_struZoneDST.Working();
    zone.dstEnabled = ui->m_pChkBoxEnableDST->isChecked() ? 1 : 0;
    StoreData(ui->m_pComboBoxDSTBias, zone.dstBias);
    const std::pair<QComboBox*, uint32_t*> indexes[] = {
        {ui->m_pStartMonthComboBox, &zone.dstStart.month},  {ui->m_pStartIndexComboBox, &zone.dstStart.week},
        {ui->m_pStartWeekComboBox, &zone.dstStart.weekday}, {ui->m_pEndMonthComboBox, &zone.dstEnd.month},
        {ui->m_pEndIndexComboBox, &zone.dstEnd.week},       {ui->m_pEndWeekComboBox, &zone.dstEnd.weekday}};
    for (const auto& [box, field] : indexes)
        if (box->currentIndex() >= 0)
            *field = static_cast<uint32_t>(box->currentIndex());
    zone.dstStart.hour = static_cast<uint32_t>(ui->m_pspinBoxStartHour->value());
    zone.dstEnd.hour = static_cast<uint32_t>(ui->m_pspinBoxEndHour->value());
}

void CDeviceConfig::COMChange()
{
    StoreCurrentRS232();
    const int chosen = CurrentItemData(ui->m_pcomboBox_COM);
    if (ui->m_pcomboBox_COM->currentIndex() < 0 || chosen >= s_nSerialPorts)
        return;
    m_iCurCOM = chosen;
    ShowRS232Info(chosen);
}

void CDeviceConfig::COMWorkModeChange()
{
    SetLineSettingsEnabled(CurrentItemData(ui->m_pcomboBox_Model));
}

void CDeviceConfig::SetLineSettingsEnabled(int workMode)
{
    // A PTZ port takes its line settings from the PTZ protocol.
    const bool enabled = static_cast<uint32_t>(workMode) != s_nWorkModePtz;
    for (QComboBox* box : {ui->m_pcomboBox_bps, ui->m_pcomboBox_Databits, ui->m_pcomboBox_Stopbits,
                           ui->m_pcomboBox_Parity, ui->m_pcomboBox_FlowControl})
        box->setEnabled(enabled);
}
