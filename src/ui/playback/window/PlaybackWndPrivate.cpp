#include "ui/playback/window/PlaybackWndPrivate.h"

#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/buttons/ToolButton.h"

#include <QMutexLocker>
#include <QToolButton>

#include <cstring>

CPlaybackWndPrivate::CPlaybackWndPrivate(CPlaybackWnd* owner, CPlayBackWidgetPrivate* page)
    : m_pOwner(owner), m_pWidgetPrivate(page)
{
    std::memset(m_byAnalysisScope, 0, sizeof(m_byAnalysisScope));
}

template <typename T, typename U>
T* CPlaybackWndPrivate::PageControl(T* given, U* CPlayBackWidgetPrivate::*held) const
{
    if (given != nullptr || m_pWidgetPrivate == nullptr)
        return given;
    return m_pWidgetPrivate->*held;
}

CVolumeButton* CPlaybackWndPrivate::VolumeButton() const
{
    return PageControl(m_controls.volume, &CPlayBackWidgetPrivate::m_pVolumeButton);
}

QToolButton* CPlaybackWndPrivate::DrawAreaButton() const
{
    return PageControl(m_controls.drawArea, &CPlayBackWidgetPrivate::m_pDrawAreaBtn);
}

QWidget* CPlaybackWndPrivate::PrevEventButton() const
{
    return PageControl<QWidget>(m_controls.prevEvent, &CPlayBackWidgetPrivate::m_pPrevEventBtn);
}

QWidget* CPlaybackWndPrivate::NextEventButton() const
{
    return PageControl<QWidget>(m_controls.nextEvent, &CPlayBackWidgetPrivate::m_pNextEventBtn);
}

CSlider* CPlaybackWndPrivate::SensitivitySlider() const
{
    return PageControl(m_controls.sensitivity, &CPlayBackWidgetPrivate::m_pSensitivitySlider);
}

CInterfaceSplitManager* CPlaybackWndPrivate::SplitManager() const
{
    return PageControl(m_controls.splitManager, &CPlayBackWidgetPrivate::m_pSplitManager);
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
