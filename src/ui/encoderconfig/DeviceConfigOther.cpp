// The Other page: the serial ports with their work modes, the firmware upgrade and the
// daylight-saving time.  Read once, when the page is first shown.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageHost.h"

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

int CurrentItemData(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
}

// The codes of a box whose items stand for their own index.
std::vector<long long> IndexCodes(const QComboBox* box)
{
    std::vector<long long> codes(static_cast<size_t>(box->count()));
    for (size_t code = 0; code < codes.size(); ++code)
        codes[code] = static_cast<long long>(code);
    return codes;
}

} // namespace

namespace Kit = qDizid::ConfigKit;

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
    // Switched on over a span that starts and ends in one month (a record never set reads January
    // to January), daylight saving offers March to October rather than a span Save refuses.
    connect(ui->m_pChkBoxEnableDST, &QCheckBox::stateChanged, this,
            [this](int state)
            {
                QComboBox* start = ui->m_pStartMonthComboBox;
                QComboBox* end = ui->m_pEndMonthComboBox;
                if (state != Qt::Checked || start->currentIndex() != end->currentIndex())
                    return;
                const int march = 2;
                const int october = 9;
                start->setCurrentIndex(march);
                end->setCurrentIndex(october);
            });
    OnEnableDSTChecked(Qt::Unchecked);
}

bool CDeviceConfig::ChangePagetoOther()
{
    return ShowPage(qDizid::EncoderConfig::PageOther);
}

bool CDeviceConfig::GetDeviceConfig_Other()
{
    const std::vector<CRecordCopy*> records =
        WithoutKeptEdits({&m_struRS232Cfg.Copy(), &m_struZoneDST.Copy()});
    // An empty batch would read every record of the dialog.
    const tagLoadReport report =
        records.empty() ? tagLoadReport{}
                        : m_pRunner->Load(m_records, tr("Loading..."),
                                          qDizid::ConfigKit::DeviceReader(m_calls.records, m_login), records);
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
    return ShowReadFailures(PageWidget(qDizid::EncoderConfig::PageOther), shown);
}

// The values come with the rows; the port shown first and the states that follow the values.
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
    OnEnableDSTChecked(m_struZoneDST.Working().dstEnabled != 0 ? Qt::Checked : Qt::Unchecked);
}

void CDeviceConfig::ShowRS232Info(int iCOM)
{
    if (iCOM < 0 || iCOM >= s_nSerialPorts)
        return;
    SetLineSettingsEnabled(static_cast<int>(m_struRS232Cfg.Working().ports[iCOM].workMode));
}

void CDeviceConfig::AddOtherRows(CConfigPage* page)
{
    page->AddRecord(m_struRS232Cfg.Copy());
    page->AddRecord(m_struZoneDST.Copy());
    // The serial rows follow the port chosen in the port box.
    const auto port = [this](auto member)
    {
        return [ this, member ](DEZ_RS232CFG_V30 & ports) -> auto&
        {
            return ports.ports[m_iCurCOM].*member;
        };
    };
    const auto serial = [this, &port](QComboBox* box, auto member, const QString& label)
    { return Kit::DataCombo(box, m_struRS232Cfg, port(member), label); };
    using Zone = DEZ_ZONEANDDST;
    CRecordRef<Zone> zone = m_struZoneDST;
    const auto index = [zone](QComboBox* box, auto access, const QString& label)
    { return Kit::Combo(box, zone, access, IndexCodes(box), label); };
    QCheckBox* dst = ui->m_pChkBoxEnableDST;
    QComboBox* startMonth = ui->m_pStartMonthComboBox;
    QComboBox* endMonth = ui->m_pEndMonthComboBox;
    page->Fields()
        .Add(serial(ui->m_pcomboBox_bps, &DEZ_SINGLE_RS232::baudRate, tr("Baud Rate")))
        .Add(serial(ui->m_pcomboBox_Databits, &DEZ_SINGLE_RS232::dataBits, tr("Data Bit")))
        .Add(serial(ui->m_pcomboBox_Stopbits, &DEZ_SINGLE_RS232::stopBits, tr("Stop Bit")))
        .Add(serial(ui->m_pcomboBox_Parity, &DEZ_SINGLE_RS232::parity, tr("Parity")))
        .Add(serial(ui->m_pcomboBox_FlowControl, &DEZ_SINGLE_RS232::flowControl, tr("Flow Control")))
        .Add(serial(ui->m_pcomboBox_Model, &DEZ_SINGLE_RS232::workMode, tr("Work Mode")))
        .Add(Kit::Check(dst, zone, &Zone::dstEnabled, tr("Enable DST")))
        .Add(Kit::DataCombo(ui->m_pComboBoxDSTBias, zone, &Zone::dstBias, tr("DST Bias")))
        .Add(index(
            startMonth, [](Zone & z) -> auto& { return z.dstStart.month; }, tr("Start Time")))
        .Add(index(
            ui->m_pStartIndexComboBox, [](Zone & z) -> auto& { return z.dstStart.week; }, tr("Start Time")))
        .Add(index(
            ui->m_pStartWeekComboBox, [](Zone & z) -> auto& { return z.dstStart.weekday; }, tr("Start Time")))
        .Add(Kit::Number(
            ui->m_pspinBoxStartHour, zone, [](Zone & z) -> auto& { return z.dstStart.hour; },
            tr("Start Time")))
        .Add(index(
            endMonth, [](Zone & z) -> auto& { return z.dstEnd.month; }, tr("End Time")))
        .Add(index(
            ui->m_pEndIndexComboBox, [](Zone & z) -> auto& { return z.dstEnd.week; }, tr("End Time")))
        .Add(index(
            ui->m_pEndWeekComboBox, [](Zone & z) -> auto& { return z.dstEnd.weekday; }, tr("End Time")))
        .Add(Kit::Number(
            ui->m_pspinBoxEndHour, zone, [](Zone & z) -> auto& { return z.dstEnd.hour; }, tr("End Time")))
        // Shown as a notice over the daylight-saving tab, not at a field.
        .Add(Kit::Rule(ui->m_pTabWidgetOther, tr("DST"),
                       [dst, startMonth, endMonth]
                       {
                           if (!dst->isChecked() || startMonth->currentIndex() != endMonth->currentIndex())
                               return QString();
                           return tr(
                               "The month of DST start time and end time are the same. Operation failed.");
                       }));
}

void CDeviceConfig::COMChange()
{
    CFieldTable& rows = m_pHost->MadePage(qDizid::EncoderConfig::PageOther)->Fields();
    rows.Store();
    const int chosen = CurrentItemData(ui->m_pcomboBox_COM);
    if (ui->m_pcomboBox_COM->currentIndex() < 0 || chosen >= s_nSerialPorts)
        return;
    m_iCurCOM = chosen;
    rows.Load();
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
