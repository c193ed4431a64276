// Plays one recording file from the local disk through a player port in file
// mode: start and stop, pause, single frames, seven speed steps, position in
// percent, B-frame skipping, electronic zoom, a draw callback, sound through
// CSoundControler and a JPEG snapshot of the picture on screen.  The local
// file player window keeps one for its life; the writers of recordings, clips
// and downloads use a short-lived one without a window as thumbnail maker
// (StartPlay(path, nullptr), Snapshot(thumbPath), StopPlay) and read the
// file's begin and end times from it.
//
// Threads: the owner calls from one thread (the UI thread for the window, the
// writer's thread for thumbnails).  The player's display and file-end
// callbacks run on its display thread: the display callback reaches the
// object through a port registry and only serves a pending snapshot (its
// state under m_mtxSnap); the file-end callback notifies FileEnded on that
// thread.  Sound notifications (SoundClosed) arrive on the thread that changes
// the sound output.  Observers must not call StopPlay or the sound operations
// from Update().  No callback runs after StopPlay (or the destructor) returned.
// Errors: failures return false and leave a main module playback code:
// (SubOwn, ErrRefused) wrong state, no port or no path; (SubOwn, ErrSnapshotRefused) a snapshot refused
// because nothing is being shown; (SubPlayer, RDX error) the player refused
// (a snapshot that got no picture in time included).  SetPlayPos and
// GetPlayPos fail silently.
#pragma once

#include "module/Playback/Private/PortControls.h"
#include "module/Playback/Private/SoundControls.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observer.h"
#include "module/Public/StateObservable.h"
#include "platform/DOD/DOD.h"
#include "platform/DOD/SlowBuild.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

namespace Dizid
{

class CSoundControler;

struct PlaybackLocalNotice
{
    enum StateType
    {
        StateNone = 0,
        PlayStarted = 1,
        PlayStopped = 2,
        Paused = 3,
        Resumed = 4,
        FrameShown = 5,
        SpeededUp = 6,
        SlowedDown = 7,
        NormalPlay = 8, // Normal ran, whatever the player answered
        VolumeChanged = 9,
        SoundOpened = 10,
        SoundClosed = 11, // closed by the owner or taken by another port
        FileEnded = 12,   // on the player's display thread
    };
};

// Plain (unlocked) flavour: the file end is notified on the player's thread,
// and an observer on the owner's thread must be able to stop the player
// meanwhile without waiting on a notification lock.
class CObservablePlaybackLocal : public PlaybackLocalNotice,
                                 public CStateObservable<PlaybackLocalNotice::StateType>
{
public:
    using StateType = PlaybackLocalNotice::StateType;
};

class CPlaybackLocal : public CObservablePlaybackLocal,
                       public PortControl::CPortControls<CPlaybackLocal>,
                       public PortControl::CSoundControls<CPlaybackLocal>,
                       public CBaseErrorCode,
                       private CNoncopyable
{
    friend class PortControl::CPortControls<CPlaybackLocal>;
    friend class PortControl::CSoundControls<CPlaybackLocal>;

public:
    enum ErrorNumber : uint32_t
    {
        ErrRefused = 0,         // wrong state, no port, no path
        ErrSnapshotRefused = 12 // "Snapshot failure."
    };

    static constexpr int s_nMaxSpeed = 3;
    static constexpr int s_nMinSpeed = -3;
    // Longer only in the slowed-down thread sanitizer build, where a first picture takes longer.
    static constexpr unsigned s_nSnapshotWaitMs = 1000 * kSlowBuildStretch;

    // Takes a player port; without one every StartPlay fails.
    CPlaybackLocal();
    // Stops, gives the sound back and frees the port.
    ~CPlaybackLocal() override;

    // Stops what played, opens path and plays it into hWnd (a registered display
    // surface, or null to decode without showing).  A failure leaves the file closed.
    bool StartPlay(const std::string& path, void* hWnd);
    void StopPlay();

    // ---- controls (fail with (SubOwn, ErrRefused) when not playing) ----
    // Pause, Frame, Fast, Slow, ThrowBFrame, RegisterDrawFun, SetDisplayRegion and
    // GetPlayedTime (CPortControls); each notifies what it did (Paused, Resumed,
    // FrameShown, SpeededUp, SlowedDown).
    // Leaves pause, speed steps and stepping; false when the player refused a
    // step (the stepping stops there) or the new play call.
    bool Normal();
    bool RefreshPlay() const { return true; }

    // Jumps to percent (0..100) of the file; while paused or stepping the new
    // picture is shown.  False without an error when not playing or refused.
    bool SetPlayPos(int percent);
    // 0 when not playing.
    int GetPlayPos() const;
    // Calendar time of the picture shown, -1 when not playing or none.
    long GetOSDTime() const;

    // ---- snapshot ----
    // Writes the next shown picture as JPEG to path; with an empty path to
    // "<capture folder>/<YYYYMMDD>/<file name>_<picture time>_<clock>.jpg".
    // Waits up to s_nSnapshotWaitMs.  The path taken is GetSnapPath() after.
    bool Snapshot(const std::string& path);

    // ---- player callbacks (player's display thread) ----
    static void PlayEndCallBack(int port, void* user);
    static void DisplayCBFun(int port, char* buffer, int size, int width, int height, int stamp, int type,
                             int reserved);
    // The display callback's snapshot step for this object.
    void SnapshotInCallback(char* buffer, int size, int width, int height, int type);

    // ---- sound: OpenSound, CloseSound, SetVolume, GetVolume, HasSound (CSoundControls) ----

    // ---- what owners read ----
    int GetPort() const { return m_nPort; }
    const std::string& GetFilePath() const { return m_strFilePath; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPaused() const { return m_bPause; }
    bool IsOneByOne() const { return m_bOneByOne; }
    int GetSpeed() const { return m_nSpeed; }
    // Absolute begin and end of the file in calendar seconds, -1 when it gives none.
    long GetFileBegin() const { return m_tFileBegin; }
    long GetFileEnd() const { return m_tFileEnd; }
    // Length of the file in seconds, as the player reports it.
    unsigned int GetFileTime() const { return m_nFileTime; }
    unsigned int GetThrowBFrame() const { return m_nThrowBFrame; }
    std::string GetSnapPath() const;

private:
    void AfterControl(PortControl::Control control);
    // Opens the file and reads its times; closes it again when a step fails.
    bool OpenFile(const std::string& path);
    // Closes the file under m_Mutex; false when nothing was playing.
    bool StopUnderLock();
    std::string DefaultSnapPath() const;
    std::string PictureTimeText() const;
    bool WaitForSnapshot(const std::string& target);

    CSoundControler* const m_pSoundControler;
    int m_nPort = -1;
    std::string m_strFilePath;
    void* m_hPlayWnd = nullptr;
    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bOneByOne{false};
    std::atomic<int> m_nSpeed{0};
    long m_tFileBegin = -1;
    long m_tFileEnd = -1;
    unsigned int m_nFileTime = 0;
    unsigned int m_nThrowBFrame = 0;

    // Snapshot hand-over with the display callback.
    mutable DOD_Mutex m_mtxSnap;
    DOD_SEM m_hSnapSem{};
    bool m_bSnapPending = false;
    bool m_bSnapOK = false;
    std::string m_strSnapPath;

    DOD_Mutex m_Mutex; // serialises StopPlay; never held while observers are called
};

} // namespace Dizid
