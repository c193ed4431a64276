// The private part of a playback window: its transport, zoom, tag and smart-search buttons, the
// motion grid its smart search hands to the search thread, the copy of its rectangle overlay that
// the player's draw function reads, and what it asks of the page (selection, the volume button,
// the smart-search frame's buttons, synchronous playback).
//
// Threads: UI thread, except the overlay copy, which the draw function reads under its lock.
#pragma once

#include "ui/playback/window/PlaybackWnd.h"
#include "ui/playback/window/PlaybackWndMath.h"

#include <QMutex>

// The time label while no picture is shown.
inline constexpr char kNoPictureTime[] = "0000-00-00 00:00:00";
// The bar's left-row buttons, and a tool in use (the Digital Zoom button, the page's Draw Area).
inline constexpr char kBarButtonStyle[] =
    "QToolButton{border-image:url(:/images/MainView/PlayBack/playbar_normal.png); border: none;}\n"
    "QToolButton:hover{border-image:url(:/images/MainView/PlayBack/playbar_hover.png); border: none;}";
inline constexpr char kToolInUseStyle[] =
    "QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}";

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

    // Selects window id on the page: borders, selected id, volume button (nothing for an id out
    // of range or the window already selected).
    void SelectWindow(int id);
    // The page's volume button follows the selected window only.
    void SetVoiceEnable(int id, bool enable);
    void SetVoiceState(int id, bool on);
    bool IsSyncPlayback() const;
    bool SyncNormal();
    // The controller of window id plays.
    bool IsPlaying(int id) const;

    CVolumeButton* VolumeButton() const;
    QToolButton* DrawAreaButton() const;
    QWidget* PrevEventButton() const;
    QWidget* NextEventButton() const;
    CSlider* SensitivitySlider() const;
    CInterfaceSplitManager* SplitManager() const { return m_controls.splitManager; }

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
    template <typename T>
    T* PageChild(T* given, const char* name) const;

    mutable QMutex m_overlayMutex;
    tagOverlay m_overlay;
};
