// One port of the player library fed with stream data: the live preview feeds it
// the packets of a live connection (real-time mode), the stream players the
// recordings streamed from devices (file mode).  It owns the port from
// construction to destruction, opens it with the stream's 40-byte header, renders
// into a window (a display surface handle) and offers the controls every video
// window needs; its sound goes through CSoundControler.
//
// Threads: the owner drives it from its own threads: controls from one thread at
// a time (the UI thread or the owner's worker), InputStreamData from the feeding
// thread (a connection's callback or a stream player's worker), and Stop() may
// come from the control thread while a file-mode input waits for room: the wait
// ends.  Flags that those threads share are atomic; m_mtxClip guards the kept
// header and the recent-data buffer.  The sound operations may be called from
// any thread.  Notifications (CObservablePlayStream) run on the thread that
// caused them, serialised by the observable's own lock, with that thread's id.
// Observers must not call this port's sound operations, nor the sound
// controller's changing ones, from Update().
// Errors: failures return false (or the documented value) and leave a main
// module 3 (playback) code: (SubOwn, 0) not playing or a speed limit reached,
// (SubOwn, 25) no port, (SubPlayer, RDX error) the player refused.  Nothing is
// thrown for player failures.
#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observer.h"
#include "module/Public/ThreadStateObservable.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>

namespace Dizid
{

class CClipsBuffer;
class CSoundControler;

struct PlayStreamNotice
{
    enum StateType
    {
        StateNone = 0,
        ClipFileCompleted = 1, // a clip file is complete (clips)
        ClipFailed = 2,        // a clip failed and was abandoned (clips)
        SoundOpened = 3,       // sound opened on this port
        SoundClosed = 4,       // closed by the owner or taken by another port
        VolumeChanged = 5,     // volume changed through this port
    };
};

class CObservablePlayStream : public PlayStreamNotice,
                              public CThreadStateObservable<PlayStreamNotice::StateType>
{
public:
    using StateType = PlayStreamNotice::StateType;
};

class CPlayStream : public CObservablePlayStream,
                    public CObserver,
                    public CBaseErrorCode,
                    private CNoncopyable
{
public:
    // Own error numbers (sub module 0).
    enum ErrorNumber : uint32_t
    {
        ErrRefused = 0, // not playing, or a speed limit reached
        ErrNoPort = 25, // the player had no free port
    };

    // Results of InputStreamData.
    enum InputResult
    {
        InputAccepted = 0,
        InputNotPlaying = 1,
        InputDroppedFull = 2, // skip-when-full port with a full buffer: the data were dropped
        InputRefused = 3,     // the player refused the data for good (e.g. larger than its buffer)
    };

    static constexpr unsigned s_nStreamHeadSize = 40;
    static constexpr unsigned s_nSourceBufferSize = 2 * 1024 * 1024;
    static constexpr int s_nMaxSpeed = 3;
    static constexpr int s_nMinSpeed = -3;

    // Takes a port (none when the player has no free one: every Play then fails).
    CPlayStream();
    // Stops, gives the sound back and frees the port.
    ~CPlayStream() override;

    // The port object playing on port, or null (for the player's callbacks).
    static CPlayStream* FindByPort(int port);

    // ---- playing (control thread) ----
    // Stops what played before, opens the stream with head (the 40-byte header),
    // plays into hWnd (a registered display surface, or null to decode only).
    bool Play(const unsigned char* head, unsigned int headLength, void* hWnd, bool skipWhenFull,
              bool realTime);
    // Feeding thread.  Returns an InputResult.  A full player buffer: a
    // skip-when-full port drops the data at once; otherwise waits in steps of
    // 15 ms while the port plays (a stop ends the wait as if accepted).
    int InputStreamData(const unsigned char* data, unsigned int length);
    // In real time the kept header is all zero: a real header never equals it.
    bool IsEqualToStreamHead(const unsigned char* head) const;
    void Stop();

    // ---- controls (control thread; fail with (SubOwn, 0) when not playing) ----
    bool Pause(bool pause);
    // One speed step up / down within s_nMinSpeed..s_nMaxSpeed; leaves a pause.
    bool Fast();
    bool Slow();
    // Steps one at a time towards step and stops at the first refused step.
    // Returns the signed distance covered from the start when step was reached,
    // else the signed distance still missing; 0 when step is out of range or the
    // port is not playing.
    int SetSpeedTo(int step);
    bool Frame();
    // Leaves pause, stepping and speed steps (stops at the first refused step and
    // returns false then, after leaving stepping).
    bool Normal();
    bool RefreshPlay() const { return true; }
    unsigned int GetPlayedTime() const;
    unsigned int GetSourceBufferRemain() const;
    void ClearBuf();
    bool ThrowBFrame(unsigned int count);
    bool SetDisplayBuf(unsigned int frames);
    bool RegisterDrawFun(void (*draw)(int, void*, int), int user);
    // Fractions of the picture; an empty rectangle restores the whole picture.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    // Calendar time of the picture shown, -1 when not playing or none.
    time_t GetOSDTime() const;

    // ---- sound (any thread) ----
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;
    // As observer of the sound controller: notices that the sound was taken.
    void Update() override;

    // ---- what owners read ----
    int GetPort() const { return m_nPort; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPaused() const { return m_bPause; }
    bool IsOneByOne() const { return m_bOneByOne; }
    int GetSpeed() const { return m_nSpeed; }
    bool IsRealTime() const { return m_bRealTime; }
    bool HasSound() const { return m_bHasSound; }
    void* GetPlayWnd() const { return m_hPlayWnd; }
    unsigned int GetThrowBFrame() const { return m_nThrowBFrame; }
    // Any thread: with true a waiting input returns at once (a stopping owner sets it).
    void SetSkipWhenFull(bool skip) { m_bSkipWhenFull = skip; }
    // Bytes of recent input kept for clips (file mode).
    std::size_t GetRecentDataSize() const;

private:
    bool Fail(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number);
    bool FailByPlayer();
    bool FailUnlessPlaying();
    bool OpenPort(const unsigned char* head, unsigned int headLength, bool realTime);
    void KeepRecentData(const unsigned char* data, unsigned int length);
    void ClearSpeedState();

    CSoundControler* const m_pSoundControler;
    int m_nPort = -1;
    std::atomic<bool> m_bPlaying{false};
    void* m_hPlayWnd = nullptr;
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bOneByOne{false};
    std::atomic<int> m_nSpeed{0};
    std::atomic<bool> m_bSkipWhenFull{false};
    std::atomic<bool> m_bRealTime{false};
    unsigned int m_nThrowBFrame = 0;
    std::atomic<bool> m_bHasSound{false};

    mutable DOD_Mutex m_mtxClip;
    unsigned char m_byStreamHead[s_nStreamHeadSize] = {};
    std::unique_ptr<CClipsBuffer> m_pClipsBuffer; // file mode only, from the first file-mode Play
};

} // namespace Dizid
