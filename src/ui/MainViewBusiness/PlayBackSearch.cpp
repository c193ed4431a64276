#include "PlayBackSearch.h"

#include "PreviewServices.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"

#include <QDateTime>
#include <QDebug>

#include <cstring>

using Dizid::CHandle;
using Dizid::CPlaybackFile;
using Dizid::CPlaybackRemote;
using Dizid::CStream;

namespace
{
constexpr unsigned int s_nSearchAllTypes = 255;

// Owned copies of an engine list, so no reader depends on the engine's record pools.
PlaybackFileList CopyFiles(const std::vector<CPlaybackFile*>& files)
{
    PlaybackFileList copies;
    copies.reserve(files.size());
    for (const CPlaybackFile* file : files)
        if (file)
            copies.push_back(std::shared_ptr<CPlaybackFile>(file->Duplicate(file->m_tBeginTime, -1)));
    return copies;
}

// Clears the running mark however the search thread ends, unless the thread handed the mark
// over itself.
class CRunningMarkGuard
{
public:
    CRunningMarkGuard(DOD_Mutex& lock, bool& running) : m_lock(lock), m_running(running) {}
    ~CRunningMarkGuard()
    {
        if (!m_released)
        {
            DOD_MutexGuard guard(m_lock);
            m_running = false;
        }
    }
    void Release() { m_released = true; }

private:
    DOD_Mutex& m_lock;
    bool& m_running;
    bool m_released = false;
};
} // namespace

void tagRemotePlaybackData::SetText(const char* text)
{
    std::memset(szText, 0, sizeof(szText));
    if (text)
        std::strncpy(szText, text, MaxTextBytes);
}

CPlayBackSearch::CPlayBackSearch(int iWndID, QObject* parent)
    : QObject(parent), m_pEngine(std::make_unique<CPlaybackRemote>()), m_iWndID(iWndID)
{
    qRegisterMetaType<Dizid::PlaybackRemoteNotice::StateType>("CPlaybackRemote::StateType");
    qRegisterMetaType<REMOTE_PLAYBACK_DATA>("REMOTE_PLAYBACK_DATA");
    m_pEngine->SetStream(CHandle<CStream>());
    RegisterWith(m_pEngine.get());
    connect(this, &CPlayBackSearch::SignalSearchError, this, &CPlayBackSearch::OnSearchError,
            Qt::QueuedConnection);
}

CPlayBackSearch::~CPlayBackSearch()
{
    m_pEngine->StopFind();
    StopSearch();
    UnregisterWith(m_pEngine.get());
    m_pEngine.reset();
}

bool CPlayBackSearch::StartSearch(CHandle<CStream>& camera, QDate& date)
{
    try
    {
        if (camera.Empty())
            return false;
        camera->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    DOD_MutexGuard guard(m_lock);
    if (m_bRunning)
    {
        m_hStream = camera;
        m_date = date;
        m_bRestart = true;
        return true;
    }
    WaitThread();
    // Another camera or day drops the old tags; the same one keeps them for a pass that may
    // not search tags (a download running).
    if (!(camera == m_hStream && date == m_date))
        m_tags.clear();
    m_hStream = camera;
    m_date = date;
    m_bRestart = false;
    m_hThread = DOD_Thread_Create(&CPlayBackSearch::SearchThread, this, 0);
    if (!m_hThread)
    {
        qDebug() << "qc---Start callback search thread fail!";
        return false;
    }
    m_bRunning = true;
    return true;
}

bool CPlayBackSearch::StopSearch()
{
    WaitThread();
    DOD_MutexGuard guard(m_lock);
    m_bRunning = false;
    return true;
}

void CPlayBackSearch::WaitThread()
{
    DOD_HANDLE thread = nullptr;
    {
        DOD_MutexGuard guard(m_lock);
        std::swap(thread, m_hThread);
    }
    if (thread)
        DOD_Thread_Wait(thread);
}

bool CPlayBackSearch::ReStartSearch()
{
    CHandle<CStream> camera;
    QDate date;
    {
        DOD_MutexGuard guard(m_lock);
        m_bTagRefresh = true;
        camera = m_hStream;
        date = m_date;
    }
    if (StartSearch(camera, date))
        return true;
    // Nothing runs: the next search of the page reports the window again.
    DOD_MutexGuard guard(m_lock);
    if (!m_bRunning)
        m_bTagRefresh = false;
    return false;
}

bool CPlayBackSearch::GetResult(PlaybackFileList& files) const
{
    DOD_MutexGuard guard(m_lock);
    files = m_records;
    return true;
}

bool CPlayBackSearch::GetTagFiles(PlaybackFileList& files) const
{
    DOD_MutexGuard guard(m_lock);
    files = m_tags;
    return !files.empty();
}

time_t CPlayBackSearch::GetStartSearchTime() const
{
    const QDate date = GetSearchDate();
    if (!date.isValid())
        return 0;
    return static_cast<time_t>(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
}

QDate CPlayBackSearch::GetSearchDate() const
{
    DOD_MutexGuard guard(m_lock);
    return m_date;
}

bool CPlayBackSearch::IsSameSearchCondition(CHandle<CStream>& camera, QDate& date) const
{
    DOD_MutexGuard guard(m_lock);
    return camera == m_hStream && date == m_date;
}

bool CPlayBackSearch::IsSearching() const
{
    DOD_MutexGuard guard(m_lock);
    return m_bRunning;
}

void CPlayBackSearch::DaySpan(const QDate& date, long& begin, long& end)
{
    begin = static_cast<long>(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
    end = static_cast<long>(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
}

void* CPlayBackSearch::SearchThread(void* param)
{
    static_cast<CPlayBackSearch*>(param)->SearchProcess();
    return nullptr;
}

void CPlayBackSearch::SearchProcess()
{
    DIZID_LOG_DBG("[qc][CPlayBackSearch::SearchProcess]Start remote file search success!");
    CRunningMarkGuard running(m_lock, m_bRunning);
    bool ok = true;
    int reported = m_iWndID;
    for (;;)
    {
        CHandle<CStream> camera;
        QDate date;
        {
            DOD_MutexGuard guard(m_lock);
            camera = m_hStream;
            date = m_date;
        }
        try
        {
            ok = SearchOnce(camera, date);
        }
        catch (const Dizid::CHandleException&)
        {
            ok = false;
        }
        DOD_MutexGuard guard(m_lock);
        if (ok && m_bRestart)
        {
            m_bRestart = false;
            continue;
        }
        // The end is decided in the same hold as the look at the restart request: a request
        // cannot land between them and be dropped.
        if (m_bTagRefresh)
            reported = -1;
        m_bTagRefresh = false;
        m_bRestart = false;
        m_bRunning = false;
        running.Release();
        break;
    }
    if (ok)
        emit SearchFinish(reported);
    else
        emit SearchFailed(reported);
    DIZID_LOG_DBG("[qc][CPlayBackSearch::SearchProcess]Stop remote file search success!");
}

bool CPlayBackSearch::SearchOnce(const CHandle<CStream>& camera, const QDate& date)
{
    long begin = 0;
    long end = 0;
    DaySpan(date, begin, end);
    const bool playing = m_pEngine->m_player.IsPlayback();
    const bool downloading = m_pEngine->m_downloader.IsDownloading();
    if (!playing && !downloading)
    {
        m_pEngine->SetStream(camera);
        g_LoginNVR(camera);
        {
            DOD_MutexGuard guard(m_lock);
            m_records.clear();
        }
        std::vector<CPlaybackFile*> found;
        if (!m_pEngine->FindRocordFiles(found, begin, end, s_nSearchAllTypes, Dizid::LockedType::All, ""))
        {
            const uint64_t code = m_pEngine->GetLastErrorCode();
            emit SignalSearchError(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
                static_cast<unsigned int>(code >> 32), static_cast<unsigned int>(code & 0xFFFFFFFFu)));
            return false;
        }
        if (found.empty())
            qDebug() << "qc---No record file in the day.";
        PlaybackFileList copies = CopyFiles(found);
        DOD_MutexGuard guard(m_lock);
        m_records.swap(copies);
    }
    if (!downloading)
    {
        std::vector<CPlaybackFile*> tags;
        if (m_pEngine->FindLabelFiles(tags, begin, end, ""))
        {
            PlaybackFileList copies = CopyFiles(tags);
            DOD_MutexGuard guard(m_lock);
            m_tags.swap(copies);
        }
    }
    return true;
}

void CPlayBackSearch::OnSearchError(const QString& text)
{
    qDizid::NoticeWithEvent(text, nullptr);
}

void CPlayBackSearch::LogClipSaved(const CHandle<CStream>& camera, const Dizid::tagClipFileData& clip)
{
    int group = -1;
    int cameraLsh = -1;
    int channel = -1;
    if (!camera.Empty())
        GetLSHByStream(group, cameraLsh, channel, camera);
    auto* logs = Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance();
    const uint32_t user = qDizid::CurrentUserLSH();
    const std::string started = qDizid::ConvertFromUnicodeQString(tr("Start Remote Playback Record"), true);
    const std::string stopped = qDizid::ConvertFromUnicodeQString(tr("Stop Remote Playback Record"), true);
    logs->AddOperationLog(uint32_t(-1), uint32_t(group), camera->GetLSH(), m_tClipStart,
                          Dizid::OpLog::StartRemotePlayback, started, user, false, 0, false, 0);
    logs->AddOperationLog(uint32_t(-1), uint32_t(group), camera->GetLSH(), time(nullptr),
                          Dizid::OpLog::StopRemotePlayback, stopped, user, false, 0, true, clip.LSH);
}

void CPlayBackSearch::Update()
{
    if (!m_pEngine)
        return;
    using S = Dizid::PlaybackRemoteNotice;
    const CPlaybackRemote::StateType code = m_pEngine->GetState();
    REMOTE_PLAYBACK_DATA data;
    unsigned int lsh = Dizid::INVALID_LSH;
    try
    {
        CHandle<CStream> camera = m_pEngine->GetStream();
        if (!camera.Empty())
            lsh = camera->GetLSH();
        const Dizid::CStreamDownloader& downloader = m_pEngine->m_downloader;
        switch (code)
        {
        case S::PlaybackStarted:
        case S::PlaybackNextFile:
            emit SignalUpdateSwitchFile();
            break;
        case S::ClipStarted:
            m_tClipStart = time(nullptr);
            break;
        case S::ClipSaved:
        {
            const Dizid::tagClipFileData clip = m_pEngine->m_player.Port().GetClipFile();
            LogClipSaved(camera, clip);
            data.SetText(clip.FilePath);
            break;
        }
        case S::DownloadStarted:
            g_WriteUserLog(Dizid::OpLog::StartPlaybackDownload, camera);
            break;
        case S::DownloadStopped:
            g_WriteUserLog(Dizid::OpLog::StopPlaybackDownload, camera);
            data.iFileIndex = downloader.GetLastIndex();
            data.SetText(downloader.GetSavedPath().c_str());
            break;
        case S::DownloadAllDone:
            g_WriteUserLog(Dizid::OpLog::StopPlaybackDownload, camera);
            break;
        case S::DownloadException:
            g_WriteUserLog(Dizid::OpLog::StopPlaybackDownload, camera);
            data.iFileIndex = downloader.GetLastIndex();
            break;
        case S::DownloadNextFile:
            data.iFileIndex = downloader.GetCurIndex();
            break;
        case S::DownloadFileDone:
            data.iFileIndex = downloader.GetLastIndex();
            data.SetText(downloader.GetSavedPath().c_str());
            break;
        default:
            break;
        }
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    emit UpdatePlayStateSig(code, data, lsh);
}
