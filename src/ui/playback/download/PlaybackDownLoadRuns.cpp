// The running side of the download dialog: the checks of "DownLoad", the mode chain file -> time
// -> tag, statuses, progress, stops and the controller's download states.
#include "module/InfoMgr/DataProcess/DataField.h"
#include "ui/playback/download/PlaybackDownLoad.h"

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/ObservablePlaybackRemote.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/models/StandardItemModel.h"
#include "ui/playback/download/DataDistributionThread.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include "ui_PlaybackDownLoad.h"

#include <ctime>

namespace
{

using State = Dizid::CObservablePlaybackRemote::StateType;
using Run = CDownloadRunModel;

// The camera's name, empty when it is gone.
QString CameraName(const Dizid::CHandle<Dizid::CStream>& camera)
{
    try
    {
        return camera.Empty() ? QString() : qDizid::ConvertToUnicode(camera->GetName().c_str(), true);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

bool Within(const QDateTime& t, const QDateTime& begin, const QDateTime& end)
{
    return begin <= t && t <= end;
}

} // namespace

void CPlaybackDownLoad::ShowNotice(const QString& text, bool isPath)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, this, isPath);
}

void CPlaybackDownLoad::ShowNoticeAndEvent(const QString& text)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
}

void CPlaybackDownLoad::OnDownLoad()
{
    if (!IsEnableDownLoad())
        return;
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    if (!g_VerifyPrivilege(Dizid::Right::DownloadRemoteFile, remote->GetStream(), this,
                           qDizid::NoPrivilegeSilent))
    {
        ShowNotice(CameraName(remote->GetStream()) + " " + tr("No remote download privilege."));
        return;
    }
    if (IsDownloading())
        return;
    emit SignalBeginDownLoad();
    for (int period = 0; period < kPeriods; ++period)
        PeriodBar(period)->setValue(0);
    if (CheckTimeOverlap())
        return;
    DownloadSwitch();
}

bool CPlaybackDownLoad::IsEnableDownLoad()
{
    if (Remote() == nullptr)
        return false;
    if (!IsDownloading())
        return true;
    if (m_pRun->CheckSpace() == 0)
        return true;
    OnStopDonload();
    ShowNoticeAndEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_pRun->DiskError()));
    return false;
}

bool CPlaybackDownLoad::CheckTimeOverlap()
{
    QList<QPair<QDateTime, QDateTime>> periods;
    for (int period = 0; period < kPeriods; ++period)
    {
        if (!PeriodBox(period)->isChecked())
            continue;
        if (!(Begin(period) < End(period)))
        {
            ShowNotice(tr("The segment") + QString(" %1 ").arg(period + 1) +
                       tr("the start time should be earlier than end time."));
            return true;
        }
        periods.append({Begin(period), End(period)});
    }
    for (int a = 0; a < periods.size(); ++a)
    {
        for (int b = 0; b < periods.size(); ++b)
        {
            if (a != b && (Within(periods[b].first, periods[a].first, periods[a].second) ||
                           Within(periods[b].second, periods[a].first, periods[a].second)))
            {
                ShowNotice(tr("The time cross."));
                return true;
            }
        }
    }
    return false;
}

bool CPlaybackDownLoad::IsHasFile() const
{
    bool period = false;
    for (int i = 0; i < kPeriods; ++i)
        period = period || PeriodBox(i)->isChecked();
    return Run::AnyTicked(m_pFileModel) || period || Run::AnyTicked(m_pTagModel);
}

bool CPlaybackDownLoad::IsHasFile(const QDateTime& begin, const QDateTime& end) const
{
    for (const Dizid::CPlaybackFile* file : m_pPrivate->m_mapRecordFiles.value(m_iWndID))
    {
        const QDateTime fileBegin = QDateTime::fromSecsSinceEpoch(file->m_tBeginTime);
        const QDateTime fileEnd = QDateTime::fromSecsSinceEpoch(file->m_tEndTime);
        if (Within(begin, fileBegin, fileEnd) || Within(end, fileBegin, fileEnd) ||
            (begin <= fileBegin && fileEnd <= end))
            return true;
    }
    return false;
}

void CPlaybackDownLoad::DownloadSwitch()
{
    if (Run::AnyTicked(m_pFileModel))
        DownloadByFile();
    else if (PeriodBox(0)->isChecked() || PeriodBox(1)->isChecked() || PeriodBox(2)->isChecked() ||
             PeriodBox(3)->isChecked())
        DownloadByTime();
    else if (Run::AnyTicked(m_pTagModel))
        DownloadByTag();
}

void CPlaybackDownLoad::DownloadByFile()
{
    DownloadRows(ModeFile, m_pFileModel, m_pPrivate->m_mapRecordFiles.value(m_iWndID));
}

void CPlaybackDownLoad::DownloadByTag()
{
    DownloadRows(ModeTag, m_pTagModel, m_pPrivate->m_mapTagFiles.value(m_iWndID));
}

void CPlaybackDownLoad::DownloadRows(Mode mode, QStandardItemModel* model,
                                     const std::vector<Dizid::CPlaybackFile*>& files)
{
    m_iDownloadMode = mode;
    std::vector<Dizid::CPlaybackFile*> list;
    std::vector<unsigned long> resumeIndexes;
    std::vector<unsigned int> resumeIds;
    // A row without an entry (the list replaced without a reset) is stale and left out.
    for (const int row : m_pRun->Start(model, static_cast<int>(files.size())))
    {
        const QVariant resume = model->item(row, kStatusColumn)->data(CDataDistributionThread::kResumeRole);
        if (resume.isValid() && resume.toUInt() != kNoResume)
        {
            resumeIndexes.push_back(static_cast<unsigned long>(list.size()));
            resumeIds.push_back(resume.toUInt());
        }
        list.push_back(files[size_t(row)]);
    }
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    if (StartOnWorker([&] { return remote->StartDownload(list, resumeIndexes, resumeIds); }))
        m_pRun->StartChecks();
    else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(remote, QString(), tr("Start remote download failed!"), this);
}

void CPlaybackDownLoad::DownloadByTime()
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    m_iDownloadMode = ModeTime;
    for (int period = 0; period < kPeriods; ++period)
    {
        if (!PeriodBox(period)->isChecked())
            continue;
        if (!IsHasFile(Begin(period), End(period)))
        {
            PeriodBox(period)->setChecked(false);
            continue;
        }
        const long begin = static_cast<long>(Begin(period).toSecsSinceEpoch());
        const long end = static_cast<long>(End(period).toSecsSinceEpoch());
        if (StartOnWorker([&] { return remote->StartDownloadByTime(begin, end); }))
            m_pRun->StartChecks();
        else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(remote, QString(), tr("Start remote download failed!"), this);
        return;
    }
}

bool CPlaybackDownLoad::StartOnWorker(const std::function<bool()>& start)
{
    // A start opens the device's stream and waits for its answer: the dialog stays painted meanwhile.
    return CBusyCall::Call<bool>(this, tr("Please wait..."), start).value_or(false);
}

void CPlaybackDownLoad::OnStopDonload()
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    m_pRun->StopRun(this, [remote] { remote->StopDownload(); });
}

void CPlaybackDownLoad::OnDownLoadCheck()
{
    IsEnableDownLoad();
    CheckTimeDownLoadProgress(kNoResume);
    CheckHDFreeSpace();
}

void CPlaybackDownLoad::CheckTimeDownLoadProgress(unsigned int position)
{
    if (m_iDownloadMode != ModeTime)
        return;
    if (position == kNoResume)
    {
        if (!IsDownloading())
            return;
        position = static_cast<unsigned int>(Remote()->m_downloader.GetTotalDownloadPos());
    }
    for (int period = 0; period < kPeriods; ++period)
    {
        if (PeriodBox(period)->isChecked())
        {
            PeriodBar(period)->setValue(static_cast<int>(position));
            return;
        }
    }
}

void CPlaybackDownLoad::UpdateState(bool running)
{
    ui->m_pFileView->setEnabled(!running);
    ui->m_pTagsView->setEnabled(!running);
    for (int period = 0; period < kPeriods; ++period)
    {
        PeriodBox(period)->setEnabled(!running);
        for (bool end : {false, true})
            PeriodEdit(period, end)->setEnabled(!running && PeriodBox(period)->isChecked());
    }
    ui->m_pStopBtn->setEnabled(running);
    ui->m_pSetSpeedBtn->setEnabled(running);
}

void CPlaybackDownLoad::SetStatus(int position, CDownloadRunModel::RowState state, unsigned int resume)
{
    if (m_pRun->SetState(position, state))
        m_pRun->StatusAt(position)->setData(resume, CDataDistributionThread::kResumeRole);
}

void CPlaybackDownLoad::WriteLog(const qDizid::CPlaybackRemoteEvent& event, Dizid::OpLog::Code type,
                                 const QString& text)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, event.GetFirst(), event.GetSecond(), time(nullptr), type,
        qDizid::ConvertFromUnicodeQString(text, true), qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH,
        false, Dizid::INVALID_LSH);
}

void CPlaybackDownLoad::OnPlaybackRemoteEvent(const qDizid::CPlaybackRemoteEvent& event)
{
    const bool rows = m_iDownloadMode != ModeTime;
    switch (event.GetState())
    {
    case State::DownloadStarted:
        UpdateState(true);
        OnUpdateDownloadBtnState();
        WriteLog(event, Dizid::OpLog::StartPlaybackDownload, tr("Start Remote Files Download"));
        break;
    case State::DownloadStopped:
        OnStopped(event);
        break;
    case State::DownloadAllDone:
        OnAllDone(event);
        break;
    case State::DownloadException:
    case State::DownloadOverLimit:
        OnException(event);
        break;
    case State::DownloadOverSpan:
        OnOverSpan(event);
        break;
    case State::DownloadDiskLimit:
        m_pRun->SetDiskError(static_cast<unsigned int>(qDizid::SpaceNotEnough));
        OnDiskLimit(event);
        break;
    case State::DownloadNextFile:
        if (rows)
            m_pRun->SetState(event.GetCurrentDownloadIndex(), Run::RowDownloading);
        break;
    case State::DownloadFileDone:
        OnFileDone(event);
        break;
    default:
        break;
    }
}

void CPlaybackDownLoad::EndRun()
{
    m_pRun->StopChecks();
    UpdateState(false);
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::ShowRunEnd(const qDizid::CPlaybackRemoteEvent& event,
                                   CDownloadRunModel::RowState state, unsigned int resume)
{
    if (m_iDownloadMode == ModeTime)
    {
        CheckTimeDownLoadProgress(static_cast<unsigned int>(event.GetTotalDownloadPos()));
        return;
    }
    SetStatus(event.GetLastDownloadIndex(), state, resume);
    // An ended run downloads nothing: a row still "Downloading" (a file that could not be saved,
    // after which the run went on) ends with the run, with nothing kept to resume.
    const Run::RowState left = state == Run::RowCompleted ? Run::RowException : state;
    for (const int position : m_pRun->PositionsIn(Run::RowDownloading))
        SetStatus(position, left, kNoResume);
}

void CPlaybackDownLoad::OnStopped(const qDizid::CPlaybackRemoteEvent& event)
{
    EndRun();
    const unsigned int diskError = m_pRun->TakeDiskError();
    // A stop forced by the disk check keeps the saved part for a resume.
    if (diskError != 0)
        ShowRunEnd(event, Run::RowDiskFull, static_cast<unsigned int>(event.GetValue()));
    else
        ShowRunEnd(event, Run::RowManualStop, kNoResume);
    ShowNotice(QString::fromLocal8Bit(event.GetDownloadFile().FilePath), true);
    WriteLog(event, Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
    if (diskError != 0)
        ShowNoticeAndEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(diskError));
}

void CPlaybackDownLoad::OnAllDone(const qDizid::CPlaybackRemoteEvent& event)
{
    EndRun();
    WriteLog(event, Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
    if (m_iDownloadMode == ModeTime)
    {
        CheckTimeDownLoadProgress(static_cast<unsigned int>(event.GetTotalDownloadPos()));
        for (int period = 0; period < kPeriods; ++period)
        {
            if (PeriodBox(period)->isChecked())
            {
                PeriodBox(period)->setChecked(false);
                break;
            }
        }
    }
    if (IsHasFile())
        DownloadSwitch();
    else
        ShowNotice(m_pRun->CompletedText(m_strTitleText));
}

void CPlaybackDownLoad::OnException(const qDizid::CPlaybackRemoteEvent& event)
{
    EndRun();
    ShowNotice(m_strTitleText.isEmpty() ? tr("Download Exception.")
                                        : m_strTitleText + QLatin1Char(' ') + tr("Download Exception."));
    ShowRunEnd(event, Run::RowException, static_cast<unsigned int>(event.GetValue()));
}

// The device went on sending past the asked span and the downloader ended the job there: the
// file holds what was asked.
void CPlaybackDownLoad::OnOverSpan(const qDizid::CPlaybackRemoteEvent& event)
{
    EndRun();
    ShowRunEnd(event, Run::RowCompleted, kNoResume);
    ShowNotice(QString::fromLocal8Bit(event.GetDownloadFile().FilePath), true);
    WriteLog(event, Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
}

// The downloader ended the job when the free space fell below the limit: the part is saved
// and a later press continues it.
void CPlaybackDownLoad::OnDiskLimit(const qDizid::CPlaybackRemoteEvent& event)
{
    EndRun();
    const unsigned int diskError = m_pRun->TakeDiskError();
    ShowRunEnd(event, Run::RowDiskFull, static_cast<unsigned int>(event.GetValue()));
    WriteLog(event, Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
    ShowNoticeAndEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(diskError));
}

void CPlaybackDownLoad::OnFileDone(const qDizid::CPlaybackRemoteEvent& event)
{
    if (m_iDownloadMode != ModeTime)
    {
        const int position = event.GetCurrentDownloadIndex();
        QStandardItem* status = m_pRun->StatusAt(position);
        if (status == nullptr)
            return;
        status->setData(kNoResume, CDataDistributionThread::kResumeRole);
        m_pRun->CompleteFile(position);
    }
    m_pRun->NoteSavedFile(QString::fromLocal8Bit(event.GetDownloadFile().FilePath));
    ShowNotice(QString::fromLocal8Bit(event.GetDownloadFile().FilePath), true);
}
