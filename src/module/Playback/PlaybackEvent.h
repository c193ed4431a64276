// The engine behind the event search page: finds on one device the recordings that motion on a
// camera channel, or one alarm input, triggered in a time range, and keeps them as a list of
// event records and, per device channel, the events involving that channel.  It then plays the
// events of up to four channels of that device side by side, one window each, kept in step by
// a synchronisation thread, with a player and a downloader per window.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/EventFinder.h"
#include "module/Playback/Private/EventStreamPlayer.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Playback/StreamDownloader.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Dizid
{

// The page makes one and keeps it for its lifetime; its search thread runs the searches and the
// page reads the lists afterwards.  The UI thread drives playback.
//
// Ownership: the event records of a search belong to its batch; the lists hold borrowed
// pointers into the batch of the last search.  A new search or Clear drops that batch, which is
// freed once no player holds it any more: each window keeps the batch of the list its player
// was given until the player is given another list (AcquireEvents is the same hold for anyone
// else, such as a download of events started by the page).
// Threads: searches and Clear take the event lock for their whole run (device answer times
// included), and so do the playback operations; StopFind and Update take no lock (Update runs
// on the device's notifying thread).  Operations
// that end the synchronisation thread do so without holding the lock.  The page reads the public
// lists after a search returned, from its own thread, without the lock.
// Errors (main 3): Refused (0) for a search or Clear while playback runs, and for refused
// playback requests (device unusable, bad channel lists, not playing, index out of range, a
// player refusing a speed change); CameraDisabled (19) for a disabled, deleted or unsearchable
// channel or a device not logged in (AlarmInputMissing, 21, for alarm inputs); the SDK's error
// (sub module 1) when the device refuses or fails a pass, DEZ_ERR_TIMEOUT past the deadline of a
// busy device; Cancelled (22) after StopFind or when the device logs out during a search.  Any
// failed pass fails the search; what earlier passes found stays listed.  NoPlayFiles (6) and
// InvalidPlayParameters (8) when a switched window cannot join a running playback; a player's
// own error when it fails to start.
class CPlaybackEvent : public CObserver, private CBaseThread, public CBaseErrorCode, private CNoncopyable
{
public:
    static constexpr size_t kMaxPlayChannels = 4;

    // Makes the stream source of a window's player.
    using SourceFactory = std::function<std::unique_ptr<CStreamSource>()>;

    // devices: where the channel's or input's device is looked up by its key.
    explicit CPlaybackEvent(const CDeviceMgr& devices);
    // Tests: the windows' players stream from what sources makes.
    CPlaybackEvent(const CDeviceMgr& devices, const SourceFactory& sources);
    CPlaybackEvent();
    // Ends the synchronisation thread and disables every player and downloader first.
    ~CPlaybackEvent() override;

    // Motion events of the channel in [begin, end].  A zero channel is refused at once, with no
    // error code and nothing changed.
    bool FindEventFiles(const CHandle<CChannel>& channel, long begin, long end);
    // Events the alarm input triggered in [begin, end].
    bool FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long begin, long end);
    // Releases the search data and the play channels (refused while playback runs).
    bool Clear();

    // Ends a running search at the device's next answer; any thread.
    void StopFind() { m_bStopFind = true; }
    void SetFindTiming(const tagFindTiming& timing);
    // The records of the last search, alive as long as the returned pointer (null before a search).
    std::shared_ptr<const tagEventBatch> AcquireEvents() const;

    // Plays channels[i] of the searched device in windows[i], its snapshots, clips and downloads
    // named cameraNames[i] in groupName.  At most four channels, each with events of the last
    // search; the device must be logged in.  A running playback is stopped first.  A channel the
    // device does not have leaves its window unconfigured (its player and downloader disabled).
    // Empty lists leave no play channel.
    bool SetPlayChannels(const std::vector<unsigned int>& channels, const std::vector<void*>& windows,
                         const std::vector<std::string>& cameraNames, const std::string& groupName);
    // Shows another channel of the device in one window; while playing, the window joins the
    // event and the time the others show, paused, stepping or at the speed the window had.
    bool SwitchChannel(unsigned long window, unsigned int channel, const std::string& cameraName);
    // Every window from time t, then keeps them in step.  True when at least one window started
    // (the error code then names the last window that did not).
    bool StartPlayback(long t);
    void StopPlayback();
    // Moves every window to t (starts playback when not playing); always true.
    bool SetPlaybackTime(long t);
    // Earliest time on screen among the windows, -1 when none shows a time.  Never waits: while a
    // switch, start or seek holds the event lock for a device's answer, the last time read.
    long GetOSDTime() const;
    // Earliest begin of the events the windows play, kNoEventBegin when none plays.
    long GetCurFileBegTime() const;
    static constexpr long kNoEventBegin = 0x7fffffff;

    // Controls of all windows; Refused while not playing, except SetSpeedTo.
    bool Pause(bool pause);
    // One picture further in every window; the windows are not kept in step until
    // Pause(false), Normal() or a new start or seek.
    bool Frame();
    // Every window tries; a window refusing records Refused and the others still go faster.
    bool Fast();
    // Stops at the first window refusing (Refused), the later windows unchanged.
    bool Slow();
    // Every window tries; a refusal records Refused; always true.
    bool SetSpeedTo(int step);
    // Normal speed and running in every window; false (no error) while not playing.
    bool Normal();
    bool IsPlaying() const;
    // Playing but standing still: paused or stepped by the user, until it runs again.
    bool IsPaused() const;

    // Per window (play channel index).
    bool Snapshot(unsigned long window);
    bool StartClips(unsigned long window);
    // Neither waits for the event lock.
    void StopClips(unsigned long window);
    bool IsClips(unsigned long window) const;
    std::string GetLastSnapshotPath(unsigned long window) const;
    std::string GetLastClipsPath(unsigned long window) const;
    // Whether the downloader of some play channel is downloading; StopDownload stops them.
    bool IsDownload() const;
    void StopDownload();
    // Player of window 0 to 3, else null.
    CStreamPlayer* GetStreamPlayer(unsigned long window);
    // Downloader of a play channel, else null.
    CStreamDownloader* GetStreamDownloader(unsigned long window);
    // Whether every channel has events in the last search.
    bool CheckIndexes(const std::vector<unsigned int>& channels) const;
    // As a log-out of the device: playback ends, every player and downloader disabled.
    void Disable();

    // Hears the searched device: a device that logs out, or is deleted, ends a running search and
    // the playback, and disables every player and downloader.
    void Update() override;

    // The events of the last search in the order found.
    std::vector<CPlaybackFile*> m_vecEventFiles;
    // Per device channel number, the events of m_vecEventFiles involving it, in the order found.
    std::map<unsigned int, std::vector<CPlaybackFile*>> m_mapChannelFiles;
    // The channel shown in each play window (read by the windows; write through SetPlayChannels
    // and SwitchChannel only).
    std::vector<unsigned int> m_vecChannels;

protected:
    // The synchronisation thread: one pass every 500 ms while playing (40 ms while held).
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

    CHandle<CDevice> m_Device;                   // device of the last search, observed
    std::atomic<bool> m_bPlaying{false};         // the synchronisation thread runs
    std::atomic<bool> m_bPause{false};           // paused by the user
    std::atomic<bool> m_bOneByOne{false};        // stepped by the user
    mutable DOD_Mutex m_Mutex;                   // the event lock
    mutable std::atomic<long> m_lastOSDTime{-1}; // what GetOSDTime last read under the lock

private:
    // Observes device instead of the previous one.
    void SwitchDevice(const CHandle<CDevice>& device);
    // The passes of a search of the device in m_Device, the lists replaced by what they find.
    bool Search(const tagDEZ_SEARCH_EVENT_PARAM& condition, long begin);
    void Fail(uint32_t number);

    // Caller holds the lock.
    bool AcceptsPlayChannels(const std::vector<unsigned int>& channels, const std::vector<void*>& windows,
                             const std::vector<std::string>& cameraNames) const;
    // The device's channel with that number, or an empty handle.
    CHandle<CChannel> FindDeviceChannel(unsigned int number) const;
    // Gives window i the channel's events and new parameters; caller holds the lock.
    void ConfigureWindow(size_t i, const CHandle<CChannel>& channel, const std::string& cameraName);
    // Stops window i and takes its list away; caller holds the lock.
    void ReleaseWindow(size_t i);
    // Window i's player plays list, whose events belong to batch.
    void GiveList(size_t i, const CPlaybackFile::List& list,
                  const std::shared_ptr<const tagEventBatch>& batch);
    // Ends the thread (without the lock) and disables every player and downloader.
    void DisableAll();
    // The synchronisation thread is begun and ended under m_threadMutex only, never under the
    // event lock (a pass takes it).  Restarting joins a thread that ended by itself.
    void EndSync();
    void RestartSync();
    // Caller holds the lock.
    void StopPlayers();
    // Records Refused when not playing; caller holds the lock.
    bool RefusedWhileIdle();
    // Earliest event begin among the windows' players, -1 when none plays.
    long EarliestEventBegin() const;
    size_t PlayChannelCount() const { return m_vecChannels.size(); }
    static CEventStreamPlayer MakePlayer(const SourceFactory& sources);

    const CDeviceMgr& m_devices;
    std::shared_ptr<tagEventBatch> m_events;
    std::atomic<bool> m_bStopFind{false};
    CFindDeadline m_deadline;

    DOD_Mutex m_threadMutex; // begin and end of the synchronisation thread
    std::string m_strGroupName;
    std::vector<void*> m_vecWindows;
    // The batch each player's list belongs to; declared before the players so that it outlives them.
    std::array<std::shared_ptr<const tagEventBatch>, kMaxPlayChannels> m_arrPlayerEvents;
    std::array<CEventStreamPlayer, kMaxPlayChannels> m_arrPlayers;
    std::array<CStreamDownloader, kMaxPlayChannels> m_arrDownloaders;
};

} // namespace Dizid
