// The Schedule page of the camera configuration page: recording on the device with its week
// (and holiday row), the NVR that records the camera, and the snapshot schedule.
#include "ui/cameraconfig/StreamConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/AdvancedRecordCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/ScheduleLogic.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/devices/NVRManage.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace qDizid::CameraConfig;
namespace Kit = qDizid::ConfigKit;

namespace
{

const int s_nNoAdvancedDeviceType = 200;
const int s_nTemplatesPerKind = 11;
const int s_nIpDaySpans = 4;
const int s_nOpLogRecord = 601;
const uint32_t s_nCopyExpiryDays = 60; // the most a copy target is given

const Dizid::CDeviceAbilityMgr& ScheduleAbilities()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

} // namespace

void CStreamConfig::ShowTemplateName(CScheduleComBoBox* list, const QString& name)
{
    list->clear();
    list->addItem(name);
    list->setToolTip(name);
}

bool CStreamConfig::ClientRight(int right) const
{
    return m_env.clientRight && m_env.clientRight(right);
}

bool CStreamConfig::HolidayDevice() const
{
    return ScheduleAbilities().IsSupportHolidaySettings(DeviceType());
}

bool CStreamConfig::HolidaysEnabled()
{
    if (!m_env.holidaysEnabled || m_nUserId < 0)
        return false;
    const int user = CurrentUserId();
    const auto ask = m_env.holidaysEnabled;
    bool enabled = false;
    m_pRunner->Run(tr("Loading..."), [&](const tagBatchControl&) { enabled = ask(user); });
    return enabled;
}

// A camera whose capability lists no snapshot schedule is offered one.
bool CStreamConfig::IsSupportSnapshotSched() const
{
    return !m_bSchedCapture || ScheduleAbilities().IsSupportSnapshotSched(DeviceType());
}

bool CStreamConfig::IsSupportSnapshotConfig() const
{
    if (m_bSchedCapture && !ScheduleAbilities().IsSupportSnapshotSched(DeviceType()))
        return false;
    return ScheduleAbilities().IsSupportSnapshotCfg(DeviceType());
}

// The two switches are rows; the weeks stay with the schedule editor, the advanced settings
// with their dialogs, all on the page's own records.
void CStreamConfig::BindScheduleFields()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    CConfigPage* page = ui.pageSchedule;
    for (CRecordCopy* record : m_scheduleSet.Records())
        page->AddRecord(*record);
    QCheckBox* snapshot = ui.m_pChkBoxSnapshot;
    page->Fields()
        .Add(Kit::Check(ui.m_pcheckBox_DVR, m_record, &DEZ_RECORD_V30::recordEnabled,
                        ui.m_pcheckBox_DVR->text()))
        .Add(Kit::When(
            [this, snapshot] { return IsSupportSnapshotSched() && !snapshot->isHidden(); },
            Kit::Check(snapshot, m_capture, &tagDEZ_SCHED_CAPTURECFG::captureEnabled, snapshot->text())));
}

void CStreamConfig::LoadSchedulePage()
{
    if (m_nUserId < 0)
        return;
    // The capability decides which records are read, so it comes first.
    if (m_env.snapshotCapability)
    {
        const int user = CurrentUserId();
        const int channel = m_nChannel;
        const auto ask = m_env.snapshotCapability;
        Dizid::JpegCaptureAbility capability;
        bool read = false;
        m_pRunner->Run(tr("Loading..."),
                       [&](const tagBatchControl&) { read = ask(user, channel, capability); });
        *m_pJpegAbility = read ? capability : Dizid::JpegCaptureAbility();
        m_bSchedCapture = read && capability.SchedCapture.supported;
    }
    std::vector<CRecordCopy*> records{&m_record.Copy(), &m_cabac.Copy()};
    if (HolidayDevice())
        records.push_back(&m_holidayRecord.Copy());
    if (IsSupportSnapshotSched())
        records.push_back(&m_capture.Copy());
    if (IsSupportSnapshotSched() && IsSupportSnapshotConfig())
        records.push_back(&m_jpeg.Copy());
    NoteReadFailures(PageSchedule, m_pRunner->Load(m_scheduleSet, tr("Loading..."), Reader(), records));
    ShowSchedulePage();
}

void CStreamConfig::SetSnapshotCfgVisiable()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const bool schedule = IsSupportSnapshotSched();
    ui.m_pSnapshotLabel->hide();
    for (QWidget* snapshot :
         {static_cast<QWidget*>(ui.m_pChkBoxSnapshot), static_cast<QWidget*>(ui.m_pSnapshotFrame),
          static_cast<QWidget*>(ui.m_pSnapshotScheLabel), static_cast<QWidget*>(ui.m_pSnapshotScheCmb)})
        snapshot->setVisible(schedule);
    const bool settings = schedule && IsSupportSnapshotConfig();
    ui.m_pShapshotAdvBtn->setVisible(settings);
}

void CStreamConfig::ShowSchedulePage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const int type = DeviceType();
    SetSnapshotCfgVisiable();
    // Only the one device type without advanced recording settings hides the button.
    ui.m_pBtnAdvanced->setVisible(type != s_nNoAdvancedDeviceType);
    {
        // Where the camera keeps no snapshot switch, the box shows whether it takes snapshots.
        const QSignalBlocker quiet(ui.m_pChkBoxSnapshot);
        ui.m_pChkBoxSnapshot->setChecked(!ScheduleAbilities().IsSupportEnableSnapshotCfg(type) &&
                                         IsSupportSnapshotSched() && IsSupportSnapshotConfig());
    }
    // Recording on the device itself: on an IP camera that device is the camera, not a DVR.
    ui.m_pcheckBox_DVR->setText(ScheduleAbilities().IsIPDevice(type) ? tr("Use Camera") : tr("Use DVR"));
    ui.pageSchedule->Fields().Load();
    const bool holidays = HolidayDevice() && HolidaysEnabled();
    ScheduleWidget recordEditor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, holidays, this);
    FitEditorToDevice(recordEditor, true);
    const ScheduleWeek week = RecordToWeek(m_record.Working(), SpanReading::Standard,
                                           holidays ? &m_holidayRecord.Working() : nullptr);
    SetDVRState();
    const int match = recordEditor.CompareRecordParameters(week);
    ShowTemplateName(ui.m_pcomboBox_RecordSchedule,
                     recordEditor.GetTempTextByIndex(match < 0 ? match : match % s_nTemplatesPerKind));

    const QString nvr = m_env.nvrName ? m_env.nvrName(m_nCamera) : QString();
    ui.label_NVRName->setTextFormat(Qt::PlainText); // a name, never markup
    ui.label_NVRName->setText(nvr.isEmpty() ? tr("Camera is not added in NVR") : nvr);

    ui.m_pChkBoxSnapshot->setEnabled(ClientRight(Dizid::Right::RecordSchedule));
    if (!IsSupportSnapshotSched())
        return;
    OnSlotEnableSnapshotTemp();
    ScheduleWidget captureEditor(ScheduleWidget::CaptureKind | ScheduleWidget::Apply, holidays, this);
    FitEditorToDevice(captureEditor, false);
    const SpanReading reading = type == s_nPcNvrDeviceType ? SpanReading::PcNvr : SpanReading::Standard;
    const int captureMatch =
        captureEditor.CompareRecordParameters(CaptureToWeek(m_capture.Working(), reading, holidays));
    ShowTemplateName(ui.m_pSnapshotScheCmb,
                     captureEditor.GetTempTextByIndex(captureMatch < 0 ? captureMatch
                                                                       : captureMatch % s_nTemplatesPerKind));
}

// Every editor of the page, shown or only naming a template, takes the device's limits, so a
// week the device cut to its spans a day still names the template it came from.
void CStreamConfig::FitEditorToDevice(ScheduleWidget& editor, bool pcNvrSpans) const
{
    const int type = DeviceType();
    if (pcNvrSpans && type == s_nPcNvrDeviceType)
        editor.SetPCNVRMode();
    if (ScheduleAbilities().IsIPDevice(type))
        editor.SetMaxItemNum(s_nIpDaySpans);
}

void CStreamConfig::SetDVRState()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const bool right = ClientRight(Dizid::Right::RecordSchedule);
    ui.m_pcheckBox_DVR->setEnabled(right);
    ui.label_98->setEnabled(ui.m_pcheckBox_DVR->isChecked());
    ui.m_pcomboBox_RecordSchedule->setEnabled(ui.m_pcheckBox_DVR->isChecked() && right);
}

void CStreamConfig::SetRecordState()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const bool on = ui.m_pcheckBox_DVR->isChecked();
    ui.label_98->setEnabled(on);
    const bool right = ClientRight(Dizid::Right::RecordSchedule);
    ui.m_pcomboBox_RecordSchedule->setEnabled(on && right);
    if (!on || !right || m_record.Working().recordEnabled != 0)
        return;
    // Switched on from off: the whole week is recorded, as the first template says.
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply,
                          HolidayDevice() && HolidaysEnabled(), this);
    FitEditorToDevice(editor, true);
    ShowTemplateName(ui.m_pcomboBox_RecordSchedule, editor.GetTempTextByIndex(0));
    DEZ_RECORD_V30& record = m_record.Working();
    std::memset(record.segments, 0, sizeof(record.segments));
    for (DEZ_RECORD_DAY& day : record.days)
        day.allDay = 1;
}

void CStreamConfig::OnSlotEnableSnapshotTemp()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const bool on = ui.m_pChkBoxSnapshot->isChecked();
    ui.m_pSnapshotScheLabel->setEnabled(on);
    ui.m_pSnapshotScheCmb->setEnabled(on && ClientRight(Dizid::Right::RecordSchedule));
}

void CStreamConfig::OnShowRecordTemp()
{
    const int type = DeviceType();
    const bool holidays = HolidayDevice() && HolidaysEnabled();
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, holidays, this);
    FitEditorToDevice(editor, true);
    const SpanReading reading = type == s_nPcNvrDeviceType ? SpanReading::PcNvr : SpanReading::Standard;
    editor.SetRecordParameters(
        RecordToWeek(m_record.Working(), reading, holidays ? &m_holidayRecord.Working() : nullptr));
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleWeek week = editor.GetRecordParameters();
    bool supported = !HasUnwritableSpan(week);
    for (auto day = week.cbegin(); supported && type == s_nPcNvrDeviceType && day != week.cend(); ++day)
    {
        for (const ScheduleData& span : day.value())
            supported = supported &&
                        (span.type == ScheduleTimeItem::Continuous || span.type == ScheduleTimeItem::Event);
    }
    if (!supported)
        return Notice(tr("Unsupported record type."), true);
    ShowTemplateName(m_pUi->m_pcomboBox_RecordSchedule, editor.GetTempText());
    WeekToRecord(week, m_record.Working());
    if (HolidayDevice())
        WeekToHoliday(week, m_holidayRecord.Working());
}

void CStreamConfig::OnShowSnapshotTemp()
{
    const bool holidays = HolidaysEnabled();
    ScheduleWidget editor(ScheduleWidget::CaptureKind | ScheduleWidget::Apply, holidays, this);
    FitEditorToDevice(editor, false);
    editor.SetRecordParameters(CaptureToWeek(m_capture.Working(), SpanReading::Standard, holidays));
    if (editor.exec() != QDialog::Accepted)
        return;
    const ScheduleWeek week = editor.GetRecordParameters();
    if (HasUnwritableSpan(week))
        return Notice(tr("Unsupported record type."), true);
    ShowTemplateName(m_pUi->m_pSnapshotScheCmb, editor.GetTempText());
    WeekToCapture(week, m_capture.Working());
}

void CStreamConfig::OnBtnAdvRecordCfgClick()
{
    const int type = DeviceType();
    bool redundant = true;
    if (m_env.redundantRecord && m_nUserId >= 0)
    {
        const int user = CurrentUserId();
        const auto ask = m_env.redundantRecord;
        m_pRunner->Run(tr("Loading..."), [&](const tagBatchControl&) { redundant = ask(user); });
    }
    AdvancedRecordCfg dialog(this);
    if (type == s_nPcNvrDeviceType)
        dialog.RemoveNoLimit();
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_deviceType = uint16_t(type);
    dialog.Bind(m_record, m_cabac); // OK stores into the page's records
    dialog.ShowAdvancedInfo(redundant);
    dialog.exec();
}

void CStreamConfig::OnBtnAdvSnapshotCfgClick()
{
    const int user = CurrentUserId();
    if (user < 0)
        return;
    const int type = DeviceType();
    AdvancedSnapshotCfg dialog(this);
    if (AdvancedSnapshotCfg::NeedsDeviceSizes(m_pJpegAbility.get()))
    {
        // Asked before the dialog opens, off the UI thread: a stalled device must not freeze it.
        const AdvancedSnapshotCfg::SizeQuery query =
            m_env.snapshotSizes ? m_env.snapshotSizes : AdvancedSnapshotCfg::DeviceSizeQuery();
        const int channel = m_nChannel;
        AdvancedSnapshotCfg::SizeList sizes;
        if (!m_pRunner->Run(tr("Loading..."), [&](const tagBatchControl&)
                            { sizes = AdvancedSnapshotCfg::AskDeviceSizes(query, user, channel); }))
            return;
        dialog.m_deviceSizes = sizes;
    }
    dialog.SetSnapshotParam(user, m_nChannel, m_jpeg, m_pJpegAbility.get(),
                            ScheduleAbilities().IsSupportContinuousCfg(type),
                            ScheduleAbilities().IsSupportSnapResolutionTmp(type));
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.exec(); // OK stores into the page's record
}

void CStreamConfig::OnBtnNVRMgtClick()
{
    CBaseDialog dialog(this, false, false, false, false, true);
    dialog.SetTitle(tr("NVR Management"));
    dialog.SetShowCloseBtn(true);
    dialog.SetContentWnd(new CNVRManage(&dialog));
    dialog.setFixedSize(868, 600);
    dialog.exec();
}

// ---- changes and saving -----------------------------------------------------------------

void CStreamConfig::StoreSchedulePage()
{
    m_pUi->pageSchedule->Fields().Store();
}

bool CStreamConfig::ScheduleChanged() const
{
    return m_scheduleSet.IsDirty();
}

void CStreamConfig::RevertSchedulePage()
{
    m_scheduleSet.RevertAll();
    ShowSchedulePage();
}

void CStreamConfig::OnBtnSaveSchedule()
{
    ClearResult();
    if (!CanSave() || !m_env.permitted(Dizid::Right::CameraConfig, m_nCamera, this, true) ||
        NothingToSave(PageSchedule))
        return;
    StoreSchedulePage();
    // The device takes these records only with their own size in the first word.
    for (CRecordCopy* record : m_scheduleSet.Records())
    {
        if (record->CanWrite())
        {
            const auto size = uint32_t(record->Size());
            std::memcpy(record->WorkingBytes(), &size, sizeof(size));
        }
    }
    const tagSaveReport report = SaveRecords(m_scheduleSet);
    if (!report.written.empty())
        Log(s_nOpLogRecord, tr("Record configuration"));
    const QString failed = FailedName(report) + CopyToTargets(PageSchedule);
    ReportSave(failed, tr("Record configuration") + QStringLiteral(" "), tr("Save successful."));
}

// The schedule as read and edited here, to another camera: its record with the expiry lowered to
// 60 days, the holiday row where both devices keep holidays, and the snapshot records this camera
// offers.  Records this camera could not read are not copied.
std::function<bool(int, const tagCameraFacts&)> CStreamConfig::ScheduleCopyWriter() const
{
    const tagConfigSdk sdk = m_sdk;
    const bool recordRead = m_record.Copy().CanWrite();
    DEZ_RECORD_V30 record = m_record.Working();
    record.expiryDays = std::min(record.expiryDays, s_nCopyExpiryDays);
    const bool holiday = HolidayDevice() && m_holidayRecord.Copy().CanWrite();
    const tagDEZ_HOLIDAY_RECORD holidayRecord = m_holidayRecord.Working();
    const bool capture = IsSupportSnapshotSched() && m_capture.Copy().CanWrite();
    const tagDEZ_SCHED_CAPTURECFG captureRecord = m_capture.Working();
    const bool jpeg = capture && IsSupportSnapshotConfig() && m_jpeg.Copy().CanWrite();
    auto jpegRecord = std::make_shared<tagDEZ_JPEG_CAPTURE_CFG>(m_jpeg.Working());
    return [=](int, const tagCameraFacts& target)
    {
        if (!recordRead || target.userId < 0 || target.channelNo < 0)
            return false;
        auto write = [&sdk, &target](unsigned int command, auto value)
        { return sdk.set(target.userId, command, target.channelNo, &value, sizeof(value)); };
        if (!write(DEZ_SET_RECORDCFG_V30, record))
            return false;
        if (holiday && ScheduleAbilities().IsSupportHolidaySettings(target.hostDeviceType) &&
            !write(DEZ_SET_HOLIDAY_RECORD, holidayRecord))
            return false;
        if (capture && !write(DEZ_SET_SCHED_CAPTURECFG, captureRecord))
            return false;
        return !jpeg || sdk.set(target.userId, DEZ_SET_JPEG_CAPTURE_CFG, target.channelNo, jpegRecord.get(),
                                sizeof(tagDEZ_JPEG_CAPTURE_CFG));
    };
}
