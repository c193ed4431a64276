// Copies remote recordings into local files: a list of chosen records one after another, or
// everything between two times, choosing for each moment one record among the device's and
// the NVR's.  Each file becomes group_camera_begin_end_token.mp4 with a ".jpg" thumbnail in a
// folder per day (of the record's begin) under the video folder, and gets a clip-catalogue row
// of kind 1 (downloaded).  A partly downloaded file can be continued: it is reopened, appended
// to after its last packet, and its catalogue row is updated instead of a new one added.
//
// Notifications (CObservableStreamDownloader, with the notifying thread's id; the value is set
// for StateStopped, StateException, StateOverLimit, StateOverSpan and StateDiskLimit only):
//   StateStarted, StateStopped by request (value: the row saved for the stopped file, or
//   s_nNoValue), StateAllDone all files done, StateException (value:
//   the catalogue id of the row saved for the interrupted file, or s_nNoValue), StateNextFile
//   next file started (file-list jobs and the first file of one), StateFileDone one file done,
//   StateOverLimit the device sent more than the file asked for (its size and the allowance):
//   the file ends at that limit, saved and catalogued (value: its row), and the job ends;
//   StateOverSpan the device sent pictures later than the end of the span asked for (and the
//   slack), StateDiskLimit the free space of the video folder's file system fell below the
//   limit: both end the file and the job like StateOverLimit (value: the saved file's row).
// A file-list job notifies StateNextFile, StateStarted from the caller's thread, then
// StateFileDone (and StateNextFile for each following file) and finally StateAllDone,
// StateException or StateOverLimit from the worker thread.  StateAllDone is sent only when every file of the
// job was saved; a file whose write failed (disk full) or whose stream broke or stalled ends the job with
// StateException, the part written so far saved and catalogued.  A file counts as stalled when its source
// sends nothing for s_nDefaultStallMs.
//
// Files: a finished file is kept and catalogued even when its times or its thumbnail cannot be
// made (logged); names are created without replacing any existing file.  Downloads run as fast
// as the link allows unless SetDownloadSpeed set a limit; the speed is applied at every file.
//
// Threads: the callers (UI, event playback under its lock), the worker thread (40 ms polls
// while a file is in progress) and the source's callback thread (DownloadStream).  The worker
// and the callers share m_workMutex; StopDownload ends the worker first and then works without
// it.  Observers run on the notifying thread under the notification lock and must only copy
// the state.  No data callback runs once StopDownload (or the destructor) returned.
// Errors (main module 3): (0, 0) SetParams during a job or bad DownloadByTime arguments;
// (0, 14) no stream header within 5000 ms of a start; (0, 15) the writer failed to close a
// file; (0, 48)/(0, 49) no log-in id for a device/NVR file; else the writer's or the source's.
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/ThreadStateObservable.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Dizid
{

class CStreamSource;
class CDownloadWriter;
class CDownloadSpanGuard;

// Who and what a downloader fetches for.  Log-in ids and channels are looked up by file kind:
// an NVR file (kind 5) under kind 5, every other kind under kind 1.
class CStreamDownloaderParam
{
public:
    using IdMap = std::map<CPlaybackFile::Type, int>;

    CStreamDownloaderParam(const IdMap& userIDs, const IdMap& channelNos, unsigned int cameraID,
                           unsigned int channelID, const std::string& groupName,
                           const std::string& cameraName);
    virtual ~CStreamDownloaderParam();

    // 0 for this class, 1 for CStreamDownloaderParamEx.
    virtual int GetDownloaderParamType() const { return 0; }

    // -1 when missing.
    int GetUserID(CPlaybackFile::Type type) const;
    int GetChannelNo(CPlaybackFile::Type type) const;

    IdMap m_mapUserID;
    IdMap m_mapChannelNo;
    unsigned int m_nCameraID; // camera LSH, all bits set when none
    unsigned int m_nChannelID;
    std::string m_strGroupName;
    std::string m_strCameraName;
};

// With the PC-NVR link: the recorded device named for a PC-NVR file.
class CStreamDownloaderParamEx : public CStreamDownloaderParam
{
public:
    CStreamDownloaderParamEx(const IdMap& userIDs, const IdMap& channelNos, unsigned int cameraID,
                             unsigned int channelID, const std::string& groupName,
                             const std::string& cameraName, unsigned short port, const std::string& address,
                             const std::string& identifier);

    int GetDownloaderParamType() const override { return 1; }

    unsigned short m_wDevicePort;
    std::string m_strDeviceAddress;
    std::string m_strDeviceIdentifier;
};

struct StreamDownloaderNotice
{
    enum StateType
    {
        StateNone = 0,
        StateStarted = 1,
        StateStopped = 2,
        StateAllDone = 3,
        StateException = 4,
        StateNextFile = 5,
        StateFileDone = 6,
        StateOverLimit = 7,
        StateOverSpan = 8,
        StateDiskLimit = 9,
    };
};

class CObservableStreamDownloader : public StreamDownloaderNotice,
                                    public CThreadStateObservable<StreamDownloaderNotice::StateType>
{
public:
    using StateType = StreamDownloaderNotice::StateType;
    static constexpr unsigned int s_nNoValue = ~0u;

    using CThreadStateObservable<StateType>::NotifyObservers;
    // Notifies state with value; the value reads s_nNoValue again afterwards.
    void NotifyObservers(StateType state, unsigned int value);
    // The value of the notification in progress, s_nNoValue otherwise.
    unsigned int GetValue() const { return m_value.load(); }

protected:
    CObservableStreamDownloader() = default;
    ~CObservableStreamDownloader() override = default;

private:
    std::atomic<unsigned int> m_value{s_nNoValue};
};

class CStreamDownloader : public CObservableStreamDownloader,
                          public CBaseThread,
                          public CBaseErrorCode,
                          private CNoncopyable
{
public:
    static constexpr unsigned int s_nFirstDataWaitMs = 5000;
    static constexpr unsigned int s_nPollMs = 40;
    // A file whose source sends nothing for this long is treated as a broken stream.
    static constexpr unsigned int s_nDefaultStallMs = 60000;

    // On the remote stream and the resuming file writer.
    CStreamDownloader();
    // On the given source and writer (tests).
    CStreamDownloader(std::unique_ptr<CStreamSource> source, std::unique_ptr<CDownloadWriter> writer);
    // StopDownload(true) when a job runs.
    ~CStreamDownloader() override;

    // Takes (and owns) param while no job runs; refused with (3, 0, 0) during a job (param is
    // then released too).  Null is refused.
    bool SetParams(const CStreamDownloaderParam* param);
    // A file-list job.  resumeIndexes (positions in files) and resumeClipIDs (their catalogue
    // rows) are parallel; refused without an error code when they differ in length, files is
    // empty or no parameters were set.  The records are borrowed until the job ends.
    bool Download(const std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& resumeIndexes,
                  const std::vector<unsigned int>& resumeClipIDs);
    // A time-range job over a list sorted by begin time.
    bool DownloadByTime(const std::vector<CPlaybackFile*>& files, long begin, long end);
    // Ends the job, saving the part received; notifies StateStopped, or StateException when
    // bException.  Nothing
    // without a job.
    void StopDownload(bool bException);
    // StopDownload(true), then the parameters are no longer set.
    void Disable();
    // kbit/s, 0 (the default) as fast as the link allows; kept for every later file.  Never waits
    // for the worker: while it holds the job for a device's answer (the next file's start), the
    // speed is taken by that start or by the worker's next poll.
    bool SetDownloadSpeed(unsigned int speed);
    // Job progress in percent: 99 at most until the job is done.
    int GetTotalDownloadPos() const;
    // The current file's progress in percent; 100 without a job.
    int GetCurDownloadPos() const;

    // Longest time without data before a file counts as broken (tests shorten it).
    void SetStallTimeout(unsigned int milliseconds) { m_nStallMs = milliseconds; }
    // Bytes a file may receive beyond the record's own size before it is cut (state 7).
    static constexpr uint64_t s_nDefaultSizeAllowance = 64ull * 1024 * 1024;
    // The limit of a record whose size the device did not tell.
    static constexpr uint64_t s_nUnknownSizeLimit = 8ull * 1024 * 1024 * 1024;
    void SetSizeAllowance(uint64_t bytes) { m_nSizeAllowance = bytes; }
    // Seconds a device may send past the end of the asked span before the file is cut
    // (state 8): devices finish the picture group they are in.
    static constexpr int64_t s_nDefaultSpanSlack = 60;
    void SetSpanSlack(int64_t seconds) { m_nSpanSlack = seconds; }
    // Free bytes the video folder's file system must keep; below it the job ends (state 9).
    // The same limit as the space check made before a download starts; 0 turns it off.
    static constexpr uint64_t s_nDefaultFreeSpaceLimit = 2ull * 1024 * 1024 * 1024;
    static constexpr unsigned int s_nSpaceCheckMs = 1000;
    // Free bytes of the file system holding a folder, -1 when unknown (tests replace it).
    using SpaceQuery = std::function<int64_t(const std::string& folder)>;
    void SetFreeSpaceLimit(uint64_t bytes) { m_nFreeSpaceLimit = bytes; }
    void SetSpaceQuery(SpaceQuery query);

    // Read while a notification is delivered.
    int GetCurIndex() const { return m_nCurIndex.load(); }
    int GetLastIndex() const { return m_nLastIndex.load(); }
    bool IsDownloading() const { return m_nCurIndex.load() != -1; }
    tagClipFileData GetClipFile() const;
    std::string GetSavedPath() const;
    // The source's play handle, -1 when idle.
    int GetDownloadHandle() const;
    uint64_t GetReceived() const { return m_nReceived.load(); }
    uint64_t GetTotal() const { return m_nTotal.load(); }

    // The source's data callback; user is the downloader.
    static void DownloadStream(int handle, unsigned int type, unsigned char* data, unsigned int length,
                               void* user);

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

private:
    void InputData(const unsigned char* data, unsigned int length, bool header);
    void ResetCounters(uint64_t total);
    bool StartJob(const char* who);
    bool FindIndexByTime(long t);
    bool StartDownloadFile();
    unsigned int ResumeClipIDFor(int index) const;
    bool PrepareResumedFile(unsigned int clipID);
    bool PrepareNewFile();
    bool StartSource();
    void CloseWriterQuietly();
    bool StopDownloadFile();
    bool CatalogueNewFile();
    bool UpdateResumedFile();
    void AbandonFailedStart();
    void EndJob();
    const char* BrokenReason() const;
    // The file's own limit it passed (state 7, 8 or 9), StateNone while within them.
    StateType PassedLimit();
    bool SpaceBelowLimit();
    bool EndBroken(const char* reason, StateType state = StateException);
    bool FinishCurrentFile();
    bool FileListStep();
    bool TimeRangeStep();
    bool FailInThread(const char* logLine);
    bool EndJobInThread(const char* failureLogLine);
    // Called under m_workMutex: releases it while the observers run.
    void NotifyUnlocked(StateType state, unsigned int value = s_nNoValue);

    std::unique_ptr<CStreamSource> m_pSource;
    std::unique_ptr<CDownloadWriter> m_pWriter;
    std::unique_ptr<const CStreamDownloaderParam> m_pParam;
    std::atomic<bool> m_bParamSet{false};
    std::vector<CPlaybackFile*> m_vecFiles;
    std::vector<unsigned long> m_vecResumeIndexes;
    std::vector<unsigned int> m_vecResumeClipIDs;
    std::shared_ptr<CPlaybackFile> m_pCurFile;
    std::atomic<int> m_nCurIndex{-1};
    std::atomic<int> m_nLastIndex{-1};
    unsigned int m_nResumeClipID = s_nNoValue;
    // Bytes of the job received and expected; the current file's bytes are the writer's.
    std::atomic<uint64_t> m_nReceived{0};
    std::atomic<uint64_t> m_nTotal{0};
    uint64_t m_nFileSize = 0;   // size of the record being fetched
    std::string m_strFilePath;  // the file being written (a new one has no extension yet)
    std::string m_strFileStem;  // folder + group_camera of a new file
    std::string m_strFileToken; // its unique part
    time_t m_tCreateTime = -1;
    std::string m_strSavedPath;
    tagClipFileData m_clipFile;
    bool m_bByTime = false;
    long m_tRangeBegin = -1;
    long m_tRangeEnd = -1;
    bool m_bPreferNVR = false;
    bool m_bJobFailed = false;             // a file of the job could not be saved
    int m_nFailedIndex = -1;               // the first such file, which the job's end names
    std::atomic<bool> m_bDone{false};      // the job ended with every file saved
    std::atomic<bool> m_bAnnounced{false}; // the start was notified: the worker may go on
    std::atomic<unsigned int> m_nSpeed{0};
    std::atomic<bool> m_bSpeedPending{false}; // set while the worker held the job: it applies m_nSpeed
    std::atomic<unsigned int> m_nStallMs{s_nDefaultStallMs};
    // Set by the data callback when a write failed: the file ends there.
    std::atomic<bool> m_bWriteFailed{false};
    // The most bytes the current file may hold, and whether the device went past it.
    std::atomic<uint64_t> m_nByteLimit{0};
    std::atomic<uint64_t> m_nSizeAllowance{s_nDefaultSizeAllowance};
    std::atomic<bool> m_bOverLimit{false};
    // Pictures past the asked span; the guard lives on the data thread while a file runs.
    std::unique_ptr<CDownloadSpanGuard> m_pSpanGuard;
    std::atomic<int64_t> m_nSpanSlack{s_nDefaultSpanSlack};
    std::atomic<int64_t> m_nSpanEnd{0};
    std::atomic<bool> m_bOverSpan{false};
    std::atomic<uint64_t> m_nFreeSpaceLimit{s_nDefaultFreeSpaceLimit};
    SpaceQuery m_spaceQuery;
    int64_t m_nLastSpaceCheck = 0;
    std::atomic<int64_t> m_nLastDataTick{0};
    mutable DOD_Mutex m_workMutex;
    // Posted once by the first stream header of a start while m_bWaitFirstData is set.
    DOD_SEM m_hFirstData;
    std::atomic<bool> m_bWaitFirstData{false};
    mutable DOD_Mutex m_dataMutex; // m_clipFile and m_strSavedPath, read by observers
};

} // namespace Dizid
