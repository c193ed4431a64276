#include "ui/playback/window/PlaybackWndPrivate.h"

#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/controls/VolumeButton.h"

#include <QIcon>
#include <QMutexLocker>
#include <QToolButton>

#include <cstring>

CPlaybackWndPrivate::CPlaybackWndPrivate(CPlaybackWnd* owner, CPlayBackWidgetPrivate* page)
    : m_pOwner(owner), m_pWidgetPrivate(page)
{
    std::memset(m_byAnalysisScope, 0, sizeof(m_byAnalysisScope));
}

template <typename T>
T* CPlaybackWndPrivate::PageChild(T* given, const char* name) const
{
    if (given != nullptr || m_pWidgetPrivate == nullptr || m_pWidgetPrivate->m_pPlayBackWidget == nullptr)
        return given;
    return m_pWidgetPrivate->m_pPlayBackWidget->findChild<T*>(QLatin1String(name));
}

CVolumeButton* CPlaybackWndPrivate::VolumeButton() const
{
    return PageChild(m_controls.volume, "m_pVolumeBtn");
}

QToolButton* CPlaybackWndPrivate::DrawAreaButton() const
{
    return PageChild(m_controls.drawArea, "m_pDrawAreaBtn");
}

QWidget* CPlaybackWndPrivate::PrevEventButton() const
{
    return PageChild(m_controls.prevEvent, "m_pPrevEventBtn");
}

QWidget* CPlaybackWndPrivate::NextEventButton() const
{
    return PageChild(m_controls.nextEvent, "m_pNextEventBtn");
}

CSlider* CPlaybackWndPrivate::SensitivitySlider() const
{
    return PageChild(m_controls.sensitivity, "m_pSensitivitySlider");
}

bool CPlaybackWndPrivate::IsPlaying(int id) const
{
    const Dizid::CPlaybackRemote* remote = m_pWidgetPrivate ? m_pWidgetPrivate->Remote(id) : nullptr;
    return remote != nullptr && remote->m_player.IsPlayback();
}

void CPlaybackWndPrivate::SelectWindow(int id)
{
    CPlayBackWidgetPrivate* page = m_pWidgetPrivate;
    const int count = page->m_vecPlaybackWnd.size();
    if (id < 0 || id >= count || id == page->m_iSelectWnd)
        return;
    if (page->m_iSelectWnd >= 0 && page->m_iSelectWnd < count && page->m_vecPlaybackWnd[page->m_iSelectWnd])
        page->m_vecPlaybackWnd[page->m_iSelectWnd]->SetBorderColor(0);
    page->m_iSelectWnd = id;
    if (CPlaybackWnd* target = page->m_vecPlaybackWnd[id])
        target->SetBorderColor(1);
    CVolumeButton* volume = VolumeButton();
    if (IsPlaying(id))
    {
        if (volume != nullptr)
            volume->setEnabled(true);
        return;
    }
    if (volume != nullptr)
        volume->setEnabled(false);
    SetVoiceState(id, false);
}

void CPlaybackWndPrivate::SetVoiceEnable(int id, bool enable)
{
    CVolumeButton* volume = VolumeButton();
    if (volume != nullptr && id == m_pWidgetPrivate->m_iSelectWnd)
        volume->setEnabled(enable);
}

void CPlaybackWndPrivate::SetVoiceState(int id, bool on)
{
    CVolumeButton* volume = VolumeButton();
    if (volume == nullptr || id != m_pWidgetPrivate->m_iSelectWnd)
        return;
    volume->SetVoiceOpened(on);
    volume->setIcon(
        QIcon(on ? ":/images/public/Volume/BigOpenSound.png" : ":/images/public/Volume/BigCloseSound.png"));
}

bool CPlaybackWndPrivate::IsSyncPlayback() const
{
    return m_pWidgetPrivate->m_pSynPlayback != nullptr && m_pWidgetPrivate->m_pSynPlayback->IsSyncPlaying();
}

bool CPlaybackWndPrivate::SyncNormal()
{
    return m_pWidgetPrivate->m_pSynPlayback != nullptr && m_pWidgetPrivate->m_pSynPlayback->SyncNormal();
}

void CPlaybackWndPrivate::SetOverlay(const tagOverlay& overlay)
{
    QMutexLocker lock(&m_overlayMutex);
    m_overlay = overlay;
}

CPlaybackWndPrivate::tagOverlay CPlaybackWndPrivate::Overlay() const
{
    QMutexLocker lock(&m_overlayMutex);
    return m_overlay;
}
