#include "module/Playback/StreamDownloader.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DownloadSpanGuard.h"
#include "module/Playback/Private/DownloadWriter.h"
#include "module/Playback/Private/MediaFileFinisher.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "module/Playback/Private/StorageException.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Public/Singleton.h"
#include "platform/HostKit/HostKit.h"

#include <algorithm>
#include <mutex>

#include <unistd.h>

namespace Dizid
{

namespace
{
const tagClipFileData::FileTypes kDownloaded = tagClipFileData::FileTypes(1);
const char* const kFinishTag = "[qa][CStreamDownloader::StopDownloadFile]";

bool ReadSettings(tagSystemParamData& settings)
{
    return CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings);
}

std::string VideoFolder()
{
    tagSystemParamData settings;
    return ReadSettings(settings) ? GetText(settings.VideoFile) : std::string();
}

bool PreferNVR()
{
    tagSystemParamData settings;
    return ReadSettings(settings) && settings.PlaybackPriority == tagSystemParamData::PlaybackPriorities(1);
}

// A record of the caller's list, held without being owned.
std::shared_ptr<CPlaybackFile> Borrow(CPlaybackFile* file)
{
    return std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
}

std::shared_ptr<CPlaybackFile> Own(std::unique_ptr<CPlaybackFile> file)
{
    return std::shared_ptr<CPlaybackFile>(std::move(file));
}

// The last time in a media file, -1 when it cannot be read.
time_t FileEndTime(const std::string& path)
{
    std::unique_ptr<CMediaFileProbe> probe = CMediaFileProbe::Create();
    if (!probe->StartPlay(path))
        return -1;
    const time_t end = probe->GetFileEndTime();
    probe->StopPlay();
    return end;
}

// The bytes of a record expected in the part of [begin, end] it covers.
uint64_t ExpectedBytes(const CPlaybackFile& file, long begin, long end)
{
    const long b = file.m_tBeginTime;
    const long e = file.m_tEndTime;
    if (b >= begin && e <= end)
        return file.m_dwFileSize;
    const double part = static_cast<double>(std::min(e, end) - std::max(b, begin) + 1);
    const double whole = static_cast<double>(e - b + 1);
    return static_cast<uint64_t>(file.m_dwFileSize * part / whole + 0.5);
}
} // namespace

CStreamDownloader::CStreamDownloader(std::unique_ptr<CStreamSource> source,
                                     std::unique_ptr<CDownloadWriter> writer)
    : m_pSource(std::move(source)), m_pWriter(std::move(writer)),
      m_pSpanGuard(std::make_unique<CDownloadSpanGuard>()), m_hFirstData(nullptr)
{
    SetSpaceQuery(nullptr);
    m_pSource->SetCallBack(&CStreamDownloader::DownloadStream, this);
    if (DOD_SemCreate(&m_hFirstData, 0) != 0)
        m_hFirstData = nullptr;
}

CStreamDownloader::~CStreamDownloader()
{
    StopDownload(true);
    m_bParamSet = false;
    if (m_hFirstData != nullptr)
        DOD_SemDestroy(&m_hFirstData);
}

// ---- settings -----------------------------------------------------------------------

void CStreamDownloader::SetSpaceQuery(SpaceQuery query)
{
    DOD_MutexGuard lock(m_workMutex);
    if (query)
    {
        m_spaceQuery = std::move(query);
        return;
    }
    m_spaceQuery = [](const std::string& folder) -> int64_t
    {
        unsigned long long free = 0;
        if (GetLocalDriveSpace(folder.c_str(), nullptr, &free) != 0)
            return -1;
        return static_cast<int64_t>(free);
    };
}

bool CStreamDownloader::SetParams(const CStreamDownloaderParam* param)
{
    std::unique_ptr<const CStreamDownloaderParam> taken(param);
    DOD_MutexGuard lock(m_workMutex);
    if (taken == nullptr || m_nCurIndex != -1)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    m_pParam = std::move(taken);
    m_bParamSet = true;
    return true;
}

void CStreamDownloader::Disable()
{
    StopDownload(true);
    m_bParamSet = false;
}

bool CStreamDownloader::SetDownloadSpeed(unsigned int speed)
{
    m_nSpeed = speed;
    // The flow control comes from the UI thread; the worker holds the job lock across the next
    // file's start, which waits for the device.  Marked before the try, so a holder that already
    // gave the device the speed before leaves the mark for its next poll.
    m_bSpeedPending = true;
    std::unique_lock<DOD_Mutex> lock(m_workMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return true;
    m_bSpeedPending = false;
    if (m_nCurIndex == -1 || m_pSource->SetStreamSpeed(speed))
        return true;
    SetLastErrorCode(m_pSource->GetLastErrorCode());
    return false;
}

// ---- starting a job -------------------------------------------------------------------

bool CStreamDownloader::Download(const std::vector<CPlaybackFile*>& files,
                                 const std::vector<unsigned long>& resumeIndexes,
                                 const std::vector<unsigned int>& resumeClipIDs)
{
    StopDownload(false);
    if (!m_bParamSet || files.empty() || resumeIndexes.size() != resumeClipIDs.size())
        return false;
    {
        DOD_MutexGuard lock(m_workMutex);
        m_vecFiles = files;
        m_vecResumeIndexes = resumeIndexes;
        m_vecResumeClipIDs = resumeClipIDs;
        m_bByTime = false;
        uint64_t total = 0;
        for (const CPlaybackFile* file : files)
            total += file->m_dwFileSize;
        ResetCounters(total);
        m_nCurIndex = 0;
        m_pCurFile = Borrow(files[0]);
    }
    if (!StartJob("[qa][CStreamDownloader::Download]"))
        return false;
    NotifyObservers(StateNextFile);
    NotifyObservers(StateStarted);
    m_bAnnounced = true;
    return true;
}

bool CStreamDownloader::DownloadByTime(const std::vector<CPlaybackFile*>& files, long begin, long end)
{
    StopDownload(false);
    if (!m_bParamSet || files.empty() || begin < 0 || end < begin)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    {
        DOD_MutexGuard lock(m_workMutex);
        m_bPreferNVR = PreferNVR();
        m_vecFiles = files;
        m_vecResumeIndexes.clear();
        m_vecResumeClipIDs.clear();
        m_bByTime = true;
        m_tRangeBegin = begin;
        m_tRangeEnd = end;
        uint64_t total = 0;
        for (const CPlaybackFile* file : files)
        {
            if (file->m_tEndTime <= begin)
                continue;
            if (file->m_tBeginTime >= end)
                break;
            total += ExpectedBytes(*file, begin, end);
        }
        ResetCounters(total);
        m_nCurIndex = 0;
        if (!FindIndexByTime(begin))
        {
            EndJob();
            return false;
        }
    }
    if (!StartJob("[qa][CStreamDownloader::DownloadByTime]"))
        return false;
    NotifyObservers(StateStarted);
    m_bAnnounced = true;
    return true;
}

void CStreamDownloader::ResetCounters(uint64_t total)
{
    m_nLastIndex = -1;
    m_nReceived = 0;
    m_nTotal = total;
    m_bDone = false;
    m_bJobFailed = false;
    m_nFailedIndex = -1;
    m_bAnnounced = false;
}

// Starts the first file, waits for its stream header and starts the worker, which holds back
// until the caller has announced the start.
bool CStreamDownloader::StartJob(const char* who)
{
    DOD_MutexGuard lock(m_workMutex);
    if (m_hFirstData == nullptr)
    {
        EndJob();
        return false;
    }
    while (DOD_SemTimedWait(&m_hFirstData, 0) == 0)
    {
        // A header posted after an earlier start gave up waiting.
    }
    m_bWaitFirstData = true;
    if (!StartDownloadFile())
    {
        m_bWaitFirstData = false;
        EndJob();
        return false;
    }
    if (DOD_SemTimedWait(&m_hFirstData, s_nFirstDataWaitMs) != 0)
    {
        m_bWaitFirstData = false;
        AbandonFailedStart();
        DIZID_LOG_ERR("%sget stream timeout, max resonse time: %d.", who, s_nFirstDataWaitMs);
        SetLastErrorCode(PlaybackError::Own(PlaybackError::GetStreamFailed));
        return false;
    }
    if (!BeginThread())
    {
        AbandonFailedStart();
        SetLastErrorCode(PlaybackError::Own(PlaybackError::DownloadFailed));
        return false;
    }
    return true;
}

// Time-range jobs: the record to fetch from time t on, cut to the range.
bool CStreamDownloader::FindIndexByTime(long t)
{
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < m_vecFiles.size(); ++i)
    {
        if (m_vecFiles[i]->m_tBeginTime <= t && t < m_vecFiles[i]->m_tEndTime)
            candidates.push_back(i);
    }
    if (candidates.empty())
    {
        for (std::size_t i = 0; i < m_vecFiles.size(); ++i)
        {
            if (m_vecFiles[i]->m_tBeginTime <= t)
                continue;
            if (!candidates.empty() && m_vecFiles[i]->m_tBeginTime != m_vecFiles[candidates[0]]->m_tBeginTime)
                break;
            candidates.push_back(i);
        }
    }
    if (candidates.empty())
        return false;
    std::size_t chosen = candidates.back();
    for (std::size_t index : candidates)
    {
        if ((m_vecFiles[index]->GetFileType() == CPlaybackFile::NVRContinuous) == m_bPreferNVR)
        {
            chosen = index;
            break;
        }
    }
    m_nCurIndex = static_cast<int>(chosen);
    CPlaybackFile* file = m_vecFiles[chosen];
    const long b = file->m_tBeginTime;
    const long e = file->m_tEndTime;
    if (b >= m_tRangeEnd)
        return false;
    const long cutEnd = m_tRangeEnd < e ? m_tRangeEnd : -1;
    if (b < t)
        m_pCurFile = Own(file->Duplicate(t, cutEnd));
    else if (cutEnd != -1)
        m_pCurFile = Own(file->Duplicate(b, cutEnd)); // a record after a gap keeps its begin
    else
        m_pCurFile = Borrow(file);
    return true;
}

// ---- one file -------------------------------------------------------------------------

bool CStreamDownloader::StartDownloadFile()
{
    const CPlaybackFile::Type kind = m_pCurFile->GetFileType();
    const bool nvr = kind == CPlaybackFile::NVRContinuous;
    const int userID = m_pParam->GetUserID(kind);
    if (userID == -1)
    {
        SetLastErrorCode(PlaybackError::Own(nvr ? PlaybackError::NVROffline : PlaybackError::DVROffline));
        return false;
    }
    m_bWriteFailed = false;
    m_bOverLimit = false;
    m_bOverSpan = false;
    m_nSpanEnd = static_cast<int64_t>(m_pCurFile->GetStreamEndTime()) + m_nSpanSlack.load();
    m_nLastSpaceCheck = 0;
    m_nFileSize = m_pCurFile->m_dwFileSize;
    m_nByteLimit = m_nFileSize == 0 ? s_nUnknownSizeLimit : m_nFileSize + m_nSizeAllowance.load();
    m_nResumeClipID = s_nNoValue;
    const unsigned int clipID = ResumeClipIDFor(m_nCurIndex);
    if ((clipID == s_nNoValue || !PrepareResumedFile(clipID)) && !PrepareNewFile())
        return false;
    const bool resumed = m_nResumeClipID != s_nNoValue;
    if (!m_pWriter->StartStorage(m_strFilePath))
    {
        SetLastErrorCode(m_pWriter->GetLastErrorCode());
        if (!resumed)
            ::unlink(m_strFilePath.c_str());
        return false;
    }
    // What a continued file kept counts as received for the job.
    const uint64_t kept = m_pWriter->GetWritten();
    m_nReceived += kept;
    m_nLastDataTick = DOD_GetTimeTick64();
    if (!StartSource())
    {
        SetLastErrorCode(m_pSource->GetLastErrorCode());
        CloseWriterQuietly();
        m_nReceived -= kept;
        if (!resumed)
            DOD_DeleteFile(m_strFilePath.c_str());
        return false;
    }
    // The device sends at the pace of playback unless given a transfer speed: a download goes as
    // fast as the link allows unless a limit was set.
    m_bSpeedPending = false;
    if (!m_pSource->SetStreamSpeed(m_nSpeed))
        DIZID_LOG_ERR("[qa][CStreamDownloader::StartDownloadFile]the transfer speed %u was not taken",
                      m_nSpeed.load());
    return true;
}

unsigned int CStreamDownloader::ResumeClipIDFor(int index) const
{
    for (std::size_t i = 0; i < m_vecResumeIndexes.size(); ++i)
    {
        if (static_cast<long>(m_vecResumeIndexes[i]) == index)
            return m_vecResumeClipIDs[i];
    }
    return s_nNoValue;
}

bool CStreamDownloader::PrepareResumedFile(unsigned int clipID)
{
    tagClipFileData row;
    if (!CSingleton<CFileMgr>::Instance()->FindClipFileByLSH(row, clipID))
        return false;
    const std::string path = GetText(row.FilePath);
    if (!CMediaFileName::IsInsideFolder(VideoFolder(), path))
    {
        DIZID_LOG_ERR("[qa][CStreamDownloader::StartDownloadFile]not continued, outside the video folder: %s",
                      path.c_str());
        return false;
    }
    const long fileEnd = static_cast<long>(FileEndTime(path));
    if (fileEnd > m_pCurFile->m_tBeginTime && fileEnd < m_pCurFile->m_tEndTime)
        m_pCurFile = Own(m_pCurFile->Duplicate(fileEnd, -1));
    m_strFilePath = path;
    m_nResumeClipID = clipID;
    return true;
}

// A fresh file group_camera_token (no extension while written) in the day folder of the
// record's begin, its name taken without replacing anything.
bool CStreamDownloader::PrepareNewFile()
{
    const std::string base = VideoFolder();
    const std::string folder =
        CMediaFileName::MakeDayFolder(base, CMediaFileName::DayText(m_pCurFile->m_tBeginTime));
    std::string path;
    if (!folder.empty())
    {
        m_strFileStem = folder + CMediaFileName::SafeNamePart(m_pParam->m_strGroupName) + "_" +
                        CMediaFileName::SafeNamePart(m_pParam->m_strCameraName);
        m_strFileToken = CMediaFileName::UniqueToken();
        path = CMediaFileName::ReserveStem(m_strFileStem + "_" + m_strFileToken, {""});
    }
    if (path.empty() || !CMediaFileName::IsInsideFolder(base, path))
    {
        if (!path.empty())
            ::unlink(path.c_str());
        DIZID_LOG_ERR("[qa][CStreamDownloader::StartDownloadFile]no file can be made in the video folder %s",
                      base.c_str());
        SetLastErrorCode(PlaybackError::Own(PlaybackError::OpenFileFailed));
        return false;
    }
    m_strFilePath = path;
    m_tCreateTime = ::time(nullptr);
    return true;
}

bool CStreamDownloader::StartSource()
{
    const CPlaybackFile::Type kind = m_pCurFile->GetFileType();
    const int userID = m_pParam->GetUserID(kind);
    const auto* nvrFile = dynamic_cast<const CNVRContinuousFile*>(m_pCurFile.get());
    const auto* linked = dynamic_cast<const CStreamDownloaderParamEx*>(m_pParam.get());
    if (nvrFile != nullptr && nvrFile->m_bPCNVR && linked != nullptr)
    {
        NVRParamEx link;
        link.m_wPort = linked->m_wDevicePort;
        link.m_strAddress = linked->m_strDeviceAddress;
        link.m_strIdentifier = linked->m_strDeviceIdentifier;
        return m_pSource->StartByTime(
            m_pCurFile, userID,
            static_cast<unsigned int>(m_pParam->GetChannelNo(CPlaybackFile::DVRContinuous)), link);
    }
    return m_pSource->StartByTime(m_pCurFile, userID,
                                  static_cast<unsigned int>(m_pParam->GetChannelNo(kind)));
}

void CStreamDownloader::CloseWriterQuietly()
{
    try
    {
        m_pWriter->StopStorage();
    }
    catch (const CStorageException&)
    {
        // The file is given up either way.
    }
}

// Saves what the current file received: a new file gets its final name, thumbnail and a
// catalogue row; a continued one has its row updated.  The file stays on disk in every case.
bool CStreamDownloader::StopDownloadFile()
{
    m_pSource->Stop();
    m_pSpanGuard->Stop();
    try
    {
        m_pWriter->StopStorage();
    }
    catch (const CStorageException&)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::DownloadFailed));
        return false;
    }
    return m_nResumeClipID != s_nNoValue ? UpdateResumedFile() : CatalogueNewFile();
}

bool CStreamDownloader::CatalogueNewFile()
{
    const tagFinishedMedia finished =
        CMediaFileFinisher::FinishClip(m_strFilePath, m_strFileStem, m_strFileToken, kFinishTag);
    if (!finished.bComplete)
        DIZID_LOG_ERR("%skept without all of its times, thumbnail or final name: %s", kFinishTag,
                      finished.strPath.c_str());
    // The span the file holds: a download cut short does not claim the whole record.
    const time_t begin = finished.tBegin >= 0 ? finished.tBegin : m_pCurFile->GetStreamBegTime();
    const time_t end = finished.tEnd >= 0 ? finished.tEnd : m_pCurFile->GetStreamEndTime();
    const tagClipFileData row = CSingleton<CFileMgr>::Instance()->AddClipFile(
        m_pParam->m_nChannelID, m_pParam->m_nCameraID, kDownloaded, m_tCreateTime,
        CMediaFileName::BaseName(finished.strPath), finished.strPicture, finished.strPath, begin, end,
        finished.nSize);
    DOD_MutexGuard lock(m_dataMutex);
    m_strSavedPath = finished.strPath;
    m_clipFile = row;
    if (row.LSH == INVALID_LSH)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::DownloadFailed));
        return false;
    }
    return true;
}

bool CStreamDownloader::UpdateResumedFile()
{
    tagClipFileData row;
    if (!CClipFileDataProcess::SelectByLSH(row, m_nResumeClipID))
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::DownloadFailed));
        return false;
    }
    row.FileSize = CMediaFileFinisher::FileSize(m_strFilePath);
    const time_t fileEnd = FileEndTime(m_strFilePath);
    if (fileEnd >= 0)
        row.FileStopTime = fileEnd;
    const bool updated = CClipFileDataProcess::Update(row);
    tagClipFileData stored;
    CClipFileDataProcess::SelectByLSH(stored, m_nResumeClipID);
    DOD_MutexGuard lock(m_dataMutex);
    m_strSavedPath = m_strFilePath;
    m_clipFile = stored;
    if (!updated)
        SetLastErrorCode(PlaybackError::Own(PlaybackError::DownloadFailed));
    return updated;
}

// The first stream header did not come: the file is given up without a notification.
void CStreamDownloader::AbandonFailedStart()
{
    m_pSource->Stop();
    CloseWriterQuietly();
    if (m_nCurIndex != m_nLastIndex && m_nResumeClipID == s_nNoValue)
        DOD_DeleteFile(m_strFilePath.c_str());
    m_nLastIndex = m_nCurIndex.load();
    EndJob();
}

void CStreamDownloader::EndJob()
{
    m_nCurIndex = -1;
    m_pCurFile.reset(); // may borrow a record of the caller's list
    m_vecFiles.clear();
    m_vecResumeIndexes.clear();
    m_vecResumeClipIDs.clear();
}

// ---- the worker -----------------------------------------------------------------------

bool CStreamDownloader::InitInstance()
{
    DIZID_LOG_INF("[qa][CStreamDownloader::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CStreamDownloader::ExitInstance()
{
    DIZID_LOG_INF("[qa][CStreamDownloader::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CStreamDownloader::Run()
{
    if (m_bAnnounced)
    {
        DOD_MutexGuard lock(m_workMutex);
        if (m_bSpeedPending.exchange(false) && m_nCurIndex != -1 && !m_pSource->SetStreamSpeed(m_nSpeed))
            DIZID_LOG_ERR("[qa][CStreamDownloader::Run]the transfer speed %u was not taken", m_nSpeed.load());
        const StateType passed = PassedLimit();
        if (passed == StateOverLimit)
            return EndBroken("more data than the file asked for", passed);
        if (passed == StateOverSpan)
            return EndBroken("pictures past the span asked for", passed);
        if (passed == StateDiskLimit)
            return EndBroken("free space below the limit", passed);
        const char* broken = BrokenReason();
        if (broken != nullptr)
            return EndBroken(broken);
        if (m_pSource->GetStreamPos() == CRemoteStream::StreamPosDone)
            return m_bByTime ? TimeRangeStep() : FileListStep();
    }
    DOD_Sleep(s_nPollMs);
    return true;
}

CStreamDownloader::StateType CStreamDownloader::PassedLimit()
{
    if (m_bOverLimit)
        return StateOverLimit;
    if (m_bOverSpan)
        return StateOverSpan;
    return SpaceBelowLimit() ? StateDiskLimit : StateNone;
}

// Looked at once a second: the file system can fill up from anywhere, not only this download.
bool CStreamDownloader::SpaceBelowLimit()
{
    const uint64_t limit = m_nFreeSpaceLimit.load();
    const int64_t now = DOD_GetTimeTick64();
    if (limit == 0 || (m_nLastSpaceCheck != 0 && now - m_nLastSpaceCheck < s_nSpaceCheckMs))
        return false;
    m_nLastSpaceCheck = now;
    const std::string::size_type slash = m_strFilePath.rfind('/');
    const std::string folder =
        slash == std::string::npos ? m_strFilePath : m_strFilePath.substr(0, slash + 1);
    const int64_t free = m_spaceQuery(folder);
    if (free < 0 || static_cast<uint64_t>(free) >= limit)
        return false;
    DIZID_LOG_ERR("[qa][CStreamDownloader::SpaceBelowLimit]%lld bytes free in %s, the limit is %llu",
                  static_cast<long long>(free), folder.c_str(), static_cast<unsigned long long>(limit));
    return true;
}

// Why the current file cannot go on, null while it can.
const char* CStreamDownloader::BrokenReason() const
{
    if (m_bWriteFailed)
        return "the file could not be written";
    if (m_pSource->GetStreamPos() == CRemoteStream::StreamPosBroken)
        return "m_stream.GetStreamPos() == 200";
    if (DOD_GetTimeTick64() - m_nLastDataTick.load() > static_cast<int64_t>(m_nStallMs.load()))
        return "no data within the stall time";
    return nullptr;
}

// The part received so far is saved and catalogued before the exception is told.
bool CStreamDownloader::EndBroken(const char* reason, StateType state)
{
    const int handle = m_pSource->GetPlayHandle();
    const bool saved = StopDownloadFile();
    m_nLastIndex = m_nCurIndex.load();
    EndJob();
    DIZID_LOG_ERR("[qa][CStreamDownloader::Run] StatePlayException after %s. StreamHandle = [%d]", reason,
                  handle);
    NotifyUnlocked(state, saved ? GetClipFile().LSH : s_nNoValue);
    return false;
}

bool CStreamDownloader::FinishCurrentFile()
{
    const bool saved = StopDownloadFile();
    if (!saved)
    {
        if (!m_bJobFailed)
            m_nFailedIndex = m_nCurIndex.load();
        m_bJobFailed = true;
        return false;
    }
    m_nLastIndex = m_nCurIndex.load();
    NotifyUnlocked(StateFileDone);
    return true;
}

bool CStreamDownloader::FileListStep()
{
    FinishCurrentFile();
    const std::size_t next = static_cast<std::size_t>(m_nCurIndex) + 1;
    if (next < m_vecFiles.size())
    {
        m_nCurIndex = static_cast<int>(next);
        m_pCurFile = Borrow(m_vecFiles[next]);
        if (StartDownloadFile())
        {
            NotifyUnlocked(StateNextFile);
            return true;
        }
        return FailInThread("[qa][CStreamDownloader::DownloadInThread] StatePlayException after failed to "
                            "StartDownloadFile");
    }
    return EndJobInThread("[qa][CStreamDownloader::DownloadInThread] StatePlayException after failed to "
                          "StopDownloadFile");
}

bool CStreamDownloader::TimeRangeStep()
{
    FinishCurrentFile();
    const long t = m_pCurFile->m_tEndTime;
    if (t < m_tRangeEnd && FindIndexByTime(t))
    {
        if (StartDownloadFile())
            return true;
        return FailInThread(
            "[qa][CStreamDownloader::DownloadByTimeInThread] StatePlayException after failed to "
            "StartDownloadFile");
    }
    return EndJobInThread("[qa][CStreamDownloader::DownloadByTimeInThread] StatePlayException after a file "
                          "could not be saved");
}

bool CStreamDownloader::FailInThread(const char* logLine)
{
    EndJob();
    DIZID_LOG_ERR("%s", logLine);
    NotifyUnlocked(StateException);
    return false;
}

// The last file is done: "all done" only when every file of the job was saved.
bool CStreamDownloader::EndJobInThread(const char* failureLogLine)
{
    EndJob();
    if (m_bJobFailed)
    {
        // The exception is the unsaved file's, not the last one saved after it.
        m_nLastIndex = m_nFailedIndex;
        return FailInThread(failureLogLine);
    }
    m_nReceived = m_nTotal.load();
    m_bDone = true;
    NotifyUnlocked(StateAllDone);
    return false;
}

void CStreamDownloader::NotifyUnlocked(StateType state, unsigned int value)
{
    m_workMutex.Unlock();
    if (state == StateException || state == StateOverLimit || state == StateOverSpan ||
        state == StateDiskLimit)
        NotifyObservers(state, value);
    else
        NotifyObservers(state);
    m_workMutex.Lock();
}

// ---- stopping -------------------------------------------------------------------------

void CStreamDownloader::StopDownload(bool bException)
{
    EndThread();
    unsigned int value = s_nNoValue;
    {
        DOD_MutexGuard lock(m_workMutex);
        if (m_nCurIndex == -1)
            return;
        const bool saved = StopDownloadFile();
        m_nLastIndex = m_nCurIndex.load();
        EndJob();
        if (saved)
            value = GetClipFile().LSH;
    }
    if (bException)
    {
        DIZID_LOG_ERR("[qa][CStreamDownloader::StopDownload] StatePlayException after bException = true");
        NotifyObservers(StateException, value);
    }
    else
    {
        // The stop's own row: a resume must never continue an earlier file when this save failed.
        NotifyObservers(StateStopped, value);
    }
}

// ---- data and progress ----------------------------------------------------------------

void CStreamDownloader::DownloadStream(int, unsigned int type, unsigned char* data, unsigned int length,
                                       void* user)
{
    if (user == nullptr || (type != 1 && type != 2))
        return;
    static_cast<CStreamDownloader*>(user)->InputData(data, length, type == 1);
}

void CStreamDownloader::InputData(const unsigned char* data, unsigned int length, bool header)
{
    m_nLastDataTick = DOD_GetTimeTick64();
    if (header && length >= 40)
        m_pSpanGuard->Start(data, m_nSpanEnd.load());
    else if (!header && !m_bOverSpan && m_pSpanGuard->Input(data, length))
        m_bOverSpan = true; // this piece and later ones are past the span: not written
    if (!m_bWriteFailed && !m_bOverLimit && !m_bOverSpan)
    {
        // A device sending past the file asked for is cut at the limit.
        const uint64_t written = m_pWriter->GetWritten();
        const uint64_t limit = m_nByteLimit.load();
        if (written + length > limit)
        {
            length = static_cast<unsigned int>(limit > written ? limit - written : 0);
            m_bOverLimit = true;
        }
        try
        {
            m_nReceived += length == 0 ? 0 : m_pWriter->InputData(data, length);
        }
        catch (const CStorageException&)
        {
            // The file ends here; the worker saves what it holds and reports the failure.
            m_bWriteFailed = true;
        }
    }
    if (header && m_bWaitFirstData.exchange(false))
        DOD_SemPost(&m_hFirstData);
}

int CStreamDownloader::GetTotalDownloadPos() const
{
    if (m_bDone)
        return 100;
    const uint64_t total = m_nTotal.load();
    if (total == 0)
        return 0;
    const double percent = static_cast<double>(m_nReceived.load()) * 100.0 / static_cast<double>(total) + 0.5;
    return percent >= 100.0 ? 99 : static_cast<int>(percent);
}

int CStreamDownloader::GetCurDownloadPos() const
{
    DOD_MutexGuard lock(m_workMutex);
    if (m_nCurIndex == -1)
        return 100;
    if (m_nFileSize == 0)
        return 0;
    return static_cast<int>(std::min<uint64_t>(100, m_pWriter->GetWritten() * 100 / m_nFileSize));
}

tagClipFileData CStreamDownloader::GetClipFile() const
{
    DOD_MutexGuard lock(m_dataMutex);
    return m_clipFile;
}

std::string CStreamDownloader::GetSavedPath() const
{
    DOD_MutexGuard lock(m_dataMutex);
    return m_strSavedPath;
}

int CStreamDownloader::GetDownloadHandle() const
{
    return m_nCurIndex == -1 ? -1 : m_pSource->GetPlayHandle();
}

} // namespace Dizid
