// The Alarm page of the encoder configuration dialog: the device's own alarm inputs and outputs
// and those of its IP cameras, their names, contacts, delays and schedule summaries, and the
// auxiliary alarms an IP camera declares.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/IPAlarmName.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/widgets/base/Helper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cstring>

namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nAlarmOwnSlots = 32;
constexpr int s_nAlarmInSlots = s_nAlarmOwnSlots + DEZ_MAX_IP_ALARMIN;   // 160
constexpr int s_nAlarmOutSlots = s_nAlarmOwnSlots + DEZ_MAX_IP_ALARMOUT; // 96
constexpr int s_nAlarmTypeHybridEncoder = 2301;
constexpr int s_nAuxPir = 1;
constexpr int s_nAuxWireless = 2;
constexpr int s_nAuxEmergency = 3;
constexpr int s_nWirelessAlarms = 8; // what an auxiliary entry holds
// The auxiliary alarm shown: its kind (PIR 1, emergency 3), or 4 + the wireless alarm chosen.
constexpr int s_nAuxFirstWireless = 4;
constexpr int s_nAuxShown = s_nAuxFirstWireless + s_nWirelessAlarms;

constexpr int s_nScheduleDays = 7;
constexpr int s_nScheduleSegments = 8;
constexpr int s_nHolidayDay = 7;
constexpr int s_nAlarmTemplates = 11;
constexpr int s_nIpDeviceSegments = 4;

const Dizid::CDeviceAbilityMgr& AlarmAbilityMgr()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

std::vector<ScheduleData> ScheduleDay(const DEZ_SCHEDTIME (&segments)[s_nScheduleSegments])
{
    std::vector<ScheduleData> day;
    for (const DEZ_SCHEDTIME& segment : segments)
    {
        ScheduleData span;
        span.timeStart = QTime(segment.startHour, segment.startMinute);
        span.timeStop =
            segment.stopHour == 24 ? QTime(23, 59, 59) : QTime(segment.stopHour, segment.stopMinute);
        span.type = ScheduleTimeItem::Alarm;
        day.push_back(span);
    }
    return day;
}

void SetScheduleSummary(QComboBox* box, const QString& text)
{
    box->clear();
    box->addItem(text);
    box->setToolTip(text);
}
} // namespace

void CDeviceConfig::AddAlarmRecords()
{
    for (int slot = 0; slot < s_nAlarmOutSlots; ++slot)
    {
        m_struAlarmOutCfg.push_back(m_records.Add<DEZ_ALARMOUTCFG_V30>(
            {DEZ_GET_ALARMOUTCFG_V30, DEZ_SET_ALARMOUTCFG_V30, slot, tr("Alarm Out ")}));
        m_struAlarmOutHoliday.push_back(m_records.Add<tagDEZ_HOLIDAY_HANDLE>(
            {DEZ_GET_ALARMOUT_HOLIDAY, DEZ_SET_ALARMOUT_HOLIDAY, slot, tr("Alarm Out ")}));
    }
    for (int slot = 0; slot < s_nAlarmInSlots; ++slot)
    {
        m_struAlarmInCfg.push_back(m_records.Add<DEZ_ALARMINCFG_V30>(
            {DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30, slot, tr("Alarm In ")}));
        m_struAlarmInHoliday.push_back(m_records.Add<tagDEZ_HOLIDAY_HANDLE>(
            {DEZ_GET_ALARMIN_HOLIDAY, DEZ_SET_ALARMIN_HOLIDAY, slot, tr("Alarm In ")}));
    }
}

void CDeviceConfig::InitialAlarmControls()
{
    ui->m_plineEdit_AlarmInIP->setEnabled(false);
    ui->m_plineEdit_AlarmOutIP->setEnabled(false);
    // No length or byte limit while typing: the name's row refuses a name past its bytes at the
    // field, so nothing typed is cut without a word.
    ui->m_pcomboBox_AlarmInStatus->clear();
    ui->m_pcomboBox_AlarmInStatus->addItem(tr("NO"), 0);
    ui->m_pcomboBox_AlarmInStatus->addItem(tr("NC"), 1);
    const char* const delays[] = {QT_TR_NOOP("5s"),  QT_TR_NOOP("10s"),   QT_TR_NOOP("30s"),
                                  QT_TR_NOOP("1m"),  QT_TR_NOOP("2m"),    QT_TR_NOOP("5m"),
                                  QT_TR_NOOP("10m"), QT_TR_NOOP("Manual")};
    ui->m_pcomboBox_AlarmOutDelay->clear();
    for (int code = 0; code < static_cast<int>(std::size(delays)); ++code)
        ui->m_pcomboBox_AlarmOutDelay->addItem(tr(delays[code]), code);
    for (QComboBox* schedule : {ui->m_pComboboxAlarmInSchedule, ui->m_pComboboxAlarmOutSchedule})
        SetScheduleSummary(schedule, tr("Custom"));
    ui->m_pComboboxAlarmInSchedule->setEnabled(false);
    ui->m_pcheckBox_AlarmInEnable->setChecked(false);
    ui->m_pcheckBox_EnableAlarm->setChecked(false);
}

bool CDeviceConfig::ChangePagetoAlarm()
{
    return ShowPage(qDizid::EncoderConfig::PageAlarm);
}

bool CDeviceConfig::GetDeviceConfig_Alarm()
{
    // The lists are built from the device's counts: without them the page would look read and
    // list nothing.
    if (m_struDeviceCfgV40.Copy().GetState() != CRecordCopy::State::Loaded &&
        !LoadPageRecords(PageWidget(qDizid::EncoderConfig::PageAlarm), {}))
        return false;
    const RecordRead read = qDizid::ConfigKit::DeviceReader(m_calls.records, m_login);
    const DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    const int ownInputs = std::min<int>(device.devCounts[DEZ_DEVCOUNT_ALARM_IN], s_nAlarmOwnSlots);
    const int ownOutputs = std::min<int>(device.devCounts[DEZ_DEVCOUNT_ALARM_OUT], s_nAlarmOwnSlots);
    // Outputs: the device's own and every IP output entry in use; those another page loaded
    // keep their edits.
    std::vector<CRecordCopy*> outputs;
    const DEZ_IPALARMOUTCFG& ipOutputs = m_struIPAlarmOutCfg.Working();
    for (int slot = 0; slot < s_nAlarmOutSlots; ++slot)
    {
        const bool exists = slot < s_nAlarmOwnSlots
                                ? slot < ownOutputs
                                : ipOutputs.outputs[slot - s_nAlarmOwnSlots].ipDeviceId != 0;
        if (!exists)
            continue;
        if (m_struAlarmOutCfg[slot].Copy().GetState() != CRecordCopy::State::Loaded)
            outputs.push_back(&m_struAlarmOutCfg[slot].Copy());
        outputs.push_back(&m_struAlarmOutHoliday[slot].Copy());
    }
    if (m_AlarmAbility.supported && !m_AlarmAbility.channelEntry.empty())
        outputs.push_back(&m_struAuxAlarmCfg.Copy());
    if (AlarmAbilityMgr().IsSupportHolidaySettings(DeviceType()))
        outputs.push_back(&m_struHolidayParamCfg.Copy());
    std::vector<CRecordSet::tagReadOutcome> ipInputs;
    std::vector<CRecordSet::tagReadOutcome> inputs;
    size_t inputsAsked = 0;
    const bool finished =
        m_pRunner->Run(tr("Loading..."),
                       [&](const tagBatchControl& control)
                       {
                           ipInputs = m_records.Read({&m_struIPAlarmInCfg.Copy()}, read, control);
                           DEZ_IPALARMINCFG ipTable{};
                           if (!ipInputs.empty() && ipInputs.front().result.ok)
                               std::memcpy(&ipTable, ipInputs.front().bytes.data(), sizeof(ipTable));
                           std::vector<CRecordCopy*> records = outputs;
                           for (int slot = 0; slot < s_nAlarmInSlots; ++slot)
                           {
                               const bool exists =
                                   slot < s_nAlarmOwnSlots
                                       ? slot < ownInputs
                                       : ipTable.inputs[slot - s_nAlarmOwnSlots].ipDeviceId != 0;
                               if (!exists)
                                   continue;
                               records.push_back(&m_struAlarmInCfg[slot].Copy());
                               records.push_back(&m_struAlarmInHoliday[slot].Copy());
                           }
                           records = WithoutKeptEdits(records);
                           inputsAsked = records.size();
                           inputs = m_records.Read(records, read, control);
                       });
    tagLoadReport report = CRecordSet::Apply(ipInputs, 1, !finished);
    const tagLoadReport rest = CRecordSet::Apply(inputs, inputsAsked, !finished);
    report.failed.insert(report.failed.end(), rest.failed.begin(), rest.failed.end());
    if (!finished)
        return false;
    return ShowReadFailures(PageWidget(qDizid::EncoderConfig::PageAlarm), report);
}

void CDeviceConfig::ShowDeviceInfo_Alarm()
{
    m_alarmScheduleMatcher.emplace(CScheduleTemplateMatcher::AlarmTemplates);
    if (AlarmAbilityMgr().IsIPDevice(DeviceType()))
        m_alarmScheduleMatcher->SetMaxItems(s_nIpDeviceSegments);
    FollowHolidays(m_struHolidayParamCfg.Working());
    FillAlarmLists();
    EnableAlarmSlotFields();
    // Declared but not read (refused, no answer), the other alarms could never be saved.
    const bool auxiliary = AuxAlarmsDeclared() && m_struAuxAlarmCfg.Copy().CanWrite();
    ui->m_ptabAlarm->setTabEnabled(1, auxiliary);
    if (auxiliary)
        FillWirelessAlarms();
    ui->m_ptabAlarm->setCurrentIndex(0);
}

void CDeviceConfig::FillAlarmLists()
{
    // Filling makes the first item current; nothing shown yet is collected into a record.
    const QSignalBlocker inputBlocker(ui->m_pcomboBox_AlarmIn);
    const QSignalBlocker outputBlocker(ui->m_pcomboBox_AlarmOut);
    // Filled anew at each load: the settings may have been read again.
    ui->m_pcomboBox_AlarmIn->clear();
    ui->m_pcomboBox_AlarmOut->clear();
    const bool hybrid = DeviceType() == s_nAlarmTypeHybridEncoder;
    const tagDEZ_IPPARACFG_V40* ipParams = &m_pIPParaCfgV40.Working();
    for (int slot = 0; slot < s_nAlarmInSlots; ++slot)
    {
        if (m_struAlarmInCfg[slot].Working().size == 0)
            continue;
        if (slot < s_nAlarmOwnSlots)
        {
            ui->m_pcomboBox_AlarmIn->addItem(QStringLiteral("A<-%1").arg(slot + 1), slot);
            continue;
        }
        if (!m_bIPParamsAvailable)
            continue;
        const DEZ_IPALARMININFO& entry = m_struIPAlarmInCfg.Working().inputs[slot - s_nAlarmOwnSlots];
        const std::string name =
            hybrid ? Dizid::GetPCNVRIPAlarmInName(ipParams, entry) : Dizid::GetIPAlarmInName(ipParams, entry);
        ui->m_pcomboBox_AlarmIn->addItem(QString::fromStdString(name), slot);
    }
    for (int slot = 0; slot < s_nAlarmOwnSlots; ++slot)
        if (m_struAlarmOutCfg[slot].Working().size != 0)
            ui->m_pcomboBox_AlarmOut->addItem(QStringLiteral("A->%1").arg(slot + 1), slot);
    for (int entry = 0; entry < DEZ_MAX_IP_ALARMOUT && m_bIPParamsAvailable; ++entry)
    {
        const DEZ_IPALARMOUTINFO& output = m_struIPAlarmOutCfg.Working().outputs[entry];
        if (output.ipDeviceId == 0)
            continue;
        const std::string name = hybrid ? Dizid::GetPCNVRIPAlarmOutName(ipParams, output)
                                        : Dizid::GetIPAlarmOutName(ipParams, output);
        ui->m_pcomboBox_AlarmOut->addItem(QString::fromStdString(name), s_nAlarmOwnSlots + entry);
    }
}

void CDeviceConfig::EnableAlarmSlotFields()
{
    // A device without inputs (or outputs) of its own or of its cameras has no record for what
    // would be typed or chosen there.
    const bool inputs = ui->m_pcomboBox_AlarmIn->count() > 0;
    for (QWidget* field : {static_cast<QWidget*>(ui->m_plineEdit_AlarmInName),
                           static_cast<QWidget*>(ui->m_pcomboBox_AlarmInStatus),
                           static_cast<QWidget*>(ui->m_pcheckBox_AlarmInEnable)})
        field->setEnabled(inputs);
    const bool outputs = ui->m_pcomboBox_AlarmOut->count() > 0;
    ui->m_pcomboBox_AlarmOutDelay->setEnabled(outputs);
    ui->m_pComboboxAlarmOutSchedule->setEnabled(outputs);
    if (!inputs)
    {
        // Nothing chosen: no text of an input read before stays.
        ui->m_plineEdit_AlarmInName->clear();
        ui->m_pComboboxAlarmInSchedule->setEnabled(false);
        ui->m_ppushButton_AlarmInActionSet->setEnabled(false);
    }
}

bool CDeviceConfig::AuxAlarmsDeclared() const
{
    if (!m_AlarmAbility.supported || m_AlarmAbility.channelEntry.empty())
        return false;
    const Dizid::channelEntry& first = m_AlarmAbility.channelEntry.front();
    return first.PIRAlarm.supported || first.wirelessAlarm.supported || first.CallHelpAlarm.supported;
}

void CDeviceConfig::FillWirelessAlarms()
{
    const QSignalBlocker blocker(ui->m_pcomboBox_AlarmInput);
    ui->m_pcomboBox_AlarmInput->clear();
    // An entry holds eight wireless alarms, whatever the capability counts.
    const int count = static_cast<int>(std::min<unsigned int>(
        m_AlarmAbility.channelEntry.front().wirelessAlarm.wirelessAlarmID.max, s_nWirelessAlarms));
    for (int wireless = 0; wireless < count; ++wireless)
        ui->m_pcomboBox_AlarmInput->addItem(tr("Wireless Alarm %1").arg(wireless + 1), wireless);
    ui->m_pcomboBox_AlarmInput->setCurrentIndex(0);
    ui->m_pcomboBox_AlarmType->setCurrentIndex(0);
}

QString CDeviceConfig::AlarmSourceText(int ipDeviceId, bool own) const
{
    if (own)
        return tr("Local");
    if (ipDeviceId == 0)
        return tr("Off Line");
    // Only an IP device the record holds has an address.
    if (!m_bIPParamsAvailable || ipDeviceId > DEZ_MAX_IP_DEVICES)
        return QString();
    // A device reached by its domain carries no IPv4 address ("0.0.0.0"): its domain is shown.
    const DEZ_IPDEVINFO& device = m_pIPParaCfgV40.Working().ipDevices[ipDeviceId - 1];
    const auto text = [](const char* field, size_t size)
    { return QString::fromLatin1(field, static_cast<int>(strnlen(field, size))); };
    const QString address = text(device.ipDevAddress.ipv4, sizeof(device.ipDevAddress.ipv4));
    if (!address.isEmpty() && address != QLatin1String("0.0.0.0"))
        return address;
    return text(device.ipDevDomain, sizeof(device.ipDevDomain));
}

void CDeviceConfig::FollowHolidays(const tagDEZ_HOLIDAY_PARAM_CFG& table)
{
    bool holidayOn = false;
    for (const tagDEZ_HOLIDAY_PARAM& holiday : table.holidayEntries)
        holidayOn = holidayOn || holiday.holidayEnabled != 0;
    m_bHolidayScheduleShown = holidayOn && AlarmAbilityMgr().IsSupportHolidaySettings(DeviceType());
}

QString CDeviceConfig::AlarmScheduleText(const DEZ_SCHEDTIME (&days)[7][8],
                                         const tagDEZ_HOLIDAY_HANDLE& holiday, bool input)
{
    if (!m_alarmScheduleMatcher)
        return tr("Custom");
    ScheduleWeek week;
    for (int day = 0; day < s_nScheduleDays; ++day)
        week[day] = ScheduleDay(days[day]);
    if (m_bHolidayScheduleShown)
        week[s_nHolidayDay] = ScheduleDay(holiday.holidaySegments);
    const int match = m_alarmScheduleMatcher->Match(week);
    // An input names its template as the schedule editor lists it, so that the page and the
    // editor agree; a schedule of no template is "Custom".
    if (input && match < 0)
        return tr("Custom");
    return m_alarmScheduleMatcher->Text(match % s_nAlarmTemplates);
}

int CDeviceConfig::CurrentAlarmIn() const
{
    return m_chosenAlarmIn ? m_chosenAlarmIn() : -1;
}

int CDeviceConfig::CurrentAlarmOut() const
{
    return m_chosenAlarmOut ? m_chosenAlarmOut() : -1;
}

int CDeviceConfig::CurrentAuxKind() const
{
    const int shown = m_chosenAux ? m_chosenAux() : -1;
    return shown >= s_nAuxFirstWireless ? s_nAuxWireless : shown;
}

int CDeviceConfig::CurrentAuxWireless() const
{
    const int shown = m_chosenAux ? m_chosenAux() : -1;
    return shown >= s_nAuxFirstWireless ? shown - s_nAuxFirstWireless : -1;
}

void CDeviceConfig::AddAlarmRows(CConfigPage* page)
{
    for (const auto& record : m_struAlarmInCfg)
        page->AddRecord(record.Copy());
    for (const auto& record : m_struAlarmOutCfg)
        page->AddRecord(record.Copy());
    for (auto* holidays : {&m_struAlarmInHoliday, &m_struAlarmOutHoliday})
        for (const auto& record : *holidays)
            page->AddRecord(record.Copy());
    page->AddRecord(m_struAuxAlarmCfg.Copy());
    // Each part edits the input, output or auxiliary alarm chosen in its box.
    Kit::tagChosenEntryRows inputs =
        Kit::ChosenEntryRows(Kit::ChooserByData(ui->m_pcomboBox_AlarmIn, s_nAlarmInSlots), s_nAlarmInSlots,
                             [this](int slot) { return AlarmInRows(slot); });
    Kit::tagChosenEntryRows outputs =
        Kit::ChosenEntryRows(Kit::ChooserByData(ui->m_pcomboBox_AlarmOut, s_nAlarmOutSlots), s_nAlarmOutSlots,
                             [this](int slot) { return AlarmOutRows(slot); });
    QComboBox* kinds = ui->m_pcomboBox_AlarmType;
    QComboBox* wireless = ui->m_pcomboBox_AlarmInput;
    const Kit::tagChooser auxChooser{
        {kinds, wireless},
        [kinds, wireless]
        {
            const int kind = kinds->currentIndex() >= 0 ? kinds->currentData().toInt() : -1;
            if (kind != s_nAuxWireless)
                return kind == s_nAuxPir || kind == s_nAuxEmergency ? kind : -1;
            const int alarm = wireless->currentIndex() >= 0 ? wireless->currentData().toInt() : -1;
            return alarm >= 0 && alarm < s_nWirelessAlarms ? s_nAuxFirstWireless + alarm : -1;
        }};
    Kit::tagChosenEntryRows aux =
        Kit::ChosenEntryRows(auxChooser, s_nAuxShown, [this](int shown) { return AuxAlarmRows(shown); });
    m_chosenAlarmIn = inputs.current;
    m_chosenAlarmOut = outputs.current;
    m_chosenAux = aux.current;
    page->Fields().Add(std::move(inputs.rows)).Add(std::move(outputs.rows)).Add(std::move(aux.rows));
}

QString CDeviceConfig::AlarmSlotSource(int slot, bool input) const
{
    if (slot < s_nAlarmOwnSlots)
        return AlarmSourceText(0, true);
    const int entry = slot - s_nAlarmOwnSlots;
    return AlarmSourceText(input ? m_struIPAlarmInCfg.Working().inputs[entry].ipDeviceId
                                 : m_struIPAlarmOutCfg.Working().outputs[entry].ipDeviceId,
                           false);
}

std::vector<tagField> CDeviceConfig::AlarmInRows(int slot)
{
    const CRecordRef<DEZ_ALARMINCFG_V30> record = m_struAlarmInCfg[size_t(slot)];
    auto source = [this, slot] { ui->m_plineEdit_AlarmInIP->setText(AlarmSlotSource(slot, true)); };
    // The schedule's name, and what the input's switch offers.
    auto schedule = [this, slot, record]
    {
        DEZ_SCHEDTIME days[7][8];
        std::memcpy(days, record.Working().schedule, sizeof(days));
        SetScheduleSummary(ui->m_pComboboxAlarmInSchedule,
                           AlarmScheduleText(days, m_struAlarmInHoliday[size_t(slot)].Working(), true));
        const bool on = ui->m_pcheckBox_AlarmInEnable->isChecked();
        ui->m_pComboboxAlarmInSchedule->setEnabled(on);
        ui->m_ppushButton_AlarmInActionSet->setEnabled(on);
    };
    return {{nullptr, {}, source, {}, {}, {}},
            Kit::TrimmedDeviceTextRow(ui->m_plineEdit_AlarmInName, record, &DEZ_ALARMINCFG_V30::name,
                                      ui->label_124->text()),
            Kit::DataCombo(ui->m_pcomboBox_AlarmInStatus, record, &DEZ_ALARMINCFG_V30::sensorType,
                           ui->label_136->text()),
            Kit::Check(ui->m_pcheckBox_AlarmInEnable, record, &DEZ_ALARMINCFG_V30::armed,
                       ui->m_pcheckBox_AlarmInEnable->text()),
            {nullptr, {}, schedule, {}, {}, {}}};
}

std::vector<tagField> CDeviceConfig::AlarmOutRows(int slot)
{
    const CRecordRef<DEZ_ALARMOUTCFG_V30> record = m_struAlarmOutCfg[size_t(slot)];
    auto source = [this, slot] { ui->m_plineEdit_AlarmOutIP->setText(AlarmSlotSource(slot, false)); };
    auto schedule = [this, slot, record]
    {
        SetScheduleSummary(ui->m_pComboboxAlarmOutSchedule,
                           AlarmScheduleText(record.Working().schedule,
                                             m_struAlarmOutHoliday[size_t(slot)].Working(), false));
    };
    return {{nullptr, {}, source, {}, {}, {}},
            Kit::DataCombo(ui->m_pcomboBox_AlarmOutDelay, record, &DEZ_ALARMOUTCFG_V30::delay,
                           ui->label_129->text()),
            {nullptr, {}, schedule, {}, {}, {}}};
}

DEZ_AUX_ALARM_ENTRY* CDeviceConfig::AuxEntryOfKind(tagVLKIPC_AUX_ALARMCFG& record, int kind)
{
    for (DEZ_AUX_ALARM_ENTRY& entry : record.entries)
        if (entry.alarmKind == kind)
            return &entry;
    return nullptr;
}

std::vector<tagField> CDeviceConfig::AuxAlarmRows(int shown)
{
    const int kind = shown >= s_nAuxFirstWireless ? s_nAuxWireless : shown;
    const int alarm = shown - s_nAuxFirstWireless;
    const CRecordRef<tagVLKIPC_AUX_ALARMCFG> record = m_struAuxAlarmCfg;
    QLineEdit* name = ui->m_plineEdit_AlarmName;
    QCheckBox* enable = ui->m_pcheckBox_EnableAlarm;
    const QString nameLabel = ui->m_plabelAlarmName->text();
    const tagField nameOnly{name, nameLabel, {}, {}, {}, Kit::WatchSignal(name, &QLineEdit::textChanged)};
    tagField nameRow = nameOnly;
    tagField enableRow;
    if (kind == s_nAuxPir)
    {
        nameRow = Kit::DeviceTextRow(
            name, record, [](tagVLKIPC_AUX_ALARMCFG & r) -> auto& {
                return AuxEntryOfKind(r, s_nAuxPir)->settings.pir.alarmName;
            },
            nameLabel);
        enableRow = Kit::Check(
            enable, record, [](tagVLKIPC_AUX_ALARMCFG & r) -> auto& {
                return AuxEntryOfKind(r, s_nAuxPir)->settings.pir.alarmEnabled;
            },
            enable->text());
    }
    else if (kind == s_nAuxWireless)
    {
        auto wireless = [alarm](tagVLKIPC_AUX_ALARMCFG & r) -> auto&
        {
            return AuxEntryOfKind(r, s_nAuxWireless)->settings.wireless[alarm];
        };
        nameRow = Kit::DeviceTextRow(
            name, record, [wireless](tagVLKIPC_AUX_ALARMCFG & r) -> auto& { return wireless(r).alarmName; },
            nameLabel);
        enableRow = Kit::Check(
            enable,
            record, [wireless](tagVLKIPC_AUX_ALARMCFG & r) -> auto& { return wireless(r).alarmEnabled; },
            enable->text());
    }
    else
    {
        // The emergency alarm's switch is the device's; it is shown, not changed here.
        enableRow = {enable,
                     enable->text(),
                     [enable, record, kind]
                     {
                         const DEZ_AUX_ALARM_ENTRY* entry = AuxEntryOfKind(record.Working(), kind);
                         enable->setChecked(kind == s_nAuxEmergency &&
                                            entry->settings.emergency.alarmEnabled != 0);
                     },
                     {},
                     {},
                     Kit::WatchSignal(enable, &QCheckBox::toggled)};
    }
    auto layout = [this, kind]
    {
        const bool wirelessShown = kind == s_nAuxWireless;
        const bool nameShown = kind == s_nAuxPir || wirelessShown;
        ui->m_pcheckBox_EnableAlarm->setEnabled(kind != s_nAuxEmergency);
        ui->m_plabel_AlarmInput->setVisible(wirelessShown);
        ui->m_pcomboBox_AlarmInput->setVisible(wirelessShown);
        ui->m_plabelAlarmName->setVisible(nameShown);
        ui->m_plineEdit_AlarmName->setVisible(nameShown);
        EnableAlarmActions();
    };
    // A kind the device reports no entry of leaves the fields as they are.
    auto reported = [record, kind] { return AuxEntryOfKind(record.Working(), kind) != nullptr; };
    std::vector<tagField> rows;
    for (tagField row : {nameRow, enableRow, tagField{nullptr, {}, layout, {}, {}, {}}})
        rows.push_back(Kit::When(reported, std::move(row)));
    return rows;
}
