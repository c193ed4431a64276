#include "ui/alarms/search/EventSearch.h"
#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/alarms/search/AlarmInputModel.h"
#include "ui/alarms/search/EventChannelMap.h"
#include "ui/models/GroupComboModel.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/StreamComboModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/chart/TimeSlider.h"
#include "ui/timewidgets/chart/UpdateEvent.h"
#include "ui/videowindows/BasePlayFrame.h"
#include "ui/videowindows/PlayWndGroup.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_EventSearch.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <ctime>

using Dizid::CHandle;
using Dizid::CSingleton;

namespace
{
constexpr QEvent::Type s_nRowsEvent = QEvent::Type(1000);
constexpr QEvent::Type s_nDeviceChanged = QEvent::Type(1100);
constexpr unsigned int s_uZeroChannelType = 2;

// One batch of result rows handed from the worker's signal to the page's own event loop turn.
class CEventRowsEvent : public QEvent
{
public:
    explicit CEventRowsEvent(QList<CTreeViewItem*> rows) : QEvent(s_nRowsEvent), m_rows(std::move(rows)) {}
    ~CEventRowsEvent() override { qDeleteAll(m_rows); }
    QList<CTreeViewItem*> Take() { return std::exchange(m_rows, {}); }

private:
    QList<CTreeViewItem*> m_rows;
};

bool IsZeroChannel(const CHandle<Dizid::CChannel>& channel)
{
    return channel->GetChannelType() == s_uZeroChannelType;
}
} // namespace

CEventSearch::CEventSearch(QWidget* parent)
    : CBaseFrame(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_CEventSearchClass>())
{
    m_pUi->setupUi(this);
    // 270 pixels hold the search choices in a small font; in the program's font the panel takes
    // what they need so that no caption or time is cut.
    m_pUi->frameLeft->setMaximumWidth(
        qMax(m_pUi->frameLeft->maximumWidth(), m_pUi->frameLeft->sizeHint().width()));
    m_pGroupModel = CSingleton<CModelManager>::Instance()->GetGroupModel();
    TimeBar()->ShowNormalSize();
    m_pGroupList = new GroupComboModel(false, this);
    m_pGroupList->LoadGroupModel(m_pGroupModel);
    m_pUi->m_pCmbGroup->setModel(m_pGroupList);
    m_pStreamList = new StreamComboModel(false, this);
    m_pStreamList->LoadStreamInfo(m_pGroupModel, 0);
    m_pUi->m_pCmbStream->setModel(m_pStreamList);
    m_pAlarmInputModel = new CAlarmInputModel(this);
    m_pUi->m_pCmbIO->setModel(m_pAlarmInputModel);
    m_pUi->m_pTimeStop->setDateTime(QDateTime(m_pUi->m_pTimeStart->date(), QTime(23, 59, 59)));
    ResultTable()->SetHeaderLabels({tr("Time"), tr("Type")});
    ResultTable()->setColumnWidth(0, 140);
    // The time column holds a whole time stamp in the font the table shows.
    qDizid::FitColumnToText(ResultTable()->header(), 0, QStringLiteral("0000-00-00 00:00:00"));
    m_pUi->m_pLabelIO->hide();
    m_pUi->m_pCmbIO->hide();
    m_windows = {m_pUi->framePlayArea1, m_pUi->framePlayArea2, m_pUi->framePlayArea3, m_pUi->framePlayArea4};
    m_windowCameras.resize(m_windows.size());
    SetupWindowGroup();
    m_worker.SetEngine(&m_engine);
    SetupPlayback();
    Reset();
    connect(m_pUi->m_pRBtnMotion, &QRadioButton::toggled, this, &CEventSearch::OnEventSearchTypeChanged);
    connect(m_pUi->m_pRBtnInput, &QRadioButton::toggled, this, &CEventSearch::OnEventSearchTypeChanged);
    connect(m_pUi->m_pCmbGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CEventSearch::GroupComboSelected);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CEventSearch::OnSearchEvent);
    connect(&m_worker, &CEventSearchThread::SetInfoToView, this, &CEventSearch::OnSetInfoToView);
    connect(&m_worker, &CEventSearchThread::SetTimeToView, this, &CEventSearch::OnSetTimeToView);
    connect(&m_worker, &CEventSearchThread::SendSearchError, this, &CEventSearch::OnSearchError);
    if (m_pGroupModel != nullptr)
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CEventSearch::OnRowsRemoved);
    connect(m_pAlarmInputModel, &CAlarmInputModel::SignalAlarmRemoved, this, &CEventSearch::OnAlarmRemoved);
}

CEventSearch::~CEventSearch()
{
    m_worker.StopThread();
    WaitThread(m_worker); // the engine must outlive the search
    m_pTimer->stop();
    m_engine.StopPlayback();
    // The windows and their download dialogs are children that outlive the engine.
    for (size_t i = 0; i < m_windows.size(); ++i)
    {
        EventWindow(i)->Reset();
        EventWindow(i)->SetPlayBackEvent(nullptr);
    }
    // The group unlinks its windows when it goes: before the windows do.
    delete m_pWndGroup;
    UnregisterWithAll();
}

CTableView* CEventSearch::ResultTable() const
{
    return m_pUi->m_pTableEvent;
}

CTimeSlider* CEventSearch::TimeBar() const
{
    return m_pUi->frameTimeSlider;
}

void CEventSearch::Notice(const QString& text)
{
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, this, false);
}

// ---- kind, group, reset ----

void CEventSearch::SetEventSearchType(EventSearchType type)
{
    const bool motion = type == MotionDetection;
    m_pUi->m_pLabelStream->setVisible(motion);
    m_pUi->m_pCmbStream->setVisible(motion);
    m_pUi->m_pLabelIO->setVisible(!motion);
    m_pUi->m_pCmbIO->setVisible(!motion);
    GroupComboSelected(m_pUi->m_pCmbGroup->currentIndex());
}

void CEventSearch::OnEventSearchTypeChanged(bool checked)
{
    if (!checked)
        return;
    SetEventSearchType(sender() == m_pUi->m_pRBtnMotion ? MotionDetection : AlarmInput);
}

void CEventSearch::GroupComboSelected(int row)
{
    if (m_pUi->m_pRBtnMotion->isChecked())
    {
        m_pStreamList->LoadStreamInfo(m_pGroupModel, row);
        m_pUi->m_pCmbStream->setModel(m_pStreamList);
    }
    else
    {
        m_pAlarmInputModel->LoadAlarmInfo(m_pGroupModel, row);
        m_pUi->m_pCmbIO->setModel(m_pAlarmInputModel);
    }
}

void CEventSearch::Reset()
{
    Clear();
    m_pUi->m_pRBtnMotion->setChecked(true);
    m_pUi->m_pCmbGroup->setCurrentIndex(0);
    m_pUi->m_pTimeStart->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    m_pUi->m_pTimeStop->setDateTime(QDateTime(m_pUi->m_pTimeStart->date(), QTime(23, 59, 59)));
}

void CEventSearch::Clear()
{
    SetButtons(true, false, false, false, false);
    m_pUi->m_pSlider->Reset();
    m_pTimer->stop();
    StopPlayback();
    m_iLogGroupLSH = -1;
    m_iLogCameraLSH = -1;
    ResultTable()->Clear();
    TimeBar()->Reset();
    TimeBar()->OnSetCurTime(m_pUi->m_pTimeStart->date());
    for (size_t i = 0; i < m_windows.size(); ++i)
    {
        m_windows[i]->setToolTip(QString());
        EventWindow(i)->Reset();
    }
    std::fill(m_windowCameras.begin(), m_windowCameras.end(), CHandle<Dizid::CStream>());
    SetButtons(false, false, false, false, false);
    m_pSearchedItem = nullptr;
    m_iResultsKind = NoResults;
}

// ---- the search ----

void CEventSearch::OnSearchEvent()
{
    const QDateTime start = m_pUi->m_pTimeStart->dateTime();
    const QDateTime end = m_pUi->m_pTimeStop->dateTime();
    const QString spanError = qDizid::EventSearchSpanError(start, end);
    if (!spanError.isEmpty())
    {
        Notice(spanError);
        return;
    }
    if (m_engine.IsPlaying() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback and go on?"),
                                      this) == 0)
        return;
    if (m_worker.isRunning())
        return; // a cancelled search is still winding down at the device
    Clear();
    m_group = CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(
        m_pUi->m_pCmbGroup->currentData(Qt::UserRole).toUInt());
    if (m_group.Empty())
        return;
    if (!m_device.Empty())
        UnregisterWith(m_device.GetLink());
    m_device = CHandle<Dizid::CDevice>();
    const long begin = long(start.toSecsSinceEpoch());
    const long stop = long(end.toSecsSinceEpoch());
    const bool motion = m_pUi->m_pRBtnMotion->isChecked();
    try
    {
        if (!(motion ? PrepareMotionSearch(begin, stop) : PrepareAlarmInputSearch(begin, stop)))
            return;
    }
    catch (const Dizid::CHandleException&)
    {
        return; // a camera, channel or device removed meanwhile
    }
    ObserveDevice(m_device);
    m_worker.SetDeviceToLogin(m_device);
    m_iLogGroupLSH = int(m_group->GetLSH());
    WriteQueryLog();
    m_iResultsKind = motion ? MotionDetection : AlarmInput;
    RunSearch();
}

bool CEventSearch::PrepareMotionSearch(long begin, long end)
{
    const int cameraRow = m_pUi->m_pCmbStream->currentIndex();
    m_camera = m_group->GetStream(cameraRow < 0 ? 0 : unsigned(cameraRow));
    if (m_camera.Empty() || cameraRow < 0)
        return false;
    m_pSearchedItem = nullptr;
    if (m_pGroupModel != nullptr)
    {
        const QModelIndex group = m_pGroupModel->index(m_pUi->m_pCmbGroup->currentIndex(), 0);
        m_pSearchedItem = m_pGroupModel->itemFromIndex(m_pGroupModel->index(cameraRow, 0, group));
    }
    m_iLogCameraLSH = int(m_camera->GetLSH());
    const CHandle<Dizid::CChannel> channel = m_camera->GetChannel();
    if (channel.Empty())
        return false;
    if (IsZeroChannel(channel))
    {
        Notice(tr("Zero channel does not support this function."));
        return false;
    }
    // Listing a camera's recordings needs its remote playback right.
    if (!g_VerifyPrivilege(Dizid::Right::RemotePlayback, m_camera, this, qDizid::NoPrivilegeAtRightBottom))
        return false;
    m_device = CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(channel);
    if (m_device.Empty())
        return false;
    m_worker.SetEventInfo(channel, begin, end);
    return true;
}

bool CEventSearch::PrepareAlarmInputSearch(long begin, long end)
{
    const QModelIndex input = m_pUi->m_pCmbIO->model()->index(m_pUi->m_pCmbIO->currentIndex(), 0);
    if (!input.isValid())
    {
        Notice(NoAlarmInputReason());
        return false;
    }
    m_device = CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(
        input.data(CAlarmInputModel::kDeviceRole).toUInt());
    if (m_device.Empty())
    {
        Notice(tr("The alarm input is not available on the device."));
        return false;
    }
    m_alarmIn = CHandle<Dizid::CAlarmIn>();
    std::vector<CHandle<Dizid::CAlarmIn>> inputs;
    m_device->GetAlarmIns(inputs);
    for (const auto& candidate : inputs)
    {
        if (candidate->GetNumber() == input.data(CAlarmInputModel::kInputRole).toUInt())
        {
            m_alarmIn = candidate;
            m_uAlarmInNumber = candidate->GetNumber();
            break;
        }
    }
    // Never a previous search's input (possibly of another device).
    if (m_alarmIn.Empty())
    {
        Notice(tr("The alarm input is not available on the device."));
        return false;
    }
    if (!MayPlayBackDevice())
        return false;
    m_worker.SetEventInfo(m_alarmIn, begin, end);
    return true;
}

// Inputs are known only for a logged-in device: an offline one is named, with when its inputs come.
QString CEventSearch::NoAlarmInputReason() const
{
    std::vector<CHandle<Dizid::CStream>> cameras;
    m_group->GetAllStreams(cameras);
    QStringList offline;
    for (const auto& camera : cameras)
    {
        try
        {
            const CHandle<Dizid::CChannel> channel = camera->GetChannel();
            const CHandle<Dizid::CDevice> device =
                CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(channel);
            const QString name = qDizid::ConvertToUnicode(channel->GetHostDeviceData().Name, false);
            if (!device.Empty() && !device->IsOnline() && !offline.contains(name))
                offline.append(name);
        }
        catch (const Dizid::CHandleException&)
        {
            // removed meanwhile: not the group's any more
        }
    }
    if (offline.size() == 1)
        return tr("The device %1 is offline: its alarm inputs are listed once it is logged in.")
            .arg(offline.front());
    if (!offline.isEmpty())
        return tr("The devices %1 are offline: their alarm inputs are listed once they are logged in.")
            .arg(offline.join(QStringLiteral(", ")));
    if (m_pAlarmInputModel->rowCount() > 0)
        return tr("Choose an alarm input.");
    return tr("The devices of this group have no alarm input.");
}

// True when the user may play back at least one camera of the group on the searched device.
bool CEventSearch::MayPlayBackDevice()
{
    std::vector<CHandle<Dizid::CStream>> cameras;
    m_group->GetAllStreams(cameras);
    const uint32_t device = m_device->GetLSH();
    for (const auto& camera : cameras)
    {
        if (!camera.Empty() && camera->GetChannel()->GetData().DeviceLSH == device &&
            g_VerifyPrivilege_NoInfo(Dizid::Right::RemotePlayback,
                                     const_cast<CHandle<Dizid::CStream>&>(camera)))
            return true;
    }
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(tr("All channels no remote playback privilege."), this);
    return false;
}

void CEventSearch::ObserveDevice(const CHandle<Dizid::CDevice>& device)
{
    if (!device.Empty())
        RegisterWith(device.GetLink());
}

void CEventSearch::WriteQueryLog()
{
    CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, uint32_t(m_iLogGroupLSH), uint32_t(m_iLogCameraLSH), time(nullptr),
        Dizid::OpLog::StartRemotePlayback,
        qDizid::ConvertFromUnicodeQString(tr("Remote Recording Files Query"), false),
        qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
}

void CEventSearch::RunSearch()
{
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Search..."), true);
    connect(&m_worker, &CEventSearchThread::SendWriteOver, &busy, &ChaseDialog::SetStopChase);
    connect(&m_worker, &CEventSearchThread::SignalSearchFail, &busy, &ChaseDialog::OnSlotRejectChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, &CEventSearch::OnCancelEventSearch);
    m_worker.StartThread();
    if (busy.exec() != QDialog::Accepted)
        return; // failed or cancelled: rows already added stay
    if (m_engine.m_mapChannelFiles.empty())
        Notice(tr("No files to find."));
    else
        ReParseChannelPermisson();
}

void CEventSearch::OnCancelEventSearch()
{
    // Asks the worker and the device search to end; the UI thread does not wait for the device.
    m_worker.StopThread();
}

void CEventSearch::OnSetInfoToView(QList<CTreeViewItem*> rows, int, int)
{
    QCoreApplication::postEvent(this, new CEventRowsEvent(std::move(rows)));
}

void CEventSearch::OnSetTimeToView(QList<CDateTimePair> spans)
{
    TimeBar()->AddTime(spans);
}

void CEventSearch::OnSearchError(const QString& text)
{
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
}

void CEventSearch::customEvent(QEvent* event)
{
    if (event->type() == s_nRowsEvent)
    {
        if (auto* rows = dynamic_cast<CEventRowsEvent*>(event))
        {
            ResultTable()->AddTopLevelItems(rows->Take());
            m_worker.StartNow();
        }
        return;
    }
    if (event->type() == s_nDeviceChanged && dynamic_cast<qDizid::CUpdateEvent*>(event) != nullptr)
        OnDeviceChanged();
    if (event->type() == s_nClipDiskNotice)
        if (auto* notice = dynamic_cast<qDizid::CCustomEvent*>(event))
            ShowClipDiskNotice(*notice);
}

// ---- channel mapping ----

void CEventSearch::ReParseChannelPermisson()
{
    if (m_engine.m_mapChannelFiles.empty() || m_group.Empty())
        return;
    try
    {
        const QString groupName = qDizid::ConvertToUnicode(m_group->GetName().c_str(), false);
        std::vector<CHandle<Dizid::CStream>> cameras;
        m_group->GetAllStreams(cameras);
        std::vector<qDizid::tagMapCamera> mapCameras;
        for (auto& camera : cameras)
        {
            qDizid::tagMapCamera entry;
            const CHandle<Dizid::CChannel> channel =
                camera.Empty() ? CHandle<Dizid::CChannel>() : camera->GetChannel();
            if (!channel.Empty())
            {
                entry.channelNo = channel->GetChannelNo();
                entry.deviceLSH = channel->GetData().DeviceLSH;
                entry.zeroChannel = IsZeroChannel(channel);
                entry.permitted = g_VerifyPrivilege_NoInfo(Dizid::Right::RemotePlayback, camera);
            }
            else
            {
                entry.deviceLSH = Dizid::INVALID_LSH;
            }
            mapCameras.push_back(entry);
        }
        std::set<unsigned int> found;
        for (const auto& channel : m_engine.m_mapChannelFiles)
            found.insert(channel.first);
        const qDizid::tagChannelMap map = qDizid::MapEventChannels(found, mapCameras, m_device->GetLSH());
        m_bChannelsFound = map.found;
        m_playChannels = map.playChannels;
        m_permittedChannels = map.permittedChannels;
        std::fill(m_windowCameras.begin(), m_windowCameras.end(), CHandle<Dizid::CStream>());
        std::vector<void*> windows;
        std::vector<std::string> names;
        for (size_t i = 0; i < map.windowCameras.size(); ++i)
        {
            const CHandle<Dizid::CStream>& camera = cameras[size_t(map.windowCameras[i])];
            m_windowCameras[i] = camera;
            m_windows[i]->setToolTip(groupName + QLatin1Char(' ') +
                                     qDizid::ConvertToUnicode(camera->GetName().c_str(), false));
            windows.push_back(m_windows[i]->GetPlayWndId());
            names.push_back(camera->GetName());
        }
        m_engine.SetPlayChannels(m_playChannels, windows, names,
                                 qDizid::ConvertFromUnicodeQString(m_pUi->m_pCmbGroup->currentText(), false));
        m_pWndGroup->SetAllPerIndex(m_permittedChannels, cameras);
        BindWindows(map.windowCameras.size(), groupName);
        ResultTable()->setCurrentIndex(ResultTable()->model()->index(0, 0));
        m_pUi->m_pBtnPlay->setEnabled(true);
        ShowPlayOrPause();
    }
    catch (const Dizid::CHandleException&)
    {
        // the group or a camera went away meanwhile: the next search maps again
    }
}

CEventPlaybackPlayWnd* CEventSearch::EventWindow(size_t i) const
{
    return static_cast<CEventPlaybackPlayWnd*>(m_windows[i]);
}

// The first count windows show their cameras; the others are reset.
void CEventSearch::BindWindows(size_t count, const QString& groupName)
{
    for (size_t i = 0; i < m_windows.size(); ++i)
    {
        CEventPlaybackPlayWnd* window = EventWindow(i);
        window->SetPlayBackEvent(&m_engine);
        if (i >= count)
        {
            window->Reset();
            continue;
        }
        window->SetStream(m_windowCameras[i]);
        window->SetGroupAndStreamName(groupName,
                                      qDizid::ConvertToUnicode(m_windowCameras[i]->GetName().c_str(), false));
    }
}

// ---- invalidation ----

void CEventSearch::Update()
{
    QCoreApplication::postEvent(this, new qDizid::CUpdateEvent(s_nDeviceChanged));
}

void CEventSearch::OnDeviceChanged()
{
    if (m_iResultsKind == AlarmInput)
    {
        OnAlarmRemoved();
        return;
    }
    if (m_iResultsKind != MotionDetection)
        return;
    try
    {
        // A logged-out device disables its channels until it is back: the same camera still.
        if (!m_camera.Empty() && !m_camera->GetChannel().Empty() &&
            (m_camera->GetChannel()->IsEnabled() || DeviceIsAway()))
            return;
    }
    catch (const Dizid::CHandleException&)
    {
    }
    Clear();
}

bool CEventSearch::DeviceIsAway() const
{
    try
    {
        return !m_device.Empty() &&
               (!m_device->IsOnline() || m_device->GetState() == Dizid::CDevice::DeviceLoggingOut);
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool CEventSearch::AlarmInputStays()
{
    if (!m_alarmIn.Empty() && m_pAlarmInputModel->HasAlarmIn(m_alarmIn))
        return true;
    if (!m_pAlarmInputModel->FollowsDevice(m_device))
        return false;
    if (DeviceIsAway())
        return true;
    std::vector<CHandle<Dizid::CAlarmIn>> inputs;
    try
    {
        m_device->GetAlarmIns(inputs);
        for (const auto& input : inputs)
        {
            if (input->GetNumber() == m_uAlarmInNumber)
            {
                m_alarmIn = input;
                return true;
            }
        }
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return false;
}

void CEventSearch::OnAlarmRemoved()
{
    if (m_iResultsKind != AlarmInput)
        return;
    if (AlarmInputStays())
        return;
    Clear();
}

void CEventSearch::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_iResultsKind != MotionDetection)
        return;
    if (m_pSearchedItem != nullptr && !m_camera.Empty() && m_pGroupModel->GetStreamIndex(m_camera).isValid())
    {
        for (int row = first; row <= last; ++row)
        {
            if (m_pGroupModel->itemFromIndex(m_pGroupModel->index(row, 0, parent)) == m_pSearchedItem)
            {
                Clear();
                return;
            }
        }
        return;
    }
    Clear();
}

// ---- page operations ----

bool CEventSearch::IsClose()
{
    if (m_engine.IsPlaying() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback?"), this) != 1)
        return false;
    Reset();
    m_engine.Clear();
    return true;
}

bool CEventSearch::IsEnableSwitch()
{
    return !m_engine.IsPlaying();
}

void CEventSearch::OnUpdate()
{
    StopDownloads();
    ReParseChannelPermisson();
}

void CEventSearch::StopWorking()
{
    StopDownloads();
    StopPlayback();
}

void CEventSearch::StopDownloads()
{
    // On a worker: the downloaders are found under the event lock, which a switch or seek holds
    // while the device answers, and each stop joins its download's worker, which may be waiting
    // on the device for the next file's start.
    Dizid::CPlaybackEvent& engine = m_engine;
    const unsigned long windows = static_cast<unsigned long>(m_windows.size());
    CBusyCall::Run(this, tr("Please wait..."),
                   [&engine, windows](const CBusyToken&)
                   {
                       for (unsigned long window = 0; window < windows; ++window)
                       {
                           if (Dizid::CStreamDownloader* downloader = engine.GetStreamDownloader(window))
                               downloader->StopDownload(false);
                       }
                   });
}

void CEventSearch::OnClose()
{
    SetStopState();
    StopPlayback();
    ShowPlayOrPause();
}
