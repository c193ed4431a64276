// The playback page's searches, time bars, playback start, step playback, card filter, record
// days, sound and downloads.
#include "ui/playback/page/PlayBackWidget.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"
#include "ui/models/PlaybackGroupModel.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/page/PlaybackPageRules.h"
#include "ui/playback/search/PlaybackSearchThread.h"
#include "ui/playback/tree/RecordFileTypeModel.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui_PlayBackWidget.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kWindowCount = CPlayBackWidgetPrivate::kWindowCount;

using StreamHandle = Dizid::CHandle<Dizid::CStream>;

bool MayPlayBack(const StreamHandle& camera)
{
    try
    {
        return !camera.Empty() && Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
                                      Dizid::Right::RemotePlayback, camera->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

QString CameraName(const StreamHandle& camera)
{
    try
    {
        return camera.Empty() ? QString() : qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

QString PlaybackRefusal(const StreamHandle& camera)
{
    return CameraName(camera) + QLatin1Char(' ') + qDizid::NoPrivilegeText(Dizid::Right::RemotePlayback);
}

int HostDeviceType(const StreamHandle& camera)
{
    try
    {
        return camera->GetChannel()->GetHostDeviceData().DVRType;
    }
    catch (const Dizid::CHandleException&)
    {
        return -1;
    }
}

// The range of the controller's last record search (0, 0 before its first).
void LastSearchRange(const Dizid::CPlaybackRemote& remote, long& begin, long& end)
{
    int type = 0;
    Dizid::LockedType::Type locked = Dizid::LockedType::All;
    std::string cardNo;
    remote.GetFindRecordCondition(begin, end, type, locked, cardNo);
}

bool IsZeroChannel(const StreamHandle& camera)
{
    return StreamIsZeroChannel(camera);
}
} // namespace

void CPlayBackWidget::ShowNotice(const QString& text)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, this, false);
}

bool CPlayBackWidget::CardIsBlank()
{
    if (!ui->m_pCardCkBox->isChecked() || !ui->m_pCardCkBox->isEnabled() ||
        !ui->m_pCardLEdit->text().trimmed().isEmpty())
        return false;
    ShowNotice(tr("Card cannot be empty."));
    return true;
}

// ---- searches ------------------------------------------------------------------------------

QString CPlayBackWidget::SearchRefusal(const QList<QModelIndex>& ticked) const
{
    for (const QModelIndex& camera : ticked)
    {
        const StreamHandle stream = m_pGroupModel->GetHStreamByIndex(camera);
        if (!MayPlayBack(stream))
            return PlaybackRefusal(stream);
    }
    return QString();
}

void CPlayBackWidget::OfferSearch()
{
    const QString refusal = m_pGroupModel != nullptr ? SearchRefusal(TickedCameraRows()) : QString();
    ui->m_pSearchBtn->setEnabled(refusal.isEmpty());
    ui->m_pSearchBtn->setToolTip(refusal);
}

void CPlayBackWidget::OnSearchPlayback()
{
    const QList<QModelIndex> ticked = TickedCameraRows();
    // The key is not offered then; a search started otherwise still stops here.
    if (const QString refusal = SearchRefusal(ticked); !refusal.isEmpty())
    {
        ShowNotice(refusal);
        OfferSearch();
        return;
    }
    if (ticked.isEmpty())
    {
        ShowNotice(tr("Please select a camera to search."));
        return;
    }
    if (ticked.size() > kWindowCount || CardIsBlank())
        return;
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    state.m_iSearchCount = ticked.size();
    const int first = state.m_iSelectWnd;
    bool abandon = false;
    AssignCameras(ticked, first, false, abandon);
    ChooseDivision(first, ticked.size());
    state.m_iSearchStartWnd = first;
    ReadConditions();
    FillTimeLevels();
    if (!RunSearch())
        return;
    for (const QModelIndex& camera : ticked)
        m_pGroupModel->setData(camera, Qt::Unchecked, Qt::CheckStateRole);
}

void CPlayBackWidget::OnSearchSelected(int iId)
{
    if (CardIsBlank())
        return;
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    state.m_iSearchStartWnd = iId;
    QModelIndexList rows = ui->m_pPlayBackTreeView->selectionModel() != nullptr
                               ? ui->m_pPlayBackTreeView->selectionModel()->selectedIndexes()
                               : QModelIndexList();
    std::sort(rows.begin(), rows.end());
    const int count = rows.size();
    state.m_iSearchCount = count;
    qDebug("iSize=%d", count);
    // A dropped camera the user may not play back is not searched either.
    for (const QModelIndex& row : rows)
    {
        const StreamHandle stream =
            m_pGroupModel != nullptr ? m_pGroupModel->GetHStreamByIndex(row) : StreamHandle();
        if (!stream.Empty() && !MayPlayBack(stream))
        {
            ShowNotice(PlaybackRefusal(stream));
            return;
        }
    }
    bool abandon = false;
    AssignCameras(rows, iId, true, abandon);
    if (abandon)
        return;
    ChooseDivision(iId, count);
    ReadConditions();
    FillTimeLevels();
    if (!RunSearch() || count == 0)
        return;
    for (int id = iId; id < iId + count && id < kWindowCount; ++id)
        m_pPrivate->Window(id)->OnPlay();
}

void CPlayBackWidget::AssignCameras(const QList<QModelIndex>& rows, int first, bool stopAtZeroChannel,
                                    bool& abandon)
{
    QList<QModelIndex> given;
    for (const QModelIndex& row : rows)
    {
        const StreamHandle stream =
            m_pGroupModel != nullptr ? m_pGroupModel->GetHStreamByIndex(row) : StreamHandle();
        if (stream.Empty())
            continue; // a group row has no camera
        if (stopAtZeroChannel && IsZeroChannel(stream))
        {
            abandon = rows.size() == 1;
            break;
        }
        given << row;
    }
    if (abandon)
        return;
    LoginOfflineDevices(given);
    // The windows' old remotes stop first, together and off the UI thread; replacing them then
    // finds them stopped.
    StopUnderBusyBox(PlayingIn(first, static_cast<int>(given.size())));
    int next = first;
    for (const QModelIndex& row : given)
    {
        if (next >= kWindowCount)
            return;
        GiveWindowCamera(next, row);
        ++next;
    }
}

void CPlayBackWidget::LoginOfflineDevices(const QList<QModelIndex>& rows)
{
    std::vector<Dizid::CHandle<Dizid::CDevice>> offline;
    for (const QModelIndex& row : rows)
    {
        try
        {
            const StreamHandle stream = m_pGroupModel->GetHStreamByIndex(row);
            Dizid::CHandle<Dizid::CDevice> device =
                Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(stream->GetChannel());
            const bool listed =
                std::any_of(offline.begin(), offline.end(),
                            [&device](const auto& other) { return other.GetLink() == device.GetLink(); });
            if (!device.Empty() && !device->IsOnline() && !listed)
                offline.push_back(device);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    if (offline.empty())
        return;
    // A failed log-in is not reported: the camera keeps its window and its search reports it.
    CBusyCall::Run(this, tr("Search..."),
                   [&offline](const CBusyToken&)
                   {
                       for (auto& device : offline)
                       {
                           try
                           {
                               device->Login();
                           }
                           catch (const Dizid::CHandleException&)
                           {
                           }
                       }
                   });
}

void CPlayBackWidget::GiveWindowCamera(int id, const QModelIndex& row)
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    StreamHandle stream = m_pGroupModel->GetHStreamByIndex(row);
    auto* remote = new Dizid::CPlaybackRemote;
    state.SetPlaybackRemote(id, remote);
    CPlaybackWnd* window = state.Window(id);
    window->SetStream(stream);
    // Bound here as well, so the search never depends on the window having bound it (binding the
    // same camera again does nothing).
    remote->SetStream(stream);
    int groupLSH = -1;
    int cameraLSH = -1;
    int channelLSH = -1;
    GetLSHByStream(groupLSH, cameraLSH, channelLSH, stream);
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, static_cast<uint32_t>(groupLSH), static_cast<uint32_t>(cameraLSH), time(nullptr),
        Dizid::OpLog::StartRemotePlayback,
        qDizid::ConvertFromUnicodeQString(tr("Remote Recording Files Query"), false),
        qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
    if (id <= 3 && state.m_pSynPlayback != nullptr)
        state.m_pSynPlayback->AddPlaybackRemote(remote, window->GetPlayWndId());
}

void CPlayBackWidget::ChooseDivision(int first, int count)
{
    CInterfaceSplitManager& split = *m_pPrivate->m_pSplitManager;
    const bool sync = ui->m_pSynchronousChkBox->isEnabled() && ui->m_pSynchronousChkBox->isChecked();
    const int target = qDizid::PlaybackDivisionFor(split.GetSplitType(), first, count, sync);
    if (target != split.GetSplitType())
        split.ReDisplay(target);
    ui->m_pSynchronousChkBox->setEnabled(split.GetSplitType() == CInterfaceSplitManager::Split2x2_4);
}

void CPlayBackWidget::ReadConditions()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    QDate first;
    QDate last;
    ui->m_pCalendarWidget->GetSelectedDate(first, last);
    state.m_tmSearchStart = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
    state.m_tmSearchStop = QDateTime(last, QTime(23, 59, 59)).toSecsSinceEpoch();
    QDate from;
    QDate to;
    GetRangDate(from, to);
    ui->m_pMultiTimeSlider->SetTimeRange(from, to);
    const bool card = ui->m_pCardCkBox->isChecked() && ui->m_pCardCkBox->isEnabled();
    state.m_strCardNo =
        card ? qDizid::ConvertFromUnicodeQString(ui->m_pCardLEdit->text(), true) : std::string();
    state.m_iRecordType = ui->m_pRecordTypeComboBox->currentData(Qt::UserRole).toInt();
}

void CPlayBackWidget::GetRangDate(QDate& first, QDate& last) const
{
    QDate from;
    QDate to;
    ui->m_pCalendarWidget->GetSelectedDate(from, to);
    qint64 start = QDateTime(from, QTime(0, 0)).toSecsSinceEpoch();
    qint64 end = QDateTime(to, QTime(23, 59, 59)).toSecsSinceEpoch();
    const auto& remotes = m_pPrivate->m_mapPlaybackRemote;
    for (auto it = remotes.begin(); it != remotes.end(); ++it)
    {
        if (static_cast<int>(it.key()) == m_pPrivate->m_iSelectWnd)
            continue;
        long begin = 0;
        long stop = 0;
        LastSearchRange(*it.value(), begin, stop);
        if (begin == 0 || stop == 0)
            continue;
        start = std::min<qint64>(start, begin);
        end = std::max<qint64>(end, stop);
    }
    first = QDateTime::fromSecsSinceEpoch(start).date();
    last = QDateTime::fromSecsSinceEpoch(end).date();
}

void CPlayBackWidget::FillTimeLevels()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    CMultiTimeSlider* bars = ui->m_pMultiTimeSlider;
    const QComboBox* types = ui->m_pRecordTypeComboBox;
    for (int w = state.m_iSearchStartWnd; w < state.m_iSearchStartWnd + state.m_iSearchCount; ++w)
    {
        bars->ClearTimeLevel(w);
        if (state.m_iRecordType == CRecordFileTypeModel::kAll)
        {
            for (int row = 0; row < types->count(); ++row)
                if (types->itemData(row).toInt() != CRecordFileTypeModel::kAll)
                    bars->AddTimeLevel(w, types->itemIcon(row), types->itemText(row),
                                       types->itemData(row).toInt());
        }
        else
        {
            bars->AddTimeLevel(w, types->currentData(Qt::DecorationRole).value<QIcon>(), types->currentText(),
                               state.m_iRecordType);
            if (state.m_iRecordType == 1 || state.m_iRecordType == 2)
            {
                for (int code : {3, 4})
                {
                    const int row = types->findData(code);
                    if (row >= 0)
                        bars->AddTimeLevel(w, types->itemIcon(row), types->itemText(row), code);
                }
            }
        }
        if (state.IsSupportTag(w))
            bars->AddTimeLevel(w, QIcon(QStringLiteral(":images/public/Timeslider/IconTag.png")), tr("Tag"),
                               CPlaybackSearchThread::kTagLevel);
        if (state.IsSupportSmart(w))
            bars->AddTimeLevel(w, QIcon(QStringLiteral(":images/public/Timeslider/IconSmart.png")),
                               tr("Smart Search"), CPlaybackSearchThread::kSmartLevel);
    }
}

bool CPlayBackWidget::RunSearch()
{
    CPlaybackSearchThread thread(m_pPrivate.get(), CPlaybackSearchThread::SearchAll);
    const bool finished = thread.ExecWithBusyBox(this);
    // Also after a cancel: the bars show what was found.
    OnSearchFinished();
    return finished;
}

void CPlayBackWidget::OnSearchFinished()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    CMultiTimeSlider* bars = ui->m_pMultiTimeSlider;
    bars->ClearAllTimeRectSeries();
    bars->AddTime(state.m_mapRecordSegments);
    bars->AddTime(state.m_mapSmartSegments);
    bars->AddTime(state.m_mapTagSegments);
}

// ---- playback ------------------------------------------------------------------------------

void CPlayBackWidget::OnStartPlayback(int iIndex, time_t tmClick)
{
    if (iIndex < 0 || iIndex >= kWindowCount)
        return;
    const bool sync = ui->m_pSynchronousChkBox->isEnabled() && ui->m_pSynchronousChkBox->isChecked();
    if (sync && iIndex <= 3)
        StartSyncPlayback(iIndex, tmClick);
    else
        StartSinglePlayback(iIndex, tmClick);
}

void CPlayBackWidget::StartSyncPlayback(int iIndex, time_t tmClick)
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    struct tagStart
    {
        int window;
        Dizid::CPlaybackRemote* remote;
        void* playWnd;
    };
    int speed = 0;
    std::vector<tagStart> starts;
    const QMap<unsigned int, Dizid::CPlaybackRemote*> remotes = state.m_mapPlaybackRemote;
    for (auto it = remotes.begin(); it != remotes.end() && it.key() <= 3; ++it)
    {
        const int w = static_cast<int>(it.key());
        Dizid::CPlaybackRemote* remote = it.value();
        const StreamHandle camera = remote->GetStream();
        if (camera.Empty())
            continue;
        if (w != iIndex)
            speed = remote->m_player.GetSpeedStep();
        if (MayPlayBack(camera) && !remote->m_player.IsPlayback())
            starts.push_back({w, remote, state.Window(w)->GetPlayWndId()});
    }
    // The starts, the common time and the pace wait on the devices: on a worker, in this order.
    std::vector<int> failed;
    Dizid::SynPlaybackRemote* sync = state.m_pSynPlayback;
    Dizid::CPlaybackRemote* chosen = state.Remote(iIndex);
    CBusyCall::Run(
        this, tr("Please wait..."),
        [&](const CBusyToken&)
        {
            for (const tagStart& start : starts)
                if (!start.remote->StartPlayback(start.playWnd, static_cast<long>(tmClick)))
                    failed.push_back(start.window);
            if (sync != nullptr)
                sync->SetSyncPlaybackTime(static_cast<long>(tmClick));
            if (chosen != nullptr)
                chosen->m_player.SetSpeedTo(speed);
        },
        false, CBusyCall::PageLock::ModalOnly);
    for (int w : failed)
        state.ShowErrorCode(w);
}

void CPlayBackWidget::StartSinglePlayback(int iIndex, time_t tmClick)
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    Dizid::CPlaybackRemote* remote = state.Remote(iIndex);
    const StreamHandle camera = remote != nullptr ? remote->GetStream() : StreamHandle();
    if (camera.Empty())
        return;
    if (!MayPlayBack(camera))
    {
        ShowNotice(PlaybackRefusal(camera));
        return;
    }
    const bool seek = remote->m_player.IsPlayback();
    void* playWnd = state.Window(iIndex)->GetPlayWndId();
    const long time = static_cast<long>(tmClick);
    bool done = false;
    CBusyCall::Run(
        this, tr("Please wait..."),
        [&](const CBusyToken&)
        { done = seek ? remote->SetPlaybackTime(time) : remote->StartPlayback(playWnd, time); },
        false, CBusyCall::PageLock::ModalOnly);
    if (!done)
        state.ShowErrorCode(iIndex);
}

void CPlayBackWidget::OnSynchronous(bool on)
{
    for (QToolButton* button : {ui->m_pOneCutBtn, ui->m_pFourCutBtn, ui->m_pNineBtn, ui->m_pMoreCutBtn})
        button->setEnabled(!on);
    Dizid::SynPlaybackRemote* sync = m_pPrivate->m_pSynPlayback;
    if (sync == nullptr)
        return;
    if (!on)
    {
        sync->StopSyncPlayback();
        return;
    }
    if (!sync->IsSyncPlaying())
        sync->StartSyncPlayback();
    Dizid::CPlaybackRemote* selected = m_pPrivate->GetSelectedPlaybackRemote();
    if (selected == nullptr)
        return;
    std::vector<Dizid::CPlaybackRemote*> others;
    for (int w = 0; w <= 3; ++w)
    {
        Dizid::CPlaybackRemote* remote = m_pPrivate->Remote(w);
        if (remote != nullptr && remote != selected)
            others.push_back(remote);
    }
    // Each member's seek waits for its device's header, each speed change for its device.
    bool moved = false;
    CBusyCall::Run(
        this, tr("Please wait..."),
        [&](const CBusyToken&)
        {
            moved = sync->SetSyncPlaybackTime(selected->m_player.GetOSDTime());
            if (!moved)
                return;
            const int step = selected->m_player.GetSpeedStep();
            for (Dizid::CPlaybackRemote* remote : others)
                remote->m_player.SetSpeedTo(step);
        },
        false, CBusyCall::PageLock::ModalOnly);
    if (moved)
        return;
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(sync, QString(), tr("Set Synchronizing playback failed!"), this);
}

// ---- card filter, record days, calendar ----------------------------------------------------

void CPlayBackWidget::OnCheckBoxChanged(const QModelIndex&, const QModelIndex&)
{
    InitCardCheckBox();
    OfferSearch();
}

// Rights are the logged-in user's: a user switch, or the page shown again after rights changed,
// offers again what the user may search and play.
void CPlayBackWidget::OfferByRights()
{
    OfferSearch();
    for (CPlaybackWnd* window : m_pPrivate->m_vecPlaybackWnd)
        window->OfferPlay();
}

void CPlayBackWidget::InitCardCheckBox()
{
    ui->m_pCardCkBox->setEnabled(false);
    ui->m_pCardLEdit->setEnabled(false);
    const auto* abilities = Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    for (const QModelIndex& camera : TickedCameraRows())
    {
        if (abilities->IsATMDevice(HostDeviceType(m_pGroupModel->GetHStreamByIndex(camera))))
            continue;
        ui->m_pCardCkBox->setChecked(false);
        ui->m_pCardLEdit->clear();
        ui->m_pCardCkBox->setEnabled(false);
        ui->m_pCardLEdit->setEnabled(false);
        return;
    }
    ui->m_pCardCkBox->setEnabled(true);
    ui->m_pCardLEdit->setEnabled(ui->m_pCardCkBox->isChecked());
}

void CPlayBackWidget::OnCheckRemoteFile()
{
    qDebug("=============qf============== into OnCheckRemoteFile");
    const StreamHandle camera =
        m_pGroupModel != nullptr ? m_pGroupModel->GetHStreamByIndex(ui->m_pPlayBackTreeView->currentIndex())
                                 : StreamHandle();
    if (camera.Empty())
    {
        qDebug("=============qf============== hStream.Empty()");
        ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::RecordDay);
        return;
    }
    CCalendarWidget* calendar = ui->m_pCalendarWidget;
    const QDate selected = calendar->SelectedDate();
    int year = selected.year();
    int month = selected.month();
    if (calendar->YearShown() != year || calendar->MonthShown() != month)
    {
        year = calendar->YearShown();
        month = calendar->MonthShown();
    }
    qDebug("=============qf==============  iYear=%d,iMonth=%d", year, month);
    const QDate first(year, month, 1);
    m_pCheckFileThread->StartCheck(first, first.addMonths(1).addDays(-1), camera, false);
}

void CPlayBackWidget::OnRemoteCheckFinish()
{
    CCalendarWidget* calendar = ui->m_pCalendarWidget;
    calendar->RemoveAllDayTick(CCalendarWidget::RecordDay);
    std::vector<QDate> days;
    m_pCheckFileThread->GetExistFileDate(days);
    for (const QDate& day : days)
        calendar->SetDayTick(day, CCalendarWidget::RecordDay);
}

void CPlayBackWidget::OnClickedCalendar(const QDate& date)
{
    Dizid::CPlaybackRemote* remote = m_pPrivate->GetSelectedPlaybackRemote();
    if (remote == nullptr || remote->GetStream().Empty())
        return;
    long begin = 0;
    long end = 0;
    LastSearchRange(*remote, begin, end);
    qint64 t = QDateTime(date, QTime(12, 0)).toSecsSinceEpoch();
    t = std::min<qint64>(std::max<qint64>(t, begin), end);
    ui->m_pMultiTimeSlider->OnPlayTime(QDateTime(QDateTime::fromSecsSinceEpoch(t).date(), QTime(12, 0)));
}

// ---- sound and downloads -------------------------------------------------------------------

void CPlayBackWidget::OnOpenVoice(bool open)
{
    Dizid::CPlaybackRemote* remote = m_pPrivate->GetSelectedPlaybackRemote();
    if (remote == nullptr)
        return;
    if (open)
        remote->OpenSound();
    else
        remote->m_player.Port().CloseSound();
}

void CPlayBackWidget::OnVolumeChanged(int iValue)
{
    Dizid::CPlaybackRemote* remote = m_pPrivate->GetSelectedPlaybackRemote();
    if (remote == nullptr || remote->SetVolume(static_cast<unsigned short>(iValue)))
        return;
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(remote, QString(), tr("Set volume failed!"), this);
}

void CPlayBackWidget::StopAllDownLoad()
{
    const QMap<unsigned int, Dizid::CPlaybackRemote*> remotes = m_pPrivate->m_mapPlaybackRemote;
    if (std::none_of(remotes.begin(), remotes.end(),
                     [](const Dizid::CPlaybackRemote* remote)
                     { return remote->m_downloader.IsDownloading(); }))
        return;
    // Each stop joins its download's worker, which may be waiting on the device for the next file's start.
    CBusyCall::Run(this, tr("Please wait..."),
                   [&remotes](const CBusyToken&)
                   {
                       for (Dizid::CPlaybackRemote* remote : remotes)
                           if (remote->m_downloader.IsDownloading())
                               remote->StopDownload();
                   });
}
