// The page state's window operations: selection, clearing, sound button, step-playback queries.
#include "ui/playback/logic/PlaybackWidgetPrivate.h"

#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/widgets/controls/VolumeButton.h"

#include <QIcon>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr int kSyncWindows = 4;
}

CPlaybackWnd* CPlayBackWidgetPrivate::Window(int id) const
{
    return id >= 0 && id < m_vecPlaybackWnd.size() ? m_vecPlaybackWnd.at(id) : nullptr;
}

CPlaybackWnd* CPlayBackWidgetPrivate::GetSelectWnd() const
{
    return Window(m_iSelectWnd);
}

bool CPlayBackWidgetPrivate::IsPlaying(int id) const
{
    const Dizid::CPlaybackRemote* remote = Remote(id);
    return remote != nullptr && remote->m_player.IsPlayback();
}

void CPlayBackWidgetPrivate::SetSelectWnd(int id)
{
    CPlaybackWnd* window = Window(id);
    if (window == nullptr || id == m_iSelectWnd)
        return;
    if (CPlaybackWnd* previous = Window(m_iSelectWnd))
        previous->SetBorderColor(0);
    m_iSelectWnd = id;
    window->SetBorderColor(1);
    const bool playing = IsPlaying(id);
    if (m_pVolumeButton != nullptr)
        m_pVolumeButton->setEnabled(playing);
    if (!playing)
        SetVoiceState(static_cast<unsigned int>(id), false);
    // The keys that stand for one window follow the selection now, not at that window's next tick
    // (a window that does not play has none).
    window->ShowStateOnPageKeys();
}

void CPlayBackWidgetPrivate::Clear()
{
    for (int id = 0; id < m_vecPlaybackWnd.size(); ++id)
    {
        CPlaybackWnd* window = m_vecPlaybackWnd.at(id);
        window->Reset();
        if (Dizid::CPlaybackRemote* remote = Remote(id))
            window->UnregisterWith(remote);
    }
    m_queuedStarts.clear();
    if (m_pSynPlayback != nullptr)
        m_pSynPlayback->Clear();
    ClearResults();
}

void CPlayBackWidgetPrivate::SetVoiceEnable(unsigned int id, bool enable)
{
    if (static_cast<int>(id) == m_iSelectWnd && m_pVolumeButton != nullptr)
        m_pVolumeButton->setEnabled(enable);
}

void CPlayBackWidgetPrivate::SetVoiceState(unsigned int id, bool on)
{
    if (static_cast<int>(id) != m_iSelectWnd || m_pVolumeButton == nullptr)
        return;
    m_pVolumeButton->SetVoiceOpened(on);
    m_pVolumeButton->setIcon(QIcon(on ? QStringLiteral(":/images/public/Volume/BigOpenSound_dark.png")
                                      : QStringLiteral(":/images/public/Volume/BigCloseSound_dark.png")));
}

bool CPlayBackWidgetPrivate::IsSyncPlayback() const
{
    return m_pSynPlayback != nullptr && m_pSynPlayback->IsSyncPlaying();
}

bool CPlayBackWidgetPrivate::SyncNormal()
{
    return m_pSynPlayback != nullptr && m_pSynPlayback->SyncNormal();
}

int CPlayBackWidgetPrivate::GetSlowestPlayTimeId() const
{
    int slowest = -1;
    long earliest = 0;
    for (int id = 0; id < kSyncWindows; ++id)
    {
        const Dizid::CPlaybackRemote* remote = Remote(id);
        const long shown = remote != nullptr ? remote->m_player.GetOSDTime() : -1;
        if (shown != -1 && (slowest == -1 || shown < earliest))
        {
            slowest = id;
            earliest = shown;
        }
    }
    return slowest;
}

bool CPlayBackWidgetPrivate::IsSyncPause() const
{
    for (int id = 0; id < kSyncWindows; ++id)
    {
        Dizid::CPlaybackRemote* remote = Remote(id);
        if (remote != nullptr && !remote->m_player.Port().IsPaused())
            return false;
    }
    return true;
}

void CPlayBackWidgetPrivate::QueueStart(int id)
{
    if (Window(id) == nullptr || IsStartQueued(id))
        return;
    m_queuedStarts.push_back(id);
    if (m_pStartTimer == nullptr)
    {
        m_pStartTimer = std::make_unique<QTimer>();
        m_pStartTimer->setSingleShot(true);
        m_pStartTimer->setInterval(0);
        QObject::connect(m_pStartTimer.get(), &QTimer::timeout, [this] { StartNextQueued(); });
    }
    if (!m_pStartTimer->isActive())
        StartNextQueued();
}

void CPlayBackWidgetPrivate::DropQueuedStart(int id)
{
    m_queuedStarts.erase(std::remove(m_queuedStarts.begin(), m_queuedStarts.end(), id), m_queuedStarts.end());
}

bool CPlayBackWidgetPrivate::IsStartQueued(int id) const
{
    return std::find(m_queuedStarts.begin(), m_queuedStarts.end(), id) != m_queuedStarts.end();
}

// Starts the first waiting window; the next one waits for the next turn of the event loop.
void CPlayBackWidgetPrivate::StartNextQueued()
{
    if (m_queuedStarts.empty())
        return;
    const int id = m_queuedStarts.front();
    m_queuedStarts.pop_front();
    if (CPlaybackWnd* window = Window(id))
        window->StartPlaybackNow();
    // Running, the timer also tells a start asked within this turn to wait.
    m_pStartTimer->start();
}
