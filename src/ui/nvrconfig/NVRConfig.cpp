// The NVR dialog: its opening, its records and their reading and writing, Save and the device
// actions (reboot, factory settings) and closing.  The pages live in the NvrConfig*Page* files.
#include "ui/nvrconfig/NVRConfig.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/AccountRights.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/DeviceLoginWatch.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageHost.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/netdialogs/FieldRefusal.h"
#include "ui/nvrconfig/NvrChannelAssign.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"
#include "ui/remotedevice/NvrChannels.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cstring>

using namespace qDizid::NvrPages;
namespace Kit = qDizid::ConfigKit;

namespace
{
const int s_nWidth = 868;
const int s_nHeight = 660;

std::vector<CRecordRef<DEZ_RECORD_V30>> AddSchedules(CRecordSet& records)
{
    std::vector<CRecordRef<DEZ_RECORD_V30>> schedules;
    for (int channel = 1; channel <= s_nScheduleChannels; ++channel)
        schedules.push_back(records.Add<DEZ_RECORD_V30>(
            {DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30, channel, CNVRConfig::tr("Schedule")}));
    return schedules;
}

} // namespace

tagNvrActions tagNvrActions::Device()
{
    tagNvrActions actions;
    actions.mayConfigure = []
    {
        return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
            Dizid::Right::NVRManagement, Dizid::INVALID_LSH);
    };
    actions.reboot = [](int user) { return DEZ_RebootDVR(user) != 0; };
    actions.reset = [](int user) { return DEZ_RestoreConfig(user) != 0; };
    actions.lastError = [] { return static_cast<unsigned int>(DEZ_GetLastError()); };
    actions.formatDisk = [](int user, int disk) { return DEZ_FormatDisk(user, disk); };
    actions.formatProgress = [](int handle, int* disk, int* percent, int* state)
    { return DEZ_GetFormatProgress(handle, disk, percent, state) != 0; };
    actions.closeFormat = [](int handle) { DEZ_CloseFormatHandle(handle); };
    actions.findFile = [](int user, const DEZ_FILECOND& condition)
    { return DEZ_FindFile_V30(user, &condition); };
    actions.findLog = [](int user, int mode, int major, int minor, const DEZ_TIME& start,
                         const DEZ_TIME& stop, int smartOnly)
    { return DEZ_FindDVRLog_V30(user, mode, major, minor, &start, &stop, smartOnly); };
    return actions;
}

CNVRConfig::CNVRConfig(QWidget* parent, tagConfigSdk sdk, tagNvrActions actions, tagFileSearchCalls fileCalls,
                       tagLogSearchCalls logCalls)
    : CBaseDialog(parent, false, false, false, false, true), m_sdk(std::move(sdk)),
      m_actions(std::move(actions)), m_pUi(std::make_unique<DizidUiForMac::tagNvrConfigForms>()),
      m_pRunner(new CCallRunner(this)),
      m_deviceCfg(m_records.Add<DEZ_DEVICECFG_V40>(
          {DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40, -1, tr("General")})),
      m_ipChanCfg(m_records.Add<tagDEZ_IPPARACFG_V40>(
          {DEZ_GET_IPPARACFG_V40, DEZ_SET_IPPARACFG_V40, 0, tr("Channels")})),
      m_recordCfg(AddSchedules(m_records)),
      m_netCfg(m_records.Add<DEZ_NETCFG_V30>({DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30, -1, tr("Network")})),
      m_ntpCfg(m_records.Add<DEZ_NTPPARA>({DEZ_GET_NTPCFG, DEZ_SET_NTPCFG, -1, tr("NTP")})),
      m_ddnsCfg(m_records.Add<DEZ_DDNSPARA_V30>({DEZ_GET_DDNSCFG_V30, DEZ_SET_DDNSCFG_V30, -1, tr("DDNS")})),
      m_userCfg(m_records.Add<DEZ_USER_V30>({DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30, -1, tr("User")})),
      m_exceptionCfg(m_records.Add<DEZ_EXCEPTION_V30>(
          {DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30, -1, tr("Exception")})),
      m_emailCfg(
          m_records.Add<DEZ_EMAILCFG_V30>({DEZ_GET_EMAILCFG_V30, DEZ_SET_EMAILCFG_V30, -1, tr("Email")})),
      m_hdCfg(m_records.Add<DEZ_HDCFG>({DEZ_GET_HDCFG, DEZ_SET_HDCFG, -1, tr("HDD")})),
      m_hdGroupCfg(m_records.Add<DEZ_HDGROUP_CFG>({DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, -1, tr("HDD")})),
      m_olderIpChanCfg(m_records.Add<tagDEZ_IPPARACFG_V31>(
          {DEZ_GET_IPPARACFG_V31, DEZ_SET_IPPARACFG_V31, 0, tr("Channels")})),
      m_pFormatTimer(new QTimer(this)), m_pFileThread(new RemoteFileSearchThread(this, std::move(fileCalls))),
      m_pLogThread(new RemoteLogSearchThread(this, std::move(logCalls)))
{
    m_pFileThread->SetSupportRemoteBackup(false);
    connect(m_pFileThread, &RemoteFileSearchThread::SetFileInfoToView, this,
            &CNVRConfig::OnSetFileInfoToView);
    connect(m_pFileThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CNVRConfig::OnSetFileInfoNullToView);
    connect(m_pFileThread, &RemoteFileSearchThread::SearchComplete, this, &CNVRConfig::OnFileSearchComplete);
    connect(m_pFileThread, &RemoteFileSearchThread::SearchCut, this, &CNVRConfig::OnFileSearchCut);
    connect(m_pFileThread, &RemoteFileSearchThread::SearchRepeated, this, &CNVRConfig::OnFileSearchRepeated);
    connect(m_pLogThread, &RemoteLogSearchThread::SetLogInfoToView, this, &CNVRConfig::OnSetLogInfoToView);
    connect(m_pLogThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CNVRConfig::OnSetLogInfoNullToView);
    connect(m_pLogThread, &RemoteLogSearchThread::SearchCut, this, &CNVRConfig::OnLogSearchCut);
    m_pFormatTimer->setSingleShot(true);
    connect(m_pFormatTimer, &QTimer::timeout, this, &CNVRConfig::FormatOnTimer);
    std::memset(&m_netAdvance, 0, sizeof(m_netAdvance));
    m_netAdvance.alarmHostPort = qDizid::s_nDefaultAlarmHostPort;
    m_pUi->Ui_NvrConfigShell::setupUi(GetSetUpUiWidget());
    m_pResultLabel = new QLabel(GetSetUpUiWidget());
    m_pResultLabel->setObjectName(QStringLiteral("m_pResultLabel"));
    m_pResultLabel->setTextFormat(Qt::PlainText); // device names and reasons, never markup
    m_pResultLabel->setWordWrap(true);
    m_pResultLabel->hide();
    m_pResult = std::make_unique<CDeviceResult>(
        m_pResultLabel,
        CDeviceResult::tagSinks{qDizid::ConfigResultPoster(this), &qDizid::WithdrawConfigResult});
    // A dialog set to work: the last configuration result, this device's or another's, is old news.
    qDizid::WithdrawConfigResult();
    // Between the pages and the key row: a result that appears or wraps takes the pages' room and
    // never moves the keys under the pointer.
    m_pUi->gridLayout_5->removeItem(m_pUi->gridLayout);
    m_pUi->gridLayout->setParent(nullptr);
    m_pUi->gridLayout_5->addWidget(m_pResultLabel, 1, 0, 1, 2);
    m_pUi->gridLayout_5->addLayout(m_pUi->gridLayout, 2, 0, 1, 2);
    PaintFormBackground();
    setFixedSize(s_nWidth, s_nHeight);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    Connect();
    SetUpPages();
    m_pResult->FollowEdits(*m_pHost);
}

CNVRConfig::~CNVRConfig()
{
    // The records hold account, DDNS and IP device passwords: none outlives the dialog.
    for (CRecordCopy* record : m_records.Records())
        record->SetReadFailed(0);
}

void CNVRConfig::PaintFormBackground()
{
    // A palette, not a style sheet: a sheet on the form restyles every child at construction,
    // building each combo box's list on the way, and made the first opening stall the window.
    QWidget* form = GetSetUpUiWidget();
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(204, 204, 204));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    // The pages' lighter grey.
    qDizid::FillFormBackground(m_pUi->m_pStackedWidget);
}

void CNVRConfig::Connect()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CNVRConfig::OnClose);
    connect(ui.m_pSaveBtn, &QPushButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(ui.m_pRebootBtn, &QPushButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QPushButton::clicked, this, &CNVRConfig::ResetDevice);
}

RecordRead CNVRConfig::Reader() const
{
    // A device without the newer device parameters answers the older ones.
    const RecordRead read = qDizid::ConfigKit::DeviceReader(m_sdk, Login());
    return [read](const tagRecordKey& key, void* bytes, size_t size)
    {
        const tagCallResult result = read(key, bytes, size);
        if (result.ok || result.error != DEZ_ERR_UNSUPPORTED || key.getCommand != DEZ_GET_DEVICECFG_V40 ||
            size != sizeof(DEZ_DEVICECFG_V40))
            return result;
        DEZ_DEVICECFG older;
        std::memset(&older, 0, sizeof(older));
        if (!read({DEZ_GET_DEVICECFG, DEZ_SET_DEVICECFG, key.channel, key.name}, &older, sizeof(older)).ok)
            return result;
        const DEZ_DEVICECFG_V40 converted = qDizid::NvrRules::DeviceCfgFromOlder(older);
        std::memcpy(bytes, &converted, sizeof(converted));
        return tagCallResult{true, 0};
    };
}

RecordWrite CNVRConfig::Writer() const
{
    const RecordWrite write = qDizid::ConfigKit::DeviceWriter(m_sdk, Login());
    return [write](const tagRecordKey& key, const void* bytes, size_t size)
    {
        // Only a device that does not know the newer record gets the older one: a refusal or a
        // time-out of the newer one is its answer.
        const tagCallResult result = write(key, bytes, size);
        if (result.ok || result.error != DEZ_ERR_UNSUPPORTED || key.setCommand != DEZ_SET_DEVICECFG_V40 ||
            size != sizeof(DEZ_DEVICECFG_V40))
            return result;
        const DEZ_DEVICECFG older =
            qDizid::NvrRules::OlderDeviceCfg(*static_cast<const DEZ_DEVICECFG_V40*>(bytes));
        return write({DEZ_GET_DEVICECFG, DEZ_SET_DEVICECFG, key.channel, key.name}, &older, sizeof(older));
    };
}

bool CNVRConfig::LoadRecords(const std::vector<CRecordCopy*>& records)
{
    // The runner reads the whole set for an empty list: a page whose records are all read
    // already reads nothing.
    if (records.empty())
        return true;
    const tagLoadReport report = m_pRunner->Load(m_records, tr("Loading..."), Reader(), records);
    return report.Succeeded();
}

bool CNVRConfig::ShowDeviceInfo()
{
    // The user table too: what the log-in account may do decides which keys are offered.
    std::vector<CRecordCopy*> opening = {&m_deviceCfg.Copy(), &m_ipChanCfg.Copy()};
    if (!m_identity.loginUser.isEmpty())
        opening.push_back(&m_userCfg.Copy());
    LoadRecords(opening);
    if (!m_deviceCfg.Copy().CanWrite())
        return false;
    ShowDeviceInfo_Status();
    OfferKeysByRights(m_pHost->CurrentId());
    if (m_pUi->m_pMainTypecomboBox != nullptr)
        InitMainLogType(); // the major types the device type offers
    if (m_pLoginWatch == nullptr)
    {
        m_pLoginWatch = new CDeviceLoginWatch(Login(), this);
        connect(m_pLoginWatch, &CDeviceLoginWatch::SignalBack, this, [this] { OnDeviceBack(); });
    }
    return true;
}

void CNVRConfig::OnDeviceBack()
{
    const int row = m_pUi->m_pListWidget->currentRow();
    bool shownRead = true;
    if (row >= 0 && row < PageCount && !ReadFailureText(row).isEmpty())
        shownRead = ReadPage(row);
    // A result that said only that the NVR was away (or slow) is no longer so.
    if (shownRead)
        m_pResult->DeviceAnswers();
}

void CNVRConfig::ShowDeviceInfo_Status()
{
    const DEZ_DEVICECFG_V40& device = m_deviceCfg.Working();
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    const Dizid::CDeviceCfgBusiness service;
    ui.m_plineEdit_DeviceType->setText(qDizid::DeviceText::Read(device.devTypeName));
    // A recorder without analog channels (an NVR) counts its IP channels, not none.
    const int analog = device.devCounts[DEZ_DEVCOUNT_ANALOG];
    ui.m_plineEdit_ChannelNumber->setText(
        QString::number(analog != 0 ? analog : device.devCounts[DEZ_DEVCOUNT_IP]));
    ui.m_plineEdit_SerialNumber->setText(qDizid::DeviceText::Read(device.devSerial));
    ui.m_plabel_Version->setText(QString::fromStdString(
        service.GetDeviceSoftwareVersion(device.devSoftwareVersion[0], device.devSoftwareVersion[1])));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(
        service.GetDeviceDSPVersion(device.devDspVersion[0], device.devDspVersion[1])));
    ui.m_plabel_PanelVersion->setText(QStringLiteral("V%1").arg(device.devPanelVersion));
    ui.m_plabel_HardwareVersion->setText(QStringLiteral("0x%1").arg(device.devHardwareVersion, 0, 16));
}

void CNVRConfig::ClickDeviceConfigSlot(int row)
{
    m_pHost->ShowPage(row);
}

void CNVRConfig::InitialStatusControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_HDDNumber})
        widget->setEnabled(false);
    ui.label_8->hide();
    ui.m_plineEdit_HDDNumber->hide();
}

void CNVRConfig::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return ClickSaveBtn();
    CBaseDialog::keyPressEvent(event);
}

void CNVRConfig::ClickSaveBtn()
{
    SaveChecked();
}

const CDeviceLogin& CNVRConfig::Login() const
{
    if (!m_pLogin)
        m_pLogin = std::make_unique<CDeviceLogin>(CDeviceLogin::OfNvr(m_iUserID));
    return *m_pLogin;
}

bool CNVRConfig::SaveChecked()
{
    SetResultLine(QString()); // the last action's result is not this one's
    if (!Login().IsPresent())
    {
        Notice(CDeviceLogin::AwayNotice(), false);
        return false;
    }
    if (!MayConfigure(tr("Save failed! Reason:No privilege.")) || !CheckRemoteRight() || !CheckValueValid())
        return false;
    SetDeviceInfo();
    // Nothing differs from what the NVR holds and no page is unread: nothing is sent (the camera
    // links still follow the channels), and the result says so.
    const bool nothing = !m_records.IsDirty() && !HasUnreadPage();
    SaveDeviceInfo();
    if (nothing)
    {
        Notice(QObject::tr("Nothing to save: no setting was changed."), false);
        return true;
    }
    // What failed stays in the dialog, still edited, with the failure said.
    const bool saved = qDizid::NvrRules::FailedItemsText(m_saveFailed).isEmpty();
    CheckSaveState();
    return saved;
}

bool CNVRConfig::MayConfigure(const QString& refusal)
{
    if (m_actions.mayConfigure && m_actions.mayConfigure())
        return true;
    Notice(WithName(refusal), true);
    return false;
}

bool CNVRConfig::CheckRemoteRight()
{
    if (m_identity.loginUser.isEmpty())
        return true;
    if (m_userCfg.Copy().GetState() == CRecordCopy::State::NeverLoaded)
        LoadRecords({&m_userCfg.Copy()});
    if (Kit::HasRemoteRight(LoginAccount(), Kit::s_nRemoteParameterRight))
        return true;
    Notice(WithName(tr("Save failed! Reason:No privilege.")), true);
    return false;
}

const DEZ_USER_INFO_V30* CNVRConfig::LoginAccount() const
{
    // The rights the NVR holds, not those edited on the User page and not saved yet.
    if (m_identity.loginUser.isEmpty())
        return nullptr;
    return Kit::FindAccount(m_userCfg.Loaded(), m_identity.loginUser);
}

void CNVRConfig::OfferKeysByRights(int page)
{
    const bool clientMay = m_actions.mayConfigure && m_actions.mayConfigure();
    const Kit::tagKeyRefusals refusals =
        Kit::KeyRefusals(clientMay, LoginAccount(), m_identity.loginUser, GetNVRName());
    Kit::OfferKey(m_pUi->m_pSaveBtn, refusals.parameters);
    Kit::OfferKey(m_pUi->m_pRebootBtn, refusals.reboot);
    Kit::OfferKey(m_pUi->m_pDefaultBtn, refusals.reboot);
    // The pages' own keys that change what Save writes or write at once: each page enables them
    // by its selection, the hold keeps them down while refused.  A page not made yet has none.
    for (QAbstractButton* key : std::initializer_list<QAbstractButton*>{
             m_pUi->m_pDigitalAddBtn, m_pUi->m_pDigitalRemBtn, m_pUi->m_pbtnScheduleCopy, m_pUi->pNTPBtn,
             m_pUi->pDDNSBtn, m_pUi->pAdvanceBtn, m_pUi->m_pUserAddBtn, m_pUi->m_pUserModifyBtn,
             m_pUi->m_pUserRemoveBtn, m_pUi->m_pHDDFromatBtn})
        Kit::HoldKey(key, refusals.parameters);
    // The schedule box opens the week editor, which changes what Save writes.
    Kit::HoldField(m_pUi->m_pComboBoxSchedule, refusals.parameters);
    // Nothing to save is typed either: the page's fields take no edit and the line says why.
    CConfigPage* shown = page >= 0 ? m_pHost->MadePage(page) : nullptr;
    if (refusals.parameters.isEmpty() || shown == nullptr)
        return;
    Kit::DisableFields(*shown);
    m_pResultLabel->setText(refusals.parameters);
    m_pResultLabel->setVisible(true);
}

bool CNVRConfig::CheckValueValid()
{
    // The refused field's page and tab come up.
    const std::optional<tagInvalidOnPage> invalid = m_pHost->FirstInvalid();
    if (!invalid)
        return true;
    Kit::ShowRefusal(invalid->field);
    emit SignalNotice(invalid->field.reason);
    ShowResult(tr("Not saved: %1").arg(invalid->field.reason), true);
    return false;
}

void CNVRConfig::SetDeviceInfo()
{
    for (const int row : m_pHost->ListedIds())
        StoreFields(row);
}

void CNVRConfig::MarkScheduleWrites()
{
    std::vector<bool> inUse(size_t(s_nScheduleChannels), false);
    for (const qDizid::NvrChannels::tagIpChannel& channel :
         qDizid::NvrChannels::ChannelsInUse(m_ipChanCfg.Working()))
        inUse[size_t(channel.channel - 1)] = true;
    const int analog = m_deviceCfg.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    for (int index = 0; index < s_nScheduleChannels; ++index)
    {
        CRecordCopy& schedule = m_recordCfg[size_t(index)].Copy();
        if (!schedule.IsDirty())
            continue;
        if (inUse[size_t(index)] || index < analog)
            m_recordCfg[size_t(index)].Working().recordEnabled = 1;
        else
            schedule.Revert(); // a channel not in use keeps its schedule
    }
}

void CNVRConfig::SaveDeviceInfo()
{
    m_saveFailed.fill(false);
    MarkScheduleWrites();
    const DEZ_NETCFG_V30 netLoaded = m_netCfg.Loaded();
    const bool bindingChanged =
        qDizid::RemoteUserRules::BindingChanged(m_userCfg.Loaded(), m_userCfg.Working());
    const tagSaveReport report =
        m_pHost->Save(m_records, *m_pRunner, tr("Saving..."), Writer(), CRecordSet::OnFailure::GoOn).report;
    ApplySaveReport(report, netLoaded, bindingChanged);
    // A page shown without its own record is not saved, whatever else was.
    for (int row = General; row < PageCount; ++row)
    {
        if (!ShownUnread(row))
            continue;
        const qDizid::NvrRules::SaveSlot slot =
            qDizid::NvrRules::SlotOfRecord(PageRecords(row).front()->Key().getCommand);
        if (slot != qDizid::NvrRules::SaveSlot::Count)
            m_saveFailed[size_t(slot)] = true;
    }
    // The links follow what the NVR holds: only a channel record written or left unchanged is that.
    if (IsPageLoaded(Channels) && m_ipChanCfg.Copy().CanWrite() && !m_ipChanCfg.Copy().IsDirty())
        RebindCameras();
}

bool CNVRConfig::ShownUnread(int row) const
{
    const std::vector<CRecordCopy*> records = PageRecords(row);
    return !records.empty() && !records.front()->CanWrite() && !ReadFailureText(row).isEmpty();
}

bool CNVRConfig::HasUnreadPage() const
{
    for (int row = General; row < PageCount; ++row)
    {
        if (ShownUnread(row))
            return true;
    }
    return false;
}

void CNVRConfig::RebindCameras()
{
    CGroupModel* groups = Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
    if (m_identity.nvr.Empty() || groups == nullptr)
        return;
    using qDizid::NvrChannels::BindingStep;
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    std::vector<qDizid::NvrChannels::tagBoundCamera> cameras;
    try
    {
        const uint32_t nvrId = m_identity.nvr->GetData().LSH;
        for (int group = 0; group < groups->GroupCount(); ++group)
        {
            for (const CGroupModel::StreamHandle& stream : groups->GetStreams(group))
            {
                const Dizid::CHandle<Dizid::CChannel> channel = stream->GetChannel();
                if (channel.Empty())
                    continue;
                qDizid::NvrChannels::tagBoundCamera camera;
                camera.channelId = channel->GetLSH();
                camera.device = channel->GetHostDeviceData();
                camera.channelNo = channel->GetChannelNo();
                const Dizid::CHandle<Dizid::CNVR> linked = channel->GetNVR();
                camera.linked = !linked.Empty();
                if (camera.linked)
                    camera.linkedNvr = linked->GetData().LSH;
                channels.push_back(channel);
                cameras.push_back(camera);
            }
        }
        const std::vector<BindingStep> steps =
            qDizid::NvrChannels::BindingSteps(m_ipChanCfg.Working(), nvrId, cameras);
        for (size_t index = 0; index < steps.size(); ++index)
        {
            if (steps[index] == BindingStep::Link)
                channels[index]->SetNVR(m_identity.nvr);
            else if (steps[index] == BindingStep::Unlink)
                channels[index]->SetNVR(Dizid::CHandle<Dizid::CNVR>());
        }
    }
    catch (const Dizid::CHandleException&)
    {
        // The NVR or a camera went away meanwhile: the links stay as they are.
    }
}

void CNVRConfig::ApplySaveReport(const tagSaveReport& report, const DEZ_NETCFG_V30& netLoaded,
                                 bool bindingChanged)
{
    using qDizid::NvrRules::SaveSlot;
    m_bSaveTimedOut =
        !report.failed.empty() && report.notTried.empty() &&
        std::all_of(report.failed.begin(), report.failed.end(),
                    [](const tagRecordFailure& failure) { return failure.error == DEZ_ERR_TIMEOUT; });
    for (const tagRecordFailure& failure : report.failed)
    {
        const SaveSlot slot = qDizid::NvrRules::SlotOfRecord(failure.key.getCommand);
        if (slot != SaveSlot::Count)
            m_saveFailed[size_t(slot)] = true;
    }
    for (const tagRecordKey& key : report.notTried)
    {
        const SaveSlot slot = qDizid::NvrRules::SlotOfRecord(key.getCommand);
        if (slot != SaveSlot::Count)
            m_saveFailed[size_t(slot)] = true;
    }
    for (const tagRecordKey& key : report.written)
    {
        // The device applies a changed account binding only after a reboot.
        if (key.getCommand == DEZ_GET_USERCFG_V30 && bindingChanged)
            m_bNeedReboot = true;
        if (key.getCommand == DEZ_GET_NETCFG_V30 &&
            qDizid::NvrRules::NetworkNeedsReboot(m_deviceCfg.Working().devType, netLoaded,
                                                 m_netCfg.Working()))
            m_bNeedReboot = true;
    }
}

void CNVRConfig::CheckSaveState()
{
    const QString items = qDizid::NvrRules::FailedItemsText(m_saveFailed);
    if (!items.isEmpty() && m_bSaveTimedOut)
    {
        Notice(WithName(tr("did not answer in time and may have applied the change. Item:") + items), true);
        // What the device holds is unknown now: the pages read it again before anything is written.
        ForgetRecords();
    }
    else if (!items.isEmpty())
        Notice(WithName(tr("Save failed! Error item:") + items), true);
    else if (!m_bNeedReboot)
        Notice(QObject::tr("Save successful."), false);
    else
        SetResultLine(QObject::tr("Save successful.")); // the reboot question says it too
    if (m_bNeedReboot)
        OfferReboot();
    m_bNeedReboot = false;
}

void CNVRConfig::OfferReboot()
{
    if (!Kit::HasRemoteRight(LoginAccount(), Kit::s_nRemoteRebootRight))
        return Notice(WithName(QObject::tr("Save successful.") + QLatin1Char(' ') +
                               Kit::RebootNotOffered(m_identity.loginUser)),
                      false);
    if (CWarningDlg::AskDestructive(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
            this) == 1)
        RebootNow();
}

CNVRConfig::tagActionOutcome CNVRConfig::RunAction(const QString& title,
                                                   const std::function<bool(int)>& action)
{
    tagActionOutcome outcome;
    const int user = Login().Id();
    if (user < 0)
    {
        // The NVR is away: the action is not tried.
        outcome.error = DEZ_ERR_USER_ID;
        Notice(CDeviceLogin::AwayNotice(), false);
        return outcome;
    }
    const std::function<unsigned int()> lastError = m_actions.lastError;
    // The SDK keeps the error on the calling thread: read it there.
    m_pRunner->Run(title,
                   [&outcome, &action, &lastError, user](const tagBatchControl&)
                   {
                       outcome.ok = action(user);
                       if (!outcome.ok)
                           outcome.error = lastError();
                   });
    return outcome;
}

void CNVRConfig::RebootNow()
{
    if (!MayConfigure(tr("No privilege to reboot NVR.")))
        return;
    const tagActionOutcome outcome = RunAction(tr("Rebooting..."), m_actions.reboot);
    // The NVR goes down once it takes the command, so an answer held past the time-out tells
    // nothing of a refusal: it is awaited as a reboot it confirmed.
    if (!outcome.ok && outcome.error == DEZ_ERR_TIMEOUT)
        return Notice(
            WithName(tr("did not answer in time: it may be restarting. Its pages keep what they show, "
                        "and a page not read is read again once it is back.")),
            false);
    if (!outcome.ok)
        return Notice(
            WithName(IsNoPrivilege(outcome.error) ? tr("No privilege to reboot NVR.") : tr("Reboot failed!")),
            true);
    // The NVR keeps its settings through a reboot: every page keeps what it shows, edits too.
    Notice(QObject::tr("Reboot successful."), false);
}

void CNVRConfig::ForgetRecords(bool keepEdits)
{
    // What the pages hold is no longer known to be the device's: nothing read before is written.
    // Edits kept stay as edited (the next Save writes them); every other record is read again,
    // those all pages stand on and the page on show at once, the others at their page's next visit.
    if (keepEdits)
        SetDeviceInfo();
    for (CRecordCopy* record : m_records.Records())
    {
        if (record->GetState() == CRecordCopy::State::Loaded && !(keepEdits && record->IsDirty()))
            record->SetReadFailed(0);
    }
    m_pHost->MarkAllStale();
    std::vector<CRecordCopy*> shared;
    for (CRecordCopy* record : {&m_deviceCfg.Copy(), &m_ipChanCfg.Copy(), &m_userCfg.Copy()})
        if (!record->CanWrite() && (record != &m_userCfg.Copy() || !m_identity.loginUser.isEmpty()))
            shared.push_back(record);
    LoadRecords(shared);
    ShowDeviceInfo_Status();
    const int shown = m_pHost->CurrentId();
    if (shown >= 0)
        m_pHost->ShowPage(shown);
    m_pHost->ReloadPages(); // the marks follow: a page not read again holds no edit
}

void CNVRConfig::RebootDevice()
{
    SetResultLine(QString());
    // The NVR keeps its settings through a reboot, so the dialog keeps the edits not saved: the
    // question says so, for they are written only by a Save once the NVR is back.
    SetDeviceInfo();
    const QString question = m_records.IsDirty()
                                 ? tr("The changes not saved stay here: save them once the NVR is back. "
                                      "Are you sure you want to reboot NVR?")
                                 : tr("Are you sure you want to reboot NVR?");
    if (CWarningDlg::AskDestructive(tr("Reboot"), question, this) == 1)
        RebootNow();
}

void CNVRConfig::ResetDevice()
{
    SetResultLine(QString());
    if (CWarningDlg::AskDestructive(tr("Reset NVR"), tr("Are you sure you want to resume factory settings?"),
                                    this) != 1)
        return;
    if (!MayConfigure(tr("No privilege to resume factory settings!")))
        return;
    const tagActionOutcome outcome = RunAction(tr("Resetting..."), m_actions.reset);
    if (!outcome.ok)
        return Notice(WithName(IsNoPrivilege(outcome.error) ? tr("No privilege to resume factory settings!")
                                                            : tr("Resume factory default failed!")),
                      true);
    // The NVR holds its factory settings now: edits are dropped only when the user agrees (Return keeps
    // them).
    const bool keepEdits =
        m_pHost->IsDirty() &&
        CWarningDlg::AskDestructive(tr("Information"),
                                    tr("The factory settings are restored. Drop the changes not saved and "
                                       "show the NVR's settings?"),
                                    this) != 1;
    ForgetRecords(keepEdits);
    if (CWarningDlg::AskDestructive(
            tr("Information"),
            tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"),
            this) == 1)
        RebootNow();
}

void CNVRConfig::OnClose()
{
    SetDeviceInfo();
    if (m_records.IsDirty())
    {
        switch (CWarningDlg::AskSaveDiscardStay(tr("Information"),
                                                tr("Do you want to save the modified settings?"), this))
        {
        case CWarningDlg::CloseAnswer::Stay:
            return; // back to the dialog with the edits
        case CWarningDlg::CloseAnswer::Save:
            if (!SaveChecked())
                return; // the refused field is on show; the dialog stays open
            break;
        case CWarningDlg::CloseAnswer::Discard:
            break;
        }
    }
    m_pFileThread->stop();
    m_pLogThread->stop();
    // A worker inside a device call ends with that call: the window keeps painting meanwhile.
    if (m_pFileThread->isRunning() || m_pLogThread->isRunning())
        CBusyCall::Run(this, tr("Please wait..."),
                       [this](const CBusyToken&)
                       {
                           WaitThread(*m_pFileThread);
                           WaitThread(*m_pLogThread);
                       });
    const QScopedValueRollback<bool> closing(m_bClosing, true);
    close();
}

void CNVRConfig::closeEvent(QCloseEvent* event)
{
    if (m_bClosing)
        return CBaseDialog::closeEvent(event);
    // Asked once this close is over: a save from inside it would run under the window's close.
    event->ignore();
    QTimer::singleShot(0, this, &CNVRConfig::OnClose);
}

void CNVRConfig::ShowResult(const QString& text, bool failed)
{
    if (failed)
        return m_pResult->Failed(text, false);
    m_pResult->Succeeded(text);
}

void CNVRConfig::SetResultLine(const QString& text)
{
    // A line cleared for a new action takes the last result back from the status line too.
    m_pResult->Line(text);
}

void CNVRConfig::Notice(const QString& text, bool withEvent)
{
    emit SignalNotice(text);
    m_pResult->Notice(text, withEvent);
}

QString CNVRConfig::WithName(const QString& text) const
{
    return GetNVRName() + QLatin1Char(' ') + text;
}
