// Plays a list of remote recordings in one video window as if they were one recording: finds
// the file that covers a requested time, has the remote stream fetch that file's span from the
// device, feeds the arriving media into a player port and, once the device has sent a file and
// the port has taken it all, goes on with the next file.  Seeking, pausing, speed steps, single
// frames, snapshots and clips go to the port; speed steps and pause also go to the remote stream
// once the port took them, so that the device sends at the pace shown (the port drops input
// when its buffer is full).  A pause holds across seeks and files: the port a seek opens keeps
// it (also one given while the seek awaited its header), and so does the device's new stream.
// Every change is notified (CObservableStreamPlayer).
//
// Threads: the owner's threads (UI, controllers) start, seek, stop and control; a worker thread
// polls the stream every 40 ms and fetches the next file; the stream's thread delivers headers
// and data; the port notifies from its own threads.  A start or seek blocks its caller until the
// first stream header arrived (at most 5000 ms).  No control waits for another thread's fetch:
// a fetch holds no lock while it waits for its header, and every start, seek and stop begins a
// new generation that makes an older fetch give up without touching what the newer one set up.
// Notifications run on the thread that caused them once it holds none of the player's locks, so
// an observer may call the player back; it must not start, seek or stop the player from
// Update() on the worker thread (the worker cannot wait for itself).
// Errors (main module playback, PlaybackError): NeedStopPlaying parameters or list changed while
// playing, InvalidPlayParameters incomplete parameters, a negative start time or a seek to -1,
// NoPlayerParameters no parameters yet, GetStreamFailed no stream header within 5000 ms,
// NoFileAtTime no file at or after the time, Cancelled the start or seek was overtaken by another
// start, seek or stop, DVROffline the device is offline; the remote stream's or the port's code
// when they failed.
#pragma once

#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/PlayStream.h"
#include "module/Playback/Private/RemoteStream.h"
#include "module/Playback/StreamPlayerParam.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/DeferredNotices.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observer.h"
#include "module/Public/ThreadStateObservable.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Dizid
{

class CStreamSource;

struct StreamPlayerNotice
{
    enum StateType
    {
        StateNone = 0,
        PlaybackStarted = 1,
        FileChanged = 2, // another file started, or a new position was set
        PlaybackStopped = 5,
        ListEnded = 6,
        PlaybackException = 7,
        Paused = 8,
        Resumed = 9,
        Faster = 10,
        Slower = 11,
        FrameStepped = 12,
        NormalSpeed = 13,
        ClipStarted = 14,
        ClipStopped = 15,
        ClipSaved = 16,
        ClipFailed = 17,
        HeaderTimeout = 18, // no stream header within 5000 ms
        SoundOpened = 19,
        SoundClosed = 20, // taken by another player port
        VolumeChanged = 21,
    };
};

// Notifications carry the notifying thread's id (GetNotifyThreadId()).
class CObservableStreamPlayer : public StreamPlayerNotice,
                                public CThreadStateObservable<StreamPlayerNotice::StateType>
{
public:
    using StateType = StreamPlayerNotice::StateType;
};

class CStreamPlayer : public CObservableStreamPlayer,
                      public CObserver,
                      public CBaseThread,
                      public CBaseErrorCode,
                      private CNoncopyable
{
public:
    static constexpr unsigned s_nHeaderWaitMs = 5000;
    static constexpr unsigned s_nWorkerStepMs = 40;

    // saveToCatalogue: finished clips and snapshots are added to the file catalogue.
    explicit CStreamPlayer(bool saveToCatalogue);
    // Stops with an exception (PlaybackException when playing), stops observing the port.
    ~CStreamPlayer() override;

    // Refused while playing (NeedStopPlaying) or incomplete (InvalidPlayParameters): null window,
    // channel -1, or channel key -1
    // on a catalogue-saving player.  Takes ownership of param in every case.
    bool SetParams(const CStreamPlayerParam* param);
    // Refused while playing (NeedStopPlaying).  Borrowed pointers, sorted by begin time; the owner keeps
    // them alive while the player plays.
    bool SetPlaybackFiles(const std::vector<CPlaybackFile*>& files);
    void RegisterDrawFun(void (*fn)(int, void*, int), int user);

    // Plays the list from t.
    virtual bool StartPlayback(long t);
    // Plays the whole file at index with its stream asked from t (event playback).
    bool StartPlayback(int index, long t);
    // Seeks while playing; starts at t when stopped.
    virtual bool SetPlaybackTime(long t);
    // Notifies PlaybackStopped (PlaybackException with bException) when it was playing.
    virtual void StopPlayback(bool bException);
    // StopPlayback(true); the parameters must be set again.
    void Disable();
    virtual bool IsPlayback() const;

    // ---- controls (a failing port call leaves the port's error) ----
    bool Pause(bool pause);
    // True while the port holds its picture on a pause.
    bool IsPaused() const;
    bool Fast();
    bool Slow();
    // The port's signed result (0: nothing changed).
    int SetSpeedTo(int step);
    bool Frame();
    bool Normal();
    bool RefreshPlay() const;
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // Calendar time of the shown picture, -1 when not playing.
    long GetOSDTime() const;
    unsigned int GetPlayedTime() const;
    // The speed step last reached (-3..3, 0 normal).
    int GetSpeedStep() const { return m_iSpeed; }

    bool Snapshot();
    // The catalogue record of the last successful capture, with its key once catalogued (LSH -1
    // before any).
    tagSnapshotFileData GetSnapshotFile() const;
    bool StartClips();
    void StopClips();
    bool IsClipping() const { return m_bClipping; }
    // The record of the last saved clip part, set before ClipSaved is notified: with its
    // catalogue key on a catalogue-saving player, LSH -1 otherwise and before any.
    tagClipFileData GetClipFile() const;

    // ---- sound of the player's port (any thread; not from Update() of this player's
    // observers).  The sound goes with the port across files and seeks; a stop closes it
    // (SoundClosed), as does another port taking it.  OpenSound fails with (SubOwn, 0) when
    // not playing, SetVolume also when the port has no sound; else the sound controller's error.
    bool OpenSound();
    // False when the port did not play or have the sound.
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    // The shared volume of the sound output.
    unsigned short GetVolume() const;
    bool HasSound() const;

    // The list element being played; the mixed player gives the duplicate cut where it
    // started.  Null when not playing.
    virtual std::shared_ptr<CPlaybackFile> GetCurPlayFile() const;
    // The remote stream's open playback handle, -1 when none (record labels use it).
    int GetStreamHandle() const;

    // Port notifications (clips, sound), on the port's notifying thread.
    void Update() override;

    // The remote stream's data callback; user is the player.
    static void PlayBackStream(int handle, unsigned int dataType, unsigned char* buffer, unsigned int length,
                               void* user);

protected:
    // Tests: another stream source and header wait.
    CStreamPlayer(bool saveToCatalogue, std::unique_ptr<CStreamSource> source, unsigned headerWaitMs);

    enum class FetchResult
    {
        Played,
        Failed,
        Overtaken, // a newer start, seek or stop took over; nothing was changed
    };
    // Where a file is asked for.
    struct tagStreamSource
    {
        int lUserID = -1;
        unsigned int channel = 0;
        bool pcnvr = false; // through the PC-NVR, naming the device with nvrParam
        NVRParamEx nvrParam;
    };
    // A started fetch waiting for its first header.
    struct tagHeaderWait;

    // Takes one of the player's mutexes and counts it as held by this thread: notifications of
    // a thread that holds a player lock wait until it released the last one (CDeferredNotices).
    class CPlayerLock : public CDeferredNotices::CHeldLock
    {
    public:
        CPlayerLock(const CStreamPlayer& player, DOD_Mutex& mutex) : CHeldLock(player.m_notices, mutex) {}
        CPlayerLock(const CStreamPlayer& player, DOD_Mutex& mutex, std::try_to_lock_t)
            : CHeldLock(player.m_notices, mutex, std::try_to_lock)
        {
        }
    };
    // Notifies now, or once this thread released its player locks.
    void Notify(StateType state);

    // Begins a new generation (under m_mutex): an older pending fetch gives up.
    uint64_t NewGeneration();
    bool IsCurrent(uint64_t generation) const;

    // Locates t and fetches; the commit of indices happens under m_mutex only while
    // generation is current.  Called without m_mutex.
    virtual FetchResult LocateFileAndPlay(long t, uint64_t generation);
    // After a fetch of the worker found the stream sent and consumed: the next file.
    // ListEnded when there is none.
    enum class NextResult
    {
        Played,
        ListEnded,
        Failed,
        Overtaken,
    };
    virtual NextResult PlayNextFile(uint64_t generation);
    // What a fetch's result means for the next file (Failed stays Failed).
    static NextResult AsNextResult(FetchResult result);
    // Where file is asked for; false with DVROffline (or NVROffline) when that side is offline.
    virtual bool SelectSource(const CPlaybackFile& file, tagStreamSource& source);
    // Marks nothing as playing (the stop sequence's last step), under m_mutex.
    virtual void ClearPlayIndices();
    // Whether param suits this player (the mixed player wants its own kind).
    virtual bool AcceptsParam(const CStreamPlayerParam& param) const;
    enum ExceptionSite
    {
        ExceptionAtSeek,
        ExceptionAtNextFile,
    };
    // The log line of a seek or a next file that broke the playback off.
    virtual void LogException(ExceptionSite site) const;
    // Log lines of the mixed player name it.
    virtual const char* ClassTag() const { return "CStreamPlayer"; }

    // Fetches file: stream started, first header awaited (no lock held), port opened.  On
    // success onPlayed runs under m_mutex while generation is still current.
    FetchResult GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file, uint64_t generation,
                                     const std::function<void()>& onPlayed);
    // After the header wait (state: a tagHeaderWait::State): commits, or stops on a time-out.
    FetchResult EndFetch(tagHeaderWait& wait, int state, uint64_t generation, const tagStreamSource& source,
                         const std::function<void()>& onPlayed);

    // Port, stream, speed and indices back to stopped, when generation is still current.
    // Returns whether it ran; notifies ClipStopped when a clip was stopped.
    bool StopSequence(uint64_t generation);
    // What a start does with its fetch's result.
    bool FinishStart(FetchResult result, uint64_t generation);
    bool BeginWorker();
    void EndWorker();
    // The play-performance level (and what a derived player reads of the settings) at a start.
    virtual void ReadSettings();
    // A start at t once t was checked.
    bool StartAt(long t);
    bool Fail(uint32_t number);
    bool FailWith(uint64_t code);
    // result, keeping the port's error when it is false.
    bool FromPort(bool result);
    // Catalogues the port's finished clip part (when saving) and keeps its record.
    void KeepClipFile();

    // The worker's step once the stream was sent and taken: false ends the worker.
    bool NextFile(uint64_t generation);
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

    // Both run on the stream's thread.
    void InputHeader(const unsigned char* buffer, unsigned int length);
    void InputData(const unsigned char* buffer, unsigned int length);
    bool OpenPort(const unsigned char* buffer, unsigned int length);
    // Gives the device the port's pace: its speed step, and pause while paused or stepping.
    void ForwardPace();
    // The controls' way (they come from the UI thread): forwards the pace when the stream is
    // free.  A start, seek or stop holds it while the device answers; the pace is then left to
    // that one's end or to the worker's next step, and the control returns at once.
    void OfferPace();
    // Under m_streamMutex.
    void SendPace();
    // Before a start: the step kept, which the source applies when it starts (under m_streamMutex).
    void ApplyPaceToNewStream();

    std::unique_ptr<CStreamSource> m_pSource;
    CPlayStream m_player;
    const bool m_bSaveToCatalogue;
    const unsigned m_nHeaderWaitMs;
    std::atomic<bool> m_bEnabled{false};
    std::unique_ptr<const CStreamPlayerParam> m_pParam;
    ClipParam m_clipParam;
    SnapshotParam m_snapshotParam;
    tagSnapshotFileData m_lastSnapshot;
    // The last saved clip part; a leaf lock, taken while the port notifies with its clip lock.
    mutable DOD_Mutex m_clipFileMutex;
    tagClipFileData m_lastClip;
    unsigned int m_iPerformance = 0;
    std::vector<CPlaybackFile*> m_vecFiles;
    std::atomic<int> m_iCurFileIndex{-1};
    std::shared_ptr<CPlaybackFile> m_pCurFile;
    void (*m_fnDrawFun)(int, void*, int) = nullptr;
    int m_nDrawUser = 0;
    std::atomic<int> m_iSpeed{0};
    std::atomic<bool> m_bClipping{false};

    // Control state: indices, current file, generations, the header wait, port controls.
    // Held briefly (a snapshot waits up to 1 s for its picture): never while a stream starts or
    // stops, nor while a header is awaited.
    mutable DOD_Mutex m_mutex;
    // Serialises the remote stream's calls; taken before m_mutex, never by its callbacks.
    mutable DOD_Mutex m_streamMutex;
    uint64_t m_nGeneration = 0;
    uint64_t m_nSettledGeneration = 0; // the last generation whose fetch (or stop) finished
    std::shared_ptr<tagHeaderWait> m_pHeaderWait;
    // What the device was last told (under m_streamMutex).
    bool m_bStreamPaused = false;
    int m_iStreamStep = 0;
    // A control changed the pace while the stream was held: the worker forwards it.
    std::atomic<bool> m_bPacePending{false};
    // Player locks held per thread, and the notifications that wait for their release.
    mutable CDeferredNotices m_notices;
    std::atomic<bool> m_bQuitWorker{false};
    std::atomic<int64_t> m_tLastDropLog{0};
};

} // namespace Dizid
