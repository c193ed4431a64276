// The engine behind the event search page: finds on one device the recordings that motion on a
// camera channel, or one alarm input, triggered in a time range, and keeps them as a list of
// event records and, per device channel, the events involving that channel.  (Playing and
// downloading the events side by side comes with event playback.)
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/EventFinder.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace Dizid
{

// The page makes one and keeps it for its lifetime; its search thread runs the searches and the
// page reads the lists afterwards.
//
// Ownership: the event records of a search belong to its batch; the lists hold borrowed
// pointers into the batch of the last search.  A new search or Clear drops that batch, which is
// freed once no player holds it any more (AcquireEvents).
// Threads: searches and Clear take the event lock for their whole run (device answer times
// included); StopFind and Update take no lock.  The page reads the public lists after a search
// returned, from its own thread, without the lock.
// Errors (main 3): Refused (0) while playback runs; CameraDisabled (19) for a disabled, deleted
// or unsearchable channel or a device not logged in (AlarmInputMissing, 21, for alarm inputs);
// the SDK's error (sub module 1) when the device refuses or fails a pass, DEZ_ERR_TIMEOUT past
// the deadline of a busy device; Cancelled (22) after StopFind or when the device logs out during
// a search.  Any failed pass fails the search; what earlier passes found stays listed.
class CPlaybackEvent : public CObserver, public CBaseErrorCode, private CNoncopyable
{
public:
    // devices: where the channel's or input's device is looked up by its key.
    explicit CPlaybackEvent(const CDeviceMgr& devices);
    CPlaybackEvent();
    ~CPlaybackEvent() override;

    // Motion events of the channel in [begin, end].  A zero channel is refused at once, with no
    // error code and nothing changed.
    bool FindEventFiles(const CHandle<CChannel>& channel, long begin, long end);
    // Events the alarm input triggered in [begin, end].
    bool FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long begin, long end);
    // Releases the search data (refused while playback runs).
    bool Clear();

    // Ends a running search at the device's next answer; any thread.
    void StopFind() { m_bStopFind = true; }
    void SetFindTiming(const tagFindTiming& timing);
    // The records of the last search, alive as long as the returned pointer (null before a search).
    std::shared_ptr<const tagEventBatch> AcquireEvents() const;

    // Hears the searched device: a device that logs out ends a running search.
    void Update() override;

    // The events of the last search in the order found.
    std::vector<CPlaybackFile*> m_vecEventFiles;
    // Per device channel number, the events of m_vecEventFiles involving it, in the order found.
    std::map<unsigned int, std::vector<CPlaybackFile*>> m_mapChannelFiles;

protected:
    CHandle<CDevice> m_Device; // device of the last search, observed
    bool m_bPlaying = false;   // set by event playback
    mutable DOD_Mutex m_Mutex; // the event lock

private:
    // Observes device instead of the previous one.
    void SwitchDevice(const CHandle<CDevice>& device);
    // The passes of a search of the device in m_Device, the lists replaced by what they find.
    bool Search(const tagDEZ_SEARCH_EVENT_PARAM& condition, long begin);
    void Fail(uint32_t number);

    const CDeviceMgr& m_devices;
    std::shared_ptr<tagEventBatch> m_events;
    std::atomic<bool> m_bStopFind{false};
    CFindDeadline m_deadline;
};

} // namespace Dizid
