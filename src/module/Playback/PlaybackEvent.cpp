#include "module/Playback/PlaybackEvent.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <cstring>

// "[qa][FindEventFiles]Device deleted, exception ignored[%s]" (GBK); a macro, as log formats are literals.
#define DIZID_EVENT_DEVICE_DELETED                                                                           \
    "[qa][FindEventFiles]"                                                                                   \
    "\xc9\xe8\xb1\xb8\xd2\xd1\xbe\xad\xb1\xbb\xc9\xbe\xb3\xfd\xa3\xac\xba\xf6\xc2\xd4\xd2\xec"               \
    "\xb3\xa3[%s]"

namespace Dizid
{

namespace
{
// "... AlarmIn deleted, exception ignored ..." (GBK).
const char kAlarmInDeleted[] =
    " ************** FindEventFiles AlarmIn\xd2\xd1\xbe\xad\xb1\xbb\xc9\xbe\xb3\xfd\xa3\xac"
    "\xba\xf6\xc2\xd4\xd2\xec\xb3\xa3 ************** \n";
constexpr int kZeroChannel = 2;
} // namespace

CPlaybackEvent::CPlaybackEvent(const CDeviceMgr& devices) : CPlaybackEvent(devices, nullptr) {}

CPlaybackEvent::CPlaybackEvent(const CDeviceMgr& devices, const SourceFactory& sources)
    : m_devices(devices), m_arrPlayers{{MakePlayer(sources), MakePlayer(sources), MakePlayer(sources),
                                        MakePlayer(sources)}}
{
}

CPlaybackEvent::CPlaybackEvent() : CPlaybackEvent(*CSingleton<CDeviceMgr>::Instance()) {}

CPlaybackEvent::~CPlaybackEvent()
{
    // No device notification may reach a half-destroyed engine, and no pass of the thread.
    UnregisterWithAll();
    DisableAll();
}

CEventStreamPlayer CPlaybackEvent::MakePlayer(const SourceFactory& sources)
{
    if (sources)
        return CEventStreamPlayer(sources(), CStreamPlayer::s_nHeaderWaitMs);
    return CEventStreamPlayer();
}

void CPlaybackEvent::SetFindTiming(const tagFindTiming& timing)
{
    DOD_MutexGuard guard(m_Mutex);
    m_deadline.SetTiming(timing);
}

std::shared_ptr<const tagEventBatch> CPlaybackEvent::AcquireEvents() const
{
    DOD_MutexGuard guard(m_Mutex);
    return m_events;
}

// Takes no event lock: a search holding it may be waiting to unregister from this very device,
// which waits for this notification to end.  The players and downloaders have their own locks.
void CPlaybackEvent::Update()
{
    try
    {
        const auto state = m_Device->GetState();
        if (state != CObservableDevice::DeviceLoggingOut && state != CObservableDevice::DeviceLoggedOut)
            return;
    }
    catch (const CHandleException&)
    {
        // The device was deleted: as good as logged out.
    }
    m_bStopFind = true;
    DisableAll();
}

void CPlaybackEvent::Fail(uint32_t number)
{
    SetLastErrorCode(PlaybackError::Own(static_cast<PlaybackError::Number>(number)));
}

void CPlaybackEvent::SwitchDevice(const CHandle<CDevice>& device)
{
    UnregisterWith(m_Device.GetLink());
    m_Device = device;
    RegisterWith(m_Device.GetLink());
}

bool CPlaybackEvent::FindEventFiles(const CHandle<CChannel>& channel, long begin, long end)
{
    try
    {
        if (channel->GetChannelType() == kZeroChannel)
            return false;
        DOD_MutexGuard guard(m_Mutex);
        if (m_bPlaying)
        {
            Fail(PlaybackError::Refused);
            return false;
        }
        if (!channel->IsEnabled())
        {
            Fail(PlaybackError::CameraDisabled);
            return false;
        }
        SwitchDevice(m_devices.FindDevice(channel->GetHostDeviceData().LSH));
        tagDEZ_SEARCH_EVENT_PARAM condition;
        const long long index = static_cast<long long>(channel->GetChannelNo()) -
                                static_cast<long long>(m_Device->GetChannelStartNo());
        if (!m_Device->IsOnline() || !MakeEventCondition(condition, DEZ_EVENT_MOTION, index, begin, end))
        {
            Fail(PlaybackError::CameraDisabled);
            return false;
        }
        return Search(condition, begin);
    }
    catch (const CHandleException& e)
    {
        DIZID_LOG_INF(DIZID_EVENT_DEVICE_DELETED, e.what());
        Fail(PlaybackError::CameraDisabled);
        return false;
    }
}

bool CPlaybackEvent::FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long begin, long end)
{
    try
    {
        DOD_MutexGuard guard(m_Mutex);
        if (m_bPlaying)
        {
            Fail(PlaybackError::Refused);
            return false;
        }
        SwitchDevice(m_devices.FindDevice(alarmIn->GetHostDeviceData().LSH));
        tagDEZ_SEARCH_EVENT_PARAM condition;
        if (!m_Device->IsOnline() ||
            !MakeEventCondition(condition, DEZ_EVENT_ALARM_IN, alarmIn->GetNumber(), begin, end))
        {
            Fail(PlaybackError::AlarmInputMissing);
            return false;
        }
        return Search(condition, begin);
    }
    catch (const CHandleException& e)
    {
        DOD_OutputDebugString(kAlarmInDeleted);
        DIZID_LOG_INF(DIZID_EVENT_DEVICE_DELETED, e.what());
        Fail(PlaybackError::AlarmInputMissing);
        return false;
    }
}

bool CPlaybackEvent::Search(const tagDEZ_SEARCH_EVENT_PARAM& condition, long begin)
{
    const int userID = m_Device->GetUserID();
    const unsigned int firstChannel = m_Device->GetChannelStartNo();
    m_vecEventFiles.clear();
    m_mapChannelFiles.clear();
    m_events.reset();
    m_bStopFind = false;
    m_deadline.Start();
    tagEventLists lists;
    lists.events.reserve(CEventFinder::kReserve);
    uint64_t error = 0;
    const bool found =
        CEventFinder(m_deadline, m_bStopFind).Find(userID, firstChannel, condition, begin, lists, error);
    m_events = std::move(lists.batch);
    m_vecEventFiles = std::move(lists.events);
    m_mapChannelFiles = std::move(lists.channels);
    if (!found)
        SetLastErrorCode(error);
    return found;
}

bool CPlaybackEvent::Clear()
{
    DOD_MutexGuard guard(m_Mutex);
    if (m_bPlaying)
    {
        Fail(PlaybackError::Refused);
        return false;
    }
    SwitchDevice(CHandle<CDevice>());
    m_mapChannelFiles.clear();
    m_vecEventFiles.clear();
    m_events.reset();
    m_vecChannels.clear();
    m_vecWindows.clear();
    m_strGroupName.clear();
    // Idle players let go of their lists, so that the events go now (a player the page still
    // runs keeps its list and the events).
    for (size_t i = 0; i < kMaxPlayChannels; ++i)
        GiveList(i, {}, nullptr);
    return true;
}

} // namespace Dizid
