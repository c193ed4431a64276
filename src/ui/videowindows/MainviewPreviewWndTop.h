// A small top bar for a video window: a held-down record indicator in live view, or the
// playback speed ("1x") in instant playback, as its only button.  No window shows it yet.
#pragma once

#include "PlayWndBottom.h"
#include "PreviewPlayBottom.h"

class CPushButton;

class CMainviewPreviewWndTop : public CPlayWndBottom
{
    Q_OBJECT
public:
    explicit CMainviewPreviewWndTop(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void CreateButtons();
    void SetPlayState(CPreviewPlayBottom::State state);
    CPreviewPlayBottom::State GetState() const { return m_state; }
    void HideAllBtns();
    CPushButton* RecordIndicator() const { return m_pRecord; }
    CPushButton* SpeedIndicator() const { return m_pSpeed; }

private:
    CPushButton* m_pRecord = nullptr;
    CPushButton* m_pSpeed = nullptr;
    CPreviewPlayBottom::State m_state = CPreviewPlayBottom::LiveView;
};
