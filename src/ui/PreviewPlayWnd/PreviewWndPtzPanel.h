// The shared PTZ panel as the video windows see it: forwards each request to the panel.
#pragma once

#include "PreviewWndPtz.h"

#include <QPointer>

class CPTZControlWnd;

class CPreviewWndPtzPanel : public CPreviewWndPtz
{
public:
    explicit CPreviewWndPtzPanel(CPTZControlWnd* panel);

    QWidget* PanelWidget() override;
    void SetControlHandle(Dizid::CPreviewStream* preview) override;
    Dizid::CHandle<Dizid::CStream> GetControlStream() const override;
    void PTZControl(int command, int stop, int speed) override;
    void SetEnableControl(bool enabled) override;
    bool IsEnableControl() const override;
    void StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D) override;
    bool PTZSelZoomIn(DEZ_POINT_FRAME& box) override;

private:
    QPointer<CPTZControlWnd> m_pPanel;
};
