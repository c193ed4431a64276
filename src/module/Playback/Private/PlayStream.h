// One port of the player library fed with stream data: the live preview feeds it
// the packets of a live connection (real-time mode), the stream players the
// recordings streamed from devices (file mode).  It owns the port from
// construction to destruction, opens it with the stream's 40-byte header, renders
// into a window (a display surface handle) and offers the controls every video
// window needs; its sound goes through CSoundControler.  A file-mode port also
// cuts clips out of what it plays (split at 1 GiB, each file finished with its
// times in its name, a thumbnail and a catalogue record for the owner), and
// any playing port captures the picture it shows as a JPEG file.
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
// Clips: StartClips, StopClips and the clip writing of InputStreamData meet
// under m_mtxClip; clip notifications (ClipFileCompleted, ClipFailed) run on the thread that completed
// the file (the control thread, or the feeding thread at a split) with that
// mutex held, so an observer may read GetClipFile() at once.  Snapshot waits
// on the control thread for the display thread's next picture (at most 1 s).
// Errors: failures return false (or the documented value) and leave a main
// module playback code: (SubOwn, ErrRefused) not playing or a speed limit reached,
// (SubOwn, ErrNoPort) no port, (SubPlayer, RDX error) the player refused; clips and
// captures add (SubOwn, ErrSnapshot) snapshot refused, (SubOwn, ErrClipFile) clip file
// not written, (SubOwn, ErrStreamAnalysis) no stream-analysis handle.  Nothing is thrown.
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/Playback/Private/PortControls.h"
#include "module/Playback/Private/SoundControls.h"
#include "module/Playback/Private/StorageStream.h"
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
#include <mutex>
#include <string>
#include <vector>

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

// Filled by the owner from its player parameters.
struct ClipParam
{
    uint32_t iChannelLSH = 0;  // stored as ChannelLSH of the catalogue row
    uint32_t iStreamLSH = 0;   // stored as StreamLSH
    std::string strGroupName;  // first part of the file name
    std::string strCameraName; // second part of the file name
};
using SnapshotParam = ClipParam;

class CObservablePlayStream : public PlayStreamNotice,
                              public CThreadStateObservable<PlayStreamNotice::StateType>
{
public:
    using StateType = PlayStreamNotice::StateType;
};

class CPlayStream : public CObservablePlayStream,
                    public PortControl::CPortControls<CPlayStream>,
                    public PortControl::CSoundControls<CPlayStream>,
                    public CBaseErrorCode,
                    private CNoncopyable
{
    friend class PortControl::CPortControls<CPlayStream>;
    friend class PortControl::CSoundControls<CPlayStream>;

public:
    // Own error numbers (sub module 0).
    enum ErrorNumber : uint32_t
    {
        ErrRefused = 0,         // not playing, or a speed limit reached
        ErrSnapshot = 12,       // snapshot refused, or no picture within a second
        ErrClipFile = 17,       // the clip file could not be made or written
        ErrStreamAnalysis = 20, // no stream-analysis handle
        ErrNoPort = 25,         // the player had no free port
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
    static constexpr uint64_t s_nClipFileLimit = 1ull << 30;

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

    // ---- controls (control thread; fail with (SubOwn, ErrRefused) when not playing) ----
    // Pause, Frame, Fast, Slow, ThrowBFrame, RegisterDrawFun, SetDisplayRegion and
    // GetPlayedTime (CPortControls).
    // Steps one at a time towards step and stops at the first refused step.
    // Returns the signed distance covered from the start when step was reached,
    // else the signed distance still missing; 0 when step is out of range or the
    // port is not playing.
    int SetSpeedTo(int step);
    // Leaves pause, stepping and speed steps (stops at the first refused step and
    // returns false then, after leaving stepping).
    bool Normal();
    bool RefreshPlay() const { return true; }
    unsigned int GetSourceBufferRemain() const;
    void ClearBuf();
    bool SetDisplayBuf(unsigned int frames);
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    // Calendar time of the picture shown, -1 when not playing or none.
    time_t GetOSDTime() const;

    // ---- sound: OpenSound, CloseSound, SetVolume, GetVolume, HasSound (CSoundControls) ----

    // ---- what owners read ----
    int GetPort() const { return m_nPort; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPaused() const { return m_bPause; }
    bool IsOneByOne() const { return m_bOneByOne; }
    int GetSpeed() const { return m_nSpeed; }
    bool IsRealTime() const { return m_bRealTime; }
    void* GetPlayWnd() const { return m_hPlayWnd; }
    unsigned int GetThrowBFrame() const { return m_nThrowBFrame; }
    // Any thread: with true a waiting input returns at once (a stopping owner sets it).
    void SetSkipWhenFull(bool skip) { m_bSkipWhenFull = skip; }
    // Bytes of recent input kept for clips (file mode).
    std::size_t GetRecentDataSize() const;

    // ---- clips (file mode; control thread) ----
    // Starts a clip from the oldest key frame of the recent data (up to 2 MiB
    // played before); time is the start of the recording played, -1 when the
    // owner has none (the day folder then comes from the data or the picture
    // shown).  True at once while a clip runs.  Refused with (SubOwn, ErrRefused) on a
    // live or idle port; false without a new error when no date can be found.
    bool StartClips(const ClipParam& param, time_t time);
    // Completes the clip (ClipFileCompleted) or, when the finished file holds nothing
    // but the stream header, drops it silently.  Nothing on a live port.
    void StopClips();
    bool IsClipping() const { return m_bClipping; }
    // The catalogue record and path of the last completed clip file (LSH -1),
    // for the owner to store after ClipFileCompleted.
    tagClipFileData GetClipFile() const;
    std::string GetClipFilePath() const;
    // Size at which a clip moves on to a new file (at the next key frame);
    // s_nClipFileLimit unless changed (small media, tests).
    void SetClipFileLimit(uint64_t bytes);

    // ---- capture (control thread) ----
    // Writes the next picture shown as a JPEG file: at path when given (the
    // caller's choice, written as it is), else in a day folder of the capture
    // folder as group_camera_<picture time>_<unique>.jpg, created without
    // replacing any file.  Refused with (SubOwn, ErrSnapshot) when not playing, paused,
    // stepping or without a picture time; (SubOwn, ErrSnapshot) too when no picture
    // came within 1000 ms; (SubPlayer, ...) when it could not be written.
    bool Snapshot(const SnapshotParam& param, const std::string& path);
    // The catalogue record of the last successful capture (LSH -1).
    tagSnapshotFileData GetSnapshotFile() const;
    // The player's display callback (registered by Play), on its display thread.
    static void DisplayCBFun(int port, char* picture, int size, int width, int height, int stamp, int type,
                             int reserved);

private:
    // The controls notify nothing here.
    void AfterControl(PortControl::Control) {}
    bool OpenPort(const unsigned char* head, unsigned int headLength, bool realTime);
    void KeepRecentData(const unsigned char* data, unsigned int length);
    void ClearSpeedState();

    // Clips (PlayStreamClips.cpp), all under m_mtxClip.
    void ClipsStream(const unsigned char* data, unsigned int length);
    bool FindPreRoll(std::string& day, std::vector<uint8_t>& start);
    bool StartClipFile(const std::vector<uint8_t>& start);
    void SplitClip(const unsigned char* data, unsigned int length);
    void CompleteClipFile();
    void AbandonClip();
    void EndClipping();
    void CloseAnalyzeHandle();
    void WriteClip(const unsigned char* data, std::size_t length);
    // Capture (PlayStreamCapture.cpp).
    void CaptureShownPicture(char* picture, int size, int width, int height, int type);
    bool WaitForCapture(const std::string& path);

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

    mutable DOD_Mutex m_mtxClip; // the kept header, the recent data and the clip state below
    unsigned char m_byStreamHead[s_nStreamHeadSize] = {};
    std::unique_ptr<CClipsBuffer> m_pClipsBuffer; // file mode only, from the first file-mode Play

    int m_nAnalyzeHandle = -1; // open while a split waits for a key frame
    CStorageStream m_clipStorage;
    std::atomic<bool> m_bClipping{false};
    uint64_t m_nClipSize = 0; // bytes in the current clip file
    uint64_t m_nClipFileLimit = s_nClipFileLimit;
    ClipParam m_clipParam;
    std::string m_strClipStem;  // day folder + group_camera: the clip files' common beginning
    std::string m_strClipToken; // the unique part of the current file's name
    std::string m_strClipPath;  // the current file, under its temporary name
    time_t m_tClipStart = -1;
    tagClipFileData m_struClipFile;
    std::string m_strClipFilePath;

    // A capture request, shared with the display thread under m_mtxCapture.
    std::mutex m_mtxCapture;
    std::atomic<bool> m_bCaptureRequested{false};
    bool m_bCaptureOK = false;
    DOD_SEM m_hCaptureSem = nullptr;
    std::string m_strCapturePath;
    tagSnapshotFileData m_struSnapshotFile;
};

} // namespace Dizid
