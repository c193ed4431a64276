// The core object behind one window of the remote playback page: bound to one camera, it finds
// where the camera's recordings are (its own device, the NVR or PC-NVR that records it), searches
// recordings, labels, motion hits and days with recordings, then plays, clips, captures and
// downloads them, and passes its player's and downloader's states on to the window.
#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Playback/MixStreamPlayerEx.h"
#include "module/Playback/MixStreamPlayerParam.h"
#include "module/Playback/MixStreamPlayerParamEx.h"
#include "module/Playback/ObservablePlaybackRemote.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Playback/Private/RemoteMixPlayer.h"
#include "module/Playback/RemoteFindFile.h"
#include "module/Playback/RemoteFindFileDatas.h"
#include "module/Playback/RemoteFindLabelFile.h"
#include "module/Playback/RemoteFindSmartFile.h"
#include "module/Playback/StreamDownloader.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Dizid
{

class SynPlaybackRemote;

namespace details
{
// Estimated bytes of the recordings of files (sorted by begin) inside [begin, end]: each record
// counts in proportion to its seconds in the range; a span already counted (a device and an
// NVR copy of the same period) counts once.  0 when end < begin.
uint64_t CalculateTotalSize(const std::vector<CPlaybackFile*>& files, long begin, long end);
} // namespace details

// Threads: the page's search threads and calendar thread call the search side, its UI thread the
// play side; the player and the downloader call Update() from their own threads.  The record
// lock covers the record search, the reset, the size estimate, the motion-hit jumps and the
// starts of playback and download (so no search replaces records being handed over); the label
// and motion searches share a second lock, the day searches a third; none is held while another
// is taken.  A start may hold the record lock while it waits for the first stream header.
// Disable(), StopFind() and destruction stop a search running on another thread at the device's
// next answer, and every search gives up on a device that stays busy past its deadline.
// Ownership: the found records belong to the search objects; the lists here and the lists given
// to the player and the downloader hold borrowed pointers, valid until the next search of the
// same kind, which is refused while the player or the downloader is busy.
// Errors (main 3): the numbers of PlaybackError (sub module 0) named at each operation, or the
// error of the search, player or downloader that failed (copied).  Nothing is thrown.
class CPlaybackRemote : public CObservablePlaybackRemote,
                        public CObserver,
                        public CBaseErrorCode,
                        private CNoncopyable
{
public:
    using NetDiskMap = CRemoteFindFile::NetDiskMap;
    using MotionArea = CRemoteFindSmartFile::MotionArea;

    // What the searches, the player and the downloader need of the bound camera, read at once.
    struct tagCameraRead
    {
        bool usable = false; // the channel exists and is enabled
        int userID = -1;     // the device's SDK log-in, -1 offline
        unsigned int channelNo = 0xFFFFFFFFu;
        uint32_t cameraLSH = 0xFFFFFFFFu;
        uint32_t channelLSH = 0xFFFFFFFFu;
        std::string groupName;
        std::string cameraName;
        tagDeviceData device; // the device row (address, port, identifier of PC-NVR requests)
    };

    // Where the NVR keeps the camera (GetNVRInfo's result).
    struct tagNVRSource
    {
        int userID = -1;
        unsigned int channel = 0xFFFFFFFFu;
        bool pcnvr = false;
    };

    // The span of one motion hit.
    struct tagSpan
    {
        long begin;
        long end;
    };

    CPlaybackRemote();
    // Stops any running search, playback and download first.
    ~CPlaybackRemote() override;

    // ---- binding and search ------------------------------------------------------------------

    // Binds a camera: the link already bound does nothing; another one resets (Disable) and is
    // observed instead; a zero-channel camera or an empty handle leaves the controller unbound.
    void SetStream(const CHandle<CStream>& stream);
    // The camera is bound, its channel exists and is enabled.
    bool IsEnable() const;
    // The bound camera as a handle copy (empty when unbound).
    CHandle<CStream> GetStream() const { return Camera(); }

    // The NVR channel that records the camera: the NVR linked to the camera's channel, logged in,
    // whose IP-channel table has a channel taking this camera's device channel.  False with
    // userID -1 when there is no NVR, it is offline or its table cannot be read; false with
    // userID = the NVR's log-in when no IP channel matches.
    static bool GetNVRInfo(int& userID, unsigned int& channel, bool& pcnvr, const CHandle<CStream>& stream);
    // The matching rule of GetNVRInfo on an IP-channel table: the NVR channel number of the
    // first IP channel that takes channelNo of device, or false.
    static bool MatchNVRChannel(const tagDEZ_IPPARACFG_V40& table, const tagDeviceData& device,
                                unsigned int channelNo, unsigned int& nvrChannel);

    // Recordings of the camera on its device (when its channel is usable) and on the NVR (and
    // PC-NVR) that records it, merged by begin time.  Refused (Refused, 0) while the player or
    // the downloader is busy; CameraNotAvailable (2) unbound or with neither a usable channel nor
    // an NVR; a failed device search skips the NVR and keeps the device search's error; DVR- or
    // NVRLookupFailed (3, 4) when the camera disappears during its part.
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, long begin, long end, int type,
                         LockedType::Type lock, const std::string& cardNo);
    // The conditions of the last record search (0, 0, 255, 255, "" before the first).
    void GetFindRecordCondition(long& begin, long& end, int& type, LockedType::Type& lock,
                                std::string& cardNo) const;

    // Labels on the device; each refused with CameraNotAvailable (2) when the channel is not usable.
    bool FindLabelFiles(std::vector<CPlaybackFile*>& files, long begin, long end, const std::string& name);
    // A label at the time on screen (InsertLabelFailed, 24, when nothing is shown); the new
    // record, owned by the label search, or null.
    CPlaybackFile* InsertLabelFile(const std::string& name);
    bool ModifyLabelFile(const std::string& name, long t);
    bool DeleteLabelFiles(long t);

    // Motion hits on the device in the non-zero cells of area; they stay here for the motion-hit
    // jumps.  CameraNotAvailable (2) when the channel is not usable.
    bool FindSmartFiles(std::vector<CPlaybackFile*>& files, long begin, long end, const MotionArea& area,
                        int sensitivity);

    // Local midnights of the days in [begin, end] that a recording of the device or the NVR
    // touches (also a recording that runs past midnight), ascending, each once.  False when no
    // recorder could be asked or a search failed, so that "no recordings" is told apart from a
    // failure (a repeated failure with the same error included).
    bool FindFileExistedDates(std::vector<long>& days, long begin, long end, int type, LockedType::Type lock,
                              const std::string& cardNo);
    // Whether the device has a recording on the day of day.
    bool IsFilesExisted(long day, int type, LockedType::Type lock, const std::string& cardNo);

    // Estimated bytes of the last record search's recordings in [begin, end].
    uint64_t CalculateTotalSize(long begin, long end);

    // Stops running searches, disables the player and the downloader and forgets the search
    // results (notifies Disabled when there were any).
    void Disable();
    // Ends every running search at the device's next answer (the page closing); any thread.
    void StopFind();
    // How long a busy device is asked by every search (tests shorten it); not while one runs.
    void SetFindTiming(const tagFindTiming& timing);

    // ---- playback, capture and download ----------------------------------------------------

    // Plays the found recordings in window from t.  CameraNotAvailable (2) unbound, NoPlayFiles
    // (6) without found recordings, InvalidPlayParameters (8) when the camera disappears, else
    // the player's error.
    bool StartPlayback(void* window, long t);
    void StopPlayback();
    bool SetPlaybackTime(long t);
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool Frame();
    bool Normal();
    bool RefreshPlay() const;
    bool Snapshot();
    // The catalogue record (with the file path) of the last successful Snapshot().
    tagSnapshotFileData GetSnapshotFile() const { return m_player.GetSnapshotFile(); }
    bool StartClips();
    bool SetDisplayRegion(float left, float top, float right, float bottom);

    // Jumps to the next or previous motion hit of the last motion search: the new time, or -1
    // (Refused, 0, with nothing on screen; SmartLookupFailed, 26, with no such hit).
    long PlaybackToNextSmartFile();
    long PlaybackToPrevSmartFile();
    bool HasNextSmartFile(long t) const;
    bool HasPrevSmartFile(long t) const;
    // The begin of the hit to jump to from the time on screen t over hits sorted by begin; -1
    // when there is none, with error set unless that is no fault (no hit before the first).
    static long NextSmartTarget(const std::vector<tagSpan>& hits, long t, uint64_t& error);
    static long PrevSmartTarget(const std::vector<tagSpan>& hits, long t, uint64_t& error);
    // Whether a hit lies after (before) the time on screen t; false for t -1.
    static bool HasNextHit(const std::vector<tagSpan>& hits, long t);
    static bool HasPrevHit(const std::vector<tagSpan>& hits, long t);

    bool OpenSound();
    bool SetVolume(unsigned short volume);

    // Downloads files (found by the last record search); resumeIndexes and resumeClipIDs are
    // parallel: positions in files of partly downloaded files and their catalogue ids.
    bool StartDownload(std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& resumeIndexes,
                       const std::vector<unsigned int>& resumeClipIDs);
    // Downloads what the last record search found in [begin, end] (Refused, 0, for a bad range,
    // no recordings or no camera).
    bool StartDownloadByTime(long begin, long end);
    void StopDownload();

    // Hears the player, the downloader and the camera.
    void Update() override;

    // The controller's state for a player state, or StateNone when it is not passed on.
    static StateType MapPlayerState(int playerState);
    // The same for a downloader state.
    static StateType MapDownloaderState(int downloaderState);

    // The camera's fields (throws the handle's exception when the camera or its channel is gone).
    static tagCameraRead ReadCamera(const CHandle<CStream>& stream);
    // The parameter records given to the player and the downloader.
    static std::unique_ptr<CMixStreamPlayerParam> MakePlayerParam(void* window, const tagCameraRead& camera,
                                                                  const tagNVRSource& nvr);
    static std::unique_ptr<CStreamDownloaderParam> MakeDownloaderParam(const tagCameraRead& camera,
                                                                       const tagNVRSource& nvr);

    // Public for the page and the synchronous playback: the player of this window and its downloader.
    CRemoteMixPlayer m_player;
    CStreamDownloader m_downloader;

private:
    friend class SynPlaybackRemote;

    static constexpr unsigned int kNoChannel = 0xFFFFFFFFu;
    static constexpr int32_t kZeroChannel = 2; // ChannelType of a zero channel
    static constexpr int kStopPollMs = 10;

    // The conditions of one record search.
    struct tagRecordQuery
    {
        long begin;
        long end;
        int type;
        LockedType::Type lock;
        const std::string& cardNo;
    };

    // The bound camera as a handle copy (empty when unbound).
    CHandle<CStream> Camera() const;
    static bool IsChannelUsable(const CHandle<CStream>& camera);
    bool IsBusy() const;
    void Fail(PlaybackError::Number number) { SetLastErrorCode(PlaybackError::Own(number)); }
    // The result of a call on source (the player, its port, the downloader), with source's error
    // kept when false.
    bool KeptFrom(const CBaseErrorCode& source, bool result);
    bool FromPlayer(bool result);
    void NotifyState(StateType state);
    // Takes mutex, stopping whatever search holds it meanwhile.
    void LockStopping(DOD_Mutex& mutex);

    // The two parts of the record search; SearchDevice is false when the NVR is not to be asked.
    bool SearchDevice(const CHandle<CStream>& camera, const tagRecordQuery& query, tagCameraRead& read,
                      bool& usable, bool& result);
    void SearchNVR(const CHandle<CStream>& camera, const tagRecordQuery& query, const tagCameraRead& read,
                   bool usable, bool& result);
    // first followed by second, sorted by begin when both have records.
    static void MergeSorted(std::vector<CPlaybackFile*>& merged, const std::vector<CPlaybackFile*>& first,
                            const std::vector<CPlaybackFile*>& second);
    // The bound camera's fields when its channel is usable and its device logged in; else false
    // with CameraNotAvailable or DVROffline (throws the handle's exception when it is gone).
    bool ReadUsableCamera(tagCameraRead& read);
    // begin >= 0 and begin < end, else false with InvalidPlayParameters.
    bool IsRangeAccepted(long begin, long end);
    // The PC-NVR search failed because the recorder does not offer it.
    bool IsPCNVRSearchUnsupported() const;
    bool HasFoundFiles() const;

    // Index of the first hit that ends after t (hits.size() when none); inside when t is in it.
    static size_t FindHit(const std::vector<tagSpan>& hits, long t, bool& inside);
    std::vector<tagSpan> SmartHits() const;
    void KeepSmartHits(const std::vector<CPlaybackFile*>& files);
    long JumpToSmartHit(bool next);

    void UpdateFromPlayer();
    void UpdateFromDownloader();
    void UpdateFromCamera();
    // Stops the running download and gives the downloader the camera's parameters.
    bool PrepareDownload(const CHandle<CStream>& camera);

    CHandle<CStream> m_hStream;
    std::vector<CPlaybackFile*> m_vecDeviceFiles;
    std::vector<CPlaybackFile*> m_vecNVRFiles;
    std::vector<CPlaybackFile*> m_vecAllFiles;
    CRemoteFindFile m_findDevice;
    CRemoteFindFile m_findNVR;
    CRemoteFindFile m_findPCNVR;
    CRemoteFindLabelFile m_findLabel;
    CRemoteFindSmartFile m_findSmart;
    CRemoteFindFileDatas m_findDates;
    // The last record search's condition: under a lock of its own, so it can be read while a
    // new search holds m_recordMutex across the device's answer.
    mutable std::mutex m_conditionMutex;
    long m_tFindBegin = 0;
    long m_tFindEnd = 0;
    int m_iFindType = 255;
    LockedType::Type m_findLockType = LockedType::All;
    std::string m_strFindCardNo;
    // The spans of the last motion search's hits, for the jumps (its records are replaced by
    // the next motion search, which runs under another lock).
    std::vector<tagSpan> m_vecSmartHits;
    mutable DOD_Mutex m_smartMutex;
    mutable DOD_Mutex m_recordMutex;
    mutable DOD_Mutex m_labelMutex;
    // Two calendar questions at once would share the day search's records.
    mutable DOD_Mutex m_datesMutex;
};

} // namespace Dizid
