#include "ui/cameraconfig/StreamConfig.h"
#include "ui/BusinessRelated/Notices.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/PictureState.h"
#include "ui/cameraconfig/StreamConfigDetection.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/AccountRights.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/DeviceLoginWatch.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/PageHost.h"
#include "ui/devices/SMSManage.h"
#include "ui/devices/SMSModel.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTime>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

using namespace qDizid::CameraConfig;

namespace
{

const int s_nViewType = 13;
const unsigned int s_nLocalCommand = 0; // the connection record is the client's, not a device's
const int s_nThisChannel = -2;          // a channel record: read and written on the camera's channel

const char* s_pSelectedStyle =
    "QToolButton{border-image: url(:/images/StreamConfig/Setting/btn_selected_background.png);}"
    "QToolButton:disabled{border-image: none; color: rgb(128, 128, 128);}";
const char* s_pUnselectedStyle = "QToolButton{border: transparent;}"
                                 "QToolButton:disabled{color: rgb(128, 128, 128);}";

CGroupModel* GroupModel()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}

// The Motion, Tampering and Schedule buttons follow what the device type offers; false when the
// current page is one it does not offer.
bool OfferAbilityPages(DizidUiForMac::Ui_CStreamConfigClass& ui, int deviceType, int currentPage)
{
    const Dizid::CDeviceAbilityMgr& abilities = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    const std::pair<QToolButton*, bool> buttons[] = {
        {ui.btnMotion, abilities.IsSupportMotion(deviceType)},
        {ui.btnCover, abilities.IsSupportCover(deviceType)},
        {ui.btnShedule, abilities.IsSupportSchedule(deviceType)}};
    const int pages[] = {PageMotion, PageTampering, PageSchedule};
    bool currentOffered = true;
    for (size_t i = 0; i < std::size(buttons); ++i)
    {
        buttons[i].first->setEnabled(buttons[i].second);
        currentOffered = currentOffered && (buttons[i].second || currentPage != pages[i]);
    }
    return currentOffered;
}

int ReadLanguage()
{
    return Dizid::CSingleton<ClientConfigMgr>::Instance()->GetIntValue(ClientConfigMgr::Translator);
}

} // namespace

namespace Kit = qDizid::ConfigKit;

CStreamConfig::CStreamConfig(QWidget* parent, tagCameraEnv env, tagConfigSdk sdk, int language)
    : CBaseFrame(parent), m_env(std::move(env)), m_sdk(std::move(sdk)),
      m_nLanguage(language < 0 ? ReadLanguage() : language),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CStreamConfigClass>()), m_pRunner(new CCallRunner(this)),
      m_pLogin(std::make_unique<CDeviceLogin>(CDeviceLogin::Fixed(-1))),
      m_device(m_deviceSet.Add<DEZ_DEVICECFG_V40>(
          {DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40, 0, tr("Device Parameters")})),
      m_users(m_accountSet.Add<DEZ_USER_V30>({DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30, 0, tr("User")})),
      m_picture(m_displaySet.Add<DEZ_PICCFG_V30>(
          {DEZ_GET_PICCFG_V30, DEZ_SET_PICCFG_V30, s_nThisChannel, tr("OSD")})),
      m_showString(m_displaySet.Add<DEZ_SHOWSTRING_V30>(
          {DEZ_GET_SHOWSTRING_V30, DEZ_SET_SHOWSTRING_V30, s_nThisChannel, tr("Text Display")})),
      m_decoder(m_ptzSet.Add<DEZ_DECODERCFG_V30>(
          {DEZ_GET_DECODERCFG_V30, DEZ_SET_DECODERCFG_V30, s_nThisChannel, tr("PTZ")})),
      m_connection(
          m_connectionSet.Add<tagConnection>({s_nLocalCommand, s_nLocalCommand, 0, tr("Connection")})),
      m_pPicture(std::make_unique<tagPictureState>()),
      m_compression(m_qualitySet.Add<DEZ_COMPRESSIONCFG_V30>(
          {DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30, s_nThisChannel, tr("Quality")})),
      m_talkAudio(m_qualitySet.Add<tagDEZ_COMPRESSION_AUDIO>(
          {DEZ_GET_COMPRESSCFG_AUD, DEZ_SET_COMPRESSCFG_AUD, s_nThisChannel, tr("Audio Encode Type")})),
      m_audioInput(m_qualitySet.Add<tagDEZ_AUDIO_INPUT_PARAM>(
          {DEZ_GET_AUDIO_INPUT, DEZ_SET_AUDIO_INPUT, s_nThisChannel, tr("Audio Input Type")})),
      m_accessCamera(
          m_accessSet.Add<tagDEZ_ACCESS_CAMERA_INFO>({DEZ_GET_ACCESS_CAMERA_INFO, DEZ_GET_ACCESS_CAMERA_INFO,
                                                      s_nThisChannel, tr("Camera Information")})),
      m_videoOut(m_videoOutSet.Add<DEZ_VIDEOOUT_V30>(
          {DEZ_GET_VIDEOOUTCFG_V30, DEZ_SET_VIDEOOUTCFG_V30, 0, tr("Video Output")})),
      m_pAbility(std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>()),
      m_pCapability(std::make_unique<Dizid::AudioVideoCompressInfo>()),
      m_record(m_scheduleSet.Add<DEZ_RECORD_V30>(
          {DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30, s_nThisChannel, tr("Record Schedule")})),
      m_cabac(m_scheduleSet.Add<tagDEZ_STREAM_CABAC>(
          {DEZ_GET_STREAM_CABAC, DEZ_SET_STREAM_CABAC, s_nThisChannel, tr("CABAC")})),
      m_holidayRecord(m_scheduleSet.Add<tagDEZ_HOLIDAY_RECORD>(
          {DEZ_GET_HOLIDAY_RECORD, DEZ_SET_HOLIDAY_RECORD, s_nThisChannel, tr("Holiday Record Schedule")})),
      m_capture(m_scheduleSet.Add<tagDEZ_SCHED_CAPTURECFG>(
          {DEZ_GET_SCHED_CAPTURECFG, DEZ_SET_SCHED_CAPTURECFG, s_nThisChannel, tr("Snapshot Schedule")})),
      m_jpeg(m_scheduleSet.Add<tagDEZ_JPEG_CAPTURE_CFG>(
          {DEZ_GET_JPEG_CAPTURE_CFG, DEZ_SET_JPEG_CAPTURE_CFG, s_nThisChannel, tr("Snapshot Settings")})),
      m_pJpegAbility(std::make_unique<Dizid::JpegCaptureAbility>()),
      m_ipAlarmOut(m_alarmFactsSet.Add<DEZ_IPALARMOUTCFG>(
          {DEZ_GET_IPALARMOUTCFG, DEZ_SET_IPALARMOUTCFG, 0, tr("IP Alarm Output")})),
      m_ipChannels(m_alarmFactsSet.Add<tagDEZ_IPPARACFG_V40>(
          {DEZ_GET_IPPARACFG_V40, DEZ_SET_IPPARACFG_V40, 0, tr("IP Channels")}))
{
    m_pPicture->device = tagPictureDevice::Device();
    m_pUi->setupUi(this);
    m_pUi->m_pGroupStreamCmb->view()->setFixedWidth(300);
    m_pUi->m_pGroupStreamCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pUi->btnPrivacy->hide();
    m_pUi->btnHostDevice->hide();
    m_pSelectedBtn = m_pUi->btnPicture;
    m_pSelectedBtn->setStyleSheet(QString::fromLatin1(s_pSelectedStyle));
    m_pPtzPanel = new CPTZControlWnd(this, PTZTypeCamera);
    m_pPtzPanel->Set3DsetVisible(false);
    InitialControls();
    InitPreview();
    InitDetectionPages();
    ConnectControls();
    InitPageHost();
    // Shows the Picture page, which is built now: the preview's states reach its sliders.
    SetStreamConfigEnable(false);
    if (CGroupModel* groups = GroupModel())
        m_pUi->m_pGroupStreamCmb->SetGroupModel(groups);
}

CStreamConfig::~CStreamConfig()
{
    CloseAccessWrite();
}

int CStreamConfig::GetType()
{
    return s_nViewType;
}

void CStreamConfig::ConnectControls()
{
    for (QToolButton* button :
         {m_pUi->btnPicture, m_pUi->btnQuality, m_pUi->btnMotion, m_pUi->btnOSD, m_pUi->btnPrivacy,
          m_pUi->btnCover, m_pUi->btnVideoLoss, m_pUi->btnPTZ, m_pUi->btnConnection, m_pUi->btnShedule})
        connect(button, &QToolButton::clicked, this, &CStreamConfig::ClickedLeftBtn);
    connect(m_pUi->m_pBtnDvrCfg, &QPushButton::clicked, this, &CStreamConfig::OnBtnDvrCfgClick);
    connect(m_pUi->m_pGroupStreamCmb, &CGroupComboBox::SignalCurrentIndexChanged, this,
            &CStreamConfig::OnSelectedStreamChanged);
    connect(m_pUi->m_pBtnReadAgain, &QPushButton::clicked, this, &CStreamConfig::OnBtnReadAgain);
    // Emitted on the SDK's thread: delivered queued.
    connect(this, &CStreamConfig::SetAccessCameraInfo, this, &CStreamConfig::OnSetAccessCameraInfo);
}

CConfigPage* CStreamConfig::MakePage(int page)
{
    if (CConfigPage* made = StackPage(page))
        return made;
    CConfigPage* made = m_pUi->SetupPage(page);
    // The stack keeps the buttons' order whatever order the pages are built in.
    int place = 0;
    for (int before = PagePicture; before < page; ++before)
        place += StackPage(before) != nullptr ? 1 : 0;
    m_pUi->stackedWidget->insertWidget(place, made);
    switch (page)
    {
    case PagePicture:
        InitPicturePage();
        break;
    case PageQuality:
        InitQualityPage();
        break;
    case PageSchedule:
        InitSchedulePage();
        break;
    case PageDisplay:
        InitDisplayPage();
        break;
    case PageMotion:
    case PageTampering:
    case PageVideoLoss:
        InitDetectionPage(page);
        break;
    case PagePtz:
        InitPtzPage();
        break;
    case PageConnection:
        InitConnectionPage();
        break;
    default:
        break;
    }
    return made;
}

// ---- camera selection and loading -------------------------------------------------------

bool CStreamConfig::ChangeToStream(const Dizid::CHandle<Dizid::CStream>& camera)
{
    CGroupModel* groups = GroupModel();
    if (groups == nullptr || camera.Empty())
        return false;
    const QModelIndex index = groups->GetStreamIndex(camera);
    if (!index.isValid() || !index.parent().isValid())
        return false;
    int key = -1;
    try
    {
        key = int(camera->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    m_pUi->m_pGroupStreamCmb->SetCurrentIndex(index.parent().row(), index.row());
    if (m_nCamera != key)
        SelectCamera(key);
    return true;
}

bool CStreamConfig::ChangeToStreamKey(int camera)
{
    CGroupModel* groups = GroupModel();
    if (groups == nullptr)
        return false;
    for (int group = 0; group < groups->rowCount(); ++group)
    {
        const QModelIndex parent = groups->index(group, 0);
        for (int row = 0; row < groups->rowCount(parent); ++row)
        {
            const Dizid::CHandle<Dizid::CStream> stream =
                groups->GetHStreamByIndex(groups->index(row, 0, parent));
            if (!stream.Empty() && int(stream->GetLSH()) == camera)
                return ChangeToStream(stream);
        }
    }
    return false;
}

void CStreamConfig::OnSelectedStreamChanged(const QModelIndex& index)
{
    CGroupModel* groups = GroupModel();
    qDizid::ItemType kind{};
    if (groups == nullptr || !index.isValid() || !groups->GetItemType(index, kind) ||
        kind != qDizid::ItemCamera)
        return SelectCamera(-1);
    const Dizid::CHandle<Dizid::CStream> stream = groups->GetHStreamByIndex(index);
    try
    {
        SelectCamera(stream.Empty() ? -1 : int(stream->GetLSH()));
    }
    catch (const Dizid::CHandleException&)
    {
        SelectCamera(-1);
    }
}

void CStreamConfig::SelectCamera(int camera)
{
    if (m_bKeepingCamera)
        return;
    if (!CheckIsPageChange() && m_nCamera >= 0)
    {
        // The edits the user wanted saved did not reach the device: they, and their camera, stay.
        const QScopedValueRollback<bool> keeping(m_bKeepingCamera, true);
        ChangeToStreamKey(m_nCamera);
        return;
    }
    // The last camera's result is not about this one.
    ClearResult();
    m_nCamera = camera;
    m_nUserId = -1;
    m_pLogin = std::make_unique<CDeviceLogin>(CDeviceLogin::Fixed(-1));
    delete m_pLoginWatch;
    m_pLoginWatch = nullptr;
    m_nChannel = -1;
    m_facts = tagCameraFacts();
    m_copyTargets.clear();
    m_pUi->m_pBtnDvrCfg->setEnabled(false);
    m_pUi->m_pBtnDvrCfg->setToolTip(QString());
    ResetRecords();
    m_pPreviewWnd->StopPreview();
    if (camera < 0)
    {
        SetStreamConfigEnable(false);
        return;
    }
    NameCameraInSelector(camera);
    if (m_bActive)
        LoadCamera(camera);
}

void CStreamConfig::NameCameraInSelector(int camera)
{
    CGroupComboBox* selector = m_pUi->m_pGroupStreamCmb;
    const QModelIndex current = selector->GetCurrentIndex();
    CGroupModel* groups = GroupModel();
    if (groups != nullptr && current.isValid())
    {
        const Dizid::CHandle<Dizid::CStream> stream = groups->GetHStreamByIndex(current);
        try
        {
            if (!stream.Empty() && int(stream->GetLSH()) == camera)
                return;
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    // A blank selector over a camera's values reads as no camera chosen.
    selector->ShowName(m_env.facts(camera, false).name);
}

void CStreamConfig::ResetRecords()
{
    // Every set: a record the next camera's device does not keep must hold nothing of this one.
    for (CRecordSet* set : {&m_deviceSet, &m_accountSet, &m_displaySet, &m_ptzSet, &m_connectionSet,
                            &m_qualitySet, &m_accessSet, &m_videoOutSet, &m_scheduleSet, &m_alarmFactsSet})
    {
        for (CRecordCopy* record : set->Records())
            *record = CRecordCopy(record->Key(), record->Size());
    }
    m_protocols = DEZ_PTZCFG{};
    ResetPicture();
    *m_pAbility = tagDEZ_COMPRESSIONCFG_ABILITY{};
    *m_pCapability = Dizid::AudioVideoCompressInfo();
    m_bCapability = false;
    m_bSchedCapture = false;
    *m_pJpegAbility = Dizid::JpegCaptureAbility();
    ResetDetectionPages();
    m_pHost->MarkAllStale();
    for (QString& failure : m_readFailures)
        failure.clear();
    for (QString& note : m_unansweredNotes)
        note.clear();
}

void CStreamConfig::LoadCamera(int camera)
{
    m_facts = m_env.facts(camera, false);
    // The right is checked (and a refusal shown) first, before any log-in and whatever else fails.
    const bool permitted = m_facts.found && m_env.permitted(Dizid::Right::CameraConfig, camera, this, true);
    if (permitted && m_facts.channelType != ChannelLocal)
    {
        tagCameraFacts loggedIn;
        m_pRunner->Run(tr("Logging in..."),
                       [&](const tagBatchControl&) { loggedIn = m_env.facts(camera, true); });
        m_facts = loggedIn;
    }
    m_nUserId = m_facts.userId;
    m_pLogin = std::make_unique<CDeviceLogin>(m_env.login && m_facts.channelType != ChannelLocal
                                                  ? m_env.login(camera)
                                                  : CDeviceLogin::Fixed(m_nUserId));
    WatchLogin();
    m_nChannel = m_facts.channelNo;
    tagGateInput input;
    input.cameraFound = m_facts.found;
    input.permitted = permitted;
    input.userId = m_nUserId;
    input.channelType = m_facts.channelType;
    input.hostDeviceType = m_facts.hostDeviceType;
    // Without the right the host device's dialog is not offered, and its tip says why.
    const bool deviceRight =
        m_facts.found && m_env.permittedOnDevice(Dizid::Right::DeviceParameters, m_facts.deviceKey);
    m_pUi->m_pBtnDvrCfg->setEnabled(deviceRight && m_nUserId >= 0);
    m_pUi->m_pBtnDvrCfg->setToolTip(m_facts.found && !deviceRight
                                        ? tr("This user has no right to configure the host device.")
                                        : QString());
    ApplyGate(LoadGate(input));
}

void CStreamConfig::WatchLogin()
{
    delete m_pLoginWatch;
    m_pLoginWatch = new CDeviceLoginWatch(*m_pLogin, this);
    // A device that went away after it did not answer in time is slow, not known to be offline.
    connect(m_pLoginWatch, &CDeviceLoginWatch::SignalAway, this,
            [this] { m_env.notice(m_pLogin->AbsenceNotice(), this, false); });
    connect(m_pLoginWatch, &CDeviceLoginWatch::SignalBack, this, &CStreamConfig::OnDeviceBack);
}

// The device answers again, after a restart perhaps, or changed by another client while away:
// what the pages read before may be stale.  Every page left (it holds no edit) is read again at
// its next showing, and the page on show now unless it holds an edit, which stays for a Save.
void CStreamConfig::OnDeviceBack(int loginId)
{
    m_nUserId = loginId;
    // Back, the device is no longer away: the notice that said so goes.
    if (m_env.withdraw)
    {
        m_env.withdraw(CDeviceLogin::AwayNotice());
        m_env.withdraw(CDeviceLogin::SlowNotice());
    }
    if (m_nCurrentPage < PagePicture || m_nCurrentPage > PageConnection)
        return;
    for (int page = PagePicture; page <= PageConnection; ++page)
    {
        if (page != m_nCurrentPage)
            m_pHost->MarkStale(page);
    }
    if (!m_readFailures[size_t(m_nCurrentPage)].isEmpty() ||
        !m_unansweredNotes[size_t(m_nCurrentPage)].isEmpty() || !PageChanged(m_nCurrentPage))
        OnBtnReadAgain();
}

void CStreamConfig::ApplyGate(const tagGate& gate)
{
    m_gate = gate;
    SetStreamConfigEnable(gate.enabled);
    if (!gate.enabled)
    {
        // A user without the camera's rights watches and steers nothing of it.
        m_pPreviewWnd->EndDrawOSD();
        m_pPreviewWnd->StopPreview();
        m_pPtzPanel->ClosePtzWnd();
        return;
    }
    if (m_facts.channelType != ChannelLocal)
        ReadDeviceRecords();
    ApplyConnectionGate();
    SetPageButtonsEnabled(gate.onlyConnection);
    if (!gate.onlyConnection && !OfferAbilityPages(*m_pUi, DeviceType(), m_nCurrentPage))
        m_nCurrentPage = PagePicture;
    ShowPage(gate.onlyConnection ? PageConnection : m_nCurrentPage);
    ShowStreamPreview();
}

bool CStreamConfig::ReadDeviceRecords()
{
    const bool read = LoadRecords(m_deviceSet).Succeeded();
    // What the log-in account may do decides what the pages offer; a table the device does not
    // give leaves that to the device.
    LoadRecords(m_accountSet);
    // The video standard decides the preview's line count.
    LoadRecords(m_videoOutSet);
    return read;
}

int CStreamConfig::DeviceType() const
{
    return m_device.Copy().GetState() == CRecordCopy::State::Loaded ? int(m_device.Loaded().devType) : 0;
}

void CStreamConfig::SetStreamConfigEnable(bool enable)
{
    m_bEnabled = enable;
    m_pUi->m_pConfigTypeFrm->setEnabled(enable);
    m_pUi->stackedWidget->setEnabled(enable);
    if (!enable)
        ShowPage(PagePicture);
}

void CStreamConfig::SetPageButtonsEnabled(bool onlyConnection)
{
    for (QToolButton* button : {m_pUi->btnPicture, m_pUi->btnQuality, m_pUi->btnShedule, m_pUi->btnOSD,
                                m_pUi->btnMotion, m_pUi->btnCover, m_pUi->btnVideoLoss, m_pUi->btnPTZ})
        button->setEnabled(!onlyConnection);
    m_pUi->btnConnection->setEnabled(true);
}

// ---- page switching ---------------------------------------------------------------------

void CStreamConfig::InitPageHost()
{
    tagPageSelector selector;
    selector.fill = [](const QStringList&) {}; // the buttons are the frame's own
    selector.select = [this](int row)
    {
        m_pSelectedBtn->setStyleSheet(QString::fromLatin1(s_pUnselectedStyle));
        m_pSelectedBtn = PageButtons()[size_t(row)];
        m_pSelectedBtn->setStyleSheet(QString::fromLatin1(s_pSelectedStyle));
    };
    // The buttons carry no changed mark (no retitle): a page is stored when it is left or saved.
    m_pHost = new CPageHost(
        std::move(selector), m_pUi->stackedWidget, [](int) { return true; }, this);
    std::vector<tagPageRow> rows;
    for (int page = PagePicture; page <= PageConnection; ++page)
    {
        // A page is built at its first showing; the host decides when each is read.
        rows.push_back({page, PageButtons()[size_t(page - 1)]->text(), 0,
                        [this, page](QWidget*) { return MakePage(page); }, QIcon(),
                        [this, page](CConfigPage*) { return ReadPage(page); }});
    }
    m_pHost->SetPages(std::move(rows));
}

std::array<QToolButton*, 9> CStreamConfig::PageButtons() const
{
    return {m_pUi->btnPicture, m_pUi->btnQuality,   m_pUi->btnShedule, m_pUi->btnOSD,       m_pUi->btnMotion,
            m_pUi->btnCover,   m_pUi->btnVideoLoss, m_pUi->btnPTZ,     m_pUi->btnConnection};
}

CConfigPage* CStreamConfig::StackPage(int page) const
{
    const std::array<CConfigPage*, 9> pages = {
        m_pUi->pagePicture,   m_pUi->pageQuality, m_pUi->pageSchedule,
        m_pUi->pageDisplay,   m_pUi->pageMotion,  m_pUi->pageCover,
        m_pUi->pageVideoLoss, m_pUi->pagePTZ,     m_pUi->pageConnection};
    return page >= PagePicture && page <= PageConnection ? pages[size_t(page - 1)] : nullptr;
}

void CStreamConfig::ClickedLeftBtn()
{
    const std::array<QToolButton*, 9> buttons = PageButtons();
    const auto button = std::find(buttons.begin(), buttons.end(), sender());
    if (button == buttons.end())
        return;
    const int page = int(button - buttons.begin()) + 1;
    // Edits the user keeps (Cancel) or wanted saved and that did not land keep their page.
    if (page != m_nCurrentPage && !CheckIsPageChange())
        return;
    ShowPage(page);
}

void CStreamConfig::ShowPage(int page)
{
    if (page < PagePicture || page > PageConnection)
        return;
    m_pHost->ShowPage(page);
    m_nCurrentPage = page;
    // The PTZ panel steers for the PTZ page: it goes when another page is shown.
    if (page != PagePtz)
        m_pPtzPanel->ClosePtzWnd();
    SetDrawFunction(page);
    InitDrawFunctionAndControl(page);
    OfferKeysByRights(page);
}

bool CStreamConfig::ReadPage(int page)
{
    if (m_nCamera < 0 || !m_bEnabled)
        return false;
    m_readFailures[size_t(page)].clear();
    m_unansweredNotes[size_t(page)].clear();
    switch (page)
    {
    case PagePicture:
        GetStreamConfig_Picture();
        ShowStreamInfo_Picture();
        break;
    case PageDisplay:
        LoadDisplayPage();
        break;
    case PagePtz:
        LoadPtzPage();
        break;
    case PageConnection:
        LoadConnectionPage();
        break;
    case PageQuality:
        LoadQualityPage();
        break;
    case PageSchedule:
        LoadSchedulePage();
        break;
    case PageMotion:
    case PageTampering:
    case PageVideoLoss:
        LoadDetectionPage(page);
        break;
    default:
        break;
    }
    ShowReadFailure(page);
    emit SignalPageLoaded(page);
    return m_readFailures[size_t(page)].isEmpty();
}

void CStreamConfig::NoteReadFailures(int page, const tagLoadReport& report)
{
    QStringList names;
    for (const tagRecordFailure& failure : report.failed)
    {
        if (failure.error == DEZ_ERR_UNSUPPORTED)
            continue;
        names << failure.key.name + QLatin1Char(' ') + ErrorReason(failure.error);
    }
    if (names.isEmpty())
        return;
    QString& noted = m_readFailures[size_t(page)];
    noted = tr("Not read from the device: %1").arg(names.join(QStringLiteral(", ")));
}

void CStreamConfig::ShowReadFailure(int page)
{
    if (page < PagePicture || page > PageConnection)
        return;
    const QString& failure = m_readFailures[size_t(page)];
    const QString& unanswered = failure.isEmpty() ? m_unansweredNotes[size_t(page)] : failure;
    const QString& shown = unanswered.isEmpty() ? m_strReadOnly : unanswered;
    m_pUi->m_pReadFailureFrame->setVisible(!shown.isEmpty());
    m_pUi->m_pReadFailureLabel->setText(shown);
    // Reading again changes nothing of what the account may do.
    m_pUi->m_pBtnReadAgain->setVisible(!unanswered.isEmpty());
    // Blank values are never offered for editing as if they were the device's.  The PTZ page
    // holds its fields itself, so that its Test stays for an account that may steer the camera.
    StackPage(page)->setEnabled(failure.isEmpty() && (m_strReadOnly.isEmpty() || page == PagePtz));
}

void CStreamConfig::OnBtnReadAgain()
{
    if (!m_unansweredNotes[size_t(m_nCurrentPage)].isEmpty())
        return ReadAgainOnceAnswering(m_nCurrentPage);
    m_pHost->MarkStale(m_nCurrentPage);
    ShowPage(m_nCurrentPage);
}

bool CStreamConfig::DeviceAnswers()
{
    if (m_facts.channelType == ChannelLocal)
        return true;
    const RecordRead read = Reader();
    const tagRecordKey key = m_device.Copy().Key();
    std::vector<unsigned char> probe(m_device.Copy().Size());
    bool answered = false;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&) { answered = read(key, probe.data(), probe.size()).ok; });
    return answered;
}

void CStreamConfig::ReadAgainOnceAnswering(int page)
{
    if (DeviceAnswers())
    {
        m_unansweredNotes[size_t(page)].clear();
        m_pHost->MarkStale(page);
        return ShowPage(page);
    }
    KeepShownValues(page);
}

void CStreamConfig::KeepShownValues(int page)
{
    QString& note = m_unansweredNotes[size_t(page)];
    const bool askedAgain = !note.isEmpty();
    note = tr("%1 has not answered since the save: the page shows the values sent, not read from the "
              "device. Read Again reads what it holds.")
               .arg(m_facts.name);
    // A Read Again the device did not answer says that the page waits, and when it last asked.
    if (askedAgain)
        note += QLatin1Char(' ') + tr("Still waiting for it to answer (asked again at %1); the page is read "
                                      "as soon as it answers.")
                                       .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    ShowReadFailure(page);
}

CConfigPage* CStreamConfig::FormPage(int page) const
{
    switch (page)
    {
    case PageDisplay:
        return m_pUi->pageDisplay;
    case PagePtz:
        return m_pUi->pagePTZ;
    case PageConnection:
        return m_pUi->pageConnection;
    default:
        return nullptr;
    }
}

CRecordSet* CStreamConfig::PageRecords(int page)
{
    switch (page)
    {
    case PageDisplay:
        return &m_displaySet;
    case PagePtz:
        return &m_ptzSet;
    case PageConnection:
        return &m_connectionSet;
    default:
        return nullptr;
    }
}

// ---- changes ----------------------------------------------------------------------------

const DEZ_USER_INFO_V30* CStreamConfig::LoginAccount() const
{
    // The rights the device holds as read with the camera.
    if (m_facts.loginUser.isEmpty() || m_users.Copy().GetState() != CRecordCopy::State::Loaded)
        return nullptr;
    return Kit::FindAccount(m_users.Loaded(), m_facts.loginUser);
}

QString CStreamConfig::ParameterRefusal() const
{
    // A local channel's settings are the client's own.
    if (m_nCamera < 0 || !m_facts.found || m_facts.channelType == ChannelLocal)
        return QString();
    // The client's own right here is the camera's configuration right, which gates the page
    // itself (a camera without it is not configurable at all), not the device's parameter right.
    const bool clientMay = m_env.permitted(Dizid::Right::CameraConfig, m_nCamera, nullptr, false);
    return Kit::KeyRefusals(clientMay, LoginAccount(), m_facts.loginUser, m_facts.deviceName).parameters;
}

void CStreamConfig::OfferKeysByRights(int page)
{
    // The client's right is asked again as each page shows, as the device dialogs ask it.
    const QString refusal = ParameterRefusal();
    m_strReadOnly = page == PageConnection ? QString() : refusal;
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    // Every key that writes to the device, or changes what a Save writes; a page not made yet
    // has none.  The Connection page's keys write the client's own settings.
    for (QAbstractButton* key : std::initializer_list<QAbstractButton*>{ui.m_pbtnPictureDefault,
                                                                        ui.m_pBtnCCDParam,
                                                                        ui.m_pBtnAdvMainStreamCfg,
                                                                        ui.m_pBtnAdvSubStreamCfg,
                                                                        ui.m_pBtnAdvEventStreamCfg,
                                                                        ui.m_pbtnQalityCopy,
                                                                        ui.m_pbtnQalitySave,
                                                                        ui.m_pBtnAdvanced,
                                                                        ui.m_pShapshotAdvBtn,
                                                                        ui.m_pbtnScheduleCopy,
                                                                        ui.m_pbtnScheduleSave,
                                                                        ui.m_pbtnMotionSave,
                                                                        ui.m_pbtnCoverSave,
                                                                        ui.m_pbtnVideoLossSave,
                                                                        ui.m_pbtnDisplayCopy,
                                                                        ui.m_pbtnDisplaySave,
                                                                        ui.m_pbtnPTZCopy,
                                                                        ui.m_pbtnPTZSave,
                                                                        ui.m_pbtnWhole,
                                                                        ui.m_pbtnDelete,
                                                                        ui.m_pbtnDeleteAll})
        Kit::HoldKey(key, refusal);
    if (ui.m_pSlider_Sensitivity != nullptr)
        ui.m_pSlider_Sensitivity->setEnabled(refusal.isEmpty());
    if (ui.m_pcomboBox_DrawMode != nullptr && !refusal.isEmpty())
        ui.m_pcomboBox_DrawMode->setEnabled(false);
    if (!refusal.isEmpty())
        m_pPreviewWnd->SetEditing(false);
    if (ui.pagePTZ != nullptr)
        Kit::HoldFields(*ui.pagePTZ, refusal);
    ShowReadFailure(page);
    const bool ptzMay = m_nCamera >= 0 && m_env.permitted(Dizid::Right::PtzControl, m_nCamera, this, false);
    Kit::HoldKey(ui.m_pbtnPTZTest,
                 m_nCamera < 0 || m_facts.channelType == ChannelLocal
                     ? QString()
                     : Kit::PtzRefusal(ptzMay, LoginAccount(), m_facts.loginUser, m_facts.deviceName));
}

bool CStreamConfig::CanSave() const
{
    if (m_nCamera < 0 || !m_bEnabled || !m_facts.found)
        return false;
    return m_facts.channelType == ChannelLocal || (m_facts.channelEnabled && m_nUserId >= 0);
}

bool CStreamConfig::PageChanged(int page)
{
    CConfigPage* form = FormPage(page);
    if (m_pHost->IsStale(page))
        return false; // nothing read, nothing edited
    if (page == PageQuality)
    {
        StoreQualityPage();
        return QualityChanged();
    }
    if (page == PageSchedule)
    {
        StoreSchedulePage();
        return ScheduleChanged();
    }
    if (page >= PageMotion && page <= PageVideoLoss)
        return DetectionChanged(page);
    if (form == nullptr)
        return false;
    form->Fields().Store();
    if (page != PageDisplay)
        return PageRecords(page)->IsDirty();
    return m_picture.Copy().IsDirty() || (m_showString.Copy().CanWrite() &&
                                          ShowStringDiffers(m_showString.Working(), m_showString.Loaded()));
}

void CStreamConfig::RevertPage(int page)
{
    if (page == PageSchedule)
        return RevertSchedulePage();
    if (page >= PageMotion && page <= PageVideoLoss)
        return RevertDetectionPage(page);
    if (page == PageQuality)
    {
        m_qualitySet.RevertAll();
        m_accessSet.RevertAll();
        return ShowQualityPage();
    }
    PageRecords(page)->RevertAll();
    FormPage(page)->Fields().Load();
    if (page == PageDisplay)
        SetDateState();
}

bool CStreamConfig::CheckIsPageChange()
{
    if (!CanSave() || !PageChanged(m_nCurrentPage))
        return true;
    if (!m_env.permitted(Dizid::Right::CameraConfig, m_nCamera, this, true))
        return true;
    QString question;
    switch (m_nCurrentPage)
    {
    case PageDisplay:
        question = tr("Display settings modified, do you want to save now?");
        break;
    case PagePtz:
        question = tr("PTZ settings modified, do you want to save now?");
        break;
    case PageQuality:
        question = tr("Quality settings modified, do you want to save now?");
        break;
    case PageSchedule:
        question = tr("Record settings modified, do you want to save now?");
        break;
    case PageMotion:
        question = tr("Motion settings modified, do you want to save now?");
        break;
    case PageTampering:
        question = tr("Tampering settings modified, do you want to save now?");
        break;
    case PageVideoLoss:
        question = tr("Video Loss settings modified, do you want to save now?");
        break;
    default:
        question = tr("Connection settings modified, do you want to save now?");
        break;
    }
    switch (CWarningDlg::AskSaveDiscardStay(tr("Information"), question, this))
    {
    case CWarningDlg::CloseAnswer::Save:
        m_bLeavingPage = true;
        SavePage(m_nCurrentPage);
        m_bLeavingPage = false;
        // After a time-out the page is read again, so it counts as unchanged.
        return !PageChanged(m_nCurrentPage);
    case CWarningDlg::CloseAnswer::Discard:
        RevertPage(m_nCurrentPage);
        return true;
    case CWarningDlg::CloseAnswer::Stay:
        break;
    }
    // Cancel, Escape or the question's close: the page and its edits stay.
    return false;
}

bool CStreamConfig::MayCloseTab()
{
    if (m_nCamera < 0 || !PageChanged(m_nCurrentPage))
        return true;
    if (!CanSave() || !m_pLogin->IsPresent() ||
        !m_env.permitted(Dizid::Right::CameraConfig, m_nCamera, this, false))
    {
        if (CWarningDlg::AskDestructive(tr("Information"), tr("Do you want to exit the modified settings?"),
                                        this) != 1)
            return false;
        RevertPage(m_nCurrentPage);
        return true;
    }
    CheckIsPageChange();
    // After a time-out the page is to be read again, so it counts as unchanged.
    return !PageChanged(m_nCurrentPage);
}

void CStreamConfig::SavePage(int page)
{
    switch (page)
    {
    case PageDisplay:
        return OnBtnSaveDisplay();
    case PagePtz:
        return OnBtnSavePTZ();
    case PageConnection:
        return OnBtnSaveConnection();
    case PageQuality:
        return OnBtnSaveQuality();
    case PageSchedule:
        return OnBtnSaveSchedule();
    case PageMotion:
    case PageTampering:
    case PageVideoLoss:
        return SaveDetectionPage(page);
    default:
        return;
    }
}

// ---- device calls -----------------------------------------------------------------------

RecordRead CStreamConfig::Reader() const
{
    const RecordRead device = qDizid::ConfigKit::DeviceReader(m_sdk, Login());
    const int channel = m_nChannel;
    const int camera = m_nCamera;
    const auto readConnection = m_env.readConnection;
    return [device, channel, camera, readConnection](const tagRecordKey& key, void* bytes, size_t size)
    {
        if (key.getCommand == s_nLocalCommand)
        {
            tagConnection connection;
            if (size != sizeof(connection) || !readConnection(camera, connection))
                return tagCallResult{false, 0};
            std::memcpy(bytes, &connection, sizeof(connection));
            return tagCallResult{true, 0};
        }
        tagRecordKey onChannel = key;
        if (key.channel == s_nThisChannel)
            onChannel.channel = channel;
        return device(onChannel, bytes, size);
    };
}

RecordWrite CStreamConfig::Writer() const
{
    const RecordWrite device = qDizid::ConfigKit::DeviceWriter(m_sdk, Login());
    const int channel = m_nChannel;
    const int camera = m_nCamera;
    const auto writeConnection = m_env.writeConnection;
    return [device, channel, camera, writeConnection](const tagRecordKey& key, const void* bytes, size_t size)
    {
        if (key.setCommand == s_nLocalCommand)
        {
            tagConnection connection;
            if (size != sizeof(connection))
                return tagCallResult{false, 0};
            std::memcpy(&connection, bytes, sizeof(connection));
            return tagCallResult{writeConnection(camera, connection), 0};
        }
        tagRecordKey onChannel = key;
        if (key.channel == s_nThisChannel)
            onChannel.channel = channel;
        return device(onChannel, bytes, size);
    };
}

tagLoadReport CStreamConfig::LoadRecords(CRecordSet& set)
{
    return m_pRunner->Load(set, tr("Loading..."), Reader());
}

tagSaveReport CStreamConfig::SaveRecords(CRecordSet& set)
{
    return m_pRunner->Save(set, tr("Saving..."), Writer(), CRecordSet::OnFailure::GoOn);
}

void CStreamConfig::Log(int code, const QString& text)
{
    m_env.operationLog(m_nCamera, code, text);
}

void CStreamConfig::Notice(const QString& text, bool withEvent)
{
    m_result.Notice(text, withEvent);
    m_strResultShown = m_result.Shown();
}

void CStreamConfig::ClearResult()
{
    m_result.Begin();
    // Another device's dialog may have said the last result: it is not this action's either.
    qDizid::WithdrawConfigResult();
    if (m_strResultShown.isEmpty())
        return;
    if (m_env.withdraw)
        m_env.withdraw(m_strResultShown);
    m_strResultShown.clear();
}

void CStreamConfig::RefuseAtField(const tagInvalidField& refused)
{
    qDizid::ConfigKit::ShowRefusal(refused);
    Notice(tr("Not saved: %1").arg(refused.reason), false);
}

bool CStreamConfig::NothingToSave(int page)
{
    const auto copies = m_copyTargets.find(page);
    if (PageChanged(page) || (copies != m_copyTargets.end() && !copies->second.empty()))
        return false;
    Notice(tr("Nothing to save: no setting was changed."), false);
    return true;
}

QString CStreamConfig::ErrorReason(unsigned int error) const
{
    if (error == 0)
        return QString(); // the client's own record, or a device that gave no reason
    // The log-in the call was made with is gone and no new one came: the device is away (slow, if
    // it last did not answer in time).
    if (error == DEZ_ERR_USER_ID)
        return Login().AbsenceNotice();
    // A number the catalogue has no text for still reads as a sentence that names it.
    const CErrorInfoMgr* catalogue = Dizid::CSingleton<CErrorInfoMgr>::Instance();
    const QString reason = catalogue->GetDudizavuErrorInfo(error);
    return reason.isEmpty() ? catalogue->GetDeviceRefusal(error) : reason;
}

bool CStreamConfig::TimedOutOnly(const tagSaveReport& report)
{
    return !report.failed.empty() &&
           std::all_of(report.failed.begin(), report.failed.end(),
                       [](const tagRecordFailure& failure) { return failure.error == DEZ_ERR_TIMEOUT; });
}

QString CStreamConfig::FailureReasons(const tagSaveReport& report) const
{
    QStringList reasons;
    for (const tagRecordFailure& failure : report.failed)
    {
        const QString reason = ErrorReason(failure.error);
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons << reason;
    }
    return reasons.join(QLatin1Char(' '));
}

QString CStreamConfig::FailedName(const tagSaveReport& report)
{
    if (report.Succeeded())
        return QString();
    if (TimedOutOnly(report))
    {
        m_bSaveTimedOut = true;
        return QString();
    }
    const QString reasons = FailureReasons(report);
    return m_facts.name + (reasons.isEmpty() ? QString() : QLatin1Char(' ') + reasons) + QLatin1Char(' ');
}

void CStreamConfig::ReportSave(const QString& failed, const QString& prefix, const QString& success)
{
    if (m_bSaveTimedOut)
    {
        m_bSaveTimedOut = false;
        // What the device holds is unknown now: it is read before anything else is edited, as
        // soon as the device answers (a page left is read at its next showing).
        const bool readNow = m_bLeavingPage || DeviceAnswers();
        QString text = prefix + (readNow ? tr("%1 did not answer in time and may have applied the change; "
                                              "the page is read again.")
                                         : tr("%1 did not answer in time and may have applied the change."))
                                    .arg(m_facts.name);
        if (!failed.isEmpty())
            text += QLatin1Char(' ') + tr("Save failed! Failed Camera:") + failed;
        Notice(text, true);
        if (!readNow)
            return KeepShownValues(m_nCurrentPage);
        m_pHost->MarkStale(m_nCurrentPage);
        if (!m_bLeavingPage)
            ShowPage(m_nCurrentPage);
        return;
    }
    // Who took a copy is said beside who did not.
    const QString copied =
        m_copiedTo.isEmpty() ? QString() : tr("Copied to: %1.").arg(m_copiedTo.join(QStringLiteral(", ")));
    m_copiedTo.clear();
    if (failed.isEmpty())
        return Notice(copied.isEmpty() ? success : success + QLatin1Char(' ') + copied, false);
    Notice(prefix + tr("Save failed! Failed Camera:") + failed + copied, true);
}

// ---- lifecycle --------------------------------------------------------------------------

void CStreamConfig::ShowInTab()
{
    if (!m_bShownOnce)
    {
        m_bShownOnce = true;
        m_bActive = true;
        const QModelIndex current = m_pUi->m_pGroupStreamCmb->GetCurrentIndex();
        m_pUi->m_pGroupStreamCmb->SetCurrentIndex(0, 0);
        const QModelIndex first = m_pUi->m_pGroupStreamCmb->GetCurrentIndex();
        if (first.isValid() && first == current)
            OnSelectedStreamChanged(first);
        return;
    }
    if (!m_bActive)
    {
        m_bActive = true;
        if (m_nCamera >= 0)
        {
            ResetRecords();
            LoadCamera(m_nCamera);
        }
    }
}

void CStreamConfig::hideEvent(QHideEvent* event)
{
    // A minimised window hides spontaneously and keeps its picture; a page left does not.  Only
    // a preview that plays is stopped: one being set up with the page is left to its load.
    if (!event->spontaneous() && m_bActive && m_nCamera >= 0 && IsPreviewing())
    {
        m_bPreviewLeft = true;
        m_pPreviewWnd->StopPreview();
    }
    // The PTZ panel is a window of its own: it goes with the page it steers for.
    if (!event->spontaneous())
        m_pPtzPanel->ClosePtzWnd();
    CBaseFrame::hideEvent(event);
}

void CStreamConfig::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    if (!m_bPreviewLeft)
        return;
    m_bPreviewLeft = false;
    if (m_bActive && m_nCamera >= 0)
        ShowStreamPreview();
}

bool CStreamConfig::IsClose()
{
    if (!MayCloseTab())
        return false;
    m_pPtzPanel->ClosePtzWnd();
    m_pPreviewWnd->StopPreview();
    m_bActive = false;
    return true;
}

bool CStreamConfig::MaySwitchUser()
{
    return MayCloseTab();
}

void CStreamConfig::OnClose()
{
    m_pPreviewWnd->EndDrawOSD();
    m_pPreviewWnd->OnClose();
}

void CStreamConfig::OnUpdate()
{
    if (CUiSingleton<ClientRestoreMgr>::Instance()->FindValue(
            qDizid::struFrameTypeData::CameraConfiguration) < 0 ||
        m_nCamera < 0)
        return;
    // The user changed: the panel must not go on steering with the last user's rights.
    m_pPtzPanel->ClosePtzWnd();
    // What the last user was refused is not this user's: a refusal that still holds is said again.
    if (m_env.withdraw && m_env.refusalNotice)
    {
        for (const int right : {Dizid::Right::CameraConfig, Dizid::Right::PtzControl})
            m_env.withdraw(m_env.refusalNotice(right, m_nCamera));
    }
    ResetRecords();
    LoadCamera(m_nCamera);
}

void CStreamConfig::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
