// The Alarm page's actions: the schedule editor of the shown alarm input and output, the
// whole-day schedule of an input switched on, the linkage dialogs of an input and of the
// auxiliary alarms, the switches between auxiliary kinds and wireless alarms, and the template
// editor.  They change working records only; the save writes them.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/encoderconfig/channels/AuxAlarmAction.h"
#include "ui/encoderconfig/logic/AlarmScheduleRecords.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <memory>

using namespace qDizid::EncoderAlarm;

namespace
{
constexpr int s_nActionsOwnAlarmSlots = 32;
constexpr int s_nActionsAlarmInSlots = s_nActionsOwnAlarmSlots + DEZ_MAX_IP_ALARMIN;
constexpr int s_nActionsAlarmOutSlots = s_nActionsOwnAlarmSlots + DEZ_MAX_IP_ALARMOUT;
constexpr int s_nActionsIpDeviceSpans = 4;
constexpr int s_nActionsWirelessAlarms = 8;

const Dizid::CDeviceAbilityMgr& ActionsAbility()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

void ShowScheduleName(QComboBox* box, const QString& name)
{
    box->clear();
    box->addItem(name);
    box->setToolTip(name);
}
} // namespace

void CDeviceConfig::InitialAlarmActions()
{
    connect(ui->m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDeviceConfig::OnShowAlarmInSchedule);
    connect(ui->m_pComboboxAlarmOutSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDeviceConfig::OnShowAlarmOutSchedule);
    connect(ui->m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this, &CDeviceConfig::SetAlarmInState);
    connect(ui->m_ppushButton_AlarmInActionSet, &QPushButton::clicked, this,
            &CDeviceConfig::ShowAlarmInActionDlg);
    connect(ui->m_pcheckBox_EnableAlarm, &QCheckBox::stateChanged, this, &CDeviceConfig::OnAlarmState);
    connect(ui->m_ppushButton_ActionSet, &QPushButton::clicked, this, &CDeviceConfig::OnActionSet);
}

void CDeviceConfig::EnableAlarmActions()
{
    ui->m_ppushButton_AlarmInActionSet->setEnabled(ui->m_pcheckBox_AlarmInEnable->isChecked());
    ui->m_ppushButton_ActionSet->setEnabled(ui->m_pcheckBox_EnableAlarm->isChecked());
}

bool CDeviceConfig::AnyHolidayEnabled()
{
    // Asked of the device each time: the Holiday page may have changed it meanwhile.
    tagDEZ_HOLIDAY_PARAM_CFG holidays;
    std::memset(&holidays, 0, sizeof(holidays));
    bool read = false;
    const int user = UserId();
    const tagConfigSdk sdk = m_calls.records;
    const unsigned int command = m_struHolidayParamCfg.Copy().Key().getCommand;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&)
                   {
                       unsigned int returned = 0;
                       read = sdk.get && sdk.get(user, command, 0, &holidays, sizeof(holidays), &returned);
                   });
    if (!read)
        return false;
    for (const tagDEZ_HOLIDAY_PARAM& holiday : holidays.holidayEntries)
        if (holiday.holidayEnabled != 0)
            return true;
    return false;
}

std::unique_ptr<ScheduleWidget> CDeviceConfig::NewAlarmScheduleEditor(int mode, bool holiday)
{
    auto editor = std::make_unique<ScheduleWidget>(ScheduleWidget::Options(ScheduleWidget::AlarmKind) |
                                                       ScheduleWidget::Option(mode),
                                                   holiday, this, false);
    editor->setObjectName(QStringLiteral("m_pAlarmScheduleEditor"));
    if (ActionsAbility().IsIPDevice(DeviceType()))
        editor->SetMaxItemNum(s_nActionsIpDeviceSpans);
    return editor;
}

bool CDeviceConfig::EditAlarmSchedule(WeekSegments& days, DaySegments& holiday, QComboBox* box)
{
    const bool holidayOn = AnyHolidayEnabled();
    const bool holidaySupported = ActionsAbility().IsSupportHolidaySettings(DeviceType());
    std::unique_ptr<ScheduleWidget> editor = NewAlarmScheduleEditor(ScheduleWidget::Apply, holidayOn);
    editor->SetRecordParameters(WeekOfRecord(days, holiday, holidaySupported && holidayOn));
    if (editor->exec() != QDialog::Accepted)
        return false;
    const ScheduleWeek week = editor->GetRecordParameters();
    ShowScheduleName(box, editor->GetTempText());
    StoreWeek(week, days);
    if (holidaySupported)
        StoreDay(week.value(s_nHolidayRow), holiday);
    return true;
}

void CDeviceConfig::OnShowAlarmInSchedule()
{
    const int shown = CurrentAlarmIn();
    if (shown < 0 || shown >= s_nActionsAlarmInSlots)
        return;
    DEZ_ALARMINCFG_V30& input = m_struAlarmInCfg[shown].Working();
    // The input's schedule is kept as bytes: copied through segments and back.
    WeekSegments days;
    std::memcpy(days, input.schedule, sizeof(days));
    if (EditAlarmSchedule(days, m_struAlarmInHoliday[shown].Working().holidaySegments,
                          ui->m_pComboboxAlarmInSchedule))
        std::memcpy(input.schedule, days, sizeof(days));
}

void CDeviceConfig::OnShowAlarmOutSchedule()
{
    const int shown = CurrentAlarmOut();
    if (shown < 0 || shown >= s_nActionsAlarmOutSlots)
        return;
    EditAlarmSchedule(m_struAlarmOutCfg[shown].Working().schedule,
                      m_struAlarmOutHoliday[shown].Working().holidaySegments,
                      ui->m_pComboboxAlarmOutSchedule);
}

void CDeviceConfig::SetAlarmInState()
{
    const bool on = ui->m_pcheckBox_AlarmInEnable->isChecked();
    ui->m_pComboboxAlarmInSchedule->setEnabled(on);
    ui->m_ppushButton_AlarmInActionSet->setEnabled(on);
    const int shown = CurrentAlarmIn();
    if (!on || !IsPageLoaded(qDizid::EncoderConfig::PageAlarm) || shown < 0 ||
        shown >= s_nActionsAlarmInSlots)
        return;
    DEZ_ALARMINCFG_V30& input = m_struAlarmInCfg[shown].Working();
    // An input the device holds armed keeps its schedule, however often the box is toggled.
    if (m_struAlarmInCfg[shown].Loaded().armed != 0)
        return;
    // Switched on by the user: the input is handled all day, under the first template's name,
    // holidays included, so that it stays armed all day once a holiday is added.
    ShowScheduleName(ui->m_pComboboxAlarmInSchedule,
                     CScheduleTemplateMatcher(CScheduleTemplateMatcher::AlarmTemplates).Text(0));
    WeekSegments days;
    SetWholeDays(days);
    std::memcpy(input.schedule, days, sizeof(days));
    if (ActionsAbility().IsSupportHolidaySettings(DeviceType()))
        SetWholeDay(m_struAlarmInHoliday[shown].Working().holidaySegments);
}

bool CDeviceConfig::ReadOlderIpChannels(tagDEZ_IPPARACFG_V31& record)
{
    std::memset(&record, 0, sizeof(record));
    bool read = false;
    const int user = UserId();
    const tagConfigSdk sdk = m_calls.records;
    m_pRunner->Run(tr("Loading..."),
                   [&record, &read, &sdk, user](const tagBatchControl&)
                   {
                       unsigned int returned = 0;
                       read = sdk.get &&
                              sdk.get(user, DEZ_GET_IPPARACFG_V31, 0, &record, sizeof(record), &returned);
                   });
    return read;
}

void CDeviceConfig::CopyAlarmOutputs(DEZ_ALARMOUTCFG_V30 (&outputs)[s_nActionsAlarmOutSlots]) const
{
    for (int slot = 0; slot < s_nActionsAlarmOutSlots; ++slot)
        outputs[slot] = m_struAlarmOutCfg[static_cast<size_t>(slot)].Working();
}

void CDeviceConfig::ShowAlarmInActionDlg()
{
    const int shown = CurrentAlarmIn();
    if (shown < 0 || shown >= s_nActionsAlarmInSlots)
        return;
    auto dialog = std::make_unique<CAlarmAction>(this);
    dialog->SetTitle(tr("Alarm In Action Settings"));
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    const bool ftp = m_BasicCapability.supported && software.supported
                         ? software.UploadFTP
                         : ActionsAbility().IsSupportFtpSettings(DeviceType());
    dialog->m_struAlarmInCfg = m_struAlarmInCfg[shown].Working();
    dialog->m_struDeviceCfg = m_struDeviceCfgV40.Working();
    dialog->m_bIPParaCfgV40 = m_pIPParaCfgV40.Copy().CanWrite();
    if (dialog->m_bIPParaCfgV40)
        dialog->m_pIPParaCfgV40 = &m_pIPParaCfgV40.Working();
    else
        dialog->m_bIPParaCfgV31 = ReadOlderIpChannels(dialog->m_struIPParaCfgV31);
    CopyAlarmOutputs(dialog->m_struAlarmOutCfg);
    dialog->m_struIPAlarmOutCfg = m_struIPAlarmOutCfg.Working();
    dialog->ShowAlarmActionInfo(ftp);
    if (dialog->exec() == QDialog::Accepted)
        m_struAlarmInCfg[shown].Working() = dialog->m_struAlarmInCfg;
}

void CDeviceConfig::OnAlarmState()
{
    ui->m_ppushButton_ActionSet->setEnabled(ui->m_pcheckBox_EnableAlarm->isChecked());
}

void CDeviceConfig::OnActionSet()
{
    const int kind = CurrentAuxKind();
    const int alarm = CurrentAuxWireless();
    DEZ_AUX_ALARM_ENTRY* entry = AuxEntryOfKind(m_struAuxAlarmCfg.Working(), kind);
    const bool wireless = kind == CAuxAlarmAction::Wireless;
    if (entry == nullptr || (wireless && (alarm < 0 || alarm >= s_nActionsWirelessAlarms)))
    {
        qDebug() << "no auxiliary alarm of kind" << kind << "to link";
        return;
    }
    auto dialog = std::make_unique<CAuxAlarmAction>(this);
    dialog->m_struDeviceCfg = m_struDeviceCfgV40.Working();
    CopyAlarmOutputs(dialog->m_struAlarmOutCfg);
    switch (kind)
    {
    case CAuxAlarmAction::Pir:
        dialog->SetTitle(tr("PIR Alarm Action Settings"));
        dialog->m_struPirAlarm = entry->settings.pir;
        break;
    case CAuxAlarmAction::Wireless:
        dialog->SetTitle(tr("Wireless Alarm Action Settings"));
        dialog->m_struWirelessAlarm = entry->settings.wireless[alarm];
        break;
    case CAuxAlarmAction::Emergency:
        dialog->SetTitle(tr("Emergency Alarm Action Settings"));
        dialog->m_struEmergencyAlarm = entry->settings.emergency;
        break;
    default:
        return;
    }
    dialog->ShowActionInfo(kind);
    if (dialog->exec() != QDialog::Accepted)
        return;
    if (kind == CAuxAlarmAction::Pir)
        entry->settings.pir = dialog->m_struPirAlarm;
    else if (wireless)
        entry->settings.wireless[alarm] = dialog->m_struWirelessAlarm;
    else
        entry->settings.emergency = dialog->m_struEmergencyAlarm;
}

void CDeviceConfig::OnBtnEditTempAlarm()
{
    std::unique_ptr<ScheduleWidget> editor =
        NewAlarmScheduleEditor(ScheduleWidget::EditTemplates, AnyHolidayEnabled());
    editor->exec();
}
