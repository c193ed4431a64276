// The button bar of the live-view video window: twenty buttons created once, shown as the live
// set (state 0) or the instant-playback set (state 1, with the tag buttons when the camera's
// device takes tags).  The window connects the buttons and changes their icons and tips.
#pragma once

#include "PlayWndBottom.h"

#include <array>

class QToolButton;

class CPreviewPlayBottom : public CPlayWndBottom
{
    Q_OBJECT
public:
    enum State
    {
        LiveView = 0,
        InstantPlayback = 1,
    };
    enum Button
    {
        QuickTag,
        CustomTag,
        TagDownload,
        Snapshot,
        Record,
        DigitalZoom,
        Ptz,
        CameraState,
        CameraConfigure,
        StopPreview,
        Switch,
        Sound,
        PlaybackSound,
        PlaybackClip,
        PlaybackSnapshot,
        Play,
        Stop,
        Fast,
        Slow,
        SingleFrame,
        ButtonCount
    };

    explicit CPreviewPlayBottom(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetPlayState(State state, bool withTags);
    State GetState() const { return m_state; }
    void HideAllBtns();
    QToolButton* GetButton(Button button) const { return m_buttons[button]; }
    // The normal style of a 25 x 25 button (the pressed look is the hover image).
    static QString NormalButtonStyle();

private:
    void CreateButtons();

    std::array<QToolButton*, ButtonCount> m_buttons{};
    State m_state = LiveView;
};
