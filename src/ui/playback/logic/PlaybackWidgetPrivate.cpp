#include "ui/playback/logic/PlaybackWidgetPrivate.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include <QMutexLocker>
#include <QTimer>

#include <memory>

namespace
{

// The camera's channel, or an empty handle when any link of the chain is gone.
Dizid::CHandle<Dizid::CChannel> ChannelOf(const Dizid::CPlaybackRemote* remote)
{
    if (remote == nullptr)
        return {};
    try
    {
        const Dizid::CHandle<Dizid::CStream> camera = remote->GetStream();
        if (camera.Empty())
            return {};
        return camera->GetChannel();
    }
    catch (const Dizid::CHandleException&)
    {
        return {};
    }
}

} // namespace

CPlayBackWidgetPrivate::CPlayBackWidgetPrivate(QWidget* page)
    : m_pPlayBackWidget(page), m_tmSearchStart(time(nullptr)), m_tmSearchStop(m_tmSearchStart)
{
}

CPlayBackWidgetPrivate::~CPlayBackWidgetPrivate()
{
    ClearResults();
}

void CPlayBackWidgetPrivate::ClearOne(int id)
{
    const auto key = static_cast<unsigned int>(id);
    m_mapRecordFiles.remove(key);
    m_mapRecordSegments.remove(key);
    m_mapSmartFiles.remove(key);
    m_mapSmartSegments.remove(key);
    m_mapTagFiles.remove(key);
    m_mapTagSegments.remove(key);
}

void CPlayBackWidgetPrivate::ClearResults()
{
    m_iSearchCount = 0;
    m_mapToolBarState.clear();
    m_tmSearchStart = m_tmSearchStop = time(nullptr);
    m_mapRecordFiles.clear();
    m_mapRecordSegments.clear();
    m_mapSmartFiles.clear();
    m_mapSmartSegments.clear();
    m_mapTagFiles.clear();
    m_mapTagSegments.clear();
    QMap<unsigned int, Dizid::CPlaybackRemote*> taken;
    {
        QMutexLocker locker(&m_mutexRemote);
        taken.swap(m_mapPlaybackRemote);
    }
    qDeleteAll(taken);
}

void CPlayBackWidgetPrivate::SetPlaybackRemote(int id, Dizid::CPlaybackRemote* remote)
{
    CPlaybackWnd* window = Window(id);
    Dizid::CPlaybackRemote* old = Remote(id);
    std::unique_ptr<Dizid::CPlaybackRemote> replaced;
    if (old != nullptr && old != remote)
    {
        old->StopPlayback();
        ClearOne(id);
        if (window != nullptr)
        {
            window->Reset();
            window->UnregisterWith(old);
        }
        if (id <= 3 && m_pSynPlayback != nullptr)
            m_pSynPlayback->DelPlaybackRemote(old);
    }
    {
        QMutexLocker locker(&m_mutexRemote);
        if (old != remote)
            replaced.reset(old);
        m_mapPlaybackRemote.insert(id, remote);
    }
    // Deleted outside the lock: a notification in flight waits on it in the window's observer.
    replaced.reset();
    if (window != nullptr && remote != nullptr && old != remote)
        window->RegisterWith(remote);
}

bool CPlayBackWidgetPrivate::IsSupportTag(int id) const
{
    const Dizid::CHandle<Dizid::CChannel> channel = ChannelOf(Remote(id));
    try
    {
        return !channel.Empty() &&
               Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(
                   channel->GetHostDeviceData().DVRType);
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool CPlayBackWidgetPrivate::IsSupportSmart(int id) const
{
    const Dizid::CHandle<Dizid::CChannel> channel = ChannelOf(Remote(id));
    try
    {
        return !channel.Empty() && (channel->GetHostDeviceSupport() & 0x01) != 0;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

void CPlayBackWidgetPrivate::ShowErrorCode(int index) const
{
    Dizid::CPlaybackRemote* remote = Remote(index);
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (remote == nullptr || notices == nullptr)
        return;
    notices->ShowLastErrorInfo(remote, GetGroupStreamName(remote->GetStream(), " "), QString(),
                               m_pPlayBackWidget);
}

qDizid::CPlaybackRemoteEvent CPlayBackWidgetPrivate::GetPlaybackRemoteEvent(int index, unsigned int a,
                                                                            unsigned int b) const
{
    QMutexLocker locker(&m_mutexRemote);
    const Dizid::CPlaybackRemote* remote = m_mapPlaybackRemote.value(index, nullptr);
    if (remote == nullptr || remote->GetState() == 0)
        return qDizid::CPlaybackRemoteEvent();
    qDizid::CPlaybackRemoteEvent event(*remote, a, b);
    event.SetStream(remote->GetStream());
    event.SetError(remote->m_player.GetLastErrorCode());
    const Dizid::CStreamDownloader& downloader = remote->m_downloader;
    event.SetDownload(downloader.GetClipFile(), downloader.GetCurIndex(), downloader.GetLastIndex(),
                      downloader.GetTotalDownloadPos());
    // The player kept the saved clip's catalogue row before it notified.
    if (event.GetState() == Dizid::PlaybackRemoteNotice::ClipSaved)
        event.SetClip(remote->m_player.GetClipFile());
    return event;
}
