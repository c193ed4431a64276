// The Motion, Tampering and Video Loss pages of the camera configuration page: one logic over
// the three detection blocks of the picture record (each read and written on its own, the rest of
// the record as the device has it), their holiday arm times, and the drawing tool bar under the
// preview that edits the motion grid and the tamper rectangle.
#include "ui/cameraconfig/StreamConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/IPAlarmName.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/PreviewMapping.h"
#include "ui/cameraconfig/ScheduleLogic.h"
#include "ui/cameraconfig/StreamConfigDetection.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageHost.h"
#include "ui/configkit/PageLook.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

using namespace qDizid::CameraConfig;

namespace
{

const int s_nDetectionChannel = -2; // read and written on the camera's channel
const int s_nDetectionTemplates = 11;
const int s_nDetectionIpSpans = 4;
const int s_nDetectionPcNvr = 2301;
const int s_nMotionSensitivityOff = 255;
const int s_nPageOwnOutputs = 32;

const Dizid::CDeviceAbilityMgr& DetectionAbilities()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

std::vector<bool> TableChecks(const CTableView* table)
{
    std::vector<bool> checks;
    for (int row = 0; row < table->GetRowCount(); ++row)
        checks.push_back(table->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole).toInt() ==
                         Qt::Checked);
    return checks;
}

void AddCheckRow(CTableView* table, const QString& text, bool checked, const QVariant& value)
{
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetCheckState(row, 0, checked);
    if (value.isValid())
        table->SetUserDefineData(row, 0, value, Qt::UserRole);
}

// The drawing tools' pictures: 0 the whole area (a frame), 1 delete (a cross), 2 delete all (a
// cross in a frame).
QIcon DrawnToolIcon(int tool)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    if (tool != 1)
        painter.drawRect(2, 2, 16, 16);
    if (tool != 0)
    {
        painter.drawLine(6, 6, 14, 14);
        painter.drawLine(14, 6, 6, 14);
    }
    return QIcon(picture);
}

unsigned int BitOf(uint32_t mask)
{
    unsigned int bit = 0;
    while (bit < 31 && (mask & (1u << bit)) == 0)
        ++bit;
    return bit;
}

// The page's switch and linkage checks as rows over its block: the switch of Motion and Video
// Loss is its flag; the linkage checks are their bits of the word, the others kept.  The picture
// to FTP bit is only the page's where the device offers it, and the monitor bit is cleared where
// the device hides the monitor check (unless the page keeps it there).
template <class Block, class Page>
void AddDetectionRows(CFieldTable& fields, const Page& page, Block* /*type*/,
                      const std::function<int()>& deviceType, const std::function<bool()>& pictureToFtp)
{
    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<Block> block(*page.block);
    const Detection kind = page.kind;
    const auto linkage = [kind](Block& bytes) -> uint32_t& { return *ViewOf(kind, &bytes).linkage; };
    if constexpr (std::is_same_v<Block, DEZ_HIDEALARM_V30>)
    {
        // On while its sensitivity is above 0: the tool bar's sensitivity stores it.
        QCheckBox* enable = page.enable;
        fields.Add({enable,
                    enable->text(),
                    [enable, block] { enable->setChecked(block.Working().sensitivity != 0); },
                    {},
                    {},
                    Kit::WatchSignal(enable, &QCheckBox::toggled)});
    }
    else
        fields.Add(Kit::Check(page.enable, block, &Block::enabled, page.enable->text()));
    const std::pair<QCheckBox*, uint32_t> checks[] = {{page.audio, DEZ_LINK_AUDIO},
                                                      {page.email, DEZ_LINK_EMAIL},
                                                      {page.center, DEZ_LINK_CENTER},
                                                      {page.alarmOut, DEZ_LINK_ALARMOUT}};
    for (const auto& [box, mask] : checks)
        fields.Add(Kit::Bit(box, block, linkage, BitOf(mask), box->text()));
    tagField monitor = Kit::Bit(page.monitor, block, linkage, BitOf(DEZ_LINK_MONITOR), page.monitor->text());
    if (!page.Traits().monitorKeptOnPcNvr)
        monitor.store = [store = monitor.store, block, linkage, deviceType]
        {
            store();
            if (deviceType() == s_nDetectionPcNvr)
                linkage(block.Working()) &= ~uint32_t(DEZ_LINK_MONITOR);
        };
    fields.Add(monitor);
    if (page.pictureFtp != nullptr)
        fields.Add(Kit::When(pictureToFtp, Kit::Bit(page.pictureFtp, block, linkage,
                                                    BitOf(DEZ_LINK_PICTURE_FTP), page.pictureFtp->text())));
}

// The block's copy, at its own record's size.
CRecordCopy& AddDetectionBlock(CRecordSet& set, Detection kind, tagRecordKey key)
{
    switch (kind)
    {
    case Detection::Motion:
        return set.Add<DEZ_MOTION_V30>(std::move(key)).Copy();
    case Detection::Tampering:
        return set.Add<DEZ_HIDEALARM_V30>(std::move(key)).Copy();
    case Detection::VideoLoss:
    default:
        return set.Add<DEZ_VILOST_V30>(std::move(key)).Copy();
    }
}

} // namespace

void CStreamConfig::ResetDetectionPages()
{
    m_bAlarmFactsRead = false;
    m_uploadFtp.reset();
    for (auto& detection : m_detection)
    {
        for (CRecordCopy* record : detection->set.Records())
            *record = CRecordCopy(record->Key(), record->Size());
    }
}

void CStreamConfig::InitDetectionPages()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    for (Detection kind : {Detection::Motion, Detection::Tampering, Detection::VideoLoss})
    {
        auto page = std::make_unique<tagDetectionPage>();
        page->kind = kind;
        const tagDetectionTraits& traits = Traits(kind);
        page->block = &AddDetectionBlock(
            page->set, kind, {DEZ_GET_PICCFG_V30, DEZ_SET_PICCFG_V30, s_nDetectionChannel, tr(traits.text)});
        page->holiday = &page->set
                             .Add<tagDEZ_HOLIDAY_HANDLE>({traits.holidayGet, traits.holidaySet,
                                                          s_nDetectionChannel, tr("Holiday Arm Schedule")})
                             .Copy();
        m_detection[size_t(kind)] = std::move(page);
    }
    // A drawing button whose picture is not installed gets a drawn one instead of nothing.
    const std::pair<QToolButton*, int> tools[] = {
        {ui.m_pbtnWhole, 0}, {ui.m_pbtnDelete, 1}, {ui.m_pbtnDeleteAll, 2}};
    for (const auto& tool : tools)
    {
        if (tool.first->icon().pixmap(tool.first->iconSize()).isNull())
            tool.first->setIcon(DrawnToolIcon(tool.second));
    }
    ConnectDetectionControls();
}

CStreamConfig::tagDetectionPage* CStreamConfig::DetectionPage(int page) const
{
    for (const auto& detection : m_detection)
    {
        if (detection && detection->Traits().page == page)
            return detection.get();
    }
    return nullptr;
}

void CStreamConfig::ConnectDetectionControls()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    connect(ui.m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CStreamConfig::OnSliderSensitivityValueChanged);
    connect(ui.m_pbtnWhole, &QToolButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(ui.m_pbtnDelete, &QToolButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(ui.m_pbtnDeleteAll, &QToolButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
}

void CStreamConfig::InitDetectionPage(int number)
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    tagDetectionPage& page = *DetectionPage(number);
    switch (page.kind)
    {
    case Detection::Motion:
        page.TakeWidgets({ui.m_pcheckBox_Motion, ui.label_22, ui.m_pcomboBox_MotionSchedule, ui.label_74,
                          ui.m_pcheckBox_Motion_Audio, ui.m_pcheckBox_Motion_Email,
                          ui.m_pcheckBox_Motion_Upcenter, ui.m_pcheckBox_Motion_Monitor,
                          ui.m_pcheckBox_Motion_Alarmout, ui.m_ptableWidget_Motion_Alarmout,
                          ui.m_pbtnMotionSave});
        page.pictureFtp = ui.m_pPicToFtpMotionCheck;
        page.recordLabel = ui.label_75;
        page.recordTable = ui.m_ptableWidget_Motion_Record;
        qDizid::ConfigKit::ShowDescription(ui.m_pMotionInfoLabel,
                                           tr("Configure motion detection parameters "),
                                           tr("(e.g., arming schedule, alarm triggered actions, "
                                              "detecting area, etc.)."));
        break;
    case Detection::Tampering:
        page.TakeWidgets({ui.m_pcheckBox_Cover, ui.label_20, ui.m_pcomboBox_CoverSchedule, ui.label_72,
                          ui.m_pcheckBox_Cover_Audio, ui.m_pcheckBox_Cover_Email,
                          ui.m_pcheckBox_Cover_Upcenter, ui.m_pcheckBox_Cover_Monitor,
                          ui.m_pcheckBox_Cover_Alarmout, ui.m_ptableWidget_Cover_Alarmout,
                          ui.m_pbtnCoverSave});
        qDizid::ConfigKit::ShowDescription(ui.m_pTamperingInfoLabel,
                                           tr("Configure video tampering parameters "),
                                           tr("(e.g., arming schedule, alarm triggered actions, "
                                              "detecting area, etc.)."));
        break;
    case Detection::VideoLoss:
    default:
        page.TakeWidgets({ui.m_pcheckBox_VideoLoss, ui.label_23, ui.m_pcomboBox_VideoLossSchedule,
                          ui.label_73, ui.m_pcheckBox_VideoLoss_Audio, ui.m_pcheckBox_VideoLoss_Email,
                          ui.m_pcheckBox_VideoLoss_Upcenter, ui.m_pcheckBox_VideoLoss_Monitor,
                          ui.m_pcheckBox_VideoLoss_Alarmout, ui.m_ptableWidget_VideoLoss_Alarmout,
                          ui.m_pbtnVideoLossSave});
        qDizid::ConfigKit::ShowDescription(ui.m_pVideoLossInfoLabel,
                                           tr("Configure video loss detection parameters "),
                                           tr("(e.g., arming time, alarm triggered actions, etc.)."));
        break;
    }
    InitDetectionControls(page);
    CConfigPage* form = StackPage(number);
    form->AddRecord(*page.block);
    form->AddRecord(*page.holiday);
    const std::function<int()> deviceType = [this] { return DeviceType(); };
    const std::function<bool()> pictureToFtp = [this] { return PictureToFtpOffered(); };
    switch (page.kind)
    {
    case Detection::Motion:
        AddDetectionRows(form->Fields(), page, static_cast<DEZ_MOTION_V30*>(nullptr), deviceType,
                         pictureToFtp);
        break;
    case Detection::Tampering:
        AddDetectionRows(form->Fields(), page, static_cast<DEZ_HIDEALARM_V30*>(nullptr), deviceType,
                         pictureToFtp);
        break;
    case Detection::VideoLoss:
    default:
        AddDetectionRows(form->Fields(), page, static_cast<DEZ_VILOST_V30*>(nullptr), deviceType,
                         pictureToFtp);
        break;
    }
    tagDetectionPage* shown = &page;
    connect(page.enable, &QCheckBox::stateChanged, this, [this, number] { OnDetectionCheckChanged(number); });
    connect(page.alarmOut, &QCheckBox::stateChanged, this,
            [shown] { shown->alarmTable->setEnabled(shown->alarmOut->isChecked()); });
    connect(page.schedule, &CScheduleComBoBox::ShowDialog, this,
            [this, number] { OnShowDetectionTemp(number); });
    connect(page.save, &QPushButton::clicked, this, [this, number] { SaveDetectionPage(number); });
}

void CStreamConfig::OnBtnSaveMotion()
{
    SaveDetectionPage(PageMotion);
}

void CStreamConfig::OnBtnSaveCover()
{
    SaveDetectionPage(PageTampering);
}

void CStreamConfig::OnBtnSaveVideoLoss()
{
    SaveDetectionPage(PageVideoLoss);
}

// ---- device calls: a block is read out of the picture record and written back into a fresh
// read of it, so the other blocks stay as the device has them ---------------------------------

RecordRead CStreamConfig::DetectionReader() const
{
    const RecordRead device = Reader();
    return [device](const tagRecordKey& key, void* bytes, size_t size)
    {
        const tagDetectionTraits* traits =
            key.getCommand == DEZ_GET_PICCFG_V30 ? TraitsOfBlockSize(size) : nullptr;
        if (traits == nullptr)
            return device(key, bytes, size);
        auto picture = std::make_unique<DEZ_PICCFG_V30>();
        const tagCallResult read = device(key, picture.get(), sizeof(DEZ_PICCFG_V30));
        if (read.ok)
            std::memcpy(bytes, reinterpret_cast<const char*>(picture.get()) + traits->blockOffset, size);
        return read;
    };
}

RecordWrite CStreamConfig::DetectionWriter() const
{
    const RecordRead read = Reader();
    const RecordWrite device = Writer();
    return [read, device](const tagRecordKey& key, const void* bytes, size_t size)
    {
        const tagDetectionTraits* traits =
            key.setCommand == DEZ_SET_PICCFG_V30 ? TraitsOfBlockSize(size) : nullptr;
        if (traits == nullptr)
        {
            if (size == sizeof(tagDEZ_HOLIDAY_HANDLE))
            {
                // The device takes the holiday arm time only with its size in the first word.
                tagDEZ_HOLIDAY_HANDLE holiday;
                std::memcpy(&holiday, bytes, sizeof(holiday));
                holiday.size = sizeof(holiday);
                return device(key, &holiday, sizeof(holiday));
            }
            return device(key, bytes, size);
        }
        auto picture = std::make_unique<DEZ_PICCFG_V30>();
        const tagCallResult fetched = read(key, picture.get(), sizeof(DEZ_PICCFG_V30));
        if (!fetched.ok)
            return fetched;
        std::memcpy(reinterpret_cast<char*>(picture.get()) + traits->blockOffset, bytes, size);
        return device(key, picture.get(), sizeof(DEZ_PICCFG_V30));
    };
}

// ---- loading and showing ----------------------------------------------------------------

void CStreamConfig::LoadAlarmFacts()
{
    if (m_bAlarmFactsRead || m_nUserId < 0)
        return;
    m_bAlarmFactsRead = true;
    LoadRecords(m_alarmFactsSet);
    if (m_env.uploadFtp)
    {
        const int user = CurrentUserId();
        const auto ask = m_env.uploadFtp;
        std::optional<bool> offered;
        m_pRunner->Run(tr("Loading..."), [&](const tagBatchControl&) { offered = ask(user); });
        m_uploadFtp = offered;
    }
}

bool CStreamConfig::PictureToFtpOffered() const
{
    // The device's own word first; the type list only for devices that send none.
    return m_uploadFtp ? *m_uploadFtp : DetectionAbilities().IsSupportSnapshotLinkage(DeviceType());
}

void CStreamConfig::LoadDetectionPage(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr || m_nUserId < 0)
        return;
    LoadAlarmFacts();
    std::vector<CRecordCopy*> records{detection->block};
    if (HolidayDevice())
        records.push_back(detection->holiday);
    NoteReadFailures(page, m_pRunner->Load(detection->set, tr("Loading..."), DetectionReader(), records));
    ShowDetectionPage(page);
}

ScheduleWeek CStreamConfig::DetectionWeek(const tagDetectionPage& page, bool holidays) const
{
    const tagDetectionView view = page.View();
    const bool holidayRow = HolidayDevice() && holidays;
    return ArmToWeek(view.arm,
                     holidayRow ? page.holiday->Working<tagDEZ_HOLIDAY_HANDLE>().holidaySegments : nullptr,
                     page.Traits().spanType);
}

std::unique_ptr<ScheduleWidget> CStreamConfig::DetectionEditor(const tagDetectionPage& page, int mode,
                                                               bool holidays)
{
    auto editor = std::make_unique<ScheduleWidget>(
        ScheduleWidget::Options::fromInt(page.Traits().editorKind | mode), holidays, this);
    if (DetectionAbilities().IsIPDevice(DeviceType()))
        editor->SetMaxItemNum(s_nDetectionIpSpans);
    return editor;
}

void CStreamConfig::ShowDetectionPage(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr)
        return;
    const int type = DeviceType();
    detection->monitor->setVisible(type != s_nDetectionPcNvr);
    if (detection->pictureFtp != nullptr)
    {
        const bool offered = PictureToFtpOffered();
        detection->pictureFtp->setVisible(offered);
        if (!offered)
            detection->pictureFtp->setChecked(false);
    }
    StackPage(page)->Fields().Load();
    OnDetectionCheckChanged(page);

    const bool holidays = HolidaysEnabled();
    const std::unique_ptr<ScheduleWidget> editor =
        DetectionEditor(*detection, ScheduleWidget::Apply, holidays);
    const int match = editor->CompareRecordParameters(DetectionWeek(*detection, holidays));
    ShowTemplateName(detection->schedule,
                     editor->GetTempTextByIndex(match < 0 ? match : match % s_nDetectionTemplates));

    FillDetectionTables(*detection);
}

void CStreamConfig::FillDetectionTables(tagDetectionPage& page)
{
    page.alarmTable->setEnabled(page.alarmOut->isChecked() && page.alarmOut->isEnabled());
    page.alarmTable->Clear();
    const DEZ_DEVICECFG_V40& device = m_device.Working();
    const int own = std::min<int>(device.devCounts[DEZ_DEVCOUNT_ALARM_OUT], s_nPageOwnOutputs);
    const std::vector<bool> ownPresent(size_t(own), true);
    std::vector<QString> ipNames;
    const bool ipRead = m_ipAlarmOut.Copy().GetState() == CRecordCopy::State::Loaded;
    const bool channelsRead = m_ipChannels.Copy().GetState() == CRecordCopy::State::Loaded;
    for (const DEZ_IPALARMOUTINFO& entry : m_ipAlarmOut.Working().outputs)
    {
        const bool present = ipRead && reinterpret_cast<const uint8_t*>(&entry)[0] != 0;
        const tagDEZ_IPPARACFG_V40* channels = channelsRead ? &m_ipChannels.Working() : nullptr;
        const std::string name = !present ? std::string()
                                 : DeviceType() == s_nDetectionPcNvr
                                     ? Dizid::GetPCNVRIPAlarmOutName(channels, entry)
                                     : Dizid::GetIPAlarmOutName(channels, entry);
        ipNames.push_back(QString::fromStdString(name));
    }
    page.alarmRows = AlarmOutRows(ownPresent, ipNames);
    const tagDetectionView view = page.View();
    for (size_t row = 0; row < page.alarmRows.size(); ++row)
    {
        const tagAlarmOutRow& alarm = page.alarmRows[row];
        AddCheckRow(page.alarmTable, alarm.text, view.alarmOut[alarm.flag] != 0, alarm.flag);
    }
    if (page.recordTable == nullptr)
        return;
    page.recordTable->Clear();
    std::vector<bool> sourced;
    if (channelsRead)
    {
        for (const auto& source : m_ipChannels.Working().ipChanSources)
            sourced.push_back(source.direct.srcDevIndex != 0);
    }
    const int ipStart = channelsRead ? int(m_ipChannels.Working().ipChanStart) : 0;
    page.recordRows = RecordChannelRows(device.devCounts[DEZ_DEVCOUNT_ANALOG], sourced, ipStart, tr("Camera"),
                                        tr("IP Camera"));
    const auto& motion = page.block->Working<DEZ_MOTION_V30>();
    for (const tagRecordChannelRow& row : page.recordRows)
        AddCheckRow(page.recordTable, row.text, motion.recordChannelFlags[row.flag] != 0, row.flag);
}

// ---- editing ----------------------------------------------------------------------------

void CStreamConfig::OnDetectionCheckChanged(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr)
        return;
    const bool on = detection->enable->isChecked();
    if (on && (!m_facts.found || m_nUserId < 0))
        return;
    const bool matrix =
        DetectionAbilities().IsMatrixEncDev(static_cast<unsigned short>(m_facts.hostDeviceType));
    for (QCheckBox* action :
         {detection->audio, detection->email, detection->pictureFtp, detection->monitor, detection->alarmOut})
    {
        if (action != nullptr)
            action->setEnabled(on && !matrix);
    }
    for (QWidget* always :
         {static_cast<QWidget*>(detection->scheduleLabel), static_cast<QWidget*>(detection->actionsLabel),
          static_cast<QWidget*>(detection->schedule), static_cast<QWidget*>(detection->center),
          static_cast<QWidget*>(detection->recordLabel), static_cast<QWidget*>(detection->recordTable)})
    {
        if (always != nullptr)
            always->setEnabled(on);
    }
    detection->alarmTable->setEnabled(on && detection->alarmOut->isChecked() && !matrix);
    if (on && !StoredEnable(detection->kind, detection->block->WorkingBytes()))
    {
        // Switched on from off: armed all week, as the first template says.
        const std::unique_ptr<ScheduleWidget> editor =
            DetectionEditor(*detection, ScheduleWidget::Apply, HolidaysEnabled());
        ShowTemplateName(detection->schedule, editor->GetTempTextByIndex(0));
        DefaultArm(detection->View().arm);
    }
    if (page == m_nCurrentPage)
        InitDrawFunctionAndControl(page);
}

void CStreamConfig::OnShowDetectionTemp(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr)
        return;
    const bool holidays = HolidaysEnabled();
    const std::unique_ptr<ScheduleWidget> editor =
        DetectionEditor(*detection, ScheduleWidget::Apply, holidays);
    editor->SetRecordParameters(DetectionWeek(*detection, holidays));
    if (editor->exec() != QDialog::Accepted)
        return;
    const ScheduleWeek week = editor->GetRecordParameters();
    ShowTemplateName(detection->schedule, editor->GetTempText());
    const tagDetectionView view = detection->View();
    for (int day = 0; day < 7; ++day)
        SpansToArm(week.value(day), view.arm[day]);
    // A week without a holiday row leaves the holiday arm time as it is.
    if (HolidayDevice() && detection->holiday->CanWrite() && week.contains(s_nHolidayRow))
        SpansToArm(week.value(s_nHolidayRow),
                   detection->holiday->Working<tagDEZ_HOLIDAY_HANDLE>().holidaySegments);
}

// ---- gathering, changes and saving ------------------------------------------------------

void CStreamConfig::StoreDetectionPage(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr)
        return;
    // The switch and the linkage checks are the page's rows; the drawn area, the sensitivity and
    // the two tables are stored here.
    StackPage(page)->Fields().Store();
    const bool on = detection->enable->isChecked();
    const int sensitivity = m_pUi->m_pSlider_Sensitivity->value();
    void* bytes = detection->block->WorkingBytes();
    if (detection->kind == Detection::Motion)
        StoreMotionArea(*static_cast<DEZ_MOTION_V30*>(bytes));
    else if (detection->kind == Detection::Tampering)
        StoreTamperArea(*static_cast<DEZ_HIDEALARM_V30*>(bytes), on ? std::clamp(sensitivity, 1, 3) : 0);
    const tagDetectionView view = detection->View();
    const std::vector<bool> checks = TableChecks(detection->alarmTable);
    GatherByFlag(detection->alarmRows, checks, view.alarmOut, detection->Traits().clearsUnlistedFlags);
    if (detection->recordTable == nullptr)
        return;
    auto& motion = *static_cast<DEZ_MOTION_V30*>(bytes);
    std::memset(motion.recordChannelFlags, 0, sizeof(motion.recordChannelFlags));
    const std::vector<bool> records = TableChecks(detection->recordTable);
    for (size_t row = 0; row < detection->recordRows.size() && row < records.size(); ++row)
        motion.recordChannelFlags[detection->recordRows[row].flag] = records[row] ? 1 : 0;
}

// The motion sensitivity and, while the preview plays, its grid.
void CStreamConfig::StoreMotionArea(DEZ_MOTION_V30& motion)
{
    if (m_nCurrentPage == PageMotion)
    {
        const int sensitivity = m_pUi->m_pSlider_Sensitivity->value();
        motion.sensitivity = uint8_t(sensitivity < 0 ? s_nMotionSensitivityOff : sensitivity);
    }
    if (!IsPreviewing())
        return;
    QVector<bool> cells;
    m_pPreviewWnd->GetMotionCellInfo(cells);
    const int columns = CPreviewRects::s_nGridColumns;
    for (int index = 0; index < cells.size() && index / columns < DEZ_MOTION_ROWS; ++index)
        motion.cellFlags[(index / columns) * DEZ_MOTION_COLUMNS + index % columns] = cells[index] ? 1 : 0;
}

// The tamper switch with its sensitivity and, while the preview plays, its rectangle.
void CStreamConfig::StoreTamperArea(DEZ_HIDEALARM_V30& cover, int sensitivity)
{
    if (m_nCurrentPage == PageTampering || sensitivity == 0)
        cover.sensitivity = uint32_t(sensitivity);
    // The preview holds the tamper area only while this page is shown.
    if (!IsPreviewing() || m_nCurrentPage != PageTampering)
        return;
    uint16_t zone[4] = {cover.areaX, cover.areaY, cover.areaWidth, cover.areaHeight};
    PreviewToZone(m_pPreviewWnd->Rects().Slot(0), zone);
    cover.areaX = zone[0];
    cover.areaY = zone[1];
    cover.areaWidth = zone[2];
    cover.areaHeight = zone[3];
    qDebug() << "tamper area" << cover.areaX << cover.areaY << cover.areaWidth << cover.areaHeight;
}

bool CStreamConfig::DetectionChanged(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr || m_pHost->IsStale(page))
        return false;
    StoreDetectionPage(page);
    return detection->set.IsDirty();
}

void CStreamConfig::RevertDetectionPage(int page)
{
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr)
        return;
    detection->set.RevertAll();
    ShowDetectionPage(page);
}

void CStreamConfig::SaveDetectionPage(int page)
{
    ClearResult();
    tagDetectionPage* detection = DetectionPage(page);
    if (detection == nullptr || !CanSave() || m_nUserId < 0 ||
        !m_env.permitted(Dizid::Right::CameraConfig, m_nCamera, this, true) || NothingToSave(page))
        return;
    StoreDetectionPage(page);
    const tagSaveReport report =
        m_pRunner->Save(detection->set, tr("Saving..."), DetectionWriter(), CRecordSet::OnFailure::Stop);
    const QString text = tr(detection->Traits().text);
    if (!report.Succeeded() && TimedOutOnly(report))
    {
        m_bSaveTimedOut = true;
        return ReportSave(QString(), text + QStringLiteral(" "), QString());
    }
    if (!report.Succeeded())
        return Notice(text + QStringLiteral(" ") + tr("Save failed!") + QStringLiteral(" ") +
                          FailureReasons(report),
                      true);
    if (!report.written.empty())
        Log(detection->Traits().opLogCode, text);
    Notice(tr("Save successful."), false);
}

// ---- the drawing tool bar ---------------------------------------------------------------

void CStreamConfig::InitDrawFunctionAndControl(int page)
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const tagDetectionPage* detection = DetectionPage(page);
    const bool drawn = detection != nullptr && detection->kind != Detection::VideoLoss;
    const bool on = drawn && detection->enable->isChecked();
    const bool motion = drawn && detection->kind == Detection::Motion;
    ui.m_plabel_Sensitivity->setVisible(on);
    ui.m_pSlider_Sensitivity->setVisible(on);
    ui.m_pbtnWhole->setVisible(on);
    ui.m_pbtnDelete->setVisible(on && !motion);
    ui.m_pbtnDeleteAll->setVisible(on && motion);
    ui.m_pcomboBox_DrawMode->setVisible(false);
    // The preview shows the rectangles of the page shown, from that page's record copy.
    if (page == PageDisplay)
        return ShowDisplayToolBar();
    m_pPreviewWnd->Rects().ClearSlots();
    m_pPreviewWnd->Rects().SetSelected(-1);
    if (drawn)
    {
        const QSignalBlocker quiet(ui.m_pSlider_Sensitivity);
        ui.m_pSlider_Sensitivity->setRange(motion ? -1 : 1, motion ? 5 : 3);
    }
    if (motion)
        SetDrawMotionAreaParam();
    else if (drawn)
        ShowDrawTamperAreaParam();
    OnSliderSensitivityValueChanged(ui.m_pSlider_Sensitivity->value());
    m_pPreviewWnd->SetEditing(!drawn || on);
}

void CStreamConfig::SetDrawMotionAreaParam()
{
    const auto& motion = DetectionPage(PageMotion)->block->Working<DEZ_MOTION_V30>();
    m_pUi->m_pSlider_Sensitivity->setValue(
        motion.sensitivity == s_nMotionSensitivityOff ? -1 : motion.sensitivity);
    const int rows = std::min(m_pPreviewWnd->GridRows(), DEZ_MOTION_ROWS);
    const int columns = CPreviewRects::s_nGridColumns;
    QVector<bool> cells;
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
            cells.push_back(motion.cellFlags[r * DEZ_MOTION_COLUMNS + c] == 1);
    }
    m_pPreviewWnd->SetMotionCellInfo(cells);
}

void CStreamConfig::ShowDrawTamperAreaParam()
{
    const auto& cover = DetectionPage(PageTampering)->block->Working<DEZ_HIDEALARM_V30>();
    m_pUi->m_pSlider_Sensitivity->setValue(cover.sensitivity == 0 ? 1 : int(cover.sensitivity));
    const uint16_t zone[4] = {cover.areaX, cover.areaY, cover.areaWidth, cover.areaHeight};
    m_pPreviewWnd->Rects().ClearSlots();
    m_pPreviewWnd->Rects().Slot(0) = ZoneToPreview(zone);
    qDebug() << "tamper area" << cover.areaX << cover.areaY << cover.areaWidth << cover.areaHeight;
}

void CStreamConfig::OnSliderSensitivityValueChanged(int value)
{
    m_pUi->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

void CStreamConfig::OnBtnWholeArea()
{
    if (!IsPreviewing())
        return;
    if (m_nCurrentPage == PageMotion)
        return m_pPreviewWnd->SetAllMotionCellEnable(true);
    // The preview's own height: a 240-line camera's whole picture is 704 x 480.
    CPreviewRects& rects = m_pPreviewWnd->Rects();
    rects.ClearSlots();
    rects.Slot(0) = QRect(QPoint(0, 0), QPoint(m_pPreviewWnd->DrawWidth(), m_pPreviewWnd->DrawHeight()));
    rects.SetSelected(0);
}

void CStreamConfig::OnBtnDelet()
{
    CPreviewRects& rects = m_pPreviewWnd->Rects();
    if (!IsPreviewing() || rects.Selected() < 0)
        return;
    rects.Slot(rects.Selected()) = QRect(QPoint(0, 0), QPoint(0, 0));
    rects.SetSelected(-1);
}

void CStreamConfig::OnBtnDeletAll()
{
    if (!IsPreviewing())
        return;
    if (m_nCurrentPage == PageMotion)
        return m_pPreviewWnd->SetAllMotionCellEnable(false);
    m_pPreviewWnd->Rects().ClearSlots();
    m_pPreviewWnd->Rects().SetSelected(-1);
}
