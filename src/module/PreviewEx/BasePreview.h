// The live view of one camera in one video window: a taker on a shared live
// connection, a player port that decodes and draws, and a local recorder.  The
// preview joins the connection, feeds its header and data into the port and,
// while recording, into the recorder, takes snapshots, and turns the
// notifications of its three parts into its own (CObservablePreview).
//
// Threads: InputData runs on the connection's thread and takes no lock of the
// preview; Update runs on whichever thread notifies; the other operations come
// from the user interface thread.  m_mutex (recursive) serialises joining and
// leaving the connection and changes of m_bPreviewing.  Notifications carry the
// notifying thread's id (CThreadStateObservable).
// Errors: failures return false and leave a main module 4 code in the last
// error (see the ErrorNumber values and the parts' own sub modules).
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/Playback/Private/PlayStream.h"
#include "module/PreviewEx/Private/PreviewRecording.h"
#include "module/PreviewEx/Private/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStreamParam.h"
#include "module/PreviewEx/Private/RealStreamWrapper.h"
#include "module/PreviewEx/Record.h"
#include "module/PreviewEx/RecordSource.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Observer.h"
#include "module/Public/ThreadStateObservable.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <string>

namespace Dizid
{

struct PreviewNotice
{
    enum StateType
    {
        StateNone = 0,
        PreviewStarted = 1,
        PreviewStopped = 2,
        RecordStarted = 3,
        RecordStopped = 4,
        ClipCatalogued = 5, // the row is in m_lastClip
        RecordDiskFull = 6,
        StreamConnected = 7,
        StreamFailed = 8, // the last error is set
        SoundOpened = 9,
        SoundClosed = 10,
        VolumeChanged = 11,
    };
};

class CObservablePreview : public PreviewNotice, public CThreadStateObservable<PreviewNotice::StateType>
{
public:
    using StateType = PreviewNotice::StateType;
};

// Target of a snapshot: where the picture comes from and how its file is named.
struct PreviewSnapshotParam
{
    int iUserID = 0;
    int iChannelNo = 0;
    uint32_t iChannelLSH = 0;
    uint32_t iCameraLSH = 0;
    std::string strCameraName;
    std::string strGroupName;
};

class CBasePreview : public CObservablePreview,
                     public CObserver,
                     public CRealStreamImpl,
                     public CBaseErrorCode,
                     public CRecordSource
{
public:
    enum ErrorNumber : uint32_t
    {
        ErrNotReady = 1,     // no target, not previewing, or parameters unavailable
        ErrNotUsable = 24,   // the camera, its channel or its device cannot be used
        ErrDrawRefused = 25, // the port refused the drawing callback without a number
    };
    using DrawFun = void (*)(int, void*, int);

    CBasePreview();
    ~CBasePreview() override;

    bool StartPreview(void* window);
    void StopPreview();
    virtual void Disable();
    bool Display(bool show);
    bool SwitchWindow(void* window);
    bool Replay(const unsigned char* header);
    bool Replay(const unsigned char* header, bool sound);
    void SetPlayPerformance();
    void SetNetworkPerformance();
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RegisterDrawFun(DrawFun draw, int user);
    bool RefreshPlay() const;
    bool Snapshot();
    bool StartRecord();

    bool IsPreviewing() const { return m_bPreviewing; }
    bool IsParamSet() const { return m_bParamSet; }
    unsigned GetThrowBFrameNum() const { return m_nThrowBFrameNum; }
    unsigned GetDisplayBufNum() const { return m_nDisplayBufNum; }

    void InputData(const unsigned char* data, unsigned int length, int type) override;
    void Update() override;

    virtual bool GetRealStreamParam(RealStreamParam& param) const = 0;
    virtual int GetUserID() const = 0;
    virtual int GetChannelNo() const = 0;
    virtual bool GetSnapshotParam(PreviewSnapshotParam& param) const = 0;

    // CRecordSource
    void GetStreamHeader(unsigned char (&header)[s_nHeaderSize]) const override;
    void MakeKeyFrame() override;

    CRealStreamWrapper m_streamWrapper;
    CPlayStream m_playStream;
    CRecord m_record;
    tagSnapshotFileData m_lastSnapshot;
    // The last failed snapshot's file when a link, a FIFO, a device or a folder stood at its name
    // (the player's RDX_ERR_NOT_REGULAR_FILE; left as it is); empty otherwise.
    std::string m_strRefusedSnapshot;
    tagClipFileData m_lastClip;

    // Whether an error code says the stream's pictures are larger than any device sends (the
    // player shows none of them).
    static bool IsPictureTooLarge(uint64_t code);
    // Applies the two performance settings' levels (2, 1, 0; others change nothing).
    static unsigned ThrowBFramesFor(int level, unsigned current);
    static unsigned DisplayBuffersFor(int level, unsigned current);
    // Tests only: the file a snapshot writes instead of the name it reserved, which is removed
    // (null: none).  Runs on the thread that takes the snapshot.
    static void SetSnapshotTargetHook(std::string (*hook)(const std::string& reserved));

protected:
    virtual bool BeforPreview() { return true; }
    virtual void AfterPreview() {}
    bool UpdateForBase();
    void Fail(CErrorMgr::ErrorMgrSubModule sub, uint32_t number);
    void NotifyPreview(StateType state) { NotifyObservers(state); }

    std::atomic<bool> m_bParamSet{false};
    std::atomic<bool> m_bPreviewing{false};
    mutable DOD_Mutex m_mutex;

private:
    void ReadPerformanceSettings();
    bool UpdateFromTaker(int self);
    bool UpdateFromPort(int self);
    bool UpdateFromRecorder(int self);
    // The player refused the stream's data: told once per stream when its pictures are too large.
    void TellRefusedInput();

    CPreviewRecording m_recording;
    std::atomic<void*> m_hWnd{nullptr};
    std::atomic<bool> m_bSwitchWnd{false};
    std::atomic<bool> m_bSoundAtSwitch{false};
    std::atomic<bool> m_bTooLargeTold{false};
    std::atomic<unsigned> m_nThrowBFrameNum{0};
    std::atomic<unsigned> m_nDisplayBufNum{15};
    DrawFun m_pfnDraw = nullptr;
    int m_nDrawUser = 0;
};

} // namespace Dizid
