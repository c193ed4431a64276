// The private part of a playback window: its transport, zoom, tag and smart-search buttons, the
// motion grid its smart search hands to the search thread, the copy of its rectangle overlay that
// the player's draw function reads, and the page's controls it drives (the volume button, the
// smart-search frame's buttons, the layout manager).  Selection, sound state and synchronous
// playback are the page state's own operations.
//
// Threads: UI thread, except the overlay copy, which the draw function reads under its lock.
#pragma once

#include "ui/playback/window/PlaybackWnd.h"
#include "ui/playback/window/PlaybackWndMath.h"

#include <QMutex>

// The time label while no picture is shown.
// No time is shown until a picture told one.
inline constexpr char kNoPictureTime[] = "";
// The bar's left-row buttons, and a tool in use (the Digital Zoom button, the page's Draw Area).
inline constexpr char kBarButtonStyle[] =
    "QToolButton{border-image:url(:/images/MainView/PlayBack/playbar_normal.png); border: none;}\n"
    "QToolButton:hover{border-image:url(:/images/MainView/PlayBack/playbar_hover.png); border: none;}\n"
    "QToolButton:disabled{border-image: none; border: none; background-color: rgb(40, 43, 46);}";
inline constexpr char kToolInUseStyle[] =
    "QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}"
    "QToolButton:disabled{border-image: none; color: rgb(128, 128, 128);}";

class CPlaybackWndPrivate
{
public:
    // What the draw function needs, copied whenever the window changes it.
    struct tagOverlay
    {
        PlaybackWndMath::tagArea area;
        bool allArea = false;
        bool digitalZoom = false;
        int width = 0;
        int height = 0;
    };

    CPlaybackWndPrivate(CPlaybackWnd* owner, CPlayBackWidgetPrivate* page);

    // A control lent by SetPageControls, else the one the page state holds (null without page).
    CVolumeButton* VolumeButton() const;
    QToolButton* DrawAreaButton() const;
    QWidget* PrevEventButton() const;
    QWidget* NextEventButton() const;
    CSlider* SensitivitySlider() const;
    CInterfaceSplitManager* SplitManager() const;

    void SetOverlay(const tagOverlay& overlay);
    tagOverlay Overlay() const;

    CPlaybackWnd* m_pOwner;
    QToolButton* m_pPlayBtn = nullptr;
    QToolButton* m_pPauseBtn = nullptr;
    QToolButton* m_pStopBtn = nullptr;
    QToolButton* m_pFastBtn = nullptr;
    QToolButton* m_pSlowBtn = nullptr;
    QToolButton* m_pFrameBtn = nullptr;
    QToolButton* m_pZoomBtn = nullptr;
    QToolButton* m_pTagBtn = nullptr;
    QToolButton* m_pSmartBtn = nullptr;
    CPlayBackWidgetPrivate* m_pWidgetPrivate;
    PlaybackWndMath::AnalysisScope m_byAnalysisScope;
    CPlaybackWnd::tagPageControls m_controls;

private:
    template <typename T, typename U>
    T* PageControl(T* given, U* CPlayBackWidgetPrivate::*held) const;

    mutable QMutex m_overlayMutex;
    tagOverlay m_overlay;
};
