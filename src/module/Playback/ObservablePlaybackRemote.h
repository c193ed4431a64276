// What a remote playback controller tells its playback window: the states of its player, its
// downloader and its reset, each with the notifying thread's id.
#pragma once

#include "module/Public/ThreadStateObservable.h"

#include <atomic>
#include <cstdint>

namespace Dizid
{

struct PlaybackRemoteNotice
{
    // 1 to 17 mean what the stream player's states of the same number mean.
    enum StateType
    {
        StateNone = 0,
        PlaybackStarted = 1,
        PlaybackNextFile = 2, // another file started, or a new position
        PlaybackState3 = 3,   // not sent by the player; passed on unchanged
        PlaybackState4 = 4,   // the same
        PlaybackStopped = 5,
        PlaybackEnded = 6, // the end of the file list
        PlaybackException = 7,
        PlaybackPaused = 8,
        PlaybackResumed = 9,
        PlaybackFaster = 10,
        PlaybackSlower = 11,
        PlaybackFrame = 12,
        PlaybackNormal = 13,
        ClipStarted = 14,
        ClipStopped = 15,
        ClipSaved = 16,
        ClipFailed = 17,
        SoundOpened = 18,
        SoundClosed = 19,
        VolumeChanged = 20,
        DownloadStarted = 21,
        DownloadStopped = 22, // GetValue(): catalogue id of the part saved, or all bits set
        DownloadAllDone = 23,
        DownloadException = 24, // GetValue(): catalogue id of the part saved, or all bits set
        DownloadNextFile = 25,
        DownloadFileDone = 26,
        Disabled = 28, // the controller forgot its search results
        // The downloader ended the job itself, the part received saved (GetValue(): its
        // catalogue id, or all bits set): more bytes than the record's size allows, pictures past
        // the asked span, free space below the limit.
        DownloadOverLimit = 29,
        DownloadOverSpan = 30,
        DownloadDiskLimit = 31,
    };
};

// Notifications never overlap (one recursive lock); observers read GetState(), GetValue(),
// GetData() and GetNotifyThreadId() from inside Update() and must only copy them and return:
// the notifying thread is the player's, the downloader's or a caller's, holding their locks.
class CObservablePlaybackRemote : public PlaybackRemoteNotice,
                                  public CThreadStateObservable<PlaybackRemoteNotice::StateType>
{
public:
    typedef PlaybackRemoteNotice::StateType StateType;
    static constexpr uint32_t kNoValue = 0xFFFFFFFFu;

    ~CObservablePlaybackRemote() override = default;

    using CThreadStateObservable<StateType>::NotifyObservers;
    // data: what observers read as GetData() (the controller passes the notifying thread's id).
    virtual void NotifyObservers(StateType state, void* data);
    // The same, with value as GetValue() for the duration.
    void NotifyObservers(StateType state, uint32_t value, void* data);

    uint32_t GetValue() const { return m_value.load(); }
    void* GetData() const { return m_pData.load(); }

    // The calling thread's id in the form passed as data.
    static void* ThreadIdAsData();

protected:
    CObservablePlaybackRemote() = default;

private:
    std::atomic<uint32_t> m_value{kNoValue};
    std::atomic<void*> m_pData{nullptr};
};

} // namespace Dizid
