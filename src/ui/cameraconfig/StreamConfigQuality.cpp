// The Quality page of the camera configuration page (the three streams' resolutions and
// quality levels, sizes per day, talk audio and audio input, the access camera's information)
// and the fixed set-up of the Quality, Schedule and alarm pages.
#include "ui/cameraconfig/StreamConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/cameraconfig/QualityRules.h"
#include "ui/cameraconfig/StreamConfigDetection.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageLook.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>

#include <cstring>
#include <memory>

using namespace qDizid::CameraConfig;
namespace Kit = qDizid::ConfigKit;

namespace
{

const int s_nTalkDeviceType = 2301;     // a device without talk or audio input settings
const size_t s_nSupportFlagsByte = 133; // of the device record; bit 2: answers the compression ability
const unsigned s_nAnswersAbility = 0x04;
const size_t s_nCameraInfoBytes = 32;
const int s_nOpLogQuality = 600;
const unsigned s_nEventEnabledBit = 7;
static_assert((1u << s_nEventEnabledBit) == DEZ_EVENT_PARAMS_ENABLED, "the event block's enable bit");

const Dizid::CDeviceAbilityMgr& QualityAbilities()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

// Every schedule list holds one unnamed "Custom" item until the page shows its own.
void CustomSchedule(CScheduleComBoBox* list)
{
    list->clear();
    list->addItem(CStreamConfig::tr("Custom"));
    list->setToolTip(list->currentText());
}

void OneColumnTable(CTableView* table)
{
    table->SetColumnCount(1);
    table->header()->hide();
}

template <class Widgets>
void Disable(const Widgets& widgets)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(false);
}

} // namespace

void CStreamConfig::InitQualityPage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const char* interfaces[] = {"VGA", "HDMI", "YPbPr", "HD-SDI", "OPT"};
    ui.m_pcomboBox_InterfaceType->clear();
    for (int i = 0; i < int(std::size(interfaces)); ++i)
        ui.m_pcomboBox_InterfaceType->addItem(QString::fromLatin1(interfaces[i]), i + 1);
    ui.m_pcomboBox_AudioInputType->clear();
    ui.m_pcomboBox_AudioInputType->addItem(tr("mic in"), 0);
    ui.m_pcomboBox_AudioInputType->addItem(tr("line in"), 1);
    qDizid::ConfigKit::ShowDescription(
        ui.m_pQualityInfoLabel, tr("Configure image quality, resolution and other parameters for the video."),
        QString());
    ui.m_label_Mainstream->setText(qDizid::ConfigKit::GreyText(QStringLiteral("53GB")));
    ui.m_label_Substream->setText(qDizid::ConfigKit::GreyText(QStringLiteral("27GB")));
    BindQualityFields();
    connect(ui.m_pbtnQalitySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveQuality);
    for (CPushButton* advanced :
         {ui.m_pBtnAdvMainStreamCfg, ui.m_pBtnAdvSubStreamCfg, ui.m_pBtnAdvEventStreamCfg})
        connect(advanced, &QPushButton::clicked, this, &CStreamConfig::OnBtnAdvVideoCfgClick);
    connect(ui.m_pbtnQalityCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
}

void CStreamConfig::InitSchedulePage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    Disable(std::initializer_list<QWidget*>{ui.label_98, ui.m_pcomboBox_RecordSchedule});
    CustomSchedule(ui.m_pcomboBox_RecordSchedule);
    ui.m_pSnapshotScheCmb->setEnabled(false);
    for (QWidget* snapshot :
         {static_cast<QWidget*>(ui.m_pSnapshotScheLabel), static_cast<QWidget*>(ui.m_pSnapshotScheCmb)})
        snapshot->setEnabled(ui.m_pChkBoxSnapshot->isChecked());
    CustomSchedule(ui.m_pSnapshotScheCmb);
    qDizid::ConfigKit::ShowDescription(ui.m_pScheduleInfoLabel, tr("Configure record schedule."), QString());
    BindScheduleFields();
    connect(ui.m_pbtnScheduleSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveSchedule);
    connect(ui.m_pcheckBox_DVR, &QCheckBox::stateChanged, this, &CStreamConfig::SetRecordState);
    connect(ui.m_pChkBoxSnapshot, &QCheckBox::stateChanged, this, &CStreamConfig::OnSlotEnableSnapshotTemp);
    connect(ui.m_pcomboBox_RecordSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CStreamConfig::OnShowRecordTemp);
    connect(ui.m_pSnapshotScheCmb, &CScheduleComBoBox::ShowDialog, this, &CStreamConfig::OnShowSnapshotTemp);
    connect(ui.m_pBtnAdvanced, &QPushButton::clicked, this, &CStreamConfig::OnBtnAdvRecordCfgClick);
    connect(ui.m_pBtnNVRMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnNVRMgtClick);
    connect(ui.m_pShapshotAdvBtn, &QPushButton::clicked, this, &CStreamConfig::OnBtnAdvSnapshotCfgClick);
    connect(ui.m_pbtnScheduleCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
}

// A detection page's controls at rest: its arm schedule "Custom", its tables of one column, all
// but its enable box disabled until its record shows.
void CStreamConfig::InitDetectionControls(tagDetectionPage& page)
{
    std::vector<QWidget*> rest = {page.scheduleLabel, page.actionsLabel, page.schedule,
                                  page.audio,         page.email,        page.center,
                                  page.monitor,       page.alarmOut,     page.alarmTable};
    for (QWidget* extra : {static_cast<QWidget*>(page.pictureFtp), static_cast<QWidget*>(page.recordLabel),
                           static_cast<QWidget*>(page.recordTable)})
    {
        if (extra != nullptr)
            rest.push_back(extra);
    }
    Disable(rest);
    CustomSchedule(page.schedule);
    for (CTableView* table : {page.alarmTable, page.recordTable})
    {
        if (table != nullptr)
            OneColumnTable(table);
    }
}

// ---- Quality: the fields ----------------------------------------------------------------

// Rows the compression ability leaves out are neither shown nor stored: their bytes stay as read.
void CStreamConfig::BindQualityFields()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    using Stream = CompressionStreamBlock DEZ_COMPRESSIONCFG_V30::*;
    const CRecordRef<DEZ_COMPRESSIONCFG_V30> compression = m_compression;
    CConfigPage* page = ui.pageQuality;
    page->AddRecord(m_compression.Copy());
    page->AddRecord(m_talkAudio.Copy());
    page->AddRecord(m_audioInput.Copy());
    page->AddRecord(m_accessCamera.Copy());
    const std::tuple<CRankButton*, QComboBox*, Stream, QString> streams[] = {
        {ui.m_pRankBtnMain, ui.m_pcomboBox_Mainstream, &DEZ_COMPRESSIONCFG_V30::main, tr("Main Stream")},
        {ui.m_pRankBtnSub, ui.m_pcomboBox_Substream, &DEZ_COMPRESSIONCFG_V30::sub, tr("Sub Stream")},
        {ui.m_pRankBtnEvent, ui.m_pcomboBox_Eventstream, &DEZ_COMPRESSIONCFG_V30::event, tr("Event Stream")}};
    for (const auto& [rank, resolution, stream, label] : streams)
    {
        // A resolution the list cannot show selects nothing and keeps the stored byte; the event
        // stream's takes the first its list offers.
        tagField field = Kit::DataCombo(
            resolution, compression,
            [stream = stream](DEZ_COMPRESSIONCFG_V30 & r) -> auto& { return (r.*stream).resolution; }, label);
        if (stream == &DEZ_COMPRESSIONCFG_V30::event)
            field.load = [this, load = field.load]
            {
                TakeListedEventResolution();
                load();
            };
        page->Fields().Add(field);
        // The three levels stand for the device's quality steps; a level left as read keeps its step.
        page->Fields().Add(
            {rank,
             label,
             [rank = rank, stream = stream, compression]
             { rank->SetRank(unsigned(QualityLevel((compression.Working().*stream).picQuality))); },
             [rank = rank, stream = stream, compression]
             {
                 (compression.Working().*stream).picQuality =
                     uint8_t(QualityParam((compression.Loaded().*stream).picQuality, int(rank->GetRank())));
             },
             {},
             Kit::WatchSignal(rank, &CRankButton::RankChanged)});
    }
    // A hidden check box (or a device that always records events) keeps the bit as read.
    page->Fields().Add(Kit::When(
        [this] {
            return !m_pUi->m_pEventCheckBox->isHidden() &&
                   !QualityAbilities().IsDeviceTypeRV7700(DeviceType());
        },
        Kit::Bit(
            ui.m_pEventCheckBox, compression,
            [](DEZ_COMPRESSIONCFG_V30 & r) -> auto& { return r.event.streamType; }, s_nEventEnabledBit,
            tr("Event Stream"))));
    // A talk encoding the device's own list does not offer is no choice of that list: nothing is
    // chosen, no code is shown and the byte stays as read.  The blank is a space: an empty
    // placeholder would have the box choose its first item.
    tagField talk = Kit::DataCombo(ui.m_pcomboBox_AudioEncType, m_talkAudio,
                                   &tagDEZ_COMPRESSION_AUDIO::audioEncoding, tr("Audio Encode Type"));
    talk.load = [box = ui.m_pcomboBox_AudioEncType, load = talk.load]
    {
        load();
        if (box->currentIndex() < 0)
            box->setPlaceholderText(QStringLiteral(" "));
    };
    page->Fields().Add(Kit::When([this] { return HasTalkAudio(); }, talk));
    page->Fields().Add(
        Kit::When([this] { return HasAudioInput(); },
                  Kit::DataCombo(ui.m_pcomboBox_AudioInputType, m_audioInput,
                                 &tagDEZ_AUDIO_INPUT_PARAM::inputType, tr("Audio Input Type"))));
    page->Fields().Add(
        Kit::When([this] { return QualityAbilities().IsSupportSetAccessCameraInfo(DeviceType()); },
                  Kit::DataCombo(ui.m_pcomboBox_InterfaceType, m_accessCamera,
                                 &tagDEZ_ACCESS_CAMERA_INFO::interfaceType, tr("Interface Type"))));
}

// ---- Quality: reading and showing -------------------------------------------------------

void CStreamConfig::LoadQualityPage()
{
    if (m_nUserId < 0)
        return;
    NoteReadFailures(PageQuality, LoadRecords(m_qualitySet));
    if (QualityAbilities().IsSupportGetAccessCameraInfo(DeviceType()))
        LoadRecords(m_accessSet);
    LoadRecords(m_videoOutSet);
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    const auto readAbility = m_env.compressionAbility;
    const auto readCapability = m_env.compressCapability;
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    auto capability = std::make_unique<Dizid::AudioVideoCompressInfo>();
    bool capabilityRead = false;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&)
                   {
                       if (readAbility && !readAbility(user, channel, *ability))
                           *ability = tagDEZ_COMPRESSIONCFG_ABILITY{};
                       capabilityRead = readCapability && readCapability(user, channel, *capability);
                   });
    m_pAbility = std::move(ability);
    m_pCapability = std::move(capability);
    m_bCapability = capabilityRead && m_pCapability->supported;
    ShowQualityPage();
}

namespace
{
bool OffersTalkAudio(const Dizid::AudioVideoCompressInfo& capability)
{
    const Dizid::VoiceTalk& talk = capability.AudioCompressInfo.VoiceTalk;
    return capability.AudioCompressInfo.supported && talk.supported && !talk.ChannelList.empty() &&
           !talk.ChannelList.front().VoiceTalkEncodeType.range.empty();
}

bool OffersAudioInput(const Dizid::AudioVideoCompressInfo& capability)
{
    const Dizid::Audio& audio = capability.AudioCompressInfo.Audio;
    return capability.AudioCompressInfo.supported && !audio.ChannelList.empty() &&
           audio.ChannelList.front().AudioInType.supported;
}
} // namespace

bool CStreamConfig::HasTalkAudio() const
{
    return m_bCapability && OffersTalkAudio(*m_pCapability);
}

bool CStreamConfig::HasAudioInput() const
{
    return m_bCapability && OffersAudioInput(*m_pCapability) &&
           m_compression.Working().main.audioEncType != DEZ_NO_ENCODING;
}

// The event stream runs at one of the sizes its list offers: a stored size the list lacks reads
// as the list's first (0 with an empty list), in the copy as read too, so that it is no edit.
void CStreamConfig::TakeListedEventResolution()
{
    const QComboBox* event = m_pUi->m_pcomboBox_Eventstream;
    if (!m_compression.Copy().CanWrite() ||
        event->findData(int(m_compression.Working().event.resolution)) >= 0)
        return;
    const auto first = static_cast<uint8_t>(event->count() > 0 ? event->itemData(0).toInt() : 0);
    DEZ_COMPRESSIONCFG_V30 loaded = m_compression.Loaded();
    DEZ_COMPRESSIONCFG_V30 working = m_compression.Working();
    loaded.event.resolution = first;
    working.event.resolution = first;
    m_compression.Copy().SetLoaded(&loaded, sizeof(loaded));
    m_compression.Working() = working;
}

void CStreamConfig::ShowQualityPage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const DEZ_COMPRESSIONCFG_V30& compression = m_compression.Working();
    const std::pair<CRankButton*, const CompressionStreamBlock*> ranks[] = {
        {ui.m_pRankBtnMain, &compression.main},
        {ui.m_pRankBtnSub, &compression.sub},
        {ui.m_pRankBtnEvent, &compression.event}};
    for (const auto& rank : ranks)
    {
        if (rank.second->bitrateType <= 1)
            rank.first->setEnabled(rank.second->bitrateType == 0);
    }

    const int type = DeviceType();
    const bool talk = HasTalkAudio();
    if (talk)
    {
        const std::pair<const char*, int> codecs[] = {
            {"OggVorbis", 0}, {"G711_U", 1}, {"G711_A", 2}, {"G726", 6}};
        const std::vector<int>& offered =
            m_pCapability->AudioCompressInfo.VoiceTalk.ChannelList.front().VoiceTalkEncodeType.range;
        const QSignalBlocker quiet(ui.m_pcomboBox_AudioEncType); // a refill is no edit
        ui.m_pcomboBox_AudioEncType->clear();
        for (const auto& codec : codecs)
        {
            if (std::find(offered.begin(), offered.end(), codec.second) != offered.end())
                ui.m_pcomboBox_AudioEncType->addItem(tr(codec.first), codec.second);
        }
    }
    ui.m_pcomboBox_AudioEncType->setVisible(talk && type != s_nTalkDeviceType);
    ui.m_plabel_AudioEncType->setVisible(talk && type != s_nTalkDeviceType);
    const bool input = HasAudioInput();
    for (QWidget* row : {static_cast<QWidget*>(ui.m_plabelCamInfo_4), static_cast<QWidget*>(ui.frame_17),
                         static_cast<QWidget*>(ui.m_pcomboBox_AudioInputType),
                         static_cast<QWidget*>(ui.m_plabel_AudioInputType)})
        row->setVisible(input);
    if (type == s_nTalkDeviceType)
    {
        for (QWidget* audio : {static_cast<QWidget*>(ui.m_pcomboBox_AudioInputType),
                               static_cast<QWidget*>(ui.m_plabel_AudioInputType)})
            audio->hide();
    }

    const bool infoShown = QualityAbilities().IsSupportGetAccessCameraInfo(type);
    ui.m_plabelCamInfo->setVisible(infoShown);
    ui.m_labelCameraInfo->setVisible(infoShown);
    const tagDEZ_ACCESS_CAMERA_INFO& access = m_accessCamera.Working();
    // The camera's own text, never markup.
    ui.m_labelCameraInfo->setTextFormat(Qt::PlainText);
    ui.m_labelCameraInfo->setText(infoShown ? qDizid::DeviceText::Read(access.cameraInfo, s_nCameraInfoBytes)
                                            : QString());
    const bool interfaceShown = QualityAbilities().IsSupportSetAccessCameraInfo(type);
    ui.m_plabelInterfaceType->setVisible(interfaceShown);
    ui.m_pcomboBox_InterfaceType->setVisible(interfaceShown);
    ui.m_pcomboBox_InterfaceType->setEnabled(interfaceShown && m_accessCamera.Copy().CanWrite());

    FillResolutionLists();
    ui.pageQuality->Fields().Load();
    // Loading is quiet: the event stream's settings follow its check box here.
    for (QWidget* event : ui.EventWidgets())
        event->setEnabled(ui.m_pEventCheckBox->isChecked());
    ShowRecordSizePerDay();
}

void CStreamConfig::FillResolutionLists()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    tagResolutionInput input;
    input.capability = m_bCapability ? m_pCapability.get() : nullptr;
    input.ability = m_pAbility.get();
    const bool deviceRead = m_device.Copy().GetState() == CRecordCopy::State::Loaded;
    const auto* deviceBytes = static_cast<const unsigned char*>(m_device.Copy().LoadedBytes());
    input.answersAbility = deviceRead && (deviceBytes[s_nSupportFlagsByte] & s_nAnswersAbility) != 0;
    input.channel = m_nChannel;
    input.analogChannels = deviceRead ? m_device.Loaded().devCounts[DEZ_DEVCOUNT_ANALOG] : 0;
    input.deviceType = DeviceType();
    const tagResolutionLists lists = ResolutionLists(input);
    const bool pal = m_videoOut.Working().standard == 0;
    const Dizid::CStreamCfgBusiness service;
    // Names from the capability document are UTF-8, those of the ability record in the device
    // codec; either is the device's text, shown without its control characters.
    const qDizid::CTextCodec& codec = lists.source == tagResolutionLists::Source::Capability
                                          ? qDizid::DeviceText::Utf8()
                                          : qDizid::DeviceText::Codec();
    auto fill = [&](QComboBox* combo, const ResolutionList& list)
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const tagResolutionItem& item : list)
        {
            const std::string label = service.TransResolution(item.name, pal);
            combo->addItem(qDizid::DeviceText::Read(label.data(), label.size(), codec), item.code);
        }
    };
    if (lists.hasMain)
        fill(ui.m_pcomboBox_Mainstream, lists.main);
    if (lists.hasSub)
        fill(ui.m_pcomboBox_Substream, lists.sub);
    if (lists.hasEvent)
        fill(ui.m_pcomboBox_Eventstream, lists.event);
    SetEventQualityVisiable(lists.eventOffered);

    if (lists.eventOffered)
    {
        // A device that always records events shows no check box; its row stays checked.
        const bool rv7700 = QualityAbilities().IsDeviceTypeRV7700(DeviceType());
        ui.m_pEventCheckBox->setVisible(!rv7700);
        if (rv7700)
            ui.m_pEventCheckBox->setChecked(true);
    }
}

void CStreamConfig::ShowRecordSizePerDay()
{
    const Dizid::CStreamCfgBusiness service;
    const DEZ_COMPRESSIONCFG_V30& compression = m_compression.Working();
    m_pUi->m_label_Mainstream->setText(
        SizePerDayText(service.TransCompresstoNum(compression.main.videoBitrate)));
    m_pUi->m_label_Substream->setText(
        SizePerDayText(service.TransCompresstoNum(compression.sub.videoBitrate)));
    int event = service.TransCompresstoNum(compression.event.videoBitrate);
    if (event == 0)
    {
        const long long offered = FirstOfferedBitrate(*m_pAbility);
        if (offered >= 0)
            event = service.TransCompresstoNum(static_cast<unsigned int>(offered));
    }
    m_pUi->m_label_Eventstream->setText(SizePerDayText(event));
}

void CStreamConfig::SetEventQualityVisiable(bool visible)
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    for (QWidget* event :
         {static_cast<QWidget*>(ui.m_pEventCheckBox), static_cast<QWidget*>(ui.label_17),
          static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.label_15),
          static_cast<QWidget*>(ui.m_pRankBtnEvent), static_cast<QWidget*>(ui.m_pcomboBox_Eventstream),
          static_cast<QWidget*>(ui.m_pBtnAdvEventStreamCfg), static_cast<QWidget*>(ui.m_label_Eventstream)})
        event->setVisible(visible);
}

// ---- Quality: collecting and saving -----------------------------------------------------

void CStreamConfig::StoreQualityPage()
{
    m_pUi->pageQuality->Fields().Store();
}

bool CStreamConfig::QualityChanged() const
{
    return m_qualitySet.IsDirty() || m_accessSet.IsDirty();
}

void CStreamConfig::OnBtnSaveQuality()
{
    ClearResult();
    if (!CanSave() || !m_env.permitted(Dizid::Right::CameraConfig, m_nCamera, this, true) ||
        NothingToSave(PageQuality))
        return;
    StoreQualityPage();
    const DEZ_COMPRESSIONCFG_V30& working = m_compression.Working();
    const DEZ_COMPRESSIONCFG_V30& loaded = m_compression.Loaded();
    // Encoding and stream types take effect only after the device restarts.
    const bool reboot = working.main.videoEncType != loaded.main.videoEncType ||
                        working.sub.videoEncType != loaded.sub.videoEncType ||
                        working.main.streamType != loaded.main.streamType ||
                        working.sub.streamType != loaded.sub.streamType ||
                        m_talkAudio.Working().audioEncoding != m_talkAudio.Loaded().audioEncoding;
    const tagSaveReport report = SaveRecords(m_qualitySet);
    // The interface type travels on its own, in the background; one entry covers both.
    const bool accessStarted = SaveAccessCameraInfo();
    if (!report.written.empty() || accessStarted)
        Log(s_nOpLogQuality, tr("Quality configuration"));
    // The copies follow only a save of this camera that went through; until then they stay chosen.
    const QString failed = FailedName(report) + (report.Succeeded() ? CopyToTargets(PageQuality) : QString());
    if (m_bSaveTimedOut)
        return ReportSave(failed, QString(), QString());
    if (!failed.isEmpty())
    {
        // The status line tells the failure too: no earlier success stands there.
        Notice(tr("Save failed! Failed Camera:") + failed, true);
        qDizid::ShowErrorBox(tr("Error"), tr("Save failed! Failed Camera:") + failed, this);
        return;
    }
    const QString success =
        (reboot && !report.written.empty()
             ? tr("Save successful. The parameters will take effect after rebooting device.")
             : tr("Save successful.")) +
        CopiedWithoutAudioText();
    // The interface type is still on its way: success is told when the device has taken it.
    if (accessStarted)
    {
        m_accessSuccessText = success;
        WaitForAccessWrite();
    }
    else
        ReportSave(QString(), QString(), success);
}

std::function<bool(int, const tagCameraFacts&)> CStreamConfig::QualityCopyWriter() const
{
    const tagConfigSdk sdk = m_sdk;
    const DEZ_COMPRESSIONCFG_V30 compression = m_compression.Working();
    const tagDEZ_AUDIO_INPUT_PARAM input = m_audioInput.Working();
    const tagDEZ_COMPRESSION_AUDIO talk = m_talkAudio.Working();
    const bool writeInput = HasAudioInput();
    const bool writeTalk = HasTalkAudio();
    const bool talkOptional = DeviceType() == s_nTalkDeviceType;
    const auto readCapability = m_env.compressCapability;
    // The audio records go only to a camera whose own capability lists them: another device
    // refuses a record it does not keep, and the whole copy read as failed.
    auto withoutAudio = std::make_shared<std::vector<int>>();
    m_pCopiedWithoutAudio = withoutAudio;
    return [=](int camera, const tagCameraFacts& target)
    {
        if (target.userId < 0 || target.channelNo < 0)
            return false;
        DEZ_COMPRESSIONCFG_V30 compressionCopy = compression;
        if (!sdk.set(target.userId, DEZ_SET_COMPRESSCFG_V30, target.channelNo, &compressionCopy,
                     sizeof(compressionCopy)))
            return false;
        if (!writeInput && !writeTalk)
            return true;
        auto capability = std::make_unique<Dizid::AudioVideoCompressInfo>();
        const bool read = readCapability && readCapability(target.userId, target.channelNo, *capability) &&
                          capability->supported;
        const bool targetInput = writeInput && read && OffersAudioInput(*capability);
        const bool targetTalk = writeTalk && read && OffersTalkAudio(*capability);
        if (targetInput != writeInput || targetTalk != writeTalk)
            withoutAudio->push_back(camera);
        tagDEZ_AUDIO_INPUT_PARAM inputCopy = input;
        if (targetInput &&
            !sdk.set(target.userId, DEZ_SET_AUDIO_INPUT, target.channelNo, &inputCopy, sizeof(inputCopy)))
            return false;
        tagDEZ_COMPRESSION_AUDIO talkCopy = talk;
        return !targetTalk ||
               sdk.set(target.userId, DEZ_SET_COMPRESSCFG_AUD, target.channelNo, &talkCopy,
                       sizeof(talkCopy)) ||
               talkOptional;
    };
}

QString CStreamConfig::CopiedWithoutAudioText()
{
    if (!m_pCopiedWithoutAudio || m_pCopiedWithoutAudio->empty())
        return QString();
    QStringList names;
    for (int camera : *m_pCopiedWithoutAudio)
        names << m_env.facts(camera, false).name;
    m_pCopiedWithoutAudio.reset();
    return QLatin1Char(' ') + tr("Audio settings not copied to %1: the camera has no such setting.")
                                  .arg(names.join(QStringLiteral(", ")));
}

void CStreamConfig::OnBtnAdvVideoCfgClick()
{
    if (m_nUserId < 0)
        return;
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const QObject* button = sender();
    const QPushButton* streams[] = {ui.m_pBtnAdvMainStreamCfg, ui.m_pBtnAdvSubStreamCfg,
                                    ui.m_pBtnAdvEventStreamCfg};
    const auto found = std::find(std::begin(streams), std::end(streams), button);
    if (found == std::end(streams))
        return;
    const int stream = int(found - std::begin(streams));
    // The dialog starts from the page as edited.
    StoreQualityPage();
    AdvancedResolutionCfg dialog(this, true);
    dialog.m_userId = CurrentUserId();
    dialog.m_channel = m_nChannel;
    dialog.m_streamIndex = stream;
    dialog.Bind(m_compression); // OK stores the stream's block into the page's record
    dialog.m_pCompressionAbility = m_pAbility.get();
    dialog.m_deviceType = uint16_t(DeviceType());
    dialog.m_pAVCompressInfo = m_pCapability.get();
    if (m_env.streamAbility)
        dialog.m_abilityQuery = m_env.streamAbility;
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetSupportDrawnFrame(false);
    dialog.ShowCompressionInfo();
    if (dialog.exec() == QDialog::Accepted)
        ShowRecordSizePerDay();
}
