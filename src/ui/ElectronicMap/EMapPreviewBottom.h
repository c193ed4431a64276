// The live pop-up's button bar, laid over the bottom of the picture: snapshot, record, voice
// talk, digital zoom, PTZ, camera configure and sound (camera state and stop preview are made but
// never shown).  UI thread only.
#pragma once

#include "ui/videowindows/PlayWndBottom.h"

#include <array>

class QToolButton;

class CEMapPreviewBottom : public CPlayWndBottom
{
    Q_OBJECT
public:
    enum Button
    {
        Snapshot,
        Record,
        VoiceTalk,
        DigitalZoom,
        Ptz,
        CameraState,
        CameraConfigure,
        StopPreview,
        Voice,
        ButtonCount
    };

    explicit CEMapPreviewBottom(QWidget* parent = nullptr);

    QToolButton* GetButton(Button button) const { return m_buttons[button]; }
    // The normal look of a button (the digital-zoom button swaps it for a pressed look).
    static QString NormalStyle();
    void HideAllBtns();

private:
    std::array<QToolButton*, ButtonCount> m_buttons{};
};
